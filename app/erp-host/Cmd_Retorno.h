// The bank's answers the demonstration writes to the batches it sent.
#pragma once

#include <QDate>
#include <QStringList>

namespace host {

// Bradesco's Pagfor answer to a Pagfor remittance: the scheduling
// confirmation ("BD") or the payment confirmation ("BW") of every item on the
// date, the second item refused ("AG").
QStringList RespostaPagfor(const QStringList &remessa, const QDate &data, bool agendamento);

// Safra's answer to a Safra remittance, one record of its return layout per
// item: slips as kind "K", the others as "L" with the payee's bank data, each
// paid ("00") on the date, the second refused ("12").
QStringList RespostaSafra(const QStringList &remessa, const QDate &data);

// Unibanco's answer to a Unibanco remittance in its 500-character return:
// a record of type "1" for the bank's own slips, of type "2" by kind ("0"
// credits, "9" slips, "6" tributes) for the others; paid with status 17 or
// 52 on the date, the second item refused ("AG").
QStringList RespostaUnibanco(const QStringList &remessa, const QDate &data);

} // namespace host
