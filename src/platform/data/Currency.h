// Exact money: a signed 64-bit count of ten-thousandths (four decimals), as
// the classic desktop currency type. Amounts are read from the database's
// numeric text and written back as exact text; they never pass through a
// double unless asked by name (FromDouble / ToDouble).
//
//   Currency v = Currency::Parse("100.33");          // exact, or data::Exception
//   Currency d = v.Multiplica("0.015").Redonda();    // 1,5% rounded to cents
//   qint64 c = (v - d).Cents();                      // 9883
//   q.ParamByName("VALOR").SetAsCurrency(v - d);     // bound as "98.83"
//
// Errors (bad text, overflow) raise data::Exception with a message in
// Portuguese.
#pragma once

#include <QMetaType>
#include <QString>

#include <compare>

namespace data {

// How a result that falls between two representable values is rounded.
enum class Arredondamento {
    MeioPar,   // half to even (banker's): 0,125 -> 0,12; 0,135 -> 0,14
    MeioAcima, // half away from zero: 0,125 -> 0,13; -0,125 -> -0,13
};

class Currency {
public:
    static constexpr qint64 kScale = 10000; // ten-thousandths per unit
    static constexpr int kDecimals = 4;

    constexpr Currency() = default; // zero

    // The stored count of ten-thousandths.
    static constexpr Currency FromRaw(qint64 tenThousandths) { return Currency(tenThousandths); }
    constexpr qint64 Raw() const { return raw_; }

    static Currency FromCents(qint64 cents);
    static Currency FromUnits(qint64 units);
    // The amount in cents, rounded half to even (as Redonda) when it has
    // more than two decimals.
    qint64 Cents() const;

    // Numeric text as the database writes it: optional sign, digits, an
    // optional '.' and decimals ("-1234.5600", "0.5", ".5"). Decimals past
    // the fourth are rounded half to even. Anything else (thousands
    // separators, ',' decimals, exponents, blanks inside, empty text) raises.
    static Currency Parse(const QString &text);
    static bool TryParse(const QString &text, Currency &out);

    // Explicit conversions from and to binary floating point. FromDouble
    // takes the shortest decimal text that reads back as the same double
    // (so 0.1 + 0.2 gives 0,3000) and rounds it half to even to four decimals.
    static Currency FromDouble(double value);
    double ToDouble() const { return double(raw_) / kScale; }

    // Exact text for binding and for logs: '.' for decimals, no thousands
    // separators, trailing zeros dropped ("1234.5", "-0.25", "100", "0").
    QString ToText() const;
    // The same amount with ',' for decimals, as a user reads it ("1234,5").
    QString ToDisplayText() const;

    // Rounded to the given number of decimals (0 to 4): half to even, and
    // the explicit half-away-from-zero rule.
    Currency Redonda(int decimals = 2) const;
    Currency ArredondaMeioAcima(int decimals = 2) const;
    Currency Arredonda(int decimals, Arredondamento rule) const;

    // Products by a decimal factor given as numeric text ("0.015", "1.5",
    // up to 18 decimals) or as another fixed-point amount (a rate held as
    // Currency); the exact product is rounded to four decimals by the rule.
    Currency Multiplica(const QString &factor, Arredondamento rule = Arredondamento::MeioPar) const;
    Currency Multiplica(Currency factor, Arredondamento rule = Arredondamento::MeioPar) const;
    // Quotient by an integer, rounded to four decimals by the rule.
    Currency Divide(qint64 divisor, Arredondamento rule = Arredondamento::MeioPar) const;

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency operator*(qint64 n) const;
    Currency &operator+=(Currency o) { return *this = *this + o; }
    Currency &operator-=(Currency o) { return *this = *this - o; }
    Currency &operator*=(qint64 n) { return *this = *this * n; }
    friend Currency operator*(qint64 n, Currency c) { return c * n; }

    constexpr auto operator<=>(const Currency &) const = default;
    constexpr bool operator==(const Currency &) const = default;

    bool IsZero() const { return raw_ == 0; }
    bool IsNegative() const { return raw_ < 0; }
    Currency Abs() const { return raw_ < 0 ? -*this : *this; }

private:
    constexpr explicit Currency(qint64 raw) : raw_(raw) {}
    qint64 raw_ = 0;
};

} // namespace data

Q_DECLARE_METATYPE(data::Currency)
