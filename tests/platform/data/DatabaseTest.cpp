// The database object: aliases, lent handles, own connections, transactions;
// data sources, master/detail and disabled controls.
#include "DataFixture.h"

#include <libpq-fe.h>

using namespace data;

namespace {

// Queries straight through libpq, so the checks do not depend on the TDatabase under test. A
// failed statement and a result without rows both give "ERRO", which no expected value here
// equals.
QString scalar(PGconn *c, const char *sql) {
    PGresult *r = PQexec(c, sql);
    QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : "ERRO";
    // The text of PQgetvalue belongs to the result, so it is copied into the QString before the
    // result is cleared.
    PQclear(r);
    return v;
}

} // namespace

// Aliases and parameter names are matched without regard to case. Finding an alias does not
// connect it: FindDatabase returns db here although nothing has opened it.
TEST_F(DataTest, AliasesAndParameterLines) {
    EXPECT_EQ(TDatabase::FindDatabase("DATA_BASE"), &db);
    EXPECT_EQ(TDatabase::FindDatabase("outro"), nullptr);
    db.Params << "DEFAULT COMPANY=7" << "LANGUAGE = 2";
    EXPECT_EQ(db.ParamValue("default company"), "7");
    // The spaces round the name are ignored but the one after '=' stays in the value, so a caller
    // that wants a bare value has to trim it.
    EXPECT_EQ(db.ParamValue("Language"), " 2");
    EXPECT_EQ(db.ParamValue("USER NAME"), "");
    TQuery q;
    q.DatabaseName = "nenhum";
    q.SQL() << "SELECT 1";
    // An unknown alias fails when the query opens, not when the name is assigned.
    EXPECT_THROW(q.Open(), EDatabaseError);
}

// Among objects sharing an alias, a single live connection decides. With none connected, or with
// two different connections, the lookup throws instead of choosing.
TEST_F(DataTest, ASecondObjectUnderTheAliasIsNeverPickedByCreationOrder) {
    const QString ambiguous = "mais de um banco de dados com o nome 'Data_Base'";
    // True only when opening fails with the given text; a query that opens, or fails for another
    // reason, gives false. The query sets no DatabaseName and still meets the 'Data_Base'
    // ambiguity, so that is the alias it falls back on.
    auto openFails = [&](const QString &text) {
        TQuery q;
        q.SQL() << "SELECT 1";
        try {
            q.Open();
        } catch (const EDatabaseError &e) {
            return e.Message().contains(text);
        }
        return false;
    };
    // The test owns this connection. It is finished at the end, after the inner object that
    // borrowed it has gone.
    PGconn *host = testdb::Connect("operador");
    {
        TDatabase other;
        other.DatabaseName = "DATA_BASE";
        // neither connected: which one would connect is anybody's guess
        EXPECT_TRUE(openFails(ambiguous));
        // The refused lookup must not have connected db as a side effect.
        EXPECT_FALSE(db.Connected());
        // the connected one answers, though made later
        other.SetHandle(host);
        EXPECT_EQ(TDatabase::FindDatabase("data_base"), &other);
        // a helper on the same lent handle changes nothing
        db.SetHandle(host);
        // Both objects now hold the same PGconn, so either answer leads to the same session and
        // there is no ambiguity.
        EXPECT_NO_THROW(TDatabase::FindDatabase("Data_Base"));
        // two connections under one name
        db.Close();
        // Close let go of the lent handle, so Open makes a connection of its own from the
        // connection string. The alias now stands for two separate sessions.
        db.Open();
        EXPECT_TRUE(openFails(ambiguous));
    }
    // The second object left the registry when its scope ended, so the alias is unambiguous again.
    EXPECT_EQ(TDatabase::FindDatabase("Data_Base"), &db);
    EXPECT_EQ(TDatabase::FindDatabase(""), nullptr);
    PQfinish(host);
}

