/*
 * Adds a cheque panel to the write-off dialog, keeps the selected cheques and settles them. The
 * selection lives in key list 9, which the query reads back; AbreSelecionados reopens the query
 * and refreshes total_ and quantidade_. Liquida works on the rows and total of the last opening
 * and fills key lists 10 and 2 before it calls the database functions under one transaction id.
 * DesfazLiquidacao cancels that id and empties both lists, while list 9 stays as it is.
 */
#include "payments/ChequesTerceirosBaixa.h"

#include "frame/U_Rotinas_Banco.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

using namespace ui;
using data::Currency;

TChequesTerceirosBaixa::TChequesTerceirosBaixa(TF_Pagamento_Titulo_Novo_Baixa *dialogo)
    : TComponent(dialogo), dialogo_(dialogo) {
    SetName(QStringLiteral("ChequesTerceiros"));
    Pn_ChequesSelecionados = Make<TGroupBox>(dialogo, QStringLiteral("Pn_ChequesSelecionados"), dialogo);
    Pn_ChequesSelecionados->SetCaption(QStringLiteral(" Cheques Selecionados "));
    Pn_ChequesSelecionados->SetAlign(alBottom);
    Pn_ChequesSelecionados->SetHeight(160);
    auto *botoes = Make<TPanel>(dialogo, QStringLiteral("Pn_BotoesCheques"), Pn_ChequesSelecionados);
    botoes->SetAlign(alRight);
    botoes->SetWidth(90);
    btn_AdicionaCheque = Make<TSpeedButton>(dialogo, QStringLiteral("btn_AdicionaCheque"), botoes);
    btn_AdicionaCheque->SetCaption(QStringLiteral("Adicionar"));
    btn_AdicionaCheque->SetTop(4);
    btn_AdicionaCheque->SetWidth(84);
    btn_ExcluiCheque = Make<TSpeedButton>(dialogo, QStringLiteral("btn_ExcluiCheque"), botoes);
    btn_ExcluiCheque->SetCaption(QStringLiteral("Exclui"));
    btn_ExcluiCheque->SetTop(32);
    btn_ExcluiCheque->SetWidth(84);
    btn_AdicionaCheque->OnClick = [this](TObject *s) { btn_AdicionaChequeClick(s); };
    btn_ExcluiCheque->OnClick = [this](TObject *s) { btn_ExcluiChequeClick(s); };
    auto *rodape = Make<TPanel>(dialogo, QStringLiteral("Pn_TotalCheques"), Pn_ChequesSelecionados);
    rodape->SetAlign(alBottom);
    rodape->SetHeight(20);
    lblQtdCheques = Make<TLabel>(dialogo, QStringLiteral("lblQtdCheques"), rodape);
    lblQtdCheques->SetLeft(4);
    lblTotalCheques = Make<TLabel>(dialogo, QStringLiteral("lblTotalCheques"), rodape);
    lblTotalCheques->SetLeft(300);
    GridChequesSelecionados = Make<TDBGrid>(dialogo, QStringLiteral("GridChequesSelecionados"), Pn_ChequesSelecionados);
    GridChequesSelecionados->SetAlign(alClient);
    GridChequesSelecionados->OnDblClick = [this](TObject *s) { btn_AdicionaChequeClick(s); };

    Q_ChequesSelecionados.Name = QStringLiteral("Q_ChequesSelecionados");
    // Of the keys in list 9, only cheques with no DATA_BAIXA, of the given local company and
    // allowed by the company permission come back. CODIGO_EMPRESA 0 lifts the company filter but
    // not the permission check. The open and updated values are taken at the current date of each
    // opening.
    Q_ChequesSelecionados.SetSQLText(QStringLiteral(
        "SELECT C.CODIGO_EMPRESA, C.SEQUENCIAL_CHEQUE_PRE, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.NUMERO_CONTA,\n"
        "       C.NUMERO_CHEQUE, C.VENCIMENTO, CL.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, C.VALOR,\n"
        "       PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, CURRENT_DATE) AS VALOR_ABERTO,\n"
        "       PKG_CHEQUE_PRE.VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE, CURRENT_DATE) AS VALOR_ATUALIZADO\n"
        "  FROM VORNA_FIN.CHEQUE_PRE C\n"
        "  LEFT JOIN VORNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
        " WHERE C.SEQUENCIAL_CHEQUE_PRE IN (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K\n"
        "                                    WHERE K.CHAVE = 9 AND K.NUMERO IS NOT NULL)\n"
        "   AND VORNA.PERMISSAO_EMPRESA(C.CODIGO_EMPRESA) = 1\n"
        "   AND (CAST(:CODIGO_EMPRESA AS NUMERIC) = 0 OR C.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC))\n"
        "   AND C.DATA_BAIXA IS NULL\n"
        "   AND C.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA_LOCAL AS NUMERIC)\n"
        " ORDER BY C.SEQUENCIAL_CHEQUE_PRE, C.CODIGO_BANCO"));
    Q_ChequesSelecionados.AfterOpen = [this](data::TDataSet *) {
        for (const char *c : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
            if (data::TField *f = Q_ChequesSelecionados.FindField(QString::fromLatin1(c)))
                f->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    DS_ChequesSelecionados.SetDataSet(&Q_ChequesSelecionados);
    GridChequesSelecionados->SetDataSource(&DS_ChequesSelecionados);
    // Stays hidden until EspecieAlterada gets type T.
    Pn_ChequesSelecionados->Hide();
}

void TChequesTerceirosBaixa::EspecieAlterada(const QString &tipoBaixa) {
    if (tipoBaixa == QLatin1String("T")) {
        Pn_ChequesSelecionados->Show();
        AbreSelecionados();
    } else {
        // Only the panel goes away: list 9 and the totals are kept, and coming back to T reads the
        // list again.
        Pn_ChequesSelecionados->Hide();
    }
}

void TChequesTerceirosBaixa::AbreSelecionados() {
    TF_Pagamento_Titulo_Novo *t = F_Pagamento_Titulo_Novo;
    data::TQuery &q = Q_ChequesSelecionados;
    q.Close();
    // Without the main form both companies are bound as 0. That lifts the filter on
    // CODIGO_EMPRESA, but CODIGO_EMPRESA_LOCAL is still compared with the 0.
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(qint64(t ? t->EmpresaSelecionada() : 0));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(qint64(t ? t->EmpresaLocal() : 0));
    q.Open();
    // Reset before the walk, since this method runs again after a change. The updated value is
    // summed, not the face or open value: two cheques updated to 100,00 and 50,50 give 150,50. An
    // empty selection gives 0.
    total_ = Currency();
    quantidade_ = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        total_ += pagamentos::Valor(q, "VALOR_ATUALIZADO");
        ++quantidade_;
    }
    q.First();
    lblTotalCheques->SetCaption(pagamentos::FormataValor(total_));
    lblQtdCheques->SetCaption(QString::number(quantidade_));
}

void TChequesTerceirosBaixa::btn_AdicionaChequeClick(TObject *) {
    TF_Pagamento_Titulo_Novo *t = F_Pagamento_Titulo_Novo;
    auto *d = new TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro(dialogo_);
    d->codigo_empresa = t ? t->EmpresaSelecionada() : 0;
    d->codigo_empresa_local = t ? t->EmpresaLocal() : 0;
    // Handed over as a callback, so that the grid and the total can follow a selection made in the
    // cheque dialog.
    d->AoSelecionar = [this] { AbreSelecionados(); };
    try {
        d->ShowModal();
    } catch (...) {
        // FormClose is called by hand before Free on both paths, and the dialog is freed even when
        // ShowModal throws.
        d->FormClose();
        d->Free();
        throw;
    }
    d->FormClose();
    d->Free();
}

void TChequesTerceirosBaixa::btn_ExcluiChequeClick(TObject *) {
    data::TQuery &q = Q_ChequesSelecionados;
    if (!q.Active() || q.IsEmpty()) return;
    // Read before the walk below, which moves the cursor off the chosen row.
    const qint64 atual = q.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).AsLargeInt();
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    QList<qint64> ficam;
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 c = q.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).AsLargeInt();
        if (c != atual) ficam << c;
    }
    // The list is written again from the rows just walked: with 11, 12 and 13 shown and 12 chosen,
    // 11 and 13 go back. The remaining keys must be collected before this point, because reopening
    // the query on an emptied list would return no rows.
    LimpaClausulaIn(9);
    for (qint64 c : ficam) InsereClausulaIn(9, c);
    AbreSelecionados();
}

