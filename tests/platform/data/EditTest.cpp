// Editing: update objects, events, Abort in BeforePost, cached updates.
#include "DataFixture.h"

#include <libpq-fe.h>

using namespace data;

namespace {

// Edits a small table of accounts through a TQuery whose changes are written by a TUpdateSQL, and
// compares what the dataset shows with what the table holds. Without CachedUpdates a Post or
// Delete reaches the table at once; with it, changes wait until ApplyUpdates sends them and
// CommitUpdates clears them from the cache. The table is read back through testdb, on a session
// other than db's, so only committed rows show there. The tests share the starting rows 1 Caixa, 2
// Banco and 3 Cofre, and many of the expected counts and positions rest on them.
class EditTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        testdb::Exec("CREATE TABLE t_data.conta (id integer PRIMARY KEY, nome varchar(40) NOT NULL, "
                     "obs varchar(40), saldo numeric(15,2) CHECK (saldo >= 0))");
        testdb::Exec("INSERT INTO t_data.conta VALUES (1, 'Caixa', 'principal', 100), (2, 'Banco', NULL, 50), "
                     "(3, 'Cofre', 'sala', 0)");
        Set(q, "SELECT * FROM t_data.conta ORDER BY id");
        // The two pieces have no space between them and rely on being joined as separate lines;
        // run together they would read :SALDOWHERE.
        upd.ModifySQL << "UPDATE t_data.conta SET id = :ID, nome = :NOME, obs = :OBS, saldo = :SALDO"
                      << "WHERE id = :OLD_ID";
        upd.InsertSQL << "INSERT INTO t_data.conta (id, nome, obs, saldo) VALUES (:id, :nome, :obs, :saldo)";
        upd.DeleteSQL << "DELETE FROM t_data.conta WHERE id = :OLD_ID";
        q.UpdateObject = &upd;
    }

    // Sorted by id, so an index into the result is a rank among the ids and not the dataset's own
    // row order.
    QList<QVariantList> table() { return testdb::Rows("SELECT id, nome, obs, saldo FROM t_data.conta ORDER BY id"); }

    TQuery q;
    TUpdateSQL upd;
};

// Builds a row in the form testdb::Rows returns it: values as text, the id included, and NULL as
// an invalid QVariant. A null saldo pointer stands for a NULL balance, and the text must carry
// both decimals, as in "50.00".
QVariantList row(int id, const char *nome, QVariant obs, const char *saldo) {
    return {QString::number(id), QString::fromUtf8(nome), obs.isValid() ? QVariant(obs.toString()) : QVariant(),
            saldo ? QVariant(QString(saldo)) : QVariant()};
}

} // namespace

TEST_F(EditTest, PostAndDeleteGoThroughTheUpdateObjectAtOnce) {
    q.Open();
    q.Locate("id", 2);
    q.Edit();
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    q.FieldByName("ID").SetAsInteger(20);   // the key itself: the old value finds the row
    q.FieldByName("obs").SetAsString("conta movimento");
    EXPECT_EQ(q.FieldByName("id").OldValue().toInt(), 2);
    EXPECT_TRUE(q.FieldByName("obs").Modified());
    EXPECT_FALSE(q.FieldByName("nome").Modified());
    q.Post();
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    // With 2 turned into 20 the ids sort as 1, 3, 20, which puts the edited row at index 2.
    EXPECT_EQ(table()[2], row(20, "Banco", "conta movimento", "50.00"));

    q.Append();
    q.FieldByName("id").SetAsInteger(4);
    q.FieldByName("nome").SetAsString("Reserva");
    // Text is read with a point for thousands and a comma for decimals, so this is 1234.50.
    q.FieldByName("saldo").SetAsString("1.234,5");
    q.Post();
    // The ids are now 1, 3, 4, 20: the new row takes index 2 and the edited one moves to the end.
    EXPECT_EQ(table().last(), row(20, "Banco", "conta movimento", "50.00"));
    EXPECT_EQ(table()[2], row(4, "Reserva", QVariant(), "1234.50"));

    q.First();
    q.Delete();
    EXPECT_EQ(q.RecordCount(), 3);
    // The dataset keeps the order it was opened in, so the row after the deleted 1 is 20, although
    // the table would sort 3 first.
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 20);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM t_data.conta WHERE id = 1").toInt(), 0);
}

