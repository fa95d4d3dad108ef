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

// What a grid and an edit show of a value read from the server's text is the
// value formatted as the field formats it: every kind of column, with and
// without a display format, NULL, the rounding of half a cent, a negative
// that rounds to zero, sections for negatives and zero, more digits than a
// double keeps, and a record edited in memory.
TEST_F(DataTest, DisplayTextFromTheServersTextIsTheValueFormatted) {
    struct Column {
        const char *type;
        QStringList values;
        QStringList formats;
    };
    const QStringList numberFormats = {"", "#,##0.00", "0.000", "#,##0.00##", "#,##0.00;(#,##0.00);'zero'",
                                       "'R$ '#,##0.00", "0", "#,##0.0", "00000", "#.###", "0.00 'kg'", "#,##0", "000.00", "#,##0.00;-#,##0.00 'D'", "';;'0"};
    const Column columns[] = {
        {"numeric(15,4)",
         {"1234.5600", "-0.0049", "0", "-1234567.8912", "0.005", "0.015", "2.5", "-2.5", "999999999.9999",
          "12345678901.2345", "9.995", "999.995", "0.125", "-0.135", "99999.5", "NULL"},
         numberFormats},
        {"numeric", {"123456789012.3456", "0.00000001", "-0.00", "100"}, numberFormats},
        {"double precision", {"1.5", "-0", "0.1 + 0.2", "1e20", "'NaN'", "1e-7", "-3.125"}, numberFormats},
        {"bigint", {"0", "-5", "1234567", "9007199254740993", "123456789012345", "NULL"}, numberFormats},
        {"integer", {"7", "-1000", "2147483647"}, numberFormats},
        {"date", {"'2026-12-21'", "'0099-01-02'", "NULL"}, {"", "dd/mm/yyyy", "mmm yyyy"}},
        {"timestamp",
         {"'2026-12-21 09:15:00'", "'2026-12-21 00:00:00'", "'2026-12-21 23:59:59.75'", "'2026-12-21 00:00:00.5'"},
         {"", "dd/mm/yyyy hh:nn"}},
        {"timestamptz", {"'2026-12-21 09:15:00-03'", "'2026-12-21 02:00:00+00'"}, {""}},
        {"varchar", {"'Coxão mole'", "''", "' '", "NULL"}, {""}},
    };
    for (const Column &c : columns) {
        SCOPED_TRACE(c.type);
        QStringList rows;
        for (int i = 0; i < c.values.size(); ++i)
            rows << QString("(%1, (%2)::%3)").arg(i).arg(c.values[i], QString::fromLatin1(c.type));
        TQuery q;
        Set(q, QString("SELECT v FROM (VALUES %1) t (k, v) ORDER BY k").arg(rows.join(", ")));
        q.Open();
        TField &v = q.FieldByName("v");
        for (const QString &format : c.formats) {
            SCOPED_TRACE(format.toStdString());
            v.DisplayFormat = format;
            for (int row = 0; row < c.values.size(); ++row)
                EXPECT_EQ(v.DisplayTextAt(row), v.FormatValue(v.ValueAt(row))) << c.values[row].toStdString();
            for (q.First(); !q.Eof(); q.Next())
                EXPECT_EQ(v.DisplayText(), v.FormatValue(v.Value())) << c.values[q.RecNo() - 1].toStdString();
        }
    }

    TQuery q;
    Set(q, "SELECT v FROM (VALUES (1, 1234.5600::numeric(15,4)), (2, -0.0049), (3, 0.005), (4, 0.015), "
           "(5, -1234567.8912), (6, 0)) t (k, v) ORDER BY k");
    q.CachedUpdates = true;
    q.Open();
    TField &v = q.FieldByName("v");
    v.DisplayFormat = "#,##0.00";
    const QStringList twoPlaces = {"1.234,56", "0,00", "0,00", "0,02", "-1.234.567,89", "0,00"};
    for (int row = 0; row < twoPlaces.size(); ++row) EXPECT_EQ(v.DisplayTextAt(row), twoPlaces[row]);
    v.DisplayFormat = "#,##0.00;(#,##0.00);'zero'";
    EXPECT_EQ(v.DisplayTextAt(4), "(1.234.567,89)");
    EXPECT_EQ(v.DisplayTextAt(5), "zero");
    // a record changed in memory shows its new value
    q.First();
    q.Edit();
    v.SetAsFloat(-2.5);
    EXPECT_EQ(v.DisplayText(), "(2,50)");
    EXPECT_EQ(v.DisplayTextAt(0), "(2,50)");
    q.Post();
    EXPECT_EQ(v.DisplayTextAt(0), "(2,50)");
    // the negatives' own section takes a negative that rounds to zero too
    EXPECT_EQ(v.DisplayTextAt(1), "(0,00)");
}
