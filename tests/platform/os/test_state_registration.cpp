// State-registration check digits of every state.
//
// Source of the rules and of the numbers marked "example": the per-state pages
// "Conferência de Inscrições Estaduais" of the SINTEGRA (www.sintegra.gov.br),
// which give each state's weights, closings and a worked example. Numbers marked
// "rule" were built with the published rule to reach a branch the example does
// not (a range, a special remainder, a second format).
#include "platform/os/InscricaoEstadual.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Runs ConsisteInscricaoEstadual, which answers 0 for an accepted number and 1 for a refused one,
// over two tables of state registrations. The table of valid numbers is used twice: as it stands,
// and with a check digit altered, so that a routine accepting everything would fail. The second
// table holds numbers with one specific fault each. A new rule therefore needs a row that
// satisfies it and, where altering the last digit does not break it, a replacement of its own.
struct Caso {
    // The abbreviation picks the rule. "XX" in the table of refused numbers matches no state and
    // must give 1, like a wrong digit.
    const char *uf;
    // Written with the punctuation in use, which the check has to ignore. Leading zeros may also
    // be absent: for MT, 0013000001-9 and 130000019 are the same number.
    const char *inscricao;
    // Shown in failure messages and not used by the checks. In the first table it tells where the
    // number comes from, in the second what is wrong with it.
    const char *origem;
    // The number with one check digit changed, which must be refused; empty:
    // the last digit plus one.
    const char *trocada = nullptr;
};

// Every one of these must be accepted.
const Caso kValidas[] = {
    {"AC", "01.004.823/001-12", "example"},
    {"AL", "240000048", "example"},
    {"AL", "241000041", "rule (third digit outside the old company codes)"},
    {"AP", "030123459", "example (first range: p = 5)"},
    {"AP", "030180009", "rule (second range: p = 9)"},
    {"AP", "031000002", "rule (above the ranges: p = 0)"},
    {"AM", "04.145.871-0", "rule"},
    {"BA", "123456-63", "example (8 digits, modulo 10)"},
    {"BA", "612345-57", "example (8 digits, modulo 11)"},
    {"BA", "1000003-06", "example (9 digits)"},
    {"CE", "06000001-5", "example"},
    {"DF", "07300001001-09", "example"},
    {"DF", "08300001001-72", "rule (prefix 08, as 07)"},
    {"ES", "082.560.67-6", "rule"},
    {"ES", "123456789", "rule"},
    {"GO", "10.987.654-7", "example"},
    {"GO", "101031051", "rule (remainder 1 inside 10103105-10119997 gives 1)"},
    {"GO", "101200030", "rule (remainder 1 outside the range gives 0)"},
    {"GO", "110944020", "rule (base 11094402 takes 0 or 1)", "110944022"},
    {"GO", "110944021", "rule (base 11094402 takes 0 or 1)"},
    {"MA", "12000038-5", "example"},
    {"MT", "0013000001-9", "example"},
    {"MT", "130000019", "rule (short form, zeros on the left)"},
    {"MS", "28315554-0", "rule"},
    {"MS", "280000006", "rule"},
    {"MG", "062.307.904/0081", "example"},
    {"PA", "15-999999-5", "example"},
    {"PA", "75-999999-6", "rule (prefix 75)"},
    {"PA", "77-999999-1", "rule (prefix 77)"},
    {"PA", "79-999999-7", "rule (prefix 79)"},
    {"PB", "06000001-5", "example"},
    {"PR", "123.45678-50", "example"},
    {"PE", "0321418-40", "example (current format)"},
    {"PE", "18.1.001.0000004-9", "example (former format)"},
    {"PI", "012345679", "example"},
    {"RJ", "99.999.99-3", "example"},
    {"RN", "20.040.040-1", "example (9 digits)"},
    {"RN", "20.0.040.040-0", "example (10 digits)"},
    {"RS", "224/3658792", "example"},
    {"RO", "0000000062521-3", "example (current format)"},
    {"RO", "101.62521-3", "example (former format)"},
    {"RR", "24006628-1", "example"},
    {"SC", "251.040.852", "example"},
    {"SP", "110.042.490.114", "example (industry and commerce)"},
    {"SP", "P-01100424.3/002", "example (rural producer)", "P-01100424.4/002"},
    {"SE", "27123456-3", "example"},
    {"TO", "29.01.022783-6", "example (former 11 digits)"},
    {"TO", "290227836", "rule (current 9 digits)"},
};

