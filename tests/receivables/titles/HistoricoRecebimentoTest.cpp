// The receipt history of a receivable title as statements: the five sources
// of the list (the title's own write-off only without receipts), the totals
// by currency under both configurations, the receipt currencies found, and
// the captions of the summary panel.
#include "ReceberFixture.h"
#include "receivables/titles/HistoricoRecebimento.h"

using namespace recebertest;

namespace {

// Runs the history, summary and currency queries of a title against rows written by hand. SetUp
// writes the shared currency, write-off types and bank account once, then empties the tables of
// receipts, cheques and movements and resets the currency settings before each test, so a test may
// change both. A test builds its title and receipts with Recebimento, Fatura or plain inserts,
// then reads the list back through Linhas or the sums through Totais. Both hand over text, which
// the expectations compare. The list's columns are reached by position, so the order of its select
// list is part of what is tested.
class Historico : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        // SetUp runs for every test but these rows use fixed keys, so the static flag lets them in
        // once per test process. They are not among the tables emptied below, and account 981 has
        // to stay because the bank movements written by Recebimento name it.
        static bool semeado = false;
        if (!semeado) {
            const char *sql[] = {
                "INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (3, 'Euro', '€')",
                "INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES"
                " (91, 'Recebimento em banco', 'B', 1), (92, 'Recebimento em cheque', 'T', 1), (93, 'Fatura', 'CD', 1)",
                "INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (981, 'Banco do Histórico')",
                "INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (981, 981, '0981')",
                "INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
                " numero_conta, nome) VALUES (981, 981, 1, '98100', 'Recebimentos')",
            };
            for (const char *s : sql)
                testdb::Exec(QString::fromUtf8(s));
            semeado = true;
        }
        // the cheque links before the receipts and cheques they tie
        for (const char *t : {"vorna_fin.link_recebimento_cheque", "vorna_fin.recebimento_titulo",
                              "vorna_fin.recebimento_titulo_cheque", "vorna_fin.cheque_pre", "vorna_ger.recebimento_fatura_wf",
                              "vorna_fin.movimento_contrato_cambio", "vorna_fin.movimento_bancario"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // Tests switch conta_moeda_internacional, so each one starts again with the setting off, 1
        // as national currency, 2 as first foreign and no second foreign. Currency 3, the euro,
        // stays outside the configured ones, which the fallback and the euro title in
        // TotalsByCurrency need.
        testdb::Exec("UPDATE vorna.config_vorna SET moeda_nacional = 1, moeda_estrangeira1 = 2, moeda_estrangeira2 = NULL,"
                     " conta_moeda_internacional = 0");
    }
    // Writes a receipt by bank movement. With movimento given, the movement row goes in first and
    // the receipt names it, leaving chave unused; with 0 the receipt names chave. The net amount
    // also fills the gross one, so the fixed additions 1 and 2 and the discount 3 change no total
    // and only show in the history columns.
    static void Recebimento(qlonglong chave, qlonglong titulo, const char *data, const char *liquido, int moeda,
                            qlonglong movimento = 0) {
        if (movimento)
            testdb::Exec("INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,"
                         " data, codigo_especie_movimento, documento, valor) VALUES ($1, 981, DATE '2026-03-11', 'DEP', 'D-77', $2)",
                         {movimento, QString::fromLatin1(liquido)});
        // without a movement row the receipt names one the bank table does not hold
        testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber,"
                     " data, usuario, codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1, valor_liquido,"
                     " moeda_recebimento, valor_cotacao) VALUES ($1, $2, $3::date,"
                     " 'OPERADOR', 91, $4, 1, 2, 3, $4, $5, 1)",
                     {movimento ? movimento : chave, titulo, QString::fromLatin1(data), QString::fromLatin1(liquido), moeda});
    }
    // Writes an invoice receipt with the same amount as gross and net; the fixed addition of 5 is
    // not worked into either. The rate is 0 unless a test gives one.
    static void Fatura(qlonglong chave, qlonglong titulo, const char *data, const char *liquido,
                       const char *cotacao = "0") {
        testdb::Exec("INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data,"
                     " valor_bruto, valor_liquido, usuario, codigo_tipo_baixa, acrescimo1, valor_cotacao, numero_fatura,"
                     " observacao) VALUES ($1, $2, $3::date, $4, $4, 'OPERADOR', 93, 5, $5, 'FT-1', 'Encontro de contas')",
                     {chave, titulo, QString::fromLatin1(data), QString::fromLatin1(liquido), QString::fromLatin1(cotacao)});
    }
    // Runs a query and returns its rows as cells in select order, so that tests compare text
    // whatever the field type. A null becomes an invalid QVariant: toString gives an empty text
    // for it, while isNull still tells it from a real empty text.
    static std::vector<QVariantList> Linhas(const QString &sql, const QList<QPair<QString, QVariant>> &valores) {
        data::TQuery q;
        q.SQL() << sql;
        for (const auto &[n, v] : valores)
            q.ParamByName(n).SetValue(v);
        q.Open();
        std::vector<QVariantList> r;
        for (q.First(); !q.Eof(); q.Next()) {
            QVariantList l;
            // numbers as exact text, dates as ISO dates, the rest as text
            for (int i = 0; i < q.FieldCount(); ++i) {
                const data::TField &f = *q.Fields(i);
                const auto t = f.DataType();
                // Nulls are sorted out before the type is looked at, so the conversions below meet
                // real values only.
                if (f.IsNull())
                    l << QVariant();
                else if (t == data::TFieldType::ftDate || t == data::TFieldType::ftDateTime)
                    l << f.AsDateTime().date().toString(Qt::ISODate);
                else if (t == data::TFieldType::ftBCD || t == data::TFieldType::ftFloat ||
                         t == data::TFieldType::ftCurrency || t == data::TFieldType::ftInteger ||
                         t == data::TFieldType::ftLargeint)
                    l << f.AsCurrency().ToText();
                else
                    l << f.AsString();
            }
            r.push_back(l);
        }
        return r;
    }
    struct Resumo {
        QString n, e1, e2, dolar;
    };
    // Runs the summary query for one title and returns its four sums as text. The international
    // currencies are bound as null unless given. The fields are read straight after Open, so the
    // query has to yield a row for the title asked for.
    static Resumo Totais(qlonglong titulo, QVariant i1 = {}, QVariant i2 = {}) {
        data::TQuery q;
        q.SQL() << receber::ConsultaResumoRecebimento();
        q.ParamByName("sequencial").SetValue(titulo);
        q.ParamByName("moeda_internacional1").SetValue(i1);
        q.ParamByName("moeda_internacional2").SetValue(i2);
        q.Open();
        auto t = [&](const char *c) { return q.FieldByName(QString::fromLatin1(c)).AsCurrency().ToText(); };
        return {t("VALOR_LIQUIDO_N"), t("VALOR_LIQUIDO_E1"), t("VALOR_LIQUIDO_E2"), t("VALOR_LIQUIDO_DOLAR")};
    }
};

