/*
 * Shows supplier advances in one of two grids that fill the same area; the flag
 * CompensacaoDeAdiantamentos decides, when the dialog is shown, which grid, button and query are
 * in use. The listing query is closed here but not opened, so whoever shows the dialog opens it,
 * while AbreTitulosAdiantamento opens the chooser's. A chosen advance is handed over by position:
 * the dialog ends with mrOk and the caller finds it as the current row of the chooser's query.
 */
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"

#include "payments/SqlPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "platform/ui/Grids.h"

using namespace ui;

TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::TF_Pagamento_Titulo_Novo_Baixa_Adiantamento(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Adiantamento"));
    SetCaption(QStringLiteral("Titulos de Adiantamento"));
    SetWidth(820);
    SetHeight(360);
    btnAdicionar = NewToolButton(this, ToolBar1, QStringLiteral("btnAdicionar"), QStringLiteral("&Adicionar"),
                                 QStringLiteral("Exibir detalhes do titulo"));
    b_detalhes = NewToolButton(this, ToolBar1, QStringLiteral("b_detalhes"), QStringLiteral("&Detalhes"),
                               QStringLiteral("Exibir detalhes do titulo"));
    btnAdicionar->OnClick = [this](TObject *s) { btnAdicionarClick(s); };
    b_detalhes->OnClick = [this](TObject *s) { b_detalhesClick(s); };

    Q_Titulo.Name = QStringLiteral("Q_Titulo");
    Q_Titulo.SetSQLText(pagamentos::sql::AdiantamentosDaBaixa());
    // FindField may find no such column, so the format is set only when the opened result has
    // VALOR.
    Q_Titulo.AfterOpen = [this](data::TDataSet *) {
        if (data::TField *f = Q_Titulo.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    Q_TitulosAdiantamento.Name = QStringLiteral("Q_TitulosAdiantamento");
    Q_TitulosAdiantamento.SetSQLText(pagamentos::sql::TitulosAdiantamento());
    Q_TitulosAdiantamento.AfterOpen = [this](data::TDataSet *) {
        for (const char *c : {"VALOR", "VALOR_ABERTO"})
            if (data::TField *f = Q_TitulosAdiantamento.FindField(QLatin1String(c)))
                f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Titulo.SetDataSet(&Q_Titulo);
    DS_TitulosAdiantamento.SetDataSet(&Q_TitulosAdiantamento);
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(&DS_Titulo);
    DBGrid1->OnDblClick = [this](TObject *s) { b_detalhesClick(s); };
    grdAdiantamentos = Make<TDBGrid>(this, QStringLiteral("grdAdiantamentos"), this);
    grdAdiantamentos->SetAlign(alClient);
    grdAdiantamentos->SetDataSource(&DS_TitulosAdiantamento);
}

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::AbreTitulosAdiantamento(const QString &cgcFornecedor,
                                                                          const QVariant &empresa) {
    // Closed first so that the new parameters count at the reopening; the list is fetched again
    // even for the same supplier and company.
    Q_TitulosAdiantamento.Close();
    Q_TitulosAdiantamento.ParamByName(QStringLiteral("CGC_FORNECEDOR")).SetAsString(cgcFornecedor);
    Q_TitulosAdiantamento.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_TitulosAdiantamento.Open();
}

// The flag must be set before the dialog is shown, since this is where it is applied. Closing the
// idle mode's query drops rows left from an earlier showing in that mode.
void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    grdAdiantamentos->SetVisible(CompensacaoDeAdiantamentos);
    btnAdicionar->SetVisible(CompensacaoDeAdiantamentos);
    DBGrid1->SetVisible(!CompensacaoDeAdiantamentos);
    b_detalhes->SetVisible(!CompensacaoDeAdiantamentos);
    if (CompensacaoDeAdiantamentos) Q_Titulo.Close();
    else Q_TitulosAdiantamento.Close();
}

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::btnAdicionarClick(TObject *) {
    // Without a current row the click does nothing, so mrOk implies that an advance is selected.
    if (Q_TitulosAdiantamento.Active() && !Q_TitulosAdiantamento.IsEmpty()) SetModalResult(mrOk);
}

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::b_detalhesClick(TObject *) {
    // A double click in DBGrid1 also arrives here, possibly with no row listed, and the fields
    // read below need one.
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) return;
    TF_Pagamento_Titulo_Novo::MostraTituloSoLeitura(this, Q_Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                                                    Q_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt());
}
