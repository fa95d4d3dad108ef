// Results read on demand: a query with FetchOnDemand holds its first block
// after the open and reads the rest only when a walk, a count or a search
// needs it. Inside the caller's transaction it reads through a server cursor;
// outside one, each block is a bounded reading of the statement, and rows
// that changed between two readings are said, never shown mixed.
#include "DataFixture.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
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
    EXPECT_EQ(Cursors(), 0);              // a bounded reading keeps nothing on the server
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

TEST_F(FetchOnDemand, ValuesAreBoundInTheStatementAndKeptForItsLaterBlocks) {
    TQuery q;
    OpenTitles(q, "SELECT id FROM t_data.titulo WHERE id > :DESDE AND nome <> :NOME ORDER BY id");
    // reopened with values: a quote and a backslash stay values
    q.Close();
    q.ParamByName("DESDE").SetAsInteger(10);
    q.ParamByName("NOME").SetAsString("x'; DROP TABLE t_data.titulo; --\\");
    q.Open();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 11);
    // a value changed after the open is for the next open: the later blocks
    // read the statement as it was opened
    q.ParamByName("DESDE").SetAsInteger(500);
    EXPECT_EQ(q.FieldByName("ID").ValueAt(kBlock).toInt(), kBlock + 11);
    EXPECT_EQ(q.RecordCount(), kRows - 10);
    EXPECT_EQ(testdb::Rows("SELECT count(*) FROM t_data.titulo")[0][0].toInt(), kRows);
}

TEST_F(FetchOnDemand, ShortResultsAndClosedQueriesLeaveNoCursor) {
    TQuery small;
    OpenTitles(small, "SELECT id FROM t_data.titulo WHERE id <= 30 ORDER BY id");
    EXPECT_EQ(small.LoadedCount(), 30);
    EXPECT_FALSE(small.CanFetchMore());
    EXPECT_EQ(Cursors(), 0);

    // a cursor is held while a transaction reads the list, or once the list
    // is read past its first thousand rows
    const std::function<void(TQuery &)> holdCursor[] = {
        [this](TQuery &q) {
            db.StartTransaction();
            OpenTitles(q);
            db.Commit();
        },
        [this](TQuery &q) {
            Set(q, "SELECT g FROM generate_series(1, 5000) g ORDER BY g");
            q.FetchOnDemand = true;
            q.Open();
            q.SetRecNo(1001);
        },
    };
    for (const auto &hold : holdCursor) {
        TQuery q;
        hold(q);
        EXPECT_EQ(Cursors(), 1);
        q.Close();
        EXPECT_EQ(Cursors(), 0);
        {
            TQuery gone;
            hold(gone);
            EXPECT_EQ(Cursors(), 1);
        }
        EXPECT_EQ(Cursors(), 0);
        // a text change closes it too
        hold(q);
        q.SQL() << "-- outra";
        EXPECT_FALSE(q.Active());
        EXPECT_EQ(Cursors(), 0);
    }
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

    // inside a later transaction the same failure does not abort it: a held
    // cursor gone, or the statement of a bounded list failing on its next block
    TQuery held, bounded;
    db.StartTransaction();
    OpenTitles(held);
    db.Commit();
    OpenTitles(bounded);
    testdb::Exec("ALTER TABLE t_data.titulo RENAME COLUMN nome TO nome_novo");
    db.StartTransaction();
    db.Execute("INSERT INTO t_data.titulo VALUES (2001, 'segue', 1)");
    PQclear(PQexec(db.Handle(), "CLOSE ALL"));   // the cursor goes while the transaction runs
    EXPECT_THROW(held.FetchMore(), EDatabaseError);
    EXPECT_THROW(bounded.FetchMore(), EDatabaseError);
    EXPECT_EQ(bounded.LoadedCount(), kBlock);
    EXPECT_EQ(Session(), PQTRANS_INTRANS);
    db.Commit();
    EXPECT_EQ(testdb::Rows("SELECT count(*) FROM t_data.titulo WHERE id = 2001")[0][0].toInt(), 1);
}