TEST_F(EditTest, AFailedPostStaysInEditWithTheUsersValues) {
    q.Open();
    q.Edit();
    q.FieldByName("saldo").SetAsFloat(-1);  // refused by the table's check
    EXPECT_THROW(q.Post(), EDatabaseError);
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    EXPECT_DOUBLE_EQ(q.FieldByName("saldo").AsFloat(), -1.0);
    // The refused Post left the old values in place, so Cancel can still bring back 100.
    q.Cancel();
    EXPECT_DOUBLE_EQ(q.FieldByName("saldo").AsFloat(), 100.0);
    EXPECT_EQ(table()[0], row(1, "Caixa", "principal", "100.00"));
}

TEST_F(EditTest, AbortInBeforePostKeepsTheEditOrInsert) {
    int posted = 0;
    // Abort leaves Post as an EAbort before anything is sent, so the record stays in the state it
    // had, dsEdit here and dsInsert further down.
    q.BeforePost = [&](TDataSet *ds) {
        if (ds->FieldByName("nome").IsNull()) Abort();
    };
    q.AfterPost = [&](TDataSet *) { ++posted; };
    q.Open();
    q.Edit();
    q.FieldByName("nome").Clear();
    q.FieldByName("obs").SetAsString("mudou");
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
    EXPECT_EQ(q.FieldByName("obs").AsString(), "mudou");
    q.Cancel();

    q.Insert();
    q.FieldByName("id").SetAsInteger(9);
    q.FieldByName("obs").SetAsString("nova");
    EXPECT_THROW(q.Post(), EAbort);
    EXPECT_EQ(q.State(), TDataSetState::dsInsert);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 9);
    EXPECT_EQ(q.FieldByName("obs").AsString(), "nova");
    q.FieldByName("nome").SetAsString("Nova");
    // saldo was never set and goes in as NULL, which a CHECK constraint lets pass.
    q.Post();
    // The two aborted posts never reached AfterPost; only the last one counts.
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(testdb::Scalar("SELECT nome FROM t_data.conta WHERE id = 9").toString(), "Nova");
}

TEST_F(EditTest, EmptyTextIsStoredAsNull) {
    q.Open();
    q.Edit();
    q.FieldByName("obs").SetAsString("");
    EXPECT_TRUE(q.FieldByName("obs").IsNull());
    q.Post();
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM t_data.conta WHERE id = 1 AND obs IS NULL").toInt(), 1);

    // The same rule holds for a parameter bound straight into a statement, with no dataset field
    // involved.
    TQuery ins;
    Set(ins, "INSERT INTO t_data.conta VALUES (7, 'Sete', :obs, 0)");
    ins.ParamByName("obs").SetAsString("");
    ins.ExecSQL();
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM t_data.conta WHERE id = 7 AND obs IS NULL").toInt(), 1);
}

TEST_F(EditTest, WithoutAnUpdateObjectTheQueryIsReadOnly) {
    // Editing is still allowed without an update object; the refusal comes only at Post, and the
    // record stays in edit.
    q.UpdateObject = nullptr;
    q.Open();
    q.Edit();
    q.FieldByName("nome").SetAsString("Outro");
    try {
        q.Post();
        FAIL();
    } catch (const EDatabaseError &e) {
        EXPECT_TRUE(e.Message().contains("somente leitura")) << e.Message().toStdString();
    }
    EXPECT_EQ(q.State(), TDataSetState::dsEdit);
}

