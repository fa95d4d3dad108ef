#include "entities/kinds/client/U_Entidade2_ClienteCateg.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/core/GravacaoTipo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;

TF_Entidade2_ClienteCateg *F_Entidade2_ClienteCateg = nullptr;

namespace {
// The session list that hands the client's code to the lookup.
constexpr int kListaClienteCategoria = 66;
const char *const kSavepoint = "grava_categoria_cliente";
} // namespace

TF_Entidade2_ClienteCateg::TF_Entidade2_ClienteCateg(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid5(AOwner), ds_(ds) {
    SetName(QStringLiteral("F_Entidade2_ClienteCateg"));
    SetCaption(QStringLiteral("Categorias do Cliente"));
    SetBorderStyle(bsSingle);
    SetBounds(0, 0, 520, 160);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);
    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Código"), 8, 48, 80);
    dbSequencialCateg =
        k.Edit(this, QStringLiteral("dbSequencialCateg"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 8, 64, 70);
    psqCategoria = k.Pesquisa(this, QStringLiteral("psqCategoria"), dbSequencialCateg, 80, 64,
                              [this] { psqCategoriaClick(psqCategoria); }, true);
    dbeDescricao = k.Edit(this, QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 106, 64, 400);
    dbeDescricao->SetReadOnly(true);
    dbeDescricao->SetTabStop(false);
    chkDefault = k.Caixa(this, QStringLiteral("chkDefault"), QStringLiteral("Categoria Padrão"),
                         QStringLiteral("DEFAULT"), 8, 96, 200);
    dbSequencialCateg->OnExit = [this](TObject *s) { dbSequencialCategExit(s); };
}

void TF_Entidade2_ClienteCateg::FormShow(TObject *Sender) {
    FirstTabField = dbSequencialCateg;
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Entidade2_ClienteCateg::Grava() {
    ExecutaOnExit();
    entidade::GravaLinha(MainTable, QLatin1String(kSavepoint));
}

void TF_Entidade2_ClienteCateg::B_GravaClick(TObject *) {
    Grava();
    Close();
}

void TF_Entidade2_ClienteCateg::Exclui(data::TQuery *Query) {
    MainTable = Query;
    VerificaDireitoExcluir();
    if (MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
    entidade::ExcluiLinha(Query, QLatin1String(kSavepoint) + QStringLiteral("_exclui"));
}

void TF_Entidade2_ClienteCateg::psqCategoriaClick(TObject *) {
    if (dbSequencialCateg->CanFocus()) dbSequencialCateg->SetFocus();
    if (!F_PesquisaGlobal5 || !MainTable) return;
    LimpaClausulaIn(kListaClienteCategoria);
    InsereClausulaIn(kListaClienteCategoria,
                     MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString().toLongLong());
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO AS \"Código\", C.DESCRICAO AS \"Descrição\" FROM "
                       "VORNA_VEN.CATEGORIA_PEDIDO C WHERE C.ATIVA = 1 AND NOT EXISTS (SELECT 1 FROM "
                       "VORNA_VEN.CATEGORIA_PEDIDO_CLIENTE X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = "
                       "C.SEQUENCIAL_CATEGORIA_PEDIDO AND X.CODIGO_CLIENTE = (SELECT K.NUMERO FROM "
                       "VORNA.CLAUSULA_IN K WHERE K.CHAVE = %1)) ORDER BY 1")
            .arg(kListaClienteCategoria),
        1, 2, 3, pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(v);
    dbSequencialCategExit(dbSequencialCateg);
}

void TF_Entidade2_ClienteCateg::dbSequencialCategExit(TObject *) {
    data::TDataSet *d = ds_->DataSet();
    if (!d || !basecomum::EmEdicao(d)) return;
    bool numero = false;
    const qlonglong id = d->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsString().trimmed().toLongLong(&numero);
    d->FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(numero ? BuscaCampo(QStringLiteral("VORNA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ativa = 1"), id)
                         : QVariant());
}
