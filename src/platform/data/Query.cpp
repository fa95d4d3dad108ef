// Queries on a database known by alias, update objects and stored routines.
#include "platform/data/DataInternal.h"

#include <QHash>
#include <poll.h>
#include <cerrno>
#include <algorithm>
#include <QSet>

#include <atomic>
#include <cctype>
#include <cstring>
#include <utility>

namespace data {

using namespace internal;

namespace {
std::atomic<int> g_statementSerial{0};
QByteArray newStatementName(const char *kind) {
    return QByteArray("erp_") + kind + "_" + QByteArray::number(++g_statementSerial);
}
} // namespace

namespace {
// The connection a statement prepared on `connId` lives on, when it is still
// attached; nullptr otherwise (the statement went with its session).
PGconn *sessionOf(const QString &alias, quint64 connId) {
    if (!connId) return nullptr;
    try {
        TDatabase *db = TDatabase::FindDatabase(alias);
        PGconn *c = db && db->Handle() && db->ConnectionId() == connId ? db->Handle() : nullptr;
        if (c) CollectAhead(c);
        return c;
    } catch (const EDatabaseError &) {
        return nullptr;
    }
}
} // namespace

namespace {
// The statement sent ahead on each session whose answer is still to be read,
// and the query that waits for it (none once that query is gone).
struct OnItsWay {
    TQuery::QImpl *query = nullptr;
    bool savepoint = false;   // sent inside the caller's transaction, in a savepoint of its own
};
QHash<PGconn *, OnItsWay> &onItsWay() {
    static QHash<PGconn *, OnItsWay> all;
    return all;
}
} // namespace

struct TQuery::QImpl {
    QStringList sql;
    QStringList parsedFor;       // text the parameter list was made from
    bool parsedValid = false;
    ParsedSql parsed;
    TParams params;
    QStringList openedWith;      // text of the open result
    bool open = false;
    bool prepared = false;
    QByteArray stmtName;
    quint64 preparedOn = 0;      // the database's connection id
    int rowsAffected = 0;
    TDataSource *linked = nullptr;
    int linkId = 0;
    QSet<QString> fromMaster;    // parameters filled from the master's fields (lower case)
    QByteArray cursor;           // the open cursor of a result read on demand
    quint64 cursorOn = 0;        // the database's connection id when declared or read
    // A list read outside a transaction by bounded readings: the statement
    // and the values of the open, the rows handed over so far and what each
    // held, to be found unchanged at the head of every later reading.
    bool bounded = false;
    QByteArray readText;
    BindBuf readArgs;
    // The rows handed over so far, where they are: runs of rows of the
    // results the dataset holds (it keeps them until it closes, which ends
    // the bounded reading first).
    struct Served {
        PGresult *res;
        int from, count;
    };
    std::vector<Served> served;
    qint64 servedRows = 0;
    bool wholeNext = false;      // the list changed under it: the next open reads it whole
    // A statement sent ahead (SendAhead): what went, on which connection, and
    // its answer once collected.
    QByteArray aheadText;
    std::vector<QByteArray> aheadValues;   // null for a NULL
    std::vector<Oid> aheadTypes;
    quint64 aheadOn = 0;
    PGresult *ahead = nullptr;
};

namespace {
// Every query alive, so a database object can close the ones that name it.
std::vector<TQuery *> &liveQueries() {
    static std::vector<TQuery *> all;
    return all;
}
} // namespace

static void releaseStatement(TQuery &query, TQuery::QImpl &q) {
    if (!q.stmtName.isEmpty())
        if (PGconn *c = sessionOf(query.DatabaseName, q.preparedOn)) ReleaseStatement(c, q.stmtName);
    q.stmtName.clear();
    q.preparedOn = 0;
}

TQuery::TQuery() : q(std::make_unique<QImpl>()) { liveQueries().push_back(this); }

namespace internal {
void CollectAhead(PGconn *c) {
    auto &all = onItsWay();
    const auto it = all.find(c);
    if (it == all.end()) return;
    const OnItsWay sent = *it;
    all.erase(it);
    PGresult *answer = nullptr;
    while (PGresult *r = PQgetResult(c)) {
        if (!answer) answer = r;
        else PQclear(r);
    }
    const bool ok = answer && ResultOk(answer);
    if (sent.savepoint) {
        if (ok) {
            PQclear(ExecText(c, "RELEASE SAVEPOINT erp_adiante"));
        } else if (PQtransactionStatus(c) == PQTRANS_INERROR) {
            PQclear(ExecText(c, "ROLLBACK TO SAVEPOINT erp_adiante"));
            PQclear(ExecText(c, "RELEASE SAVEPOINT erp_adiante"));
        }
    }
    if (sent.query) {
        PQclear(sent.query->ahead);
        sent.query->ahead = answer;
    } else {
        PQclear(answer);
    }
}
} // namespace internal

// Forgets what the query sent ahead: an answer kept, or one on its way.
static void dropAhead(TQuery::QImpl &q) {
    for (OnItsWay &w : onItsWay())
        if (w.query == &q) w.query = nullptr;
    PQclear(q.ahead);
    q.ahead = nullptr;
    q.aheadText.clear();
    q.aheadOn = 0;
}

void TDatabase::CloseDataSets() {
    const std::vector<TQuery *> all = liveQueries();  // closing may create or free others
    for (TQuery *query : all) {
        auto &live = liveQueries();
        if (std::find(live.begin(), live.end(), query) == live.end()) continue;
        if (query->Active() && query->DatabaseName.compare(DatabaseName, Qt::CaseInsensitive) == 0)
            query->Close();
    }
}

TQuery::~TQuery() {
    {
        auto &live = liveQueries();
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    // A prepared statement lives as long as the session: a long day on the
    // host's connection would pile them up.
    try {
        UnPrepare();
    } catch (...) {
    }
    // A close handler that fails here cannot throw out of a destructor.
    try {
        Close();
    } catch (...) {
        ReportError(std::current_exception());
    }
    if (q->linked) q->linked->RemoveDataLink(q->linkId);
    dropAhead(*q);
}

QStringList &TQuery::SQL() { return q->sql; }
const QStringList &TQuery::SQL() const { return q->sql; }

void TQuery::SetSQLText(const QString &text) {
    Close();
    q->sql = text.split('\n');
}

QString TQuery::SQLText() const { return q->sql.join("\n"); }

void TQuery::CheckTextChanged() const {
    if (q->open && q->openedWith != q->sql) const_cast<TQuery *>(this)->Close();
}

TParams &TQuery::Params() {
    if (!q->parsedValid || q->parsedFor != q->sql) {
        // A new text: a new parameter list, keeping the values of the names it keeps.
        ParsedSql p = ParseSql(q->sql.join("\n"));
        TParams fresh;
        for (const QString &name : p.names) {
            TParam &np = fresh.Add(name);
            if (TParam *old = q->params.FindParam(name)) {
                np.DataType = old->DataType;
                np.Value = old->Value;
            }
        }
        q->params = std::move(fresh);
        q->parsed = std::move(p);
        q->parsedFor = q->sql;
        q->parsedValid = true;
        releaseStatement(*this, *q);
        QSet<QString> keep;
        for (const QString &n : q->parsed.names)
            if (q->fromMaster.contains(n.toLower())) keep.insert(n.toLower());
        q->fromMaster = keep;
    }
    return q->params;
}

TDatabase *TQuery::Database() const {
    if (TDatabase *db = TDatabase::FindDatabase(DatabaseName)) return db;
    throw EDatabaseError(QString("Banco de dados '%1' não encontrado").arg(DatabaseName));
}

void TQuery::Prepare() {
    Params();
    q->prepared = true;
}

void TQuery::UnPrepare() {
    releaseStatement(*this, *q);
    q->prepared = false;
}

bool TQuery::Prepared() const { return q->prepared; }

int TQuery::RowsAffected() const { return q->rowsAffected; }

namespace {

struct MasterLink {
    static void fill(TQuery &query, TParams &params, TDataSource *src, QSet<QString> &fromMaster) {
        TDataSet *master = src ? src->DataSet() : nullptr;
        if (!master || master == &query) return;
        const bool active = master->Active();
        for (int i = 0; i < params.Count(); ++i) {
            TParam &p = params[i];
            const QString key = p.Name.toLower();
            if (p.Value.isValid() && !fromMaster.contains(key)) continue;   // the caller's own value
            TField *f = active ? master->FindField(p.Name) : nullptr;
            if (!f) {
                if (fromMaster.contains(key)) p.Value = QVariant();
                continue;
            }
            p.Value = f->Value();
            p.DataType = f->DataType();
            fromMaster.insert(key);
        }
    }
};

} // namespace

namespace {

// Where the text goes on after a comment or blank starting at i: i itself
// when there is none there, -1 when a comment does not end.
int pastBlank(const QByteArray &text, int i) {
    const int n = int(text.size());
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return i + 1;
    if (c == '-' && i + 1 < n && text[i + 1] == '-') {
        while (i < n && text[i] != '\n') ++i;
        return i;
    }
    if (c == '/' && i + 1 < n && text[i + 1] == '*') {
        const int end = int(text.indexOf("*/", i + 2));
        return end < 0 ? -1 : end + 2;
    }
    return i;
}

// A statement a cursor can read: a query (SELECT, WITH, VALUES, TABLE) after
// any comments and opening parentheses.
bool readsRows(const QByteArray &text) {
    const int n = int(text.size());
    int i = 0;
    while (i < n) {
        const int next = text[i] == '(' ? i + 1 : pastBlank(text, i);
        if (next < 0) return false;
        if (next == i) break;
        i = next;
    }
    int j = i;
    while (j < n && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
    const QByteArray word = text.mid(i, j - i).toUpper();
    return word == "SELECT" || word == "WITH" || word == "VALUES" || word == "TABLE";
}

// A statement with a window function (a total over the rows, "OVER ()"):
// its first row comes only once the server has computed the rows the window
// covers, so a bounded reading of it costs as much as the whole.
bool hasWindow(const QByteArray &text) {
    const int n = int(text.size());
    auto inWord = [&](int i) {
        return i >= 0 && i < n && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_');
    };
    int i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\'' || c == '"') {   // a doubled quote reads as two quoted texts, the same here
            const int end = int(text.indexOf(c, i + 1));
            if (end < 0) return false;
            i = end + 1;
            continue;
        }
        const int next = pastBlank(text, i);
        if (next < 0) return false;
        if (next > i) {
            i = next;
            continue;
        }
        if (!inWord(i - 1) && text.mid(i, 4).toUpper() == "OVER" && !inWord(i + 4)) {
            int j = i + 4;
            while (j < n && pastBlank(text, j) > j) j = pastBlank(text, j);
            if (j < n && text[j] == '(') return true;
        }
        ++i;
    }
    return false;
}

// Runs the layer's own statements of a cursor. Inside the caller's
// transaction they run in a savepoint, so their failure (a cursor the
// caller's rollback took away) leaves that transaction as it was.
class CursorStep {
public:
    explicit CursorStep(PGconn *c) : c_(c), inTx_(PQtransactionStatus(c) == PQTRANS_INTRANS) {
        if (inTx_) PQclear(ExecText(c_, "SAVEPOINT erp_cursor"));
    }
    // Ends the step: kept when it went well, undone otherwise.
    void End(bool ok) {
        if (!inTx_ || ended_) return;
        ended_ = true;
        if (!ok) PQclear(ExecText(c_, "ROLLBACK TO SAVEPOINT erp_cursor"));
        PQclear(ExecText(c_, "RELEASE SAVEPOINT erp_cursor"));
    }
    ~CursorStep() { End(false); }
    // Runs one of the layer's statements (no values bound); inside the
    // caller's transaction the step's release goes with it in the same round
    // trip, and takes effect only when the statement succeeds (the server
    // skips the rest of the text after a failure, and End undoes the step).
    PGresult *RunThenEnd(const QByteArray &sql) {
        if (!inTx_ || ended_) return ExecText(c_, sql.constData());
        if (!PQsendQuery(c_, (sql + ";\nRELEASE SAVEPOINT erp_cursor").constData())) return nullptr;
        PGresult *first = PQgetResult(c_);
        while (PGresult *more = PQgetResult(c_)) PQclear(more);
        if (first && ResultOk(first)) ended_ = true;
        return first;
    }

private:
    PGconn *c_;
    bool inTx_;
    bool ended_ = false;
};

QByteArray fetchText(const QByteArray &cursor, int rows) {
    return rows > 0 ? "FETCH FORWARD " + QByteArray::number(rows) + " FROM " + cursor : "FETCH ALL FROM " + cursor;
}

QByteArray sqlState(PGresult *r) {
    const char *st = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return st ? QByteArray(st) : QByteArray();
}

// Inside the caller's transaction: the savepoint, the declaration, the first
// block and the savepoint's release sent together and answered in one round
// trip. False when the session cannot take them together (the caller goes
// step by step); otherwise `declare` and `fetch` hold their answers (either
// may be missing after a failure) and a failure has undone the savepoint.
bool declareAndFetchTogether(PGconn *c, const QByteArray &declareSql, BindBuf &b, const QByteArray &fetchSql,
                             PGresult *&declare, PGresult *&fetch) {
    declare = fetch = nullptr;
    if (!PQenterPipelineMode(c)) return false;
    const bool sent =
        PQsendQueryParams(c, "SAVEPOINT erp_cursor", 0, nullptr, nullptr, nullptr, nullptr, 0) &&
        PQsendQueryParams(c, declareSql.constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr, nullptr,
                          0) &&
        PQsendQueryParams(c, fetchSql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) &&
        PQsendQueryParams(c, "RELEASE SAVEPOINT erp_cursor", 0, nullptr, nullptr, nullptr, nullptr, 0) &&
        PQpipelineSync(c);
    // Each statement's answer ends with a null; the batch ends with its sync.
    PGresult *answers[4] = {nullptr, nullptr, nullptr, nullptr};
    int i = 0, nulls = 0;
    while (sent) {
        PGresult *r = PQgetResult(c);
        if (!r) {
            if (++nulls > 1 || PQstatus(c) != CONNECTION_OK) break;   // nothing more will come
            if (i < 4 && answers[i]) ++i;
            continue;
        }
        nulls = 0;
        const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        if (!sync && i < 4 && !answers[i])
            answers[i] = r;
        else
            PQclear(r);
        if (sync) break;
    }
    PQexitPipelineMode(c);
    PQclear(answers[0]);
    PQclear(answers[3]);
    declare = answers[1];
    fetch = answers[2];
    const bool ok = declare && ResultOk(declare) && fetch && ResultOk(fetch);
    if (!ok && PQtransactionStatus(c) == PQTRANS_INERROR) {
        PQclear(ExecText(c, "ROLLBACK TO SAVEPOINT erp_cursor"));
        PQclear(ExecText(c, "RELEASE SAVEPOINT erp_cursor"));
    }
    return true;
}

// A cursor that could not be declared or read: nullptr when the server
// cannot read the statement through a cursor (the caller runs it as it is),
// else the error.
PGresult *cursorFailed(PGconn *c, const QByteArray &name, bool declared, PGresult *r) {
    const QByteArray state = sqlState(r);
    if (declared) ReleaseCursor(c, name);
    if (state == "0A000" || state == "42P11") {
        PQclear(r);
        return nullptr;
    }
    ThrowError(c, r);
}

// Declares the statement as a cursor of the session and reads its first
// block. nullptr when the server cannot read it through a cursor (rows
// locked FOR UPDATE, a WITH that writes): the caller runs it as it is.
PGresult *openCursor(TQuery::QImpl &q, TDatabase *db, PGconn *c, const QByteArray &text, BindBuf &b, int block) {
    const QByteArray name = newStatementName("c");
    const QByteArray declare = "DECLARE " + name + " NO SCROLL CURSOR WITH HOLD FOR " + text;
    PGresult *declared = nullptr, *r = nullptr;
    if (PQtransactionStatus(c) == PQTRANS_INTRANS &&
        declareAndFetchTogether(c, declare, b, fetchText(name, block), declared, r)) {
        const bool wasDeclared = declared && ResultOk(declared);
        if (wasDeclared) CursorDeclared(c, name);
        if (!wasDeclared || !r || !ResultOk(r)) {
            // the declaration's error, else the first block's
            PGresult *error = wasDeclared ? r : declared;
            PQclear(wasDeclared ? declared : r);
            return cursorFailed(c, name, wasDeclared, error);
        }
        PQclear(declared);
    } else {
        CursorStep step(c);
        r = PQexecParams(c, declare.constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr, nullptr, 0);
        const bool wasDeclared = r && ResultOk(r);
        if (wasDeclared) {
            PQclear(r);
            CursorDeclared(c, name);
            r = step.RunThenEnd(fetchText(name, block));
        }
        if (!r || !ResultOk(r)) {
            step.End(false);
            return cursorFailed(c, name, wasDeclared, r);
        }
        step.End(true);
    }
    if (block <= 0 || PQntuples(r) < block) {
        ReleaseCursor(c, name);   // all there: nothing to keep on the server
    } else {
        q.cursor = name;
        q.cursorOn = db->ConnectionId();
    }
    return r;
}

// Rows a bounded reading hands over are compared with the server's texts
// and nulls they came with, column by column.
bool sameRow(PGresult *a, int ra, PGresult *b, int rb) {
    const int n = PQnfields(a);
    if (PQnfields(b) != n) return false;
    for (int col = 0; col < n; ++col) {
        const int len = PQgetlength(a, ra, col);
        if (PQgetlength(b, rb, col) != len || PQgetisnull(a, ra, col) != PQgetisnull(b, rb, col)) return false;
        if (len && std::memcmp(PQgetvalue(a, ra, col), PQgetvalue(b, rb, col), size_t(len)) != 0) return false;
    }
    return true;
}

// The rows of `r` from `from` on join the rows handed over.
void serve(TQuery::QImpl &q, PGresult *r, int from) {
    const int count = PQntuples(r) - from;
    if (count <= 0) return;
    q.served.push_back({r, from, count});
    q.servedRows += count;
}

// The rows handed over come back unchanged at the head of `r`.
bool servedAgain(const std::vector<TQuery::QImpl::Served> &served, qint64 rows, PGresult *r) {
    if (PQntuples(r) < rows) return false;
    int at = 0;
    for (const TQuery::QImpl::Served &s : served)
        for (int i = 0; i < s.count; ++i, ++at)
            if (!sameRow(s.res, s.from + i, r, at)) return false;
    return true;
}

// The first `limit` rows of the statement in its own order, read as one
// statement (one snapshot) of the session: the statement as a subquery,
// limited. nullptr when it cannot stand as a subquery (a WITH that writes,
// text the server reads only at the top level): the caller reads it
// through a cursor or as it is.
PGresult *readBounded(PGconn *c, const QByteArray &text, const BindBuf &args, qint64 limit) {
    BindBuf b = args;
    b.add(QVariant(limit), TFieldType::ftLargeint);
    b.finish();
    const QByteArray sql =
        "SELECT * FROM (\n" + text + "\n) erp_lista LIMIT $" + QByteArray::number(b.count());
    CursorStep step(c);
    PGresult *r = PQexecParams(c, sql.constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr, nullptr, 0);
    if (r && ResultOk(r)) {
        step.End(true);
        return r;
    }
    const QByteArray state = sqlState(r);
    step.End(false);
    if (state == "0A000" || state == "42601" || state == "42P11") {
        PQclear(r);
        return nullptr;
    }
    ThrowError(c, r);
}

// Outside a transaction a held cursor would make the server compute the
// whole result before the first row. The first block is read instead as a
// bounded reading of the statement; each later block reads the statement
// again, and the rows already handed over must come back unchanged at its
// head (TQuery::ReadAgain). nullptr: not readable that way.
PGresult *openBounded(TQuery::QImpl &q, TDatabase *db, PGconn *c, const QByteArray &text, const BindBuf &b,
                      int block) {
    PGresult *r = readBounded(c, text, b, block);
    if (!r) return nullptr;
    if (PQntuples(r) < block) return r;   // all there
    q.bounded = true;
    q.readText = text;
    q.readArgs = b;
    q.readArgs.finish();
    q.cursorOn = db->ConnectionId();
    q.served.clear();
    q.servedRows = 0;
    serve(q, r, 0);
    return r;
}

} // namespace

// The values of the statement's parameters, in their order.
static BindBuf bindValues(const TQuery::QImpl &q, const TParams &params) {
    BindBuf b;
    b.reserve(q.parsed.names.size());
    for (const QString &name : q.parsed.names) {
        const TParam *p = params.FindParam(name);
        b.add(p ? p->Value : QVariant(), p ? p->DataType : TFieldType::ftUnknown);
    }
    b.finish();
    return b;
}

// With fetchBlock > 0 a query reads its first block only: bounded outside a
// transaction, through a cursor inside one (or when bounded reading cannot serve).
static PGresult *runQuery(TQuery &query, TQuery::QImpl &q, TParams &params, TDataSource *master,
                          int fetchBlock = 0) {
    TDatabase *db = query.Database();
    PGconn *c = db->EnsureConnected();
    if (!c) throw EDatabaseError(QString("Banco de dados '%1' não conectado").arg(query.DatabaseName));
    MasterLink::fill(query, params, master, q.fromMaster);
    BindBuf b = bindValues(q, params);
    const QByteArray text = q.parsed.text.toUtf8();
    if (text.trimmed().isEmpty())
        throw EDatabaseError(QString("%1A consulta não tem texto SQL").arg(query.Name.isEmpty() ? "" : query.Name + ": "));
    // The answer of the statement sent ahead, when it is this very one.
    if (PGresult *ahead = std::exchange(q.ahead, nullptr)) {
        bool same = !q.prepared && q.aheadOn == db->ConnectionId() && q.aheadText == text &&
                    q.aheadTypes == b.types && q.aheadValues.size() == b.ptrs.size();
        for (size_t i = 0; same && i < b.ptrs.size(); ++i)
            same = b.ptrs[i] ? !q.aheadValues[i].isNull() && q.aheadValues[i] == b.ptrs[i] : q.aheadValues[i].isNull();
        q.aheadText.clear();
        if (same) {
            if (!ResultOk(ahead)) ThrowError(c, ahead);
            q.rowsAffected = QByteArray(PQcmdTuples(ahead)).toInt();
            return ahead;
        }
        PQclear(ahead);
    }
    PGresult *r = nullptr;
    FlushReleases(c);
    if (fetchBlock > 0 && readsRows(text)) {
        const bool whole = std::exchange(q.wholeNext, false);
        if (!whole && PQtransactionStatus(c) == PQTRANS_IDLE && !hasWindow(text) &&
            (r = openBounded(q, db, c, text, b, fetchBlock))) {
            q.rowsAffected = PQntuples(r);
            return r;
        }
        if ((r = openCursor(q, db, c, text, b, fetchBlock))) {
            q.rowsAffected = PQntuples(r);
            return r;
        }
    }
    if (q.prepared) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (q.preparedOn != db->ConnectionId() || q.stmtName.isEmpty()) {
                const QByteArray name = newStatementName("q");
                PGresult *pr = PQprepare(c, name.constData(), text.constData(), b.count(), b.types.data());
                if (!ResultOk(pr)) ThrowError(c, pr);
                PQclear(pr);
                StatementPrepared(c, name);
                q.stmtName = name;
                q.preparedOn = db->ConnectionId();
            }
            r = PQexecPrepared(c, q.stmtName.constData(), b.count(), b.ptrs.data(), nullptr, nullptr, 0);
            // The session lost it (reset by its owner): prepare once more.
            const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
            if (attempt == 0 && state && qstrcmp(state, "26000") == 0 && !db->InTransaction()) {
                PQclear(r);
                r = nullptr;
                q.stmtName.clear();
                continue;
            }
            break;
        }
    } else {
        r = PQexecParams(c, text.constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr, nullptr, 0);
    }
    if (!r || !ResultOk(r)) ThrowError(c, r);
    q.rowsAffected = QByteArray(PQcmdTuples(r)).toInt();
    return r;
}

