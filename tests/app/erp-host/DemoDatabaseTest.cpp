// The demo database as ./dev db reset builds it: every sequence starts past
// the keys its rows hold, the money rows agree with each other, and a user
// pays a demo title right away.
#include "erp-host/Host.h"
#include "erp-host/HostCommands.h"

#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Keys a sequence feeds besides the single-column primary key of the table
// named after it (sq_x feeds x) and the columns whose default draws from it.
const struct {
    // The names are spliced into SQL as they stand, so each needs its schema. A sequence stands on
    // two lines when it feeds two tables, as sq_pagamento_titulo does, and a column may stand
    // under two sequences, as cupom.numero_lote does. Each pair is checked alone, so both of those
    // sequences must be past the highest number in the shared column.
    const char *sequencia, *tabela, *coluna;
} kOutrasChaves[] = {
    {"vorna_fin.sq_pagamento_titulo", "vorna_fin.pagamento_fatura", "id_pagamento_fatura"},
    {"vorna_fin.sq_pagamento_titulo", "vorna_fin.estorno_pagamento_titulo", "sequencial_pagamento_titulo"},
    {"vorna_fin.sq_item_pagamento_eletronico", "vorna_fin.item_pagamento_transferencia", "sequencial_item_pagamento"},
    {"vorna_fin.sq_histor_conciliacao_extrato", "vorna_fin.historico_conciliacao_extrato",
     "id_histor_conciliacao_extrato"},
    {"vorna_fin.sq_execucao_remessa", "vorna_fin.log_remessa_pagfor", "id_execucao_remessa"},
    {"vorna_fis.sq_comp_retencao_iva", "vorna_fis.comprovante_retencao_iva", "id_relacionamento_retencao_iva"},
    {"vorna_mat.sq_id_armazem", "vorna_mat.armazem", "id_armazem"},
    {"vorna_pec.sq_pecuarista_proc_judicial", "vorna_pec.pecuarista_processo_judicial",
     "id_pecuarista_proc_judicial"},
    {"vorna_pec.sq_propriedade_rural_doctos", "vorna_pec.propriedade_rural_documentos",
     "id_propriedade_rural_doctos"},
    {"vorna_ven.sq_categoria_pedido_represent", "vorna_ven.categoria_pedido_representante",
     "id_categoria_pedido_represent"},
    {"vorna_rh.sq_codigo_re", "vorna_rh.funcionario", "codigo_re"},
    {"vorna_ven.sq_entidade", "vorna_rh.funcionario", "codigo_funcionario"},
    {"vorna_pdv.sq_numero_lote_nfce", "vorna_pdv.cupom", "numero_lote"},
    {"vorna_pdv.sq_numero_lote_nfe", "vorna_pdv.cupom", "numero_lote"},
    {"vorna_fis.sq_mdfe_numero_lote", "vorna_fis.mdfe", "numero_lote"},
    {"vorna_ven.sq_retorno_roteirizador_incon", "vorna_ven.retorno_roteirizador_inconsis", "id_inconsistencia"},
};

