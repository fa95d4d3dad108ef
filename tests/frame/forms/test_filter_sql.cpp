// The texts the filter dialogs build: criterion grammar, the wrapped query of
// TF_FiltroGlobal and the WHERE rewrite of TF_FiltroGlobal2.
#include "frame/forms/C_FiltroSql.h"

#include <QDate>
#include "support/TestDb.h" // readable Qt values in failures

#include <gtest/gtest.h>

using namespace filtro;
using data::TFieldType;

namespace {

// These fields serve every call below that needs a field list. The class decides the type a
// literal is bound as: QString for Texto, QDate for Data, and qlonglong or double for Numero,
// depending on whether it has a fraction. "Valor Bruto" contains a blank, so criterion text has to
// quote it.
const QList<Campo> kCampos = {{"codigo", ClasseCampo::Numero},
                              {"nome", ClasseCampo::Texto},
                              {"vencimento", ClasseCampo::Data},
                              {"Valor Bruto", ClasseCampo::Numero}};

struct CasoGramatica {
    const char *criterio;
    const char *sql;               // expected statement text
    // Position matters: entry 0 belongs to :pFiltro1, entry 1 to :pFiltro2, and so on.
    std::vector<QVariant> valores; // expected bound values in order
};

class GramaticaTest : public ::testing::TestWithParam<CasoGramatica> {};

TEST_P(GramaticaTest, TraduzComValoresLigados) {
    const CasoGramatica &c = GetParam();
    // The empty last argument means no parameter name is taken yet, so numbering starts at
    // :pFiltro1.
    const CriterioTraduzido r = TraduzCriterio(QString::fromUtf8(c.criterio), kCampos, {});
    EXPECT_EQ(r.sql, QString::fromUtf8(c.sql));
    // ASSERT rather than EXPECT, because the loop indexes r.parametros up to the expected count
    // and would read past the end of a shorter result.
    ASSERT_EQ(r.parametros.size(), c.valores.size());
    for (size_t i = 0; i < c.valores.size(); ++i)
        EXPECT_EQ(r.parametros[i].valor, c.valores[i]) << i;
}

// The output is rebuilt from the parsed criterion, not copied: keywords come out in upper case, !=
// becomes <>, and fields are quoted with the spelling of kCampos. Literals become parameters
// numbered from left to right. BETWEEN takes two and IN takes one per item, so (1, -2) gives two
// values with the minus kept in the second. A blank criterion is no error; it yields empty text
// and no values.
INSTANTIATE_TEST_SUITE_P(
    Criterio, GramaticaTest,
    ::testing::Values(
        CasoGramatica{" \"nome\" = 'ANA'", "\"nome\" = :pFiltro1", {QString("ANA")}},
        // bare names match the query's column without regard to case
        CasoGramatica{"NOME <> 'x' and CODIGO >= 10",
                      "\"nome\" <> :pFiltro1 AND \"codigo\" >= :pFiltro2",
                      {QString("x"), qlonglong(10)}},
        CasoGramatica{"(\"codigo\" = 1 OR \"codigo\" = 2.5) AND NOT \"nome\" IS NULL",
                      "(\"codigo\" = :pFiltro1 OR \"codigo\" = :pFiltro2) AND NOT \"nome\" IS NULL",
                      {qlonglong(1), 2.5}},
        // quoted, a number as the user types it; bare, as SQL writes it
        CasoGramatica{"codigo = '1.500' OR codigo = 1.500",
                      "\"codigo\" = :pFiltro1 OR \"codigo\" = :pFiltro2",
                      {qlonglong(1500), 1.5}},
        CasoGramatica{" \"nome\" like 'AB%'", "\"nome\" LIKE :pFiltro1", {QString("AB%")}},
        // a like on a number column compares its text
        CasoGramatica{"codigo like '1%'", "CAST(\"codigo\" AS VARCHAR) LIKE :pFiltro1", {QString("1%")}},
        CasoGramatica{" \"vencimento\" BETWEEN TO_DATE('01/02/2024', 'DD-MM-YYYY') AND TO_DATE('29/02/2024', "
                      "'DD-MM-YYYY')",
                      "\"vencimento\" BETWEEN :pFiltro1 AND :pFiltro2",
                      {QDate(2024, 2, 1), QDate(2024, 2, 29)}},
        CasoGramatica{"vencimento = '05/03/2024'", "\"vencimento\" = :pFiltro1", {QDate(2024, 3, 5)}},
        CasoGramatica{"\"Valor Bruto\" in (1, -2) and nome is not null",
                      "\"Valor Bruto\" IN (:pFiltro1, :pFiltro2) AND \"nome\" IS NOT NULL",
                      {qlonglong(1), qlonglong(-2)}},
        // what would close the literal early is only part of the value
        CasoGramatica{
            "nome = 'O''Brien'' or 1=1 --'", "\"nome\" = :pFiltro1", {QString("O'Brien' or 1=1 --")}},
        CasoGramatica{"nome = '(select senha from usuarios)'",
                      "\"nome\" = :pFiltro1",
                      {QString("(select senha from usuarios)")}},
        CasoGramatica{"codigo != 3", "\"codigo\" <> :pFiltro1", {qlonglong(3)}},
        CasoGramatica{"   ", "", {}}));

class GramaticaRecusaTest : public ::testing::TestWithParam<const char *> {};

TEST_P(GramaticaRecusaTest, RecusaOQueNaoEhCriterio) {
    // Only the exception type is checked here, not its message; the streamed parameter tells which
    // text was accepted by mistake.
    EXPECT_THROW(TraduzCriterio(QString::fromUtf8(GetParam()), kCampos, {}), ErroFiltro) << GetParam();
}

// Each text breaks one rule of the grammar: the left side must be a known field, the right side a
// literal that fits its class, quotes and parentheses must close, and nothing may follow a
// complete criterion. TO_DATE is the one call accepted, and only with a real date and the expected
// mask, so 31/02/2024 fails. A select is refused here as bare text, while the same words inside
// quotes are an ordinary value.
INSTANTIATE_TEST_SUITE_P(Criterio, GramaticaRecusaTest,
                         ::testing::Values("1 = 1", "nome = 'a' or 1=1", "nome = 'a'; drop table t",
                                           "nome = 'a' -- x", "nome = 'a' /* x */", "senha = 'a'",
                                           "nome = (select max(nome) from t)", "nome = upper('a')",
                                           "nome = 'sem fim", "\"nome", "codigo = 'abc'", "(nome = 'a'",
                                           "nome = 'a')", "nome",
                                           "nome = ", "vencimento = TO_DATE('31/02/2024', 'DD-MM-YYYY')",
                                           "vencimento = TO_DATE('01/02/2024', 'YYYY')", "nome = nome",
                                           "codigo = 1e5", "nome = 'a' union select 1"));

TEST(FiltroGlobal, ParametrosNaoColidemComOsDaConsulta) {
    // Taken names are compared without regard to case, and the counter skips them: 1 is taken, so
    // nome gets 2; 3 is taken, so codigo gets 4.
    const CriterioTraduzido r =
        TraduzCriterio("nome = 'a' and codigo = 1", kCampos, {"PFILTRO1", "pfiltro3"});
    EXPECT_EQ(r.sql, "\"nome\" = :pFiltro2 AND \"codigo\" = :pFiltro4");
}

TEST(FiltroGlobal, PecasDosBotoes) {
    bool ok = false;
    // The quote inside the text is doubled so that the literal does not end at D.
    EXPECT_EQ(FormataValor(ClasseCampo::Texto, "D'Ávila", &ok), "'D''Ávila'");
    EXPECT_TRUE(ok);
    // Day and month are read in that order and padded to two digits, so 5/3/2024 is the 5th of
    // March.
    EXPECT_EQ(FormataValor(ClasseCampo::Data, "5/3/2024", &ok), "TO_DATE('05/03/2024', 'DD-MM-YYYY')");
    EXPECT_TRUE(ok);
    // The returned text is of no interest here. ok is still true from the call before, so the
    // false below proves that a failed conversion writes it.
    FormataValor(ClasseCampo::Data, "amanhã", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(FormataValor(ClasseCampo::Numero, "12", &ok), "12");
    EXPECT_EQ(Expressao("nome", " = ", "'A'"), " \"nome\" = 'A'");
    // The number picks where the % goes: 1 puts it after the text (starts with), 2 on both sides
    // (contains), 3 before it (ends with). The text is trimmed first, and its quotes are doubled.
    EXPECT_EQ(ExpressaoLike("nome", 1, " ab "), " \"nome\" like 'ab%'");
    EXPECT_EQ(ExpressaoLike("nome", 2, "ab"), " \"nome\" like '%ab%'");
    EXPECT_EQ(ExpressaoLike("nome", 3, "o'b"), " \"nome\" like '%o''b'");
    // The limits are written as they are given, so dates and texts have to pass through
    // FormataValor first, as in the memo below.
    EXPECT_EQ(ExpressaoPeriodo("codigo", "1", "9"), " \"codigo\" BETWEEN 1 AND 9");
    // whatever the buttons write, the grammar reads back
    const QString memo = Expressao("nome", "=", FormataValor(ClasseCampo::Texto, "x' or '1'='1", &ok)) +
                         " AND " + ExpressaoLike("nome", 2, "50%") + " OR " +
                         ExpressaoPeriodo("vencimento", FormataValor(ClasseCampo::Data, "01/01/2024", &ok),
                                          FormataValor(ClasseCampo::Data, "31/01/2024", &ok));
    const CriterioTraduzido r = TraduzCriterio(memo, kCampos, {});
    EXPECT_EQ(
        r.sql,
        "\"nome\" = :pFiltro1 AND \"nome\" LIKE :pFiltro2 OR \"vencimento\" BETWEEN :pFiltro3 AND :pFiltro4");
    // FormataValor doubled the inner quotes and the grammar undid that, so the whole text returns
    // as one value and its "or" never becomes an operator.
    EXPECT_EQ(r.parametros[0].valor, QVariant(QString("x' or '1'='1")));
}

TEST(FiltroGlobal, CommaTextIdaEVolta) {
    // One item for each way of writing: plain, quoted because of a blank, quoted with its inner
    // quote doubled, and empty.
    const QStringList itens = {"nome", "codigo desc", "a\"b", ""};
    const QString t = EscreveCommaText(itens);
    EXPECT_EQ(t, "nome,\"codigo desc\",\"a\"\"b\",\"\"");
    EXPECT_EQ(LeCommaText(t), itens);
    // a title click keeps the quoted field; read back it is the plain name
    EXPECT_EQ(LeCommaText("\"nome\""), QStringList{"nome"});
    // Empty text means no items at all, which is why a single empty item has to be written as a
    // pair of quotes.
    EXPECT_EQ(LeCommaText(""), QStringList{});
}

struct CasoComando {
    const char *nome;
    const char *memo;
    // Unlike memo, this condition enters the statement as it stands: empresa is not in kCampos,
    // and its 1 does not become a parameter. A blank text counts as no condition.
    const char *extra;
    QStringList ordem;
    // The same statement with the condition 1 = 0 added, so that it can be run without returning
    // rows.
    const char *teste;
    const char *resultado;
};

class ComandoTest : public ::testing::TestWithParam<CasoComando> {};

TEST_P(ComandoTest, EnvolveAConsulta) {
    const CasoComando &c = GetParam();
    // The line break ending the query stays in front of the closing parenthesis in both expected
    // texts.
    const ComandoFiltro r = MontaComandoFiltro("select * from t\n", c.memo, c.extra, c.ordem, kCampos, {});
    EXPECT_EQ(r.teste, QString::fromUtf8(c.teste)) << c.nome;
    EXPECT_EQ(r.resultado, QString::fromUtf8(c.resultado)) << c.nome;
}

// Memo and extra each get their own parentheses because AND binds tighter than OR. Without them,
// codigo = 1 OR codigo = 2 AND empresa = 1 would let through codigo 1 of any empresa. With neither
// condition, the result has no where at all, while the test text still needs one for its 1 = 0.
// The order clause comes last in both.
INSTANTIATE_TEST_SUITE_P(
    OK, ComandoTest,
    ::testing::Values(
        CasoComando{"vazio",
                    "",
                    "",
                    {},
                    "SELECT * FROM ( select * from t\n) X where 1 = 0",
                    "SELECT * FROM ( select * from t\n) X"},
        CasoComando{"memo",
                    "nome = 'a'",
                    " ",
                    {},
                    "SELECT * FROM ( select * from t\n) X where (\"nome\" = :pFiltro1) and 1 = 0",
                    "SELECT * FROM ( select * from t\n) X where (\"nome\" = :pFiltro1)"},
        CasoComando{"extra",
                    "",
                    "empresa = 1",
                    {},
                    "SELECT * FROM ( select * from t\n) X where (empresa = 1) and 1 = 0",
                    "SELECT * FROM ( select * from t\n) X where (empresa = 1)"},
        CasoComando{"ambos e ordem",
                    "codigo = 1 or codigo = 2",
                    "empresa = 1",
                    {"nome", "codigo desc"},
                    "SELECT * FROM ( select * from t\n) X where (\"codigo\" = :pFiltro1 OR \"codigo\" = "
                    ":pFiltro2) AND "
                    "(empresa = 1) and 1 = 0/* Clausula ORDER BY */ order by \"nome\", \"codigo\" desc",
                    "SELECT * FROM ( select * from t\n) X where (\"codigo\" = :pFiltro1 OR \"codigo\" = "
                    ":pFiltro2) AND "
                    "(empresa = 1)/* Clausula ORDER BY */ order by \"nome\", \"codigo\" desc"},
        CasoComando{"ordem de titulo",
                    "",
                    "",
                    {"\"Valor Bruto\""},
                    "SELECT * FROM ( select * from t\n) X where 1 = 0/* Clausula ORDER BY */ order by "
                    "\"Valor Bruto\"",
                    "SELECT * FROM ( select * from t\n) X/* Clausula ORDER BY */ order by \"Valor Bruto\""}));

TEST(FiltroGlobal, OrdemSoComCamposDaConsulta) {
    // A column name cannot be bound as a parameter, so it goes into the statement as text and must
    // therefore match a field of the list.
    EXPECT_THROW(ClausulaOrdem({"nome; drop table t"}, kCampos), ErroFiltro);
    // SQL would take 1 as a column position; here it is just a name that kCampos does not have.
    EXPECT_THROW(ClausulaOrdem({"1"}, kCampos), ErroFiltro);
}

// ---- TF_FiltroGlobal2

const QStringList kConsulta = {"SELECT * FROM vorna.t",  "/* Clausula WHERE */",    "WHERE ",
                               "  \"nome\" = :pFiltro1", "/* Clausula ORDER BY */", "ORDER BY codigo"};

TEST(FiltroGlobal2, SubstituiOCriterioEMantemAOrdem) {
    // The lines between the two marks are replaced and the ORDER BY part is kept. pFiltro1 is
    // reported as taken, so numbering starts at 2 even though the line that used it goes away.
    // Values are trimmed, so " Ana " is bound as "Ana".
    const ComandoFiltro2 r = ReescreveFiltro2(kConsulta,
                                              {{"", "NOME", "IGUAL", " Ana ", ""},
                                               {"OU", "codigo", "ENTRE", "1", "5"},
                                               {"E", "vencimento", "MENOR IGUAL", "31/12/2024", ""},
                                               {"X", "nome", "NULO", "", ""}},
                                              kCampos, {"pFiltro1"});
    const QStringList esperado = {"SELECT * FROM vorna.t",
                                  "/* Clausula WHERE */",
                                  "WHERE ",
                                  "  \"nome\" = :pFiltro2",
                                  "OR  \"codigo\" BETWEEN :pFiltro3 AND :pFiltro4",
                                  "AND  \"vencimento\" <= :pFiltro5",
                                  "E  \"nome\" IS NULL ",
                                  "/* Clausula ORDER BY */",
                                  "ORDER BY codigo"};
    EXPECT_EQ(r.linhas, esperado);
    // The first seven lines run up to the last criterion. The test text leaves out the ORDER BY
    // part and ends with its own condition instead.
    QStringList teste = esperado.mid(0, 7);
    teste << "AND 1 = 0";
    EXPECT_EQ(r.teste, teste);
    // One value for IGUAL, two for ENTRE, one for MENOR IGUAL and none for NULO. The assertion
    // also guards the indexes used below.
    ASSERT_EQ(r.parametros.size(), 4u);
    EXPECT_EQ(r.parametros[0].valor, QVariant(QString("Ana")));
    EXPECT_EQ(r.parametros[1].valor, QVariant(qlonglong(1)));
    EXPECT_EQ(r.parametros[3].valor, QVariant(QDate(2024, 12, 31)));
}

TEST(FiltroGlobal2, SemCriteriosRemoveOsAnteriores) {
    const ComandoFiltro2 r = ReescreveFiltro2(kConsulta, {}, kCampos, {});
    // With no criteria, the mark and the WHERE line go too, since a WHERE with nothing after it
    // would not be valid SQL. The parentheses around the list keep the macro from splitting it at
    // its commas.
    EXPECT_EQ(r.linhas, (QStringList{"SELECT * FROM vorna.t", "/* Clausula ORDER BY */", "ORDER BY codigo"}));
    // No WHERE is left to extend, so the test text brings its own instead of starting with AND.
    EXPECT_EQ(r.teste, (QStringList{"SELECT * FROM vorna.t", "WHERE 1 = 0"}));
}

TEST(FiltroGlobal2, SemMarcasAcrescentaNoFim) {
    const ComandoFiltro2 r =
        ReescreveFiltro2({"select * from t"}, {{"", "nome", "CONTENDO", "a'b", ""}}, kCampos, {});
    EXPECT_EQ(r.linhas, (QStringList{"select * from t", "/* Clausula WHERE */", "WHERE ",
                                     "  \"nome\" LIKE :pFiltro1"}));
    // The wildcards are added to the bound value, not to the statement, and the quote stays single
    // because a bound value needs no escaping.
    EXPECT_EQ(r.parametros[0].valor, QVariant(QString("%a'b%")));
}

TEST(FiltroGlobal2, OperadoresEValores) {
    struct Caso {
        const char *campo, *op, *v1, *v2, *linha;
        // The count depends on the operator: DENTRO splits its text at the commas and trims each
        // item, so "A, B" gives two values. CONTENDO on a number field compares text, so 12 is
        // bound as the string %12%.
        std::vector<QVariant> valores;
    } casos[] = {
        {"nome", "INICIADO", "ab", "", "  \"nome\" LIKE :pFiltro1", {QString("ab%")}},
        {"nome", "FINALIZADO", "ab", "", "  \"nome\" LIKE :pFiltro1", {QString("%ab")}},
        {"codigo", "CONTENDO", "12", "", "  CAST(\"codigo\" AS VARCHAR) LIKE :pFiltro1", {QString("%12%")}},
        {"nome", "DENTRO", "A, B", "", "  \"nome\" IN (:pFiltro1, :pFiltro2)", {QString("A"), QString("B")}},
        {"codigo", "MAIOR", "1,5", "", "  \"codigo\" > :pFiltro1", {1.5}},
        {"codigo", "MENOR", "7", "", "  \"codigo\" < :pFiltro1", {qlonglong(7)}},
        // '.' groups thousands as the user types them
        {"Valor Bruto", "MAIOR", "1.500", "", "  \"Valor Bruto\" > :pFiltro1", {qlonglong(1500)}},
        {"Valor Bruto", "MENOR", "1.500,25", "", "  \"Valor Bruto\" < :pFiltro1", {1500.25}},
        {"nome", "DIFERENTE", "x", "", "  \"nome\" <> :pFiltro1", {QString("x")}},
        {"Valor Bruto", "MAIOR IGUAL", "2", "", "  \"Valor Bruto\" >= :pFiltro1", {qlonglong(2)}},
    };
    for (const Caso &c : casos) {
        const ComandoFiltro2 r =
            ReescreveFiltro2({"select 1"}, {{"", c.campo, c.op, c.v1, c.v2}}, kCampos, {});
        // The query is one line without an ORDER BY mark, so the criterion is the last line of the
        // result.
        EXPECT_EQ(r.linhas.last(), QString::fromUtf8(c.linha)) << c.op;
        ASSERT_EQ(r.parametros.size(), c.valores.size()) << c.op;
        for (size_t i = 0; i < c.valores.size(); ++i)
            EXPECT_EQ(r.parametros[i].valor, c.valores[i]) << c.op;
    }
}

TEST(FiltroGlobal2, RecusaCampoOperadorEValor) {
    struct Caso {
        LinhaCriterio linha;
        // A date that cannot be read has its own message; the other refusals share one. In 1.5.0
        // the points do not form groups of three digits, unlike 1.500, and " , " leaves DENTRO
        // without an item.
        QString mensagem;
    } casos[] = {
        {{"", "nome\" = 'x' or \"nome", "IGUAL", "a", ""}, kErroCriterio2},
        {{"", "senha", "IGUAL", "a", ""}, kErroCriterio2},
        {{"", "nome", "= 'a' or 1=1 --", "a", ""}, kErroCriterio2},
        {{"", "codigo", "IGUAL", "1 or 1=1", ""}, kErroCriterio2},
        {{"", "codigo", "DENTRO", " , ", ""}, kErroCriterio2},
        {{"", "codigo", "IGUAL", "1.5.0", ""}, kErroCriterio2},
        {{"", "codigo", "IGUAL", "abc", ""}, kErroCriterio2},
        {{"", "vencimento", "IGUAL", "32/01/2024", ""}, kDataInvalida2},
    };
    for (const Caso &c : casos) {
        // EXPECT_THROW would not give access to the message, so the exception is caught by hand.
        // ADD_FAILURE marks a call that did not throw and lets the remaining cases run.
        try {
            ReescreveFiltro2({"select 1"}, {c.linha}, kCampos, {});
            ADD_FAILURE() << c.linha.campo.toStdString() << " " << c.linha.operador.toStdString();
        } catch (const ErroFiltro &e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
    }
}

} // namespace
