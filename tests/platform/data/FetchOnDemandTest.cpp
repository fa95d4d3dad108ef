// Results read on demand: a query with FetchOnDemand holds its first block
// after the open and reads the rest through a server cursor only when a walk,
// a count or a search needs it, inside or outside the caller's transaction.
#include "DataFixture.h"

#include <libpq-fe.h>

#include <functional>

using namespace data;

namespace {

constexpr int kRows = 1000;
constexpr int kBlock = 100;

class FetchOnDemand : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        testdb::Exec("CREATE TABLE t_data.titulo (id integer PRIMARY KEY, nome varchar(40), valor numeric(15,2))");
        testdb::Exec("INSERT INTO t_data.titulo SELECT g, 'Título ' || g, g * 1.5 FROM generate_series(1, 1000) g");
    }

    void OpenTitles(TQuery &q, const QString &sql = "SELECT id, nome, valor FROM t_data.titulo ORDER BY id") {
        Set(q, sql);
        q.FetchOnDemand = true;
        q.FetchBlock = kBlock;
        q.Open();
    }

    int Cursors() { return db.ExecuteScalar("SELECT count(*) FROM pg_cursors WHERE name LIKE 'erp%'").toInt(); }
    PGTransactionStatusType Session() { return PQtransactionStatus(db.Handle()); }
};

} // namespace

TEST_F(FetchOnDemand, TheOpenHoldsTheFirstBlockAndAWalkReadsEveryRowInOrder) {
    TQuery q;
    OpenTitles(q);
    EXPECT_EQ(q.LoadedCount(), kBlock);
    EXPECT_TRUE(q.CanFetchMore());
    EXPECT_EQ(Cursors(), 1);
    EXPECT_EQ(Session(), PQTRANS_IDLE);   // the session is left as it was

    int seen = 0;
    Currency total;
    for (q.First(); !q.Eof(); q.Next()) {
        ++seen;
        ASSERT_EQ(q.FieldByName("ID").AsInteger(), seen);
        total += q.FieldByName("VALOR").AsCurrency();
    }
    EXPECT_EQ(seen, kRows);
    EXPECT_EQ(total, Currency::FromUnits(750750));   // 1.5 * (1 + ... + 1000)
    EXPECT_FALSE(q.CanFetchMore());
    EXPECT_EQ(Cursors(), 0);   // read to the end: closed on the server
    EXPECT_EQ(q.RecordCount(), kRows);
}

TEST_F(FetchOnDemand, WhatNeedsTheWholeResultFetchesTheRest) {
    struct Case {
        const char *what;
        std::function<void(TQuery &)> act;
        int recNo;   // where the query stands afterwards
    };
    const Case cases[] = {
        {"RecordCount", [](TQuery &q) { EXPECT_EQ(q.RecordCount(), kRows); }, 1},
        {"Last", [](TQuery &q) { q.Last(); }, kRows},
        {"Locate of the last key", [](TQuery &q) { EXPECT_TRUE(q.Locate("ID", kRows)); }, kRows},
        {"Locate of a key that is not there",
         [](TQuery &q) { EXPECT_FALSE(q.Locate("NOME", "Título 1001")); }, 1},
        {"RecNo past the block", [](TQuery &q) { q.SetRecNo(950); }, 950},
        {"MoveBy past the block", [](TQuery &q) { EXPECT_EQ(q.MoveBy(2 * kRows), kRows - 1); }, kRows},
        {"a row read by index",
         [](TQuery &q) { EXPECT_EQ(q.FieldByName("NOME").ValueAt(kRows - 1).toString(), "Título 1000"); }, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TQuery q;
        OpenTitles(q);
        c.act(q);
        EXPECT_EQ(q.RecNo(), c.recNo);
        EXPECT_EQ(q.LoadedCount(), kRows);
    }
}

TEST_F(FetchOnDemand, AnAppendedRowGoesAfterTheLastOneOfTheServer) {
    TQuery q;
    OpenTitles(q);
    q.CachedUpdates = true;
    q.Append();
    q.FieldByName("ID").SetAsInteger(5000);
    q.Post();
    EXPECT_EQ(q.RecNo(), kRows + 1);
    q.Last();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 5000);
    q.Prior();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), kRows);
}

TEST_F(FetchOnDemand, ValuesAreBoundInTheCursorsStatement) {
    TQuery q;
    OpenTitles(q, "SELECT id FROM t_data.titulo WHERE id > :DESDE AND nome <> :NOME ORDER BY id");
    // reopened with values: a quote and a backslash stay values
    q.Close();
    q.ParamByName("DESDE").SetAsInteger(10);
    q.ParamByName("NOME").SetAsString("x'; DROP TABLE t_data.titulo; --\\");
    q.Open();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 11);
    EXPECT_EQ(q.RecordCount(), kRows - 10);
    EXPECT_EQ(testdb::Rows("SELECT count(*) FROM t_data.titulo")[0][0].toInt(), kRows);
}

