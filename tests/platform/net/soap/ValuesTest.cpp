// Lexical forms of the value types, written and read back unchanged and
// independent of the locale.
#include "platform/net/soap/Client.h"
#include "SoapTestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

using namespace tc;
using soap::Value;

namespace {

// A number format with a decimal comma, for the C++ locale.
struct Comma : std::numpunct<char> {
    // The Qt, C++ and C locales are separate settings, so the locale test below sets each of them;
    // this facet serves the C++ one, where any stream created afterwards would take it up.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Group sizes are char values, so "\3" means three digits, not the character '3'. With the two
    // overrides above, a stream in this locale prints 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// Writes the record to XML and reads it back against the Pedido description. The checks here are
// EXPECT because gtest's ASSERT macros need a void function; a failed read gives null, which
// callers must test before use. The record is cloned since the call result that holds it ends with
// this function.
std::unique_ptr<soap::Record> RoundTrip(const soap::Record &r) {
    const QByteArray xml = soap::WriteRecordDocument(r, kDados, "Pedido");
    soap::CallResult back = soap::ReadRecordDocument(Pedido, xml);
    EXPECT_TRUE(back.diagnostics.isEmpty());
    return back.result.record() ? back.result.record()->Clone() : nullptr;
}

} // namespace

TEST(SoapValues, DecimalsKeepTheirDigitsAndScale) {
    // Without its dot the third text is 12345678901234567890, above the qint64 maximum of
    // 9223372036854775807 and longer than a double can keep, so the digits must not pass through
    // either type. The plus sign and the bare dots must survive as well.
    for (const char *text : {"0", "-0.50", "1234567890123456.7890", "+7", ".5", "12."}) {
        SCOPED_TRACE(text);
        auto p = FullPedido();
        p->at(P_Total) = Dec(text);
        auto back = RoundTrip(*p);
        ASSERT_TRUE(back);
        EXPECT_EQ(std::get<soap::Decimal>(back->at(P_Total).data).ToString(), QString(text));
    }
    // Exponents and INF belong to the double form and are refused for decimals; so are a sign or
    // dot without digits and blanks inside the number.
    for (const char *bad : {"1E3", "1e-2", "1,50", "", "-", ".", "1.2.3", "0x10", "INF", "1 000"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(soap::Decimal::Parse(QString(bad)));
    }
    // The constructor takes the unscaled integer and the count of decimals: -50 with 2 is -0.50,
    // and 5 with 3 needs padding zeros to become 0.005.
    EXPECT_EQ(soap::Decimal(-50, 2).ToString(), "-0.50");
    EXPECT_EQ(soap::Decimal(5, 3).ToString(), "0.005");
    // The lowest qint64 has no positive counterpart, so formatting cannot simply negate the number
    // and put a minus in front.
    EXPECT_EQ(soap::Decimal(std::numeric_limits<qint64>::min(), 0).ToString(), "-9223372036854775808");
    // Dropping a trailing zero loses nothing, so three decimals still fit a scale of 2.
    EXPECT_EQ(soap::Decimal::Parse(u"-12.340")->Unscaled(2), -1234);
    EXPECT_EQ(soap::Decimal::Parse(u"12.345")->Unscaled(2), std::nullopt); // nothing rounded away
    // Parsing succeeds here, because the text form has no such limit; it is the conversion to
    // qint64 that overflows and gives nullopt.
    EXPECT_EQ(soap::Decimal::Parse(u"99999999999999999999")->Unscaled(0), std::nullopt);
}

TEST(SoapValues, DateTimesPassAsGiven) {
    // Seven fraction digits are finer than the milliseconds of QDateTime, and a time without an
    // offset must stay without one. The comparison is by text, so an offset turned into UTC would
    // fail too.
    for (const char *text : {"2024-02-29T23:59:59.1234567-03:00", "2024-01-01T00:00:00Z",
                             "1899-12-30T00:00:00", "2024-06-30T12:00:00.5+14:00"}) {
        SCOPED_TRACE(text);
        auto p = FullPedido();
        p->at(P_Criado) = Dt(text);
        auto back = RoundTrip(*p);
        ASSERT_TRUE(back);
        EXPECT_EQ(std::get<soap::DateTime>(back->at(P_Criado).data).ToString(), QString(text));
    }
    // Each text breaks one rule: leap day, month, separator, hour, an eighth fraction digit,
    // offset above 14 hours, year length, missing time.
    for (const char *bad :
         {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01 00:00:00", "2024-01-01T24:00:00",
          "2024-01-01T00:00:00.12345678", "2024-01-01T00:00:00+15:00", "24-01-01T00:00:00", "2024-01-01"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(soap::DateTime::Parse(QString(bad)));
    }
    const QDateTime local = soap::DateTime::Parse(u"2024-03-10T10:00:00.250-03:00")->ToQDateTime();
    EXPECT_EQ(local.toUTC(), QDateTime(QDate(2024, 3, 10), QTime(13, 0, 0, 250), Qt::UTC));
    EXPECT_EQ(soap::DateTime::From(QDateTime(QDate(2024, 3, 10), QTime(13, 0), Qt::UTC)).ToString(),
              "2024-03-10T13:00:00Z");
    // The offset is given in seconds, -10800 for -03:00. Five milliseconds are padded to .005,
    // while the whole second above prints no fraction.
    EXPECT_EQ(
        soap::DateTime::From(QDateTime(QDate(2024, 3, 10), QTime(10, 0, 0, 5), Qt::OffsetFromUTC, -3 * 3600))
            .ToString(),
        "2024-03-10T10:00:00.005-03:00");
}

TEST(SoapValues, NumbersAndBooleans) {
    auto p = FullPedido();
    // One more than the largest 32-bit signed integer, so a narrowing anywhere on the way would
    // show.
    p->at(P_Numero) = Int(2147483648LL);
    const struct {
        double value;
        const char *text;
    } doubles[] = {{1.5e300, "1.5e+300"}, {-2.5e-10, "-2.5e-10"}, {0.1, "0.1"},
                   {HUGE_VAL, "INF"},     {-HUGE_VAL, "-INF"},    {NAN, "NaN"}};
    for (const auto &d : doubles) {
        SCOPED_TRACE(d.text);
        p->at(P_Taxa) = Value::Of(d.value);
        const QByteArray xml = soap::WriteRecordDocument(*p, kDados, "Pedido");
        // The written text is checked apart from the round trip, since a writer and a reader
        // sharing the same wrong form would still agree with each other.
        EXPECT_TRUE(xml.contains(QByteArray("<a:Taxa>") + d.text + "</a:Taxa>")) << xml.constData();
        auto back = RoundTrip(*p);
        ASSERT_TRUE(back);
        const double r = std::get<double>(back->at(P_Taxa).data);
        // NaN is unequal to itself, so an equality check would fail on a correct result.
        if (std::isnan(d.value))
            EXPECT_TRUE(std::isnan(r));
        else
            EXPECT_EQ(r, d.value);
        EXPECT_EQ(std::get<qint64>(back->at(P_Numero).data), 2147483648LL);
    }
    // C's strtod takes "inf", "nan" and hexadecimal floats; the XML form does not, and its special
    // names are case-sensitive.
    for (const char *bad : {"inf", "nan", "1,5", "0x1p3", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(soap::lexical::ParseDouble(QString(bad)));
    }
    // Blanks around the word are ignored but case counts: " true " is read, "True" is not.
    const struct {
        const char *text;
        std::optional<bool> value;
    } booleans[] = {{"true", true},       {"1", true},      {"false", false},
                    {"0", false},         {" true ", true}, {"True", std::nullopt},
                    {"sim", std::nullopt}};
    for (const auto &b : booleans) {
        SCOPED_TRACE(b.text);
        EXPECT_EQ(soap::lexical::ParseBoolean(QString(b.text)), b.value);
    }
    // Both bounds are inclusive.
    EXPECT_EQ(soap::lexical::ParseInt(u"255", 0, 255), 255);
    EXPECT_EQ(soap::lexical::ParseInt(u"256", 0, 255), std::nullopt);
    EXPECT_EQ(soap::lexical::ParseInt(u"-1", 0, 255), std::nullopt);
    // One above the qint64 maximum has to be refused rather than wrapped or clamped, even when the
    // range allowed is that of the whole type.
    EXPECT_EQ(soap::lexical::ParseInt(u"9223372036854775808", std::numeric_limits<qint64>::min(),
                                      std::numeric_limits<qint64>::max()),
              std::nullopt);
    EXPECT_EQ(soap::lexical::ParseInt(u"1.0", 0, 9), std::nullopt);
}

TEST(SoapValues, RequestBytesDoNotDependOnTheLocale) {
    soap::Client client(IServico, QUrl("http://127.0.0.1:9/"));
    // The record is moved into the parameters, so each request gets a freshly built set with equal
    // values.
    auto params = [] {
        auto p = FullPedido();
        p->at(P_Taxa) = Value::Of(1234.5);
        p->at(P_Total) = Dec("1234567.89");
        return EnviarParams(std::move(p));
    };
    const QByteArray before = client.WriteRequest(IServico.operations[0], params());

    const QLocale oldQt;
    const std::locale oldCpp;
    // The string must be copied at once, because a later setlocale call may overwrite the buffer
    // that the returned pointer refers to.
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The new locale owns the facet and deletes it. Having no name, it leaves the C locale
    // untouched, which is why setlocale is called separately.
    std::locale::global(std::locale(std::locale::classic(), new Comma));
    // The system's Brazilian locale where it is installed.
    std::setlocale(LC_ALL, "pt_BR.UTF-8");
    const QByteArray after = client.WriteRequest(IServico.operations[0], params());
    std::setlocale(LC_ALL, oldC.c_str());
    std::locale::global(oldCpp);
    QLocale::setDefault(oldQt);

    EXPECT_EQ(after, before);
    // Equal bytes could still be equally wrong, so the decimal point and the lack of grouping are
    // checked literally.
    EXPECT_TRUE(after.contains("<a:Taxa>1234.5</a:Taxa>"));
    EXPECT_TRUE(after.contains("<a:Total>1234567.89</a:Total>"));
}

TEST(SoapValues, RecordsOwnTheirTreeByValue) {
    auto p = FullPedido();
    soap::Record copy = *p;
    // Changing the copy's nested item leaves the original alone.
    copy.at(P_Itens).array()->items[0].record()->at(I_Nome) = Str("outro");
    copy.at(P_Principal) = Value::Nil();
    EXPECT_EQ(std::get<QString>(p->at(P_Itens).array()->items[0].record()->at(I_Nome).data), "Primeiro");
    EXPECT_NE(p->at(P_Principal).record(), nullptr);
    // Replacing a member frees the value it held; nothing is shared.
    p->at(P_Principal) = Value::OfRecord(NewItem(9, "novo"));
    EXPECT_EQ(std::get<qint64>(p->at(P_Principal).record()->at(I_Codigo).data), 9);
    // The clone is read after the original is destroyed, down to the child of an array item, so a
    // pointer shared at any of those levels would dangle.
    std::unique_ptr<soap::Record> clone = p->Clone();
    p.reset();
    EXPECT_EQ(std::get<QString>(
                  clone->at(P_Itens).array()->items[1].record()->at(I_Filho).record()->at(I_Nome).data),
              "Neto");
}
