// Values to and from the server's text form; errors from results.
#include "platform/data/DataInternal.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <cstring>

namespace data::internal {

namespace {

// Type numbers of PostgreSQL's built-in types, the same in every database. Types created in a
// database have other numbers and fall to the default of TypeFromOid.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
              kFloat4 = 700, kFloat8 = 701, kMoney = 790, kBpchar = 1042, kVarchar = 1043,
              kDate = 1082, kTimestamp = 1114, kTimestamptz = 1184, kNumeric = 1700;

QByteArray dateTimeText(const QDateTime &dt) {
    const QTime t = dt.time();
    QByteArray text = dt.toString(t.msec() ? "yyyy-MM-dd HH:mm:ss.zzz" : "yyyy-MM-dd HH:mm:ss").toLatin1();
    // BindBuf::add makes the same LocalTime test to choose between timestamp and timestamptz. The
    // two must agree, because the server ignores an offset in the text of a plain timestamp.
    if (dt.timeSpec() != Qt::LocalTime) {
        // An instant: with its offset, so the server reads the same moment.
        const int off = dt.offsetFromUtc();
        // The sign is split off first so that division and remainder work on a positive number:
        // -10800 gives "-03:00" and 19800 gives "+05:30".
        const int a = off < 0 ? -off : off;
        text += QString("%1%2:%3").arg(off < 0 ? '-' : '+').arg(a / 3600, 2, 10, QChar('0'))
                    .arg(a % 3600 / 60, 2, 10, QChar('0')).toLatin1();
    }
    return text;
}

// Any character that is not a digit gives -1, which callers test as "not a number". The caller
// must make sure that n characters can be read.
int digits(const char *p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

int monthOf(const QByteArray &name) {
    static const char *names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i)
        if (name == names[i]) return i + 1;
    return -1;
}

// "HH:MM:SS[.ffffff]" followed by nothing or an offset ("-03", "+05:30").
bool parseTime(const char *t, int n, QTime &time, int &offset, bool &hasOffset) {
    // The length is tested first, so the fixed positions up to t[7] can be read without further
    // checks.
    if (n < 8 || t[2] != ':' || t[5] != ':') return false;
    const int h = digits(t, 2), mi = digits(t + 3, 2), se = digits(t + 6, 2);
    if (h < 0 || mi < 0 || se < 0) return false;
    int i = 8, ms = 0;
    if (i < n && t[i] == '.') {
        int k = 0;
        // The fraction is cut, not rounded, to milliseconds: ".123456" gives 123. A short one is
        // filled up with zeros below, so ".25" gives 250 and not 25.
        for (++i; i < n && t[i] >= '0' && t[i] <= '9'; ++i)
            if (k < 3) {
                ms = ms * 10 + (t[i] - '0');
                ++k;
            }
        while (k++ < 3) ms *= 10;
    }
    hasOffset = false;
    if (i < n) {
        if (t[i] != '+' && t[i] != '-') return false;
        const int sign = t[i] == '-' ? -1 : 1;
        // Hours, minutes and seconds weigh 3600, 60 and 1: "+05:30" gives 18000 + 1800 = 19800.
        // After a third part mult is 0, so a fourth is refused. The sign is applied to the whole
        // sum, which keeps the minutes of a negative offset negative.
        const QList<QByteArray> parts = QByteArray(t + i + 1, n - i - 1).split(':');
        int secs = 0, mult = 3600;
        for (const QByteArray &p : parts) {
            const int x = p.size() == 2 ? digits(p.constData(), 2) : -1;
            if (x < 0 || mult == 0) return false;
            secs += x * mult;
            mult /= 60;
        }
        offset = sign * secs;
        hasOffset = true;
    }
    // Digits alone do not make a time; QTime's own check refuses "25:00:00". The caller's offset
    // is written only when one was read, so hasOffset must be tested before using it.
    time = QTime(h, mi, se, ms);
    return time.isValid();
}
bool parseTime(const QByteArray &t, QTime &time, int &offset, bool &hasOffset) {
    return parseTime(t.constData(), int(t.size()), time, offset, hasOffset);
}

// A date, and a time of day with its zone when there is one, in any of the
// server's date styles: ISO "2024-02-29 13:14:15-03", SQL "02/29/2024" or
// "29/02/2024 13:14:15 BRT", German "29.02.2024", Postgres "02-29-2024" or
// "Thu Feb 29 13:14:15 2024 -03".
struct Temporal {
    QDate date;
    QTime time;
    bool hasTime = false, hasOffset = false;
    int offset = 0;
    QByteArray zone;   // an abbreviation written after the time
};

// The ISO form without a zone ("2024-02-29", "2024-02-29 13:14:15.25"), as
// sessions write by default, read in place; false leaves it to the general
// reading.
bool isoInPlace(const char *v, int len, Temporal &out) {
    // The dashes at 4 and 7 tell ISO from the other ten-character styles; "02-29-2024" has them at
    // 2 and 5 and goes to the general reading.
    if (len < 10 || v[4] != '-' || v[7] != '-' || (len > 10 && v[10] != ' ')) return false;
    const int y = digits(v, 4), m = digits(v + 5, 2), d = digits(v + 8, 2);
    if (y < 0 || m < 0 || d < 0) return false;
    const QDate date(y, m, d);
    if (!date.isValid()) return false;
    if (len == 10) {
        out.date = date;
        return true;
    }
    QTime time;
    int offset = 0;
    bool hasOffset = false;
    // out is filled only once everything has been read, so parseTemporal starts from an untouched
    // Temporal after a false. A time with an offset is one of the cases left to it.
    if (!parseTime(v + 11, len - 11, time, offset, hasOffset) || hasOffset) return false;
    out.date = date;
    out.time = time;
    out.hasTime = true;
    return true;
}

bool parseTemporal(const char *v, int len, const SessionStyle &st, Temporal &out) {
    if (isoInPlace(v, len, out)) return true;
    const QList<QByteArray> tk = QByteArray(v, len).split(' ');
    int i = 0;
    // Past the last token this gives an empty array, which the checks on time, month and year
    // refuse, so truncated text fails instead of reading beyond the list.
    auto next = [&]() -> QByteArray { return i < tk.size() ? tk[i++] : QByteArray(); };
    const QByteArray first = next();
    if (first.isEmpty()) return false;
    int y = -1, m = -1, d = -1;
    if (first[0] >= 'A' && first[0] <= 'Z') {
        // Postgres style with a time: "Dow Mon DD HH:MM:SS YYYY [TZ]" or
        // "Dow DD Mon HH:MM:SS YYYY [TZ]".
        const QByteArray a = next(), b = next();
        // Whichever token is a month name settles the order, whatever the session's dayFirst says.
        // A day that toInt cannot read becomes 0, and the final QDate check refuses it.
        if (monthOf(a) > 0) {
            m = monthOf(a);
            d = b.size() <= 2 ? b.toInt() : -1;
        } else {
            d = a.size() <= 2 ? a.toInt() : -1;
            m = monthOf(b);
        }
        if (!parseTime(next(), out.time, out.offset, out.hasOffset)) return false;
        out.hasTime = true;
        const QByteArray year = next();
        y = year.size() == 4 ? digits(year.constData(), 4) : -1;
    } else if (first.size() == 10) {
        const char *p = first.constData();
        if (p[4] == '-' && p[7] == '-') {
            y = digits(p, 4), m = digits(p + 5, 2), d = digits(p + 8, 2);
        } else if (p[2] == '.' && p[5] == '.') {
            d = digits(p, 2), m = digits(p + 3, 2), y = digits(p + 6, 4);
        } else if ((p[2] == '/' && p[5] == '/') || (p[2] == '-' && p[5] == '-')) {
            // The text alone is ambiguous here: "02/03/2024" is 2 March when st.dayFirst is set
            // and 3 February when not. A style that does not match the session's gives a wrong
            // date without an error.
            const int x = digits(p, 2), z = digits(p + 3, 2);
            y = digits(p + 6, 4);
            d = st.dayFirst ? x : z;
            m = st.dayFirst ? z : x;
        } else {
            return false;
        }
        // The colon separates a time from a token such as "BC", which may follow a date directly
        // and is handled below.
        if (i < tk.size() && tk[i].contains(':')) {
            if (!parseTime(next(), out.time, out.offset, out.hasOffset)) return false;
            out.hasTime = true;
        }
    } else {
        return false;
    }
    if (y < 0 || m < 0 || d < 0) return false;
    if (i < tk.size()) {
        const QByteArray z = next();
        // The era is refused because ignoring it would return the same year of our era.
        if (z == "BC") return false;
        if (z.startsWith('+') || z.startsWith('-')) {
            QTime ignored;
            // An offset written after a blank is put behind a dummy time so that parseTime can
            // read it: "-03" becomes "00:00:00-03" and gives -10800. The time already read stays
            // in out.time.
            if (!parseTime("00:00:00" + z, ignored, out.offset, out.hasOffset)) return false;
        } else {
            out.zone = z;
        }
    }
    // One token may follow the date and time. Anything more, as in "13:14:15 BRT BC", makes the
    // whole value unreadable rather than half read.
    if (i < tk.size()) return false;
    out.date = QDate(y, m, d);
    return out.date.isValid();
}

[[noreturn]] void badDate(const char *v, int len) {
    throw EDatabaseError(QString("'%1' não é uma data válida").arg(QString::fromLatin1(v, len)));
}

} // namespace

QByteArray FloatText(double v) {
    if (!std::isfinite(v)) return v != v ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    char buf[400];
    // The shortest digits that read back as the same double, without an exponent: 1e20 becomes a 1
    // and twenty zeros. The largest double has 309 digits before the point, so the buffer
    // suffices.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return QByteArray(buf, int(r.ptr - buf));
}

// Type 0 lets the server infer the parameter's type from the statement; only dates, timestamps and
// binary data name theirs. The hint matters only for QDateTime and QByteArray values.
void BindBuf::add(const QVariant &v, TFieldType hint) {
    Oid type = 0;
    QByteArray text;
    bool null = false;
    if (!v.isValid() || v.isNull()) {
        null = true;
    } else if (IsCurrency(v)) {
        text = v.value<Currency>().ToText().toLatin1();
    } else {
        switch (v.typeId()) {
        case QMetaType::QString: {
            const QString s = v.toString();
            // An empty string is bound as NULL, so a comparison such as "x = $1" with it matches
            // no row.
            if (s.isEmpty()) null = true;
            else text = s.toUtf8();
            break;
        }
        case QMetaType::Bool:
            // '1'/'0' read as boolean and as a number alike.
            text = v.toBool() ? "1" : "0";
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long:
            text = QByteArray::number(v.toLongLong());
            break;
        // Kept apart from the signed types, because values above 9223372036854775807 do not fit in
        // a qlonglong.
        case QMetaType::ULongLong: case QMetaType::ULong:
            text = QByteArray::number(v.toULongLong());
            break;
        case QMetaType::Double: case QMetaType::Float:
            text = FloatText(v.toDouble());
            break;
        case QMetaType::QDate:
            text = v.toDate().toString("yyyy-MM-dd").toLatin1();
            type = kDate;
            break;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (!dt.isValid()) { null = true; break; }
            // With a date hint the time of day is dropped, so the value compares equal to a date
            // column instead of carrying its hours along.
            if (hint == TFieldType::ftDate) {
                text = dt.date().toString("yyyy-MM-dd").toLatin1();
                type = kDate;
            } else {
                text = dateTimeText(dt);
                type = dt.timeSpec() == Qt::LocalTime ? kTimestamp : kTimestamptz;
            }
            break;
        }
        case QMetaType::QTime:
            text = v.toTime().toString("HH:mm:ss").toLatin1();
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // Under a text hint the bytes go unchanged, and none at all means NULL. Otherwise they
            // go as hexadecimal bytea, 01 FF as "\x01ff", and an empty array stays an empty value,
            // not NULL.
            if (hint == TFieldType::ftString || hint == TFieldType::ftMemo) {
                if (b.isEmpty()) null = true;
                else text = b;
            } else {
                text = "\\x" + b.toHex();
                type = kBytea;
            }
            break;
        }
        default: {
            const QString s = v.toString();
            if (s.isEmpty()) null = true;
            else text = s.toUtf8();
        }
        }
    }
    bytes.push_back(null ? QByteArray() : text);
    // The 1 only marks "not null" and must not be dereferenced. The three lists grow together, one
    // place for each value, because libpq reads them by the same index.
    ptrs.push_back(null ? nullptr : reinterpret_cast<const char *>(1));  // fixed in finish()
    types.push_back(type);
}

