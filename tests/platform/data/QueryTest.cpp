// Queries: parameters, typed fields, navigation, errors, text changes.
#include "DataFixture.h"

#include <libpq-fe.h>

#include <climits>
#include <functional>

using namespace data;

namespace {

// Tests below lean on details of these rows: item 3 is the only one with a null valor, "Fraldinha"
// the only name beginning with "fral", and codigo runs from 1 to 5 without gaps.
void seedItems() {
    testdb::Exec("CREATE TABLE t_data.item (codigo integer PRIMARY KEY, descricao varchar(40), valor numeric(15,2))");
    testdb::Exec("INSERT INTO t_data.item VALUES (1, 'Alcatra', 10.5), (2, 'Picanha', 20), (3, 'Maminha', NULL), "
                 "(4, 'Fraldinha', 7.25), (5, 'Acém', 3)");
}

} // namespace

TEST_F(DataTest, ParametersAreBoundWithTheirTypes) {
    testdb::Exec("CREATE TABLE t_data.tipos (i integer, l bigint, n numeric(20,4), f double precision, d date, "
                 "ts timestamp, s varchar(20), b bytea, ok boolean, vazio varchar(10))");
    TQuery q;
    Set(q, "INSERT INTO t_data.tipos VALUES (:I, :L, :N, :F, :D, :TS, :S, :B, :OK, :VAZIO)");
    q.ParamByName("i").SetAsInteger(-7);
    // Past the 32-bit limit of 2147483647, so the value has to travel as a 64-bit integer.
    q.ParamByName("l").SetValue(qlonglong(9000000000LL));
    // This number is exact in a double, so the column's four decimals must come out as ".5000"
    // with no stray digits.
    q.ParamByName("n").SetAsFloat(12345678901234.5);
    q.ParamByName("f").SetAsFloat(1e-7);
    q.ParamByName("d").SetAsDate(QDate(2024, 2, 29));
    q.ParamByName("ts").SetAsDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    q.ParamByName("s").SetAsString("Coxão mole");
    // The length is given because the first byte is zero and would end a C string at once. 0xff is
    // not valid UTF-8 either, so the bytes cannot pass as text.
    q.ParamByName("b").SetAsBlob(QByteArray("\x00\x01\xff", 3));
    q.ParamByName("ok").SetValue(true);
    // An empty string is stored as null, which the last column of the check below confirms.
    q.ParamByName("vazio").SetAsString("");
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);

    // Read through the fixture's own helper and not through TQuery, so that a binding mistake
    // cannot be hidden by the same mistake in reading.
    const auto rows = testdb::Rows("SELECT i, l, n, f, d, ts, s, encode(b, 'hex'), ok, vazio IS NULL FROM t_data.tipos");
    ASSERT_EQ(rows.size(), 1);
    const QStringList expected = {"-7", "9000000000", "12345678901234.5000", "1e-07", "2024-02-29",
                                  "2024-12-31 23:59:58", "Coxão mole", "0001ff", "t", "t"};
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(rows[0][i].toString(), expected[i]) << i;

    // and read back as typed fields
    TQuery r;
    Set(r, "SELECT * FROM t_data.tipos");
    r.Open();
    struct Expect {
        const char *name;
        TFieldType type;
    };
    // The names are in capitals while the server's are in small letters. Both numeric and double
    // precision arrive as ftFloat.
    const Expect types[] = {{"I", TFieldType::ftInteger},  {"L", TFieldType::ftLargeint},
                            {"N", TFieldType::ftFloat},    {"F", TFieldType::ftFloat},
                            {"D", TFieldType::ftDate},     {"TS", TFieldType::ftDateTime},
                            {"S", TFieldType::ftString},   {"B", TFieldType::ftBlob},
                            {"OK", TFieldType::ftBoolean}, {"VAZIO", TFieldType::ftString}};
    for (const Expect &e : types) EXPECT_EQ(r.FieldByName(e.name).DataType(), e.type) << e.name;
    EXPECT_EQ(r.FieldByName("i").AsInteger(), -7);
    EXPECT_EQ(r.FieldByName("l").AsLargeInt(), 9000000000LL);
    EXPECT_DOUBLE_EQ(r.FieldByName("n").AsFloat(), 12345678901234.5);
    // A date read as a date and time falls at midnight.
    EXPECT_EQ(r.FieldByName("d").AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(r.FieldByName("d").AsString(), "29/02/2024");
    EXPECT_EQ(r.FieldByName("ts").AsDateTime(), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    EXPECT_EQ(r.FieldByName("s").AsString(), "Coxão mole");
    // The size is the declared varchar(20), not the ten characters of the value.
    EXPECT_EQ(r.FieldByName("s").Size(), 20);
    EXPECT_EQ(r.FieldByName("b").AsBytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(r.FieldByName("ok").AsBoolean());
    EXPECT_TRUE(r.FieldByName("vazio").IsNull());
    // The column's scale pads the value to ".5000", and the text drops the padding zeros again.
    EXPECT_EQ(r.FieldByName("n").AsString(), "12345678901234,5");
}

TEST_F(DataTest, PositionalParametersAreNamedByTheirNumber) {
    TQuery q;
    Set(q, "SELECT :1::int * 100 + :2::int AS v, :1::int AS a");
    // ":1" appears twice but is one parameter, and the "::" of a cast does not start another.
    ASSERT_EQ(q.Params().Count(), 2);
    q.ParamByName("1").SetAsInteger(4);
    q.ParamByName("2").SetAsInteger(2);
    q.Open();
    // 4 * 100 + 2 is 402; with the two values swapped it would be 204.
    EXPECT_EQ(q.FieldByName("v").AsInteger(), 402);
    EXPECT_EQ(q.FieldByName("a").AsInteger(), 4);
}

TEST_F(DataTest, FieldsIgnoreCaseAndKeepTheServersNames) {
    seedItems();
    TQuery q;
    // The server folds unquoted names to small letters, so CODIGO comes back as "codigo", while
    // the quoted "Nome" keeps its capital.
    Set(q, "SELECT CODIGO, Descricao AS \"Nome\", valor FROM T_DATA.ITEM WHERE codigo = :Codigo");
    q.ParamByName("CODIGO").SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.FieldByName("Codigo").FieldName(), "codigo");
    EXPECT_EQ(q.FieldByName("NOME").FieldName(), "Nome");
    EXPECT_EQ(q.FieldByName("nome").AsString(), "Picanha");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 20.0);
    EXPECT_EQ(q.FindField("nao_existe"), nullptr);
    EXPECT_THROW(q.FieldByName("nao_existe"), EDatabaseError);

    // no rows: the fields are there all the same
    q.Close();
    q.ParamByName("codigo").SetAsInteger(99);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldCount(), 3);
    EXPECT_TRUE(q.FieldByName("VALOR").IsNull());
    // With no row to look at, the type can only come from the description of the result.
    EXPECT_EQ(q.FieldByName("valor").DataType(), TFieldType::ftFloat);

    // the same spellings on another text find its columns, not the old ones
    Set(q, "SELECT valor AS codigo, descricao AS nome_2 FROM t_data.item WHERE codigo = 4");
    q.Open();
    // The name "codigo" now stands for the column holding valor, so a lookup remembered from the
    // first text would give the wrong field. "nome_2" is there to show that NOME does not match a
    // name it merely begins.
    EXPECT_DOUBLE_EQ(q.FieldByName("CODIGO").AsFloat(), 7.25);
    EXPECT_EQ(q.FieldByName("Codigo").Index(), 0);
    EXPECT_EQ(q.FindField("NOME"), nullptr);
    EXPECT_EQ(q.FindField("VALOR"), nullptr);
    EXPECT_EQ(q.FieldByName("NOME_2").AsString(), "Fraldinha");
}