// The receipt of 10 March goes in before the one of 9 March, so the expected order does not follow
// the order of insertion. The nets of 300, 200, 150 and 50 make up the 700 in valor_recebido. The
// workflow row with situacao 'A' has to stay out, which leaves four lines.
TEST_F(Historico, ReceiptsOfTheFiveSourcesInDateOrder) {
    Titulo(9201, QStringLiteral("H-1"), "1000", 10);
    Recebimento(9201, 9201, "2026-03-10", "300", 1, 9201);
    testdb::Exec("INSERT INTO vorna_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta,"
                 " numero_cheque, vencimento, codigo_empresa, codigo_empresa_local, valor) VALUES"
                 " (9201, '237', '1234', '5566', '000123', DATE '2026-04-01', 1, 1, 200)");
    testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,"
                 " data, usuario, codigo_tipo_baixa, valor_bruto, valor_liquido, moeda_recebimento) VALUES"
                 " (9201, 9201, DATE '2026-03-12', 'JFERRAZ', 92, 200, 200, 1)");
    testdb::Exec("INSERT INTO vorna_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre) VALUES (9201, 9201)");
    Fatura(9201, 9201, "2026-03-09", "150");
    testdb::Exec("INSERT INTO vorna_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, data,"
                 " usuario, valor_bruto, valor_liquido, situacao) VALUES (9201, 9201, DATE '2026-03-13', 'LMENEZES', 50, 50,"
                 " 'P'), (9202, 9201, DATE '2026-03-14', 'LMENEZES', 60, 60, 'A')");
    // a settled title with receipts shows no write-off line of its own
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_baixa = DATE '2026-03-15', valor_recebido = 700 WHERE"
                 " sequencial_titulo_receber = 9201");
    const auto l = Linhas(receber::ConsultaHistoricoRecebimento(), {{QStringLiteral("sequencial"), 9201}});
    // The loop below indexes esperadas by the number of rows returned, so the test must stop here
    // if there are more rows than its four entries.
    ASSERT_EQ(l.size(), 4u);
    struct Linha {
        const char *especie, *documento, *situacao, *banco, *agencia, *conta, *cifra, *liquidacao, *acrescimos,
            *descontos;
    };
    // The bank receipt is listed with its movement's data: DEP, D-77 and the settlement date
    // 2026-03-11, although the receipt itself is of 10 March. Its additions are 1 + 2 = 3. The
    // cheque line takes bank, branch, account and number from the cheque row tied to it by the
    // link table. Invoice lines have no bank, so bank and account come out as 0 and the branch
    // empty, and their document is the title's own number.
    const Linha esperadas[] = {
        {"FAT", "H-1", "Aprovação", "0", "", "0", "R$", "", "5", "0"},
        {"DEP", "D-77", "Aprovação", "981", "0981", "98100", "R$", "2026-03-11", "3", "3"},
        {"PRE", "000123", "Aprovação", "237", "1234", "5566", "R$", "", "0", "0"},
        {"FAT", "H-1", "Aguardando Aprovação", "0", "", "0", "R$", "", "0", "0"},
    };
    for (size_t i = 0; i < l.size(); ++i) {
        SCOPED_TRACE(i);
        const QVariantList &r = l[i];
        const Linha &e = esperadas[i];
        EXPECT_EQ(r[2].toString(), QString::fromLatin1(e.especie));
        EXPECT_EQ(r[3].toString(), QString::fromLatin1(e.documento));
        // The status texts hold accented letters and need reading as UTF-8; the Latin-1
        // conversions around them are fine because those texts are plain ASCII.
        EXPECT_EQ(r[8].toString(), QString::fromUtf8(e.situacao));
        EXPECT_EQ(r[5].toString(), QString::fromLatin1(e.banco));
        EXPECT_EQ(r[6].toString(), QString::fromLatin1(e.agencia));
        EXPECT_EQ(r[7].toString(), QString::fromLatin1(e.conta));
        EXPECT_EQ(r[17].toString(), QString::fromUtf8(e.cifra));
        EXPECT_EQ(r[4].toString(), QString::fromLatin1(e.liquidacao));
        EXPECT_EQ(r[13].toString(), QString::fromLatin1(e.acrescimos));
        EXPECT_EQ(r[14].toString(), QString::fromLatin1(e.descontos));
    }
    // the invoice receipt's own columns
    EXPECT_EQ(l[0][21].toString(), QStringLiteral("FT-1"));
    EXPECT_EQ(l[0][22].toString(), QStringLiteral("Encontro de contas"));
}

