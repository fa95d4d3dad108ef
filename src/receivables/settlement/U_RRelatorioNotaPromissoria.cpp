/*
 * Prints promissory notes for a list of receivable titles, on a preview or into a PDF. The title
 * keys go through key list 0, which has to be filled before the main query opens, since its WHERE
 * clause reads the list back. Before each note prints, the detail band's handler reopens the
 * receipts query for that title and writes the due date and the amount in words. Those texts go
 * through a line breaker that fits them to the printed width and fills the rest with asterisks.
 * The receipts follow the note as a sub-detail with its own header and footer.
 */
#include "receivables/settlement/U_RRelatorioNotaPromissoria.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Formatacao.h"

#include <QFontMetricsF>

#include <memory>

using namespace report;

namespace recebimento {

// Words are gathered greedily, and exactly two lines come back. `largura` must be in the unit
// `mede` returns. With one unit per character and a width of 10, "cento e dez reais" breaks before
// "dez", because "cento e dez" measures 11; the lines become "cento e" and "dez reais", each then
// filled up to 10.
QStringList DuasLinhas(const QString &texto, double largura, const std::function<double(const QString &)> &mede) {
    // break the text (with its filling) into lines at blanks
    const QStringList palavras = (texto + ReplicaTexto(QStringLiteral(" *"), 300)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList linhas;
    QString atual;
    for (const QString &p : palavras) {
        const QString tentativa = atual.isEmpty() ? p : atual + QLatin1Char(' ') + p;
        // The test for an empty line lets a word wider than the whole width stand on a line by
        // itself instead of producing a blank line before it. The cut further down then shortens
        // it.
        if (!atual.isEmpty() && mede(tentativa) > largura) {
            linhas << atual;
            // Text beyond the second line is dropped. `atual` still holds the line just added, so
            // the size test after the loop is what keeps it from being added twice.
            if (linhas.size() == 2) break;
            atual = p;
        } else {
            atual = tentativa;
        }
    }
    if (linhas.size() < 2 && !atual.isEmpty()) linhas << atual;
    while (linhas.size() < 2) linhas << QString();
    // each line filled with " *" and cut where the width ends
    for (QString &l : linhas) {
        // The fill goes on before the cut, so a short line gets asterisks up to the edge and an
        // overlong one loses its end. The loop also stops on an empty string, which covers a width
        // too small for a single character.
        QString cheia = l + ReplicaTexto(QStringLiteral(" *"), 80);
        while (!cheia.isEmpty() && mede(cheia) > largura) cheia.chop(1);
        l = cheia;
    }
    return linhas.mid(0, 2);
}

} // namespace recebimento

// Positions and sizes are in millimetres on a 210 by 148 page. The bands are laid out once here;
// what changes from note to note comes from the bound fields and from DetalheBeforePrint.
TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria() {
    Name = QStringLiteral("F_RRelatorioNotaPromissoria");
    ReportTitle = QStringLiteral("NOTA PROMISSÓRIA");
    // With the currency words emptied, Extenso2 gives a bare number in words, as the day and the
    // year need. Extenso1 keeps its words for the amount.
    Extenso2.Moeda = Extenso2.Moedas = Extenso2.Centavo = Extenso2.Centavos = QString();
    Page.PaperSize = TPaperSize::Custom;
    Page.CustomSize = QSizeF(210, 148);
    PrintIfEmpty = true;
    if (QRBand2) QRBand2->Enabled = false;
    if (QRBand4) QRBand4->Enabled = false;
    // The month name is picked from an array, so it is Portuguese whatever the server's locale;
    // arrays count from 1, so month 3 gives "Março". The coalesce calls matter because one null
    // part would make a whole concatenated address null. The left joins keep a note whose client
    // or company is not found.
    Q_Relatorio.SetSQLText(QStringLiteral(
        "SELECT t.sequencial_titulo_receber, to_char(t.data_vencimento, 'DD') AS dia_vencimento,\n"
        "       (ARRAY['Janeiro','Fevereiro','Março','Abril','Maio','Junho','Julho','Agosto','Setembro','Outubro',\n"
        "              'Novembro','Dezembro'])[extract(month FROM t.data_vencimento)::int] AS mes_vencimento,\n"
        "       to_char(t.data_vencimento, 'YYYY') AS ano_vencimento, t.numero_titulo, t.valor,\n"
        "       e.razao_social AS razao_social_empresa, e.cnpj AS cgc_empresa,\n"
        "       coalesce(e.cidade, '') || '/' || coalesce(e.uf, '') AS cidade_uf,\n"
        "       c.razao_social AS razao_social_cliente, c.cgc AS cgc_cliente,\n"
        "       'RG: ' || coalesce(c.inscricao_estadual, '') AS rg_cliente,\n"
        "       coalesce(c.endereco, '') || ' ' || coalesce(c.numero, '') || ' - ' || coalesce(c.bairro, '') || ' - ' ||\n"
        "       coalesce(c.cidade, '') || '/' || coalesce(c.uf, '') AS endereco_cliente,\n"
        "       coalesce(e.cidade, '') || '/' || coalesce(e.uf, '') || ', ' || to_char(t.data_emissao, 'DD/MM/YYYY')\n"
        "         AS data_emissao\n"
        "  FROM vorna_fin.titulo_receber t\n"
        "  LEFT JOIN vorna_fin.cliente c ON c.codigo_cliente = t.codigo_cliente\n"
        "  LEFT JOIN vorna_fis.empresa e ON e.codigo_empresa = t.codigo_empresa\n"
        " WHERE t.sequencial_titulo_receber IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 0)\n"
        " ORDER BY t.sequencial_titulo_receber"));
    // The parameter is the note's own title, matched in the link table. The rows shown are the
    // titles of the linked receipts, with the title's value beside the net value of its receipt.
    Q_Titulos.SetSQLText(QStringLiteral(
        "SELECT t.numero_titulo, t.valor, r.valor_liquido\n"
        "  FROM vorna_fin.link_recebimento_nota lr\n"
        "  JOIN vorna_fin.recebimento_titulo r ON r.id_recebimento_titulo = lr.id_recebimento_titulo\n"
        "  JOIN vorna_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        " WHERE lr.sequencial_titulo_receber = CAST(:sequencial_titulo_receber AS NUMERIC)\n"
        " ORDER BY t.numero_titulo"));
    DataSet = &Q_Relatorio;
    const double w = 190;
    TRBand *d = AddBand(TBandType::rbDetail, QStringLiteral("QRBand_Nota"));
    d->Height = 80;
    auto *moldura = d->Add<TRShape>(QStringLiteral("QRShape_Nota"));
    moldura->Left = 0;
    moldura->Top = 0;
    moldura->Width = w;
    moldura->Height = 78;
    auto texto = [&](const char *nome, const QString &caption, double x, double y, double largura = 0) {
        TRLabel *l = d->AddLabel(QLatin1String(nome), caption, x, y, largura);
        return l;
    };
    auto campo = [&](const char *nome, const char *coluna, double x, double y, double largura) {
        return d->AddDBText(QLatin1String(nome), &Q_Relatorio, QLatin1String(coluna), x, y, largura);
    };
    texto("QRLabel_Vencimento", QStringLiteral("Vencimento"), 110, 3);
    campo("QRDBText_Dia", "dia_vencimento", 132, 3, 8);
    texto("QRLabel_De1", QStringLiteral("de"), 141, 3);
    campo("QRDBText_Mes", "mes_vencimento", 146, 3, 22);
    texto("QRLabel_De2", QStringLiteral("de"), 169, 3);
    campo("QRDBText_Ano", "ano_vencimento", 174, 3, 12);
    TRLabel *n = texto("QRLabel_Numero", QStringLiteral("Nº"), 4, 10);
    n->Font.Bold = true;
    TRDBText *numero = campo("QRDBText_Numero", "numero_titulo", 12, 10, 50);
    numero->Font.Bold = true;
    TRDBText *valor = campo("QRDBText_Valor", "valor", 140, 10, 46);
    valor->Font.Bold = true;
    valor->Mask = QStringLiteral("R$,0.00");
    valor->Alignment = TAlignment::taRightJustify;
    texto("QRLabel_Ao", QStringLiteral("Ao (s)"), 4, 18);
    // The four labels for words start empty and are filled before each note prints. The first line
    // of each pair begins after a printed lead-in, so it is narrower than the second: 170 against
    // 182 here, and 134 against 182 for the amount.
    LblVencimento1 = texto("QRLabel_Vencimento1", QString(), 16, 18, 170);
    LblVencimento2 = texto("QRLabel_Vencimento2", QString(), 4, 24, 182);
    texto("QRLabel_Pagarei", QStringLiteral("pagarei por esta única via de NOTA PROMISSÓRIA"), 4, 30);
    texto("QRLabel_AoEmpresa", QStringLiteral("ao"), 4, 36);
    campo("QRDBText_Empresa", "razao_social_empresa", 10, 36, 110);
    texto("QRLabel_CnpjEmpresa", QStringLiteral("CPF/CNPJ"), 122, 36);
    campo("QRDBText_CnpjEmpresa", "cgc_empresa", 140, 36, 46);
    texto("QRLabel_Quantia", QStringLiteral("ou à sua ordem, a quantia de"), 4, 42);
    LblValor1 = texto("QRLabel_Valor1", QString(), 52, 42, 134);
    LblValor2 = texto("QRLabel_Valor2", QString(), 4, 48, 182);
    texto("QRLabel_Moeda", QStringLiteral("em moeda corrente deste país, pagável em "), 4, 54);
    campo("QRDBText_Praca", "cidade_uf", 74, 54, 60);
    campo("QRDBText_Emissao", "data_emissao", 120, 60, 66);
    texto("QRLabel_Emitente", QStringLiteral("Emitente:"), 4, 66);
    campo("QRDBText_Cliente", "razao_social_cliente", 22, 66, 100);
    texto("QRLabel_CnpjCliente", QStringLiteral("CPF/CNPJ:"), 4, 71);
    campo("QRDBText_CnpjCliente", "cgc_cliente", 22, 71, 40);
    campo("QRDBText_Rg", "rg_cliente", 64, 71, 40);
    texto("QRLabel_Endereco", QStringLiteral("Endereço:"), 108, 71);
    campo("QRDBText_Endereco", "endereco_cliente", 124, 71, 64);
    // The width of the first label of each pair is read back to break the text, so it has to stay
    // at the layout's value and not follow the caption.
    for (TRLabel *l : {LblVencimento1, LblVencimento2, LblValor1, LblValor2}) l->AutoSize = false;
    d->BeforePrint = [this](TRBand *, bool &) { DetalheBeforePrint(); };

    // the receipts the note refers to
    SubTitulos = AddSubDetail(QStringLiteral("QRSubDetail_Titulos"), &Q_Titulos);
    SubTitulos->Height = 5;
    SubTitulos->PrintIfEmpty = true;
    TRBand *cab = AddBand(TBandType::rbChild, QStringLiteral("QRBand_CabecalhoTitulos"));
    cab->Height = 10;
    TRLabel *refere = cab->AddLabel(QStringLiteral("QRLabel_Referente"),
                                    QStringLiteral("Nota Promissória referente ao(s) Título(s) :"), 0, 0);
    cab->AddLabel(QStringLiteral("QRLabel_NumeroTitulo"), QStringLiteral("Número Título"), 0, 5, 40);
    cab->AddLabel(QStringLiteral("QRLabel_ValorTitulo"), QStringLiteral("Valor Título"), 60, 5, 40);
    cab->AddLabel(QStringLiteral("QRLabel_ValorLiquidado"), QStringLiteral("Valor Liquidado"), 110, 5, 40);
    SubTitulos->HeaderBand = cab;
    cab->BeforePrint = [refere](TRBand *, bool &) { refere->Enabled = true; };
    SubTitulos->AddDBText(QStringLiteral("QRDBText_NumeroTitulo"), &Q_Titulos, QStringLiteral("numero_titulo"), 0, 0, 40);
    TRDBText *vt = SubTitulos->AddDBText(QStringLiteral("QRDBText_ValorTitulo"), &Q_Titulos, QStringLiteral("valor"), 60, 0, 40);
    vt->Mask = QStringLiteral(",0.00");
    TRDBText *vl = SubTitulos->AddDBText(QStringLiteral("QRDBText_ValorLiquido"), &Q_Titulos,
                                         QStringLiteral("valor_liquido"), 110, 0, 40);
    vl->Mask = QStringLiteral(",0.00");
    SubTitulos->AfterPrint = [refere](TRBand *, bool) { refere->Enabled = false; };
    TRBand *rod = AddBand(TBandType::rbChild, QStringLiteral("QRBand_RodapeTitulos"));
    rod->Height = 4;
    SubTitulos->FooterBand = rod;
}

// Runs with Q_Relatorio on the note about to print. The receipts are reopened first, so that the
// sub-detail below lists those of this title and not of the one before.
void TF_RRelatorioNotaPromissoria::DetalheBeforePrint() {
    Q_Titulos.Close();
    Q_Titulos.ParamByName(QStringLiteral("sequencial_titulo_receber"))
        .SetValue(Q_Relatorio.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsLargeInt());
    Q_Titulos.Open();
    // The query delivers day and year as text with leading zeros, so "05" becomes 5 here.
    const qint64 dia = Q_Relatorio.FieldByName(QStringLiteral("dia_vencimento")).AsString().toLongLong();
    const qint64 ano = Q_Relatorio.FieldByName(QStringLiteral("ano_vencimento")).AsString().toLongLong();
    // Texto takes an amount in cents, as the call for the value below shows, so whole numbers are
    // multiplied by 100: day 15 goes in as 1500 and year 2024 as 202400.
    const QString vencimento = Extenso2.Texto(dia * 100) + QStringLiteral("dia(s) do mês de ") +
                               Q_Relatorio.FieldByName(QStringLiteral("mes_vencimento")).AsString() +
                               QStringLiteral(" do ano de ") + Extenso2.Texto(ano * 100);
    const QString valor = Extenso1.Texto(Q_Relatorio.FieldByName(QStringLiteral("valor")).AsCurrency().Cents());
    auto linhas = [](TRLabel *l, const QString &t) {
        const QFontMetricsF fm(l->Font.ToQFont());
        // Label widths are in millimetres and font metrics in pixels, so the width is converted
        // before the two are compared. At 96 dpi a label of 170 mm gives 170 * 96 / 25.4, about
        // 643 pixels.
        const double pxPorMM = fm.fontDpi() / 25.4;
        return recebimento::DuasLinhas(t, l->Width * pxPorMM,
                                       [&fm](const QString &s) { return fm.horizontalAdvance(s); });
    };
    // Both lines are broken at the first label's width and font, so the second line ends short of
    // its own wider label.
    const QStringList v = linhas(LblVencimento1, vencimento);
    LblVencimento1->Caption = v.value(0);
    LblVencimento2->Caption = v.value(1);
    const QStringList a = linhas(LblValor1, valor);
    LblValor1->Caption = a.value(0);
    LblValor2->Caption = a.value(1);
}

namespace {
// The list is emptied first, or keys left by an earlier use would print as well. The query is
// opened once the keys are in place, and the caller owns the report returned. An empty list of
// titles gives a query without rows.
std::unique_ptr<TF_RRelatorioNotaPromissoria> Notas(const QList<qint64> &titulos) {
    LimpaClausulaIn(0);
    for (qint64 t : titulos) InsereClausulaIn(0, t);
    auto r = std::make_unique<TF_RRelatorioNotaPromissoria>();
    r->Q_Relatorio.Close();
    r->Q_Relatorio.Open();
    return r;
}
} // namespace

void ImprimeNotasPromissorias(const QList<qint64> &titulos) {
    // The report is a temporary that lives until the end of this statement, so the preview has to
    // be modal: it must be over before the report is destroyed.
    Notas(titulos)->PreviewModal();
}

void NotasPromissoriasPdf(const QList<qint64> &titulos, const QString &arquivo) {
    Notas(titulos)->ExportToPdf(arquivo);
}
