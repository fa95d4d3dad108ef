#include "platform/net/soap/Values.h"

#include <QTimeZone>

#include <charconv>
#include <cmath>

namespace soap {

namespace {

bool IsXmlSpace(QChar c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

QStringView Trimmed(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && IsXmlSpace(s[b]))
        ++b;
    while (e > b && IsXmlSpace(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool IsDigit(QChar c) {
    return c >= '0' && c <= '9';
}

// Reads exactly n digits at pos.
std::optional<int> Digits(QStringView s, qsizetype &pos, int n) {
    if (pos + n > s.size()) return std::nullopt;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (!IsDigit(s[pos + i])) return std::nullopt;
        v = v * 10 + (s[pos + i].unicode() - '0');
    }
    pos += n;
    return v;
}

bool Expect(QStringView s, qsizetype &pos, char c) {
    if (pos >= s.size() || s[pos] != QLatin1Char(c)) return false;
    ++pos;
    return true;
}

} // namespace

// ---------------------------------------------------------------- Decimal

Decimal::Decimal(qint64 unscaled, int scale) {
    const bool neg = unscaled < 0;
    // Through the unsigned value so that the smallest qint64 keeps its digits.
    const quint64 mag = neg ? quint64(0) - quint64(unscaled) : quint64(unscaled);
    QString digits = QString::number(mag);
    if (scale > 0) {
        if (digits.size() <= scale) digits = QString(scale - digits.size() + 1, '0') + digits;
        digits.insert(digits.size() - scale, '.');
    }
    text_ = neg ? "-" + digits : digits;
}

std::optional<Decimal> Decimal::Parse(QStringView text) {
    const QStringView t = Trimmed(text);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    qsizetype intDigits = 0, fracDigits = 0;
    while (i < t.size() && IsDigit(t[i]))
        ++i, ++intDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i]))
            ++i, ++fracDigits;
    }
    if (i != t.size() || intDigits + fracDigits == 0) return std::nullopt;
    Decimal d;
    d.text_ = t.toString();
    return d;
}

int Decimal::scale() const {
    const qsizetype dot = text_.indexOf('.');
    return dot < 0 ? 0 : int(text_.size() - dot - 1);
}

std::optional<qint64> Decimal::Unscaled(int scale) const {
    QStringView t(text_);
    bool neg = false;
    if (!t.isEmpty() && (t[0] == '-' || t[0] == '+')) {
        neg = t[0] == '-';
        t = t.mid(1);
    }
    const qsizetype dot = t.indexOf('.');
    QString digits = (dot < 0 ? t : t.left(dot)).toString();
    QStringView frac = dot < 0 ? QStringView() : t.mid(dot + 1);
    for (int i = 0; i < scale; ++i)
        digits += i < frac.size() ? frac[i] : QChar('0');
    // Digits beyond the asked scale must be zeros: nothing is rounded away.
    for (qsizetype i = scale; i < frac.size(); ++i)
        if (frac[i] != '0') return std::nullopt;
    const QByteArray a = digits.toLatin1();
    quint64 mag = 0;
    auto r = std::from_chars(a.constData(), a.constData() + a.size(), mag);
    if (a.isEmpty())
        mag = 0;
    else if (r.ec != std::errc() || r.ptr != a.constData() + a.size())
        return std::nullopt;
    if (neg) {
        if (mag > quint64(std::numeric_limits<qint64>::max()) + 1) return std::nullopt;
        return qint64(quint64(0) - mag);
    }
    if (mag > quint64(std::numeric_limits<qint64>::max())) return std::nullopt;
    return qint64(mag);
}

// ---------------------------------------------------------------- DateTime

std::optional<DateTime> DateTime::Parse(QStringView text) {
    const QStringView t = Trimmed(text);
    qsizetype p = 0;
    if (p < t.size() && t[p] == '-') ++p;
    // Years have four digits or more, without leading zeros beyond four.
    qsizetype yb = p;
    while (p < t.size() && IsDigit(t[p]))
        ++p;
    if (p - yb < 4 || (p - yb > 4 && t[yb] == '0')) return std::nullopt;
    const int year = t.mid(yb, p - yb).toInt();
    auto month = (Expect(t, p, '-') ? Digits(t, p, 2) : std::nullopt);
    auto day = month && Expect(t, p, '-') ? Digits(t, p, 2) : std::nullopt;
    auto hour = day && Expect(t, p, 'T') ? Digits(t, p, 2) : std::nullopt;
    auto minute = hour && Expect(t, p, ':') ? Digits(t, p, 2) : std::nullopt;
    auto second = minute && Expect(t, p, ':') ? Digits(t, p, 2) : std::nullopt;
    if (!second) return std::nullopt;
    if (p < t.size() && t[p] == '.') {
        ++p;
        const qsizetype fb = p;
        while (p < t.size() && IsDigit(t[p]))
            ++p;
        if (p == fb || p - fb > 7) return std::nullopt;
    }
    if (p < t.size() && t[p] == 'Z') {
        ++p;
    } else if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
        ++p;
        auto oh = Digits(t, p, 2);
        auto om = oh && Expect(t, p, ':') ? Digits(t, p, 2) : std::nullopt;
        if (!om || *om > 59 || *oh > 14 || (*oh == 14 && *om != 0)) return std::nullopt;
    }
    if (p != t.size()) return std::nullopt;
    if (*month < 1 || *month > 12 || *hour > 23 || *minute > 59 || *second > 59 || *day < 1)
        return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (*day > days[*month - 1] + (*month == 2 && leap ? 1 : 0)) return std::nullopt;
    DateTime d;
    d.text_ = t.toString();
    return d;
}

