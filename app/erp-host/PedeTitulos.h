// The keys of receivable titles asked of the user by a menu entry.
#pragma once

#include <QList>
#include <QString>

namespace host {

// An input box titled `titulo` asks for the keys separated by commas; empty
// when cancelled or, with a warning, when they are not keys.
QList<qint64> PedeTitulos(const QString &titulo);

} // namespace host
