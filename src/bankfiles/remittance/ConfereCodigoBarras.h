// The check digits of the codes a payer reads off a document, each by the
// rule of its own kind. Anything but digits, or another length, fails.
//
//   slip bar code         44 digits: general digit at position 5, mod 11
//   collection code       44 digits, first digit 8 (bills and tributes):
//                         general digit at position 4, mod 10 when the third
//                         digit (the value kind) is 6 or 7, mod 11 when 8 or 9
//   slip typeable line    47 digits: three field digits (mod 10) and the
//                         general digit of the bar code it stands for
//   collection line       48 digits: four blocks of eleven digits, each with
//                         its digit by the code's modulus, and the code's own
//                         general digit
#pragma once

#include "bankfiles/remittance/RemessaComum.h"

#include <QString>

namespace remessa {

// The rejection of an item whose code fails.
extern const QString MsgCodigoBarras;

bool BoletoConfere(const QString &codigo);
// A collection code or its typeable line.
bool ArrecadacaoConfere(const QString &codigo);
bool LinhaBoletoConfere(const QString &linha);
// Any of the four kinds, told by its length and first digit.
bool CodigoConfere(const QString &codigo);

// The slip's bar code rebuilt from the item's columns (its bank, currency 9,
// digit, due-date factor, document value and free field). A slip without its
// document value passes: its digit is then worked out, not read.
bool BoletoDoItemConfere(const Campos &item);

} // namespace remessa