void TQuery::SendAhead() {
    if (Active() || q->prepared || DataSource) return;
    TParams &params = Params();
    TDatabase *db = Database();
    PGconn *c = db->EnsureConnected();   // what another query sent is collected first
    if (!c) return;
    dropAhead(*q);
    BindBuf b = bindValues(*q, params);
    const QByteArray text = q->parsed.text.toUtf8();
    if (!readsRows(text)) return;
    FlushReleases(c);
    const PGTransactionStatusType st = PQtransactionStatus(c);
    if (st != PQTRANS_IDLE && st != PQTRANS_INTRANS) return;
    // Inside the caller's transaction a failure must not abort it before
    // the open reports it: the statement goes in a savepoint of its own.
    const bool savepoint = st == PQTRANS_INTRANS;
    if (savepoint) {
        PGresult *r = ExecText(c, "SAVEPOINT erp_adiante");
        const bool ok = r && ResultOk(r);
        PQclear(r);
        if (!ok) return;
    }
    if (!PQsendQueryParams(c, text.constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr, nullptr, 0)) {
        if (savepoint) PQclear(ExecText(c, "RELEASE SAVEPOINT erp_adiante"));
        return;
    }
    q->aheadText = text;
    q->aheadTypes = b.types;
    q->aheadValues.clear();
    for (const char *v : b.ptrs) q->aheadValues.push_back(v ? QByteArray(v) : QByteArray());
    q->aheadOn = db->ConnectionId();
    onItsWay()[c] = OnItsWay{q.get(), savepoint};
}