// ---------------------------------------------------------------- liquidation

void TChequesTerceirosBaixa::Liquida(qint64 transacao, qint64 tipoBaixa) {
    // Kept in a member because gera_transacao_tipo_baixa_chq receives only the transaction id.
    tipoBaixa_ = tipoBaixa;
    // List 10 takes the payment transaction and list 2 the cheques. Both are emptied first so that
    // no key of an earlier run remains. The database calls below get no cheque keys as parameters,
    // so the lists are filled before them.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, transacao);
    LimpaClausulaIn(2);
    data::TQuery &q = Q_ChequesSelecionados;
    for (q.First(); !q.Eof(); q.Next())
        InsereClausulaIn(2, q.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).AsLargeInt());
    q.First();
    // Stored in the member before the calls, so that DesfazLiquidacao can cancel it later. The
    // steps run in order: the transaction, its write-off type with the amount, then the cheques.
    v_id_transacao_liquidacao = ProximoSequencial(QStringLiteral("vorna_fin.sq_transacao_liquidacao_cheque"));
    gera_transacao_liquidacao_chq(v_id_transacao_liquidacao);
    gera_transacao_tipo_baixa_chq(v_id_transacao_liquidacao);
    liquidacao_Cheques(v_id_transacao_liquidacao);
}

void TChequesTerceirosBaixa::gera_transacao_liquidacao_chq(double id) {
    TF_Pagamento_Titulo_Novo *t = F_Pagamento_Titulo_Novo;
    try {
        pagamentos::Banco()->Execute(
            QStringLiteral("SELECT pkg_transacao_liquidacao_chq.gera_transacao_liquidacao_chq($1, $2, $3, $4)"),
            {qint64(id), qint64(t ? t->EmpresaSelecionada() : 0), qint64(t ? t->EmpresaLocal() : 0),
             DataServidor().date()});
    } catch (...) {
        // A failure here leaves no id behind. The two later steps do not reset it, so after their
        // failure it still names the transaction to cancel.
        v_id_transacao_liquidacao = 0;
        throw;
    }
}

