// Errors and the database object: alias registry, connection, transactions.
#include "platform/data/DataInternal.h"

#include <QFileInfo>
#include <QTimeZone>
#include <QHash>
#include <QSet>
#include <QProcessEnvironment>

#include <ctime>

#include <algorithm>
#include <utility>

namespace data {

using namespace internal;

Exception::Exception(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message) {}

EAbort::EAbort() : Exception("Operation aborted") {}

namespace {
std::function<void(std::exception_ptr)> &errorReporter() {
    static std::function<void(std::exception_ptr)> r;
    return r;
}
} // namespace

void SetErrorReporter(std::function<void(std::exception_ptr)> reporter) { errorReporter() = std::move(reporter); }

void ReportError(std::exception_ptr e) {
    if (!e) return;
    if (errorReporter()) {
        try {
            errorReporter()(e);
            return;
        } catch (...) {
        }
    }
    try {
        std::rethrow_exception(e);
    } catch (const EAbort &) {
    } catch (const std::exception &ex) {
        qWarning("%s", ex.what());
    } catch (...) {
        qWarning("erro desconhecido");
    }
}

void Abort() { throw EAbort(); }

EDatabaseError::EDatabaseError(const QString &message, const QString &sqlState, const QString &detail)
    : Exception(message), sqlState_(sqlState), detail_(detail) {}

namespace {
std::vector<TDatabase *> &registry() {
    static std::vector<TDatabase *> all;
    return all;
}
quint64 nextConnectionId() {
    static quint64 serial = 0;
    return ++serial;
}
} // namespace

namespace internal {

namespace {
// What the layer left on a session and how to free it: "DEALLOCATE name" for
// a prepared statement, "CLOSE name" for a cursor.
struct SessionStatements {
    QSet<QByteArray> live;
    QList<QByteArray> pending;
};
QHash<PGconn *, SessionStatements> &sessions() {
    static QHash<PGconn *, SessionStatements> all;
    return all;
}
// Runs one release; false when the session cannot run it now (its
// transaction failed). Inside a sound transaction it runs in a savepoint, so
// something the session already lost does not abort the caller's work.
bool release(PGconn *c, const QByteArray &sql) {
    switch (PQtransactionStatus(c)) {
    case PQTRANS_IDLE:
        PQclear(ExecText(c, sql.constData()));
        return true;
    case PQTRANS_INTRANS: {
        // The savepoint, the release and the savepoint's end go in one round
        // trip; a failure stops the rest and leaves the savepoint to undo.
        const QByteArray tudo = "SAVEPOINT erp_libera;\n" + sql + ";\nRELEASE SAVEPOINT erp_libera";
        PGresult *r = PQexec(c, tudo.constData());
        const bool ok = r && ResultOk(r);
        PQclear(r);
        if (!ok) {
            PQclear(ExecText(c, "ROLLBACK TO SAVEPOINT erp_libera"));
            PQclear(ExecText(c, "RELEASE SAVEPOINT erp_libera"));
        }
        return true;
    }
    default:
        return false;
    }
}
void track(PGconn *conn, const QByteArray &sql) { sessions()[conn].live.insert(sql); }
void untrack(PGconn *conn, const QByteArray &sql) {
    auto it = sessions().find(conn);
    if (it == sessions().end() || !it->live.contains(sql)) return;
    if (!it->pending.contains(sql)) it->pending << sql;
    FlushReleases(conn);
}
} // namespace

PGresult *ExecText(PGconn *conn, const char *sql) {
    return PQexecParams(conn, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

void StatementPrepared(PGconn *conn, const QByteArray &name) { track(conn, "DEALLOCATE " + name); }
void ReleaseStatement(PGconn *conn, const QByteArray &name) { untrack(conn, "DEALLOCATE " + name); }
void CursorDeclared(PGconn *conn, const QByteArray &name) { track(conn, "CLOSE " + name); }
void ReleaseCursor(PGconn *conn, const QByteArray &name) { untrack(conn, "CLOSE " + name); }

void FlushReleases(PGconn *conn) {
    CollectAhead(conn);
    auto it = sessions().find(conn);
    if (it == sessions().end() || it->pending.isEmpty()) return;
    const PGTransactionStatusType st = PQtransactionStatus(conn);
    if (st != PQTRANS_IDLE && st != PQTRANS_INTRANS) return;
    const QList<QByteArray> all = std::exchange(it->pending, {});
    for (const QByteArray &sql : all) {
        release(conn, sql);
        it->live.remove(sql);
    }
}

void ReleaseAll(PGconn *conn) {
    auto it = sessions().find(conn);
    if (it == sessions().end()) return;
    const QSet<QByteArray> all = it->live;
    sessions().erase(it);
    for (const QByteArray &sql : all)
        if (!release(conn, sql)) break;   // an aborted transaction runs nothing
}

void ForgetSession(PGconn *conn) { sessions().remove(conn); }

} // namespace internal

// Without TZ the C library looks the zone file up again for every local date
// conversion (about ten times slower per date read). Naming the same file
// changes nothing but that.
static void nameLocalZone() {
    static bool done = false;
    if (done) return;
    done = true;
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists("/etc/localtime")) return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

TDatabase::TDatabase() {
    nameLocalZone();
    registry().push_back(this);
}

TDatabase::~TDatabase() {
    auto &all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    try {
        Close();
    } catch (...) {
    }
}

// One data module at a time. While a second object carries the same alias
// (a module being replaced, a helper on the same lent handle), queries go to
// the one that is connected; two on different connections, or several none of
// which is connected, would leave the choice to creation order: refused.
TDatabase *TDatabase::FindDatabase(const QString &alias) {
    if (alias.trimmed().isEmpty()) return nullptr;
    std::vector<TDatabase *> named;
    for (TDatabase *db : registry())
        if (db->DatabaseName.compare(alias, Qt::CaseInsensitive) == 0) named.push_back(db);
    if (named.size() <= 1) return named.empty() ? nullptr : named.front();
    TDatabase *live = nullptr;
    bool ambiguous = false;
    for (auto it = named.rbegin(); it != named.rend(); ++it) {
        if (!(*it)->conn_) continue;
        if (!live) live = *it;
        else if ((*it)->conn_ != live->conn_) ambiguous = true;
    }
    if (!live || ambiguous)
        throw EDatabaseError(QString("Há mais de um banco de dados com o nome '%1': só um módulo de dados pode "
                                     "estar em uso de cada vez")
                                 .arg(alias));
    return live;
}

QString TDatabase::ParamValue(const QString &name) const {
    for (const QString &line : Params) {
        const int eq = line.indexOf('=');
        if (eq < 0) continue;
        if (line.left(eq).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}

void TDatabase::SetHandle(PGconn *handle) {
    if (conn_ == handle) return;
    Close();
    conn_ = handle;
    shared_ = handle != nullptr;
    if (conn_) connId_ = nextConnectionId();
    begun_ = InTransaction();
}

// A connection lost in the middle of a transaction still counts as inside
// one: its Commit must fail, not pass as done.
bool TDatabase::InTransaction() const {
    if (!conn_) return false;
    CollectAhead(conn_);
    switch (PQtransactionStatus(conn_)) {
    case PQTRANS_INTRANS: case PQTRANS_INERROR: return true;
    case PQTRANS_UNKNOWN: return begun_;
    default: return false;
    }
}

void TDatabase::Close() {
    if (conn_) CollectAhead(conn_);
    if (conn_ && shared_) ReleaseAll(conn_);
    if (conn_ && !shared_) {
        ForgetSession(conn_);
        PQfinish(conn_);
    }
    conn_ = nullptr;
    shared_ = false;
    begun_ = false;
}

void TDatabase::Open() {
    if (conn_) return;
    QString conninfo = ConnectionString;
    if (conninfo.trimmed().isEmpty()) conninfo = QProcessEnvironment::systemEnvironment().value("ERP_DATABASE");
    // An empty string would reach libpq's defaults (PGHOST, PGDATABASE...):
    // whatever server and database they name, not the installation's.
    if (conninfo.trimmed().isEmpty())
        throw EDatabaseError(QString("O banco de dados '%1' não está conectado: o sistema não entregou uma conexão "
                                     "e não há endereço de servidor configurado (ERP_DATABASE)")
                                 .arg(DatabaseName),
                             "08001");
    PGconn *c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw EDatabaseError(QString("Não foi possível conectar ao banco de dados: %1").arg(msg), "08001");
    }
    PQsetClientEncoding(c, "UTF8");
    // Times of its own session in the workstation's zone (a zone the server
    // does not know leaves the server's).
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (!zone.isEmpty()) {
        const char *values[] = {zone.constData()};
        PQclear(PQexecParams(c, "SELECT set_config('TimeZone', $1, false)", 1, nullptr, values, nullptr, nullptr, 0));
    }
    conn_ = c;
    shared_ = false;
    connId_ = nextConnectionId();
    if (AfterConnect) {
        try {
            AfterConnect(this);
        } catch (...) {
            // A half-prepared session (no role, no company) must not stay open.
            Close();
            throw;
        }
    }
}

PGconn *TDatabase::EnsureConnected() {
    if (!conn_) Open();
    CollectAhead(conn_);
    return conn_;
}

void TDatabase::StartTransaction() {
    PGconn *c = EnsureConnected();
    if (InTransaction()) throw EDatabaseError("Já existe uma transação ativa");
    PQclear(Run(c, "BEGIN", {}));
    begun_ = true;
}

// Without an open transaction each statement was already committed by itself:
// Commit and Rollback then have nothing to do.
void TDatabase::Commit() {
    if (!InTransaction()) return;
    begun_ = false;
    PGresult *r = ExecText(conn_, "COMMIT");
    if (!ResultOk(r)) ThrowError(conn_, r);
    FlushReleases(conn_);
    // COMMIT of a transaction that failed answers ROLLBACK without an error.
    const bool rolledBack = qstrcmp(PQcmdStatus(r), "ROLLBACK") == 0;
    PQclear(r);
    if (rolledBack) throw EDatabaseError("A transação foi desfeita por um erro anterior", "40000");
}

void TDatabase::Rollback() {
    if (!InTransaction()) return;
    begun_ = false;
    PQclear(Run(conn_, "ROLLBACK", {}));
    FlushReleases(conn_);
}

void TDatabase::Execute(const QString &sql, const QVariantList &values) {
    PQclear(Run(EnsureConnected(), sql, values));
}

bool TDatabase::TryExecute(const QString &sql, const QVariantList &values) {
    PGconn *c = EnsureConnected();
    if (!InTransaction()) {
        try {
            PQclear(Run(c, sql, values));
            return true;
        } catch (const EDatabaseError &) {
            return false;
        }
    }
    PQclear(Run(c, "SAVEPOINT erp_try", {}));
    try {
        PQclear(Run(c, sql, values));
    } catch (const EDatabaseError &) {
        PQclear(Run(c, "ROLLBACK TO SAVEPOINT erp_try", {}));
        PQclear(Run(c, "RELEASE SAVEPOINT erp_try", {}));
        return false;
    }
    PQclear(Run(c, "RELEASE SAVEPOINT erp_try", {}));
    return true;
}

QVariant TDatabase::ExecuteScalar(const QString &sql, const QVariantList &values) {
    PGresult *r = Run(EnsureConnected(), sql, values);
    QVariant v;
    if (PQntuples(r) > 0 && PQnfields(r) > 0 && !PQgetisnull(r, 0, 0)) {
        const Oid oid = PQftype(r, 0);
        v = FromText(PQgetvalue(r, 0, 0), PQgetlength(r, 0, 0), TypeFromOid(oid), oid, StyleOf(conn_));
    }
    PQclear(r);
    return v;
}

} // namespace data
