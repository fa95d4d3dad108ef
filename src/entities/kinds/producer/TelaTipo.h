// What the cooperative member, livestock advisor and cattle producer screens
// share: the save of their one row with the entity's kind link, whether the
// entity may be changed, and the building of their bound controls.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/ui/Ui.h"

#include <functional>

namespace pecuarista {

// The entity the entity screen holds open is active (an inactive one is
// shown read-only).
bool EntidadeAtiva();

// Saves the kind row being edited in the entity screen's transaction: a new
// row takes the entity's key, the row is posted (its checks run) and written
// with the kind link under one savepoint. A refused or failed write leaves the
// row in editing and goes on to the caller; a lock held by another user is
// told in Portuguese. True when something was written.
bool GravaLinhaDoTipo(data::TQuery *q, int codigoTipo, const QString &savepoint);

// Locks a screen of an inactive entity: every control off, "&Sair" on.
void TravaTela(TDetailGridBase *tela);

// Whether a kind screen may close: a row not being edited closes at once; a
// read-only screen drops its row and asks nothing; otherwise "Deseja gravar
// os dados?" (Yes saves and closes only on success, No drops the row, Cancel
// stays).
bool PodeFechar(data::TQuery *q, bool editavel, const std::function<bool()> &grava);

// Builds labels and bound controls of one data source.
struct Construtor {
    ui::TComponent *dono;
    data::TDataSource *ds;
    ui::TLabel *Rotulo(ui::TWinControl *pai, const QString &texto, int x, int y, int w = 140) const;
    ui::TDBEdit *Edit(ui::TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w,
                      bool maiusculas = false) const;
    ui::TDBDateEdit *Data(ui::TWinControl *pai, const QString &nome, const QString &campo, int x, int y) const;
    ui::TDBCheckBox *Caixa(ui::TWinControl *pai, const QString &nome, const QString &texto,
                           const QString &campo, int x, int y, int w) const;
    ui::TDBRadioGroup *Radios(ui::TWinControl *pai, const QString &nome, const QString &texto,
                              const QString &campo, const QStringList &itens, const QStringList &valores,
                              int x, int y, int w, int h, int colunas) const;
    // A lookup button beside an edit, pressed also by F3 in the edit.
    ui::TSpeedButton *Pesquisa(ui::TWinControl *pai, const QString &nome, ui::TDBEdit *edit, int x, int y,
                               const std::function<void()> &clique) const;
};

} // namespace pecuarista
