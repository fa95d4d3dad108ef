// The texts of the lookup dialogs: wrapping, the search condition, Predicado.
#include "frame/forms/C_PesquisaSql.h"

#include "support/TestDb.h" // readable Qt values in failures

#include <gtest/gtest.h>

using namespace pesquisa;

namespace {

// The caller's statement stays one element of its own between the wrapper lines, and the two
// marker lines follow it in a fixed order. Whole lists are compared because AplicaPesquisa later
// places its criterion relative to those markers.
TEST(PesquisaSql, Envolve) {
    EXPECT_EQ(EnvolveConsulta("select * from banco"),
              (QStringList{"SELECT * FROM (", "select * from banco", ") X", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */"}));
    // The sort column is trimmed and quoted, so " nome " becomes ORDER BY "nome" as a sixth
    // element. An empty column adds no element at all, which is why the next check expects 5.
    EXPECT_EQ(EnvolveConsulta5("select 1", " nome "),
              (QStringList{"SELECT * FROM (", "select 1", ") X", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    EXPECT_EQ(EnvolveConsulta5("select 1", "").size(), 5);
    EXPECT_EQ(EnvolveConsultaReport("select 1"),
              (QStringList{"SELECT T.*  FROM (", "select 1", ") T ", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */"}));
}

// Predicado splits a condition in two: the SQL text, which carries just a placeholder, and the
// value to bind to it. The operator picks the comparison and where the wildcards go.
TEST(PesquisaSql, Predicado) {
    // The value is trimmed before the wildcards are added, so " ab " binds as %ab%. An operator
    // outside the known list falls back to "=" and never reaches the text.
    struct Caso {
        const char *op, *valor, *texto, *ligado;
    } casos[] = {
        {"Contendo", " ab ", "LIKE :p1 ", "%ab%"},
        {"Iniciado", "ab", "LIKE :p1 ", "ab%"},
        {"Finalizado", "ab", "LIKE :p1 ", "%ab"},
        {"=", "d'avila", "= :p1 ", "d'avila"},
        {"<=", "5", "<= :p1 ", "5"},
        {"<>", "", "<> :p1 ", ""},
        {"Contendo", "", "LIKE :p1 ", "%%"},
        {"' or 1=1 --", "x", "= :p1 ", "x"},
        {"=", "x\\' or 1=1 --", "= :p1 ", "x\\' or 1=1 --"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.op) + " " + c.valor);
        const PredicadoLigado p = Predicado(c.op, c.valor, "p1");
        EXPECT_EQ(p.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(p.valor, QString::fromUtf8(c.ligado));
    }
}

TEST(PesquisaSql, OperadoresNaOrdemDeCadaDialogo) {
    // Both lists hold nine operators in a different order, so an operator index means something
    // else in each dialog.
    EXPECT_EQ(Operadores2().first(), "Contendo");
    EXPECT_EQ(Operadores5().first(), "Iniciado");
    EXPECT_EQ(Operadores2().size(), 9);
    EXPECT_EQ(Operadores5().size(), 9);
}

TEST(PesquisaSql, ColunaEValorPelaCaixa) {
    EXPECT_EQ(ExpressaoColuna("nome", Caixa::Maiusculas), "Upper(\"nome\")");
    // A quote inside a column name is doubled, which keeps the name a single identifier.
    EXPECT_EQ(ExpressaoColuna("no\"me", Caixa::Minusculas), "Lower(\"no\"\"me\")");
    EXPECT_EQ(ExpressaoColuna("nome", Caixa::Identico), "\"nome\"");
    // a number or a date is read as text for the case functions and LIKE only
    struct Caso {
        // For a column that is not text, Identico with >= leaves the column uncast, so 10 still
        // sorts above 9; compared as text it would not.
        Caixa caixa;
        const char *operador, *esperado;
    } casos[] = {
        {Caixa::Maiusculas, "=", "Upper(CAST(\"codigo\" AS VARCHAR))"},
        {Caixa::Minusculas, "Contendo", "Lower(CAST(\"codigo\" AS VARCHAR))"},
        {Caixa::Identico, "Iniciado", "CAST(\"codigo\" AS VARCHAR)"},
        {Caixa::Identico, "Finalizado", "CAST(\"codigo\" AS VARCHAR)"},
        {Caixa::Identico, ">=", "\"codigo\""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ExpressaoColuna("codigo", c.caixa, false, c.operador), c.esperado) << c.operador;
    // A text column takes LIKE as it is, so no cast appears here.
    EXPECT_EQ(ExpressaoColuna("nome", Caixa::Identico, true, "Contendo"), "\"nome\"");
    // Accented letters must change case too, or a search for "ação" would miss its row in a
    // case-folded column.
    EXPECT_EQ(ValorNaCaixa("Ação", Caixa::Maiusculas), "AÇÃO");
    EXPECT_EQ(ValorNaCaixa("Ação", Caixa::Minusculas), "ação");
    EXPECT_EQ(ValorNaCaixa("Ação", Caixa::Identico), "Ação");
}

TEST(PesquisaSql, PesquisaSubstituiOCriterioAnterior) {
    QStringList l = EnvolveConsulta5("select 1", "nome");
    // The result is fed back in below: the second criterion must replace the first, not join it,
    // while the ORDER BY line stays last.
    l = AplicaPesquisa(l, "WHERE Upper(\"nome\") LIKE 'A%' ");
    EXPECT_EQ(
        l, (QStringList{"SELECT * FROM (", "select 1", ") X", "/* Clausula WHERE */",
                        "WHERE Upper(\"nome\") LIKE 'A%' ", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    l = AplicaPesquisa(l, "WHERE \"codigo\" = '2' ");
    EXPECT_EQ(l, (QStringList{"SELECT * FROM (", "select 1", ") X", "/* Clausula WHERE */",
                              "WHERE \"codigo\" = '2' ", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
}

TEST(PesquisaSql, CondicaoAtivoEPalavra) {
    // The fragment begins with AND, so it has to follow an existing condition. Asking for both
    // states restricts nothing and gives an empty text.
    EXPECT_EQ(CondicaoAtivo("\"ativo\"", true, false), " AND \"ativo\" = 1 ");
    EXPECT_EQ(CondicaoAtivo("\"ativo\"", false, true), " AND \"ativo\" = 0 ");
    EXPECT_EQ(CondicaoAtivo("\"ativo\"", true, true), "");
    // The mode chooses the wildcards: 1 puts them on both sides, 2 after the word, 3 before it.
    // The word is also trimmed and put in capitals.
    EXPECT_EQ(PalavraPesquisa(" ab ", 1), "%AB%");
    EXPECT_EQ(PalavraPesquisa("ab", 2), "AB%");
    EXPECT_EQ(PalavraPesquisa("ab", 3), "%AB");
}

} // namespace
