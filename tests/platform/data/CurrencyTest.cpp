// Exact money: reading numeric text, text for binding, rounding rules,
// arithmetic, and the amounts of fields and parameters.
#include "DataFixture.h"

#include "platform/data/Currency.h"

using namespace data;

namespace {

// A literal that Parse refuses throws here and ends the test, rather than passing on as zero.
Currency C(const char *text) {
    return Currency::Parse(QString::fromLatin1(text));
}

} // namespace

// Raw counts ten-thousandths in a qint64, so "100.33" is 1003300. A tie past the fourth decimal
// goes to the even unit: "0.00015" is 1.5 units and becomes 2, while "0.00005" is half a unit and
// becomes 0. Digits further on still count: "0.000050001" lies just above the tie and becomes 1.
TEST(Currency, ReadsNumericTextExactly) {
    struct Case {
        const char *text;
        qint64 raw;
        const char *back; // ToText
    } const cases[] = {
        {"0", 0, "0"},
        {"100.33", 1003300, "100.33"},
        {"-1234.5600", -12345600, "-1234.56"},
        {"0.0001", 1, "0.0001"},
        {".5", 5000, "0.5"},
        {"+7", 70000, "7"},
        {"-0.00", 0, "0"},
        {" 12.5 ", 125000, "12.5"},
        // past the fourth decimal: half to even
        {"0.00005", 0, "0"},
        {"0.00015", 2, "0.0002"},
        {"0.000050001", 1, "0.0001"},
        {"-0.00015", -2, "-0.0002"},
        // wide values a double does not keep exactly
        {"922337203685477.5807", 9223372036854775807LL, "922337203685477.5807"},
        {"-922337203685477.5807", -9223372036854775807LL, "-922337203685477.5807"},
        {"123456789012345.6789", 1234567890123456789LL, "123456789012345.6789"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const Currency v = C(c.text);
        EXPECT_EQ(v.Raw(), c.raw);
        EXPECT_EQ(v.ToText(), c.back);
        // ToText has to stay readable by Parse without loss, even at both ends of the range.
        EXPECT_EQ(Currency::Parse(v.ToText()), v);
    }
    // Display text has a decimal comma and no thousands separator. Parse refuses commas, so this
    // form is for showing and cannot be read back; ToText is the form for that.
    EXPECT_EQ(C("-1234.56").ToDisplayText(), "-1234,56");
}

// Refusals come in two kinds, each with its own message: text that is not a plain number, and a
// number too wide for the raw count. Exponents, spaces between digits and decimal commas belong to
// the first kind.
TEST(Currency, RefusesTextThatIsNotANumber) {
    for (const char *bad :
         {"", "  ", "-", ".", "abc", "1,5", "1.500,25", "1.5.0", "1e5", "12a", "R$ 10", "1 000", "--1"}) {
        SCOPED_TRACE(bad);
        // Starting from 9 rather than zero tells an untouched output from one that was reset on
        // failure.
        Currency out = Currency::FromUnits(9);
        EXPECT_FALSE(Currency::TryParse(bad, out));
        EXPECT_EQ(out, Currency::FromUnits(9));
        try {
            Currency::Parse(bad);
            ADD_FAILURE() << "accepted";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QString("'%1' não é um valor monetário válido").arg(bad));
        }
    }
    // The first value is one ten-thousandth above the largest amount, so it pins the exact edge.
    // The others are well past it.
    for (const char *wide : {"922337203685477.5808", "12345678901234567.5", "-99999999999999999999"}) {
        SCOPED_TRACE(wide);
        try {
            Currency::Parse(wide);
            ADD_FAILURE() << "accepted";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), "Valor monetário fora do intervalo permitido");
        }
    }
}

