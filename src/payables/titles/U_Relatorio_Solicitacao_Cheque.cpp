/*
 * Prints the cheque request of a list of titles and marks those titles as requested; two helpers
 * serve other reports too. SolicitaCheque drives the flow: it builds the report object, opens its
 * query on the keys, checks the printer, prints, and then runs the update on the same keys. The
 * read and the update both take the keys as one bound array parameter. The helpers stand apart
 * from that path: one sends a finished report to the preview or the printer, the other puts the
 * logo on a band.
 */
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/U_Preview.h"
#include "payables/titles/RegrasTituloPagar.h"

#include <QPrinter>
#include <QPrinterInfo>

using namespace ui;

namespace {
// The keys as one bound array parameter.
QString Lista(const QList<qlonglong> &chaves) {
    // Keys 12 and 35 give {12,35}, which both statements cast to numeric[]. An empty list gives
    // {}, an array no key is equal to, so nothing is read or updated.
    QStringList t;
    for (qlonglong c : chaves)
        t << QString::number(c);
    return QLatin1Char('{') + t.join(QLatin1Char(',')) + QLatin1Char('}');
}
} // namespace

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque() {
    Q_Relatorio = new data::TQuery();
    // A discount of type P is a percentage: 5 on a value of 200.00 gives 10.00. With another type
    // the stored figure is the amount itself.
    Q_Relatorio->SQL()
        << QStringLiteral("SELECT /*PRG #4043*/ V.*,")
        << QStringLiteral("  V.MORA_DIARIA * (CURRENT_DATE - V.DATA_VENCIMENTO) AS VALOR_MORA,")
        << QStringLiteral("  CASE WHEN V.TIPO_DESCONTO = 'P' THEN ROUND(V.VALOR * V.DESCONTO / 100, 2) ELSE "
                          "V.DESCONTO END")
        << QStringLiteral("    AS VALOR_DESCONTO") << QStringLiteral("  FROM VORNA_FIN.V_TITULO_PAGAR V")
        << QStringLiteral(" WHERE V.SEQUENCIAL_TITULO_PAGAR = ANY (CAST(:CHAVES AS numeric[]))")
        << QStringLiteral(" ORDER BY V.SEQUENCIAL_TITULO_PAGAR");
    using namespace report;
    QuickRep1 = std::make_unique<TReport>();
    QuickRep1->Name = QStringLiteral("QuickRep1");
    QuickRep1->DataSet = Q_Relatorio;
    QuickRep1->PrintIfEmpty = false;
    TRBand *cab = QuickRep1->AddBand(TBandType::rbPageHeader, QStringLiteral("Cabecalho"));
    cab->AddLabel(QStringLiteral("Titulo"), QStringLiteral("Solicitação de Cheque"), 0, 2);
    TRBand *det = QuickRep1->AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    det->Height = 6;
    det->AddDBText(QStringLiteral("Chave"), Q_Relatorio, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 0, 0, 20);
    det->AddDBText(QStringLiteral("Numero"), Q_Relatorio, QStringLiteral("NUMERO_TITULO"), 22, 0, 30);
    det->AddDBText(QStringLiteral("Favorecido"), Q_Relatorio, QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 54,
                   0, 80);
    det->AddDBText(QStringLiteral("Vencimento"), Q_Relatorio, QStringLiteral("DATA_VENCIMENTO"), 136, 0, 22);
    auto *valor = det->AddLabel(QStringLiteral("Valor"), QString(), 160, 0, 30);
    data::TQuery *q = Q_Relatorio;
    // Runs while a row prints and reads the query at that row, so the amount gets its text from
    // FormataValor instead of the field's own format.
    valor->OnPrint = [q](TRItem *, QString &t) {
        t = titulos::FormataValor(q->FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency());
    };
}

TF_Relatorio_Solicitacao_Cheque::~TF_Relatorio_Solicitacao_Cheque() {
    // The report and its items hold plain pointers to the query, so the report goes first.
    QuickRep1.reset();
    delete Q_Relatorio;
}

void TF_Relatorio_Solicitacao_Cheque::Abre(const QList<qlonglong> &Chaves) {
    // Closed first, so that a second call reads the new keys and not the rows already open.
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName(QStringLiteral("CHAVES")).SetAsString(Lista(Chaves));
    Q_Relatorio->Open();
}

void MarcaPedidoCheque(const QList<qlonglong> &Chaves) {
    data::TQuery q;
    q.SQL() << QStringLiteral("UPDATE VORNA_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1")
            << QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = ANY (CAST(:CHAVES AS numeric[]))");
    q.ParamByName(QStringLiteral("CHAVES")).SetAsString(Lista(Chaves));
    q.ExecSQL();
}

void SolicitaCheque(const QList<qlonglong> &Chaves, const QString &Impressora) {
    TF_Relatorio_Solicitacao_Cheque f;
    f.Abre(Chaves);
    QPrinter impressora(QPrinter::HighResolution);
    if (!Impressora.isEmpty()) impressora.setPrinterName(Impressora);
    // Without a printer name the default printer stays chosen. The check comes before the print,
    // so an unavailable printer leaves the titles unmarked.
    if (!impressora.isValid())
        throw data::Exception(
            QStringLiteral("A impressora \"%1\" não está disponível: a solicitação de cheque não foi "
                           "impressa.")
                .arg(Impressora));
    f.QuickRep1->PrintToPrinter(impressora);
    // only a printed request marks the titles
    MarcaPedidoCheque(Chaves);
}

report::TRImage *PoeLogotipo(report::TRBand *Banda) {
    auto *logo = Banda->Add<report::TRImage>(QStringLiteral("Logo"));
    logo->Width = 42.9;
    logo->Height = 14.8;
    logo->Stretch = true;
    try {
        if (auto img = LogotipoEmpresa()) logo->Picture = *img;
    } catch (...) {
    }
    return logo;
}

void MostraRelatorio(TComponent *Dono, report::TReport *Relatorio, bool NaTela) {
    if (!NaTela) {
        Relatorio->DeviceType = QStringLiteral("Printer");
        Relatorio->Print();
        return;
    }
    Relatorio->DeviceType = QStringLiteral("Screen");
    auto *p = CreateForm<TF_Preview>(Dono);
    // The preview is freed on both ways out, but the report is not: it belongs to the caller, and
    // RelatorioListaTitulos passes a local one.
    try {
        p->Execute(Relatorio);
    } catch (...) {
        p->Free();
        throw;
    }
    p->Free();
}