// libpq fills in missing settings from its own defaults and could reach some other server. The
// object therefore insists on a lent handle, a connection string or ERP_DATABASE, and a string of
// blanks does not count as one.
TEST_F(DataTest, WithoutHandleOrConnectionStringAQueryFailsInsteadOfUsingLibpqDefaults) {
    const QByteArray saved = qgetenv("ERP_DATABASE");
    // The variable belongs to the whole process and is put back at the end. The flag is kept
    // because the saved bytes alone do not distinguish unset from set but empty.
    const bool had = qEnvironmentVariableIsSet("ERP_DATABASE");
    const struct {
        QString connection, env;
        bool opens;
    } cases[] = {
        {"", "", false},
        {"   ", "", false},
        {"", testdb::ConnectionString("vorna"), true},   // the installation's setting
        {testdb::ConnectionString("vorna"), "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.connection.toStdString() + " | " + c.env.toStdString());
        // Without this Close, a connection made by one case would answer for the next.
        db.Close();
        db.ConnectionString = c.connection;
        if (c.env.isEmpty()) qunsetenv("ERP_DATABASE");
        else qputenv("ERP_DATABASE", c.env.toUtf8());
        TQuery q;
        q.SQL() << "SELECT current_database() AS banco";
        if (c.opens) {
            q.Open();
            // Asking the server for its name proves which database was reached, not merely that
            // some connection was made.
            EXPECT_EQ(q.FieldByName("banco").AsString(), testdb::Name());
            continue;
        }
        try {
            q.Open();
            ADD_FAILURE() << "connected to " << q.FieldByName("banco").AsString().toStdString();
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.Message(), "O banco de dados 'Data_Base' não está conectado: o sistema não entregou uma "
                                   "conexão e não há endereço de servidor configurado (ERP_DATABASE)");
        }
        EXPECT_FALSE(db.Connected());
    }
    if (had) qputenv("ERP_DATABASE", saved);
    else qunsetenv("ERP_DATABASE");
}

// A lent handle is used as it stands: its session settings are kept, AfterConnect does not run on
// it, and Close only detaches it. Finishing the connection remains the lender's duty.
TEST_F(DataTest, AttachedHandleSkipsAfterConnectAndStaysOpenWhenDetached) {
    int connects = 0;
    db.AfterConnect = [&](TDatabase *) { ++connects; };
    PGconn *host = testdb::Connect("operador");
    // The application name marks this session, so reading it back through the query shows that the
    // query ran on the lent handle and not on a new connection.
    PQclear(PQexec(host, "SET application_name = 'host'"));
    db.SetHandle(host);
    EXPECT_TRUE(db.Connected());
    EXPECT_TRUE(db.HandleIsShared());
    TQuery q;
    q.SQL() << "SELECT current_setting('application_name') AS app";
    q.Open();
    EXPECT_EQ(q.FieldByName("app").AsString(), "host");
    EXPECT_EQ(connects, 0);

    db.Close();
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(scalar(host, "SELECT 41 + 1"), "42");
    PQfinish(host);

    // a query on a database with nothing attached connects it, and only then
    // the connect event runs
    q.Close();
    // With the handle gone, the query makes db connect by its own connection string. That
    // connection belongs to the object, so the event runs once and HandleIsShared turns false.
    q.Open();
    EXPECT_EQ(connects, 1);
    EXPECT_FALSE(db.HandleIsShared());
    EXPECT_EQ(q.FieldByName("app").AsString(), "");
}

// An exception in AfterConnect reaches the caller of Open, and the connection is closed, so no
// query can run on a session that was only half prepared.
TEST_F(DataTest, AFailingConnectEventClosesTheConnection) {
    db.AfterConnect = [](TDatabase *sender) { sender->Execute("SELECT pkg_inexistente.set_empresa($1)", {1}); };
    EXPECT_THROW(db.Open(), EDatabaseError);
    EXPECT_FALSE(db.Connected());

    int steps = 0;
    // The connection is already usable inside the event, so it may run statements on the sender
    // without opening it again.
    db.AfterConnect = [&](TDatabase *sender) {
        ++steps;
        EXPECT_EQ(sender->ExecuteScalar("SELECT $1::int * 2", {21}).toInt(), 42);
    };
    db.Open();
    EXPECT_TRUE(db.Connected());
    EXPECT_EQ(steps, 1);
}

