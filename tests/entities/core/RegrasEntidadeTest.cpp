// The entity register's document and field rules: one table of CNPJs for the
// program's check and the database's VORNA_MAT.CNPJ, the CPF of one repeated
// digit, the address and phone limits, and the list's search predicate.
#include "entities/core/RegrasEntidade.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Each text goes through both implementations, so a rule changed on one side alone fails here. The
// check digits are sums modulo 11: 11222333000181 gives 102, remainder 3, digit 11 - 3 = 8, then
// 120, remainder 10, digit 1. Fourteen zeros would pass that arithmetic and need a rejection of
// their own. Lower-case letters and a letter as check digit are refused.
TEST(Documentos, CnpjTheSameInTheProgramAndInTheDatabase) {
    struct Caso {
        const char *cnpj;
        bool valido;
    };
    // 12ABC34501DE35: the alphanumeric example of the federal revenue's
    // announcement (letters worth their code minus 48).
    const Caso casos[] = {
        {"11.222.333/0001-81", true},  {"11222333000181", true},
        {"12.ABC.345/01DE-35", true},  {"12ABC34501DE35", true},
        {"A1.B2C.3D4/0001-93", true},  {"12.ABC.345/01DE-36", false},
        {"12.abc.345/01de-35", false}, {"12.ABC.345/01DE-3A", false},
        {"11.222.333/0001-82", false}, {"99.999.999/9999-99", false},
        {"00000000000000", false},     {"AAAAAAAAAAAAAA", false},
        {"1122233300018", false},      {"112223330001811", false},
        {"11.222.333/0001-8*", false}, {"", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cnpj);
        EXPECT_EQ(CNPJValido(QString::fromUtf8(c.cnpj)), c.valido);
        EXPECT_EQ(testdb::Scalar("SELECT vorna_mat.cnpj($1)", {QString::fromUtf8(c.cnpj)}).toString(),
                  c.valido ? "S" : "N");
    }
}

// A repeated digit has to be caught apart from the check digits, which it satisfies: for eleven
// ones the sums are 54 and 65, both with remainder 10, so both digits come out as 1.
TEST(Documentos, CpfOfOneRepeatedDigit) {
    for (int d = 0; d <= 9; ++d) {
        const QString cpf(11, QChar('0' + d));
        SCOPED_TRACE(cpf.toStdString());
        EXPECT_TRUE(entidade::DigitosRepetidosCPF(cpf));
    }
    EXPECT_TRUE(entidade::DigitosRepetidosCPF("111.111.111-11"));
    EXPECT_FALSE(entidade::DigitosRepetidosCPF("529.982.247-25"));
    // Ten equal digits are not a CPF of one repeated digit: the length of eleven counts too.
    EXPECT_FALSE(entidade::DigitosRepetidosCPF("1111111111"));
}

TEST(Campos, AddressAndPhoneLimits) {
    struct Endereco {
        const char *texto;
        bool aceito;
    };
    // Four characters are needed once dots and blanks are set aside: "R. A." is five characters
    // long but leaves two, while "R.U.A.S" leaves exactly four.
    const Endereco enderecos[] = {
        {"RUA", false}, {"RUAS", true}, {"R. A.", false}, {"R.U.A.S", true}, {" . . . ", false}, {"", false},
    };
    for (const auto &e : enderecos) {
        SCOPED_TRACE(e.texto);
        EXPECT_EQ(entidade::EnderecoSuficiente(e.texto), e.aceito);
    }
    using P = entidade::ProblemaTelefone;
    struct Fone {
        const char *numero;
        P problema;
    };
    // Eight digits is the least length. A number is refused as repeated when one digit occurs
    // eight times, not necessarily in a row: 222222232 has eight twos around a 3, while 22222223
    // has only seven.
    const Fone fones[] = {
        {"1234567", P::Curto},     {"12345678", P::Nenhum}, {"22222222", P::Repetido},
        {"22222223", P::Nenhum},   {"32222222", P::Nenhum}, {"222222232", P::Repetido},
        {"6533211001", P::Nenhum}, {"", P::Curto},
    };
    for (const auto &f : fones) {
        SCOPED_TRACE(f.numero);
        EXPECT_EQ(entidade::ConfereTelefone(f.numero), f.problema);
    }
}

TEST(Pesquisa, PredicateKeepsTheValueBound) {
    struct Caso {
        int operador;
        const char *sql, *valor;
    };
    // Operators 0 to 2 put the wildcards into the value and not into the SQL; a number outside the
    // list, such as 42, falls back to equality.
    const Caso casos[] = {
        {0, "LIKE :P", "%D'OESTE%"}, {1, "LIKE :P", "D'OESTE%"}, {2, "LIKE :P", "%D'OESTE"},
        {3, "= :P", "D'OESTE"},      {4, "< :P", "D'OESTE"},     {5, "<= :P", "D'OESTE"},
        {6, "> :P", "D'OESTE"},      {7, ">= :P", "D'OESTE"},    {8, "<> :P", "D'OESTE"},
        {42, "= :P", "D'OESTE"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.operador);
        // The blanks around the value are trimmed, and its apostrophe stays single because the
        // value travels as a parameter and is never quoted into the SQL.
        const auto p = entidade::MontaPredicado(c.operador, "  D'OESTE ", "P");
        EXPECT_EQ(p.sql, c.sql);
        EXPECT_EQ(p.valor, c.valor);
        EXPECT_EQ(p.like, c.operador < 3);
    }
}

} // namespace
