// The statement parser and the number/date formats.
#include "platform/data/Data.h"

#include <gtest/gtest.h>

using namespace data;

// Parameters are numbered by first appearance and not by name: in the Oracle-style case the names
// are 1, 2, 3 and 10, so :10 becomes $4 and the second :1 reuses $1. Names match without regard to
// case, accented and quoted ones included.
TEST(ParseSql, ParametersOutsideQuotesCommentsAndCasts) {
    struct Case {
        const char *sql;
        // Everything that is not a parameter must come back unchanged, comments and the \r\n line
        // ending included.
        const char *text;
        // Ordered so that names[i] belongs to $(i+1), in the spelling first met: :cod, :COD and
        // :Cod give the single entry "cod".
        QStringList names;
    };
    // A colon stays plain text when it follows a letter or digit (y[1:2], b[i:3], a:"b"), belongs
    // to := or ::, or has no name after it (a final colon, or :""). Block comments nest, so the :c
    // after the inner close is still comment. A quote left open runs to the end of the statement
    // and hides its :x.
    const Case cases[] = {
        {"SELECT * FROM t WHERE a = :A AND b = :b2", "SELECT * FROM t WHERE a = $1 AND b = $2", {"A", "b2"}},
        // one parameter however often and in whatever case it is written
        {"WHERE (:cod IS NULL OR x = :COD) AND y = :Cod", "WHERE ($1 IS NULL OR x = $1) AND y = $1", {"cod"}},
        {"SELECT ':x', \"a:b\" FROM t WHERE c = :c", "SELECT ':x', \"a:b\" FROM t WHERE c = $1", {"c"}},
        {"SELECT 'it''s :no', :yes", "SELECT 'it''s :no', $1", {"yes"}},
        {"SELECT E'a\\':no', :yes", "SELECT E'a\\':no', $1", {"yes"}},
        {"-- :x\nSELECT /* :y */ :z", "-- :x\nSELECT /* :y */ $1", {"z"}},
        {"/* a /* :b */ :c */ :d", "/* a /* :b */ :c */ $1", {"d"}},
        {"SELECT :a::numeric(10,2), x::text", "SELECT $1::numeric(10,2), x::text", {"a"}},
        // a switched-off parameter stays as written and is not in the list
        {"WHERE d BETWEEN ::inicial AND ::final", "WHERE d BETWEEN ::inicial AND ::final", {}},
        {"/*VENCIMENTO(R) AND v.data_vencimento BETWEEN ::inicial AND ::final VENCIMENTO(R)*/ AND e = :empresa",
         "/*VENCIMENTO(R) AND v.data_vencimento BETWEEN ::inicial AND ::final VENCIMENTO(R)*/ AND e = $1",
         {"empresa"}},
        {"/*VENCIMENTO(I)*/ AND v.data_vencimento BETWEEN :inicial AND :final /*VENCIMENTO(F)*/",
         "/*VENCIMENTO(I)*/ AND v.data_vencimento BETWEEN $1 AND $2 /*VENCIMENTO(F)*/", {"inicial", "final"}},
        {"SELECT $$ :a $$, $f$ :b $f$, :c", "SELECT $$ :a $$, $f$ :b $f$, $1", {"c"}},
        {"x := 1; y[1:2]", "x := 1; y[1:2]", {}},
        // the positional form of Oracle statements: named "1", "2", shared when repeated
        {"WHERE a = :1 AND (b = :2 OR c = :1) AND d IN (:3,:10)", "WHERE a = $1 AND (b = $2 OR c = $1) AND d IN ($3,$4)",
         {"1", "2", "3", "10"}},
        {"SELECT a[1:2], b[i:3] FROM t WHERE x=:1", "SELECT a[1:2], b[i:3] FROM t WHERE x=$1", {"1"}},
        {"WHERE data = :DATA_INÍCIO", "WHERE data = $1", {"DATA_INÍCIO"}},
        // the parameter of a column labelled with a quoted name
        {"SET \"Inscrição Produtor\" = :\"Inscrição Produtor\", b = :b WHERE c = :\"inscrição produtor\"",
         "SET \"Inscrição Produtor\" = $1, b = $2 WHERE c = $1", {"Inscrição Produtor", "b"}},
        {"SELECT x::\"char\", a:\"b\", :\"\" FROM t", "SELECT x::\"char\", a:\"b\", :\"\" FROM t", {}},
        {"SELECT 1", "SELECT 1", {}},
        {"WHERE a = :a\r\nAND b IN (:B,:c)", "WHERE a = $1\r\nAND b IN ($2,$3)", {"a", "B", "c"}},
        {"SELECT 'x' || :a || 'y', :", "SELECT 'x' || $1 || 'y', :", {"a"}},
        {"SELECT 'sem fim :x", "SELECT 'sem fim :x", {}},
    };
    for (const Case &c : cases) {
        const ParsedSql p = ParseSql(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.text, QString::fromUtf8(c.text)) << c.sql;
        EXPECT_EQ(p.names, c.names) << c.sql;
        // One entry per distinct name, not per occurrence: three uses of :cod still give size 1.
        ASSERT_EQ(p.positions.size(), size_t(p.names.size())) << c.sql;
    }
}

