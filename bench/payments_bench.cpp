// Write-off of many titles in one run of the payment screen: titles of one
// supplier listed, all ticked, "&Baixar" and the dialog confirmed. The run is
// timed without tracing; its round trips per title (in all and by statement)
// are counted in traced runs of 1,000 and 4,000 titles; beside it, bare SQL making the same rows
// (payments, links, one movement), with the ratio.
#include "payments/CalculoLinhaPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"
#include "Viagens.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The operador session, shared by the screen (through main's TDatabase), the round-trip counter
// and the bare SQL, so that both sides of the ratio run over the same connection.
PGconn *g_conn = nullptr;
data::TDatabase *g_db = nullptr;

// Takes several statements in one string: outside an open transaction PQexec runs them as one, so
// a failure undoes the whole string. The error goes to stderr and the process ends, so callers
// need no check.
void exec(PGconn *c, const QString &sql) {
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

// One company, one account, the parameters, and `n` open titles of supplier
// 501 (fresh each time: the previous run's payments are removed).
void semeia(int n) {
    PGconn *c = testdb::Connect("vorna");
    // Rows that carry other rows' keys go first: transacao_pagar_efetuada names a payment, a
    // movement, a transaction and a title, and the titles themselves go last.
    exec(c, "DELETE FROM vorna_fin.transacao_pagar_efetuada; DELETE FROM vorna_fin.pagamento_titulo;"
            "DELETE FROM vorna_fin.movimento_bancario; DELETE FROM vorna_fin.saldo_conta;"
            "DELETE FROM vorna_fin.transacao_titulo_pagar; DELETE FROM vorna_fin.transacao_pagamento;"
            "DELETE FROM vorna_fin.titulo_pagar");
    // Title 31 becomes key 100031, number NF-31, worth 131 and due on 2026-12-11. Against the
    // fixed today of 2026-12-26, remainders 0 to 15 of g % 30 are overdue, 16 is due that day and
    // 17 to 29 are paid early, so a run mixes titles with and without delay.
    exec(c, QString("INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
                    "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_vencimento_original, "
                    "data_vencimento, valor, codigo_indice, multa, mora_diaria, situacao_aprovacao) "
                    "SELECT 100000 + g, 1, 1, 501, 'NF-' || g, 1, 'M', DATE '2026-12-10' + (g % 30), "
                    "DATE '2026-12-10' + (g % 30), 100 + g % 900, 1, 2.00, 0.10, 'A' FROM generate_series(1, %1) g")
                .arg(n));
    PQfinish(c);
}

// Runs once, before the operador session opens; semeia leaves these rows alone. The codes typed in
// baixa and used in semeia must exist here: supplier 501, bank history 10, company, account and
// title kind 1.
void mundo() {
    PGconn *c = testdb::Connect("vorna");
    exec(c, R"SQL(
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
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, ativa)
VALUES (9000, 1, '3.1', 'Resultado', NULL, 1), (9001, 1, '3.1.01', 'Juros e multas', 9000, 1);
INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, pag_acrescimo1, pag_acrescimo1_multa, pag_acrescimo1_mora,
       permite_pagamento_antecipado) VALUES (1, 1, 9001, 1, 1, 1);
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEB', 'Débito', 'D'), ('CHE', 'Cheque', 'D');
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)
VALUES (10, 'Pagamento a fornecedor', 'DEB');
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar) VALUES (1, 'Pagamento em banco', 'B', 1);
INSERT INTO vorna_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente) VALUES (1, 1, 1);
)SQL");
    PQfinish(c);
}