QVariant TQuery::AheadValue(const QString &field) {
    if (!q->ahead && q->aheadOn) sessionOf(DatabaseName, q->aheadOn);   // collects it
    PGresult *r = q->ahead;
    if (!r || PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) == 0) return {};
    const int col = PQfnumber(r, field.toUtf8().constData());
    if (col < 0 || PQgetisnull(r, 0, col)) return {};
    return QString::fromUtf8(PQgetvalue(r, 0, col), PQgetlength(r, 0, col));
}

void TQuery::InternalOpen() {
    TParams &params = Params();
    // Follow the master: reopen on its moves.
    if (DataSource != q->linked) {
        if (q->linked) q->linked->RemoveDataLink(q->linkId);
        q->linked = DataSource;
        q->linkId = 0;
        if (DataSource) {
            q->linkId = DataSource->AddDataLink([this](TDataSource *src, TDataEvent e, TField *) {
                if (e == TDataEvent::deDestroy) {
                    if (q->linked == src) {
                        q->linked = nullptr;
                        q->linkId = 0;
                    }
                    if (DataSource == src) DataSource = nullptr;
                    return;
                }
                if (src->DataSet() == this) return;
                if (e == TDataEvent::deScroll || e == TDataEvent::deDataSetChange || e == TDataEvent::deRecordChange) {
                    if (Active()) {
                        Close();
                        Open();
                    }
                }
            });
        }
    }
    // A block of 0 rows is a list known to hold few (the rows of one record):
    // it reads them all as it opens, in one statement, even on demand; a held
    // cursor would cost more round trips than its rows.
    PGresult *r = runQuery(*this, *q, params, DataSource, FetchOnDemand && FetchBlock > 0 ? FetchBlock : 0);
    q->openedWith = q->sql;
    q->open = true;
    SetResult(r, Database()->Handle());
    SetMoreRows(q->bounded || !q->cursor.isEmpty());
}