// The write-off line takes the title's value of 480 as gross and the 470 received as net. Each
// pass of the loop then gives the same title one receipt from a single source and expects that
// line in place of the BAI line, not beside it.
TEST_F(Historico, TheOwnWriteOffOnlyWithoutReceipts) {
    Titulo(9202, QStringLiteral("H-2"), "480", 10,
           QStringLiteral("data_baixa = DATE '2026-02-01', valor_recebido = 470, usuario_baixa = 'OPERADOR'"));
    auto l = Linhas(receber::ConsultaHistoricoRecebimento(), {{QStringLiteral("sequencial"), 9202}});
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0][2].toString(), QStringLiteral("BAI"));
    EXPECT_EQ(l[0][1].toString(), QStringLiteral("OPERADOR"));
    EXPECT_EQ(l[0][12].toString(), QStringLiteral("480"));
    EXPECT_EQ(l[0][15].toString(), QStringLiteral("470"));
    for (const char *fonte : {"recebimento_titulo", "cheque", "fatura"}) {
        SCOPED_TRACE(fonte);
        // Without this the receipt of the previous pass would still be there and the list would
        // have two lines.
        for (const char *t : {"vorna_fin.link_recebimento_cheque", "vorna_fin.recebimento_titulo",
                              "vorna_fin.recebimento_titulo_cheque", "vorna_fin.recebimento_fatura"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        const QString f = QString::fromLatin1(fonte);
        if (f == QLatin1String("recebimento_titulo")) Recebimento(9202, 9202, "2026-02-01", "470", 1);
        // This receipt has no cheque tied to it and leaves user, write-off type and currency
        // unset. It must be listed all the same, so the query may not drop a receipt for lacking
        // them.
        if (f == QLatin1String("cheque"))
            testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque,"
                         " sequencial_titulo_receber, data, valor_bruto, valor_liquido) VALUES (9202, 9202, DATE '2026-02-01', 470, 470)");
        if (f == QLatin1String("fatura")) Fatura(9202, 9202, "2026-02-01", "470");
        l = Linhas(receber::ConsultaHistoricoRecebimento(), {{QStringLiteral("sequencial"), 9202}});
        ASSERT_EQ(l.size(), 1u);
        EXPECT_NE(l[0][2].toString(), QStringLiteral("BAI"));
    }
}

