// The codes a new staff row gets, the same for an employee ('PR') and a
// third party ('TR') row of an entity.
#pragma once

#include <QString>
#include <QVariant>

namespace data {
class TDatabase;
}

namespace funcionario {

// The entity's first staff row takes the entity's id as its code; any later
// row (another type, another company) the next value of VORNA_VEN.SQ_ENTIDADE.
QVariant CodigoNovaLinha(data::TDatabase *db, const QVariant &idEntidade);

// The registration number by the setting CODIGO_RE_FUNCIONARIO: 'E' the row's
// code, 'R' one past the highest of the company (of every row when `empresa`
// is null), anything else the next value of VORNA_RH.SQ_CODIGO_RE.
QVariant ProximoRegistro(data::TDatabase *db, const QString &modo, const QVariant &empresa,
                         const QVariant &codigo);

} // namespace funcionario
