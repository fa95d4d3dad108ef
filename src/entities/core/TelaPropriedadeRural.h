// The rural property screen as the registers that keep properties reach it
// (the client record's "Propriedades Rurais", the host's menu): its folder
// registers how it is created, and the caller's property query, which the
// screen edits row by row, is prepared here with the columns it reads.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

#include <functional>

namespace entidade {

// Creates the screen with the given owner; the caller keeps it and opens it
// with NovoRegistro, AlteraRegistro and ExcluiRegistro on its property query.
using CriaTelaPropriedadeRural = std::function<TF_DetailGrid5 *(ui::TComponent *dono)>;
// Registers the creator at static-initialisation time; returns true.
bool RegistraTelaPropriedadeRural(CriaTelaPropriedadeRural cria);
// The registered screen, or nullptr when none is linked in.
TF_DetailGrid5 *CriaTelaPropriedade(ui::TComponent *dono);

// The property query the screen edits: every column of the property row
// (the accented labels "Nome", "Inscrição Produtor", "Endereço", "Número",
// "Bairro", "Cidade", "Telefone", "Roteiro", "Observação"; the producer's
// name PECUARISTA, "Tipo_Entidade" and POSSUI_CNPJ), in cached updates with
// its statements by key. `porEntidade`: the properties of the parameter
// ID_ENTIDADE; otherwise the one of ID_PROPRIEDADE_RURAL. A new row takes the
// next key of VORNA_PEC.SQ_PROPRIEDADE_RURAL and the entity's key.
void PreparaConsultaPropriedades(data::TQuery *q, data::TUpdateSQL *u, bool porEntidade);

// The pieces of a property query whose fields may carry display names: for
// each table column and its label (a quoted name, or null for the column's
// own), the select item "P.COLUMN [AS label]", the update's "COLUMN =
// :label", the insert's column and its value ":label".
struct ColunasRotuladas {
    QStringList lidas, sets, colunas, valores;
};
ColunasRotuladas MontaColunasRotuladas(std::initializer_list<std::pair<const char *, const char *>> colunas);

} // namespace entidade