// Needed after the last add and before the pointers are used, as RunBound does. An empty text that
// is not NULL still gets a valid pointer, which keeps it distinct from NULL.
void BindBuf::finish() {
    for (size_t i = 0; i < ptrs.size(); ++i)
        if (ptrs[i]) ptrs[i] = bytes[i].constData();
}

// Takes over res and frees it, so a caller must not clear it again. Either pointer may be null;
// the message then comes from the next source that has one: result, connection, context, a general
// text.
void ThrowError(PGconn *conn, PGresult *res, const QString &context) {
    QString primary, detail, state;
    // The field pointers belong to res, so they are copied into strings before PQclear.
    if (res) {
        const char *p = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
        const char *dt = PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL);
        const char *st = PQresultErrorField(res, PG_DIAG_SQLSTATE);
        if (p) primary = QString::fromUtf8(p);
        if (dt) detail = QString::fromUtf8(dt);
        if (st) state = QString::fromLatin1(st);
        if (primary.isEmpty()) primary = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
        PQclear(res);
    }
    if (primary.isEmpty() && conn) primary = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (primary.isEmpty()) primary = context.isEmpty() ? QString("Erro no banco de dados") : context;
    // A session the server dropped (terminated backend, shutdown, broken
    // socket): the user reads that, the server's words stay as the detail.
    const bool lost = (conn && PQstatus(conn) == CONNECTION_BAD) || state.startsWith("08") ||
                      state == "57P01" || state == "57P02" || state == "57P03";
    // Failures noticed on the client side, such as a broken socket, carry no SQLSTATE; they get
    // 08006 so that callers can still recognise a lost connection by its code.
    if (lost) {
        const QString server = detail.isEmpty() ? primary : primary + "\n" + detail;
        throw EDatabaseError(QStringLiteral("A conexão com o banco de dados foi perdida."),
                             state.isEmpty() ? QStringLiteral("08006") : state, server);
    }
    // A raised application message stands alone; the server's own errors
    // carry their detail (which key, which value).
    QString message = primary;
    // P0001 is the code RAISE EXCEPTION uses by default. Its detail is left out of the message but
    // still travels in the exception's third argument.
    if (!detail.isEmpty() && state != "P0001") message += "\n" + detail;
    throw EDatabaseError(message, state, detail);
}