// Each query lists the rows that break one rule; every list must be empty.
const struct {
    // regra is the message shown on failure; sql must give its text in the first column, the only
    // one Coluna reads. The coalesce calls matter: in SQL a comparison with NULL is not true, so
    // without them a row with a missing amount would drop out of the list. A title with no paid
    // amount and no payment rows compares 0 with 0 and passes; one with 100.00 paid and no rows is
    // listed.
    const char *regra, *sql;
} kInvariantes[] = {
    {"a title's paid amount is the sum of its payment rows",
     "SELECT t.sequencial_titulo_pagar || ': pago ' || coalesce(t.valor_pago, 0) || ', linhas ' || coalesce(p.soma, 0)"
     "  FROM vorna_fin.titulo_pagar t LEFT JOIN ("
     "    SELECT sequencial_titulo_pagar, sum(coalesce(valor_baixa_titulo, valor_bruto)) soma FROM ("
     "      SELECT sequencial_titulo_pagar, valor_baixa_titulo, valor_bruto FROM vorna_fin.pagamento_titulo"
     "      UNION ALL SELECT sequencial_titulo_pagar, valor_baixa_titulo, valor_bruto FROM vorna_fin.pagamento_fatura) x"
     "    GROUP BY 1) p ON p.sequencial_titulo_pagar = t.sequencial_titulo_pagar"
     " WHERE coalesce(t.valor_pago, 0) <> coalesce(p.soma, 0)"},
    {"every receipt's net is its gross plus its additions less its discounts",
     "SELECT x.tabela || ' ' || x.chave || ': ' || x.valor_liquido || ' <> ' || x.valor_bruto || ' + ' || x.acrescimos"
     "       || ' - ' || x.descontos FROM ("
     "  SELECT 'recebimento_fatura' tabela, id_recebimento_fatura::text chave, coalesce(valor_liquido, 0) valor_liquido,"
     "         coalesce(valor_bruto, 0) valor_bruto, coalesce(acrescimo1, 0) + coalesce(acrescimo2, 0) acrescimos,"
     "         coalesce(desconto1, 0) + coalesce(desconto2, 0) descontos FROM vorna_fin.recebimento_fatura"
     "  UNION ALL SELECT 'recebimento_titulo', sequencial_movimento_bancario || '/' || sequencial_titulo_receber,"
     "         coalesce(valor_liquido, 0), coalesce(valor_bruto, 0), coalesce(acrescimo1, 0) + coalesce(acrescimo2, 0),"
     "         coalesce(desconto1, 0) + coalesce(desconto2, 0) FROM vorna_fin.recebimento_titulo"
     "  UNION ALL SELECT 'recebimento_titulo_cheque', id_recebimento_titulo_cheque::text, coalesce(valor_liquido, 0),"
     "         coalesce(valor_bruto, 0), coalesce(acrescimo1, 0) + coalesce(acrescimo2, 0),"
     "         coalesce(desconto1, 0) + coalesce(desconto2, 0) FROM vorna_fin.recebimento_titulo_cheque) x"
     " WHERE x.valor_liquido <> x.valor_bruto + x.acrescimos - x.descontos"},
    {"a receivable title is received at most for its value",
     "SELECT t.sequencial_titulo_receber || ': ' || r.bruto || ' > ' || t.valor FROM vorna_fin.titulo_receber t"
     "  CROSS JOIN LATERAL (SELECT coalesce(sum(b.valor_bruto), 0) bruto"
     "                        FROM pkg_titulo_receber.recebimentos(t.sequencial_titulo_receber) b) r"
     " WHERE r.bruto > t.valor"},
    {"a settled title has payment rows",
     "SELECT t.sequencial_titulo_pagar::text FROM vorna_fin.titulo_pagar t WHERE t.data_baixa IS NOT NULL"
     "   AND NOT EXISTS (SELECT 1 FROM vorna_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"
     "   AND NOT EXISTS (SELECT 1 FROM vorna_fin.pagamento_fatura p WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"},
    {"a movement's amount is what its payment rows settle",
     "SELECT m.sequencial_movimento_bancario || ': ' || m.valor || ' <> ' || sum(p.valor_liquido)"
     "  FROM vorna_fin.movimento_bancario m JOIN vorna_fin.pagamento_titulo p"
     "    ON p.sequencial_movimento_bancario = m.sequencial_movimento_bancario"
     " GROUP BY m.sequencial_movimento_bancario, m.valor HAVING m.valor <> sum(p.valor_liquido) OR m.valor <= 0"},
    {"a reversal credits back what the reversed movement debited",
     "SELECT e.id_estorno_pagamento::text FROM vorna_fin.estorno_pagamento e"
     "  LEFT JOIN vorna_fin.movimento_bancario g ON g.sequencial_movimento_bancario = e.id_movimento_gerado"
     "  LEFT JOIN vorna_fin.movimento_bancario o ON o.sequencial_movimento_bancario = e.id_movimento_estornado"
     " WHERE g.tipo IS DISTINCT FROM 'C' OR o.tipo IS DISTINCT FROM 'D' OR g.valor <= 0 OR g.valor > o.valor"},
    {"the balance table matches the movements",
     "WITH m AS (SELECT sequencial_conta_corrente c, data d, sum(CASE WHEN tipo = 'C' THEN valor ELSE 0 END) cr,"
     "                  sum(CASE WHEN tipo = 'C' THEN 0 ELSE valor END) db FROM vorna_fin.movimento_bancario GROUP BY 1, 2)"
     "SELECT coalesce(m.c, s.sequencial_conta_corrente) || ' ' || coalesce(m.d, s.data)"
     "  FROM m FULL JOIN vorna_fin.saldo_conta s ON s.sequencial_conta_corrente = m.c AND s.data = m.d"
     " WHERE coalesce(m.cr, 0) <> coalesce(s.valor_credito, 0) OR coalesce(m.db, 0) <> coalesce(s.valor_debito, 0)"
     "    OR coalesce(s.saldo_dia, 0) <> coalesce(s.valor_credito, 0) - coalesce(s.valor_debito, 0)"},
    {"an incoming invoice's ICMS, IPI, PIS, COFINS and ISS rows sum its items, each at the cent",
     "WITH i AS (SELECT sequencial_nota_entrada n, sum(round(valor_icms_nfe, 2) + round(valor_icms_st, 2)"
     "                  + round(coalesce(valor_diferencial_aliquota, 0), 2)) icms, sum(round(valor_ipi_nfe, 2)) ipi,"
     "                  sum(round(valor_pis_nfe, 2)) pis, sum(round(valor_cofins_nfe, 2)) cofins,"
     "                  sum(round(valor_iss, 2)) iss FROM vorna_mat.item_entrada GROUP BY 1),"
     "     t AS (SELECT sequencial_nota_entrada n, sum(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 1) icms,"
     "                  sum(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 2) ipi,"
     "                  sum(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 3) pis,"
     "                  sum(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 4) cofins,"
     "                  sum(imposto_creditado) FILTER (WHERE codigo_tipo_imposto = 11) iss"
     "             FROM vorna_fis.tributacao_entrada GROUP BY 1)"
     "SELECT coalesce(i.n, t.n) || ': ' || coalesce(i.icms, 0) || ' <> ' || coalesce(t.icms, 0)"
     "  FROM i FULL JOIN t ON t.n = i.n"
     " WHERE coalesce(i.icms, 0) <> coalesce(t.icms, 0) OR coalesce(i.ipi, 0) <> coalesce(t.ipi, 0)"
     "    OR coalesce(i.pis, 0) <> coalesce(t.pis, 0) OR coalesce(i.cofins, 0) <> coalesce(t.cofins, 0)"
     "    OR coalesce(i.iss, 0) <> coalesce(t.iss, 0)"},
};