static EDatabaseError sessionGone(const TQuery &query) {
    return EDatabaseError(QString("%1O restante da consulta não pode mais ser lido: a sessão em que ela foi "
                                  "aberta não está mais em uso. Abra a consulta novamente.")
                              .arg(query.Name.isEmpty() ? "" : query.Name + ": "));
}

static void endBounded(TQuery::QImpl &q) {
    q.bounded = false;
    q.readText.clear();
    q.readArgs.clear();
    q.served.clear();
    q.servedRows = 0;
}

static void closeCursor(TQuery &query, TQuery::QImpl &q) {
    endBounded(q);
    if (q.cursor.isEmpty()) return;
    if (PGconn *c = sessionOf(query.DatabaseName, q.cursorOn)) ReleaseCursor(c, q.cursor);
    q.cursor.clear();
    q.cursorOn = 0;
}

// Later blocks of a bounded list: the statement is read again up to the rows
// asked for (by a bounded reading while the list is short, then through a
// held cursor of the whole statement, which goes on from there), and the
// rows already handed over must be at its head, unchanged. Then the list
// the user sees is one reading of the statement; otherwise it changed in
// between (a row inserted, deleted or updated, by anyone) and says so.
PGresult *TQuery::ReadAgain(int rows, int &skip) {
    constexpr qint64 kBoundedRows = 1000;   // beyond this, one held cursor costs less than re-reading
    PGconn *c = sessionOf(DatabaseName, q->cursorOn);
    if (!c) {
        endBounded(*q);
        throw sessionGone(*this);
    }
    FlushReleases(c);
    const qint64 held = q->servedRows;
    // what was handed over, kept apart: a reading through a cursor ends the bounded one
    const std::vector<QImpl::Served> served = q->served;
    const qint64 upTo = rows > 0 ? held + rows : 0;
    PGresult *r = nullptr;
    if (upTo > 0 && upTo <= kBoundedRows) r = readBounded(c, q->readText, q->readArgs, upTo);
    if (!r) {
        const QByteArray text = q->readText;
        BindBuf args = q->readArgs;
        args.finish();
        endBounded(*q);
        r = openCursor(*q, Database(), c, text, args, int(upTo));
        if (!r) {   // not readable through a cursor: the whole statement once more
            CursorStep step(c);
            r = PQexecParams(c, text.constData(), args.count(), args.types.data(), args.ptrs.data(), nullptr,
                             nullptr, 0);
            const bool ok = r && ResultOk(r);
            step.End(ok);
            if (!ok) ThrowError(c, r);
        }
    }
    if (!servedAgain(served, held, r)) {
        PQclear(r);
        closeCursor(*this, *q);
        q->wholeNext = true;
        throw EDataSetChanged(QString("%1Os dados da consulta foram alterados desde que ela foi aberta.")
                                  .arg(Name.isEmpty() ? "" : Name + ": "));
    }
    skip = int(held);
    if (q->bounded) {
        if (PQntuples(r) < upTo) {
            endBounded(*q);   // all there
        } else {
            serve(*q, r, int(held));
        }
    }
    return r;
}

