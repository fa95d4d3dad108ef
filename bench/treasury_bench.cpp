// The paid list of the payment screen over 100,000 paid movements: the tab's
// run (first screenful of the list read on demand, the first row's titles)
// against the same statement's first block through a bare cursor.
#include "BenchSupport.h"

#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QRegularExpression>

namespace {

// The operator's connection, shared by the form, through the database object in main, and by the
// bare cursor. Main opens and closes it.
PGconn *g_conn = nullptr;
TPagamentoPagos *g_pagos = nullptr;
// The tab's statement with literals in place of its parameters, filled in main before the
// benchmarks run.
QByteArray g_sqlPuro;

// One number g ties the rows together: title 100000 + g is paid by payment g through movement g,
// with the same date and value. For g = 31 that is title 100031, 2026-12-02 and 131. Since the
// paid amount equals the title's value, the last UPDATE settles every title; changing the formula
// in one INSERT alone would break that. The dates cover 1 to 30 December, so saldo_conta gets 30
// rows for the one account, all with debits only.
const char *kMundo = R"SQL(
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'Frigorífico Teste Ltda', '12457836000107');
UPDATE vorna.config_vorna SET moeda_nacional = 1, moeda_estrangeira1 = 2;
INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'NF', 'Nota');
INSERT INTO vorna_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'OPERADOR');
INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (501, 'Nutrição Cerrado Ltda', '04252011000110');
INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (104, 'Caixa');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 104, '0567', 'Centro');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
       codigo_indice, ativa) VALUES (1, 1, 1, '1002003', 'Caixa - Pagamentos', 1, 'S');
INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa) VALUES (1, 1);
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEB', 'Débito', 'D');
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)
VALUES (10, 'Pagamento a fornecedor', 'DEB');
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (1, 'Pagamento em banco', 'B', 1);
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_vencimento, valor, codigo_indice, situacao_aprovacao)
SELECT 100000 + g, 1, 1, 501, 'NF-' || g, 1, 'M', DATE '2026-12-01' + (g % 30), 100 + g % 900, 1, 'A'
  FROM generate_series(1, 100000) g;
-- The balances and the titles' settlement the movements' and payments' row
-- triggers keep are laid down once for all the rows: the same rows, without a
-- balance and a title updated 100,000 times each.
ALTER TABLE vorna_fin.movimento_bancario DISABLE TRIGGER movimento_bancario_saldo;
ALTER TABLE vorna_fin.pagamento_titulo DISABLE TRIGGER pagamento_titulo_baixa;
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,
       codigo_especie_movimento, tipo, valor, origem, documento, situacao)
SELECT g, 1, DATE '2026-12-01' + (g % 30), 10, 'DEB', 'D', 100 + g % 900, 'P', 'TED-' || g, 'L'
  FROM generate_series(1, 100000) g;
INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
       codigo_tipo_baixa, data, valor_bruto, valor_liquido, valor_baixa_titulo)
SELECT g, 100000 + g, g, 1, DATE '2026-12-01' + (g % 30), 100 + g % 900, 100 + g % 900, 100 + g % 900
  FROM generate_series(1, 100000) g;
ALTER TABLE vorna_fin.movimento_bancario ENABLE TRIGGER movimento_bancario_saldo;
ALTER TABLE vorna_fin.pagamento_titulo ENABLE TRIGGER pagamento_titulo_baixa;
INSERT INTO vorna_fin.saldo_conta (sequencial_conta_corrente, data, valor_credito, valor_debito, saldo_dia)
SELECT sequencial_conta_corrente, data, sum(CASE WHEN tipo = 'C' THEN valor ELSE 0 END),
       sum(CASE WHEN tipo = 'C' THEN 0 ELSE valor END), sum(CASE WHEN tipo = 'C' THEN valor ELSE -valor END)
  FROM vorna_fin.movimento_bancario GROUP BY sequencial_conta_corrente, data;
-- each title paid in full by its one payment
UPDATE vorna_fin.titulo_pagar t
   SET valor_pago = p.valor_baixa_titulo, data_baixa = p.data, codigo_tipo_baixa = p.codigo_tipo_baixa,
       usuario_baixa = upper(current_user)
  FROM vorna_fin.pagamento_titulo p
 WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND p.valor_baixa_titulo >= t.valor;
ANALYZE;
)SQL";