// A link (table.column) and the key it must name (table.column); the row's
// key column is shown when it does not.
const struct {
    // A value in coluna must be found in alvoColuna of alvo. chave only names the offending row in
    // the failure, so it need not be unique: saldo_conta shows its date. The names go into the
    // query of ConfereInvariantes unquoted.
    const char *tabela, *chave, *coluna, *alvo, *alvoColuna;
} kLigacoes[] = {
    {"vorna_fin.pagamento_titulo", "sequencial_pagamento_titulo", "sequencial_titulo_pagar", "vorna_fin.titulo_pagar",
     "sequencial_titulo_pagar"},
    {"vorna_fin.pagamento_titulo", "sequencial_pagamento_titulo", "sequencial_movimento_bancario",
     "vorna_fin.movimento_bancario", "sequencial_movimento_bancario"},
    {"vorna_fin.pagamento_fatura", "id_pagamento_fatura", "sequencial_titulo_pagar", "vorna_fin.titulo_pagar",
     "sequencial_titulo_pagar"},
    {"vorna_fin.movimento_bancario", "sequencial_movimento_bancario", "sequencial_conta_corrente",
     "vorna_fin.conta_corrente", "sequencial_conta_corrente"},
    {"vorna_fin.movimento_bancario", "sequencial_movimento_bancario", "id_transacao_pagamento",
     "vorna_fin.transacao_pagamento", "id_transacao_pagamento"},
    {"vorna_fin.saldo_conta", "data", "sequencial_conta_corrente", "vorna_fin.conta_corrente",
     "sequencial_conta_corrente"},
    {"vorna_fin.estorno_pagamento", "id_estorno_pagamento", "id_movimento_estornado", "vorna_fin.movimento_bancario",
     "sequencial_movimento_bancario"},
    {"vorna_fin.estorno_pagamento", "id_estorno_pagamento", "id_movimento_gerado", "vorna_fin.movimento_bancario",
     "sequencial_movimento_bancario"},
    {"vorna_fin.estorno_pagamento_titulo", "sequencial_pagamento_titulo", "id_estorno_pagamento",
     "vorna_fin.estorno_pagamento", "id_estorno_pagamento"},
    {"vorna_fin.estorno_pagamento_titulo", "sequencial_pagamento_titulo", "sequencial_titulo_pagar",
     "vorna_fin.titulo_pagar", "sequencial_titulo_pagar"},
    {"vorna_fin.transacao_pagar_efetuada", "id_transacao_pagar_efetuada", "id_transacao_pagamento",
     "vorna_fin.transacao_pagamento", "id_transacao_pagamento"},
    {"vorna_fin.transacao_pagar_efetuada", "id_transacao_pagar_efetuada", "sequencial_pagamento_titulo",
     "vorna_fin.pagamento_titulo", "sequencial_pagamento_titulo"},
    {"vorna_fin.transacao_pagar_efetuada", "id_transacao_pagar_efetuada", "id_pagamento_fatura",
     "vorna_fin.pagamento_fatura", "id_pagamento_fatura"},
    {"vorna_fin.transacao_pagar_efetuada", "id_transacao_pagar_efetuada", "sequencial_titulo_pagar",
     "vorna_fin.titulo_pagar", "sequencial_titulo_pagar"},
    {"vorna_fin.transacao_pagar_efetuada", "id_transacao_pagar_efetuada", "sequencial_movimento_bancario",
     "vorna_fin.movimento_bancario", "sequencial_movimento_bancario"},
    {"vorna_fin.item_pagamento_eletronico", "sequencial_item_pagamento", "sequencial_pagamento",
     "vorna_fin.pagamento_eletronico", "sequencial_pagamento"},
    {"vorna_fin.item_pagamento_eletronico", "sequencial_item_pagamento", "sequencial_titulo_pagar",
     "vorna_fin.titulo_pagar", "sequencial_titulo_pagar"},
    {"vorna_fin.titulo_pagar_modalidade", "id_titulo_pagar_modalidade", "sequencial_titulo_pagar",
     "vorna_fin.titulo_pagar", "sequencial_titulo_pagar"},
    {"vorna_fin.titulo_pagar_aprovacao", "id_titulo_pagar_aprovacao", "sequencial_titulo_pagar",
     "vorna_fin.titulo_pagar", "sequencial_titulo_pagar"},
    {"vorna_fin.titulo_pagar_aprovacao", "id_titulo_pagar_aprovacao", "sequencial_movimento_bancario",
     "vorna_fin.movimento_bancario", "sequencial_movimento_bancario"},
    {"vorna_fin.custo_titulo_pagar", "id_custo_titulo_pagar", "sequencial_titulo_pagar", "vorna_fin.titulo_pagar",
     "sequencial_titulo_pagar"},
};

