// What the small dialogs of the agent's lists share: bound to a list of the
// agent screen, they save its row into the open transaction (the region,
// line and species dialogs) or save it and commit (the category and payment
// criterion dialogs); a refused or failed write goes back to editing, and
// only the dialog's own write is undone.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_DetailGrid5.h"

#include <functional>

namespace representante {

// Builds the dialog's labels, bound edits and lookup buttons (F3 clicks the
// button; `soHabilitado` keeps F3 off while the button is disabled).
struct Controles {
    ui::TComponent *dono;
    data::TDataSource *ds;
    ui::TLabel *Rotulo(const QString &texto, int x, int y, int w = 140) const;
    ui::TDBEdit *Edit(const QString &nome, const QString &campo, int x, int y, int w) const;
    ui::TSpeedButton *Pesquisa(const QString &nome, ui::TDBEdit *edit, int x, int y, const std::function<void()> &clique,
                               bool soHabilitado = false) const;
    ui::TDBCheckBox *Caixa(const QString &nome, const QString &texto, const QString &campo, int x, int y, int w) const;
};

// The agent's code, for the lookups of the dialogs (null before the first save).
QVariant CodigoDoAgente();

} // namespace representante

// The region, line and species dialogs: their own save (no commit), "&Novo"
// saving first, and the close question.
class TDialogoListaRepresentante : public TF_DetailGrid2 {
    UI_CLASS(TDialogoListaRepresentante, TF_DetailGrid2)
public:
    TDialogoListaRepresentante(ui::TComponent *AOwner, data::TDataSource *ds);

    // Posts and writes the list's row; true, or raises with the row in editing.
    bool GravaLinhaDaLista();
    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);

protected:
    data::TDataSource *ds_;
    // After a successful save through "&Grava".
    virtual void DepoisDeGravar() {}
    // After "&Novo" inserted the next row.
    virtual void DepoisDeNovo() {}
    data::TField &Campo(const char *nome) const;
};

// The category and payment-criterion dialogs: the newer base, whose save and
// delete commit, each under its own savepoint.
class TDialogoListaRepresentante5 : public TF_DetailGrid5 {
    UI_CLASS(TDialogoListaRepresentante5, TF_DetailGrid5)
public:
    TDialogoListaRepresentante5(ui::TComponent *AOwner, data::TDataSource *ds, const QString &savepoint);
    void Grava();
    void B_GravaClick(ui::TObject *Sender) override;
    // Deletes the list's current row after the base's question, with the user's
    // delete right.
    void Exclui(data::TQuery *Query);

protected:
    void GravaVirtual() override { Grava(); }
    data::TDataSource *ds_;
    QString savepoint_;
    data::TField &Campo(const char *nome) const;
};