TEST_F(EditTest, UpdateStatementsReplacedAtRunTimeAndCommentOnly) {
    q.Open();
    upd.ModifySQL.clear();
    // Both lines are comments, so no statement is left to run, and the :NOME inside one is not
    // taken for a parameter.
    upd.ModifySQL << "/* nada a gravar nesta tela */" << "-- :NOME";
    q.Edit();
    q.FieldByName("nome").SetAsString("Ignorado");
    q.Post();   // nothing sent; the record keeps the value
    EXPECT_EQ(table()[0], row(1, "Caixa", "principal", "100.00"));
    EXPECT_EQ(q.FieldByName("nome").AsString(), "Ignorado");

    upd.ModifySQL.clear();
    // OLD_ gives the value the dataset held before this edit, "Ignorado", and not the table's
    // "Caixa". The case of the name does not matter, as :OLD_id shows.
    upd.ModifySQL << "UPDATE t_data.conta SET obs = :OLD_NOME || '>' || :NOME WHERE id = :OLD_id";
    q.Edit();
    q.FieldByName("nome").SetAsString("Caixa 2");
    q.Post();
    EXPECT_EQ(testdb::Scalar("SELECT obs FROM t_data.conta WHERE id = 1").toString(), "Ignorado>Caixa 2");

    upd.ModifySQL.clear();
    upd.ModifySQL << "UPDATE t_data.conta SET nome = :NOME_ERRADO WHERE id = :OLD_ID";
    q.Edit();
    q.FieldByName("nome").SetAsString("X");
    EXPECT_THROW(q.Post(), EDatabaseError);   // a typo is named, not sent as NULL
}

TEST_F(EditTest, FieldAndRecordEvents) {
    QStringList log;
    q.AddCalcField("rotulo", TFieldType::ftString);
    q.OnCalcFields = [&](TDataSet *ds) {
        // While the handler runs the dataset reports dsCalcFields instead of its browse or edit
        // state.
        EXPECT_EQ(ds->State(), TDataSetState::dsCalcFields);
        ds->FieldByName("rotulo").SetAsString(ds->FieldByName("id").AsString() + "-" + ds->FieldByName("nome").AsString());
    };
    q.OnNewRecord = [&](TDataSet *ds) {
        log << "new";
        ds->FieldByName("saldo").SetAsFloat(0);
    };
    q.BeforeInsert = [&](TDataSet *) { log << "beforeInsert"; };
    q.AfterInsert = [&](TDataSet *) { log << "afterInsert"; };
    q.BeforeEdit = [&](TDataSet *) { log << "beforeEdit"; };
    q.AfterEdit = [&](TDataSet *) { log << "afterEdit"; };
    q.BeforeCancel = [&](TDataSet *) { log << "beforeCancel"; };
    q.AfterCancel = [&](TDataSet *) { log << "afterCancel"; };
    q.BeforeOpen = [&](TDataSet *) { log << "beforeOpen"; };
    q.AfterOpen = [&](TDataSet *) { log << "afterOpen"; };
    q.BeforeDelete = [&](TDataSet *) { log << "beforeDelete"; };
    q.AfterDelete = [&](TDataSet *) { log << "afterDelete"; };
    q.Open();
    EXPECT_EQ(q.FieldByName("ROTULO").AsString(), "1-Caixa");
    q.Next();
    EXPECT_EQ(q.FieldByName("rotulo").AsString(), "2-Banco");
    // ValueAt takes a row index from zero and leaves the current record alone; the calculated
    // field is worked out for that row too.
    EXPECT_EQ(q.FieldByName("rotulo").ValueAt(2).toString(), "3-Cofre");

    TField &nome = q.FieldByName("nome");
    // The handler already sees the new value through the field; throwing puts the old one back and
    // keeps OnChange from running, so the log holds "change:Bom" but no "change:Ruim!".
    nome.OnValidate = [&](TField *f) {
        if (f->AsString().contains('!')) throw EDatabaseError("Nome inválido");
    };
    nome.OnChange = [&](TField *f) { log << "change:" + f->AsString(); };
    q.Edit();
    EXPECT_THROW(nome.SetAsString("Ruim!"), EDatabaseError);
    EXPECT_EQ(nome.AsString(), "Banco");   // the refused value does not stay
    nome.SetAsString("Bom");
    // Setting nome recalculates rotulo at once, before any Post.
    EXPECT_EQ(q.FieldByName("rotulo").AsString(), "2-Bom");
    q.Cancel();
    q.Insert();
    EXPECT_DOUBLE_EQ(q.FieldByName("saldo").AsFloat(), 0.0);
    EXPECT_EQ(q.State(), TDataSetState::dsInsert);
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 3);
    q.Delete();
    // "new" falls between beforeInsert and afterInsert, so AfterInsert finds the defaults already
    // set. The saldo set there logs no change, as OnChange hangs on nome alone.
    EXPECT_EQ(log, (QStringList{"beforeOpen", "afterOpen", "beforeEdit", "afterEdit", "change:Bom", "beforeCancel",
                                "afterCancel", "beforeInsert", "new", "afterInsert", "beforeCancel", "afterCancel",
                                "beforeDelete", "afterDelete"}));
    // handlers and calculated fields survive a reopen
    q.Close();
    q.Open();
    // Reopening keeps the same field object, so a reference taken earlier stays valid along with
    // its handlers.
    EXPECT_EQ(&q.FieldByName("nome"), &nome);
    EXPECT_EQ(q.FieldByName("rotulo").AsString(), "1-Caixa");
    q.Edit();
    EXPECT_THROW(nome.SetAsString("!"), EDatabaseError);
}