// Gives the first column of each row as text. A row whose message came out NULL still adds an
// empty entry, so the list differs from an empty one and the check on it fails rather than losing
// the row.
QStringList Coluna(const QString &sql) {
    QStringList l;
    for (const QVariantList &r : testdb::Rows(sql))
        l << r.value(0).toString();
    return l;
}

// Called on the fresh demo and again after a payment and after receipts, so a rule added to either
// table must hold for rows the commands write, not only for the loaded ones.
void ConfereInvariantes() {
    // EXPECT lets the loop go on, so one broken rule does not hide the next. The joins decide what
    // a rule covers: the balance query uses a full join, so an amount present on one side alone is
    // listed, while the query on movements uses an inner join and leaves out those with no row in
    // pagamento_titulo.
    for (const auto &i : kInvariantes)
        EXPECT_EQ(Coluna(i.sql), QStringList()) << i.regra;
    // IS NOT NULL lets an empty link pass; only a value without a match in the target is listed. A
    // payment row naming title 3002 passes while that title exists, and otherwise its own key is
    // printed.
    for (const auto &l : kLigacoes)
        EXPECT_EQ(Coluna(QString("SELECT x.%2::text FROM %1 x WHERE x.%3 IS NOT NULL AND NOT EXISTS "
                                 "(SELECT 1 FROM %4 y WHERE y.%5 = x.%3)")
                             .arg(l.tabela, l.chave, l.coluna, l.alvo, l.alvoColuna)),
                  QStringList())
            << l.tabela << "." << l.coluna << " -> " << l.alvo;
}

class DemoDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Reset();
        // A throw here counts as a fatal failure: googletest then skips the test body but still
        // runs TearDown, so a demo that does not load shows as a load failure and not as a string
        // of broken rules.
        ASSERT_NO_THROW(testdb::LoadDemo());
    }
    void TearDown() override { testdb::Reset(); }
};

