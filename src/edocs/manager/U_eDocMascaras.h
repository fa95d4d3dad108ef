// The database's to_char for the masks the manager's text files use, worked
// out here with the server's rules so that a file of many lines asks the
// server nothing. Each answers false (and leaves the text alone) for a mask
// or a value outside what it knows; the caller then asks the server.
#pragma once

#include <QString>

namespace mascara {

// to_char(numeric, 'FM' || mascara) for a mask of "9", "0" and at most one
// "." with a digit after it; the value as the server writes a numeric
// ("-1234.5").
bool NumeroFM(const QString &mascara, const QString &valor, QString &texto);

// to_char(to_timestamp(valor, 'DD/MM/YYYY HH24:MI:SS'), mascara) for a
// "d/m/yyyy[ h:mi[:ss]]" value and a mask of YYYY, YY, MM, DD, HH24, HH12,
// HH, MI and SS (each all capitals or all small letters) among other
// characters that are no letters.
bool DataHora(const QString &valor, const QString &mascara, QString &texto);

} // namespace mascara