TEST_F(EditTest, CachedUpdatesAppliedInsideATransaction) {
    q.CachedUpdates = true;
    q.Open();
    q.Edit();
    q.FieldByName("saldo").SetAsFloat(150);
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("id").SetAsInteger(4);
    q.FieldByName("nome").SetAsString("Aplicação");
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    // The status is that of the current record, here the row just appended.
    EXPECT_EQ(q.UpdateStatus(), TUpdateStatus::usInserted);
    // nothing reached the database yet
    EXPECT_EQ(table().size(), 3);
    EXPECT_EQ(table()[0], row(1, "Caixa", "principal", "100.00"));

    // The order matters: the changes are sent inside the transaction, made permanent by Commit,
    // and only then dropped from the cache. Clearing it earlier would leave nothing to send again
    // if the commit failed.
    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(table(), (QList<QVariantList>{row(1, "Caixa", "principal", "150.00"), row(3, "Cofre", "sala", "0.00"),
                                            row(4, "Aplicação", QVariant(), nullptr)}));
}

TEST_F(EditTest, AFailedApplyIsRolledBackAndTheCacheKept) {
    q.CachedUpdates = true;
    q.Open();
    q.Edit();
    q.FieldByName("obs").SetAsString("primeira");
    q.Post();
    q.Edit();
    EXPECT_FALSE(q.FieldByName("obs").Modified());   // changed before, not in this edit
    // 100 is the value already there, so setting it does not count as a change.
    q.FieldByName("saldo").SetAsFloat(100);
    EXPECT_FALSE(q.FieldByName("saldo").Modified());
    // Cancel undoes this second edit only; "primeira", posted before it, stays in the cache.
    q.Cancel();
    q.Next();
    q.Edit();
    q.FieldByName("saldo").SetAsFloat(-5);   // refused by the check
    EXPECT_TRUE(q.FieldByName("saldo").Modified());
    // The cached Post accepts -5, because the table's check sees the row only when it is applied.
    q.Post();
    q.Last();
    q.Delete();

    db.StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
    db.Rollback();
    // Row 1's valid change is gone from the table as well, undone together with the refused one.
    EXPECT_EQ(table(), (QList<QVariantList>{row(1, "Caixa", "principal", "100.00"), row(2, "Banco", QVariant(), "50.00"),
                                            row(3, "Cofre", "sala", "0.00")}));
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.FieldByName("obs").AsString(), "primeira");
    // OldValue is still the text read at the open, not that of the last Post, so the next apply
    // starts from what the table holds.
    EXPECT_EQ(q.FieldByName("obs").OldValue().toString(), "principal");

    // mend the row and try again
    q.Next();
    q.Edit();
    q.FieldByName("saldo").SetAsFloat(5);
    q.Post();
    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    q.CommitUpdates();
    // The second apply sends the whole cache again: the text of row 1, the mended 5 and the
    // deletion of row 3.
    EXPECT_EQ(table(), (QList<QVariantList>{row(1, "Caixa", "primeira", "100.00"), row(2, "Banco", QVariant(), "5.00")}));
}

