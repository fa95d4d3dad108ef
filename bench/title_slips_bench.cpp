// The receivables list's batch slip run over 50 and 500 ticked titles of
// the demo's certified Itaú account (the slip-issue dialog answered once, the
// later titles with the same choices): titles per second and round trips per
// title (the same at 50 as at 500), against the slip run alone over the
// same titles (the list's overhead as a ratio; its round trips per title too).
#include "BenchSupport.h"
#include "Viagens.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/os/Shell.h"
#include "platform/ui/ScriptedDialogs.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Keys from here up belong to the benchmark: Prepara deletes everything at or above this value and
// leaves the titles below it alone.
constexpr qint64 kPrimeiro = 500001;
PGconn *g_dono = nullptr, *g_sessao = nullptr;
// Keyed by batch size. The two benchmarks fill these maps and main works out the comparison from
// them at the end.
std::map<int, double> g_porSegundo, g_sozinhaPorSegundo, g_viagensPorTitulo, g_viagensSozinhaPorTitulo;
std::map<int, long> g_guardados;
// Per size: the statements sent at least once a title, with their trips per title.
std::map<int, std::vector<std::pair<double, std::string>>> g_porComando;

// n open titles of client 9201 on account 9901 (collection kind 9201), no
// slip yet; the account back in certification.
void Prepara(int n) {
    // The range includes both ends, hence the - 1: 50 titles run from 500001 to 500050.
    const std::string ate = std::to_string(kPrimeiro + n - 1), de = std::to_string(kPrimeiro);
    // Slips and inconsistencies carry the title's key and are removed before the titles
    // themselves. The deletes have no upper bound, so a batch of 50 also clears what a batch of
    // 500 left behind.
    bench::Exec(g_dono, ("DELETE FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber >= " + de).c_str());
    bench::Exec(g_dono, ("DELETE FROM vorna_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber >= " + de).c_str());
    bench::Exec(g_dono, ("DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber >= " + de).c_str());
    // Undone on each call, so both benchmarks start from the same account state at both sizes.
    bench::Exec(g_dono, "UPDATE vorna_fin.homologacao_boleto SET homologado = NULL, chave_boleto = NULL"
                        " WHERE id_homologacao_boleto = 9901");
    // Dates count from today, so the titles are never overdue when the benchmark runs: they fall
    // due in 10 to 39 days. Title 500001 has 500001 % 30 = 21, so 31 days from now, and 500001 %
    // 900 = 501, so a value of 601.
    bench::Exec(g_dono, ("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                         "codigo_empresa_local, codigo_cliente, numero_titulo, data_emissao, data_vencimento_original, "
                         "data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca, codigo_banco, "
                         "sequencial_conta_corrente, usuario_criacao, data_criacao, numero_titulo_banco, codigo_empenho, "
                         "sequencial_especie_titulo) "
                         "SELECT g, 1, 1, 9201, 'BQ-' || g, current_date, current_date + 10 + g % 30, "
                         "current_date + 10 + g % 30, 100 + g % 900, 1, 'D', 1, 9201, 341, 9901, 'OPERADOR', "
                         "current_date, '.', 5101, 1 FROM generate_series(" + de + ", " + ate + ") g")
                            .c_str());
    // the table's statistics as a working database keeps them
    bench::Exec(g_dono, "ANALYZE vorna_fin.titulo_receber");
}

// Counts the stored slips of the benchmark's titles over g_dono, outside the counted session. A
// failed query gives -1, which can never equal a batch size and so shows up as a mismatch.
long Guardados() {
    PGresult *r = PQexec(g_dono, ("SELECT count(*) FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber >= " +
                                  std::to_string(kPrimeiro)).c_str());
    const long n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atol(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

// The list: every title searched, the n ticked, "&Boleto" pressed and the
// dialog answered.
void BM_LoteDaLista(benchmark::State &state) {
    const int n = int(state.range(0));
    double segundos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Prepara(n);
        ui::ScriptedDialogs dlg;
        // Answers the forms that open during the run: the slip dialog gets a justification and its
        // print button is pressed, and any other form is closed, so that none waits for a user.
        dlg.OnModal = [](ui::TCustomForm *f) {
            if (auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto *>(f)) {
                d->mmJustificativa->SetText(QStringLiteral("Emissão em lote do mês"));
                d->B_Imprime->Click();
                return;
            }
            f->Close();
        };
        auto *lista = ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
        lista->Show();
        for (ui::TCheckBox *c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3}) c->SetChecked(true);
        lista->B_Pesquisa->Click();
        // Loads all the rows found before ticking and timing, so that fetching them is not left to
        // the measured click.
        lista->Q_Titulo_Receber->FetchAll();
        for (qint64 k = kPrimeiro; k < kPrimeiro + n; ++k) lista->Marca(k, true);
        // The yes has to be ready before the button is pressed, because Click returns only when
        // the whole batch is done.
        dlg.Answer(ui::mrYes);
        long viagens = 0;
        // A clock of its own beside the benchmark's: main computes its rates from these seconds,
        // as it runs the benchmarks without a reporter to read times from.
        QElapsedTimer relogio;
        state.ResumeTiming();
        relogio.start();
        std::map<std::string, long> porComando;
        {
            // Besides the total, this counter records how often each statement was sent; the block
            // ends its life before either result is read.
            bench::ContadorViagens contador(g_sessao, &viagens, &porComando);
            lista->b_Boleto->Click();
        }
        segundos += relogio.nsecsElapsed() / 1e9;
        state.PauseTiming();
        g_viagensPorTitulo[n] = double(viagens) / n;
        g_porComando[n].clear();
        // Keeps the statements whose count grows with the batch: at 50 titles, one sent 120 times
        // is kept as 2.40 a title, and one sent 3 times is dropped.
        for (const auto &[comando, k] : porComando)
            if (k >= n) g_porComando[n].emplace_back(double(k) / n, comando);
        // Sorting through reverse iterators leaves the largest figure first, so the costliest
        // statements head the printed list.
        std::sort(g_porComando[n].rbegin(), g_porComando[n].rend());
        g_guardados[n] = Guardados();
        // When the stored slips do not match the batch, the dialogs' texts, up to 2,000
        // characters, go to the error output to help explain it. The benchmark still goes on and
        // its figures are kept.
        if (g_guardados[n] != n)
            std::fprintf(stderr, "%s\n", dlg.Texts().join(QStringLiteral(" | ")).left(2000).toLocal8Bit().constData());
        lista->Free();
        state.ResumeTiming();
    }
    // Titles over the mean seconds of an iteration: 50 titles in 2.5 s give 20 titles per second.
    g_porSegundo[n] = n / (segundos / double(state.iterations()));
    state.SetItemsProcessed(state.iterations() * n);
}

