// The three title-click rewrites of a query's sort part.
#include "frame/forms/C_OrdenacaoTitulo.h"

#include "support/TestDb.h" // readable Qt values in failures

#include <gtest/gtest.h>

using namespace ordenacao;

namespace {

struct CasoMarcas {
    const char *nome;
    QStringList entrada;
    MarcaFiltro marca;
    QString direcao;
    QStringList esperado;
};

class MarcasTest : public ::testing::TestWithParam<CasoMarcas> {};

TEST_P(MarcasTest, ReescreveOrdem) {
    const CasoMarcas &c = GetParam();
    EXPECT_EQ(OrdenaPorMarcas(c.entrada, QStringLiteral("nome"), c.marca, c.direcao), c.esperado) << c.nome;
}

const QString W = QStringLiteral("/* Clausula WHERE */");
const QString O = QStringLiteral("/* Clausula ORDER BY */");

INSTANTIATE_TEST_SUITE_P(Algoritmo, MarcasTest,
                         ::testing::Values(
                             // a designed order after the marker is replaced
                             CasoMarcas{"designada",
                                        {"select * from t", W, "WHERE x = 1", O, "ORDER BY codigo"},
                                        MarcaFiltro::Nenhuma,
                                        {},
                                        {"select * from t", W, "WHERE x = 1", O, "ORDER BY \"nome\""}},
                             // the last marker counts; what follows it goes
                             CasoMarcas{"ultima",
                                        {"select * from t", O, "ORDER BY a", O, "ORDER BY b", "  , c"},
                                        MarcaFiltro::Nenhuma,
                                        {},
                                        {"select * from t", O, "ORDER BY a", O, "ORDER BY \"nome\""}},
                             // a marker on the first line is no marker
                             CasoMarcas{
                                 "primeira",
                                 {"/* Clausula ORDER BY */ select * from t"},
                                 MarcaFiltro::SemOrderBy,
                                 {},
                                 {"/* Clausula ORDER BY */ select * from t", W, O, "ORDER BY \"nome\""}},
                             // edit base: filter marker only when no sort marker was found
                             CasoMarcas{"detalhe sem marca",
                                        {"select * from t"},
                                        MarcaFiltro::SemOrderBy,
                                        {},
                                        {"select * from t", W, O, "ORDER BY \"nome\""}},
                             CasoMarcas{"detalhe com marca",
                                        {"select * from t", O, "ORDER BY a"},
                                        MarcaFiltro::SemOrderBy,
                                        {},
                                        {"select * from t", O, "ORDER BY \"nome\""}},
                             // browse base: filter marker when the text has none anywhere
                             CasoMarcas{"browse sem where",
                                        {"select * from t", O, "ORDER BY a"},
                                        MarcaFiltro::SemWhereNoTexto,
                                        {},
                                        {"select * from t", W, O, "ORDER BY \"nome\""}},
                             CasoMarcas{"browse com where",
                                        {"select * from t", W, O},
                                        MarcaFiltro::SemWhereNoTexto,
                                        {},
                                        {"select * from t", W, O, "ORDER BY \"nome\""}},
                             // a where marker only after the cut still counts for the browse base
                             CasoMarcas{"browse where cortado",
                                        {"select * from t", O, W},
                                        MarcaFiltro::SemWhereNoTexto,
                                        {},
                                        {"select * from t", O, "ORDER BY \"nome\""}},
                             CasoMarcas{"direcao da view",
                                        {"select 1", W, O},
                                        MarcaFiltro::SemWhereNoTexto,
                                        QStringLiteral(" DESC"),
                                        {"select 1", W, O, "ORDER BY \"nome\" DESC"}}));

TEST(OrdenacaoTitulo, NomeComAspasEhDobrado) {
    EXPECT_EQ(CampoEntreAspas(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    const QStringList r =
        OrdenaPorMarcas({"select 1"}, QStringLiteral("x\" desc; drop"), MarcaFiltro::Nenhuma);
    EXPECT_EQ(r.last(), QStringLiteral("ORDER BY \"x\"\" desc; drop\""));
}

// B: whole-text cut, with and without the toggle.
TEST(OrdenacaoTitulo, TextoInteiroEnvolveUmaVezECortaNaMarca) {
    const QString base = QStringLiteral("select codigo, nome from t\n");
    const QString um = OrdenaTextoInteiro(base, QStringLiteral("nome"), false);
    EXPECT_EQ(
        um,
        QStringLiteral(
            "SELECT * FROM (select codigo, nome from t\n) X\n/* Clausula ORDER BY */\nORDER BY \"nome\"\n"));
    // the second click cuts at the marker the first one added: no second wrap
    const QString dois = OrdenaTextoInteiro(um, QStringLiteral("codigo"), false);
    EXPECT_EQ(dois, QStringLiteral("SELECT * FROM (select codigo, nome from t\n) X\n/* Clausula ORDER BY "
                                   "*/\nORDER BY \"codigo\"\n"));
    // a text without a final line break still closes the subquery on a new line
    EXPECT_TRUE(OrdenaTextoInteiro(QStringLiteral("select 1 -- fim"), QStringLiteral("a"), false)
                    .startsWith(QStringLiteral("SELECT * FROM (select 1 -- fim\n) X\n")));
}

TEST(OrdenacaoTitulo, TextoInteiroAlternaNoSegundoClique) {
    const QString base = QStringLiteral("select * from t\n/* Clausula ORDER BY */\norder by codigo\n");
    struct Passo {
        const char *campo;
        const char *ordem;
    } passos[] = {
        {"nome", "ORDER BY \"nome\" ASC /* ORDER ASC */"},
        {"nome", "ORDER BY \"nome\" DESC /* ORDER DESC */"},
        {"nome", "ORDER BY \"nome\" ASC /* ORDER ASC */"},
        {"codigo", "ORDER BY \"codigo\" ASC /* ORDER ASC */"},
        {"codigo", "ORDER BY \"codigo\" DESC /* ORDER DESC */"},
        {"nome", "ORDER BY \"nome\" ASC /* ORDER ASC */"},
    };
    QString t = base;
    for (const Passo &p : passos) {
        t = OrdenaTextoInteiro(t, QString::fromLatin1(p.campo), true);
        EXPECT_EQ(t, QStringLiteral("select * from t\n/* Clausula ORDER BY */\n") +
                         QString::fromLatin1(p.ordem) + QStringLiteral("\n"))
            << p.campo;
    }
}

// C: clause split.
struct CasoClausula {
    const char *nome;
    const char *entrada;
    const char *esperado;
};

class ClausulaTest : public ::testing::TestWithParam<CasoClausula> {};

TEST_P(ClausulaTest, Divide) {
    const CasoClausula &c = GetParam();
    EXPECT_EQ(OrdenaPorClausulas(QString::fromUtf8(c.entrada), QStringLiteral("NOME")),
              QString::fromUtf8(c.esperado))
        << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Algoritmo, ClausulaTest,
    ::testing::Values(
        CasoClausula{"nada", "select * from t\n", "select * from t\n order by \"NOME\" ASC /* ORDER ASC */"},
        CasoClausula{"so where", "select * from t\nwhere a = 1\n",
                     "select * from t\n where a = 1 order by \"NOME\" ASC /* ORDER ASC */"},
        CasoClausula{"so order", "select * from t\norder by codigo\n",
                     "select * from t\n order by \"NOME\" ASC /* ORDER ASC */"},
        CasoClausula{"ambos", "select * from t\nWHERE a = 1\nORDER BY codigo\n",
                     "select * from t\n where a = 1 order by \"NOME\" ASC /* ORDER ASC */"},
        CasoClausula{"segundo clique", "select * from t where a = 1 order by \"NOME\" ASC /* ORDER ASC */",
                     "select * from t  where a = 1 order by \"NOME\" DESC /* ORDER DESC */"},
        CasoClausula{"terceiro clique", "select * from t where a = 1 order by \"NOME\" DESC /* ORDER DESC */",
                     "select * from t  where a = 1 order by \"NOME\" ASC /* ORDER ASC */"},
        // the old sort exactly the field: the new text has no sort
        CasoClausula{"mesma ordem", "select * from t order by \"NOME\"\n", "select * from t "},
        // plain text search: the first "where" anywhere counts
        CasoClausula{"palavra maior", "select somewhere from t\n",
                     "select some where from t order by \"NOME\" ASC /* ORDER ASC */"}));

} // namespace