PGresult *TQuery::InternalFetch(int rows, int &skip) {
    if (q->bounded) return ReadAgain(rows, skip);
    if (q->cursor.isEmpty()) return nullptr;
    PGconn *c = sessionOf(DatabaseName, q->cursorOn);
    if (!c) {
        q->cursor.clear();
        throw sessionGone(*this);
    }
    FlushReleases(c);
    CursorStep step(c);
    PGresult *r = step.RunThenEnd(fetchText(q->cursor, rows));
    if (!r || !ResultOk(r)) {
        const QByteArray state = sqlState(r);
        step.End(false);
        closeCursor(*this, *q);
        if (state == "34000") {
            PQclear(r);
            throw EDatabaseError(QString("%1O restante da consulta não pode mais ser lido: a transação em que ela "
                                         "foi aberta foi desfeita. Abra a consulta novamente.")
                                     .arg(Name.isEmpty() ? "" : Name + ": "),
                                 QString::fromLatin1(state));
        }
        ThrowError(c, r);
    }
    step.End(true);
    if (rows <= 0 || PQntuples(r) < rows) closeCursor(*this, *q);
    return r;
}

void TQuery::InternalClose() {
    closeCursor(*this, *q);
    q->open = false;
    q->openedWith.clear();
}

void TQuery::ExecSQL() {
    CheckTextChanged();
    TParams &params = Params();
    PQclear(runQuery(*this, *q, params, DataSource));
}