// Blank space, comments and a lone semicolon count as nothing to run, while even an empty literal
// '' counts as a statement.
TEST(ParseSql, OnlyComments) {
    struct Case {
        const char *sql;
        bool only;
    };
    const Case cases[] = {
        {"", true},
        {"  \n\t", true},
        {"-- nada a gravar", true},
        {"/* desativado: UPDATE t SET a = :a */\n-- fim", true},
        {"UPDATE t SET a = :a", false},
        {"/* x */ DELETE FROM t", false},
        {"-- a\n''", false},
        {"-- desativado\n;", true},
    };
    for (const Case &c : cases) EXPECT_EQ(IsOnlyComments(c.sql), c.only) << c.sql;
}

TEST(Formats, NumbersWithBrazilianSeparators) {
    struct Case {
        // In the format a point marks the decimals and a comma asks for grouping; the output swaps
        // them, so 1234.5 under #,##0.### gives 1.234,5. A 0 forces a digit (42 under 000000 is
        // 000042), while # drops an absent one (0.5 under #.## is ,5).
        const char *format;
        double value;
        const char *text;
    };
    // Half to even keeps an even last digit and raises an odd one: 10.085 stays 10,08 and 10.075
    // rises to 10,08, while 1.0051 is past the half and gives 1,01. A negative section supplies
    // its own sign, hence (5,00), and with a single section -0.001 rounds to zero and loses its
    // minus.
    const Case cases[] = {
        {"##,###,##0.00", 1234567.891, "1.234.567,89"},
        {"##,###,##0.00", 0, "0,00"},
        {"##,###,##0.00", -1234.5, "-1.234,50"},
        // half to even on the decimal value, as the amounts of the bank files
        {"0.00", 2.005, "2,00"},
        {"#,##0.00", 10.075, "10,08"},   // the binary value lies just below 10.075
        {"#,##0.00", 10.085, "10,08"},
        {"#,##0.00", 1.0051, "1,01"},
        {"0.00", 0.125, "0,12"},
        {"0.00", -2.675, "-2,68"},
        {"0", 0.5, "0"},
        {"0", 1.5, "2"},
        {"#,##0.00", 999999.995, "1.000.000,00"},
        {"0.00", 2.5, "2,50"},
        {"#,##0.###", 1234.5, "1.234,5"},
        {"#.##", 0.5, ",5"},
        {"000000", 42, "000042"},
        {"R$ #,##0.00", 10, "R$ 10,00"},
        {"0.00 '%'", 12.345, "12,34 %"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"#,##0.00;-#,##0.00;Zero", 0, "Zero"},
        {"0.00", -0.001, "0,00"},
        {"", 1.5, "1,5"},
        {"Total:,0", 3, "Total:3"},        // a comma outside the digits only asks for grouping
        {"Total:,0", 12345, "Total:12.345"},
        {"0 ','", 7, "7 ,"},               // a quoted comma is text
    };
    // Several rows share a format, so the two compared texts in the failure message tell which row
    // failed.
    for (const Case &c : cases) EXPECT_EQ(FormatFloat(c.format, c.value), QString::fromUtf8(c.text)) << c.format;
}

TEST(Formats, DatesAsTheScreensWriteThem) {
    // Day, month, minute and second are single digits and all differ, so missing padding or a
    // swapped field shows up in the result.
    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Case {
        const char *format;
        const char *text;
    };
    // The meaning of mm depends on its place: in dd/mm/yy hh:mm the first is the month, 03, and
    // the one after hh is the minutes, 07. nn gives the minutes as well. Quoted text such as 'de'
    // is copied literally, and month names are Portuguese.
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
        {"dd/mm/yy hh:mm", "05/03/24 14:07"},
        {"d/m/yyyy", "5/3/2024"},
        {"mmmm 'de' yyyy", "março de 2024"},
        {"yyyymmdd", "20240305"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), dt), QString::fromUtf8(c.text)) << c.format;
}
