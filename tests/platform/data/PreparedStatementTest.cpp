// Server-side prepared statements: released when their text changes, when
// their query goes and when a lent session is handed back; a release inside
// an aborted transaction waits for its end.
#include "DataFixture.h"

#include <libpq-fe.h>

using namespace data;

namespace {

// The view lists only the statements of the session that asks, so the count must run on the
// connection under test. PQexec prepares nothing itself, and a failed query gives -1, which cannot
// pass for an expected 0 or 1.
int preparedOn(PGconn *c) {
    PGresult *r = PQexec(c, "SELECT count(*) FROM pg_prepared_statements");
    const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

} // namespace

TEST_F(DataTest, PreparedStatementsAreReleasedWithTheirTextAndTheirQuery) {
    db.Open();
    {
        TQuery q;
        for (int i = 1; i <= 5; ++i) {
            Set(q, QString("SELECT %1 + :N AS v").arg(i));
            q.Prepare();
            q.ParamByName("N").SetAsInteger(1);
            q.Open();
            EXPECT_EQ(q.FieldByName("v").AsInteger(), i + 1);
            // Each pass has a new text, so a statement left over from the pass before would make
            // this 2.
            EXPECT_EQ(preparedOn(db.Handle()), 1) << i;
        }
        q.UnPrepare();
        EXPECT_EQ(preparedOn(db.Handle()), 0);
        q.Close();
        q.Prepare();
        q.Open();
        EXPECT_EQ(preparedOn(db.Handle()), 1);
    }
    EXPECT_EQ(preparedOn(db.Handle()), 0);

    // A release inside a transaction that failed runs after its end.
    testdb::Exec("CREATE TABLE t_data.num (n integer)");
    TQuery q;
    Set(q, "SELECT count(*) AS c FROM t_data.num WHERE n > :N");
    q.Prepare();
    q.ParamByName("N").SetAsInteger(0);
    db.StartTransaction();
    q.Open();
    // The division by zero aborts the transaction. From here the server refuses commands until the
    // rollback, a release among them.
    EXPECT_THROW(db.Execute("SELECT 1 / 0"), EDatabaseError);
    Set(q, "SELECT 2 AS c"); // text changed while the transaction is aborted
    q.Params();
    db.Rollback();
    // Counted only after the rollback, because inside the aborted transaction the count itself
    // would fail and give -1.
    EXPECT_EQ(preparedOn(db.Handle()), 0);
}

TEST_F(DataTest, NoPreparedStatementStaysOnALentSessionHandedBack) {
    testdb::Exec("CREATE TABLE t_data.item (id integer PRIMARY KEY, nome varchar(20))");
    testdb::Exec("INSERT INTO t_data.item VALUES (1, 'um'), (2, 'dois')");
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside the host's transaction" : "outside a transaction");
        // The test opens this connection and finishes it; db only borrows it between SetHandle and
        // Close.
        PGconn *host = PQconnectdb(testdb::ConnectionString("vorna").toUtf8().constData());
        ASSERT_EQ(PQstatus(host), CONNECTION_OK);
        if (inTransaction) PQclear(PQexec(host, "BEGIN"));
        db.SetHandle(host);
        TQuery q;
        TUpdateSQL upd;
        upd.ModifySQL << "UPDATE t_data.item SET nome = :NOME WHERE id = :OLD_ID";
        Set(q, "SELECT * FROM t_data.item ORDER BY id");
        q.CachedUpdates = true;
        q.UpdateObject = &upd;
        q.Prepare();
        q.Open();
        q.Edit();
        q.FieldByName("nome").SetAsString("outro");
        q.Post();
        q.ApplyUpdates(); // its statements go with the batch
        EXPECT_EQ(preparedOn(host), 1);
        db.Close();
        // The query still exists here, so it is Close that released the statement. PQfinish also
        // runs before the query is destroyed at the end of the pass, so nothing of it may still
        // need the host by then.
        EXPECT_EQ(preparedOn(host), 0);
        if (inTransaction) {
            // The release must neither end nor abort the host's transaction; a failed command
            // would show PQTRANS_INERROR instead.
            EXPECT_EQ(PQtransactionStatus(host), PQTRANS_INTRANS); // the host's work goes on
            PQclear(PQexec(host, "ROLLBACK"));
        }
        PQfinish(host);
    }
}

// Text without parameters, text with one and text given straight to the connection are each tried
// with a second statement.
TEST_F(DataTest, OneTextNeverRunsTwoStatements) {
    testdb::Exec("CREATE TABLE t_data.alvo (x integer)");
    TQuery q;
    Set(q, "SELECT 1 AS a; DROP TABLE t_data.alvo");
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_THROW(q.ExecSQL(), EDatabaseError);
    Set(q, "SELECT :A AS a; DROP TABLE t_data.alvo");
    q.ParamByName("A").SetAsInteger(1);
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_THROW(db.Execute("SELECT 1; DROP TABLE t_data.alvo"), EDatabaseError);
    // The exceptions alone would not show that the DROP had no effect; the table still being there
    // does.
    EXPECT_EQ(
        testdb::Scalar("SELECT count(*) FROM pg_tables WHERE schemaname = 't_data' AND tablename = 'alvo'")
            .toInt(),
        1);
}