// One write-off of every open title of the supplier; the titles paid.
long baixa(ui::ScriptedDialogs &dialogos, long *viagens, std::map<std::string, long> *porComando = nullptr) {
    // Installed before the screen is driven, because the dialog opens modally inside the click and
    // has to be answered from within it. The handler captures nothing and reaches the screen
    // through the global pointer set below.
    dialogos.OnModal = [](ui::TCustomForm *f) {
        auto *d = dynamic_cast<TF_Pagamento_Titulo_Novo_Baixa *>(f);
        // Other modal forms pass through here too and are left as they are.
        if (!d) return;
        data::TQuery &tp = F_Pagamento_Titulo_Novo->Q_TransacaoPag;
        tp.FieldByName("CODIGO_HISTORICO_BANCARIO").SetValue(10);
        // Setting the field from code moves no focus, so the exit handler is called by hand.
        d->dbHistBancExit(nullptr);
        tp.FieldByName("DOCUMENTO").SetAsString("BENCH");
        // An abort raised by the click ends here instead of passing through the modal call; an
        // incomplete write-off then shows only in the count baixa returns.
        try {
            d->B_OK->Click();
        } catch (const data::EAbort &) {
        }
    };
    auto *tela = ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
    F_Pagamento_Titulo_Novo = tela;
    tela->Show();
    try {
        // Counting lasts until the try block ends, so creating the form, freeing it and the final
        // count query stay out of the round trips, though mede's clock includes them. Timed runs
        // pass null pointers here.
        bench::ContadorViagens contador(g_conn, viagens, porComando);
        // Each value set from code is followed by a direct call of its handler. The order matters:
        // the supplier criterion comes before 501, and the titles must be listed before they can
        // be ticked.
        tela->ComboBox1->SetItemIndex(TF_Pagamento_Titulo_Novo::crFornecedor);
        tela->ComboBox1Change(tela->ComboBox1);
        tela->Edit3->SetText("501");
        tela->Edit3Exit(tela->Edit3);
        tela->SpB_MarcarTodosClick(tela->SpB_MarcarTodos);
        tela->Edit2->SetText("1");
        tela->Edit2Exit(tela->Edit2);
        tela->SpeedButton3Click(tela->SpeedButton3);
    } catch (const data::EAbort &) {
    }
    // Cleared before the form is freed, so the global never points at a dead screen.
    F_Pagamento_Titulo_Novo = nullptr;
    tela->Free();
    // Counts the whole table; it equals the titles paid in this run only because semeia emptied
    // the table beforehand.
    return testdb::Scalar("SELECT count(*) FROM vorna_fin.pagamento_titulo").toLongLong();
}

// Mean seconds under keys such as baixa_1000 and base_4000, written by mede and read by main for
// the ratio.
std::map<std::string, double> g_segundos;
// Per size: round trips per title, and those of each statement sent for
// most titles.
std::map<int, std::pair<double, std::vector<std::pair<double, std::string>>>> g_porTitulo;

// Runs `corrida` once per iteration on `n` fresh titles and keeps its mean
// seconds under `nome`; a run that answers false stops the benchmark.
void mede(benchmark::State &state, const std::string &nome, const std::function<bool()> &corrida) {
    const int n = int(state.range(0));
    double segundos = 0;
    int execucoes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        semeia(n);
        state.ResumeTiming();
        // A clock of its own beside the library's, since main needs the seconds by name once the
        // benchmarks are over.
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = corrida();
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++execucoes;
        if (!ok) {
            state.SkipWithError("not every title was paid");
            break;
        }
    }
    // With no run executed the mean is stored as 0, which main takes as nothing to report.
    g_segundos[nome + "_" + std::to_string(n)] = execucoes ? segundos / execucoes : 0;
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_Baixa(benchmark::State &state) {
    const int n = int(state.range(0));
    ui::ScriptedDialogs dialogos;
    mede(state, "baixa", [&] {
        // Success means exactly n payments; otherwise the texts the dialogs collected go to stderr
        // to show what stopped the run.
        if (baixa(dialogos, nullptr) == n) return true;
        for (const QString &m : dialogos.Texts()) std::fprintf(stderr, "%s\n", qPrintable(m));
        return false;
    });
    // The timed run has paid its titles, so the traced one needs fresh ones. It comes after the
    // timing loop and adds nothing to the measured time.
    semeia(n);
    long viagens = 0;
    std::map<std::string, long> porComando;
    baixa(dialogos, &viagens, &porComando);
    state.counters["viagens_por_titulo"] = double(viagens) / n;
    // Assigning the whole entry empties the statement list, so running the same size again does
    // not append to the old one.
    g_porTitulo[n] = {double(viagens) / n, {}};
    // With n = 1000, a statement sent 100 times is kept as 0.10 per title and one sent 99 times is
    // dropped. The map's order makes the report alphabetical by statement.
    for (const auto &[comando, k] : porComando)
        if (k * 10 >= n) g_porTitulo[n].second.emplace_back(double(k) / n, comando);   // a tenth per title or more

}

