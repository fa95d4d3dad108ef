// The way from the entity list to a demo entity's client record, for the
// host tests' modal hooks.
#pragma once

#include "entities/core/U_Entidade2.h"
#include "entities/core/U_Entidade2_Detalhe.h"

namespace teste {

// Takes the step `f` stands for: in the entity list, the search and the
// entity `codigo` opened; in the entity record, "&Detalhe" on "Cliente".
// False for any other screen.
inline bool PassoAteCliente(ui::TCustomForm *f, qint64 codigo) {
    if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
        l->B_Pesquisa->Click();
        if (l->qryEntidades->Locate("CODIGO_ENTIDADE", codigo)) l->B_AlteraClick(l);
        return true;
    }
    if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
        e->rbCliente->SetChecked(true);
        e->bbEditTipoEntidade->Click();
        return true;
    }
    return false;
}

} // namespace teste
