/*
 * Edits one category row of the agent, with the code either typed or picked in the global search.
 * Both ways end in dbSequencialCategExit, which looks the code up and fills the description beside
 * it. The search learns the agent's code through a shared key list, so that list must be filled
 * before the search opens.
 */
#include "entities/kinds/representative/U_Entidade2_RepresentanteCateg.h"

#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;

TF_Entidade2_RepresentanteCateg *F_Entidade2_RepresentanteCateg = nullptr;

TF_Entidade2_RepresentanteCateg::TF_Entidade2_RepresentanteCateg(TComponent *AOwner, data::TDataSource *ds)
    : TDialogoListaRepresentante5(AOwner, ds, QStringLiteral("grava_categoria_representante")) {
    SetName(QStringLiteral("F_Entidade2_RepresentanteCateg"));
    SetCaption(QStringLiteral("Categorias do Representante"));
    SetBounds(0, 0, 520, 160);
    const representante::Controles k{this, ds};
    k.Rotulo(QStringLiteral("Código"), 8, 48, 80);
    dbSequencialCateg = k.Edit(QStringLiteral("dbSequencialCateg"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 8, 64, 70);
    psqCategoria = k.Pesquisa(QStringLiteral("psqCategoria"), dbSequencialCateg, 80, 64,
                              [this] { psqCategoriaClick(psqCategoria); }, true);
    dbeDescricao = k.Edit(QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 106, 64, 400);
    // Read-only and out of the tab order, since its text comes from the lookup run when the code
    // is left.
    dbeDescricao->SetReadOnly(true);
    dbeDescricao->SetTabStop(false);
    chkDefault = k.Caixa(QStringLiteral("chkDefault"), QStringLiteral("Categoria Padrão"), QStringLiteral("DEFAULT"), 8, 96, 200);
    dbSequencialCateg->OnExit = [this](TObject *s) { dbSequencialCategExit(s); };
}

void TF_Entidade2_RepresentanteCateg::FormShow(TObject *Sender) {
    FirstTabField = dbSequencialCateg;
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Entidade2_RepresentanteCateg::psqCategoriaClick(TObject *) {
    if (dbSequencialCateg->CanFocus()) dbSequencialCateg->SetFocus();
    if (!F_PesquisaGlobal5 || !MainTable) return;
    // The query reads this list through a scalar subquery, which may yield one row at most, so old
    // keys go before the agent's is added.
    LimpaClausulaIn(representante::kListaRepresentante);
    const QVariant codigo = representante::CodigoDoAgente();
    InsereClausulaIn(representante::kListaRepresentante, codigo.isNull() ? QVariant(0) : codigo);
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO AS \"Código\", C.DESCRICAO AS \"Descrição\" FROM "
                       "VORNA_VEN.CATEGORIA_PEDIDO C WHERE C.ATIVA = 1 AND NOT EXISTS (SELECT 1 FROM "
                       "VORNA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = "
                       "C.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_REPRESENTANTE = (SELECT K.NUMERO FROM "
                       "VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)) ORDER BY 1")
            .arg(representante::kListaRepresentante),
        1, 2, 1, pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    Campo("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(v);
    // Called by hand because setting the field does not leave the edit. The table is in edit mode
    // by now, which the handler requires.
    dbSequencialCategExit(dbSequencialCateg);
}

// Only an active category gives a description. Text that is not a whole number, such as an empty
// code, skips the lookup and sets the description to null, so an old one cannot stay beside a new
// code.
void TF_Entidade2_RepresentanteCateg::dbSequencialCategExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString codigo = Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsString().trimmed();
    bool numero = false;
    const qlonglong id = codigo.toLongLong(&numero);
    Campo("DESCRICAO").SetValue(numero ? BuscaCampo(QStringLiteral("VORNA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                                                    QStringLiteral("ativa = 1"), id)
                                       : QVariant());
}
