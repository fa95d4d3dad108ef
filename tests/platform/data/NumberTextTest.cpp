// Numbers as users type them: ',' for decimals, '.' grouping thousands.
#include "DataFixture.h"

using namespace data;

// With a comma present, every point before it has to group exactly three digits: "1.500,25" reads
// 1500.25, while "1.50,5" and "1.5000,0" are refused. Without a comma, points that group properly
// are dropped, so "1.500" is 1500. A leading group of "0" or of four digits cannot be a thousands
// group, so "0.125" and "1234.567" keep the point as the decimal one.
TEST(NumberText, ReadsTheBrazilianFormAndRefusesWhatIsNeither) {
    struct Case {
        const char *typed;
        const char *plain; // nullptr: refused
    } const cases[] = {
        {"1.500", "1500"},
        {"1.500,25", "1500.25"},
        {"1,5", "1.5"},
        {"-1.234.567,891", "-1234567.891"},
        {"  12 ", "12"},
        {",5", ".5"},
        {"0,125", "0.125"},
        {"1500,25", "1500.25"},
        // a lone point that cannot group thousands is a decimal point
        {"12.5", "12.5"},
        {"0.125", "0.125"},
        {"1234.567", "1234.567"},
        {"12345678901234567.5", "12345678901234567.5"},
        {"1.5.0", nullptr},
        {"1.50,5", nullptr},
        {"1.5000", "1.5000"},
        {"1.5000,0", nullptr},
        {"1,5,0", nullptr},
        {"1,500.25", nullptr},
        {"", nullptr},
        {"  ", nullptr},
        {"abc", nullptr},
        {"1e3", nullptr},
        {"-", nullptr},
        {"1 500", nullptr},
        {".500", ".500"},
        {"0.500,5", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // A refused text has to leave the output as it was, so the variable starts with a marker
        // the check below can recognise.
        QString plain = "antes";
        const bool ok = ParseNumberText(c.typed, plain);
        EXPECT_EQ(ok, c.plain != nullptr);
        EXPECT_EQ(plain, c.plain ? QString(c.plain) : QString("antes"));
    }
    EXPECT_DOUBLE_EQ(ParseNumber("1.500,25"), 1500.25);
    try {
        ParseNumber("1.5.0");
        ADD_FAILURE() << "accepted";
    } catch (const EDatabaseError &e) {
        EXPECT_EQ(e.Message(), "'1.5.0' não é um valor numérico válido");
    }
}

TEST_F(DataTest, NumberFieldsTakeTypedTextAndKeepTheirValueOnBadText) {
    TQuery q;
    Set(q, "SELECT 10.5::numeric(15,2) AS valor, 7 AS qtde");
    q.CachedUpdates = true;
    q.Open();
    q.Edit();
    TField &valor = q.FieldByName("valor");
    TField &qtde = q.FieldByName("qtde");
    valor.SetAsString("1.500");
    // "1.500" typed into the field is fifteen hundred, not one and a half.
    EXPECT_EQ(valor.AsCurrency(), Currency::FromUnits(1500));
    valor.SetAsString("1.500,25");
    // Reading back gives the decimal comma but no thousands points.
    EXPECT_EQ(valor.AsString(), "1500,25");
    qtde.SetAsString("1.500");
    EXPECT_EQ(qtde.AsInteger(), 1500);
    for (const char *bad : {"1.5.0", "abc", "1,5,0"}) {
        SCOPED_TRACE(bad);
        try {
            valor.SetAsString(bad);
            ADD_FAILURE() << "accepted";
        } catch (const EDatabaseError &e) {
            EXPECT_EQ(e.Message(), QString("'%1' não é um valor numérico válido").arg(bad));
        }
        // Both fields are checked after each bad text, since a refusal must not clear or
        // half-write the value set before.
        EXPECT_EQ(valor.AsString(), "1500,25");
        EXPECT_THROW(qtde.SetAsString(bad), EDatabaseError);
        EXPECT_EQ(qtde.AsInteger(), 1500);
    }
    EXPECT_THROW(qtde.SetAsString("1,5"), EDatabaseError); // no fraction in a count
    EXPECT_EQ(qtde.AsInteger(), 1500);
    // Empty text means null to a field, although ParseNumberText refuses it.
    valor.SetAsString("");
    EXPECT_TRUE(valor.IsNull());
    // a typed value wider than a double stays exact
    valor.SetAsString("12.345.678.901.234.567,5");
    // Doubles of this size are 2 apart, so a trip through one would lose the ",5".
    EXPECT_EQ(valor.AsString(), "12345678901234567,5");
    // The search key is read by the same typed form, grouping points included.
    EXPECT_TRUE(q.Locate("valor", QString("12.345.678.901.234.567,5")));
}

// A floating-point column shows whole numbers as their digits, fractions with
// ',' and no exponent, whatever the size.
TEST_F(DataTest, FloatingPointValuesShowWithoutExponentAndWholeNumbersAsDigits) {
    TQuery q;
    // Negative zero has to lose its sign, and n fixes the row order that the expected list
    // follows.
    Set(q, "SELECT v::float8 AS v, n FROM (VALUES ('0', 1), ('-0', 2), ('42', 3), ('-7', 4), ('123456789012345', 5),"
           " ('1e15', 6), ('2.5', 7), ('1e-5', 8), ('-1234.125', 9)) AS t(v, n) ORDER BY n");
    q.Open();
    QStringList vistos;
    for (; !q.Eof(); q.Next()) vistos << q.FieldByName("v").DisplayText();
    EXPECT_EQ(vistos, (QStringList{"0", "0", "42", "-7", "123456789012345", "1000000000000000", "2,5", "0,00001",
                                   "-1234,125"}));
}