// Parse has already rounded to four decimals before either rule runs. "1.00005" is read as 1 and
// so stays 1 even under the away rule, and "1.23456" is read as 1.2346, which is no longer near a
// tie at three decimals. "1.2345" is a true tie there: 1.234 to even, 1.235 away from zero.
TEST(Currency, RoundsHalfToEvenAndHalfAwayFromZero) {
    struct Case {
        const char *value;
        int decimals;
        const char *even; // Redonda
        const char *away; // ArredondaMeioAcima
    } const cases[] = {
        {"0.125", 2, "0.12", "0.13"},
        {"0.135", 2, "0.14", "0.14"},
        {"10.075", 2, "10.08", "10.08"},
        {"10.065", 2, "10.06", "10.07"},
        {"-0.125", 2, "-0.12", "-0.13"},
        {"-10.065", 2, "-10.06", "-10.07"},
        {"0.1251", 2, "0.13", "0.13"},
        {"0.1249", 2, "0.12", "0.12"},
        {"2.5", 0, "2", "3"},
        {"3.5", 0, "4", "4"},
        {"-2.5", 0, "-2", "-3"},
        {"1.00005", 4, "1", "1"},
        {"1.23456", 3, "1.235", "1.235"},
        {"1.2345", 3, "1.234", "1.235"},
        {"7", 2, "7", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 to %2").arg(c.value).arg(c.decimals).toStdString());
        EXPECT_EQ(C(c.value).Redonda(c.decimals).ToText(), c.even);
        EXPECT_EQ(C(c.value).ArredondaMeioAcima(c.decimals).ToText(), c.away);
    }
    // Cents follows the half-to-even rule: 1007.5 cents gives 1008, but 1006.5 gives 1006. Code
    // that needs ties to go up has to call ArredondaMeioAcima first.
    EXPECT_EQ(C("10.075").Cents(), 1008);
    EXPECT_EQ(C("10.065").Cents(), 1006);
    EXPECT_EQ(C("-0.005").Cents(), 0);
    EXPECT_EQ(C("-0.015").Cents(), -2);
    EXPECT_EQ(Currency::FromCents(-1050).ToText(), "-10.5");
    // An amount holds four decimals, so a request for five is refused instead of returning the
    // value unchanged.
    EXPECT_THROW(C("1").Redonda(5), Exception);
}

TEST(Currency, ArithmeticIsExact) {
    // 0,1 + 0,2 is 0,3 exactly; ten times 0,1 is 1.
    EXPECT_EQ(C("0.1") + C("0.2"), C("0.3"));
    // A new Currency starts at zero, which the sum and the sign comparisons below rely on.
    Currency sum;
    for (int i = 0; i < 10; ++i)
        sum += C("0.1");
    EXPECT_EQ(sum, Currency::FromUnits(1));
    EXPECT_EQ(C("100.33") - C("0.33"), Currency::FromUnits(100));
    EXPECT_EQ(-C("5.5"), C("-5.5"));
    EXPECT_EQ(C("100.33") * 3, C("300.99"));
    EXPECT_EQ(3 * C("-0.01"), C("-0.03"));
    EXPECT_LT(C("-0.01"), Currency());
    EXPECT_GT(C("0.0001"), Currency());
    EXPECT_EQ(C("-3").Abs(), C("3"));

    // Overflow throws instead of wrapping round to a wrong amount. The range is symmetric: -max
    // minus one unit would still fit in a qint64, yet it is refused. That way negating or taking
    // Abs of a valid amount cannot overflow.
    const Currency max = Currency::FromRaw(std::numeric_limits<qint64>::max());
    EXPECT_THROW(max + C("0.0001"), Exception);
    EXPECT_THROW(-max - C("0.0001"), Exception);
    EXPECT_THROW(max * 2, Exception);
    // One cent is 100 raw units, so a count of cents can fit in a qint64 and its amount still not
    // fit.
    EXPECT_THROW(Currency::FromCents(std::numeric_limits<qint64>::max()), Exception);
}

// The exact product is rounded once, to four decimals. 0.0001 x 0.5 is half a unit, giving 0 to
// even and 0.0001 away from zero. The text factor keeps its digits beyond the fourth: 1000 x
// 0.000123456789 gives 0.1235, where a factor cut to 0.0001 would give 0.1.
TEST(Currency, ProductsByADecimalFactorRoundByTheNamedRule) {
    struct Case {
        const char *amount;
        const char *factor;
        const char *even; // MeioPar, to four decimals
        const char *away; // MeioAcima
    } const cases[] = {
        {"100.33", "0.015", "1.505", "1.505"},
        {"100.33", "1.5", "150.495", "150.495"},
        {"0.0001", "0.5", "0", "0.0001"},
        {"0.0003", "0.5", "0.0002", "0.0002"},
        {"-0.0001", "0.5", "0", "-0.0001"},
        {"1000", "0.000123456789", "0.1235", "0.1235"},
        {"2.5", "-2", "-5", "-5"},
        {"10", "3", "30", "30"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.amount, c.factor).toStdString());
        // Without a rule argument the tie goes to the even unit, so callers that want the other
        // rule have to name it.
        EXPECT_EQ(C(c.amount).Multiplica(c.factor).ToText(), c.even);
        EXPECT_EQ(C(c.amount).Multiplica(c.factor, Arredondamento::MeioAcima).ToText(), c.away);
        // the same factor held as an amount, where four decimals hold it
        if (QString(c.factor).section('.', 1).size() <= 4)
            EXPECT_EQ(C(c.amount).Multiplica(C(c.factor)).ToText(), c.even);
    }
    // A rate held as an amount: 1,5% of 100,33, then to cents.
    EXPECT_EQ(C("100.33").Multiplica(C("0.015")).Redonda().ToText(), "1.5");
    // The product is 1.505, a tie at cents: the even rule above gives 1.50 and this one 1.51. The
    // choice of rule can therefore move a charge by a cent.
    EXPECT_EQ(C("100.33").Multiplica(C("0.015")).ArredondaMeioAcima().ToText(), "1.51");
    EXPECT_THROW(C("1").Multiplica(QString("1,5")), Exception);
    EXPECT_THROW(C("1").Multiplica(QString("")), Exception);

    // A quotient is rounded to four decimals as well, so three parts of 33.3333 add up to 99.9999.
    // Whoever splits an amount has to place the remainder.
    EXPECT_EQ(C("100").Divide(3).ToText(), "33.3333");
    EXPECT_EQ(C("200").Divide(3).ToText(), "66.6667");
    EXPECT_EQ(C("0.0001").Divide(2).ToText(), "0");
    // Half a unit below zero goes away from zero, to -0.0001. The even rule in the line above
    // drops half a unit to 0.
    EXPECT_EQ(C("0.0001").Divide(-2, Arredondamento::MeioAcima).ToText(), "-0.0001");
    EXPECT_THROW(C("1").Divide(0), Exception);
}

