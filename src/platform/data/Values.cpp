// Values to and from the server's text form; errors from results.
#include "platform/data/DataInternal.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstring>

namespace data::internal {

namespace {

constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
              kFloat4 = 700, kFloat8 = 701, kMoney = 790, kBpchar = 1042, kVarchar = 1043,
              kDate = 1082, kTimestamp = 1114, kTimestamptz = 1184, kNumeric = 1700;

QByteArray dateTimeText(const QDateTime &dt) {
    const QTime t = dt.time();
    return dt.toString(t.msec() ? "yyyy-MM-dd HH:mm:ss.zzz" : "yyyy-MM-dd HH:mm:ss").toLatin1();
}

int digits(const char *p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// "YYYY-MM-DD" (ISO, as the server sends by default).
bool parseDate(const char *v, int len, QDate &out) {
    if (len < 10 || v[4] != '-' || v[7] != '-') return false;
    int y = digits(v, 4), m = digits(v + 5, 2), d = digits(v + 8, 2);
    if (y < 0 || m < 0 || d < 0) return false;
    out = QDate(y, m, d);
    return out.isValid();
}

bool parseDateTime(const char *v, int len, QDateTime &out) {
    QDate date;
    if (!parseDate(v, len, date)) return false;
    QTime time(0, 0);
    if (len >= 19 && (v[10] == ' ' || v[10] == 'T')) {
        int h = digits(v + 11, 2), mi = digits(v + 14, 2), s = digits(v + 17, 2), ms = 0;
        if (h < 0 || mi < 0 || s < 0) return false;
        if (len > 20 && v[19] == '.') {
            int n = 0, frac = 0, i = 20;
            for (; i < len && v[i] >= '0' && v[i] <= '9'; ++i)
                if (n < 3) { frac = frac * 10 + (v[i] - '0'); ++n; }
            while (n < 3) { frac *= 10; ++n; }
            ms = frac;
        }
        time = QTime(h, mi, s, ms);
    }
    out = QDateTime(date, time);
    return true;
}

} // namespace

QByteArray FloatText(double v) {
    if (!std::isfinite(v)) return v != v ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return QByteArray(buf, int(r.ptr - buf));
}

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
            if (s.isEmpty()) null = true;
            else text = s.toUtf8();
            break;
        }
        case QMetaType::Bool:
            // '1'/'0' read as boolean and as a number alike.
            text = v.toBool() ? "1" : "0";
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
            text = QByteArray::number(v.toLongLong());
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
            if (hint == TFieldType::ftDate) {
                text = dt.date().toString("yyyy-MM-dd").toLatin1();
                type = kDate;
            } else {
                text = dateTimeText(dt);
                type = kTimestamp;
            }
            break;
        }
        case QMetaType::QTime:
            text = v.toTime().toString("HH:mm:ss").toLatin1();
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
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
    ptrs.push_back(null ? nullptr : reinterpret_cast<const char *>(1));  // fixed in finish()
    types.push_back(type);
}

void BindBuf::finish() {
    for (size_t i = 0; i < ptrs.size(); ++i)
        if (ptrs[i]) ptrs[i] = bytes[i].constData();
}

void ThrowError(PGconn *conn, PGresult *res, const QString &context) {
    QString primary, detail, state;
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
    if (lost) {
        const QString server = detail.isEmpty() ? primary : primary + "\n" + detail;
        throw EDatabaseError(QStringLiteral("A conexão com o banco de dados foi perdida."),
                             state.isEmpty() ? QStringLiteral("08006") : state, server);
    }
    // A raised application message stands alone; the server's own errors
    // carry their detail (which key, which value).
    QString message = primary;
    if (!detail.isEmpty() && state != "P0001") message += "\n" + detail;
    throw EDatabaseError(message, state, detail);
}

PGresult *RunBound(PGconn *conn, const QByteArray &sql, BindBuf &bind) {
    bind.finish();
    // The extended protocol even without values: one statement per text.
    PGresult *r = PQexecParams(conn, sql.constData(), bind.count(), bind.types.data(), bind.ptrs.data(), nullptr,
                               nullptr, 0);
    if (!r || !ResultOk(r)) ThrowError(conn, r);
    return r;
}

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

QVariant FromText(const char *v, int len, TFieldType type, Oid oid) {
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
    case TFieldType::ftDate: {
        QDate d;
        if (parseDate(v, len, d)) return d;
        return QDate::fromString(QString::fromLatin1(v, len), Qt::ISODate);
    }
    case TFieldType::ftDateTime: {
        QDateTime dt;
        if (parseDateTime(v, len, dt)) return dt;
        return QDateTime::fromString(QString::fromLatin1(v, len), Qt::ISODate);
    }
    case TFieldType::ftBoolean:
        return len > 0 && (v[0] == 't' || v[0] == 'T' || v[0] == '1' || v[0] == 'y');
    case TFieldType::ftBlob: {
        size_t n = 0;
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
    const QStringList parts = name.split('.');
    for (const QString &p : parts) {
        if (p.isEmpty() || !(p[0].isLetter() || p[0] == '_')) return false;
        for (QChar c : p)
            if (!(c.isLetterOrNumber() || c == '_' || c == '$')) return false;
    }
    return true;
}

} // namespace data::internal
