// Grid columns of the entity register's screens.
#pragma once

#include "platform/ui/Ui.h"

namespace entidade {

inline ui::TColumn *Coluna(ui::TDBGrid *grid, const QString &campo, const QString &titulo,
                           int largura = 100) {
    ui::TColumn *c = grid->Columns()->Add();
    c->SetFieldName(campo);
    c->Title()->SetCaption(titulo);
    c->SetWidth(largura);
    return c;
}

} // namespace entidade

namespace entidade {

// Shows a screen modally and frees it, also when the showing ends in an error.
inline void MostraELibera(ui::TCustomForm *f) {
    try {
        f->ShowModal();
    } catch (...) {
        f->Free();
        throw;
    }
    f->Free();
}

} // namespace entidade