// The same rows made with bare SQL: one movement, a payment and a link per title.
void BM_Base(benchmark::State &state) {
    // Seven round trips whatever n is: BEGIN, five set-based inserts and COMMIT. The fixed key 1
    // for transaction and movement does not collide on a later run, because semeia deletes both
    // before each one.
    mede(state, "base", [] {
        exec(g_conn, "BEGIN");
        exec(g_conn, "INSERT INTO vorna_fin.transacao_pagamento (id_transacao_pagamento, codigo_empresa, "
                     "sequencial_conta_corrente, data_baixa) VALUES (1, 1, 1, DATE '2026-12-26')");
        // One movement for the total: with 1,000 titles the sum is 100000 + 409600 = 509600.
        exec(g_conn, "INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, "
                     "data, tipo, valor) SELECT 1, 1, DATE '2026-12-26', 'D', sum(valor) FROM vorna_fin.titulo_pagar");
        // The title's key doubles as the key of its link and, below, of its payment, so the rows
        // can refer to each other without a sequence or a lookup.
        exec(g_conn, "INSERT INTO vorna_fin.transacao_titulo_pagar (id_transacao_titulo_pagar, id_transacao_pagamento, "
                     "sequencial_titulo_pagar, valor_bruto, valor_liquido) SELECT sequencial_titulo_pagar, 1, "
                     "sequencial_titulo_pagar, valor, valor FROM vorna_fin.titulo_pagar");
        exec(g_conn, "INSERT INTO vorna_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, "
                     "sequencial_movimento_bancario, valor_bruto, valor_liquido, valor_baixa_titulo, data) "
                     "SELECT sequencial_titulo_pagar, sequencial_titulo_pagar, 1, valor, valor, valor, "
                     "DATE '2026-12-26' FROM vorna_fin.titulo_pagar");
        exec(g_conn, "INSERT INTO vorna_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_pagamento, "
                     "sequencial_movimento_bancario, sequencial_titulo_pagar, sequencial_pagamento_titulo) "
                     "SELECT sequencial_titulo_pagar, 1, 1, sequencial_titulo_pagar, sequencial_titulo_pagar "
                     "FROM vorna_fin.titulo_pagar");
        exec(g_conn, "COMMIT");
        return true;
    });
}

} // namespace

// A run uses up its titles, and the fixed single iteration keeps the library from choosing a count
// of its own and seeding again for each.
BENCHMARK(BM_Baixa)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Base)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testdb::Reset();
    mundo();
    // Fixes the screen's today to the date the bare SQL writes, so which titles are late does not
    // depend on the day the benchmark runs.
    pagamentos::DefineHoje([] { return QDate(2026, 12, 26); });
    g_conn = testdb::Connect("operador");
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.SetHandle(g_conn);
    g_db = &db;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int n : {1000, 4000}) {
        // A benchmark left out by a filter has no entry, and operator[] then yields 0, which skips
        // the line. With 1,000 titles, 4 s against 0.05 s prints 250 titles per second and 80
        // times.
        const double b = g_segundos["baixa_" + std::to_string(n)], s = g_segundos["base_" + std::to_string(n)];
        if (b > 0 && s > 0)
            std::printf("%d títulos: %.0f títulos/s, %.1f vezes o SQL puro\n", n, n / b, b / s);
        // Separate from the ratio: the round trips are printed even when the bare SQL was not run.
        if (auto it = g_porTitulo.find(n); it != g_porTitulo.end()) {
            std::printf("%d títulos: %.2f viagens por título; por comando:\n", n, it->second.first);
            for (const auto &[k, comando] : it->second.second) std::printf("  %5.2f  %s\n", k, comando.c_str());
        }
    }
    // db is still alive here, so it gives up the handle before the connection is freed.
    db.SetHandle(nullptr);
    PQfinish(g_conn);
    testdb::Drop(testdb::Name());
    return 0;
}