// The catalog query has two halves, and UNION drops a pair found by both. The first cuts the three
// characters of sq_ from the name, so sq_titulo_pagar leads to the table titulo_pagar in the same
// schema, and takes the primary key only if it is a single column. The second follows pg_depend
// from a column default to the sequence behind it, whatever the table is called. The backslash in
// the LIKE pattern makes the underscore literal.
TEST_F(DemoDatabase, EverySequenceStartsPastTheKeysItFeeds) {
    // The primary keys of the tables named after the sequences and the
    // columns drawing from them by default, as the catalog has them.
    QList<QVariantList> chaves = testdb::Rows(
        "SELECT n.nspname || '.' || sq.relname, n.nspname || '.' || t.relname, a.attname"
        "  FROM pg_class sq JOIN pg_namespace n ON n.oid = sq.relnamespace"
        "  JOIN pg_class t ON t.relnamespace = n.oid AND t.relkind = 'r' AND t.relname = substr(sq.relname, 4)"
        "  JOIN pg_index i ON i.indrelid = t.oid AND i.indisprimary AND i.indnatts = 1"
        "  JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = i.indkey[0]"
        " WHERE sq.relkind = 'S' AND sq.relname LIKE 'sq\\_%' AND n.nspname LIKE 'vorna%'"
        " UNION SELECT n.nspname || '.' || sq.relname, tn.nspname || '.' || t.relname, a.attname"
        "  FROM pg_depend d JOIN pg_class sq ON sq.oid = d.refobjid AND sq.relkind = 'S'"
        "  JOIN pg_namespace n ON n.oid = sq.relnamespace"
        "  JOIN pg_attrdef ad ON d.classid = 'pg_attrdef'::regclass AND ad.oid = d.objid"
        "  JOIN pg_class t ON t.oid = ad.adrelid JOIN pg_namespace tn ON tn.oid = t.relnamespace"
        "  JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = ad.adnum WHERE n.nspname LIKE 'vorna%'");
    // The listed pairs go through the same comparison as those of the catalog, so a table or
    // column renamed in the database must be renamed in the list too.
    for (const auto &o : kOutrasChaves)
        chaves << QVariantList{o.sequencia, o.tabela, o.coluna};
    QSet<QString> comChave;
    for (const QVariantList &c : chaves) {
        const QString seq = c.value(0).toString(), tabela = c.value(1).toString(), coluna = c.value(2).toString();
        // Added before the rows are looked at, so a sequence whose table is empty still counts as
        // covered in the checks further down.
        comChave.insert(seq);
        // PostgreSQL hands out last_value itself while is_called is false, and the following value
        // once it is true. A new sequence at 1, not yet called, gives 1; one left at 500 by a call
        // gives 501. The + 1 holds for sequences that step by one. Reading the state instead of
        // calling nextval leaves the sequence where it was.
        const QVariant proxima =
            testdb::Scalar(QString("SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END FROM %1").arg(seq));
        const QVariant maior = testdb::Scalar(QString("SELECT max(%1) FROM %2").arg(coluna, tabela));
        // An empty table has no key to run into. Otherwise the next value must be strictly
        // greater: with 500 as the highest key, 501 passes, while 500 would repeat that key at the
        // next insert.
        if (maior.isValid())
            EXPECT_GT(proxima.toLongLong(), maior.toLongLong()) << seq.toStdString() << " feeds " << tabela.toStdString()
                                                                << "." << coluna.toStdString();
    }
    // Every sequence of db/ feeds a key the check knows (a new one is listed above).
    for (const QString &seq : Coluna("SELECT schemaname || '.' || sequencename FROM pg_sequences "
                                     "WHERE schemaname LIKE 'vorna%'"))
        EXPECT_TRUE(comChave.contains(seq)) << seq.toStdString() << " feeds no key the check knows";
    // Guards the catalog query itself. Of these five only sq_pagamento_titulo is also in
    // kOutrasChaves, so the other four can be present only if the query found them. Should its
    // schema or name filter stop matching, this loop fails by name.
    for (const char *seq : {"vorna_fin.sq_movimento_bancario", "vorna_fin.sq_pagamento_titulo",
                            "vorna_fin.sq_titulo_pagar", "vorna_fin.sq_estorno_pagamento",
                            "vorna_fin.sq_conta_corrente"})
        EXPECT_TRUE(comChave.contains(seq)) << seq;
}

