// Printing 1,000 cheques on the matrix printing screen (to /dev/null): the
// run of 100 and of 1,000 cheques, whose time per cheque stays the same (one
// reading for the run, one update per cheque), against 1,000 bare updates of
// the same movements in one transaction.
#include "BenchSupport.h"

#include "payments/U_Impressao_Cheque_Bremora.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>

namespace {

PGconn *g_conn = nullptr;

const char *kMundo = R"SQL(
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'Frigorífico Teste Ltda', '12457836000107');
UPDATE vorna_fis.empresa SET cidade = 'Cuiabá';
INSERT INTO vorna_fin.banco (codigo_banco, nome, sequencial_conta_corrente, quantidade_linhas, largura,
       quantidade_cheques, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2,
       linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
VALUES (104, 'Caixa', 1, 12, 70, 2, 1, 50, 3, 5, 4, 1, 6, 5, 8, 30, 8, 60);
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 104, '0567', 'Centro');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome)
VALUES (1, 1, 1, '1002003', 'Caixa - Pagamentos');
INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa) VALUES (1, 1);
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
       codigo_especie_movimento, tipo, valor, documento, nominal)
SELECT g, 1, 1, DATE '2026-12-01' + (g % 30), 'CHE', 'D', 100 + g % 900 + 0.25, '-', 'Fornecedor ' || g
  FROM generate_series(1, 1000) g;
ANALYZE;
)SQL";

// One run of `n` cheques from a fresh screen (the screen's creation and the
// movements put back outside the timing).
void BM_ImprimeCheques(benchmark::State &state) {
    const int n = int(state.range(0));
    ui::ScriptedDialogs dialogos;
    for (auto _ : state) {
        state.PauseTiming();
        bench::Exec(g_conn, "UPDATE vorna_fin.movimento_bancario SET documento = '-'");
        auto *tela = ui::CreateForm<TF_Impressao_Cheque_Bremora>(nullptr);
        tela->ed_banco->SetText("104");
        tela->ed_bancoExit(nullptr);
        tela->b_executaClick(nullptr);
        tela->ed_inicial->SetText("1");
        tela->ed_final->SetText(QString::number(n));
        state.ResumeTiming();
        const QList<qint64> impressos = tela->Imprime_Cheque();
        state.PauseTiming();
        if (impressos.size() != n) state.SkipWithError("not every cheque printed");
        tela->Free();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_AtualizacoesPuras(benchmark::State &state) {
    for (auto _ : state) {
        bench::Exec(g_conn, "BEGIN");
        for (int g = 1; g <= 1000; ++g) {
            const std::string n = std::to_string(g);
            const char *v[] = {n.c_str(), "Fornecedor", n.c_str()};
            PGresult *r = PQexecParams(g_conn,
                                       "UPDATE vorna_fin.movimento_bancario SET documento = $1, nominal = $2 "
                                       "WHERE sequencial_movimento_bancario = $3",
                                       3, nullptr, v, nullptr, nullptr, 0);
            PQclear(r);
        }
        bench::Exec(g_conn, "ROLLBACK");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

} // namespace

BENCHMARK(BM_ImprimeCheques)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_AtualizacoesPuras)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ERP_IMPRESSORA_MATRICIAL", "/dev/null");
    QApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    PGconn *dono = testdb::Connect("vorna");
    bench::Exec(dono, kMundo);
    PQfinish(dono);
    g_conn = testdb::Connect("operador");
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.SetHandle(g_conn);
    bench::RatioReporter reporter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.Ratio("1,000 cheques printed vs 1,000 bare updates", "BM_ImprimeCheques", "BM_AtualizacoesPuras");
    db.SetHandle(nullptr);
    PQfinish(g_conn);
    testdb::Drop(testdb::Name());
    return 0;
}
