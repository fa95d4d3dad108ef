// The manager's masks worked out on the client give what the server's
// to_char gives, on a table of masks and values (rounding, overflow, signs,
// leading and trailing zeros, fill mode); masks and values outside what the
// client knows still go to the server.
#include "EdocFixture.h"

#include "edocs/manager/U_eDocMascaras.h"

using namespace edocteste;

namespace {

// Runs tables of masks and values through the client's mask code and asks PostgreSQL for the
// expected text each time, so no result is written by hand. Number and date tests call NumeroFM
// and DataHora directly: their returned bool says whether the client answered, and the tables
// state for which masks it must. The form's own methods are then held to the server's text
// whichever side produced it, so a mask the client declines must still come out right there.
class Mascaras : public EdocFixture {};

TEST_F(Mascaras, NumbersAsTheServerWritesThemInFillMode) {
    struct Mascara {
        const char *mascara;
        bool cliente; // worked out here
    };
    const Mascara mascaras[] = {
        {"9999990.00", true}, {"999999990.00", true}, {"000000000", true}, {"990.0000", true}, {"999990.99", true},
        {"9999", true},       {"0000", true},         {"9", true},         {"0", true},        {"99.99", true},
        {"00.00", true},      {"90.09", true},        {"9090", true},      {"999.90", true},   {"0.9", true},
        {"9.0", true},        {"9.9", true},          {".99", true},       {".00", true},      {"099.9", true},
        {"999999999999", true}, {"9999990.000", true}, {"99990.99", true}, {"000000", true},
        // outside the client's rules: the server's answer (or its error) stands
        {"999.", false},      {"9G999D99", false},    {"S9999", false},    {"9.999.99", false},
    };
    // The values sit on the edges of the masks: 99.995 under 999990.99 rounds up to 100.00 and
    // gains a digit, while 123456789 does not fit 9999 and comes back as #### from the server.
    const char *const valores[] = {"0",       "0.5",     "-0.5",     "0.004",      "-0.004", "0.005",    "12",
                                   "-12",     "12.5",    "1234.5",   "-7.125",     "99.995", "999.999",  "123456789",
                                   "-123456789.987",     "0.0001",   "100",        "42",     "7.05",     "-0.05",
                                   "1e3",     "abc",     "9.5",      "-9.5",       "10",     "0.95",
                                   "123",     "1500.5",  "45"};
    for (const Mascara &m : mascaras) {
        for (const char *v : valores) {
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QString::fromLatin1(m.mascara), QString::fromLatin1(v)).toStdString());
            const QString mascara = QString::fromLatin1(m.mascara);
            const QString valor = QString::fromLatin1(v);
            QString cliente;
            const bool respondeu = mascara::NumeroFM(mascara, valor, cliente);
            // The server reads 1e3 as 1000 but the client must decline it; abc is no number for
            // either side.
            const bool valorPlano = valor != u"1e3" && valor != u"abc";
            // Checked in both directions: answering for a mask marked false fails just as
            // declining one marked true does.
            EXPECT_EQ(respondeu, m.cliente && valorPlano);
            // Leaving here also keeps abc away from the CAST below, which would raise an error.
            if (!respondeu) continue;
            const QVariant servidor =
                testdb::Scalar("SELECT to_char(CAST($1 AS numeric), 'FM' || $2)", {valor, mascara});
            EXPECT_EQ(cliente, servidor.toString());
        }
    }
}