void TQuery::InternalApply(TUpdateKind kind, int row) {
    // A bounded list is read to its end before the dataset changes the
    // database: the rows it holds stay one reading, its own changes on top.
    if (q->bounded) FetchAll();
    if (UpdateObject) {
        UpdateObject->Apply(this, kind, row);
        return;
    }
    TDataSet::InternalApply(kind, row);
}

// ---------------------------------------------------------------- update object

struct TUpdateSQL::Impl {
    struct Stmt {
        QString text;
        bool empty = true;
        ParsedSql parsed;
        std::vector<std::pair<int, bool>> map;   // field index, old value
        const TDataSet *mapFor = nullptr;
        QByteArray prepName;
        PGconn *prepConn = nullptr;
        quint64 prepConnId = 0;   // the database's connection id when prepared
    };
    Stmt stmts[3];
    bool batch = false;
    // The batch's statements sent down the session without waiting for each
    // answer (one round trip for the whole apply); `sent` answers are owed,
    // `first` keeps the first failure.
    PGconn *pipe = nullptr;
    long sent = 0, got = 0;
    PGresult *first = nullptr;
    bool lost = false;
    // Reads the answers already there; with `wait` until every one owed and
    // the batch's end are in.
    void pump(bool wait);
    void keep(PGresult *r) {
        if (!first && PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK &&
            PQresultStatus(r) != PGRES_PIPELINE_SYNC)
            first = r;
        else
            PQclear(r);
    }
    // Leaves the session as it was for the next statement (blocking, one at a time).
    void closePipe() {
        if (!pipe) return;
        PQexitPipelineMode(pipe);
        PQsetnonblocking(pipe, 0);
        pipe = nullptr;
        sent = got = 0;
    }
    static void releaseStatement(Stmt &s) {
        if (!s.prepName.isEmpty() && s.prepConn) ReleaseStatement(s.prepConn, s.prepName);
        s.prepName.clear();
        s.prepConn = nullptr;
        s.prepConnId = 0;
    }
};

TUpdateSQL::TUpdateSQL() : d(std::make_unique<Impl>()) {}
TUpdateSQL::~TUpdateSQL() {
    for (auto &s : d->stmts) Impl::releaseStatement(s);
}


