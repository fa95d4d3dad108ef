/*
 * Edits one collection kind of the agent and its minimum order, in controls bound to the dataset
 * passed in. A code typed by hand and one picked in the search both end in DBEdit1Exit, which
 * writes the description or aborts. DepoisDeGravar reopens the list query for the current agent,
 * and closing the form does the same.
 */
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Especie_Cobranca.h"

#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"

using namespace ui;

TF_Entidade2_Representante_Detalhe_Especie_Cobranca *F_Entidade2_Representante_Detalhe_Especie_Cobranca = nullptr;

TF_Entidade2_Representante_Detalhe_Especie_Cobranca::TF_Entidade2_Representante_Detalhe_Especie_Cobranca(
    TComponent *AOwner, data::TDataSource *ds)
    : TDialogoListaRepresentante(AOwner, ds) {
    SetName(QStringLiteral("F_Entidade2_Representante_Detalhe_Especie_Cobranca"));
    SetCaption(QStringLiteral("Detalhe Cobrança Entidade Representante"));
    SetBounds(0, 0, 520, 170);
    const representante::Controles k{this, ds};
    k.Rotulo(QStringLiteral("Código"), 8, 48, 80);
    DBEdit1 = k.Edit(QStringLiteral("DBEdit1"), QStringLiteral("ID_ESPECIE_COBRANCA"), 8, 64, 70);
    sbEspecie = k.Pesquisa(QStringLiteral("sbEspecie"), DBEdit1, 80, 64, [this] { sbEspecieClick(sbEspecie); });
    dbeDescricao = k.Edit(QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 106, 64, 400);
    // Display only: DBEdit1Exit fills it from the code, so it takes no typing and no tab stop.
    dbeDescricao->SetReadOnly(true);
    dbeDescricao->SetTabStop(false);
    k.Rotulo(QStringLiteral("Pedido Mínimo"), 8, 92, 100);
    dbePedidoMinimo = k.Edit(QStringLiteral("dbePedidoMinimo"), QStringLiteral("PEDIDO_MINIMO"), 8, 108, 120);
    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    FirstTabField = DBEdit1;
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::FormShow(TObject *Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

// Offers the kinds the agent has no link to yet and handles the chosen one as if its code had been
// typed.
void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::sbEspecieClick(TObject *) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (!F_PesquisaGlobal2 || !MainTable) return;
    // The SQL reads the agent from VORNA.CLAUSULA_IN, so the key must be refilled before the
    // search opens. Its subquery is compared with =, which allows at most one row under the key.
    LimpaClausulaIn(representante::kListaRepresentante);
    InsereClausulaIn(representante::kListaRepresentante, representante::CodigoDoAgente());
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT E.ID_ESPECIE_COBRANCA AS \"Código\", E.DESCRICAO AS \"Descrição\", E.TIPO AS \"Tipo\" "
                       "FROM VORNA_FIN.ESPECIE_COBRANCA E WHERE NOT EXISTS (SELECT 1 FROM VORNA_FIN.ESPECIE_COBRANCA_REPRES "
                       "X WHERE X.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA AND X.CODIGO_REPRESENTANTE = (SELECT "
                       "K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)) ORDER BY 1")
            .arg(representante::kListaRepresentante),
        1, 2, 1, pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    // DBEdit1Exit returns at once outside edit state, so the row goes into edit before the code is
    // set.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    Campo("ID_ESPECIE_COBRANCA").SetValue(v);
    DBEdit1Exit(DBEdit1);
}

// Text such as "12A" or an empty code fails the conversion, leaves d invalid and gets the same
// message as an unregistered number; " 12 " is trimmed and looked up as 12.
void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::DBEdit1Exit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString codigo = Campo("ID_ESPECIE_COBRANCA").AsString().trimmed();
    bool numero = false;
    const qlonglong id = codigo.toLongLong(&numero);
    const QVariant d = numero ? BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_ESPECIE_COBRANCA"), {}, id)
                              : QVariant();
    if (!d.isValid() || d.isNull()) {
        MessageDlg(QStringLiteral("Espécie Cobrança não Cadastrada !"), mtError, {mbOK});
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        // Abort throws, so DESCRICAO keeps its former value when the code is refused.
        data::Abort();
    }
    Campo("DESCRICAO").SetValue(d);
}

// The query is closed first because the new parameter value only counts from the next Open.
void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::DepoisDeGravar() {
    auto *q = static_cast<data::TQuery *>(ds_->DataSet());
    q->Close();
    q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(representante::CodigoDoAgente());
    q->Open();
}

void TF_Entidade2_Representante_Detalhe_Especie_Cobranca::FormClose(TObject *, TCloseAction &) {
    DepoisDeGravar();
}
