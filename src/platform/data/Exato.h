// The exact integer steps of the money type that the other decimal types
// share (defined with the money type).
#pragma once

#include "platform/data/Currency.h"

namespace data::exato {

// num / den brought to an integer by the rule (den > 0).
__int128 Divide(__int128 num, __int128 den, Arredondamento rule);
// Plain decimal text ([sign] digits [. digits]) as mantissa / 10^escala,
// keeping at most `casas` decimals (the rest rounded half to even); false on
// bad text or a mantissa past `limite`.
bool LeDecimal(const QString &text, int casas, __int128 limite, __int128 &mantissa, int &escala);

} // namespace data::exato