// Every one of these must be refused.
const Caso kInvalidas[] = {
    {"AC", "01.004.823/001-13", "second digit"},
    {"AC", "01.004.823/001-02", "first digit"},
    {"AC", "02.004.823/001-12", "prefix"},
    {"AL", "240000049", "digit"},
    {"AP", "030123458", "digit"},
    {"AP", "040123459", "prefix"},
    {"AM", "04.145.871-1", "digit"},
    {"BA", "123456-73", "first digit"},
    {"BA", "612345-58", "second digit"},
    {"BA", "1000003-07", "second digit, 9 digits"},
    {"BA", "1234567", "length"},
    {"CE", "06000001-4", "digit"},
    {"DF", "07300001001-08", "digit"},
    {"DF", "09300001001-44", "prefix 09"},
    {"ES", "082.560.67-5", "digit"},
    {"GO", "10.987.654-8", "digit"},
    {"GO", "101031050", "remainder 1 inside the range"},
    {"GO", "110944022", "special base"},
    {"MA", "12000038-4", "digit"},
    {"MA", "13000038-5", "prefix"},
    {"MT", "0013000001-8", "digit"},
    {"MS", "28315554-1", "digit"},
    {"MG", "062.307.904/0091", "first digit"},
    {"MG", "062.307.904/0082", "second digit"},
    {"PA", "15-999999-4", "digit"},
    {"PA", "74-999999-3", "prefix 74, right digit"},
    {"PA", "80-999999-4", "prefix 80, right digit"},
    {"PA", "16-999999-8", "prefix 16, right digit"},
    {"PA", "06-999999-6", "prefix 06, right digit"},
    {"PB", "06000001-6", "digit"},
    {"PR", "123.45678-51", "second digit"},
    {"PR", "123.45678-40", "first digit"},
    {"PE", "0321418-41", "second digit"},
    {"PE", "18.1.001.0000004-8", "former format digit"},
    {"PI", "012345678", "digit"},
    {"RJ", "99.999.99-4", "digit"},
    {"RN", "20.040.040-2", "digit"},
    {"RN", "21.040.040-1", "prefix"},
    {"RS", "224/3658793", "digit"},
    {"RO", "0000000062521-4", "digit"},
    {"RR", "24006628-2", "digit"},
    {"RR", "25006628-1", "prefix"},
    {"SC", "251.040.853", "digit"},
    {"SP", "110.042.491.114", "first digit"},
    {"SP", "110.042.490.115", "second digit"},
    {"SP", "P-01100424.4/002", "rural producer digit"},
    {"SP", "P-61100424.9/002", "rural producer not opening with 0, right digit"},
    {"SP", "P-0110042.3/002", "rural producer one digit short"},
    {"SP", "P-011004243.3/002", "rural producer one digit long"},
    {"SE", "27123456-4", "digit"},
    {"TO", "29.01.022783-7", "digit"},
    {"TO", "29.05.022783-6", "kind of company"},
    {"SP", "ISENTO", "letters"},
    {"SC", "25A040852", "letters"},
    {"RJ", "", "empty"},
    {"XX", "251040852", "unknown state"},
};

// Searches from the end for the last digit, passing over punctuation, and raises it by one:
// "24006628-1" becomes "24006628-2". This suits numbers that end in a check digit. In
// "P-01100424.3/002" the last digit is not one, so that row brings its own replacement.
QString UltimoDigitoMaisUm(const char *inscricao) {
    QString s = QString::fromLatin1(inscricao);
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (s.at(i).isDigit()) {
            // The remainder by 10 turns 9 into 0, so "030123459" becomes "030123450" and the
            // length stays the same; a longer number would be refused for its length and prove
            // nothing about the digit.
            s[i] = QLatin1Char(char('0' + (s.at(i).unicode() - '0' + 1) % 10));
            // One digit is enough; going on would alter the whole number.
            break;
        }
    // A text without digits comes back unchanged, which the caller's ASSERT_NE would catch.
    return s;
}

} // namespace

TEST(InscricaoEstadual, PublishedValidNumbersOfEveryState) {
    QSet<QString> estados;
    for (const auto &c : kValidas) {
        EXPECT_EQ(os::ConsisteInscricaoEstadual(c.inscricao, c.uf), 0)
            << c.uf << " " << c.inscricao << " (" << c.origem << ")";
        // Collected as a set, so states with several rows count once.
        estados.insert(c.uf);
    }
    // Twenty-six states and the Federal District. Removing the last row of any of them fails here
    // instead of quietly narrowing the test.
    EXPECT_EQ(estados.size(), 27);
}

// Where a number has two check digits, the last one written is altered here. Errors in the first
// are covered by the table of refused numbers, such as AC ending in -02 instead of -12.
TEST(InscricaoEstadual, EachValidNumberWithACheckDigitChangedIsRefused) {
    for (const auto &c : kValidas) {
        // Raising the last digit can yield another valid number: GO accepts both 0 and 1 for base
        // 11094402, so 110944020 would become the valid 110944021. Its row names 110944022
        // instead.
        const QString trocada = c.trocada ? QString::fromLatin1(c.trocada) : UltimoDigitoMaisUm(c.inscricao);
        // An unaltered number would be accepted and blamed on the routine, so the test stops here
        // if the change had no effect.
        ASSERT_NE(trocada, QString::fromLatin1(c.inscricao));
        EXPECT_EQ(os::ConsisteInscricaoEstadual(trocada, c.uf), 1)
            << c.uf << " " << trocada.toStdString() << " (from " << c.inscricao << ")";
    }
}

// Rows marked "right digit" carry the check digit their base calls for, so the prefix or opening
// digit alone must cause the refusal. Without that, a wrong digit could hide a missing prefix
// check. Letters inside the number and an empty text give 1 as well.
TEST(InscricaoEstadual, WrongDigitsPrefixesAndLengthsAreRefused) {
    for (const auto &c : kInvalidas)
        EXPECT_EQ(os::ConsisteInscricaoEstadual(c.inscricao, c.uf), 1)
            << c.uf << " " << c.inscricao << " (" << c.origem << ")";
}

// Takes numbers already accepted in the table and varies the writing alone, so a refusal can come
// from nothing but case or blanks.
TEST(InscricaoEstadual, StateAbbreviationIgnoresCaseAndBlanks) {
    EXPECT_EQ(os::ConsisteInscricaoEstadual("251.040.852", " sc "), 0);
    // The letter that opens a rural producer's number may be lower case too.
    EXPECT_EQ(os::ConsisteInscricaoEstadual("p-01100424.3/002", "SP"), 0);
}
