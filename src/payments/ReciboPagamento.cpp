/*
 * Builds the payment receipt from the rows on the payment screen and shows it.
 * MontaReciboPagamento creates a hidden receipt form, passes it the keys through the shared key
 * lists, opens the queries its layout needs and asks it for the report. The lists must be filled
 * before the form's queries open. ImprimeReciboPagamento keeps the result only while
 * MostraRelatorio runs.
 */
#include "payments/ReciboPagamento.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "platform/ui/Dialogs.h"

using namespace ui;

ReciboPagamento::ReciboPagamento() = default;

// The report comes from the form, so it must go first. Left to the member's own destruction it
// would outlive the form's Free(), because members are destroyed after this body.
ReciboPagamento::~ReciboPagamento() {
    Relatorio.reset();
    if (Formulario) Formulario->Free();
}

std::unique_ptr<ReciboPagamento> MontaReciboPagamento(TF_Pagamento_Titulo_Novo *tela) {
    data::TQuery &linhas = tela->Q_Pagamento_Titulo;
    if (!linhas.Active() || linhas.IsEmpty()) return nullptr;
    auto r = std::make_unique<ReciboPagamento>();
    r->Formulario = CreateForm<TF_Titulo_Pagar_DataPagamento>(nullptr);
    TF_Titulo_Pagar_DataPagamento *f = r->Formulario;
    // The lists are shared state, so keys of an earlier receipt would otherwise be mixed with
    // these.
    for (int chave : {0, 99, 12}) LimpaClausulaIn(chave);
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        InsereClausulaIn(0, linhas.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        InsereClausulaIn(99, linhas.FieldByName(QStringLiteral("ID_TRANSACAO_TITULO_PAGAR")).Value());
    }
    // The loop ended past the last row; this returns to it, because the title and company read
    // below come from the current row. The screen's query is left standing there.
    linhas.Last();
    data::TQuery &transacoes = tela->Q_TransacaoPag;
    if (transacoes.Active())
        for (transacoes.First(); !transacoes.Eof(); transacoes.Next())
            InsereClausulaIn(12, transacoes.FieldByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO")).Value());
    const QVariant titulo = linhas.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    const auto reabre = [](data::TQuery *q, const QVariant &empresa) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        q->Open();
    };
    reabre(f->Q_Empresa_Report, linhas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    reabre(f->Q_Firma, EmpresaAtual());

    r->Layout = LeConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString().trimmed().toUpper();
    const QString &l = r->Layout;
    // B, C, D and F open the receipt and payment queries; only C and D also need a payment date.
    // `Layout` keeps the setting as read, even where the report falls back to layout A.
    const bool comData = l == QLatin1String("LAYOUT_C") || l == QLatin1String("LAYOUT_D");
    const bool comPagamento = comData || l == QLatin1String("LAYOUT_B") || l == QLatin1String("LAYOUT_F");
    if (l == QLatin1String("LAYOUT_F")) f->v_lista_valor_liquidado = QStringLiteral("S");
    if (comData) {
        // The last payment of the last line's title.
        const QVariant data = pagamentos::Banco()->ExecuteScalar(
            QStringLiteral("SELECT max(x.data) FROM (SELECT p.data, p.codigo_tipo_baixa FROM vorna_fin.pagamento_titulo p\n"
                           "  WHERE p.sequencial_titulo_pagar = $1\n"
                           " UNION ALL SELECT f.data, f.codigo_tipo_baixa FROM vorna_fin.pagamento_fatura f\n"
                           "  WHERE f.sequencial_titulo_pagar = $1) x\n"
                           " JOIN vorna_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = x.codigo_tipo_baixa\n"
                           " WHERE tb.pagar = 1 AND tb.tipo IN ('B', 'C', 'D')"),
            {titulo});
        // max() over no rows still returns one row, holding null, so this is the case of no
        // matching payment. Returning here also frees the form, through the destructor of `r`.
        if (!data.isValid() || data.isNull()) {
            MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), mtWarning, {mbOK});
            return nullptr;
        }
        f->SetData(data.toDate());
    }
    if (comPagamento) {
        f->AbreRecibo();
        // With no receipt row there is no supplier to read, and an invalid QVariant is passed
        // instead.
        f->AbrePagamento(f->Q_Recibo->IsEmpty() ? QVariant()
                                                : f->Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    } else {
        f->Q_Recibo_layoutA->Close();
        f->Q_Recibo_layoutA->Open();
    }
    // Any other setting, layout E included, is layout A.
    r->Relatorio = f->Relatorio(comPagamento ? l : QStringLiteral("LAYOUT_A"));
    return r;
}

void ImprimeReciboPagamento(TF_Pagamento_Titulo_Novo *tela) {
    std::unique_ptr<ReciboPagamento> r = MontaReciboPagamento(tela);
    if (!r || !r->Relatorio) return;
    MostraRelatorio(tela, r->Relatorio.get(), true);
}
