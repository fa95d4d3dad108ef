// Helpers shared by the dataset layer's sources: values to and from the
// server's text form and error reporting.
#pragma once

#include "platform/data/Data.h"

#include <libpq-fe.h>

#include <vector>

namespace data::internal {

// Parameter values in the server's text form, ready for PQexecParams.
struct BindBuf {
    std::vector<QByteArray> bytes;
    std::vector<const char *> ptrs;
    std::vector<Oid> types;
    void reserve(size_t n) { bytes.reserve(n); ptrs.reserve(n); types.reserve(n); }
    void clear() { bytes.clear(); ptrs.clear(); types.clear(); }
    // Adds one value; empty text and null go as NULL. The hint is the field or
    // parameter type.
    void add(const QVariant &v, TFieldType hint = TFieldType::ftUnknown);
    int count() const { return int(ptrs.size()); }
    // Call once all values are in (pointers into bytes).
    void finish();
};

// The text the server reads for a floating-point value: '.' decimals, no exponent.
QByteArray FloatText(double v);

// Throws the error a result (or the connection) reports and frees the result.
[[noreturn]] void ThrowError(PGconn *conn, PGresult *res, const QString &context = {});
// True when the result is a success (command or rows).
inline bool ResultOk(PGresult *r) {
    auto st = PQresultStatus(r);
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_SINGLE_TUPLE;
}
// Runs a statement with values; throws on error; the caller frees the result.
PGresult *Run(PGconn *conn, const QString &sql, const QVariantList &values);
PGresult *RunBound(PGconn *conn, const QByteArray &sql, BindBuf &bind);

// How a session writes dates and times (its DateStyle and TimeZone, as the
// server reports them), so values read the same whatever the host set.
struct SessionStyle {
    enum Format { Iso, Sql, Postgres, German } format = Iso;
    bool dayFirst = false;   // DMY order (SQL and Postgres styles)
    QByteArray timeZone;     // the session's zone name
};
SessionStyle StyleOf(PGconn *conn);

TFieldType TypeFromOid(Oid oid);
// A value from the server's text form. A date or time that cannot be read
// raises EDatabaseError; timestamptz values keep their offset.
QVariant FromText(const char *v, int len, TFieldType type, Oid oid, const SessionStyle &style = {});

// An amount held in a QVariant (converts to double, text and integer as a
// number would), and read back from one.
QVariant CurrencyVariant(Currency c);
inline bool IsCurrency(const QVariant &v) { return v.metaType() == QMetaType::fromType<Currency>(); }
// An amount straight from the server's numeric text; false for anything else
// or a value too wide.
bool ParseCurrencyText(const char *text, int len, Currency &out);

// Server-side prepared statements of a session, so none is left behind on a
// session the host lent. A release runs at once when the session is idle and
// waits for the end of the transaction otherwise (an aborted one could not
// run it); ReleaseAll, on hand-back, frees every one still there.
void StatementPrepared(PGconn *conn, const QByteArray &name);
void ReleaseStatement(PGconn *conn, const QByteArray &name);
// The same for the cursors of the queries that fetch on demand.
void CursorDeclared(PGconn *conn, const QByteArray &name);
void ReleaseCursor(PGconn *conn, const QByteArray &name);
void FlushReleases(PGconn *conn);
// Reads the answer of a statement a query sent ahead on the session, if one
// is on its way, and keeps it for that query's open: the session is free
// for the next statement after it.
void CollectAhead(PGconn *conn);
void ReleaseAll(PGconn *conn);
void ForgetSession(PGconn *conn);   // the connection is finished
// Runs one statement through the extended protocol (one statement per text,
// also without values); the caller frees the result.
PGresult *ExecText(PGconn *conn, const char *sql);

// Identifier-shaped: letters, digits, '_' and '$', dotted parts.
bool IsQualifiedIdentifier(const QString &name);

// FormatFloat of a number given as the server's text; false when the text
// is not a plain number a double keeps exactly (the caller converts it).
bool FormatNumberText(const QString &format, const char *v, int len, QString &out);

} // namespace data::internal

namespace data {

// The layer's own reach into a dataset's records.
struct TDataSetImpl {
    // The server's text of a field in a record (0-based) while the dataset
    // browses, when the record is held unchanged (v is null for NULL); false
    // otherwise (the value lives in memory, the record is not held yet).
    static bool RawAt(const TDataSet &ds, int row, const TField *f, const char *&v, int &len);
};

} // namespace data
