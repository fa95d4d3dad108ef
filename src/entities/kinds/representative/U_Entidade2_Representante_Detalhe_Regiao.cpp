/*
 * Links one sales region to the agent, chosen in two steps: the sector first, then a region of
 * that sector. Each step has an edit, a search button and a read-only name, and the search writes
 * the code and then calls the edit's exit method to fill the name. The searches share
 * F_PesquisaGlobal and pass their values to the SQL through keys in VORNA.CLAUSULA_IN, one for the
 * agent and the next one for the sector.
 */
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Regiao.h"

#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

TF_Entidade2_Representante_Detalhe_Regiao *F_Entidade2_Representante_Detalhe_Regiao = nullptr;

TF_Entidade2_Representante_Detalhe_Regiao::TF_Entidade2_Representante_Detalhe_Regiao(TComponent *AOwner,
                                                                                     data::TDataSource *ds)
    : TDialogoListaRepresentante(AOwner, ds) {
    SetName(QStringLiteral("F_Entidade2_Representante_Detalhe_Regiao"));
    SetCaption(QStringLiteral("Detalhes Entidade Região Venda"));
    SetBounds(0, 0, 520, 170);
    const representante::Controles k{this, ds};
    k.Rotulo(QStringLiteral("Setor"), 8, 48, 80);
    dbeSetor = k.Edit(QStringLiteral("dbeSetor"), QStringLiteral("SEQUENCIAL_SETOR_VENDA"), 8, 64, 70);
    b_setor = k.Pesquisa(QStringLiteral("b_setor"), dbeSetor, 80, 64, [this] { b_setorClick(b_setor); });
    dbeNomeSetor = k.Edit(QStringLiteral("dbeNomeSetor"), QStringLiteral("NOME_SETOR"), 106, 64, 400);
    k.Rotulo(QStringLiteral("Região"), 8, 92, 80);
    dbeRegiao = k.Edit(QStringLiteral("dbeRegiao"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), 8, 108, 70);
    b_regiao = k.Pesquisa(QStringLiteral("b_regiao"), dbeRegiao, 80, 108, [this] { b_regiaoClick(b_regiao); });
    dbeNomeRegiao = k.Edit(QStringLiteral("dbeNomeRegiao"), QStringLiteral("NOME_REGIAO"), 106, 108, 400);
    // Both names are derived from their codes by the exit methods, so they accept no input.
    for (TDBEdit *e : {dbeNomeSetor, dbeNomeRegiao}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    dbeSetor->OnExit = [this](TObject *s) { dbeSetorExit(s); };
    dbeRegiao->OnExit = [this](TObject *s) { dbeRegiaoExit(s); };
    FirstTabField = dbeSetor;
}

void TF_Entidade2_Representante_Detalhe_Regiao::FormShow(TObject *Sender) {
    // Set before the base handler runs, so that it finds the sector edit as the first field.
    FirstTabField = dbeSetor;
    TF_DetailGrid2::FormShow(Sender);
    if (dbeSetor->CanFocus()) dbeSetor->SetFocus();
}

namespace {
// A region not yet linked to the agent in the key list.
QString SemVinculo() {
    // The text refers to alias R, so the SQL around it must name VORNA_FIN.REGIAO_VENDA as R. It
    // also expects the agent's code to be under the key already. The key is filled in here, so
    // callers receive no open %1.
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM VORNA_FIN.REGIAO_REPRESENTANTE X WHERE X.SEQUENCIAL_REGIAO_VENDA "
                          "= R.SEQUENCIAL_REGIAO_VENDA AND X.CODIGO_REPRESENTANTE = (SELECT K.NUMERO FROM "
                          "VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1))")
        .arg(representante::kListaRepresentante);
}
} // namespace