// The second connection sees only committed rows, so its counts show what really reached the
// table, whatever db reports about itself.
TEST_F(DataTest, TransactionsAndAutocommit) {
    testdb::Exec("CREATE TABLE t_data.mov (id integer)");
    PGconn *other = testdb::Connect("vorna");
    db.Open();
    db.Execute("INSERT INTO t_data.mov VALUES ($1)", {1});   // commits by itself
    EXPECT_EQ(scalar(other, "SELECT count(*) FROM t_data.mov"), "1");

    db.StartTransaction();
    EXPECT_TRUE(db.InTransaction());
    // The query names no database and resolves to db, so its statements take part in db's open
    // transaction. Row 2 is therefore unseen from outside and goes with the Rollback.
    TQuery q;
    q.SQL() << "INSERT INTO t_data.mov VALUES (:id)";
    q.ParamByName("id").SetAsInteger(2);
    q.ExecSQL();
    EXPECT_EQ(scalar(other, "SELECT count(*) FROM t_data.mov"), "1");
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(scalar(other, "SELECT count(*) FROM t_data.mov"), "1");

    db.StartTransaction();
    q.ParamByName("id").SetAsInteger(3);
    q.ExecSQL();
    db.Commit();
    // Rows 1 and 3 are there; row 2 was rolled back.
    EXPECT_EQ(scalar(other, "SELECT count(*) FROM t_data.mov"), "2");

    // a dropped failure leaves the transaction going
    db.StartTransaction();
    // In PostgreSQL a failed statement normally aborts the whole transaction, and later ones are
    // refused until it ends. TryExecute has to confine the failure, or row 4 below could not be
    // inserted and committed.
    EXPECT_FALSE(db.TryExecute("INSERT INTO t_data.mov VALUES ('x')"));
    EXPECT_TRUE(db.TryExecute("INSERT INTO t_data.mov VALUES ($1)", {4}));
    db.Commit();
    EXPECT_EQ(scalar(other, "SELECT count(*) FROM t_data.mov"), "3");
    EXPECT_FALSE(db.TryExecute("INSERT INTO t_data.mov VALUES ('y')"));

        // a transaction the server aborted is not reported as committed
    db.StartTransaction();
    // Execute, unlike TryExecute, leaves the transaction aborted. PostgreSQL answers a COMMIT in
    // that state with a rollback and no error, so Commit has to check the outcome and throw.
    // Otherwise the caller would take lost work as saved.
    EXPECT_THROW(db.Execute("INSERT INTO t_data.mov VALUES ('x')"), EDatabaseError);
    EXPECT_THROW(db.Commit(), EDatabaseError);
    // The failed Commit still ends the transaction, so the object can start another without a
    // Rollback.
    EXPECT_FALSE(db.InTransaction());
    db.Commit();   // nothing open: nothing to do

    // a connection lost in the middle of a transaction: its work is not done
    db.StartTransaction();
    db.Execute("INSERT INTO t_data.mov VALUES ($1)", {5});
    // The server process of db's own session is noted while the connection still lives, so that
    // another session can end exactly that one.
    const int pid = PQbackendPID(db.Handle());
    testdb::Exec("SELECT pg_terminate_backend($1, 5000)", {pid});
    EXPECT_THROW(db.Execute("SELECT 1"), EDatabaseError);
    // The transaction still counts as open after the loss. If it did not, the Commit below would
    // find nothing to do and return quietly, and row 5 would seem saved.
    EXPECT_TRUE(db.InTransaction());
    EXPECT_THROW(db.Commit(), EDatabaseError);
    EXPECT_EQ(scalar(other, "SELECT count(*) FROM t_data.mov"), "3");
    PQfinish(other);
}

// Code hears of changes in three ways here: the events of the data source, its field listeners,
// and data links that receive the event kind. The counters pin how many calls each step causes, so
// an extra notification fails the test as surely as a missing one.
TEST_F(DataTest, DataSourcesHearOfChangesAndDisabledControlsOnce) {
    testdb::Exec("CREATE TABLE t_data.n (id integer)");
    testdb::Exec("INSERT INTO t_data.n SELECT generate_series(1, 10)");
    TQuery q;
    q.SQL() << "SELECT id FROM t_data.n ORDER BY id";
    TDataSource ds;
    int data = 0, state = 0, fieldChanges = 0;
    QList<TDataEvent> events;
    ds.OnDataChange = [&](TDataSource *) { ++data; };
    ds.OnStateChange = [&](TDataSource *) { ++state; };
    ds.fieldListeners.push_back([&](TField *f) {
        EXPECT_EQ(f->FieldName(), "id");
        ++fieldChanges;
    });
    // The returned number identifies the link and is needed to remove it later.
    const int link = ds.AddDataLink([&](TDataSource *, TDataEvent e, TField *) { events << e; });
    ds.SetDataSet(&q);
    q.Open();
    EXPECT_EQ(state, 2);   // from the binding and from opening
    EXPECT_EQ(data, 1);
    q.Next();
    EXPECT_EQ(data, 2);
    EXPECT_EQ(events.last(), TDataEvent::deScroll);
    // With cached updates, Post keeps the change in the query. It is not applied here, so the
    // table still holds its first values.
    q.CachedUpdates = true;
    q.Edit();
    // The field is found as "ID" although its own name is "id", which is the form the listener
    // receives.
    q.FieldByName("ID").SetAsInteger(100);
    EXPECT_EQ(fieldChanges, 1);
    q.Post();

    // The edit and the post above may have raised events too, so the counters start again for the
    // loop.
    data = 0;
    state = 0;
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
    }
    EXPECT_EQ(data, 0);
    // The moves over ten rows are reported as a single data change. The state did not change
    // meanwhile, so no state event follows.
    q.EnableControls();
    EXPECT_EQ(data, 1);
    EXPECT_EQ(state, 0);

    ds.RemoveDataLink(link);
    const int seen = int(events.size());
    q.Close();
    EXPECT_EQ(events.size(), seen);
    // Removing the link silences only that link; the data source's own event still hears the
    // close.
    EXPECT_EQ(state, 1);
}

