// What the Trafegus operations of the trip-monitoring screen share: the
// database, a query's text, the reply read as an object.
#pragma once

#include "platform/data/Data.h"

#include <QJsonObject>
#include <QString>

namespace monitoramento::trafegus {

data::TDatabase &Banco();
// The column's text on the current row; empty when the query is closed, has
// no row or the value is null.
QString Texto(const data::TQuery &q, const QString &campo);
// The reply as an object. A JSON value other than an object throws; a text
// that is not JSON throws when `estrito`, else reads as an object without
// pairs.
QJsonObject Objeto(const QString &resposta, bool estrito);
// The manifest number as the log rows and identifiers write it.
QString Romaneio(qint64 sequencial);

} // namespace monitoramento::trafegus
