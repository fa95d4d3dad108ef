/*
 * Binds a grid to Q_Credito and, on a double click or the button, shows the current row through a
 * temporary identification form. Nothing here opens Q_Credito, so the opener has to, and until
 * then the detail request does nothing. The identification form lives for one click: it is
 * narrowed to that credit, lends its Detalhe and is freed.
 */
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Credito.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "payments/SqlPagamento.h"
#include "payments/U_IdentificacaoCreditoPagar.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

using namespace ui;

TF_Pagamento_Titulo_Novo_Baixa_Credito::TF_Pagamento_Titulo_Novo_Baixa_Credito(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_Credito"));
    SetCaption(QStringLiteral("Créditos"));
    SetWidth(820);
    SetHeight(360);
    b_detalhes = NewToolButton(this, ToolBar1, QStringLiteral("b_detalhes"), QStringLiteral("&Detalhes"),
                               QStringLiteral("Exibir detalhes do titulo"));
    b_detalhes->OnClick = [this](TObject *s) { b_detalhesClick(s); };
    Q_Credito.Name = QStringLiteral("Q_Credito");
    Q_Credito.SetSQLText(pagamentos::sql::CreditosDaBaixa());
    // The formats are set after each open, when the fields exist; a column the statement lacks is
    // skipped.
    Q_Credito.AfterOpen = [this](data::TDataSet *) {
        for (const char *c : {"VALOR", "VALOR_PENDENTE"})
            if (data::TField *f = Q_Credito.FindField(QLatin1String(c))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Credito.SetDataSet(&Q_Credito);
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(&DS_Credito);
    DBGrid1->OnDblClick = [this](TObject *s) { b_detalhesClick(s); };
}

void TF_Pagamento_Titulo_Novo_Baixa_Credito::b_detalhesClick(TObject *) {
    if (!Q_Credito.Active() || Q_Credito.IsEmpty()) return;
    auto *lista = CreateForm<TF_IdentificacaoCreditoPagar>(this);
    // The global points at this form only while it lives; both ways out reset it before Free, so
    // it never dangles.
    F_IdentificacaoCreditoPagar = lista;
    try {
        data::TQuery &q = lista->Q_Credito;
        q.Close();
        // The credit whatever its state.
        AtivaTrechoSQL(&q, {QStringLiteral("PENDENTE"), QStringLiteral("IDENTIFICADO")}, false);
        q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(Q_Credito.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        // Both ends of the period get the credit's own date, so the period cannot leave out the
        // credit that CHAVE picks.
        q.ParamByName(QStringLiteral("DATA_INICIAL")).SetValue(Q_Credito.FieldByName(QStringLiteral("DATA")).Value());
        q.ParamByName(QStringLiteral("DATA_FINAL")).SetValue(Q_Credito.FieldByName(QStringLiteral("DATA")).Value());
        q.ParamByName(QStringLiteral("CHAVE")).SetValue(Q_Credito.FieldByName(QStringLiteral("ID_CREDITO_PAGAR")).Value());
        q.Open();
        TF_IdentificacaoCreditoPagarDetalhe *d = lista->Detalhe;
        HabilitaControles(d, false);
        d->MainTable = &q;
        // Must follow HabilitaControles, which has just disabled the detail's controls; otherwise
        // the user would have no exit button.
        d->B_Sair->SetEnabled(true);
        d->Novo1->SetVisible(false);
        d->Grava1->SetVisible(false);
        d->Grava1->SetEnabled(false);
        d->ShowModal();
    } catch (...) {
        F_IdentificacaoCreditoPagar = nullptr;
        lista->Free();
        throw;
    }
    F_IdentificacaoCreditoPagar = nullptr;
    lista->Free();
}