TEST_F(DataTest, NavigationLocateAndBookmarks) {
    seedItems();
    TQuery q;
    Set(q, "SELECT * FROM t_data.item ORDER BY codigo");
    int before = 0, after = 0;
    q.BeforeScroll = [&](TDataSet *) { ++before; };
    q.AfterScroll = [&](TDataSet *) { ++after; };
    q.Open();
    EXPECT_EQ(q.RecordCount(), 5);
    EXPECT_TRUE(q.Bof());
    QList<int> seen;
    while (!q.Eof()) {
        seen << q.FieldByName("codigo").AsInteger();
        q.Next();
    }
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 5}));
    // Running past the end leaves the cursor on the last row, so the record number stays 5.
    EXPECT_EQ(q.RecNo(), 5);
    q.Last();
    EXPECT_TRUE(q.Eof());
    q.Prior();
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 4);
    // From row 4 only three steps back are possible; the result is the distance really moved, not
    // the -10 asked for.
    EXPECT_EQ(q.MoveBy(-10), -3);
    EXPECT_TRUE(q.Bof());
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);

    // The third argument makes the search ignore case and the fourth accepts the beginning of a
    // value, so "fral" finds "Fraldinha". With case respected, the same search below fails.
    EXPECT_TRUE(q.Locate("DESCRICAO", "fral", true, true));
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 4);
    EXPECT_FALSE(q.Locate("descricao", "fral", false, true));
    EXPECT_EQ(q.RecNo(), 4);  // a failed search does not move
    // Field names are parted by ";" and the values follow in the same order. "20,00" is compared
    // as a number, so it matches 20 whatever its decimals.
    EXPECT_TRUE(q.Locate("codigo;valor", QVariantList{2, "20,00"}));
    EXPECT_EQ(q.FieldByName("descricao").AsString(), "Picanha");
    // A null key finds the row whose value is null, item 3.
    EXPECT_TRUE(q.Locate("valor", QVariant()));
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 3);

    const TBookmark b = q.GetBookmark();
    q.First();
    EXPECT_THROW(q.Delete(), EDatabaseError);  // read-only query: refused, nothing lost
    EXPECT_EQ(q.RecordCount(), 5);
    q.GotoBookmark(b);
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 3);
    EXPECT_TRUE(q.BookmarkValid(b));
    EXPECT_FALSE(q.BookmarkValid(12345));
}