DateTime DateTime::From(const QDateTime &dt) {
    QString s = dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                             : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    switch (dt.timeSpec()) {
    case Qt::UTC:
        s += 'Z';
        break;
    case Qt::OffsetFromUTC:
    case Qt::TimeZone: {
        const int off = dt.offsetFromUtc();
        const int a = std::abs(off) / 60;
        s += QStringLiteral("%1%2:%3")
                 .arg(off < 0 ? '-' : '+')
                 .arg(a / 60, 2, 10, QChar('0'))
                 .arg(a % 60, 2, 10, QChar('0'));
        break;
    }
    default:
        break;
    }
    DateTime d;
    d.text_ = s;
    return d;
}

QDateTime DateTime::ToQDateTime() const {
    QStringView t(text_);
    const bool bc = t.startsWith('-');
    const qsizetype tpos = t.indexOf('T');
    const QStringView date = t.mid(bc ? 1 : 0, tpos - (bc ? 1 : 0));
    const QList<QStringView> ymd = date.split('-');
    const int year = (bc ? -1 : 1) * ymd.value(0).toInt();
    const QDate d(year, ymd.value(1).toInt(), ymd.value(2).toInt());
    QStringView rest = t.mid(tpos + 1);
    qsizetype zpos = rest.indexOf('Z');
    if (zpos < 0) zpos = rest.indexOf('+');
    if (zpos < 0) zpos = rest.lastIndexOf('-');
    const QStringView clock = zpos < 0 ? rest : rest.left(zpos);
    const QStringView zone = zpos < 0 ? QStringView() : rest.mid(zpos);
    int ms = 0;
    const qsizetype dot = clock.indexOf('.');
    if (dot >= 0) ms = (clock.mid(dot + 1).toString() + QStringLiteral("000")).left(3).toInt();
    const QTime tm(clock.mid(0, 2).toInt(), clock.mid(3, 2).toInt(), clock.mid(6, 2).toInt(), ms);
    if (zone.isEmpty()) return QDateTime(d, tm);
    if (zone == u"Z") return QDateTime(d, tm, Qt::UTC);
    const int sign = zone[0] == '-' ? -1 : 1;
    const int off = sign * (zone.mid(1, 2).toInt() * 3600 + zone.mid(4, 2).toInt() * 60);
    return QDateTime(d, tm, Qt::OffsetFromUTC, off);
}

AnyType AnyType::String(const QString &text) {
    return {QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("string"), text};
}

// ---------------------------------------------------------------- lexical forms

namespace lexical {

QString Int(qint64 v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString Double(double v) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, r.ptr - buf);
}

QString Boolean(bool v) {
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

std::optional<qint64> ParseInt(QStringView text, qint64 min, qint64 max) {
    QStringView t = Trimmed(text);
    if (t.startsWith('+')) t = t.mid(1);
    if (t.isEmpty() || t.size() > 21) return std::nullopt;
    char buf[24];
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (!((c >= '0' && c <= '9') || (c == '-' && i == 0))) return std::nullopt;
        buf[i] = char(c);
    }
    qint64 v = 0;
    auto r = std::from_chars(buf, buf + t.size(), v);
    if (r.ec != std::errc() || r.ptr != buf + t.size() || v < min || v > max) return std::nullopt;
    return v;
}

std::optional<double> ParseDouble(QStringView text) {
    QStringView t = Trimmed(text);
    if (t == u"INF" || t == u"+INF") return std::numeric_limits<double>::infinity();
    if (t == u"-INF") return -std::numeric_limits<double>::infinity();
    if (t == u"NaN") return std::numeric_limits<double>::quiet_NaN();
    if (t.startsWith('+')) t = t.mid(1);
    if (t.isEmpty() || t.size() > 64) return std::nullopt;
    char buf[72];
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
            return std::nullopt;
        buf[i] = char(c);
    }
    double v = 0;
    auto r = std::from_chars(buf, buf + t.size(), v);
    if (r.ec != std::errc() || r.ptr != buf + t.size()) return std::nullopt;
    return v;
}

std::optional<bool> ParseBoolean(QStringView text) {
    const QStringView t = Trimmed(text);
    if (t == u"true" || t == u"1") return true;
    if (t == u"false" || t == u"0") return false;
    return std::nullopt;
}

qsizetype ForbiddenChar(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20) {
            if (c != 0x9 && c != 0xA && c != 0xD) return i;
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode())) return i;
            ++i;
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            return i;
        }
    }
    return -1;
}

} // namespace lexical

} // namespace soap