// Takes a national, a dollar and a euro title in turn. The sums are per title, so rows of an
// earlier block do not disturb a later one, but the settings do carry over: the last two titles
// rely on conta_moeda_internacional being back at 0.
TEST_F(Historico, TotalsByCurrency) {
    // a national title: receipts in reais and in dollars, a cheque in dollars
    Titulo(9211, QStringLiteral("N-1"), "1000", 10);
    Recebimento(9211, 9211, "2026-03-01", "100", 1);
    Recebimento(9212, 9211, "2026-03-02", "40", 2);
    testdb::Exec("INSERT INTO vorna_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber,"
                 " data, valor_bruto, valor_liquido, moeda_recebimento) VALUES (9211, 9211, DATE '2026-03-03', 25, 25, 2),"
                 " (9212, 9211, DATE '2026-03-03', 30, 30, 1)");
    Fatura(9211, 9211, "2026-03-04", "70");
    auto r = Totais(9211);
    EXPECT_EQ(r.n, QStringLiteral("200"));   // 100 + 30 + 70
    EXPECT_EQ(r.e1, QStringLiteral("65"));   // 40 + 25
    EXPECT_EQ(r.e2, QStringLiteral("0"));
    // For a national title the dollar column repeats the national sum, and the invoice receipt's
    // 70 counts in it although its rate is 0.
    EXPECT_EQ(r.dolar, QStringLiteral("200"));
    // international columns: the receipts in the currencies found
    testdb::Exec("UPDATE vorna.config_vorna SET conta_moeda_internacional = 1");
    Recebimento(9213, 9211, "2026-03-05", "12", 3);
    // The currencies are passed as 3 and 2 and the columns follow that order, so the first one
    // holds the 12 in euros although currency 2 is the configured first foreign one. The second is
    // 40, not the 65 seen above: the dollar cheque of 25 does not enter this column.
    r = Totais(9211, 3, 2);
    EXPECT_EQ(r.e1, QStringLiteral("12"));
    EXPECT_EQ(r.e2, QStringLiteral("40"));
    // with the setting off and nothing in the first foreign currency, the international one
    testdb::Exec("UPDATE vorna.config_vorna SET conta_moeda_internacional = 0");
    // The first foreign sum was 40 + 25 from two tables, so both have to lose their rows in
    // currency 2 before the column is empty and currency 3 can take its place.
    testdb::Exec("DELETE FROM vorna_fin.recebimento_titulo WHERE moeda_recebimento = 2");
    testdb::Exec("DELETE FROM vorna_fin.recebimento_titulo_cheque WHERE moeda_recebimento = 2");
    EXPECT_EQ(Totais(9211, 3).e1, QStringLiteral("12"));

    // a dollar title settled by invoice receipts, one under an exchange contract
    Titulo(9221, QStringLiteral("E-1"), "500", 10, QStringLiteral("codigo_indice = 2"));
    Fatura(9221, 9221, "2026-03-01", "100");
    // The two movements split the receipt of 100 and convert each part at its own rate: 33.33 x
    // 5.1234 = 170.76 and 66.67 x 5.1 = 340.02. The insert names no columns, so it depends on the
    // column order of the table.
    testdb::Exec("INSERT INTO vorna_fin.movimento_contrato_cambio VALUES (9221, 9221, 33.33, 5.1234), (9222, 9221, 66.67, 5.1)");
    Fatura(9222, 9221, "2026-03-02", "50");
    // The second receipt, 50 with a rate of 0 and no contract, raises the dollar sum to 150 but
    // adds nothing to the national one.
    r = Totais(9221);
    EXPECT_EQ(r.n, QStringLiteral("510.78"));   // 170.76 + 340.02, each rounded
    EXPECT_EQ(r.e1, QStringLiteral("150"));
    EXPECT_EQ(r.dolar, QStringLiteral("0"));

    // a euro title (neither foreign currency) by invoice: the dollar column divides by the rate
    Titulo(9231, QStringLiteral("X-1"), "500", 10, QStringLiteral("codigo_indice = 3"));
    Fatura(9231, 9231, "2026-03-01", "100", "3");
    // The 100 stands unconverted in the national column, while the dollar column gives 100 / 3 =
    // 33.33.
    r = Totais(9231);
    EXPECT_EQ(r.n, QStringLiteral("100"));
    EXPECT_EQ(r.dolar, QStringLiteral("33.33"));
}