void TChequesTerceirosBaixa::gera_transacao_tipo_baixa_chq(double id) {
    // This record takes its own key from a second sequence; id ties it to the transaction.
    const double tipoBaixa = ProximoSequencial(QStringLiteral("vorna_fin.sq_transacao_tipo_baixa_cheque"));
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT PKG_TRANSACAO_LIQUIDACAO_CHQ.GERA_TRANSACAO_TIPO_BAIXA_CHQ(CAST(:id_transacao_tipo_baixa AS NUMERIC),\n"
        "       CAST(:id_transacao_liquidacao AS NUMERIC), CAST(:codigo_tipo_baixa AS NUMERIC),\n"
        "       CAST(:valor AS NUMERIC), CAST(:valor_troco_cheque AS NUMERIC))"));
    q.ParamByName(QStringLiteral("id_transacao_tipo_baixa")).SetValue(qint64(tipoBaixa));
    q.ParamByName(QStringLiteral("id_transacao_liquidacao")).SetValue(qint64(id));
    q.ParamByName(QStringLiteral("codigo_tipo_baixa")).SetValue(tipoBaixa_);
    // The sum made by the last AbreSelecionados, not a fresh one.
    q.ParamByName(QStringLiteral("valor")).SetAsCurrency(total_);
    q.ParamByName(QStringLiteral("valor_troco_cheque")).SetValue(0);
    // The function is called through a SELECT, so opening the query is what runs it.
    q.Open();
}

void TChequesTerceirosBaixa::liquidacao_Cheques(double id) {
    pagamentos::Banco()->Execute(QStringLiteral("SELECT pkg_transacao_liquidacao_chq.liquidacao_cheques($1)"),
                                 {qint64(id)});
}

void TChequesTerceirosBaixa::cancel_transacaoliquidacao_chq() {
    pagamentos::Banco()->Execute(QStringLiteral("SELECT pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq($1)"),
                                 {qint64(v_id_transacao_liquidacao)});
    // Reached only when the cancellation did not throw; otherwise list 2 keeps its keys, and
    // DesfazLiquidacao does not get to list 10.
    LimpaClausulaIn(2);
}

void TChequesTerceirosBaixa::DesfazLiquidacao() {
    cancel_transacaoliquidacao_chq();   // empties key list 2 too
    LimpaClausulaIn(10);
}