// A detail parameter named like a field of the master takes that field's value from the master's
// current row, and the detail is read again when the master moves. A parameter without such a
// field keeps the value its caller gave it.
TEST_F(DataTest, DetailFollowsTheMaster) {
    testdb::Exec("CREATE TABLE t_data.pedido (id integer, cliente varchar(20))");
    testdb::Exec("CREATE TABLE t_data.pedido_item (pedido_id integer, produto varchar(20), situacao char(1))");
    testdb::Exec("INSERT INTO t_data.pedido VALUES (1, 'Ana'), (2, 'Bruno'), (3, 'Carla')");
    testdb::Exec("INSERT INTO t_data.pedido_item VALUES (1, 'Costela', 'A'), (1, 'Cupim', 'A'), (2, 'Lagarto', 'A'), "
                 "(2, 'Patinho', 'C')");
    TQuery master, detail;
    // The alias pedido_id matters: :PEDIDO_ID is matched to the master by name, and a column
    // called id would not supply it.
    master.SQL() << "SELECT id AS pedido_id, cliente FROM t_data.pedido ORDER BY id";
    TDataSource ds;
    ds.SetDataSet(&master);
    detail.SQL() << "SELECT produto FROM t_data.pedido_item WHERE pedido_id = :PEDIDO_ID AND situacao = :situacao"
                 << "ORDER BY produto";
    detail.DataSource = &ds;
    detail.ParamByName("situacao").SetAsString("A");   // the caller's own value stays
    auto products = [&] {
        QStringList out;
        // Rows are read by index, so listing the products does not move the detail's cursor.
        for (int i = 0; i < detail.RecordCount(); ++i) out << detail.FieldByName("produto").ValueAt(i).toString();
        return out;
    };
    master.Open();
    detail.Open();
    EXPECT_EQ(products(), (QStringList{"Costela", "Cupim"}));
    master.Next();
    // Order 2 also has 'Patinho', but its situacao is 'C', so the caller's "A" filters it out.
    EXPECT_EQ(products(), (QStringList{"Lagarto"}));
    master.Next();
    // Order 3 has no items. The detail is empty but stays open, so it fills again when the master
    // returns to the first row.
    EXPECT_TRUE(detail.IsEmpty());
    EXPECT_TRUE(detail.Active());
    master.First();
    EXPECT_EQ(products(), (QStringList{"Costela", "Cupim"}));
    EXPECT_EQ(detail.ParamByName("situacao").AsString(), "A");
}

// Closing goes by alias, not by connection: both databases point at the same server database, yet
// only the query of db is closed. The alias match ignores case, as "outro" belongs to "Outro".
TEST_F(DataTest, CloseDataSetsClosesOnlyTheQueriesOfItsAlias) {
    TDatabase other;
    other.DatabaseName = "Outro";
    other.ConnectionString = testdb::ConnectionString("vorna");
    TQuery mine, theirs, closed;
    Set(mine, "SELECT 1 AS um");
    Set(theirs, "SELECT 2 AS dois");
    theirs.DatabaseName = "outro";
    Set(closed, "SELECT 3 AS tres");
    mine.Open();
    theirs.Open();
    db.CloseDataSets();
    EXPECT_FALSE(mine.Active());
    EXPECT_TRUE(theirs.Active());
    // A query that was not open is simply passed over.
    EXPECT_FALSE(closed.Active());
    // the rows of the session left are gone; the text stays for a reopen
    mine.Open();
    EXPECT_EQ(mine.FieldByName("um").AsInteger(), 1);
}
