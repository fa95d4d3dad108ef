/*
 * Shows the suppliers' open advance balances in a read-only memo and lets the user go on with the
 * write-off. The constructor builds the controls and gives the query its text but neither binds
 * nor opens it; that has to happen before the form is shown, since FormShow only reads the rows.
 * Going on ends the dialog with mrOk.
 */
#include "payments/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"

#include "payments/SqlPagamento.h"

using namespace ui;

TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Mensagem_Adiantamento"));
    SetCaption(QStringLiteral(".: Atenção :."));
    SetWidth(560);
    SetHeight(300);
    btnProsseguir = NewToolButton(this, ToolBar1, QStringLiteral("btnProsseguir"), QStringLiteral("&Prosseguir"),
                                  QString(), true);
    btnProsseguir->OnClick = [this](TObject *s) { btnProsseguirClick(s); };
    lblMensagem = Make<TLabel>(this, QStringLiteral("lblMensagem"), this);
    lblMensagem->SetAlign(alTop);
    lblMensagem->SetHeight(40);
    lblMensagem->SetCaption(QStringLiteral("ATENÇÃO! Existe(m) Título(s) de Adiantamento para o(s) Fornecedor(es) "
                                           "selecionado(s).\nDeseja prosseguir?"));
    grpFornecedores = Make<TGroupBox>(this, QStringLiteral("grpFornecedores"), this);
    grpFornecedores->SetCaption(QStringLiteral("Fornecedor(es) "));
    grpFornecedores->SetAlign(alClient);
    richAdiantamentos = Make<TMemo>(this, QStringLiteral("richAdiantamentos"), grpFornecedores);
    richAdiantamentos->SetAlign(alClient);
    richAdiantamentos->SetReadOnly(true);
    Q_SaldoFornecedorAdiantamento.Name = QStringLiteral("Q_SaldoFornecedorAdiantamento");
    Q_SaldoFornecedorAdiantamento.SetSQLText(pagamentos::sql::SaldoFornecedorAdiantamento(40));
}

void TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::FormShow(TObject *Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Cleared first, so that showing the same form again does not repeat the lines.
    richAdiantamentos->Lines()->Clear();
    data::TQuery &q = Q_SaldoFornecedorAdiantamento;
    // A query left closed or without rows leaves the memo empty; this is not treated as an error.
    if (!q.Active() || q.IsEmpty()) return;
    for (q.First(); !q.Eof(); q.Next())
        richAdiantamentos->Lines()->Add(QStringLiteral("  ") + q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString() +
                                        QStringLiteral("Saldo: R$ ") +
                                        q.FieldByName(QStringLiteral("DESCRICAO_VALOR_ABERTO")).AsString());
}

// Setting the modal result is what ends ShowModal; leaving the form in another way does not give
// mrOk from here.
void TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::btnProsseguirClick(TObject *) { SetModalResult(mrOk); }
