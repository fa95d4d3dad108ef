// The settlement of receivable titles. A bank receipt of 100 and of 1,000
// titles of one client on the settlement screen (list, marks, work rows, the
// bank dialog's OK): titles per second and round trips per title, against
// bare SQL writing the same rows (the work rows, the movement, the receipts).
// And the open-titles list over 100,000 titles: a search until the grid's
// first screenful is in, against the same statement through a libpq cursor
// fetching that screenful.
#include "SessaoBench.h"
#include "Viagens.h"
#include "payments/CalculoLinhaPagamento.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Only the printed summary uses this; the seed's generate_series has its own 100000, so change
// both together.
constexpr int kTitulos = 100000;
constexpr int kTela = 40;
PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
// Keyed by the number of titles, 100 or 1000. The benchmarks fill these maps and main prints them
// at the end; the rates are overwritten by each repetition, so the last one is shown.
std::map<int, double> g_porSegundo, g_viagensPorTitulo, g_sqlPorSegundo;
std::map<int, long> g_viagensPorExecucao, g_viagensSql;
int g_linhasTela = 0, g_linhasCursor = 0;
// BM_ListaAbertos fills it and BM_CursorLibpq runs it, so the list has to run first.
bench::Consulta g_lista;   // the open list's statement, as the screen sent it

// Takes no connection, so g_dono must be set by the time Abre runs it. A client's code is also its
// number of titles: titles 1 to 100 go to client 100, 101 to 1100 to client 1000 and the other
// 98,900 to client 10. Values and due dates vary with the number: title 250 is worth 350 and falls
// due on 2026-12-11, ten days after the first due date.
void semeia() {
    bench::Exec(g_dono, R"SQL(
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, codigo_indice, codigo_historico_recebimento) VALUES (1, 'Empresa', 1, 21);
INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1);
INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'Cliente'), (100, 'Cem'), (1000, 'Mil');
INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (104, 'Caixa');
INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (1, 104, '0567', 'Centro');
INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
       codigo_indice, ativa) VALUES (1, 1, 1, '1002003', 'Caixa', 1, 'S');
INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (9001, 1, '3.1.01', 'Juros');
INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, rec_acrescimo1, rec_acrescimo1_multa, rec_acrescimo1_mora)
  VALUES (1, 1, 9001, 1, 1);
INSERT INTO vorna_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'Depósito', 'C');
INSERT INTO vorna_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES (21, 'Recebimento', 'DEP');
INSERT INTO vorna_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, pagar, receber, sequencial_conta_corrente,
       codigo_historico_bancario) VALUES (50, 'Banco', 'B', 0, 1, 1, 21);
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor, codigo_indice,
       id_especie_cobranca, multa, mora_diaria)
SELECT g, 1, 1, CASE WHEN g <= 100 THEN 100 WHEN g <= 1100 THEN 1000 ELSE 10 END, 'NF' || g, 1, 'D',
       DATE '2026-11-01', DATE '2026-12-01' + (g % 60), 100 + g % 1000, 1, 2, 1, 0.05
  FROM generate_series(1, 100000) g;
ANALYZE vorna_fin.titulo_receber;
)SQL");
}

// The receipts of a run go again (the titles reopen).
void desfaz() {
    // Receipts go before the movements they point to. The check after a receipt counts the whole
    // table, so leftovers would fail it: 100 old receipts and 1,000 new ones make 1,100, not
    // 1,000.
    bench::Exec(g_dono, "DELETE FROM vorna_fin.recebimento_titulo; DELETE FROM vorna_fin.movimento_bancario;"
                        " DELETE FROM vorna_fin.saldo_conta; DELETE FROM vorna_fin.work_recebimento_row");
}

// The base date is the day main fixes as today and the date the bare SQL writes. The caller owns
// the form and must Free it.
TF_Recebimento_Titulo *Tela() {
    auto *t = ui::CreateForm<TF_Recebimento_Titulo>(nullptr);
    t->Show();
    t->DBLookupComboBox1->SetKeyValue(1);
    t->DBLookupComboBox3->SetKeyValue(0);
    t->DataBase->SetDate(QDate(2026, 12, 26));
    return t;
}

