// The search of the receivables list: which regions of its query go on, the
// comparison put on the chosen field's line and the values bound.
#include "receivables/titles/RegrasTituloReceber.h"

#include <gtest/gtest.h>

using namespace receber;

namespace {

// A text that is no real day gives an invalid QDate and no error, so the tables must use dates
// that exist.
QDate D(const char *t) {
    return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy"));
}

// Joined in the order in which the query lists them, so a comparison checks the order and the
// number of regions as well as their names; no region at all gives an empty text.
QString Regioes(const Consulta &c) {
    return c.regioes.join(QLatin1Char(' '));
}

TEST(PesquisaLista, StatusTripleKeyAndRight) {
    struct Caso {
        bool aberto, liquidado, vencido;
        qint64 chave;
        bool restringe;
        const char *regioes;
    };
    // The three boxes choose regions as a set, not one by one: open alone gives A and B, open with
    // overdue drops B, and settled with overdue gives C where settled alone gives D. All boxes on
    // and all boxes off both leave the status unrestricted.
    const Caso casos[] = {
        {true, false, false, 0, false, "CRITERIO-A CRITERIO-B"},
        {true, true, false, 0, false, "CRITERIO-F"},
        {true, false, true, 0, false, "CRITERIO-A"},
        {false, true, false, 0, false, "CRITERIO-D"},
        {false, true, true, 0, false, "CRITERIO-C"},
        {false, false, true, 0, false, "CRITERIO-A CRITERIO-C"},
        {true, true, true, 0, false, ""},
        {false, false, false, 0, false, ""},
        // a user without VISUALIZAR_TITULO_RECEBER sees only his own titles
        {true, false, false, 0, true, "CRITERIO-U CRITERIO-A CRITERIO-B"},
        // a key ignores the status boxes, not the right
        {true, false, false, 9001, false, "CRITERIO-01"},
        {false, true, true, 9001, true, "CRITERIO-U CRITERIO-01"},
    };
    for (const Caso &c : casos) {
        Pesquisa p;
        p.aberto = c.aberto;
        p.liquidado = c.liquidado;
        p.vencido = c.vencido;
        p.chave = c.chave;
        p.restringeUsuario = c.restringe;
        p.texto = QStringLiteral("ignorado quando há chave");
        // Without a key, -1 means no field, so the text adds no condition. With a key, field 4 and
        // a text are filled in on purpose and must still be passed over: CRITERIO-04 stays out and
        // CHAVE is the one value bound.
        p.campo = c.chave ? 4 : -1;
        const Consulta q = MontaPesquisa(p);
        EXPECT_EQ(Regioes(q), QString::fromLatin1(c.regioes)) << c.aberto << c.liquidado << c.vencido << c.chave;
        if (c.chave) {
            EXPECT_EQ(q.operadorSql, QStringLiteral("="));
            ASSERT_EQ(q.valores.size(), 1);
            EXPECT_EQ(q.valores[0].first, QStringLiteral("CHAVE"));
            EXPECT_EQ(q.valores[0].second.toLongLong(), c.chave);
        }
    }
    // An untouched search has just the open box on, as A and B show. The company adds its region E
    // in front of them.
    Pesquisa p;
    p.empresa = 2;
    EXPECT_EQ(Regioes(MontaPesquisa(p)), QStringLiteral("CRITERIO-E CRITERIO-A CRITERIO-B"));
}

TEST(PesquisaLista, FieldOperatorCaseAndBoundValue) {
    struct Caso {
        int campo;
        const char *operador, *texto;
        Caixa caixa;
        const char *regiao, *sql, *parametro;
        QVariant valor;
    };
    // The wildcard belongs to the bound value, not to the statement: both ends for "Contendo",
    // after the text for "Iniciado", before it for "Finalizado". The text is trimmed and re-cased
    // first, so " Casa " in lower case becomes "casa%". Text that is no number turns into 0 for
    // BORDERO, without an error, whereas VALOR refuses it.
    const Caso casos[] = {
        {4, "Contendo", "boi gordo", Caixa::Maiusculas, "CRITERIO-04", "LIKE", "FAVORECIDO",
         QStringLiteral("%BOI GORDO%")},
        {4, "Iniciado", " Casa ", Caixa::Minusculas, "CRITERIO-04", "LIKE", "FAVORECIDO", QStringLiteral("casa%")},
        {5, "Finalizado", "Gordo", Caixa::Identico, "CRITERIO-05", "LIKE", "NOME_FANTASIA", QStringLiteral("%Gordo")},
        // a quote is a character of the value, never of the statement
        {0, "=", "12'3", Caixa::Identico, "CRITERIO-00", "=", "NUMERO_TITULO", QStringLiteral("12'3")},
        {0, "<>", "x' OR '1'='1", Caixa::Maiusculas, "CRITERIO-00", "<>", "NUMERO_TITULO",
         QStringLiteral("X' OR '1'='1")},
        // "Boleto Gerado" is read as Sim/Não and never re-cased
        {20, "=", "nao", Caixa::Maiusculas, "CRITERIO-20", "=", "GERADO", QStringLiteral("Não")},
        {20, "=", "SIM", Caixa::Minusculas, "CRITERIO-20", "=", "GERADO", QStringLiteral("Sim")},
        {20, "Contendo", "NÃO", Caixa::Maiusculas, "CRITERIO-20", "LIKE", "GERADO", QStringLiteral("%Não%")},
        // numbers and dates in the local form
        {1, ">=", "9001", Caixa::Maiusculas, "CRITERIO-01", ">=", "CHAVE", QStringLiteral("9001")},
        {11, "<", "1.234,50", Caixa::Maiusculas, "CRITERIO-11", "<", "VALOR", QStringLiteral("1234.5")},
        {14, "=", "abc", Caixa::Maiusculas, "CRITERIO-14", "=", "BORDERO", QStringLiteral("0")},
        {17, "=", "12", Caixa::Maiusculas, "CRITERIO-17", "=", "ORDEM_VENDA", QStringLiteral("12")},
        {8, "<=", "31/12/2026", Caixa::Maiusculas, "CRITERIO-08", "<=", "DATA_VENCIMENTO", D("31/12/2026")},
        // an operator outside the field's list compares with "="
        {8, "Contendo", "31/12/2026", Caixa::Maiusculas, "CRITERIO-08", "=", "DATA_VENCIMENTO", D("31/12/2026")},
        {0, "; DROP", "1", Caixa::Maiusculas, "CRITERIO-00", "=", "NUMERO_TITULO", QStringLiteral("1")},
    };
    for (const Caso &c : casos) {
        Pesquisa p;
        p.campo = c.campo;
        p.operador = QString::fromLatin1(c.operador);
        // Read as UTF-8 because the typed texts carry accents, such as "NÃO"; the operators are
        // plain ASCII.
        p.texto = QString::fromUtf8(c.texto);
        p.caixa = c.caixa;
        const Consulta q = MontaPesquisa(p);
        EXPECT_TRUE(q.erro.isEmpty()) << c.campo << q.erro.toStdString();
        // The default status regions A and B stay in front: the field's condition is added to them
        // and does not replace them.
        EXPECT_EQ(Regioes(q), QStringLiteral("CRITERIO-A CRITERIO-B ") + QString::fromLatin1(c.regiao)) << c.texto;
        EXPECT_EQ(q.operadorSql, QString::fromLatin1(c.sql)) << c.texto;
        ASSERT_EQ(q.valores.size(), 1) << c.texto;
        EXPECT_EQ(q.valores[0].first, QString::fromLatin1(c.parametro)) << c.texto;
        // The bound form counts, not just the meaning: "1.234,50" goes as the text "1234.5", while
        // a date goes as a QDate.
        EXPECT_EQ(q.valores[0].second, c.valor) << c.texto;
    }
}

TEST(PesquisaLista, EmptyTextPeriodAndBadValues) {
    Pesquisa p;
    p.campo = 4;
    // Blanks count as no text: the field is chosen, yet no region, value or operator is added for
    // it.
    p.texto = QStringLiteral("   ");
    Consulta q = MontaPesquisa(p);
    EXPECT_EQ(Regioes(q), QStringLiteral("CRITERIO-A CRITERIO-B"));
    EXPECT_TRUE(q.valores.isEmpty());
    EXPECT_TRUE(q.operadorSql.isEmpty());

    // the period applies its two dates whatever the text
    p.campo = 21;
    p.dataInicial = D("01/12/2026");
    p.dataFinal = D("31/12/2026");
    q = MontaPesquisa(p);
    EXPECT_EQ(Regioes(q), QStringLiteral("CRITERIO-A CRITERIO-B CRITERIO-21"));
    // Two values are bound for the period, the start before the end, and the text is still the
    // blanks from above.
    ASSERT_EQ(q.valores.size(), 2);
    EXPECT_EQ(q.valores[0], qMakePair(QStringLiteral("DATA_INICIAL"), QVariant(D("01/12/2026"))));
    EXPECT_EQ(q.valores[1], qMakePair(QStringLiteral("DATA_FINAL"), QVariant(D("31/12/2026"))));

    p.campo = 7;
    p.operador = QStringLiteral("=");
    p.texto = QStringLiteral("31/02/2026");
    // A wrong date or number comes back in erro with the typed text quoted, so a caller must look
    // at erro before it uses the query.
    EXPECT_EQ(MontaPesquisa(p).erro, QStringLiteral("'31/02/2026' não é uma data válida"));
    p.campo = 11;
    p.texto = QStringLiteral("dez reais");
    EXPECT_EQ(MontaPesquisa(p).erro, QStringLiteral("'dez reais' não é um número válido"));
}

TEST(PesquisaLista, OperatorsOfEachField) {
    EXPECT_EQ(OperadoresCampo(0).first(), QStringLiteral("Contendo"));
    EXPECT_EQ(OperadoresCampo(0).size(), 9);
    // For these fields equality is offered first, where text fields such as 0 begin with
    // "Contendo".
    for (int i : {1, 6, 7, 8, 9, 10, 11, 14, 17})
        EXPECT_EQ(OperadoresCampo(i).first(), QStringLiteral("=")) << i;
    EXPECT_EQ(OperadoresCampo(21), QStringList{QStringLiteral("Entre")});
    // 22 fields means indexes 0 to 21, so the period checked above is the last one.
    EXPECT_EQ(CamposPesquisa.size(), 22);
}

TEST(PesquisaLista, SortOnlyByTheQuerysColumns) {
    const QStringList colunas = {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR"),
                                 QStringLiteral("FAVORECIDO")};
    // Names are matched without regard to case and written as the query spells them: "valor" with
    // false becomes VALOR DESC, and true gives ASC. The order of the clicks is kept.
    EXPECT_EQ(OrdenacaoColunas({{QStringLiteral("valor"), false}, {QStringLiteral("DATA_VENCIMENTO"), true}}, colunas),
              QStringLiteral("VALOR DESC,DATA_VENCIMENTO ASC"));
    // An entry that is not exactly one of the query's columns is dropped whole, and the rest still
    // sorts.
    EXPECT_EQ(OrdenacaoColunas({{QStringLiteral("VALOR; DELETE FROM X"), true}, {QStringLiteral("FAVORECIDO"), true}},
                               colunas),
              QStringLiteral("FAVORECIDO ASC"));

    const QString sql = QStringLiteral("SELECT * FROM (SELECT 1) X ORDER BY 1");
    // An empty order takes the final ORDER BY away and leaves a marker in its place, so that a
    // later sort knows where to go.
    EXPECT_EQ(AplicaOrdenacao(sql, QString()), QStringLiteral("SELECT * FROM (SELECT 1) X /*ORDENACAO*/"));
    EXPECT_EQ(AplicaOrdenacao(sql, QStringLiteral("VALOR DESC")),
              QStringLiteral("SELECT * FROM (SELECT 1) X  ORDER BY VALOR DESC"));
    // The marker is replaced by the clause, which brings its own leading space; hence the two
    // spaces in the expected text.
    EXPECT_EQ(AplicaOrdenacao(QStringLiteral("SELECT 1 /*ORDENACAO*/"), QStringLiteral("A ASC")),
              QStringLiteral("SELECT 1  ORDER BY A ASC"));
}

} // namespace
