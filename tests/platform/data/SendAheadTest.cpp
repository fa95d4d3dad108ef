// A statement sent ahead: the open takes the answer the server gave while the
// program did other work on the same session; that work runs first and
// sound, a failure reaches the open and leaves the caller's transaction as it
// was, and values changed since the sending are read again.
#include "DataFixture.h"

#include <functional>

#include <libpq-fe.h>

using namespace data;

namespace {

class SendAhead : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        testdb::Exec("CREATE TABLE t_data.cliente (id integer PRIMARY KEY, nome varchar(40))");
        testdb::Exec("INSERT INTO t_data.cliente VALUES (1, 'Frigorífico Boi Gordo'), (2, 'Açougue Central')");
    }
    PGTransactionStatusType Session() { return PQtransactionStatus(db.Handle()); }
    // The savepoint of the sending is gone once the answer is read.
    bool SavepointLeft() { return db.TryExecute("RELEASE SAVEPOINT erp_adiante"); }
};

TEST_F(SendAhead, TheOpenTakesTheAnswerAndOtherWorkRunsInBetween) {
    for (const bool transaction : {false, true}) {
        if (transaction) db.StartTransaction();
        TQuery q;
        Set(q, "SELECT id, nome FROM t_data.cliente WHERE id = :ID");
        q.ParamByName("ID").SetAsInteger(1);
        q.SendAhead();
        // the session serves another statement meanwhile
        EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM t_data.cliente").toInt(), 2);
        EXPECT_EQ(db.InTransaction(), transaction);
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "Frigorífico Boi Gordo");
        if (transaction) {
            EXPECT_FALSE(SavepointLeft());
            db.Commit();
        }
        EXPECT_EQ(Session(), PQTRANS_IDLE);
    }
}

TEST_F(SendAhead, AFailureReachesTheOpenAndTheTransactionGoesOn) {
    db.StartTransaction();
    db.Execute("INSERT INTO t_data.cliente VALUES (3, 'Casa de Carnes')");
    TQuery q;
    q.Name = "qryCliente";
    Set(q, "SELECT id / :ZERO FROM t_data.cliente");
    q.ParamByName("ZERO").SetAsInteger(0);
    q.SendAhead();
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM t_data.cliente").toInt(), 3);   // not aborted
    try {
        q.Open();
        FAIL() << "a failed statement sent ahead opened";
    } catch (const EDatabaseError &e) {
        EXPECT_NE(e.Message().indexOf("division by zero"), -1) << e.Message().toStdString();
    }
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(Session(), PQTRANS_INTRANS);
    db.Execute("INSERT INTO t_data.cliente VALUES (4, 'Boutique da Carne')");
    db.Commit();
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM t_data.cliente").toInt(), 4);
}

TEST_F(SendAhead, WhatChangedSinceTheSendingIsReadAgain) {
    struct Caso {
        const char *oQueMuda;
        std::function<void(TQuery &)> muda;
        int linhas;
    } casos[] = {
        {"the value", [](TQuery &q) { q.ParamByName("ID").SetAsInteger(2); }, 1},
        {"the text", [](TQuery &q) { q.SQL() << "OR id = 2"; }, 2},
    };
    for (const Caso &c : casos) {
        TQuery q;
        Set(q, "SELECT id, nome FROM t_data.cliente WHERE id = :ID");
        q.ParamByName("ID").SetAsInteger(1);
        q.SendAhead();
        c.muda(q);
        q.Open();
        EXPECT_EQ(q.RecordCount(), c.linhas) << c.oQueMuda;
    }
    // the answer of the first value is not handed to the second
    TQuery q;
    Set(q, "SELECT id, nome FROM t_data.cliente WHERE id = :ID");
    q.ParamByName("ID").SetAsInteger(1);
    q.SendAhead();
    q.ParamByName("ID").SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Açougue Central");
}

TEST_F(SendAhead, AQueryGoneOrSentTwiceLeavesTheSessionFree) {
    {
        TQuery gone;
        Set(gone, "SELECT id FROM t_data.cliente");
        gone.SendAhead();
    }
    EXPECT_EQ(db.ExecuteScalar("SELECT 7").toInt(), 7);
    TQuery first, second;
    Set(first, "SELECT nome FROM t_data.cliente WHERE id = 1");
    Set(second, "SELECT nome FROM t_data.cliente WHERE id = 2");
    first.SendAhead();
    second.SendAhead();   // collects the first one's answer before it goes
    second.Open();
    first.Open();
    EXPECT_EQ(first.FieldByName("NOME").AsString(), "Frigorífico Boi Gordo");
    EXPECT_EQ(second.FieldByName("NOME").AsString(), "Açougue Central");
    // a statement that writes is not sent ahead: it runs when executed
    TQuery escreve;
    Set(escreve, "UPDATE t_data.cliente SET nome = 'x' WHERE id = 1");
    escreve.SendAhead();
    EXPECT_EQ(testdb::Scalar("SELECT nome FROM t_data.cliente WHERE id = 1").toString(), "Frigorífico Boi Gordo");
}

// What a second statement needs from the first one's row is read from its
// answer before the open; a list read on demand that was sent ahead comes
// whole.
TEST_F(SendAhead, AFieldOfTheAnswerAndAListReadOnDemand) {
    testdb::Exec("INSERT INTO t_data.cliente SELECT g, 'Filial ' || g FROM generate_series(10, 259) g");
    db.StartTransaction();
    TQuery cliente, filiais;
    Set(cliente, "SELECT id, nome FROM t_data.cliente WHERE id = :ID");
    cliente.ParamByName("ID").SetAsInteger(2);
    EXPECT_TRUE(cliente.AheadValue("NOME").isNull());   // nothing sent
    cliente.SendAhead();
    EXPECT_EQ(cliente.AheadValue("NOME").toString(), "Açougue Central");
    EXPECT_TRUE(cliente.AheadValue("NADA").isNull());
    Set(filiais, "SELECT id, nome FROM t_data.cliente WHERE id >= :DESDE ORDER BY id");
    filiais.FetchOnDemand = true;
    filiais.FetchBlock = 100;
    filiais.ParamByName("DESDE").SetAsString(QString::number(cliente.AheadValue("ID").toInt() * 5));
    filiais.SendAhead();   // collects the client's answer first
    cliente.Open();
    EXPECT_EQ(cliente.FieldByName("NOME").AsString(), "Açougue Central");
    filiais.Open();
    EXPECT_EQ(filiais.LoadedCount(), 250);
    EXPECT_FALSE(filiais.CanFetchMore());
    db.Commit();
    // no row, or a failure: null
    TQuery nenhum;
    Set(nenhum, "SELECT nome FROM t_data.cliente WHERE id = 0");
    nenhum.SendAhead();
    EXPECT_TRUE(nenhum.AheadValue("NOME").isNull());
    Set(nenhum, "SELECT 1 / :ZERO AS nome");
    nenhum.ParamByName("ZERO").SetAsInteger(0);
    nenhum.SendAhead();
    EXPECT_TRUE(nenhum.AheadValue("NOME").isNull());
    EXPECT_THROW(nenhum.Open(), EDatabaseError);
}

} // namespace
