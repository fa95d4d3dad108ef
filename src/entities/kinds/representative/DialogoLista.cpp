/*
 * Gives small list dialogs their control builders and two base classes that save a row of a list
 * held elsewhere. The first base posts the row, applies it inside a savepoint and asks about
 * unsaved edits on closing. The second passes saving and deleting to shared routines under a
 * savepoint name given at construction. In both, a failed save raises, so the steps that would
 * close the dialog are not reached.
 */
#include "entities/kinds/representative/DialogoLista.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "frame/forms/C_BaseComum.h"

using namespace ui;

namespace representante {

namespace {
// The cast is unchecked: the owner must be a window control, since it also serves as the parent of
// what is built.
TWinControl *Pai(TComponent *dono) {
    return static_cast<TWinControl *>(dono);
}
} // namespace

TLabel *Controles::Rotulo(const QString &texto, int x, int y, int w) const {
    return entidade::Construtor{dono, ds}.Rotulo(Pai(dono), texto, x, y, w);
}

TDBEdit *Controles::Edit(const QString &nome, const QString &campo, int x, int y, int w) const {
    return entidade::Construtor{dono, ds}.Edit(Pai(dono), nome, campo, x, y, w);
}

TSpeedButton *Controles::Pesquisa(const QString &nome, TDBEdit *edit, int x, int y, const std::function<void()> &clique,
                                  bool soHabilitado) const {
    return entidade::Construtor{dono, ds}.Pesquisa(Pai(dono), nome, edit, x, y, clique, soHabilitado);
}

TDBCheckBox *Controles::Caixa(const QString &nome, const QString &texto, const QString &campo, int x, int y, int w) const {
    return entidade::Construtor{dono, ds}.Caixa(Pai(dono), nome, texto, campo, x, y, w);
}

QVariant CodigoDoAgente() {
    // Also null while the agent screen does not exist, so callers must accept a null code.
    return F_Entidade2_Representante ? F_Entidade2_Representante->CodigoRepresentante() : QVariant();
}

} // namespace representante

TDialogoListaRepresentante::TDialogoListaRepresentante(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid2(AOwner), ds_(ds) {
    SetBorderStyle(bsSingle);
    // FormCloseQuery is no override; without this hook the dialog would close without asking.
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
}

data::TField &TDialogoListaRepresentante::Campo(const char *nome) const {
    return ds_->DataSet()->FieldByName(QLatin1String(nome));
}

bool TDialogoListaRepresentante::GravaLinhaDaLista() {
    // The list must be a TQuery, because the cast is not checked.
    auto *q = static_cast<data::TQuery *>(ds_->DataSet());
    ExecutaOnExit();
    if (basecomum::EmEdicao(q)) q->Post();
    try {
        entidade::AplicaEmSavepoint(q, QStringLiteral("grava_lista_representante"));
    } catch (...) {
        // the rejected row comes back to the user as typed
        if (!basecomum::EmEdicao(q)) q->Edit();
        // Raised again so that callers stop: no modal result, no insert and no closing follow a
        // refused row.
        throw;
    }
    return true;
}

void TDialogoListaRepresentante::B_GravaClick(TObject *) {
    if (!GravaLinhaDaLista()) return;
    SetModalResult(mrOk);
    // Runs with the modal result already set to mrOk, so an override may still change it.
    DepoisDeGravar();
}

void TDialogoListaRepresentante::B_NovoClick(TObject *) {
    data::TDataSet *q = ds_->DataSet();
    // A failure here leaves the method before Insert, and the refused row stays current.
    if (basecomum::EmEdicao(q)) GravaLinhaDaLista();
    q->Insert();
    DepoisDeNovo();
}

void TDialogoListaRepresentante::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

// Replaces the base's handling with nothing: the action keeps the value it came with.
void TDialogoListaRepresentante::FormClose(TObject *, TCloseAction &) {}

void TDialogoListaRepresentante::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    data::TDataSet *q = ds_->DataSet();
    if (!basecomum::EmEdicao(q)) return;
    switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                    MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Set before the save because a raise would skip the assignment below and leave the true
        // from the top.
        CanClose = false;
        CanClose = GravaLinhaDaLista();
        break;
    case IDNO:
        q->Cancel();
        break;
    default:
        // Cancel keeps the dialog open with the edit untouched.
        CanClose = false;
        break;
    }
}

TDialogoListaRepresentante5::TDialogoListaRepresentante5(TComponent *AOwner, data::TDataSource *ds,
                                                         const QString &savepoint)
    : TF_DetailGrid5(AOwner), ds_(ds), savepoint_(savepoint) {
    SetBorderStyle(bsSingle);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);
}

data::TField &TDialogoListaRepresentante5::Campo(const char *nome) const {
    return ds_->DataSet()->FieldByName(QLatin1String(nome));
}

void TDialogoListaRepresentante5::Grava() {
    ExecutaOnExit();
    // Works on MainTable, not on ds_, so MainTable must be the query behind that source.
    entidade::GravaLinha(MainTable, savepoint_);
}

void TDialogoListaRepresentante5::B_GravaClick(TObject *) {
    Grava();
    Close();
}

void TDialogoListaRepresentante5::Exclui(data::TQuery *Query) {
    // Set before the right check and the question, which take no query as argument; it stays set
    // if the user answers no.
    MainTable = Query;
    VerificaDireitoExcluir();
    if (MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
    // The suffix keeps the delete's savepoint apart from the save's: "x" gives "x_exclui".
    entidade::ExcluiLinha(Query, savepoint_ + QStringLiteral("_exclui"));
}
