/*
 * Gives each test process a PostgreSQL database of its own, with helpers to seed and query it
 * through libpq. Reset builds the database from the template; Exec, Scalar and Rows then go
 * through run, which opens one shared connection at first use. Reset and Drop close that
 * connection, and the next run opens another. The shared connection and name have no lock, so
 * these helpers belong on one thread.
 */
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>

#include <libpq-fe.h>
#include <cerrno>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace testdb {
namespace {

PGconn *g_admin = nullptr;  // as the schema owner, for seeding
QString g_name;

QString baseConn(const QString &user, const QString &db) {
    auto env = QProcessEnvironment::systemEnvironment();
    QString s = QString("dbname='%1' user='%2'").arg(db, user);
    if (env.contains("PGHOST")) s += QString(" host='%1'").arg(env.value("PGHOST"));
    if (env.contains("PGPORT")) s += QString(" port='%1'").arg(env.value("PGPORT"));
    return s;
}

PGconn *open(const QString &conninfo) {
    PGconn *c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        // PQconnectdb returns an object even on failure, which must still be freed. The message
        // lives inside it, so it is copied first.
        std::string msg = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("test database: " + msg);
    }
    // Silences notices such as the one DROP DATABASE IF EXISTS gives for a missing database.
    PQexec(c, "SET client_min_messages = warning");
    return c;
}

// Runs one statement and returns its result, which the caller must free with PQclear; on failure
// it frees the result itself and throws with the SQL in the message.
PGresult *run(const QString &sql, const QVariantList &values) {
    if (!g_admin) g_admin = open(baseConn("vorna", Name()));
    // Owns the texts that ptrs points into, so it must live until PQexecParams returns.
    std::vector<QByteArray> bytes;
    std::vector<const char *> ptrs;
    bytes.reserve(values.size());
    for (const QVariant &v : values) {
        // libpq takes a null pointer as SQL NULL, while an empty string goes as empty text.
        if (v.isNull()) {
            bytes.emplace_back();
            ptrs.push_back(nullptr);
        } else {
            // Fractions of a second and the time zone are dropped: 03:04:05.678 is sent as
            // 03:04:05.
            QString t = v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd HH:mm:ss")
                        : v.typeId() == QMetaType::QDate   ? v.toDate().toString("yyyy-MM-dd")
                                                            : v.toString();
            bytes.push_back(t.toUtf8());
            ptrs.push_back(bytes.back().constData());
        }
    }
    // Without parameter types the server infers them from the statement, and the final 0 asks for
    // results as text. This call accepts a single command, which is why LoadDemo uses PQexec for
    // its scripts.
    PGresult *r = PQexecParams(g_admin, sql.toUtf8().constData(), int(ptrs.size()), nullptr, ptrs.data(),
                               nullptr, nullptr, 0);
    auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        std::string msg = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("test database: " + msg + " in: " + sql.toStdString());
    }
    return r;
}