TEST_F(DataTest, ServerErrorsKeepTheirMessageAndState) {
    seedItems();
    testdb::Exec("CREATE FUNCTION t_data.falha() RETURNS integer LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'Título já liberado'; END $$");
    TQuery q;
    Set(q, "SELECT t_data.falha()");
    try {
        q.Open();
        FAIL() << "no error";
    } catch (const EDatabaseError &e) {
        // The message is the raised text alone, with neither the severity before it nor the
        // context lines that PL/pgSQL adds after it. P0001 is the state of a plain RAISE
        // EXCEPTION.
        EXPECT_EQ(e.Message(), "Título já liberado");
        EXPECT_EQ(e.SqlState(), "P0001");
    }
    // A failed Open leaves the query closed, so the same object can take another text.
    EXPECT_FALSE(q.Active());

    Set(q, "INSERT INTO t_data.item (codigo) VALUES (:c)");
    q.ParamByName("c").SetAsInteger(1);
    try {
        q.ExecSQL();
        FAIL() << "no error";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.SqlState(), "23505");
        // This needs a server that writes its messages in English. The key values checked next
        // come from the server's detail line, so the message carries the detail as well when there
        // is one.
        EXPECT_TRUE(e.Message().startsWith("duplicate key value violates unique constraint")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("(codigo)=(1)")) << e.Message().toStdString();
    }
    EXPECT_THROW(q.ParamByName("nada"), EDatabaseError);
}

TEST_F(DataTest, ChangingTheTextClosesTheQuery) {
    seedItems();
    TQuery q;
    q.SQL() << "SELECT codigo FROM t_data.item WHERE codigo = :a";
    q.ParamByName("a").SetAsInteger(1);
    q.Open();
    EXPECT_TRUE(q.Active());
    // The list is changed directly, with no call on the query, and the query still has to notice
    // and close itself.
    q.SQL().clear();
    q.SQL() << "SELECT descricao FROM t_data.item WHERE codigo = :A";
    EXPECT_FALSE(q.Active());
    // the value of a parameter that stays in the text is kept
    EXPECT_EQ(q.ParamByName("a").Value.toInt(), 1);
    q.Open();
    EXPECT_EQ(q.FieldByName("descricao").AsString(), "Alcatra");
    // Nothing asks for Active between this change and Open, so Open itself must see that the text
    // is new. Taking the query as already open would leave the descricao rows in place.
    q.SQL()[0] = "SELECT valor FROM t_data.item WHERE codigo = 2";
    q.Open();  // opens the new text
    EXPECT_DOUBLE_EQ(q.FieldByName("valor").AsFloat(), 20.0);
    EXPECT_EQ(q.Params().Count(), 0);
}

