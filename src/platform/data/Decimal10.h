// An exact decimal of ten places for unit prices and unit costs, which an
// NF-e may state past the money type's four places (0,0034500000 a bag):
// a signed 64-bit count of 10^-10 (about ±922 million units). Products and
// quotients with amounts are exact until rounded once, half to even, at the
// last place of their result.
#pragma once

#include "platform/data/Currency.h"

#include <QString>

#include <compare>

namespace data {

class Decimal10 {
public:
    static constexpr qint64 kScale = 10000000000LL;
    static constexpr int kDecimals = 10;

    constexpr Decimal10() = default;
    static constexpr Decimal10 FromRaw(qint64 raw) { return Decimal10(raw); }
    constexpr qint64 Raw() const { return raw_; }

    // Numeric text as the database writes it ("0.00345", "-12.5"); decimals
    // past the tenth are rounded half to even; anything else raises.
    static Decimal10 Parse(const QString &text);
    static Decimal10 FromCurrency(Currency c);
    // amount / quantity (both exact), half to even at the tenth place; a zero
    // quantity raises.
    static Decimal10 Quociente(Currency valor, Currency quantidade);
    // The rational numerador / denominador, half to even at the tenth place
    // (|numerador| below 10^28); a zero denominator raises.
    static Decimal10 Fracao(__int128 numerador, __int128 denominador);
    // quantity x this, half to even at the money type's fourth place.
    Currency Vezes(Currency quantidade) const;

    // Exact text, '.' for decimals, trailing zeros dropped ("0.00345", "12").
    QString ToText() const;

    bool IsZero() const { return raw_ == 0; }
    constexpr auto operator<=>(const Decimal10 &) const = default;
    constexpr bool operator==(const Decimal10 &) const = default;

private:
    constexpr explicit Decimal10(qint64 raw) : raw_(raw) {}
    qint64 raw_ = 0;
};

} // namespace data
