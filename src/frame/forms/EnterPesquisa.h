// Enter in a search box runs the search: the box the list's "Conteúdo" names
// (Word_Search), with the list's search button.
#pragma once

#include "platform/ui/Ui.h"

namespace basecomum {

// True when the key was an Enter in the form's search box and its search
// button was pressed (the key is then consumed).
bool EnterPesquisa(ui::TCustomForm *form, char &Key);

} // namespace basecomum