// The bank receipt of every title of the client (100 or 1000).
void BM_RecebimentoBanco(benchmark::State &state) {
    // One number serves as client code, expected receipts and key of the result maps.
    const int n = int(state.range(0));
    ui::ScriptedDialogs dialogos;
    // Answers the bank dialog from inside its modal call, without which the click on b_baixar
    // would have nobody to press OK. An EAbort raised by that click is stopped here; other forms
    // are left alone.
    dialogos.OnModal = [](ui::TCustomForm *f) {
        if (auto *b = dynamic_cast<TF_Recebimento_Titulo_Banco *>(f)) {
            try {
                b->B_OK->Click();
            } catch (const data::EAbort &) {
            }
        }
    };
    double segundos = 0;
    long viagens = 0;
    int execucoes = 0;
    for (auto _ : state) {
        // Clearing the old receipts and building the form stay out of both the library's timing
        // and the stopwatch below.
        state.PauseTiming();
        desfaz();
        TF_Recebimento_Titulo *t = Tela();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        {
            // The inner scope ends the counting before the form is freed and the receipts are
            // checked, so neither adds round trips.
            bench::ContadorViagens contador(g_sessao, &viagens);
            t->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crCliente);
            t->ComboBox1Change(t->ComboBox1);
            t->Edit2->SetText(QString::number(n));
            t->Edit_Mes->SetText("0");
            t->Edit3->SetText("50");
            // Setting the text from code moves no focus, so the exit handler is called by hand. 50
            // is the seeded bank settlement type, tied to account 1.
            t->Edit3Exit(t->Edit3);
            t->b_executa->Click();
            data::TQuery &q = t->Q_Titulo_Aberto;
            // Walking to Eof brings in the whole list, not just a screenful, so the measured time
            // and trips include reading all n titles.
            for (q.First(); !q.Eof(); q.Next()) t->MarcaLinha(true);
            // An EAbort ends the click without failing the run here; the count of receipts below
            // decides whether the work was done.
            try {
                t->b_baixar->Click();
            } catch (const data::EAbort &) {
            }
        }
        segundos += relogio.nsecsElapsed() / 1e9;
        ++execucoes;
        state.PauseTiming();
        t->Free();
        const long recebidos = testdb::Scalar("SELECT count(*) FROM vorna_fin.recebimento_titulo").toLongLong();
        if (recebidos != n) state.SkipWithError("not every title was received");
        state.ResumeTiming();
    }
    // With 100 titles in half a second this gives 200 titles per second. The round trips are
    // divided by n alone, which suits the single iteration registered for each repetition.
    g_porSegundo[n] = n / (segundos / execucoes);
    g_viagensPorTitulo[n] = double(viagens) / n;
    g_viagensPorExecucao[n] = viagens;
}

// The same rows written by bare SQL: the work rows, the movement, the receipts.
void BM_SqlNua(benchmark::State &state) {
    const int n = int(state.range(0));
    double segundos = 0;
    int execucoes = 0;
    const std::string cliente = std::to_string(n);
    for (auto _ : state) {
        state.PauseTiming();
        desfaz();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        // A map's elements never move, so the address handed to the counter stays valid while
        // other sizes are added.
        bench::ContadorViagens contador(g_sessao, &g_viagensSql[n]);
        // The whole transaction goes as one string. The movement needs the work rows for its sum,
        // and the receipts need the movement: currval returns the number nextval has just given in
        // this same session. Both later inserts read work_recebimento without a client filter, so
        // it must hold this run's rows only. Gross and net are both the title's valor, with no
        // fine or interest worked out.
        bench::Exec(g_sessao, ("BEGIN;"
                               "INSERT INTO vorna_fin.work_recebimento (sequencial_titulo_receber, codigo_tipo_baixa,"
                               " valor_bruto, valor_liquido, data)"
                               " SELECT sequencial_titulo_receber, 50, valor, valor, DATE '2026-12-26'"
                               "   FROM vorna_fin.titulo_receber WHERE codigo_cliente = " + cliente + ";"
                               "INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario,"
                               " sequencial_conta_corrente, data, codigo_historico, codigo_especie_movimento, tipo, documento,"
                               " origem, valor, codigo_empresa)"
                               " SELECT nextval('vorna_fin.sq_movimento_bancario'), 1, DATE '2026-12-26', 21, 'DEP', 'C',"
                               " 'DIVERSOS', 'R', sum(valor_liquido), 1 FROM vorna_fin.work_recebimento;"
                               "INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario,"
                               " sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, data)"
                               " SELECT currval('vorna_fin.sq_movimento_bancario'), sequencial_titulo_receber, 50,"
                               " valor_bruto, valor_liquido, data FROM vorna_fin.work_recebimento;"
                               "COMMIT")
                                  .c_str());
        segundos += relogio.nsecsElapsed() / 1e9;
        ++execucoes;
    }
    g_sqlPorSegundo[n] = n / (segundos / execucoes);
}

