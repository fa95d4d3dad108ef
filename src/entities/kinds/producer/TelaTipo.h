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

} // namespace pecuarista