// Movement numbers run against the order of insertion and the dates are equal, so only the
// movement can explain the result: currency 3 has movement 9241 and comes first, currency 2 has
// 9242 and comes second. Currency 1, the national one, takes neither place.
TEST_F(Historico, ReceiptCurrenciesFoundInMovementOrder) {
    Titulo(9241, QStringLiteral("M-1"), "500", 10);
    Recebimento(9241, 9241, "2026-03-01", "10", 1, 9243);
    Recebimento(9242, 9241, "2026-03-01", "10", 2, 9242);
    Recebimento(9243, 9241, "2026-03-01", "10", 3, 9241);
    auto l = Linhas(receber::ConsultaMoedasRecebimento(), {{QStringLiteral("sequencial"), 9241}});
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0][0].toString(), QStringLiteral("0"));
    EXPECT_EQ(l[0][1].toString(), QStringLiteral("3"));
    EXPECT_EQ(l[0][2].toString(), QStringLiteral("2"));
    // No receipt is written for 9999. The query still has to answer with one row, its first
    // currency null, since that row is read without asking for the size.
    l = Linhas(receber::ConsultaMoedasRecebimento(), {{QStringLiteral("sequencial"), 9999}});
    EXPECT_TRUE(l[0][1].isNull());
}

// Needs no fixture, as the captions are worked out from MoedasConfiguradas alone. In each case
// linha1 and linha2 are true exactly where the matching caption carries a currency sign.
TEST(LegendasResumo, CaptionsPerConfiguration) {
    struct Caso {
        const char *nome;
        receber::MoedasConfiguradas m;
        bool linha1, linha2;
        const char *l1, *l2;
    };
    auto m = [](bool cfg, const char *e1, const char *e2, int cmi, const char *i1, const char *i2) {
        receber::MoedasConfiguradas x;
        x.configuracao = cfg;
        x.nacional = QStringLiteral("R$");
        x.estrangeira1 = QString::fromUtf8(e1);
        x.estrangeira2 = QString::fromUtf8(e2);
        x.contaMoedaInternacional = cmi;
        x.internacional1 = QString::fromUtf8(i1);
        x.internacional2 = QString::fromUtf8(i2);
        x.cifraTitulo = QStringLiteral("US$");
        return x;
    };
    // Together the cases fix the order of choice. Without configuration the signs are ignored.
    // With the international setting on, only received currencies count, so a configured US$ alone
    // gives no line. With it off the configured ones are used, and the received ones step in when
    // none is configured. The space after the closing bracket belongs to the caption.
    for (const Caso &c : {
             Caso{"sem configuração", m(false, "US$", "", 0, "", ""), false, false, "Liquidado", "Liquidado"},
             Caso{"sem estrangeira nem recebidas", m(true, "", "", 0, "", ""), false, false, "Liquidado", "Liquidado"},
             Caso{"estrangeiras configuradas", m(true, "US$", "€", 0, "", ""), true, true, "Liquidado (US$) ",
                  "Liquidado (€) "},
             Caso{"internacional sem recebidas", m(true, "US$", "", 1, "", ""), false, false, "Liquidado", "Liquidado"},
             Caso{"recebidas", m(true, "US$", "", 1, "€", ""), true, false, "Liquidado (€) ", "Liquidado"},
             Caso{"duas recebidas", m(true, "", "", 0, "€", "US$"), true, true, "Liquidado (€) ", "Liquidado (US$) "},
         }) {
        SCOPED_TRACE(c.nome);
        const receber::LegendasMoeda l = receber::LegendasResumo(c.m);
        EXPECT_EQ(l.linha1, c.linha1);
        EXPECT_EQ(l.linha2, c.linha2);
        EXPECT_EQ(l.liquidado1, QString::fromUtf8(c.l1));
        EXPECT_EQ(l.liquidado2, QString::fromUtf8(c.l2));
        EXPECT_EQ(l.moedaNacional, c.m.configuracao ? QStringLiteral("Moeda Nacional (R$) ") : QStringLiteral("Moeda Nacional"));
    }
    receber::MoedasConfiguradas estrangeiro = m(true, "US$", "", 0, "", "");
    // The settings equal those of the last check below apart from this flag, so the flag alone
    // brings up the foreign panels. Their caption is the title's own sign from cifraTitulo.
    estrangeiro.tituloEmMoedaNacional = false;
    EXPECT_TRUE(receber::LegendasResumo(estrangeiro).paineisEstrangeiros);
    EXPECT_EQ(receber::LegendasResumo(estrangeiro).moedaEstrangeira, QStringLiteral("US$"));
    EXPECT_FALSE(receber::LegendasResumo(m(true, "US$", "", 0, "", "")).paineisEstrangeiros);
}

} // namespace