// The slip run alone over the same titles (key list 10), as the list's run
// issues them: stored, the e-mail notice made where the company sends one,
// printed, errors raised.
void BM_RodadaSozinha(benchmark::State &state) {
    const int n = int(state.range(0));
    double segundos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Prepara(n);
        // The list is emptied first, so the run covers exactly the n titles just created.
        LimpaClausulaIn(10);
        for (qint64 k = kPrimeiro; k < kPrimeiro + n; ++k) InsereClausulaIn(10, k);
        ui::ScriptedDialogs dlg;
        TF_eDocImpressaoBoleto tela;
        tela.ImpressaoBoletoPelaTelaTituloReceber = true;
        tela.Imprimir = 1;
        long viagens = 0;
        QElapsedTimer relogio;
        state.ResumeTiming();
        relogio.start();
        {
            bench::ContadorViagens contador(g_sessao, &viagens);
            // The text is the justification the scripted dialog enters in BM_LoteDaLista, so both
            // benchmarks issue the slips with the same one.
            tela.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(),
                             QStringLiteral("Emissão em lote do mês"), true, true, false);
        }
        segundos += relogio.nsecsElapsed() / 1e9;
        g_viagensSozinhaPorTitulo[n] = double(viagens) / n;
    }
    g_sozinhaPorSegundo[n] = n / (segundos / double(state.iterations()));
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

// Each benchmark rebuilds its titles through Prepara, so neither depends on the other having run
// first.
BENCHMARK(BM_LoteDaLista)->Arg(50)->Arg(500)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_RodadaSozinha)->Arg(50)->Arg(500)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    // Must come before the benchmarks: Prepara's titles refer to client 9201, account 9901 and
    // collection kind 9201, none of which is inserted here.
    testdb::LoadDemo();
    // A key already in the environment is kept; the fixed one only fills the gap.
    if (qEnvironmentVariableIsEmpty("ERP_CHAVE_CRIPTOGRAFIA")) qputenv("ERP_CHAVE_CRIPTOGRAFIA", "chave-do-benchmark");
    g_dono = testdb::Connect("vorna");
    g_sessao = testdb::Connect("operador");
    auto *dm = new TDataModule_Library(nullptr);
    dm->Database1->SetHandle(g_sessao);
    // Both handlers claim success and do nothing, so printing a batch launches no outside program.
    os::DefineAcoesShell({[](const QString &) { return true; }, [](const QString &) { return true; }, {}});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The count checks skip a size that was filtered out; reading the maps directly would add zero
    // entries and divide by them. With 40 titles/s alone and 32 through the list, the overhead
    // prints as 1.25x.
    for (int n : {50, 500})
        if (g_porSegundo.count(n) && g_sozinhaPorSegundo.count(n))
            std::printf("batch of %d ticked titles: %.1f titles/s through the list, %.1f titles/s by the slip run alone "
                        "(list overhead %.2fx), %.2f round trips per title through the list, %.2f by the slip run "
                        "alone, %ld slips stored\n",
                        n, g_porSegundo[n], g_sozinhaPorSegundo[n], g_sozinhaPorSegundo[n] / g_porSegundo[n],
                        g_viagensPorTitulo[n], g_viagensSozinhaPorTitulo[n], g_guardados[n]);
    for (const auto &[n, comandos] : g_porComando) {
        std::printf("batch of %d, statements sent once a title or more:\n", n);
        for (const auto &[porTitulo, comando] : comandos) std::printf("  %6.2f  %s\n", porTitulo, comando.c_str());
    }
    benchmark::Shutdown();
    // The handlers are replaced by empty ones before the data module goes; the connection is then
    // detached from the module and closed last, by main.
    os::DefineAcoesShell({});
    dm->Database1->SetHandle(nullptr);
    dm->Free();
    PQfinish(g_sessao);
    PQfinish(g_dono);
    return 0;
}