// A run that was killed leaves its database behind (a quarter of a gigabyte
// for the larger benchmarks): the ones whose process is gone are dropped.
void dropOrphans(PGconn *c) {
    PGresult *r = PQexec(c, "SELECT datname FROM pg_database WHERE datname ~ '^erp_t_.*_[0-9]+$'");
    QStringList orfas;
    for (int i = 0; i < PQntuples(r); ++i) {
        const QString nome = QString::fromUtf8(PQgetvalue(r, i, 0));
        // The process number is whatever follows the last underscore: "erp_t_db_tests_42" gives
        // 42. The pattern relies on the form that Name builds.
        const qint64 pid = nome.section('_', -1).toLongLong();
        // Signal 0 only tests whether the process exists. ESRCH alone means it is gone; a refusal
        // for lack of permission means it is alive, so its database stays. So does one whose
        // number a newer process has taken.
        if (pid > 0 && pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            orfas << nome;
    }
    PQclear(r);
    // Results are not checked, so an orphan that cannot be dropped does not stop the Reset.
    for (const QString &nome : orfas)
        PQclear(PQexec(c, QString("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(nome).toUtf8().constData()));
}

} // namespace

// Settled at the first call and then kept. A binary "Db-Tests" running as process 42 gets
// "erp_t_db_tests_42".
QString Name() {
    if (g_name.isEmpty()) {
        QString exe = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
        if (exe.isEmpty()) exe = "tests";
        // One per process: two runs of the same binary at once leave each other alone.
        g_name = QString("erp_t_%1_%2").arg(exe.toLower().replace('-', '_')).arg(QCoreApplication::applicationPid());
    }
    return g_name;
}

QString ConnectionString(const QString &user) { return baseConn(user, Name()); }

PGconn *Connect(const QString &user) { return open(ConnectionString(user)); }

void Exec(const QString &sql, const QVariantList &values) { PQclear(run(sql, values)); }

QVariant Scalar(const QString &sql, const QVariantList &values) {
    PGresult *r = run(sql, values);
    QVariant v;
    // A NULL in that column also gives an invalid QVariant, the same as no row. Other values come
    // as text, so a count of 3 is "3".
    if (PQntuples(r) > 0 && PQnfields(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

QList<QVariantList> Rows(const QString &sql, const QVariantList &values) {
    PGresult *r = run(sql, values);
    QList<QVariantList> out;
    for (int i = 0; i < PQntuples(r); ++i) {
        QVariantList row;
        for (int j = 0; j < PQnfields(r); ++j)
            row << (PQgetisnull(r, i, j) ? QVariant() : QVariant(QString::fromUtf8(PQgetvalue(r, i, j))));
        out << row;
    }
    PQclear(r);
    return out;
}

void Reset() {
    // The forced drop below would cut this connection and leave a dead handle; cleared, it is
    // opened again by the next run.
    if (g_admin) {
        PQfinish(g_admin);
        g_admin = nullptr;
    }
    QString tmpl = QProcessEnvironment::systemEnvironment().value("ERP_TEST_TEMPLATE", "erp_template");
    // A database cannot be dropped from a connection to itself, hence the maintenance database.
    PGconn *c = open(baseConn("postgres", "postgres"));
    // Nothing else frees c when an exception leaves Reset, so it is closed before the throw.
    auto exec = [&](const QString &sql) {
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        std::string msg = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) {
            PQfinish(c);
            throw std::runtime_error("test database: " + msg);
        }
    };
    exec(QString("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(Name()));
    dropOrphans(c);
    // The server refuses this while another session is connected to the template.
    exec(QString("CREATE DATABASE \"%1\" TEMPLATE \"%2\" OWNER vorna").arg(Name(), tmpl));
    PQfinish(c);
}

void LoadDemo() {
    QDir dir(QStringLiteral(ERP_SOURCE_DIR "/db/demo"));
    QByteArray sql;
    for (const QString &f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("demo script: " + f.toStdString());
        // The added newline keeps a script that ends in a line comment from swallowing the start
        // of the next one.
        sql += file.readAll() + "\n";
    }
    PGconn *c = open(baseConn("vorna", Name()));
    // Sent as one string, the scripts share a single implicit transaction unless they contain
    // transaction commands themselves, so a failure undoes the rows before it.
    PGresult *r = PQexec(c, sql.constData());
    // The result is that of the last command run. With no script found the query is empty, which
    // matches neither status and throws.
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error("demo rows: " + msg);
}

void Drop(const QString &name) {
    if (g_admin) {
        PQfinish(g_admin);
        g_admin = nullptr;
    }
    PGconn *c = open(baseConn("postgres", "postgres"));
    // Unlike in Reset, a failed drop goes unreported; only a failed connection throws.
    PGresult *r = PQexec(c, QString("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name).toUtf8().constData());
    PQclear(r);
    PQfinish(c);
}

} // namespace testdb
