// A database of its own for each test binary, made from the template that
// ./dev test builds from db/ once per run.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

// Readable Qt values in test failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) {
    *os << '{';
    for (int i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}
inline void PrintTo(const QVariant &v, std::ostream *os) {
    if (!v.isValid()) *os << "(null)";
    else *os << v.typeName() << ' ' << '"' << v.toString().toStdString() << '"';
}

struct pg_conn;
typedef struct pg_conn PGconn;

namespace testdb {

// Name of this run's database (created at start-up by the harness' main; one
// per process, dropped when the tests end).
QString Name();
// libpq connection string to it, as the given user ("operador" is the demo
// user; "vorna" owns the schemas; "postgres" is the cluster's superuser).
QString ConnectionString(const QString &user = "operador");
// A fresh connection; the caller frees it with PQfinish.
PGconn *Connect(const QString &user = "operador");

// Seeding and checking with bare libpq on a connection of the harness (as the
// schema owner). Values go as bound parameters ($1, $2...).
void Exec(const QString &sql, const QVariantList &values = {});
// First column of the first row, or an invalid QVariant when there is no row.
QVariant Scalar(const QString &sql, const QVariantList &values = {});
// All rows, each as the list of its column texts (NULL as an invalid QVariant).
QList<QVariantList> Rows(const QString &sql, const QVariantList &values = {});

// Rebuilds this binary's database from the template (for tests that need a
// clean slate); closes the harness' own connection first.
void Reset();

// Adds the demo rows to this binary's database: every script of db/demo in
// name order, as db/load --demo runs them (start from Reset for the demo as
// ./dev db reset builds it).
void LoadDemo();

// Drops a database of the cluster (closing the harness' connection first);
// the harness drops this binary's own when its tests end.
void Drop(const QString &name);

} // namespace testdb
