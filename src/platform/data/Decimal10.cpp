/*
 * Builds, multiplies and prints decimals held as a 64-bit count of 10^-10. Parsing, quotients and
 * products work in 128-bit integers and round half to even where digits are lost. Each result then
 * passes one range check before it is narrowed, so an overflow raises instead of wrapping.
 */
#include "platform/data/Decimal10.h"

#include "platform/data/Data.h"
#include "platform/data/Exato.h"

namespace data {

namespace {

__int128 DivideMeioPar(__int128 n, __int128 d) {
    return exato::Divide(n, d, Arredondamento::MeioPar);
}

qint64 Cabe(__int128 v) {
    if (v > __int128(std::numeric_limits<qint64>::max()) || v < __int128(std::numeric_limits<qint64>::min()))
        throw Exception(QStringLiteral("Valor fora do limite do valor unitário."));
    return qint64(v);
}

} // namespace

Decimal10 Decimal10::Parse(const QString &text) {
    __int128 m = 0;
    int escala = 0;
    if (!exato::LeDecimal(text, kDecimals, __int128(std::numeric_limits<qint64>::max()), m, escala))
        throw Exception(QStringLiteral("'%1' não é um valor unitário válido").arg(text));
    // Brings the mantissa to ten places: 345 with scale 5 (0.00345) becomes 34500000.
    for (int i = escala; i < kDecimals; ++i) m *= 10;
    return Decimal10(Cabe(m));
}

Decimal10 Decimal10::FromCurrency(Currency c) {
    return Decimal10(Cabe(__int128(c.Raw()) * (kScale / Currency::kScale)));
}

Decimal10 Decimal10::Fracao(__int128 numerador, __int128 denominador) {
    if (denominador == 0) throw Exception(QStringLiteral("Divisão por quantidade zero."));
    __int128 n = numerador * kScale, d = denominador;
    // The shared division needs a positive denominator, so a negative one hands its sign to the
    // numerator.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return Decimal10(Cabe(DivideMeioPar(n, d)));
}

Decimal10 Decimal10::Quociente(Currency valor, Currency quantidade) {
    return Fracao(valor.Raw(), quantidade.Raw());
}

Currency Decimal10::Vezes(Currency quantidade) const {
    // (q / 10^4) x (u / 10^10), in ten-thousandths: q u / 10^10
    return Currency::FromRaw(Cabe(DivideMeioPar(__int128(quantidade.Raw()) * raw_, kScale)));
}

QString Decimal10::ToText() const {
    const bool negativo = raw_ < 0;
    // Negating the smallest qint64 would overflow. Adding one first keeps it in range, and the
    // missing unit is put back as unsigned.
    const quint64 a = negativo ? quint64(-(raw_ + 1)) + 1 : quint64(raw_);
    QString inteiro = QString::number(a / quint64(kScale));
    QString frac = QStringLiteral("%1").arg(a % quint64(kScale), kDecimals, 10, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    QString t = frac.isEmpty() ? inteiro : inteiro + QLatin1Char('.') + frac;
    return negativo && raw_ != 0 ? QLatin1Char('-') + t : t;
}

} // namespace data
