// The bank's answers the demonstration writes to the batches it sent.
#pragma once

#include <QDate>
#include <QStringList>

namespace host {

// Bradesco's Pagfor answer to a Pagfor remittance: the scheduling
// confirmation ("BD") or the payment confirmation ("BW") of every item on the
// date, the second item refused ("AG").
QStringList RespostaPagfor(const QStringList &remessa, const QDate &data, bool agendamento);

} // namespace host