TEST_F(DataTest, PreparedQueryRunsAgainWithNewValues) {
    seedItems();
    TQuery q;
    Set(q, "SELECT descricao FROM t_data.item WHERE codigo = :c");
    q.Prepare();
    QStringList names;
    for (int c : {1, 2, 5}) {
        // Prepared once before the loop; each pass closes, binds and opens again, since an open
        // query would still show the rows of the value before.
        q.Close();
        q.ParamByName("c").SetAsInteger(c);
        q.Open();
        names << q.FieldByName("descricao").AsString();
    }
    EXPECT_EQ(names, (QStringList{"Alcatra", "Picanha", "Acém"}));
    // a new connection knows nothing of the old one's prepared statement
    q.Close();
    db.Close();
    db.Open();
    q.Open();
    // The parameter still holds 5 from the last pass of the loop, and the statement has to be
    // prepared anew on this connection.
    EXPECT_EQ(q.FieldByName("descricao").AsString(), "Acém");
    q.UnPrepare();

    // a prepared query that goes away takes its statement with it
    const auto prepared = [&] { return db.ExecuteScalar("SELECT count(*) FROM pg_prepared_statements").toInt(); };
    // The count goes through db itself, because another session would not see these statements.
    EXPECT_EQ(prepared(), 0);
    {
        TQuery p;
        Set(p, "SELECT descricao FROM t_data.item WHERE codigo = :c");
        p.ParamByName("c").SetAsInteger(1);
        p.Prepare();
        p.Open();
        EXPECT_EQ(prepared(), 1);
    }
    EXPECT_EQ(prepared(), 0);
}

TEST_F(DataTest, StoredRoutinesByName) {
    testdb::Exec("CREATE FUNCTION t_data.soma(a integer, b integer) RETURNS integer LANGUAGE sql AS $$ SELECT a + b $$");
    testdb::Exec("CREATE TABLE t_data.log (texto varchar(40))");
    testdb::Exec("CREATE PROCEDURE t_data.registra(t varchar) LANGUAGE sql AS $$ INSERT INTO t_data.log VALUES (t) $$");
    TStoredProc sp;
    // Written in capitals, the name still reaches the function created in small letters.
    sp.StoredProcName = "T_DATA.SOMA";
    sp.Params().Add("A").SetAsInteger(2);
    sp.Params().Add("B").SetAsInteger(3);
    sp.ExecProc();
    // The caller adds only A and B; ExecProc supplies the "Result" parameter with the function's
    // value, 2 + 3.
    EXPECT_EQ(sp.ParamByName("Result").Value.toInt(), 5);

    TStoredProc proc;
    proc.StoredProcName = "t_data.registra";
    proc.Params().Add("T").SetAsString("feito");
    // A procedure has to be run with CALL, where a function can be selected from; the same
    // ExecProc serves both.
    proc.ExecProc();
    EXPECT_EQ(testdb::Scalar("SELECT texto FROM t_data.log").toString(), "feito");

    TStoredProc bad;
    // The property takes a routine's name and nothing more, so arguments and a second statement
    // inside it make ExecProc throw.
    bad.StoredProcName = "t_data.soma(1,1); DROP TABLE t_data.log; --";
    EXPECT_THROW(bad.ExecProc(), EDatabaseError);
}

TEST_F(DataTest, TextOfAValueIsTheSameReadOrEdited) {
    TQuery q;
    // Column e is 0.30000000000000004 as a double and must still show "0,3". Column i, at exact
    // midnight, shows the date alone, while k, half a second later, keeps its time and loses only
    // the fraction. The empty string and the null both read as empty text.
    Set(q, "SELECT 12.50::numeric(15,2) AS a, 0.00::numeric(15,2) AS b, -0.50::numeric(15,2) AS c, "
           "1234567.891::numeric(15,3) AS d, (0.1::float8 + 0.2::float8) AS e, 1e-7::float8 AS f, "
           "12345678901234567.5::numeric AS g, DATE '2024-02-29' AS h, TIMESTAMP '2024-01-02 00:00:00' AS i, "
           "TIMESTAMP '2024-01-02 13:14:15.25' AS j, TIMESTAMP '2024-01-02 00:00:00.5' AS k, true AS l, "
           "-42 AS m, 9000000000::bigint AS n, 'Açougue' AS o, ''::varchar AS p, NULL::numeric AS q, "
           "'Contrafilé maturado' AS r, 'Carne moída' AS s, 'Costela bovina' AS t");
    q.CachedUpdates = true;
    q.Open();
    QStringList read;
    for (int i = 0; i < q.FieldCount(); ++i) read << q.Fields(i)->AsString();
    EXPECT_EQ(read, (QStringList{"12,5", "0", "-0,5", "1234567,891", "0,3", "0,0000001", "12345678901234567,5",
                                 "29/02/2024", "02/01/2024", "02/01/2024 13:14:15", "02/01/2024 00:00:00", "True",
                                 "-42", "9000000000", "Açougue", "", "", "Contrafilé maturado",
                                 "Carne moída", "Costela bovina"}));
    // The first reading took the values as the server sent them; this one takes them from the row
    // being edited, and the texts must not differ.
    q.Edit();
    for (int i = 0; i < q.FieldCount(); ++i) EXPECT_EQ(q.Fields(i)->AsString(), read[i]) << i;
}

