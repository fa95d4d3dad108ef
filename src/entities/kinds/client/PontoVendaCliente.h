// The client's export to the point-of-sale module: the module keeps one export
// row per exported client (its code as the key) and marks it integrated once a
// point of sale has taken it. An integrated client keeps its export flag;
// switching the flag off cancels the exports still pending.
#pragma once

#include "platform/data/Data.h"

#include <QVariant>

namespace cliente {

// The export flag: 1 exports, 0 or empty does not.
bool ExportaPDV(const QVariant &flag);
// The flag goes from on (as stored) to off (as edited).
bool DesligaPDV(const QVariant &armazenado, const QVariant &editado);
// The client has an export that a point of sale took and nobody cancelled.
bool IntegradoPDV(data::TDatabase *db, const QVariant &codigoCliente);
// Stamps the client's pending exports cancelled, with the server's date and
// time and the database user, in one statement that cancels nothing while
// an integrated export is alive; the number of exports cancelled.
qint64 CancelaExportacoesPDV(data::TDatabase *db, const QVariant &codigoCliente);

} // namespace cliente