TEST_F(EditTest, AFailedApplyWithoutATransactionWritesNothing) {
    q.CachedUpdates = true;
    q.Open();
    q.Edit();
    q.FieldByName("obs").SetAsString("mudou");
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("nome").Clear();   // NOT NULL
    q.Post();
    // With no transaction of the caller's, the apply is all or nothing by itself: the valid change
    // to row 1 is not kept and no transaction stays open.
    EXPECT_THROW(q.ApplyUpdates(), EDatabaseError);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(testdb::Scalar("SELECT obs FROM t_data.conta WHERE id = 1").toString(), "principal");
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(EditTest, ATransactionTheHostOpensOnItsLentHandleIsNotCommittedByAnApply) {
    PGconn *host = testdb::Connect("vorna");
    db.SetHandle(host);
    PQclear(PQexec(host, "BEGIN"));   // after the hand-over, on the host's side
    PQclear(PQexec(host, "INSERT INTO t_data.conta VALUES (10, 'Do sistema', NULL, 1)"));
    // The BEGIN went straight through libpq, so the answer has to come from the session's own
    // state and not from calls made on db.
    EXPECT_TRUE(db.InTransaction());
    EXPECT_THROW(db.StartTransaction(), EDatabaseError);
    q.CachedUpdates = true;
    q.Open();
    q.Edit();
    q.FieldByName("obs").SetAsString("pela tela");
    q.Post();
    q.ApplyUpdates();   // only sends: the host decides
    q.CommitUpdates();
    EXPECT_TRUE(db.InTransaction());
    // Read from another session, row 10 does not show, which proves that the apply committed
    // nothing.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM t_data.conta WHERE id = 10").toInt(), 0);
    PQclear(PQexec(host, "ROLLBACK"));
    EXPECT_FALSE(db.InTransaction());
    // The host's ROLLBACK takes back the applied edit along with the host's own insert.
    EXPECT_EQ(table()[0], row(1, "Caixa", "principal", "100.00"));
    db.Close();
    PQfinish(host);
}

TEST_F(EditTest, CancelUpdatesPutsTheRowsBack) {
    q.CachedUpdates = true;
    q.Open();
    q.Edit();
    q.FieldByName("nome").SetAsString("Alterado");
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("id").SetAsInteger(8);
    // nome is empty and the column is NOT NULL, but a cached Post does not ask the table.
    q.Post();
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    QStringList names;
    for (q.First(); !q.Eof(); q.Next()) names << q.FieldByName("nome").AsString();
    // The deleted Banco returns to its old place in the middle, Caixa has its name back and the
    // appended row is gone.
    EXPECT_EQ(names, (QStringList{"Caixa", "Banco", "Cofre"}));
}

TEST_F(EditTest, LeavingARecordPostsChangesAndDropsAnUntouchedAppend) {
    q.CachedUpdates = true;
    TDataSource ds;
    ds.SetDataSet(&q);
    QString typed;   // what a bound edit holds and has not written yet
    ds.AddDataLink([&](TDataSource *src, TDataEvent e, TField *) {
        // deUpdateRecord asks the bound controls to write what they hold before the record is
        // left. Emptying typed keeps a later event from writing the same text into another record,
        // such as the untouched append below.
        if (e == TDataEvent::deUpdateRecord && !typed.isEmpty()) {
            src->DataSet()->FieldByName("obs").SetAsString(typed);
            typed.clear();
        }
    });
    q.Open();
    q.Edit();
    typed = "digitado";
    q.Next();   // the control writes, the record is posted
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    // Next has already moved to the second row, so the posted one is read by its index.
    EXPECT_EQ(q.FieldByName("obs").ValueAt(0).toString(), "digitado");
    EXPECT_EQ(q.RecNo(), 2);

    q.Append();
    q.First();  // nothing typed in the new record: it goes away
    EXPECT_EQ(q.RecordCount(), 3);
    // What is pending is the edit of the first row; the dropped append leaves nothing behind.
    EXPECT_EQ(q.UpdatesPending(), true);
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(testdb::Scalar("SELECT obs FROM t_data.conta WHERE id = 1").toString(), "digitado");
}

// A handler of the open that fails leaves the dataset open: what shows it
// still learns of its rows, and the failure reaches the caller.
TEST_F(EditTest, AFailingHandlerOfTheOpenStillTellsTheSourcesOfTheRows) {
    for (const bool scroll : {false, true}) {
        QList<TDataEvent> vistos;   // outlives the source, which tells its links as it goes
        TDataSource src;
        src.SetDataSet(&q);
        src.AddDataLink([&](TDataSource *, TDataEvent e, TField *) { vistos << e; });
        auto falha = [](TDataSet *) { throw EDatabaseError("Falhou ao abrir"); };
        // Each pass installs one failing handler: first AfterOpen, then AfterScroll. Either way
        // the rows are loaded, so the dataset must stay active and its links must hear
        // deDataSetChange.
        q.AfterOpen = scroll ? DataSetEvent() : DataSetEvent(falha);
        q.AfterScroll = scroll ? DataSetEvent(falha) : DataSetEvent();
        EXPECT_THROW(q.Open(), EDatabaseError) << scroll;
        EXPECT_TRUE(q.Active()) << scroll;
        EXPECT_TRUE(vistos.contains(TDataEvent::deDataSetChange)) << scroll;
        q.AfterOpen = nullptr;
        q.AfterScroll = nullptr;
        q.Close();
    }
}

// A cached apply of many rows sends them together: every row lands, a
// failing row in the middle leaves nothing written and names its fault, and
// the session takes the next statements as before (also a second apply).
TEST_F(EditTest, AnApplyOfManyRowsIsAllOrNothingAndLeavesTheSessionUsable) {
    q.CachedUpdates = true;
    q.Open();
    // Forty characters fill obs to its limit, which makes the batch bulky as well as long.
    const QString longa(40, QLatin1Char('x'));
    auto acrescenta = [&](int de, int ate) {
        for (int i = de; i <= ate; ++i) {
            q.Append();
            q.FieldByName("id").SetAsInteger(i);
            q.FieldByName("nome").SetAsString(QStringLiteral("Conta %1").arg(i));
            q.FieldByName("obs").SetAsString(longa);
            q.FieldByName("saldo").SetAsFloat(i == 2500 ? -1 : i);   // 2500 breaks the check
            q.Post();
        }
    };
    acrescenta(10, 5000);
    try {
        q.ApplyUpdates();
        FAIL() << "the failing row went through";
    } catch (const EDatabaseError &e) {
        // PostgreSQL names an unnamed column check after table and column, so this text shows that
        // the server's own error reaches the caller.
        EXPECT_TRUE(e.Message().contains("conta_saldo_check")) << e.Message().toStdString();
    }
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM t_data.conta").toInt(), 3);
    EXPECT_TRUE(q.UpdatesPending());
    // the same session reads and writes on
    EXPECT_EQ(db.ExecuteScalar("SELECT count(*) FROM t_data.conta").toInt(), 3);
    // The cache survived the failure, so mending one row is enough and the next apply sends all
    // 4991 again.
    q.Locate("id", 2500);
    q.Edit();
    q.FieldByName("saldo").SetAsFloat(2500);
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    // Ids 10 to 5000 are 4991 rows, and the three from SetUp make 4994.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM t_data.conta").toInt(), 4994);
    // 1 to 5000 add up to 12502500; less the 45 of 1 to 9 that leaves 12502455, with the mended
    // 2500 counted in.
    EXPECT_EQ(testdb::Scalar("SELECT sum(saldo) FROM t_data.conta WHERE id >= 10").toString(), "12502455.00");
    acrescenta(6000, 6001);
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM t_data.conta").toInt(), 4996);
}
