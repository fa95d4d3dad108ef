// Work that stands or falls as one, alone or inside the caller's transaction.
#include "DataFixture.h"

#include "platform/data/Transacao.h"

#include <stdexcept>

using namespace data;

namespace {

qint64 Conta(TDatabase &db) { return db.ExecuteScalar("SELECT count(*) FROM t_data.mov").toLongLong(); }

} // namespace

TEST_F(DataTest, WorkOfItsOwnIsCommittedOrUndoneWhole) {
    testdb::Exec("CREATE TABLE t_data.mov (id integer)");
    db.Open();
    EmTransacaoOuSavepoint(&db, "grava", [&] { db.Execute("INSERT INTO t_data.mov VALUES (1), (2)"); });
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Conta(db), 2);

    EXPECT_THROW(EmTransacaoOuSavepoint(&db, "grava",
                                        [&] {
                                            db.Execute("INSERT INTO t_data.mov VALUES (3)");
                                            db.Execute("INSERT INTO t_data.mov VALUES ('x')");
                                        }),
                 EDatabaseError);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(Conta(db), 2);
}

TEST_F(DataTest, InsideTheCallersTransactionAFailureUndoesOnlyItsOwnWork) {
    testdb::Exec("CREATE TABLE t_data.mov (id integer)");
    db.Open();
    struct Caso {
        const char *nome;
        std::function<void()> falha;
    };
    const Caso casos[] = {
        // the server refused a statement: the transaction is aborted until
        // the savepoint is rolled back, and the server's error is the one seen
        {"erro do banco", [&] { db.Execute("INSERT INTO t_data.mov VALUES ('x')"); }},
        {"erro do programa", [] { throw std::runtime_error("falhou"); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db.Execute("TRUNCATE t_data.mov");
        db.StartTransaction();
        db.Execute("INSERT INTO t_data.mov VALUES (1)");
        bool lancou = false;
        try {
            EmTransacaoOuSavepoint(&db, "parte", [&] {
                db.Execute("INSERT INTO t_data.mov VALUES (2)");
                c.falha();
            });
        } catch (const EDatabaseError &e) {
            lancou = true;
            EXPECT_TRUE(e.Message().contains("integer")) << e.Message().toStdString();
        } catch (const std::runtime_error &e) {
            lancou = true;
            EXPECT_STREQ(e.what(), "falhou");
        }
        EXPECT_TRUE(lancou);
        // the caller's transaction goes on, its own row kept, the part's gone
        ASSERT_TRUE(db.InTransaction());
        EXPECT_EQ(Conta(db), 1);
        db.Execute("INSERT INTO t_data.mov VALUES (3)");
        db.Commit();
        EXPECT_EQ(Conta(db), 2);
    }

    // success inside: nothing committed until the caller commits
    db.StartTransaction();
    EmTransacaoOuSavepoint(&db, "parte", [&] { db.Execute("INSERT INTO t_data.mov VALUES (4)"); });
    EXPECT_TRUE(db.InTransaction());
    db.Rollback();
    EXPECT_EQ(Conta(db), 2);
}