// The open list of every title (criterion "Período") until its first screenful.
void BM_ListaAbertos(benchmark::State &state) {
    // Earlier benchmarks leave their last receipts behind; clearing them makes all 100,000 titles
    // open again. This and the form's set-up come before the loop, so they are not timed.
    desfaz();
    TF_Recebimento_Titulo *t = Tela();
    t->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crPeriodo);
    t->ComboBox1Change(t->ComboBox1);
    // Wide enough for every seeded title, whose due dates run from 2026-12-01 to 2027-01-29.
    t->DateEdit1->SetDate(QDate(2026, 1, 1));
    t->DateEdit2->SetDate(QDate(2027, 12, 31));
    for (auto _ : state) {
        t->b_executa->Click();
        // Reading a field makes the first row's value part of the timed work, and DoNotOptimize
        // keeps the read from being dropped.
        benchmark::DoNotOptimize(t->Q_Titulo_Aberto.FieldByName("VALOR_ATUALIZADO").AsCurrency());
        g_linhasTela = t->Q_Titulo_Aberto.LoadedCount();
    }
    // Taken before Free, since the query belongs to the form.
    g_lista = bench::DaConsulta(&t->Q_Titulo_Aberto);
    t->Free();
}

// The list's own statement, with its values, through a bare cursor.
void BM_CursorLibpq(benchmark::State &state) {
    g_linhasCursor = bench::CursorPrimeiraTela(state, g_sessao, g_lista, kTela);
}

} // namespace

// The arguments must be client codes whose number of titles is the same, as the seed arranges for
// 100 and 1000. Registration order matters too: the list comes before the cursor that repeats its
// statement.
BENCHMARK(BM_RecebimentoBanco)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_SqlNua)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ListaAbertos)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CursorLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;
    // Fixes today, so the overdue titles are the same whenever the benchmark runs: with this day,
    // those due from 1 to 25 December.
    pagamentos::DefineHoje([] { return QDate(2026, 12, 26); });
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    // A size left out by a benchmark filter has no entry and is skipped. The factor is SQL over
    // screen: 2,000 titles per second against 500 prints 4.00x.
    for (int n : {100, 1000})
        if (g_porSegundo.count(n))
            std::printf("bank receipt of %d titles: %.0f titles/s on the screen, %.0f titles/s in bare SQL (%.2fx),"
                        " %.2f round trips per title\n",
                        n, g_porSegundo[n], g_sqlPorSegundo[n], g_sqlPorSegundo[n] / g_porSegundo[n],
                        g_viagensPorTitulo[n]);
    // Totals for both sizes side by side show whether the trips grow with the number of titles or
    // stay level.
    if (g_viagensPorExecucao.count(100) && g_viagensPorExecucao.count(1000))
        std::printf("round trips per bank receipt run (list, marks, work rows, receipt): %ld for 100 titles, %ld for"
                    " 1000; bare SQL: %ld and %ld\n",
                    g_viagensPorExecucao[100], g_viagensPorExecucao[1000], g_viagensSql[100], g_viagensSql[1000]);
    std::printf("over %d open titles: the list read %d rows, the libpq cursor fetched %d\n", kTitulos, g_linhasTela,
                g_linhasCursor);
    // Looks the two benchmarks up by their registered names, so it comes after the run and a
    // renamed function must be renamed here.
    razao.Ratio("open titles, first screenful vs bare cursor's first block (aim 2x):", "BM_ListaAbertos",
                "BM_CursorLibpq");
    benchmark::Shutdown();
    return 0;
}