TEST_F(FetchOnDemand, ClosingInsideTheTransactionLeavesItSoundAlsoWhenTheCursorWasLost) {
    db.StartTransaction();
    db.Execute("INSERT INTO t_data.titulo VALUES (3001, 'antes', 1)");
    TQuery kept, lost;
    OpenTitles(kept);
    OpenTitles(lost);
    EXPECT_EQ(Cursors(), 2);
    kept.Close();   // released at once, the transaction untouched
    EXPECT_EQ(Cursors(), 1);
    EXPECT_EQ(Session(), PQTRANS_INTRANS);
    PQclear(PQexec(db.Handle(), "CLOSE ALL"));   // gone behind the layer's back
    lost.Close();                                 // its release fails on the server
    EXPECT_EQ(Session(), PQTRANS_INTRANS);
    db.Execute("INSERT INTO t_data.titulo VALUES (3002, 'depois', 1)");
    db.Commit();
    EXPECT_EQ(testdb::Rows("SELECT count(*) FROM t_data.titulo WHERE id > 3000")[0][0].toInt(), 2);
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

namespace {

const char *const kChanged = "Q_Titulos: Os dados da consulta foram alterados desde que ela foi aberta. A consulta "
                             "foi aberta novamente com os dados atuais.";
const char *const kChangedWhileEditing = "Q_Titulos: Os dados da consulta foram alterados desde que ela foi aberta. "
                                         "Grave ou cancele as alterações e abra a consulta novamente.";

QList<int> Ids(TQuery &q) {
    QList<int> ids;
    for (int i = 0; i < q.LoadedCount(); ++i) ids << q.FieldByName("ID").ValueAt(i).toInt();
    return ids;
}

} // namespace

// Another session changes a row the list already shows, between the first
// block (or a later one) and the next: the next block finds it, says so and
// opens the list again, which then reads one reading of the statement.
TEST_F(FetchOnDemand, AChangeToTheRowsShownIsSaidAndTheListOpensAgain) {
    struct Case {
        const char *what;
        const char *change;
        int held;     // rows read before the change
        int first;    // the first id once opened again
        int count;    // rows of the statement after the change
    };
    const Case cases[] = {
        {"a row inserted among the rows shown", "INSERT INTO t_data.titulo VALUES (0, 'novo', 1)", kBlock, 0,
         kRows + 1},
        {"a row shown deleted", "DELETE FROM t_data.titulo WHERE id = 50", kBlock, 1, kRows - 1},
        {"the first row deleted", "DELETE FROM t_data.titulo WHERE id = 1", kBlock, 2, kRows - 1},
        {"a row shown updated", "UPDATE t_data.titulo SET valor = valor + 0.01 WHERE id = 99", kBlock, 1, kRows},
        {"a value set to null", "UPDATE t_data.titulo SET nome = NULL WHERE id = 7", kBlock, 1, kRows},
        {"a row moved into the rows shown", "UPDATE t_data.titulo SET id = 0 WHERE id = 700", kBlock, 0, kRows},
        {"a change after 800 rows read, found by the held cursor",
         "UPDATE t_data.titulo SET nome = 'outro' WHERE id = 650", 800, 1, kRows},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TQuery q;
        q.Name = "Q_Titulos";
        OpenTitles(q);
        if (c.held > kBlock) q.SetRecNo(c.held);
        ASSERT_EQ(q.LoadedCount(), c.held);
        testdb::Exec(c.change);
        try {
            q.RecordCount();
            FAIL() << "rows of two readings were shown together";
        } catch (const EDataSetChanged &e) {
            EXPECT_EQ(e.Message(), kChanged);
        }
        // opened again: the current rows, from the first one
        EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
        EXPECT_EQ(q.RecNo(), 1);
        EXPECT_EQ(q.FieldByName("ID").AsInteger(), c.first);
        EXPECT_EQ(q.RecordCount(), c.count);
        const QList<QVariantList> now = testdb::Rows("SELECT id FROM t_data.titulo ORDER BY id");
        const QList<int> ids = Ids(q);
        ASSERT_EQ(ids.size(), now.size());
        for (int i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], now[i][0].toInt()) << i;
        EXPECT_EQ(Session(), PQTRANS_IDLE);
    }
}

// What leaves the rows shown as they were is no change of the list: rows
// past them come in with the next blocks as the statement now reads.
TEST_F(FetchOnDemand, ChangesPastTheRowsShownComeInWithTheNextBlocks) {
    TQuery q;
    OpenTitles(q);
    testdb::Exec("UPDATE t_data.titulo SET nome = 'alterado' WHERE id = 500");
    testdb::Exec("DELETE FROM t_data.titulo WHERE id = 900");
    testdb::Exec("INSERT INTO t_data.titulo VALUES (5000, 'último', 1)");
    EXPECT_EQ(q.RecordCount(), kRows + 1 - 1);
    ASSERT_TRUE(q.Locate("ID", 500));
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "alterado");
    EXPECT_FALSE(q.Locate("ID", 900));
    q.Last();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "último");
}