TEST_F(Mascaras, TheManagersNumberMaskGivesTheServersTextWithOrWithoutTheClient) {
    const char *const mascaras[] = {"999999990,00", "000000000", "FM990.0000", "999990,99", "99,9", "9999",
                                    "9G999D99", "999."};
    const char *const valores[] = {"1234.5", "-7.125", "0", "0.05", "123456789.5", "42", "-0.004", "1e3"};
    for (const char *m : mascaras)
        for (const char *v : valores) {
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QString::fromLatin1(m), QString::fromLatin1(v)).toStdString());
            const QString mascara = QString::fromLatin1(m);
            // The query adds its own FM and to_char gets a point as separator, so 999990,99
            // becomes 999990.99 and FM990.0000 becomes 990.0000.
            const QString semVirgula = QString(mascara).replace(',', '.').remove(QStringLiteral("FM"));
            // lpad cuts as well as pads: -7.125 under 000000000 gives -000000007, ten characters
            // for a mask of nine, and the expected text is then -00000000. The length is that of
            // the mask without FM.
            QString esperado = testdb::Scalar("SELECT trim(lpad(to_char(CAST($1 AS numeric), 'FM' || $2), length($2)))",
                                              {QString::fromLatin1(v), semVirgula})
                                   .toString();
            // Only a mask written with a comma gets one back: 1234.5 under 999999990,00 is
            // expected as 1234,50.
            if (mascara.contains(',')) esperado.replace('.', ',');
            QString r;
            f->formatarNumeroMascara(mascara, r, QString::fromLatin1(v));
            EXPECT_EQ(r, esperado);
        }
}

TEST_F(Mascaras, DatesAndTimesAsTheServerWritesThem) {
    struct Mascara {
        const char *mascara;
        bool cliente;
    };
    const Mascara mascaras[] = {
        {"HH24MISS", true},   {"DD.MM.YYYY", true}, {"YYYYMMDD", true},    {"yyyy-mm-dd", true},
        {"dd/mm/yy", true},   {"HH:MI:SS", true},   {"hh12:mi", true},     {"HH", true},
        {"yyyymmddhh24miss", true}, {"DD MM YYYY - HH24", true}, {"HH24:MI", true},
        // other patterns, mixed letter case, quoted text: the server's
        {"DDD", false},       {"Mon YYYY", false},  {"Dd/Mm", false},      {"HH24\"h\"MI", false},
        {"YYY", false},       {"MS", false},        {"FMDD", false},       {"DY", false},
    };
    // Missing parts count as zero: 21/12/2026 09:15 under HH24MISS gives 091500, and 5/3/2024
    // under HH gives 12.
    const char *const valores[] = {"05/03/2024 14:07:09", "5/3/2024",          "31/12/1999 00:00:00",
                                   "01/01/2026 12:30:05", "29/02/2024 23:59:59", "21/12/2026 09:15",
                                   "25/12/2023 14:30:00"};
    for (const Mascara &m : mascaras)
        for (const char *v : valores) {
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QString::fromLatin1(m.mascara), QString::fromLatin1(v)).toStdString());
            const QString mascara = QString::fromLatin1(m.mascara);
            const QString valor = QString::fromLatin1(v);
            // Asked for each pair, even where the client declines, because the form's result is
            // compared with it below.
            const QString servidor =
                testdb::Scalar("SELECT to_char(to_timestamp($1, 'DD/MM/YYYY HH24:MI:SS'), $2)", {valor, mascara})
                    .toString();
            QString cliente;
            const bool respondeu = mascara::DataHora(valor, mascara, cliente);
            EXPECT_EQ(respondeu, m.cliente);
            if (respondeu) {
                EXPECT_EQ(cliente, servidor);
            }
            QString r;
            // The value comes first here, whereas formatarNumeroMascara takes the mask first and
            // the value last.
            f->formatarDataMascara(valor, mascara, r);
            EXPECT_EQ(r, servidor);
        }
    // a value that is no date-time is the server's to refuse
    QString r;
    // YYYYMMDD is a mask the client knows, so the refusal can only come from the date.
    EXPECT_FALSE(mascara::DataHora(QStringLiteral("31/02/2024"), QStringLiteral("YYYYMMDD"), r));
    EXPECT_THROW(f->formatarDataMascara(QStringLiteral("31/02/2024"), QStringLiteral("YYYYMMDD"), r), data::Exception);
}

} // namespace