// The caller owns the returned result and must PQclear it. The final 0 asks for text results, the
// form FromText reads; on failure ThrowError frees the result.
PGresult *RunBound(PGconn *conn, const QByteArray &sql, BindBuf &bind) {
    bind.finish();
    // The extended protocol even without values: one statement per text.
    PGresult *r = PQexecParams(conn, sql.constData(), bind.count(), bind.types.data(), bind.ptrs.data(), nullptr,
                               nullptr, 0);
    if (!r || !ResultOk(r)) ThrowError(conn, r);
    return r;
}

// Values fill $1, $2 and so on in list order and are added without a hint: a QDateTime keeps its
// time and a QByteArray goes as bytea. The caller clears the result.
PGresult *Run(PGconn *conn, const QString &sql, const QVariantList &values) {
    BindBuf b;
    b.reserve(values.size());
    for (const QVariant &v : values) b.add(v);
    if (values.isEmpty()) {
        // Bound form even without values: one statement, no scripts.
        b.finish();
        PGresult *r = PQexecParams(conn, sql.toUtf8().constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (!r || !ResultOk(r)) ThrowError(conn, r);
        return r;
    }
    return RunBound(conn, sql.toUtf8(), b);
}

// Several server types share one field type, so FromText also takes the Oid, to tell timestamp
// from timestamptz and numeric from the floats.
TFieldType TypeFromOid(Oid oid) {
    switch (oid) {
    case kInt2: case kInt4: return TFieldType::ftInteger;
    case kInt8: case kOid: return TFieldType::ftLargeint;
    case kFloat4: case kFloat8: case kNumeric: return TFieldType::ftFloat;
    case kMoney: return TFieldType::ftCurrency;
    case kDate: return TFieldType::ftDate;
    case kTimestamp: case kTimestamptz: return TFieldType::ftDateTime;
    case kBool: return TFieldType::ftBoolean;
    case kBytea: return TFieldType::ftBlob;
    case kText: case kVarchar: case kBpchar: default: return TFieldType::ftString;
    }
}

SessionStyle StyleOf(PGconn *conn) {
    SessionStyle st;
    if (!conn) return st;
    // libpq keeps these settings up to date from the server's reports, so reading them costs no
    // query. "SQL, DMY" gives format Sql with dayFirst set; without a connection the defaults
    // stand.
    const QByteArray ds = QByteArray(PQparameterStatus(conn, "DateStyle")).toUpper();
    if (ds.startsWith("SQL")) st.format = SessionStyle::Sql;
    else if (ds.startsWith("POSTGRES")) st.format = SessionStyle::Postgres;
    else if (ds.startsWith("GERMAN")) st.format = SessionStyle::German;
    st.dayFirst = ds.contains("DMY") || ds.contains("EURO");
    st.timeZone = PQparameterStatus(conn, "TimeZone");
    return st;
}

// NULL columns must be handled before the call, since only text arrives here. v must end in a zero
// byte, because PQunescapeBytea takes no length.
QVariant FromText(const char *v, int len, TFieldType type, Oid oid, const SessionStyle &style) {
    switch (type) {
    case TFieldType::ftInteger: {
        int x = 0;
        std::from_chars(v, v + len, x);
        return x;
    }
    case TFieldType::ftLargeint: {
        qlonglong x = 0;
        std::from_chars(v, v + len, x);
        return x;
    }
    case TFieldType::ftFloat: case TFieldType::ftCurrency: case TFieldType::ftBCD: {
        double x = 0;
        if (oid == kMoney) {
            QString s = QString::fromUtf8(v, len);
            s.remove(QRegularExpression("[^0-9.,-]"));
            return s.remove(',').toDouble();
        }
        if (oid == kNumeric) {
            // Wider than a double keeps exactly: the server's text as it is.
            int sig = 0, i = 0;
            while (i < len && (v[i] == '-' || v[i] == '0' || v[i] == '.')) ++i;
            // Counting starts at the first nonzero digit, and later zeros count: "0.00123" has 3,
            // "100.00" has 5. Above 15 digits a double may not give the same decimal back, so
            // callers of a float field must also expect a string.
            for (; i < len; ++i)
                if (v[i] >= '0' && v[i] <= '9') ++sig;
            if (sig > 15) return QString::fromLatin1(v, len);
        }
        auto r = std::from_chars(v, v + len, x);
        if (r.ec != std::errc()) {
            if (len && (v[0] == 'N')) return std::nan("");
            if (len && std::strncmp(v, "Infinity", 8) == 0) return HUGE_VAL;
            if (len > 1 && std::strncmp(v, "-Infinity", 9) == 0) return -HUGE_VAL;
        }
        return x;
    }
    case TFieldType::ftDate: case TFieldType::ftDateTime: {
        Temporal t;
        if (!parseTemporal(v, len, style, t)) badDate(v, len);
        if (type == TFieldType::ftDate) return t.date;
        if (oid != kTimestamptz) return QDateTime(t.date, t.hasTime ? t.time : QTime(0, 0));
        // An instant: its offset as written, or the session zone's for that
        // wall time when the style writes a zone name.
        if (t.hasOffset) return QDateTime(t.date, t.time, Qt::OffsetFromUTC, t.offset);
        // The offset depends on the date, because of daylight saving, so it is taken from the zone
        // at that wall time. The result then has a fixed offset, like values whose offset was
        // written in the text.
        const QTimeZone zone(style.timeZone);
        if (zone.isValid()) {
            const QDateTime local(t.date, t.time, zone);
            return QDateTime(t.date, t.time, Qt::OffsetFromUTC, local.offsetFromUtc());
        }
        if (t.zone == "UTC" || t.zone == "GMT" || style.timeZone == "UTC")
            return QDateTime(t.date, t.time, Qt::UTC);
        // Last resort when neither offset nor zone is known: the wall time is read in this
        // computer's zone.
        return QDateTime(t.date, t.time);
    }
    case TFieldType::ftBoolean:
        return len > 0 && (v[0] == 't' || v[0] == 'T' || v[0] == '1' || v[0] == 'y');
    case TFieldType::ftBlob: {
        size_t n = 0;
        // The buffer is allocated by libpq and has to go back through PQfreemem, after its bytes
        // are copied into b.
        unsigned char *raw = PQunescapeBytea(reinterpret_cast<const unsigned char *>(v), &n);
        QByteArray b(reinterpret_cast<const char *>(raw), qsizetype(n));
        PQfreemem(raw);
        return b;
    }
    default:
        return QString::fromUtf8(v, len);
    }
}

bool IsQualifiedIdentifier(const QString &name) {
    if (name.isEmpty()) return false;
    // split keeps empty parts, so "a..b", ".a" and "a." are refused. Each part needs a letter or
    // underscore first: "dados.tab_1" passes, "dados.1tab" does not, nor does a name with quotes
    // or blanks.
    const QStringList parts = name.split('.');
    for (const QString &p : parts) {
        if (p.isEmpty() || !(p[0].isLetter() || p[0] == '_')) return false;
        for (QChar c : p)
            if (!(c.isLetterOrNumber() || c == '_' || c == '$')) return false;
    }
    return true;
}

} // namespace data::internal
