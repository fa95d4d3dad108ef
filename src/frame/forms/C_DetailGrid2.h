// TF_DetailGrid2: the modal window in which one record of a register is
// created, changed, viewed or deleted. It edits the current row of the
// caller's query in cached-update mode and saves it in one transaction.
#pragma once

#include "platform/ui/Ui.h"

#include <functional>
#include <vector>

// The user's rights on a screen (1 = right missing), from PKG_VORNA. The
// stand-in package answers for the screen named in the session first.
struct DireitosTela {
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
};
DireitosTela LeDireitos(const QString &tela);

// One control disabled (or made read-only) by the read-only view.
struct TSavedObject {
    ui::TComponent *SavedObject = nullptr;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    ui::TNotifyEvent OnShow, OnEnter, OnExit;
    ui::TKeyEvent OnKeyDown;
};
// Entry 0 keeps the parked show handler; the others the saved controls. It
// has 513 entries and grows when a window has more controls to save.
using TSavedObjects = std::vector<TSavedObject>;

// What the two edit bases share; each base is a plain form to its screens.
class TDetailGridBase : public ui::TForm {
public:
    explicit TDetailGridBase(ui::TComponent *AOwner, bool nova);

    data::TQuery *MainTable = nullptr;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    bool SaveObjectsNow = false;
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    ui::TWinControl *FirstTabField = nullptr;
    // Runs inside the save (false) and delete (true) transactions.
    std::function<void(bool)> OnCommit;
    QString LogVorna;

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_Novo = nullptr, *B_Grava = nullptr, *B_Sair = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr;
    ui::TMenuItem *Novo1 = nullptr, *Grava1 = nullptr, *Sair1 = nullptr;
    ui::TMenuItem *Adiciona1 = nullptr, *Modifica1 = nullptr, *Exclui1 = nullptr;

    void NovoRegistro(data::TQuery *Query);
    void AlteraRegistro(data::TQuery *Query);

    void Altera();
    void Cancela();
    virtual void ExecutaOnExit() = 0;

    // The screen the rights are read for: the browse screen that owns this
    // window, else this window.
    virtual QString TelaDireitos() const;

    // handlers
    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormShow(ui::TObject *Sender) = 0;
    virtual void B_NovoClick(ui::TObject *Sender) = 0;
    virtual void B_GravaClick(ui::TObject *Sender) = 0;
    virtual void B_SairClick(ui::TObject *Sender);
    virtual void Novo1Click(ui::TObject *Sender);
    virtual void Grava1Click(ui::TObject *Sender);
    virtual void Sair1Click(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
    virtual void FormActivate(ui::TObject *Sender);
    virtual void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);

protected:
    void DoGrava();
    void DoExclui(data::TQuery *Query);
    void VerificaDireitoExcluir();
    void LeDireitosDaTela();
    void RestauraObjetos();
    void SalvaObjetos();
    void CancelaPendente();
    // Shows the window modally; a pending edit is cancelled afterwards.
    void MostraEditando();
    // Shows the window with saving and new switched off; afterwards they
    // are on as given.
    void MostraSemGravar(data::TQuery *Query, bool gravaDepois, bool novoDepois);
    // Saves (Post) or deletes the current row in one transaction with the
    // screen's OnCommit.
    void EmTransacao(bool exclusao);
    // The messages of the close and delete questions.
    virtual QString TextoExcluir() const = 0;
    virtual QString TextoGravar() const = 0;
    virtual void NovoVirtual() = 0;
    virtual void GravaVirtual() = 0;
};

class TF_DetailGrid2 : public TDetailGridBase {
    UI_CLASS(TF_DetailGrid2, ui::TForm)
public:
    explicit TF_DetailGrid2(ui::TComponent *AOwner);

    void ExcluiRegistro(data::TQuery *Query);
    void ConsultaRegistro(data::TQuery *Query);

    virtual void Novo();
    virtual void Grava();
    void ExecutaOnExit() override;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;

protected:
    QString TextoExcluir() const override;
    QString TextoGravar() const override;
    void NovoVirtual() override { Novo(); }
    void GravaVirtual() override { Grava(); }
};