// A double close to a four-decimal value gives that value, so the binary error of 0.1 + 0.2 does
// not survive the conversion.
TEST(Currency, FromDoubleIsTheNamedWayInFromBinary) {
    EXPECT_EQ(Currency::FromDouble(0.1 + 0.2), C("0.3"));
    EXPECT_EQ(Currency::FromDouble(10.075), C("10.075")); // the double is 10.07499999...
    EXPECT_EQ(Currency::FromDouble(-1234.56), C("-1234.56"));
    // This is a thousandth of a raw unit, so it rounds to zero and is not refused.
    EXPECT_EQ(Currency::FromDouble(1e-7), Currency());
    EXPECT_EQ(Currency::FromDouble(0.00015), C("0.0002"));
    // Values with no raw count, too large or not a number, throw instead of turning into an
    // arbitrary integer.
    EXPECT_THROW(Currency::FromDouble(1e300), Exception);
    EXPECT_THROW(Currency::FromDouble(std::nan("")), Exception);
    EXPECT_DOUBLE_EQ(C("-1234.56").ToDouble(), -1234.56);
}

TEST_F(DataTest, FieldsReadAmountsExactlyAndParametersBindThemAsText) {
    // The three columns reach AsCurrency by different routes: numeric, binary floating point and
    // integer.
    testdb::Exec("CREATE TABLE t_data.valor (id integer, v numeric(20,4), f double precision, i bigint)");
    testdb::Exec("INSERT INTO t_data.valor VALUES (1, 922337203685477.5807, 0.1, 12), "
                 "(2, -0.0050, NULL, NULL), (3, NULL, 1e20, 0)");
    TQuery q;
    Set(q, "SELECT * FROM t_data.valor ORDER BY id");
    q.Open();
    EXPECT_EQ(q.FieldByName("v").AsCurrency().ToText(), "922337203685477.5807");
    EXPECT_EQ(q.FieldByName("v").AsString(), "922337203685477,5807");
    EXPECT_EQ(q.FieldByName("f").AsCurrency(), C("0.1"));
    EXPECT_EQ(q.FieldByName("i").AsCurrency(), C("12"));
    q.Next();
    EXPECT_EQ(q.FieldByName("v").AsCurrency(), C("-0.005"));
    // NULL reads as a zero amount, so AsCurrency alone cannot tell a missing value from a stored
    // 0.
    EXPECT_EQ(q.FieldByName("f").AsCurrency(), Currency());
    q.Next();
    EXPECT_EQ(q.FieldByName("v").AsCurrency(), Currency());
    // The row with 1e20 opens and scrolls without trouble; the range is checked only when the
    // field is read as an amount.
    EXPECT_THROW(q.FieldByName("f").AsCurrency(), Exception);

    // An amount set on a field: exact while edited, shown with ',' and
    // written as exact text.
    q.First();
    q.Edit();
    q.FieldByName("v").SetAsCurrency(C("-922337203685477.5807"));
    EXPECT_EQ(q.FieldByName("v").AsCurrency(), C("-922337203685477.5807"));
    EXPECT_EQ(q.FieldByName("v").AsString(), "-922337203685477,5807");
    EXPECT_TRUE(q.FieldByName("v").Modified());
    // Cancel drops the edit, so the row in the table keeps its first value.
    q.Cancel();

    TQuery ins;
    Set(ins, "INSERT INTO t_data.valor (id, v) VALUES (4, :V)");
    ins.ParamByName("V").SetAsCurrency(C("123456789012345.6789"));
    ins.ExecSQL();
    EXPECT_EQ(testdb::Scalar("SELECT v::text FROM t_data.valor WHERE id = 4").toString(),
              "123456789012345.6789");
    // One ParamByName call fills both uses of :V. The numeric comparison would fail if the sum
    // were bound from a double, since 0.1 + 0.2 is not 0.3 in binary.
    Set(ins, "SELECT :V::numeric = 0.3 AS igual, :V::text AS texto");
    ins.ParamByName("V").SetAsCurrency(C("0.1") + C("0.2"));
    ins.Open();
    EXPECT_TRUE(ins.FieldByName("igual").AsBoolean());
    EXPECT_EQ(ins.FieldByName("texto").AsString(), "0.3");
}

