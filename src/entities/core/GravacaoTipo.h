// What the kind screens share when they write: the statements of a table
// edited by its key, and the entity's kind link.
#pragma once

#include "platform/data/Data.h"

#include <QString>
#include <QStringList>

namespace entidade {

// Inserts the entity's link to the kind (`idTipo`, its ID_TIPO_ENTIDADE)
// when it has none yet.
void GaranteVinculoTipo(data::TDatabase *db, const QVariant &idEntidade, double idTipo);

// The saves and deletes of the kind screens' sub-register dialogs. They write
// into the transaction the entity record holds open and commit it; a refused
// or failed write is undone alone (its own savepoint), so what the entity and
// kind screens wrote before stays.
// Posts the query's row (its checks run), writes it and commits. A failure
// leaves the row in editing with the user's input and goes on to the caller.
void GravaLinha(data::TQuery *q, const QString &savepoint);
// Deletes the query's current row, writes it and commits. A failure puts the
// row back in the query and goes on to the caller.
void ExcluiLinha(data::TQuery *q, const QString &savepoint);

} // namespace entidade