// Offers sectors that still have a region to link, and sectors with no region at all. With regions
// 1 and 2 and a link to 1 only, the sector is listed because of 2; once both are linked it drops
// out.
void TF_Entidade2_Representante_Detalhe_Regiao::b_setorClick(TObject *) {
    if (dbeSetor->CanFocus()) dbeSetor->SetFocus();
    if (!F_PesquisaGlobal || !MainTable) return;
    // Cleared before it is filled, because SemVinculo compares the agent with a subquery that may
    // return one row at most.
    LimpaClausulaIn(representante::kListaRepresentante);
    InsereClausulaIn(representante::kListaRepresentante, representante::CodigoDoAgente());
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral("SELECT S.NOME AS \"Descrição\", S.SEQUENCIAL_SETOR_VENDA AS \"Código\" FROM VORNA_FIN.SETOR_VENDA "
                       "S WHERE (S.SEQUENCIAL_SETOR_VENDA > 0 AND EXISTS (SELECT 1 FROM VORNA_FIN.REGIAO_VENDA R WHERE "
                       "R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA AND ") +
        SemVinculo() +
        QStringLiteral(")) OR NOT EXISTS (SELECT 1 FROM VORNA_FIN.REGIAO_VENDA R WHERE R.SEQUENCIAL_SETOR_VENDA = "
                       "S.SEQUENCIAL_SETOR_VENDA) ORDER BY 1"));
    // The code is the second column selected. The search form is shared, so result column and word
    // search are set before each Open; the values of an earlier search could otherwise remain.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull() || !v.isValid()) return;
    // The exit method called below does nothing unless the row is in edit state.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    Campo("SEQUENCIAL_SETOR_VENDA").SetValue(v);
    dbeSetorExit(dbeSetor);
}

// Lists the regions of the sector now in the row that the agent is not linked to. The sector
// therefore has to be in the row before this search.
void TF_Entidade2_Representante_Detalhe_Regiao::b_regiaoClick(TObject *) {
    if (dbeRegiao->CanFocus()) dbeRegiao->SetFocus();
    if (!F_PesquisaGlobal || !MainTable) return;
    LimpaClausulaIn(representante::kListaRepresentante);
    InsereClausulaIn(representante::kListaRepresentante, representante::CodigoDoAgente());
    // The sector needs a key of its own, since the same statement also reads the agent from
    // kListaRepresentante.
    LimpaClausulaIn(representante::kListaRepresentante + 1);
    InsereClausulaIn(representante::kListaRepresentante + 1, Campo("SEQUENCIAL_SETOR_VENDA").Value());
    // arg acts on the first literal alone, before the parts are joined. Its %1 becomes the sector
    // key, while SemVinculo arrives with the agent key already in place.
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral("SELECT R.NOME AS \"Descrição\", R.SEQUENCIAL_REGIAO_VENDA AS \"Código\" FROM "
                       "VORNA_FIN.REGIAO_VENDA R WHERE R.SEQUENCIAL_SETOR_VENDA = (SELECT K.NUMERO FROM "
                       "VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1) AND ").arg(representante::kListaRepresentante + 1) +
        SemVinculo() + QStringLiteral(" ORDER BY 1"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull() || !v.isValid()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    Campo("SEQUENCIAL_REGIAO_VENDA").SetValue(v);
    dbeRegiaoExit(dbeRegiao);
}

void TF_Entidade2_Representante_Detalhe_Regiao::dbeSetorExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QVariant setor = Campo("SEQUENCIAL_SETOR_VENDA").Value();
    // A null sector clears the name instead of being looked up, so no name stays behind without
    // its code.
    Campo("NOME_SETOR").SetValue(setor.isNull() ? QVariant()
                                                : BuscaCampo(QStringLiteral("VORNA_FIN.SETOR_VENDA"), QStringLiteral("NOME"),
                                                             QStringLiteral("SEQUENCIAL_SETOR_VENDA"), {}, setor));
}

void TF_Entidade2_Representante_Detalhe_Regiao::dbeRegiaoExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QVariant regiao = Campo("SEQUENCIAL_REGIAO_VENDA").Value();
    // Same rule as for the sector: a null code gives a null name.
    Campo("NOME_REGIAO").SetValue(regiao.isNull() ? QVariant()
                                                  : BuscaCampo(QStringLiteral("VORNA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                                               QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), {}, regiao));
}

void TF_Entidade2_Representante_Detalhe_Regiao::DepoisDeGravar() {
    // Without the agent screen the list is left as it is; with it, the query is closed, given the
    // agent's code and opened again.
    if (F_Entidade2_Representante) {
        auto *q = static_cast<data::TQuery *>(ds_->DataSet());
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(representante::CodigoDoAgente());
        q->Open();
    }
}

void TF_Entidade2_Representante_Detalhe_Regiao::DepoisDeNovo() {
    // Entry of a new row starts at the sector, because the region search depends on it.
    if (dbeSetor->CanFocus()) dbeSetor->SetFocus();
}
