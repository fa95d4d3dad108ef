// Value types of SOAP messages and their lexical forms. Numbers are written
// and read with std::to_chars/from_chars: never the locale or the module's
// decimal separator. Decimals and date-times keep the text they were given
// or read, so a value passes through unchanged.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace soap {

// xs:decimal held as its digits and scale: no binary float, no exponent.
class Decimal {
public:
    Decimal() : text_(QStringLiteral("0")) {}
    // unscaled / 10^scale, e.g. (-50, 2) is "-0.50".
    Decimal(qint64 unscaled, int scale);
    // A lexical xs:decimal ("-0.50", "12", ".5"); nothing else (no exponent, no comma).
    static std::optional<Decimal> Parse(QStringView text);
    QString ToString() const { return text_; }
    bool negative() const { return text_.startsWith('-'); }
    // Digits after the point as written.
    int scale() const;
    // The value in units of 10^-scale, when it fits in 64 bits.
    std::optional<qint64> Unscaled(int scale) const;
    bool operator==(const Decimal &o) const { return text_ == o.text_; }

private:
    QString text_;
};

// xs:dateTime kept as given: up to 7 fraction digits, "Z", an offset or none.
class DateTime {
public:
    DateTime() : text_(QStringLiteral("0001-01-01T00:00:00")) {}
    static std::optional<DateTime> Parse(QStringView text);
    // Seconds and, when not zero, milliseconds; the zone as the value's own
    // (UTC gives "Z", an offset "-03:00", local time without a zone none).
    static DateTime From(const QDateTime &dt);
    QString ToString() const { return text_; }
    // The moment (local time when the text has no zone); fraction cut to milliseconds.
    QDateTime ToQDateTime() const;
    bool operator==(const DateTime &o) const { return text_ == o.text_; }

private:
    QString text_;
};

// A value of xs:anyType: its xsi:type (namespace and local name) and its text.
struct AnyType {
    QString typeNamespace;
    QString typeName;
    QString text;
    bool operator==(const AnyType &o) const = default;
    static AnyType String(const QString &text);
};

namespace lexical {

QString Int(qint64 v);
QString Double(double v);
QString Boolean(bool v);
// Reads within [min, max]; leading and trailing XML white space allowed.
std::optional<qint64> ParseInt(QStringView text, qint64 min, qint64 max);
std::optional<double> ParseDouble(QStringView text);
std::optional<bool> ParseBoolean(QStringView text);
// The first character XML 1.0 does not allow in a text, or -1.
qsizetype ForbiddenChar(QStringView text);

} // namespace lexical

} // namespace soap