TEST_F(FetchOnDemand, ShortResultsAndClosedQueriesLeaveNoCursor) {
    TQuery small;
    OpenTitles(small, "SELECT id FROM t_data.titulo WHERE id <= 30 ORDER BY id");
    EXPECT_EQ(small.LoadedCount(), 30);
    EXPECT_FALSE(small.CanFetchMore());
    EXPECT_EQ(Cursors(), 0);

    TQuery q;
    OpenTitles(q);
    EXPECT_EQ(Cursors(), 1);
    q.Close();
    EXPECT_EQ(Cursors(), 0);
    {
        TQuery gone;
        OpenTitles(gone);
        EXPECT_EQ(Cursors(), 1);
    }
    EXPECT_EQ(Cursors(), 0);
    // a text change closes it too
    OpenTitles(q);
    q.SQL() << "-- outra";
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(Cursors(), 0);
}

TEST_F(FetchOnDemand, InsideTheCallersTransactionTheFetchesLeaveItAsItWas) {
    db.StartTransaction();
    db.Execute("INSERT INTO t_data.titulo VALUES (1001, 'da transação', 1)");
    TQuery q;
    OpenTitles(q);
    EXPECT_EQ(Session(), PQTRANS_INTRANS);
    EXPECT_TRUE(q.Locate("ID", 1001));   // sees the transaction's own row
    EXPECT_EQ(q.RecordCount(), kRows + 1);
    EXPECT_EQ(Session(), PQTRANS_INTRANS);
    db.Commit();
    EXPECT_EQ(testdb::Rows("SELECT count(*) FROM t_data.titulo")[0][0].toInt(), kRows + 1);

    // the transaction ends between two blocks: committed, the rest still reads
    db.StartTransaction();
    TQuery held;
    OpenTitles(held);
    db.Commit();
    EXPECT_EQ(held.RecordCount(), kRows + 1);
}

TEST_F(FetchOnDemand, ARollbackBetweenTwoBlocksIsToldAndTheSessionGoesOn) {
    db.StartTransaction();
    TQuery q;
    q.Name = "Q_Titulos";
    OpenTitles(q);
    db.Rollback();
    try {
        q.FetchMore();
        FAIL() << "the rest of a result its transaction took away was read";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "Q_Titulos: O restante da consulta não pode mais ser lido: a transação em que ela foi "
                               "aberta foi desfeita. Abra a consulta novamente.");
    }
    EXPECT_FALSE(q.CanFetchMore());
    EXPECT_EQ(q.LoadedCount(), kBlock);   // the rows held stay
    EXPECT_EQ(Session(), PQTRANS_IDLE);

    // inside a later transaction the same failure does not abort it
    TQuery other;
    OpenTitles(other);
    db.StartTransaction();
    db.Execute("INSERT INTO t_data.titulo VALUES (2001, 'segue', 1)");
    PQclear(PQexec(db.Handle(), "CLOSE ALL"));   // the cursor goes while the transaction runs
    EXPECT_THROW(other.FetchMore(), EDatabaseError);
    EXPECT_EQ(Session(), PQTRANS_INTRANS);
    db.Commit();
    EXPECT_EQ(testdb::Rows("SELECT count(*) FROM t_data.titulo WHERE id = 2001")[0][0].toInt(), 1);
}

TEST_F(FetchOnDemand, StatementsNoCursorCanReadRunAsTheyAre) {
    db.StartTransaction();
    TQuery q;
    OpenTitles(q, "SELECT id FROM t_data.titulo WHERE id <= 500 ORDER BY id FOR UPDATE");
    EXPECT_EQ(q.LoadedCount(), 500);
    EXPECT_FALSE(q.CanFetchMore());
    EXPECT_EQ(Session(), PQTRANS_INTRANS);
    db.Commit();

    TQuery w;
    OpenTitles(w, "WITH novo AS (INSERT INTO t_data.titulo VALUES (3001, 'novo', 1) RETURNING id) SELECT id FROM novo");
    EXPECT_EQ(w.RecordCount(), 1);
    EXPECT_EQ(testdb::Rows("SELECT count(*) FROM t_data.titulo WHERE id = 3001")[0][0].toInt(), 1);

    // a statement that fails says why, as it would without the cursor
    TQuery bad;
    Set(bad, "SELECT * FROM t_data.nao_existe");
    bad.FetchOnDemand = true;
    try {
        bad.Open();
        FAIL();
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.SqlState(), "42P01");
    }
}