TEST_F(DataTest, AFailingCloseHandlerOfAQueryBeingDestroyedIsReportedNotThrown) {
    QStringList reported;
    // An exception leaving a destructor would end the program, so the error raised while the query
    // closes has to arrive here instead.
    SetErrorReporter([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const Exception &ex) {
            reported << ex.Message();
        }
    });
    {
        TQuery q;
        Set(q, "SELECT 1 AS a");
        q.Open();
        q.AfterClose = [](TDataSet *) { throw Exception("Falha ao fechar"); };
    }
    // The reporter holds a reference to the local list, so it is removed before the list goes out
    // of scope.
    SetErrorReporter(nullptr);
    EXPECT_EQ(reported, QStringList{"Falha ao fechar"});
}

// An amount shows on the screen as the bank files write it: rounded once,
// half to even, from its decimal value.
TEST_F(DataTest, AnAmountShowsTheSameRoundingAsItsCents) {
    TQuery q;
    // 10.075 goes up to 10.08 and 10.085 goes down to 10.08, since a tie takes the even digit.
    // Rounding from a double would fail on 2.675, which is stored slightly below the tie and would
    // give 2.67.
    Set(q, "SELECT * FROM (VALUES (10.075::numeric(12,3)), (10.085), (2.675), (-0.125)) AS t(valor)");
    q.Open();
    q.FieldByName("VALOR").DisplayFormat = "#,##0.00";
    struct Case {
        const char *text;
        qint64 cents;
    };
    const Case cases[] = {{"10,08", 1008}, {"10,08", 1008}, {"2,68", 268}, {"-0,12", -12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(q.FieldByName("VALOR").DisplayText(), c.text);
        // The cents are checked beside the text because both must come from the same rounding.
        EXPECT_EQ(q.FieldByName("VALOR").AsCurrency().Cents(), c.cents);
        q.Next();
    }
}

// A key past the 32-bit range is never cut when read as an integer.
TEST_F(DataTest, AWideKeyReadAsAnIntegerIsRefusedNotCut) {
    TQuery q;
    Set(q, "SELECT 9000000001::bigint AS chave, -2147483648::bigint AS menor");
    q.Open();
    EXPECT_EQ(q.FieldByName("CHAVE").AsLargeInt(), 9000000001LL);
    try {
        q.FieldByName("CHAVE").AsInteger();
        FAIL() << "the key was cut";
    } catch (const EDatabaseError &e) {
        // The message names the field as the server spells it, not as the caller asked for it.
        EXPECT_EQ(e.Message(), "O valor 9000000001 do campo 'chave' não cabe em um número inteiro");
    }
    // The smallest 32-bit integer still fits; the limit itself is not refused.
    EXPECT_EQ(q.FieldByName("MENOR").AsInteger(), INT_MIN);
}

// Lookups by name after the fields change, and of no name at all.
TEST_F(DataTest, FieldLookupsFollowTheFieldsOfEachOpen) {
    TQuery q;
    // The same two string objects are used for every lookup in this test, so an answer remembered
    // for a string must not outlive the fields it was found in.
    const QString valor = "VALOR", nome = "nome";
    Set(q, "SELECT 1 AS valor, 'a' AS nome");
    q.Open();
    EXPECT_EQ(q.FindField(""), nullptr);
    EXPECT_EQ(q.FieldByName(valor).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(nome).AsString(), "a");
    Set(q, "SELECT 'b' AS nome, 2 AS valor");   // the same names in other places
    q.Open();
    EXPECT_EQ(q.FieldByName(valor).AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(nome).AsString(), "b");
    // the same names in the same places, the same text again, then one
    // calculated field more: each open's own fields
    for (const char *sql : {"SELECT 'c' AS nome, 4 AS valor", "SELECT 'c' AS nome, 4 AS valor"}) {
        Set(q, sql);
        q.Open();
        EXPECT_EQ(q.FieldByName(valor).AsInteger(), 4);
        EXPECT_EQ(q.FieldByName(nome).Index(), 0);
    }
    q.Close();
    q.AddCalcField("TOTAL", TFieldType::ftFloat);
    // The calculated field comes after the query's own columns, so valor stays at 1 and TOTAL
    // takes 2.
    q.Open();
    EXPECT_EQ(q.FieldByName(valor).Index(), 1);
    EXPECT_EQ(q.FieldByName("total").Index(), 2);
    Set(q, "SELECT 5 AS valor, 'd' AS \"Nome\"");   // another spelling of a name
    q.Open();
    // A field kept from an earlier open would still be spelled "nome".
    EXPECT_EQ(q.FieldByName(nome).FieldName(), "Nome");
    EXPECT_EQ(q.FieldByName(valor).AsInteger(), 5);
    Set(q, "SELECT 3 AS outro");
    q.Open();
    EXPECT_EQ(q.FindField(valor), nullptr);
    EXPECT_EQ(q.FindField(""), nullptr);
}

// Every way of naming a field finds the same one: QString, a literal (UTF-8)
// and Latin-1, in any case, short and long names, names alike but in their
// middle, letters beyond ASCII; and a name not there is not found by any.
TEST_F(DataTest, FieldsAreFoundByAnySpellingOfTheirName) {
    TQuery q;
    // Each column's value is its position counted from 1, so the value tells which field was
    // found. The lengths go from one letter to beyond eight, and the two "codigo_" names differ in
    // a single letter in the middle.
    Set(q, QString::fromUtf8("SELECT 1 AS a, 2 AS ab, 3 AS abc, 4 AS abcd, 5 AS abcdefgh, 6 AS abcdefghi, "
                             "7 AS codigo_da_empresa, 8 AS codigo_do_empresa, 9 AS \"Descrição\", "
                             "10 AS ação_registrada, 11 AS valor_pago_até_hoje"));
    q.Open();
    struct Case {
        const char *name;   // UTF-8
        int value;          // 0: not a field
    };
    const Case cases[] = {
        {"A", 1}, {"aB", 2}, {"ABC", 3}, {"abcD", 4}, {"ABCDEFGH", 5}, {"AbCdEfGhI", 6},
        {"CODIGO_DA_EMPRESA", 7}, {"codigo_DO_empresa", 8}, {"DESCRIÇÃO", 9}, {"descrição", 9},
        {"AÇÃO_REGISTRADA", 10}, {"VALOR_PAGO_ATÉ_HOJE", 11},
        {"", 0}, {"B", 0}, {"abce", 0}, {"ABCDEFGX", 0}, {"XBCDEFGHI", 0}, {"CODIGO_DE_EMPRESA", 0},
        {"DESCRICAO", 0}, {"abcdefghij", 0}, {"VALOR_PAGO_ATE_HOJE", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // Every name in the table fits in Latin-1, so nothing is lost here. The array has to stay
        // alive through the lookups, because QLatin1String only points at its bytes.
        const QByteArray latin1 = name.toLatin1();
        TField *byString = q.FindField(name);
        EXPECT_EQ(q.FindField(c.name), byString);
        EXPECT_EQ(q.FindField(QLatin1String(latin1)), byString);
        if (!c.value) {
            EXPECT_EQ(byString, nullptr);
            // FindField answers a missing name with null, while FieldByName throws. Each of the
            // three string kinds must give the same message, with the name as it was asked for.
            for (auto lookup : {std::function<void()>([&] { q.FieldByName(name); }),
                                std::function<void()>([&] { q.FieldByName(c.name); }),
                                std::function<void()>([&] { q.FieldByName(QLatin1String(latin1)); })}) {
                try {
                    lookup();
                    ADD_FAILURE() << "found";
                } catch (const EDatabaseError &e) {
                    EXPECT_EQ(e.Message(), QString::fromUtf8("Campo '%1' não encontrado").arg(name));
                }
            }
            continue;
        }
        // An assertion and not an expectation, because the next line dereferences the pointer.
        ASSERT_NE(byString, nullptr);
        EXPECT_EQ(byString->AsInteger(), c.value);
        EXPECT_EQ(&q.FieldByName(c.name), byString);
        EXPECT_EQ(&q.FieldByName(QLatin1String(latin1)), byString);
    }

    // a letter that folds to ASCII (the Kelvin sign to "k") matches as QString compares it
    Set(q, QString::fromUtf8("SELECT 1 AS \"\u212Aey\", 2 AS \"chave_\u212A\""));
    q.Open();
    for (const char *name : {"KEY", "key", "CHAVE_K", "chave_k"}) {
        SCOPED_TRACE(name);
        // The expected answer is taken from QString's own comparison instead of being written
        // down. Names beginning with "c" belong to the second column, the others to the first. In
        // UTF-8 the Kelvin sign takes three bytes and "k" one, so equal names can differ in byte
        // length.
        const bool equal = q.Fields(name[0] == 'c' || name[0] == 'C' ? 1 : 0)->FieldName().compare(
                               QLatin1String(name), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(q.FindField(name) != nullptr, equal);
        EXPECT_EQ(q.FindField(QString(name)) != nullptr, equal);
    }
}

// Reopened on a text with as many columns but other names, the lookups answer
// for the new columns only, whatever the spelling.
TEST_F(DataTest, FieldLookupsAfterAReopenWithOtherColumnsOfTheSameCount) {
    TQuery q;
    Set(q, "SELECT 1 AS codigo_empresa, 2 AS nome, 3 AS valor_titulo");
    q.Open();
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Nome")).AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(QLatin1String("VALOR_TITULO")).AsInteger(), 3);
    // Only valor_titulo stays, moved from place 2 to place 0. "codigo_empresa_x" extends an old
    // name and "name" is one letter away from "nome", so a loose match would show.
    Set(q, "SELECT 4 AS valor_titulo, 5 AS codigo_empresa_x, 6 AS name");
    q.Open();
    EXPECT_EQ(q.FindField("CODIGO_EMPRESA"), nullptr);
    EXPECT_EQ(q.FindField(QStringLiteral("NOME")), nullptr);
    EXPECT_EQ(q.FieldByName(QLatin1String("VALOR_TITULO")).AsInteger(), 4);
    EXPECT_EQ(q.FieldByName("valor_titulo").Index(), 0);
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_X").AsInteger(), 5);
    EXPECT_EQ(q.FieldByName(QString("NAME")).AsInteger(), 6);
    q.Close();
    // closed, the fields are still there to be found (and set up)
    EXPECT_NE(q.FindField("NAME"), nullptr);
    // a field added to the list is found at once
    q.AddCalcField("TOTAL_CALCULADO", TFieldType::ftFloat);
    // Found without reopening, and spelled as it was given to AddCalcField.
    EXPECT_EQ(q.FieldByName("total_calculado").FieldName(), "TOTAL_CALCULADO");
}

// A screen with more names than the table of recent spellings holds, asked
// round after round by its own strings mixed with new strings of the same
// names and with names that are not there: every answer is the field of that
// name, whichever spellings pushed which out.
TEST_F(DataTest, ManyNamesAskedOverAndOverKeepFindingTheirOwnFields) {
    QStringList colunas;
    // Column campo_7 holds 7 at index 7, so either its value or its index is enough to tell a
    // wrong field.
    for (int i = 0; i < 300; ++i) colunas << QString("%1 AS campo_%2").arg(i).arg(i);
    TQuery q;
    Set(q, "SELECT " + colunas.join(", "));
    q.Open();
    QStringList nomes;   // the screen's own strings, each kept
    // Odd numbers are asked for in capitals and even ones in small letters, so half the lookups
    // differ in case from the column's name.
    for (int i = 0; i < 300; ++i) nomes << (i % 2 ? QString("CAMPO_%1") : QString("campo_%1")).arg(i);
    for (int volta = 0; volta < 3; ++volta) {
        for (int i = 0; i < 300; ++i) {
            // 7 and 300 share no factor, so each round visits all 300 names once; volta only
            // shifts the start, to 0, 31 and 62.
            const int k = (i * 7 + volta * 31) % 300;   // another order each round
            SCOPED_TRACE(nomes[k].toStdString());
            ASSERT_EQ(q.FieldByName(nomes[k]).Index(), k);
            ASSERT_EQ(q.FindField(QString("Campo_%1").arg(k))->AsInteger(), k);   // a new string each time
            // One letter more than a real name, asked right after that name was found, must still
            // find nothing.
            ASSERT_EQ(q.FindField(QString("campo_%1x").arg(k)), nullptr);
        }
    }
}

// Null as a screen asks it: read from the row as the server sent it and from
// the same row being edited, the answer is the same for every kind of value.
TEST_F(DataTest, NullIsTheSameReadFromTheServerOrFromAnEdit) {
    // Empty text counts as null, a single space does not. Zero, false and a lone zero byte are
    // values too.
    struct Case {
        const char *column;
        bool null;
    };
    const Case cases[] = {
        {"NULL::integer AS c", true},      {"0 AS c", false},
        {"''::varchar AS c", true},        {"' '::varchar AS c", false},
        {"''::text AS c", true},           {"'x'::text AS c", false},
        {"NULL::numeric AS c", true},      {"0.00::numeric(15,2) AS c", false},
        {"NULL::date AS c", true},         {"DATE '2026-12-26' AS c", false},
        {"NULL::timestamp AS c", true},    {"false AS c", false},
        {"NULL::bytea AS c", true},        {"'\\x00'::bytea AS c", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        TQuery q;
        Set(q, QString("SELECT %1").arg(c.column));
        q.Open();
        // Asked before Edit, and asked again after it, so the two answers come from the two states
        // of the same row.
        EXPECT_EQ(q.FieldByName("c").IsNull(), c.null);
        q.Edit();
        EXPECT_EQ(q.FieldByName("c").IsNull(), c.null);
        q.Cancel();
    }
}

// Typed reads of a row as the server sent it and of the same row being
// edited agree for every kind of column: numbers read exactly, a key past 32
// bits refused as an integer alike, text that is no number refused alike.
TEST_F(DataTest, TypedReadsAgreeFromTheServerOrFromAnEdit) {
    // The list leans on the edges: the lowest 32-bit integer, a bigint next to the lowest one,
    // amounts with more digits than a double can keep, values that are not finite, and text both
    // with and without a number in it.
    const char *columns[] = {
        "0::integer",          "(-2147483648)::integer","9000000000::bigint",     "-9223372036854775807::bigint",
        "12.50::numeric(15,2)", "-0.0001::numeric(15,4)", "123456789012345.67::numeric(20,2)",
        "1234567890123456.78::numeric(20,2)",
        "1e-7::float8",        "'NaN'::float8",         "'-Infinity'::float8",    "NULL::numeric",
        "NULL::integer",       "'12'::varchar",         "'1.500,25'::varchar",    "'abc'::varchar",
        "true",                "DATE '2026-12-26'",
    };
    // All five typed reads of a field become one line of text, so two states of a row are compared
    // with a single check. A read that throws adds its message instead, so a refusal must match as
    // well, word for word.
    auto read = [](TField &f) {
        QStringList out;
        auto attempt = [&](const std::function<QString()> &r) {
            try {
                out << r();
            } catch (const Exception &e) {
                out << "error: " + e.Message();
            }
        };
        attempt([&] { return QString::number(f.AsLargeInt()); });
        attempt([&] { return QString::number(f.AsInteger()); });
        // Seventeen significant digits are enough to tell any two different doubles apart.
        attempt([&] { return QString::number(f.AsFloat(), 'g', 17); });
        attempt([&] { return f.AsCurrency().ToText(); });
        attempt([&] { return f.AsString(); });
        return out.join(" | ");
    };
    for (const char *column : columns) {
        SCOPED_TRACE(column);
        TQuery q;
        Set(q, QString("SELECT %1 AS c").arg(column));
        q.Open();
        // Kept as text, because the field itself answers from the edited row once Edit is called.
        const QString fromServer = read(q.FieldByName("c"));
        q.Edit();
        EXPECT_EQ(read(q.FieldByName("c")), fromServer);
        q.Cancel();
    }
    // and the values themselves
    TQuery q;
    Set(q, "SELECT 9000000000::bigint AS k, 123456789012345.67::numeric(20,2) AS n, 1e-7::float8 AS f");
    q.Open();
    EXPECT_EQ(q.FieldByName("k").AsLargeInt(), 9000000000LL);
    // The loop would also pass if both states were wrong in the same way, so a few values are
    // checked outright. Currency's own text uses a point, unlike the field's AsString.
    EXPECT_EQ(q.FieldByName("n").AsCurrency().ToText(), "123456789012345.67");
    EXPECT_DOUBLE_EQ(q.FieldByName("f").AsFloat(), 1e-7);
}
