// Exact money: reading, text, rounding and arithmetic on ten-thousandths.
#include "platform/data/Currency.h"

#include "platform/data/DataInternal.h"
#include "platform/data/Exato.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace data {

namespace {

using i128 = __int128;

// Bound for the stored ten-thousandths as well as for parsed mantissas: the largest amount is
// 922337203685477.5807.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

[[noreturn]] void outOfRange() {
    throw Exception("Valor monetário fora do intervalo permitido");
}

// Narrows a 128-bit result to the stored 64 bits, or throws. Callers widen an operand before
// computing, so the arithmetic can't wrap before this test sees it.
qint64 checked(i128 v) {
    // Symmetric range, so that negating never overflows.
    if (v > kMax || v < -i128(kMax)) outOfRange();
    return qint64(v);
}

// Fits a qint64 up to n = 18, the largest exponent used here. Zero or a negative n gives 1.
qint64 pow10(int n) {
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// num / den brought to an integer by the rule (den > 0).
i128 divRound(i128 num, i128 den, Arredondamento rule) {
    // C++ division truncates toward zero and the remainder takes the sign of num, so the rounding
    // below compares magnitudes and then moves q away from zero.
    i128 q = num / den;
    const i128 r = num % den;
    if (r == 0) return q;
    const i128 twice = (r < 0 ? -r : r) * 2;
    bool away = twice > den;
    // An exact tie. 1,2250 to two decimals is 12250 / 100: q = 122, r = 50. MeioPar keeps the even
    // 122, MeioAcima goes to 123.
    if (twice == den) away = rule == Arredondamento::MeioAcima || (q % 2 != 0);
    // The sign comes from num because q may already be 0: -50 / 100 under MeioAcima must give -1.
    if (away) q += num < 0 ? -1 : 1;
    return q;
}

// Plain decimal text: [sign] digits [. digits], at least one digit. The value
// comes as mantissa / 10^scale, keeping at most maxScale decimals (the rest
// rounded half to even). False on bad text; overflow set when it is too wide.
// Read from UTF-16 text or straight from the server's Latin-1 text.
template <typename Text>
bool readDecimal(Text text, int maxScale, i128 limit, i128 &mantissa, int &scale, bool &overflow) {
    overflow = false;
    const Text s = text.trimmed();
    int i = 0;
    const int n = int(s.size());
    bool negative = false;
    if (i < n && (QChar(s[i]) == u'-' || QChar(s[i]) == u'+')) negative = QChar(s[i++]) == u'-';
    i128 m = 0;
    int digits = 0;
    scale = 0;
    bool point = false;
    int extraFirst = -1;    // first digit past maxScale
    bool extraRest = false; // any non-zero digit after it
    for (; i < n; ++i) {
        const QChar c(s[i]);
        // A second point fails this test, falls through to the digit check and makes the text
        // invalid.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        const int d = c.unicode() - '0';
        ++digits;
        // Decimals past maxScale are still validated but never enter m, so a long tail can't
        // overflow. Only the first one, and whether anything non-zero follows it, matter for
        // rounding.
        if (point && scale == maxScale) {
            if (extraFirst < 0)
                extraFirst = d;
            else if (d)
                extraRest = true;
            continue;
        }
        m = m * 10 + d;
        if (point) ++scale;
        // Tested at each digit, so m stays near the limit instead of growing with the length of
        // the text.
        if (m > limit) {
            overflow = true;
            return false;
        }
    }
    if (digits == 0) return false;
    // With four decimals, "0.12345" is a tie on an even 1234 and stays; "0.12355" goes to 1236;
    // "0.123451" is past the tie and goes to 1235.
    if (extraFirst > 5 || (extraFirst == 5 && (extraRest || m % 2 != 0))) ++m;
    // Rounding up may have carried m one past the limit.
    if (m > limit) {
        overflow = true;
        return false;
    }
    mantissa = negative ? -m : m;
    return true;
}

// Scales the mantissa up to four decimals: "12.5" reads as 125 with scale 1, and 125 * 1000 =
// 125000. A mantissa within the limit can still leave the range here, hence the second test. raw
// is written only on success.
template <typename Text>
bool parseRaw(Text text, qint64 &raw, bool &overflow) {
    i128 m = 0;
    int scale = 0;
    if (!readDecimal(text, Currency::kDecimals, i128(kMax), m, scale, overflow)) return false;
    const i128 v = m * pow10(Currency::kDecimals - scale);
    if (v > kMax || v < -i128(kMax)) {
        overflow = true;
        return false;
    }
    raw = qint64(v);
    return true;
}

QString text(qint64 raw, QChar point) {
    // Magnitude taken without negating the lowest qint64, which has no positive counterpart.
    const quint64 a = raw < 0 ? quint64(-(raw + 1)) + 1 : quint64(raw);
    QString out = QString::number(a / Currency::kScale);
    quint64 frac = a % Currency::kScale;
    if (frac) {
        int width = Currency::kDecimals;
        // Drops trailing zeros while width keeps the leading ones: 0,0500 has frac 500, which
        // becomes 5 with width 2, written "05".
        while (frac % 10 == 0) {
            frac /= 10;
            --width;
        }
        out += point;
        out += QString("%1").arg(frac, width, 10, QChar('0'));
    }
    // The sign is added last, from raw, since the whole part of -0,25 is 0 and would lose it.
    if (raw < 0) out.prepend('-');
    return out;
}

// Must run before pow10: with 5 decimals the exponent would be -1, the unit 1, and the amount
// would come back unrounded with no error.
void checkDecimals(int decimals) {
    if (decimals < 0 || decimals > Currency::kDecimals)
        throw Exception(QString("Número de casas decimais inválido: %1").arg(decimals));
}

} // namespace

Currency Currency::FromCents(qint64 cents) {
    return Currency(checked(i128(cents) * 100));
}

Currency Currency::FromUnits(qint64 units) {
    return Currency(checked(i128(units) * kScale));
}

qint64 Currency::Cents() const {
    // Exact division, as the rounded raw value is a multiple of 100. 98,8350 gives 9884, the even
    // neighbour.
    return Redonda(2).raw_ / 100;
}

// False covers both bad text and an amount out of range; out is then left as it was.
bool Currency::TryParse(const QString &text, Currency &out) {
    qint64 raw = 0;
    bool overflow = false;
    if (!parseRaw(QStringView(text), raw, overflow)) return false;
    out = Currency(raw);
    return true;
}

bool internal::ParseCurrencyText(const char *text, int len, Currency &out) {
    qint64 raw = 0;
    bool overflow = false;
    // The view reads the caller's buffer in place, by length, without building a QString.
    if (!parseRaw(QLatin1StringView(text, len), raw, overflow)) return false;
    out = Currency::FromRaw(raw);
    return true;
}

Currency Currency::Parse(const QString &text) {
    qint64 raw = 0;
    bool overflow = false;
    if (parseRaw(QStringView(text), raw, overflow)) return Currency(raw);
    // Tells a well-formed amount that is too large from text that isn't a number, each with its
    // own message.
    if (overflow) outOfRange();
    throw Exception(QString("'%1' não é um valor monetário válido").arg(text));
}

Currency Currency::FromDouble(double value) {
    if (!std::isfinite(value)) throw Exception("Valor monetário inválido (não é um número finito)");
    char buf[400];
    // Fixed format because the parser refuses exponents. The buffer has room for the longest
    // output, a few hundred characters for the largest and the tiniest doubles.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return Parse(QString::fromLatin1(buf, int(r.ptr - buf)));
}

QString Currency::ToText() const {
    return text(raw_, '.');
}

QString Currency::ToDisplayText() const {
    return text(raw_, ',');
}

Currency Currency::Arredonda(int decimals, Arredondamento rule) const {
    checkDecimals(decimals);
    const qint64 unit = pow10(kDecimals - decimals);
    // Rounds to a count of units, then scales back to ten-thousandths. Near the limit rounding up
    // can leave the range and throw: the largest amount does so at 0 decimals.
    return Currency(checked(divRound(raw_, unit, rule) * unit));
}

Currency Currency::Redonda(int decimals) const {
    return Arredonda(decimals, Arredondamento::MeioPar);
}

Currency Currency::ArredondaMeioAcima(int decimals) const {
    return Arredonda(decimals, Arredondamento::MeioAcima);
}

Currency Currency::Multiplica(const QString &factor, Arredondamento rule) const {
    i128 m = 0;
    int scale = 0;
    bool overflow = false;
    // Up to 18 digits on each side keeps the product inside 128 bits.
    if (!readDecimal(QStringView(factor), 18, i128(std::numeric_limits<qint64>::max()), m, scale, overflow))
        throw Exception(QString("'%1' não é um fator numérico válido").arg(factor));
    // 100,33 by "0.015" is 1003300 * 15 / 1000 = 15049,5, a tie on an odd quotient, so it becomes
    // 15050, that is 1,5050.
    return Currency(checked(divRound(i128(raw_) * m, pow10(scale), rule)));
}

Currency Currency::Multiplica(Currency factor, Arredondamento rule) const {
    // Both operands carry the 10000 scale, so the product has it twice and one division by kScale
    // restores it.
    return Currency(checked(divRound(i128(raw_) * factor.raw_, kScale, rule)));
}

Currency Currency::Divide(qint64 divisor, Arredondamento rule) const {
    if (divisor == 0) throw Exception("Divisão de valor monetário por zero");
    // divRound needs a positive divisor, so its sign moves to the numerator, after widening so
    // that the negation can't overflow. Quotients needn't add back up: 10,00 by 3 gives 3,3333,
    // and three of those make 9,9999.
    const i128 num = divisor < 0 ? -i128(raw_) : i128(raw_);
    const i128 den = divisor < 0 ? -i128(divisor) : i128(divisor);
    return Currency(checked(divRound(num, den, rule)));
}

namespace internal {

QVariant CurrencyVariant(Currency c) {
    static const bool registered = [] {
        QMetaType::registerConverter<Currency, double>(&Currency::ToDouble);
        QMetaType::registerConverter<Currency, QString>(&Currency::ToText);
        QMetaType::registerConverter<Currency, qlonglong>(
            [](const Currency &v) { return qlonglong(v.Redonda(0).Raw() / Currency::kScale); });
        return true;
    }();
    Q_UNUSED(registered);
    return QVariant::fromValue(c);
}

} // namespace internal

Currency Currency::operator+(Currency o) const {
    return Currency(checked(i128(raw_) + o.raw_));
}
Currency Currency::operator-(Currency o) const {
    return Currency(checked(i128(raw_) - o.raw_));
}
Currency Currency::operator-() const {
    return Currency(-raw_);
}
Currency Currency::operator*(qint64 n) const {
    return Currency(checked(i128(raw_) * n));
}

namespace exato {

__int128 Divide(__int128 num, __int128 den, Arredondamento rule) {
    return divRound(num, den, rule);
}

// False stands for bad text and for a mantissa above limite alike. mantissa is then untouched, but
// escala may already have changed.
bool LeDecimal(const QString &text, int casas, __int128 limite, __int128 &mantissa, int &escala) {
    bool overflow = false;
    return readDecimal(QStringView(text), casas, limite, mantissa, escala, overflow);
}

} // namespace exato

} // namespace data