// Calls the button's handler directly, with the button as its sender, then reads a value of the
// current row so that the run includes having a first row to show.
void BM_ListaPagos(benchmark::State &state) {
    for (auto _ : state) {
        g_pagos->b_ExecutaTitClick(g_pagos->b_ExecutaTit);
        benchmark::DoNotOptimize(g_pagos->Q_Cheque.FieldByName("VALOR_TOTAL").AsCurrency());
    }
}

// Reads one block of 100 rows through a cursor, so the server need not send the whole result. The
// transaction is required, because a cursor without WITH HOLD cannot outlive one, and its cost is
// counted in the time.
void BM_ConsultaPura(benchmark::State &state) {
    for (auto _ : state) {
        bench::Exec(g_conn, "BEGIN");
        // The text is sent with no values beside it, which is why main has to replace the
        // parameters first.
        bench::Exec(g_conn, ("DECLARE c NO SCROLL CURSOR FOR " + g_sqlPuro).constData());
        bench::Exec(g_conn, "FETCH 100 FROM c");
        bench::Exec(g_conn, "CLOSE c");
        bench::Exec(g_conn, "COMMIT");
    }
}

} // namespace

// Much of the work is done in the server's process, which this process's CPU time leaves out.
// UseRealTime makes the library report by the wall clock and choose the number of iterations from
// it.
BENCHMARK(BM_ListaPagos)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();
BENCHMARK(BM_ConsultaPura)->Unit(benchmark::kMillisecond)->Repetitions(5)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    PGconn *dono = testdb::Connect("vorna");
    // The seeding goes through this first connection because switching a table's triggers off and
    // on needs the rights of its owner.
    bench::Exec(dono, kMundo);
    bench::Exec(dono, "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, cancelar_liquidacao) "
                      "VALUES (1, 'Operador', 'OPERADOR', 1)");
    // Closed before the operator's session opens; from here on the work goes through g_conn.
    PQfinish(dono);
    g_conn = testdb::Connect("operador");
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    // The database object works on a connection that main opened and still closes itself, so the
    // handle has to be taken back before PQfinish.
    db.SetHandle(g_conn);
    ui::ScriptedDialogs dialogos;
    auto *tela = ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
    // The global is set before Show, so code run while the form opens can already reach the form
    // through it.
    F_Pagamento_Titulo_Novo = tela;
    tela->Show();
    g_pagos = PagosDaTela(tela);
    // The range takes in all the seeded dates, 1 to 30 December, so the period leaves out no
    // movement.
    g_pagos->dDataInicial->SetDate(QDate(2026, 12, 1));
    g_pagos->dDataFinal->SetDate(QDate(2026, 12, 31));
    // The statement as the tab runs it, its values written in.
    QString puro = g_pagos->Q_Cheque.SQLText();
    // Values are written as SQL literals: the dates carry their quotes, the numbers do not. They
    // have to equal what the tab binds, and so local is asked from the form.
    const std::pair<QString, QString> valores[] = {
        {"data_inicial", "'2026-12-01'"}, {"data_final", "'2026-12-31'"}, {"empresa", "0"},
        {"local", QString::number(qint64(tela->EmpresaLocal()))}, {"utiliza_empresa_local_cc", "0"}};
    // The word boundary stops a short name from matching the start of a longer one: :empresa is
    // replaced, while :empresa_local would be left alone because an underscore counts as part of
    // the word.
    for (const auto &[nome, valor] : valores)
        puro.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(nome)), valor);
    g_sqlPuro = puro.toUtf8();
    bench::RatioReporter reporter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The value list is empty because the text already holds its literals. It needs g_conn, so it
    // runs before the closing steps below.
    bench::ServerTime(g_conn, "paid list (100,000 movements):", g_sqlPuro.toStdString(), {});
    reporter.Ratio("paid list of 100,000 movements: first rows, tab vs bare cursor", "BM_ListaPagos",
                   "BM_ConsultaPura");
    // The global is cleared before the form is freed, so it never points at a destroyed form. The
    // form goes while its connection is still open.
    F_Pagamento_Titulo_Novo = nullptr;
    tela->Free();
    // Db is destroyed only when main returns, after the connection is closed; without this it
    // would still hold a handle to a finished connection.
    db.SetHandle(nullptr);
    PQfinish(g_conn);
    // Comes after both connections are closed, since PostgreSQL refuses a plain DROP DATABASE
    // while sessions are connected to it.
    testdb::Drop(testdb::Name());
    return 0;
}