// Rows the list itself writes are no change of it: before the first write the
// list is read to its end, so its rows stay one reading with its changes on
// top; a change found while a record is edited, or while cached changes wait,
// is said without opening the list again, which would lose them.
TEST_F(FetchOnDemand, TheListsOwnWritesAreNoChangeAndPendingWorkIsNotLost) {
    TUpdateSQL upd;
    upd.ModifySQL << "UPDATE t_data.titulo SET nome = :NOME WHERE id = :OLD_ID";
    TQuery q;
    q.Name = "Q_Titulos";
    q.UpdateObject = &upd;
    OpenTitles(q);
    q.SetRecNo(10);
    q.Edit();
    q.FieldByName("NOME").SetAsString("editado");
    q.Post();
    EXPECT_EQ(q.LoadedCount(), kRows);
    EXPECT_EQ(testdb::Rows("SELECT nome FROM t_data.titulo WHERE id = 10")[0][0].toString(), "editado");
    EXPECT_EQ(q.RecNo(), 10);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "editado");

    TQuery cached;
    cached.Name = "Q_Titulos";
    cached.CachedUpdates = true;
    cached.UpdateObject = &upd;
    OpenTitles(cached);
    cached.Edit();
    cached.FieldByName("NOME").SetAsString("pendente");
    cached.Post();
    testdb::Exec("UPDATE t_data.titulo SET nome = 'de outro' WHERE id = 2");
    try {
        cached.Last();
        FAIL();
    } catch (const EDataSetChanged &e) {
        EXPECT_EQ(e.Message(), kChangedWhileEditing);
    }
    EXPECT_TRUE(cached.UpdatesPending());
    EXPECT_EQ(cached.LoadedCount(), kBlock);
    cached.First();
    EXPECT_EQ(cached.FieldByName("NOME").AsString(), "pendente");
    EXPECT_FALSE(cached.CanFetchMore());
}

// A total over the rows (a window function) makes the server compute every
// row before the first: such a list is read once, through a held cursor, and
// its rows and total agree whatever changes after the open.
TEST_F(FetchOnDemand, AStatementWithAWindowIsReadOnceThroughAHeldCursor) {
    const char *const texts[] = {
        "SELECT id, count(*) OVER () AS total FROM t_data.titulo ORDER BY id",
        "SELECT id, SUM(valor) over\n(PARTITION BY id % 2) AS total FROM t_data.titulo ORDER BY id",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        TQuery q;
        OpenTitles(q, text);
        EXPECT_EQ(Cursors(), 1);
        testdb::Exec("INSERT INTO t_data.titulo SELECT g, 'depois', 1 FROM generate_series(5001, 5010) g");
        EXPECT_EQ(q.RecordCount(), kRows);
        testdb::Exec("DELETE FROM t_data.titulo WHERE id > 5000");
    }
    // the word in a text, a name or a comment is no window
    TQuery plain;
    OpenTitles(plain, "SELECT id, 'over (1)' AS \"over (\" /* over () */ FROM t_data.titulo -- over ()\n ORDER BY id");
    EXPECT_EQ(Cursors(), 0);
    EXPECT_TRUE(plain.CanFetchMore());
}

// A list of the rows of one record asks for blocks of 0 rows: it reads its
// whole result as it opens, one statement sent, inside the caller's
// transaction as outside it, and keeps nothing on the server.
TEST_F(FetchOnDemand, ABlockOfNoRowsReadsTheWholeListInOneStatement) {
    // statements the client sent (a simple query or an extended one's Sync),
    // read from the connection's protocol trace
    auto sent = [this](const std::function<void()> &f) {
        char *buf = nullptr;
        size_t len = 0;
        FILE *trace = open_memstream(&buf, &len);
        PQtrace(db.Handle(), trace);
        f();
        PQuntrace(db.Handle());
        std::fclose(trace);
        int n = 0;
        for (const QByteArray &line : QByteArray(buf, qsizetype(len)).split('\n'))
            if (line.contains("\tF\t") && (line.contains("\tQuery\t") || line.contains("\tSync"))) ++n;
        std::free(buf);
        return n;
    };
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside a transaction");
        ASSERT_EQ(Cursors(), 0);   // the session is connected before it is traced
        if (inTransaction) db.StartTransaction();
        TQuery q;
        Set(q, "SELECT id, nome, valor FROM t_data.titulo ORDER BY id");
        q.FetchOnDemand = true;   // as a grid bound to it sets
        q.FetchBlock = 0;
        EXPECT_EQ(sent([&q] { q.Open(); }), 1);
        EXPECT_EQ(q.LoadedCount(), kRows);
        EXPECT_FALSE(q.CanFetchMore());
        EXPECT_EQ(Cursors(), 0);
        EXPECT_EQ(sent([&q] { EXPECT_EQ(q.RecordCount(), kRows); }), 0);
        // reopened (a master's move), it reads whole again
        EXPECT_EQ(sent([&q] { q.Close(); q.Open(); }), 1);
        EXPECT_EQ(q.LoadedCount(), kRows);
        if (inTransaction) {
            EXPECT_EQ(Session(), PQTRANS_INTRANS);
            db.Commit();
        }
    }
}