// Checks the rows just as loaded, so a failure here points at the demo data, whereas one in the
// two tests below may come from what a command wrote.
TEST_F(DemoDatabase, MoneyRowsAgreeAndEveryLinkNamesARow) { ConfereInvariantes(); }

// Right after the load the payment screen pays a demo title the first time
// (no key taken by a demo row), and the rows it writes keep the rules.
TEST_F(DemoDatabase, ADemoTitleIsPaidTheFirstTime) {
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    // The steps run in this order and && stops at the first that returns false, so no later step
    // works on a host that is half set up. ASSERT then ends the test before Context is asked for.
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const host::HostCommand *cmd = host::FindCommand("pagamento");
    ASSERT_NE(cmd, nullptr);
    QStringList saida;
    // The hook holds saida by reference, so it must not outlive this test. The hook it replaces is
    // kept in antes and put back right after the run, ahead of the checks.
    const host::SayHook antes = host::SetSayHook([&](const QString &l) { saida << l; });
    const int rc = cmd->run(h.Context(), {"--titulo", "3002"});
    host::SetSayHook(antes);
    const std::string texto = saida.join("\n").toStdString();
    EXPECT_EQ(rc, 0) << texto;
    // filter keeps the lines that contain the text, so exactly one is wanted: none means the
    // payment was not reported, two that it was reported twice.
    EXPECT_TRUE(saida.filter("Pago NF-1002").size() == 1) << texto;
    EXPECT_TRUE(saida.filter("Registro já cadastrado").isEmpty()) << texto;
    // Counts the title's rows in all, loaded ones included, so a payment row brought by the demo
    // would make this 2 after a successful run.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 3002")
                  .toInt(),
              1);
    h.Shutdown();
    // The same rules now take in the new rows: the title's paid amount must match its payment row,
    // the bank movement must equal what its payments settle, and the balance table must have moved
    // with it.
    ConfereInvariantes();
}

// "erp-host liquidacao" on the fresh demo: the first open settlement title
// received by bank, its rows keeping the rules.
TEST_F(DemoDatabase, ADemoTitleIsReceivedAndItsRowsAgree) {
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const host::HostCommand *cmd = host::FindCommand("liquidacao");
    ASSERT_NE(cmd, nullptr);
    // the updated value reads the discount as the settlement does
    EXPECT_EQ(testdb::Scalar("SELECT pkg_titulo_receber.valor_atualizado(9021) || '|' ||"
                             " pkg_titulo_receber.valor_atualizado(9022)")
                  .toString(),
              "720.00|435.00");
    QStringList saida;
    const host::SayHook antes = host::SetSayHook([&](const QString &l) { saida << l; });
    // With no arguments the command picks the title itself. rc is not const because the loop below
    // reuses it: a further title is run only while the code is still 0, so the first failure is
    // the one kept and checked.
    int rc = cmd->run(h.Context(), {});
    // and the title with a discount until a later date, and the one with a rebate
    for (const char *t : {"9021", "9022"})
        if (rc == 0) rc = cmd->run(h.Context(), {"--titulo", t});
    host::SetSayHook(antes);
    const std::string texto = saida.join("\n").toStdString();
    EXPECT_EQ(rc, 0) << texto;
    // 800,00 less 10 %; 450,00 less the 15,00 rebate
    EXPECT_EQ(testdb::Scalar("SELECT valor_liquido || '|' || desconto1 FROM vorna_fin.recebimento_titulo"
                             " WHERE sequencial_titulo_receber = 9021")
                  .toString(),
              "720.00|80.00");
    // The two discounts are added up, so the check asks how much was taken off, not which of the
    // two columns holds it. The 435.00 is also what valor_atualizado gave for this title before
    // the run.
    EXPECT_EQ(testdb::Scalar("SELECT valor_liquido || '|' || (desconto1 + desconto2) FROM vorna_fin.recebimento_titulo"
                             " WHERE sequencial_titulo_receber = 9022")
                  .toString(),
              "435.00|15.00");
    h.Shutdown();
    // For title 9021, with no additions, the rule on receipts reads 720.00 = 800.00 + 0 - 80.00.
    // The rule on receivable titles also holds the gross received to the title's value.
    ConfereInvariantes();
}

} // namespace
