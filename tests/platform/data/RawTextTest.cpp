// A field's value read as the server's own text, without a copy.
#include "DataFixture.h"

using namespace data;

TEST_F(DataTest, RawTextIsTheServersTextWithNullApartFromEmpty) {
    struct Case {
        const char *column;
        bool null;
        QByteArray text;
    };
    const Case cases[] = {
        {"NULL::varchar", true, {}},
        {"''::varchar", false, ""},
        {"' '::text", false, " "},
        {"'Coxão mole ½'::varchar", false, "Cox\xc3\xa3o mole \xc2\xbd"},
        {"'€ 1'::text", false, "\xe2\x82\xac 1"},
        {"1234.5600::numeric(15,4)", false, "1234.5600"},
        {"NULL::numeric", true, {}},
        {"(-7)::integer", false, "-7"},
        {"DATE '2026-12-21'", false, "2026-12-21"},
        {"TIMESTAMP '2026-12-21 09:15:00'", false, "2026-12-21 09:15:00"},
        {"true", false, "t"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        TQuery q;
        Set(q, QString("SELECT %1 AS c").arg(QString::fromUtf8(c.column)));
        q.Open();
        QByteArrayView v("untouched");
        ASSERT_TRUE(q.FieldByName("c").RawText(v));
        EXPECT_EQ(v.isNull(), c.null);
        EXPECT_EQ(v.size(), c.text.size());
        EXPECT_EQ(v.toByteArray(), c.text);
    }
}

// The view reads the record the dataset is on; there is none while the
// record is edited, nor for a BLOB (whose text is hex).
TEST_F(DataTest, RawTextFollowsTheRecordAndIsRefusedWhereItIsNotTheValue) {
    testdb::Exec("CREATE TABLE t_data.corte (codigo integer PRIMARY KEY, nome varchar(20), b bytea)");
    testdb::Exec("INSERT INTO t_data.corte VALUES (1, 'Acém', '\\x00ff'), (2, NULL, NULL), (3, '', NULL)");
    TQuery q;
    Set(q, "SELECT codigo, nome, b FROM t_data.corte ORDER BY codigo");
    q.Open();
    const TField &nome = q.FieldByName("nome");
    const QList<QByteArray> esperados = {QByteArray("Ac\xc3\xa9m"), QByteArray(), QByteArray("")};
    for (const QByteArray &esperado : esperados) {
        SCOPED_TRACE(esperado.constData());
        QByteArrayView v;
        ASSERT_TRUE(nome.RawText(v));
        EXPECT_EQ(v.isNull(), esperado.isNull());
        EXPECT_EQ(v.toByteArray(), esperado);
        q.Next();
    }
    EXPECT_TRUE(q.Eof());

    q.First();
    QByteArrayView v;
    EXPECT_FALSE(q.FieldByName("b").RawText(v));
    q.Edit();
    q.FieldByName("nome").SetAsString("Picanha");
    EXPECT_FALSE(nome.RawText(v));
    EXPECT_EQ(nome.AsString(), "Picanha");
    q.Cancel();
    ASSERT_TRUE(nome.RawText(v));
    EXPECT_EQ(v.toByteArray(), QByteArray("Ac\xc3\xa9m"));
}