QStringList &TUpdateSQL::SQL(TUpdateKind kind) {
    switch (kind) {
    case TUpdateKind::ukInsert: return InsertSQL;
    case TUpdateKind::ukDelete: return DeleteSQL;
    default: return ModifySQL;
    }
}

void TUpdateSQL::Impl::pump(bool wait) {
    bool synced = false;
    for (;;) {
        // what is still queued goes out as the server takes it
        const int flushed = PQflush(pipe);
        if (flushed < 0 || !PQconsumeInput(pipe)) {
            lost = true;
            return;
        }
        // an answer ends with a null; a second null in a row: nothing more now
        bool ended = false;
        while (!PQisBusy(pipe)) {
            PGresult *r = PQgetResult(pipe);
            if (!r) {
                if (std::exchange(ended, true)) break;
                continue;
            }
            ended = false;
            if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) synced = true;
            else ++got;
            keep(r);
            if (synced) break;
        }
        if (!wait || synced) return;
        // nothing to read yet: wait for the server (or for room to write)
        pollfd p{PQsocket(pipe), short(POLLIN | (flushed == 1 ? POLLOUT : 0)), 0};
        if (poll(&p, 1, -1) < 0 && errno != EINTR) {
            lost = true;
            return;
        }
    }
}

void TUpdateSQL::BeginBatch() {
    d->batch = true;
    for (auto &s : d->stmts) s.mapFor = nullptr;
}

// Ends the batch sent down the session: its answers read, the session as it
// was; the first failure raised after the statements are released.
void TUpdateSQL::EndBatch() {
    PGconn *c = d->pipe;
    bool lost = false;
    PGresult *error = nullptr;
    if (c) {
        if (!d->lost && !PQpipelineSync(c)) d->lost = true;
        if (!d->lost) d->pump(true);
        lost = std::exchange(d->lost, false);
        d->closePipe();
        error = std::exchange(d->first, nullptr);
    }
    d->batch = false;
    for (auto &s : d->stmts) {
        Impl::releaseStatement(s);
        s.mapFor = nullptr;
    }
    if (error) ThrowError(c, error);
    if (lost) ThrowError(c, nullptr, QStringLiteral("A conexão com o banco de dados foi perdida."));
}

void TUpdateSQL::Apply(TDataSet *dataSet, TUpdateKind kind, int row) {
    Impl::Stmt &s = d->stmts[int(kind)];
    const QString text = SQL(kind).join("\n");
    if (text != s.text || (s.text.isEmpty() && s.empty && !text.isEmpty())) {
        // Replaced at run time: parse again, forget the prepared form.
        Impl::releaseStatement(s);
        s = Impl::Stmt();
        s.text = text;
        s.empty = IsOnlyComments(text);
        if (!s.empty) s.parsed = ParseSql(text);
    }
    if (s.empty) return;
    if (!d->batch || s.mapFor != dataSet) {
        s.map.clear();
        for (const QString &name : s.parsed.names) {
            if (TField *f = dataSet->FindField(name)) {
                s.map.emplace_back(f->Index(), false);
            } else if (name.startsWith("OLD_", Qt::CaseInsensitive) && dataSet->FindField(name.mid(4))) {
                s.map.emplace_back(dataSet->FindField(name.mid(4))->Index(), true);
            } else {
                throw EDatabaseError(
                    QString("O parâmetro '%1' da instrução de atualização não corresponde a nenhum campo de '%2'")
                        .arg(name, dataSet->Name));
            }
        }
        s.mapFor = dataSet;
    }
    TDatabase *db = nullptr;
    if (auto *query = dynamic_cast<TQuery *>(dataSet)) db = query->Database();
    else db = TDatabase::FindDatabase(DatabaseName);
    if (!db) throw EDatabaseError(QString("Banco de dados '%1' não encontrado").arg(DatabaseName));
    PGconn *c = d->pipe ? d->pipe : db->EnsureConnected();
    if (!d->pipe) FlushReleases(c);

    BindBuf b;
    b.reserve(s.map.size());
    for (const auto &[index, old] : s.map) {
        const TField *f = dataSet->Fields(index);
        b.add(old ? dataSet->RowOldValue(row, index) : dataSet->RowValue(row, index), f->DataType());
    }
    b.finish();
    PGresult *r = nullptr;
    if (d->batch && (d->pipe || PQpipelineStatus(c) == PQ_PIPELINE_OFF)) {
        if (!d->pipe) {
            if (!PQenterPipelineMode(c)) ThrowError(c, nullptr);
            PQsetnonblocking(c, 1);
            d->pipe = c;
        }
        const bool prepare = s.prepConn != c || s.prepConnId != db->ConnectionId() || s.prepName.isEmpty();
        if (prepare) {
            const QByteArray name = newStatementName("u");
            if (!PQsendPrepare(c, name.constData(), s.parsed.text.toUtf8().constData(), b.count(), b.types.data()))
                d->lost = true;
            ++d->sent;
            StatementPrepared(c, name);
            s.prepName = name;
            s.prepConn = c;
            s.prepConnId = db->ConnectionId();
        }
        if (!d->lost &&
            !PQsendQueryPrepared(c, s.prepName.constData(), b.count(), b.ptrs.data(), nullptr, nullptr, 0))
            d->lost = true;
        ++d->sent;
        if (!d->lost) d->pump(false);
        if (d->lost) EndBatch();   // raises
        return;
    }
    if (d->batch) {
        if (s.prepConn != c || s.prepConnId != db->ConnectionId() || s.prepName.isEmpty()) {
            const QByteArray name = newStatementName("u");
            PGresult *pr = PQprepare(c, name.constData(), s.parsed.text.toUtf8().constData(), b.count(),
                                     b.types.data());
            if (!ResultOk(pr)) ThrowError(c, pr);
            PQclear(pr);
            StatementPrepared(c, name);
            s.prepName = name;
            s.prepConn = c;
            s.prepConnId = db->ConnectionId();
        }
        r = PQexecPrepared(c, s.prepName.constData(), b.count(), b.ptrs.data(), nullptr, nullptr, 0);
    } else {
        r = PQexecParams(c, s.parsed.text.toUtf8().constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr,
                         nullptr, 0);
    }
    if (!r || !ResultOk(r)) ThrowError(c, r);
    PQclear(r);
}

