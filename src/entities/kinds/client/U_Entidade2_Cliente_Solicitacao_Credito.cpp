/*
 * Builds the dialog for one credit request and decides, each time it is shown, which inputs are
 * open and whether the simulator is offered. A situation code, typed or picked in the search, goes
 * through the same exit handler, which reads its description from the database into a label. The
 * simulator button hands the requested amount to a modal form and takes it back only while the
 * amount can still be changed. The handlers work on MainTable, so it has to be set before the
 * dialog is shown.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Solicitacao_Credito.h"

#include "entities/core/ConstrutorTela.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "entities/kinds/client/U_Simulador_Credito.h"
#include "frame/forms/C_PesquisaGlobal2.h"

#include <QScopeGuard>

using namespace ui;

TF_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito(TComponent *AOwner,
                                                                                   data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_solicitacao_credito")) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Solicitacao_Credito"));
    SetCaption(QStringLiteral("Solicitação de Crédito"));
    SetBounds(0, 0, 560, 260);
    const entidade::Construtor k{this, ds};
    // Puts the label at y and the edit 16 pixels below it. "CodigoSituacao" at x 156, y 96, width
    // 60 gives an edit at y 112 that ends at x 216, which is why the search button is placed at
    // 218, 112.
    auto campo = [&](const QString &nome, const QString &rotulo, const QString &field, int x, int y, int w) {
        k.Rotulo(this, rotulo, x, y, w);
        return k.Edit(this, QStringLiteral("dbe") + nome, field, x, y + 16, w);
    };
    dbeData = campo(QStringLiteral("Data"), QStringLiteral("Data"), QStringLiteral("DATA"), 8, 48, 140);
    dbeUsuario = campo(QStringLiteral("Usuario"), QStringLiteral("Usuário"), QStringLiteral("USUARIO"), 156, 48, 140);
    for (TDBEdit *e : {dbeData, dbeUsuario}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
    }
    dbeValor = campo(QStringLiteral("Valor"), QStringLiteral("Valor"), QStringLiteral("VALOR_SOLICITADO"), 8, 96, 140);
    dbeCodigoSituacao = campo(QStringLiteral("CodigoSituacao"), QStringLiteral("St Solicitada"),
                              QStringLiteral("CODIGO_SITUACAO"), 156, 96, 60);
    sbSituacao = k.Pesquisa(this, QStringLiteral("sbSituacao"), dbeCodigoSituacao, 218, 112,
                            [this] { sbSituacaoClick(sbSituacao); }, true);
    sbSituacao->SetCaption(QStringLiteral("..."));
    lblDescricaoSituacao = Make<TLabel>(this, QStringLiteral("lblDescricaoSituacao"), this);
    lblDescricaoSituacao->SetBounds(246, 115, 300, 15);
    dbeObservacao = campo(QStringLiteral("Observacao"), QStringLiteral("Observação"), QStringLiteral("OBSERVACAO"), 8,
                          144, 536);
    btnSimulador = Make<TButton>(this, QStringLiteral("btnSimulador"), this);
    btnSimulador->SetCaption(QStringLiteral("Simulador"));
    btnSimulador->SetBounds(8, 196, 100, 26);
    dbeCodigoSituacao->OnExit = [this](TObject *s) { dbeCodigoSituacaoExit(s); };
    btnSimulador->OnClick = [this](TObject *s) { btnSimuladorClick(s); };
    // The remark is the one typed field that FormShow never disables, so it can take the focus for
    // new and existing requests alike.
    FirstTabField = dbeObservacao;
}

void TF_Entidade2_Cliente_Solicitacao_Credito::FormShow(TObject *Sender) {
    TF_DialogoFornecedor::FormShow(Sender);
    // Only dsInsert counts as new; a stored row that is already in edit mode still has its value
    // and situation locked.
    const bool nova = MainTable->State() == data::TDataSetState::dsInsert;
    for (TControl *c : std::initializer_list<TControl *>{dbeValor, dbeCodigoSituacao, sbSituacao})
        c->SetEnabled(nova);
    btnSimulador->SetVisible(RamoAtividadeEmpresa(EmpresaAtual().toDouble()).trimmed().toUpper() ==
                             QLatin1String("AGRI"));
    // Run by hand because a stored code has no exit event yet, and its description would stay
    // blank.
    dbeCodigoSituacaoExit(dbeCodigoSituacao);
    if (nova && dbeCodigoSituacao->CanFocus()) dbeCodigoSituacao->SetFocus();
}

// The label is emptied first, so an empty code never keeps the description of the previous one.
// The column is cast to text because the code is bound as text.
void TF_Entidade2_Cliente_Solicitacao_Credito::dbeCodigoSituacaoExit(TObject *) {
    lblDescricaoSituacao->SetCaption(QString());
    const QString codigo = MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO")).AsString().trimmed();
    if (codigo.isEmpty()) return;
    lblDescricaoSituacao->SetCaption(
        MainTable->Database()
            ->ExecuteScalar(QStringLiteral("SELECT DESCRICAO FROM VORNA_FIN.SITUACAO_CLIENTE WHERE "
                                           "CODIGO_SITUACAO::text = $1"),
                            {codigo})
            .toString());
}

void TF_Entidade2_Cliente_Solicitacao_Credito::sbSituacaoClick(TObject *) {
    if (!F_PesquisaGlobal2) return;
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CODIGO_SITUACAO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                       "VORNA_FIN.SITUACAO_CLIENTE ORDER BY CODIGO_SITUACAO"),
        1, 2, 1, pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    // A row already being inserted or edited keeps its state; otherwise it is put into edit before
    // the field is written.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetValue(v);
    dbeCodigoSituacaoExit(dbeCodigoSituacao);
}

void TF_Entidade2_Cliente_Solicitacao_Credito::btnSimuladorClick(TObject *) {
    ExecutaOnExit();
    auto *s = CreateForm<TF_Simulador_Credito>(this);
    // Frees the simulator on every way out, also when ShowModal or a later line throws.
    auto libera = qScopeGuard([s] { s->Free(); });
    data::TField &valor = MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO"));
    s->valor = valor.AsCurrency();
    // the amount comes back only into a request whose value may be typed
    const bool devolve = basecomum::EmEdicao(MainTable) && dbeValor->Enabled();
    s->B_OK->SetEnabled(devolve);
    s->ShowModal();
    // Runs whatever button closed the simulator. Its valor changes only on OK, so after a cancel
    // the amount written is the one handed over.
    if (devolve) valor.SetAsCurrency(s->valor);
}