// A numeric with more digits than a double can hold stays as text in the field's value, while a
// short one such as d arrives as a double. Code that reads Value() therefore has to handle both
// types.
TEST_F(DataTest, NumericValuesWiderThanADoubleAreKeptAsTheirText) {
    TQuery q;
    Set(q, "SELECT 12345678901234567.5::numeric AS a, -0.1234567890123456789::numeric AS b, "
           "99999999999999999999.00::numeric AS c, 123456789012345::numeric AS d");
    q.Open();
    EXPECT_EQ(q.FieldByName("a").AsString(), "12345678901234567,5");
    // Value() keeps the decimal point of the server's text; AsString changes it to a comma for
    // showing.
    EXPECT_EQ(q.FieldByName("a").Value().toString(), "12345678901234567.5");
    EXPECT_EQ(q.FieldByName("b").AsString(), "-0,1234567890123456789");
    EXPECT_EQ(q.FieldByName("c").AsString(), "99999999999999999999");
    EXPECT_EQ(q.FieldByName("d").Value().typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(q.FieldByName("a").AsFloat(), 12345678901234567.5);
    // The value is kept as text but lies beyond the range of an amount, so this read throws rather
    // than cutting it.
    EXPECT_THROW(q.FieldByName("a").AsCurrency(), Exception);

    // written back as the same text
    testdb::Exec("CREATE TABLE t_data.largo (n numeric)");
    TQuery ins;
    Set(ins, "INSERT INTO t_data.largo VALUES (:N)");
    // Value() is bound rather than AsString because PostgreSQL does not read a decimal comma in a
    // numeric.
    ins.ParamByName("N").SetValue(q.FieldByName("a").Value());
    ins.ExecSQL();
    EXPECT_EQ(testdb::Scalar("SELECT n::text FROM t_data.largo").toString(), "12345678901234567.5");
}