// ---------------------------------------------------------------- stored routines

void TStoredProc::ExecProc() {
    if (!IsQualifiedIdentifier(StoredProcName))
        throw EDatabaseError(QString("Nome de rotina inválido: '%1'").arg(StoredProcName));
    TDatabase *db = TDatabase::FindDatabase(DatabaseName);
    if (!db) throw EDatabaseError(QString("Banco de dados '%1' não encontrado").arg(DatabaseName));
    PGconn *c = db->EnsureConnected();

    // A procedure is called with CALL, a function with SELECT.
    static QHash<QString, bool> isProcedure;
    const QString key = StoredProcName.toLower();
    if (!isProcedure.contains(key)) {
        const QStringList parts = key.split('.');
        QVariantList args;
        QString sql;
        if (parts.size() >= 2) {
            sql = "SELECT p.prokind FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                  "WHERE n.nspname = $1 AND p.proname = $2 LIMIT 1";
            args << parts[parts.size() - 2] << parts.last();
        } else {
            sql = "SELECT prokind FROM pg_proc WHERE proname = $1 AND pg_function_is_visible(oid) LIMIT 1";
            args << parts.last();
        }
        PGresult *r = Run(c, sql, args);
        const bool proc = PQntuples(r) > 0 && PQgetvalue(r, 0, 0)[0] == 'p';
        const bool found = PQntuples(r) > 0;
        PQclear(r);
        if (found) isProcedure.insert(key, proc);
        else if (parts.size() >= 2) {
            // Unknown routine: let the server say so.
        }
    }
    const bool proc = isProcedure.value(key, false);
    BindBuf b;
    QStringList marks;
    for (int i = 0; i < params_.Count(); ++i) {
        const TParam &p = params_[i];
        if (p.Name.compare("Result", Qt::CaseInsensitive) == 0) continue;
        b.add(p.Value, p.DataType);
        marks << "$" + QString::number(b.count());
    }
    const QString sql = QString(proc ? "CALL %1(%2)" : "SELECT %1(%2)").arg(StoredProcName, marks.join(", "));
    b.finish();
    PGresult *r = PQexecParams(c, sql.toUtf8().constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr,
                               nullptr, 0);
    if (!r || !ResultOk(r)) ThrowError(c, r);
    constexpr Oid kVoid = 2278;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && PQnfields(r) > 0 && PQftype(r, 0) != kVoid) {
        const Oid oid = PQftype(r, 0);
        QVariant v;
        if (!PQgetisnull(r, 0, 0))
            v = FromText(PQgetvalue(r, 0, 0), PQgetlength(r, 0, 0), TypeFromOid(oid), oid, StyleOf(c));
        TParam *res = params_.FindParam("Result");
        if (!res) res = &params_.Add("Result");
        res->Value = v;
        res->DataType = TypeFromOid(oid);
    }
    PQclear(r);
}

// ---------------------------------------------------------------- data sources

TDataSource::~TDataSource() {
    Dispatch(TDataEvent::deDestroy, nullptr);
    if (dataSet_) dataSet_->RemoveObserver(this);
    dataSet_ = nullptr;
}

void TDataSource::SetDataSet(TDataSet *ds) {
    if (ds == dataSet_) return;
    if (dataSet_) dataSet_->RemoveObserver(this);
    dataSet_ = ds;
    if (ds) ds->AddObserver(this);
    if (ds && ds->Active()) {
        Dispatch(TDataEvent::deStateChange, nullptr);
        Dispatch(TDataEvent::deDataSetChange, nullptr);
    } else {
        Dispatch(TDataEvent::deStateChange, nullptr);
    }
}

void TDataSource::NotifyDataChange(TField *field) {
    Dispatch(field ? TDataEvent::deFieldChange : TDataEvent::deDataSetChange, field);
}

void TDataSource::NotifyStateChange() { Dispatch(TDataEvent::deStateChange, nullptr); }

int TDataSource::AddDataLink(TDataLink link) {
    const int id = nextLink_++;
    links_.emplace_back(id, std::move(link));
    return id;
}

void TDataSource::RemoveDataLink(int id) {
    links_.erase(std::remove_if(links_.begin(), links_.end(), [id](const auto &l) { return l.first == id; }),
                 links_.end());
}

void TDataSource::Dispatch(TDataEvent event, TField *field) {
    switch (event) {
    case TDataEvent::deStateChange:
        if (OnStateChange) OnStateChange(this);
        break;
    case TDataEvent::deFieldChange: {
        const auto listeners = fieldListeners;
        for (const auto &l : listeners)
            if (l) l(field);
        if (OnDataChange) OnDataChange(this);
        break;
    }
    case TDataEvent::deDataSetChange: case TDataEvent::deScroll: case TDataEvent::deRecordChange:
        if (OnDataChange) OnDataChange(this);
        break;
    default:
        break;
    }
    // A link may remove itself (or others) while running: each is called
    // only while it is still bound. The ids grow as links are added and a
    // removal keeps the order, so a link is looked up by halving.
    const auto links = links_;
    for (const auto &[id, link] : links) {
        const auto it = std::lower_bound(links_.begin(), links_.end(), id,
                                         [](const std::pair<int, TDataLink> &l, int v) { return l.first < v; });
        if (it != links_.end() && it->first == id && link) link(this, event, field);
    }
}

} // namespace data
