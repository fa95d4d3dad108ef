/*
 * Edits one product line of the agent with its discount, markup and main-line flag. The user works
 * with CODIGO_LINHA, while links are matched by SEQUENCIAL_LINHA, so DBEdit1Exit translates the
 * one into the other and fills the description. The search button writes the chosen code and then
 * calls that same method, which makes it the single place where a line is accepted or refused.
 */
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Linha.h"

#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"

using namespace ui;

TF_Entidade2_Representante_Detalhe_Linha *F_Entidade2_Representante_Detalhe_Linha = nullptr;

TF_Entidade2_Representante_Detalhe_Linha::TF_Entidade2_Representante_Detalhe_Linha(TComponent *AOwner,
                                                                                   data::TDataSource *ds)
    : TDialogoListaRepresentante(AOwner, ds) {
    SetName(QStringLiteral("F_Entidade2_Representante_Detalhe_Linha"));
    SetCaption(QStringLiteral("Detalhes Linha Entidade Representante"));
    SetBounds(0, 0, 520, 200);
    const representante::Controles k{this, ds};
    k.Rotulo(QStringLiteral("Código"), 8, 48, 80);
    DBEdit1 = k.Edit(QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_LINHA"), 8, 64, 80);
    sbLinha = k.Pesquisa(QStringLiteral("sbLinha"), DBEdit1, 90, 64, [this] { sbLinhaClick(sbLinha); });
    dbeDescricao = k.Edit(QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO_LINHA"), 116, 64, 390);
    // Display only: the text comes from the line found by DBEdit1Exit.
    dbeDescricao->SetReadOnly(true);
    dbeDescricao->SetTabStop(false);
    k.Rotulo(QStringLiteral("Desconto"), 8, 92, 80);
    dbeDesconto = k.Edit(QStringLiteral("dbeDesconto"), QStringLiteral("DESCONTO"), 8, 108, 80);
    k.Rotulo(QStringLiteral("%"), 92, 112, 16);
    k.Rotulo(QStringLiteral("Acréscimo"), 120, 92, 80);
    dbeAcrescimo = k.Edit(QStringLiteral("dbeAcrescimo"), QStringLiteral("ACRESCIMO"), 120, 108, 80);
    k.Rotulo(QStringLiteral("%"), 204, 112, 16);
    chkPrincipal = k.Caixa(QStringLiteral("chkPrincipal"), QStringLiteral("Principal"), QStringLiteral("PRINCIPAL"), 240, 110, 120);
    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    FirstTabField = DBEdit1;
}

void TF_Entidade2_Representante_Detalhe_Linha::FormShow(TObject *Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

// Lists the lines without a link to the agent. The row's own line is linked too once saved, so it
// is missing from this list although DBEdit1Exit accepts it.
void TF_Entidade2_Representante_Detalhe_Linha::sbLinhaClick(TObject *) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (!F_PesquisaGlobal2 || !MainTable) return;
    // Puts the current agent under the key that the subquery on VORNA.CLAUSULA_IN reads; a second
    // row under that key would break the comparison with =.
    LimpaClausulaIn(representante::kListaRepresentante);
    InsereClausulaIn(representante::kListaRepresentante, representante::CodigoDoAgente());
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT L.DESCRICAO AS \"Descrição\", L.CODIGO_LINHA AS \"Código\", L.SIGLA AS \"Sigla\", "
                       "L.SEQUENCIAL_LINHA AS \"Sequencial\" FROM VORNA_VEN.LINHA L WHERE NOT EXISTS (SELECT 1 FROM "
                       "VORNA_VEN.LINHA_REPRESENTANTE X WHERE X.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND "
                       "X.CODIGO_REPRESENTANTE = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)) ORDER BY 1")
            .arg(representante::kListaRepresentante),
        2, 1, 1, pgWordSearch);
    // No choice leaves the row and its state untouched.
    if (!v.isValid() || v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    Campo("CODIGO_LINHA").SetValue(v);
    // Setting the field from code does not leave the edit, so the check is called directly;
    // without it SEQUENCIAL_LINHA would still belong to the former line.
    DBEdit1Exit(DBEdit1);
}

void TF_Entidade2_Representante_Detalhe_Linha::DBEdit1Exit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString codigo = Campo("CODIGO_LINHA").AsString().trimmed();
    // A blank code is let through without lookup or message, so the user can leave the edit empty.
    if (codigo.isEmpty()) return;
    // the line, unless another link of the agent holds it
    data::TQuery q;
    // The comparison with :LINK keeps the row from clashing with itself. If link 7 holds a line,
    // typing its code again in link 7 passes, while typing it in link 9 of the same agent is
    // refused.
    q.SQL() << QStringLiteral("SELECT L.DESCRICAO, L.CODIGO_LINHA, L.SEQUENCIAL_LINHA FROM VORNA_VEN.LINHA L WHERE "
                              "L.CODIGO_LINHA = :CODIGO AND NOT EXISTS (SELECT 1 FROM VORNA_VEN.LINHA_REPRESENTANTE X "
                              "WHERE X.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND X.CODIGO_REPRESENTANTE = :AGENTE AND "
                              "X.SEQUENCIAL_LINHA_REPRESENTANTE <> :LINK)");
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("AGENTE")).SetValue(Campo("CODIGO_REPRESENTANTE").Value());
    q.ParamByName(QStringLiteral("LINK")).SetValue(Campo("SEQUENCIAL_LINHA_REPRESENTANTE").Value());
    q.Open();
    // An unknown code and a line held by another link both give no row, hence the one message for
    // the two cases.
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Linha não cadastrada ou já vinculada ao agente!"), mtError, {mbOK});
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        data::Abort();
    }
    // Values are taken by position in the SELECT: 0 is the description and 2 the sequential.
    // Reordering its columns would store the wrong values here.
    Campo("DESCRICAO_LINHA").SetValue(q.Fields(0)->Value());
    Campo("SEQUENCIAL_LINHA").SetValue(q.Fields(2)->Value());
}
