// A slip run over 100 and 500 receivable titles, each numbered, built,
// stored and merged: titles per second and round trips per title (the same
// at 100 as at 500), against the slip engine writing the same slips' PDFs
// bare plus bare inserts of the same bytes.
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/os/Shell.h"
#include "slips/gbBoleto.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"
#include "support/TestDb.h"
#include "BenchSupport.h"
#include "Viagens.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Both sizes go through the same code, so trips that grow with the number of titles show up as a
// higher figure per title at 500 than at 100.
constexpr int kPoucos = 100, kMuitos = 500;   // titles of a run: the work is per title
// g_dono seeds the tables and sends the bare inserts; g_sessao carries the slip run. Only g_sessao
// is given to the trip counter, so seeding never enters the figures.
PGconn *g_dono = nullptr, *g_sessao = nullptr;
// Keyed by the run's title count; BM_RodadaDeBoletos fills it and main reads it once the
// benchmarks are over.
std::map<long, double> g_viagensPorTitulo;

// Bank 341 numbered per bank, one account, one collection kind, one client;
// titles 1..n.
void Prepara(int n) {
    // Both tables are emptied whole, so the run over 500 titles does not meet the titles and slips
    // left by the run over 100.
    bench::Exec(g_dono, "TRUNCATE vorna_fin.titulo_receber_boleto");
    bench::Exec(g_dono, "DELETE FROM vorna_fin.titulo_receber");
    // The bank's counter goes back to 1000, so each size starts numbering from the same point.
    bench::Exec(g_dono, "UPDATE vorna_fin.banco SET numero_boleto = 1000 WHERE codigo_banco = 341");
    // Title g is due g % 60 days after 28 December and is worth 100 + g: title 61 falls due on 29
    // December 2026 with 161. BM_PdfEInsercaoBare repeats both formulas, so they must change
    // together.
    const std::string sql = "INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                            "codigo_cliente, numero_titulo, data_emissao, data_vencimento, valor, codigo_banco, "
                            "id_especie_cobranca) SELECT g, 1, 1, 'T' || g, DATE '2026-12-01', DATE '2026-12-28' + g % 60, "
                            "100 + g, 341, 1 FROM generate_series(1, " +
                            std::to_string(n) + ") g";
    bench::Exec(g_dono, sql.c_str());
}

// GerarBoleto gets no title key among its arguments; the titles to issue are put in key list 10
// beforehand. The list is cleared first, or keys of an earlier run would stay beside the new ones.
void ChavesDosTitulos(int n) {
    LimpaClausulaIn(10);
    for (int i = 1; i <= n; ++i) InsereClausulaIn(10, qint64(i));
}

// Seeding, filling the key list and deleting the PDFs happen with the timer paused, so GerarBoleto
// is the work that is measured.
void BM_RodadaDeBoletos(benchmark::State &state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Prepara(n);
        ChavesDosTitulos(n);
        TF_eDocImpressaoBoleto tela;
        tela.ImpressaoBoletoPelaTelaTituloReceber = true;
        tela.Imprimir = 0;
        long viagens = 0;
        state.ResumeTiming();
        {
            // The inner block ends the counter's life right after the run, before viagens is read
            // below.
            bench::ContadorViagens contador(g_sessao, &viagens);
            tela.GerarBoleto("M", "I", 0, QDate(2026, 12, 28), "", true, false, false);
        }
        state.PauseTiming();
        // The cast keeps the fraction: 1,250 trips over 100 titles give 12.5, where whole-number
        // division would give 12.
        g_viagensPorTitulo[n] = double(viagens) / n;
        // The run's PDFs are deleted by the names the form still holds, so this must come before
        // tela goes out of scope.
        for (const QString &f : tela.BoletosDaExecucao()) QFile::remove(f);
        state.ResumeTiming();
    }
    // Items are titles, so the reported items per second are titles per second.
    state.SetItemsProcessed(state.iterations() * n);
}

// The engine's PDF of each slip and one bare insert of its bytes.
void BM_PdfEInsercaoBare(benchmark::State &state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The inserts below number their rows from 1 each time, so the rows of the previous size
        // must go first or their ids would repeat.
        bench::Exec(g_dono, "TRUNCATE vorna_fin.titulo_receber_boleto");
        state.ResumeTiming();
        for (int i = 1; i <= n; ++i) {
            // A new title for each slip, so no field carries over from the one before.
            TgbTitulo t;
            auto &conta = t.Cedente.ContaBancaria;
            conta.Banco.SetCodigo("341");
            conta.CodigoAgencia = "0057";
            conta.NumeroConta = "12345";
            t.Cedente.CodigoCedente = "000012345";
            t.Cedente.Nome = "Frigorífico Modelo Ltda";
            t.Sacado.Nome = "Açougue Central";
            t.Carteira = "109";
            t.NossoNumero = QString::number(1000 + i);
            t.NumeroDocumento = QStringLiteral("T%1").arg(i);
            t.DataVencimento = QDate(2026, 12, 28).addDays(i % 60);
            // The amount is given in cents: for i = 1, 101 * 100 = 10100 cents, the 101 that
            // Prepara stores for title 1.
            t.ValorDocumento = data::Currency::FromCents((100 + i) * 100);
            QStringList mensagem;
            // GerarPDF leaves a file and returns its path; the file is read back whole for the
            // insert and then deleted, all within the timed part.
            const QString arquivo = t.GerarPDF("X", "M", mensagem);
            QFile f(arquivo);
            f.open(QIODevice::ReadOnly);
            const QByteArray pdf = f.readAll();
            f.close();
            QFile::remove(arquivo);
            const QByteArray id = QByteArray::number(i);
            // The id goes as text, where libpq ignores the length, hence the 0. The PDF goes as
            // binary (format 1) with its real size, because its bytes may include zeros that would
            // cut a text value short.
            const char *valores[] = {id.constData(), pdf.constData()};
            const int tamanhos[] = {0, int(pdf.size())};
            const int formatos[] = {0, 1};
            // One statement and one round trip per slip. The title key is NULL because this
            // benchmark creates no titles, which works only after main has dropped that column's
            // NOT NULL.
            PQclear(PQexecParams(g_dono,
                                 "INSERT INTO vorna_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
                                 "sequencial_titulo_receber, boleto_impresso) VALUES ($1, NULL, $2)",
                                 2, nullptr, valores, tamanhos, formatos, 0));
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_RodadaDeBoletos)->Arg(kPoucos)->Arg(kMuitos)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PdfEInsercaoBare)->Arg(kPoucos)->Arg(kMuitos)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv) {
    // Set before QApplication is built, since Qt picks its platform plugin there; the benchmark
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    g_dono = testdb::Connect("vorna");
    bench::Exec(g_dono, "ALTER TABLE vorna_fin.titulo_receber_boleto ALTER COLUMN sequencial_titulo_receber DROP NOT NULL");
    bench::Exec(g_dono, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, "
                        "'Frigorífico Modelo Ltda', '12345678000195') ON CONFLICT DO NOTHING");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) "
                        "VALUES (341, 'Itaú', 'B', 1000)");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                        "VALUES (1, 341, '0057')");
    // The account needs the agency, and the agency the bank, so they are inserted in that order.
    // The bank's own pointer to its account can only be filled afterwards, by the UPDATE that
    // follows.
    bench::Exec(g_dono, "INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                        "codigo_empresa, numero_conta, digito_conta, codigo_cedente, carteira) "
                        "VALUES (1, 1, 1, '12345', '7', '12345', '109')");
    bench::Exec(g_dono, "UPDATE vorna_fin.banco SET sequencial_conta_corrente = 1 WHERE codigo_banco = 341");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) "
                        "VALUES (1, 'Cobrança', 'CO', 341)");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social, cidade, uf) "
                        "VALUES (1, 'J', '11.222.333/0001-81', 'Açougue Central', 'São Paulo', 'SP')");
    g_sessao = testdb::Connect("operador");
    auto *dm = new TDataModule_Library(nullptr);
    // The program's database object works on g_sessao, the same connection the counter watches; on
    // another connection the run's trips would go uncounted.
    dm->Database1->SetHandle(g_sessao);
    // The two handlers report success without doing anything, so the run starts no outside
    // program.
    os::DefineAcoesShell({[](const QString &) { return true; }, [](const QString &) { return true; }, {}});

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    // one run of each size, keyed by the benchmark and its title count
    const auto tempo = [&razao](const char *nome, int n) {
        // A benchmark left out, for instance by a command-line filter, yields 0.0, and the loop
        // below then prints no line for that size instead of dividing by zero.
        const auto it = razao.runs.find(std::string(nome) + "/" + std::to_string(n));
        return it != razao.runs.end() && !it->second.empty() ? it->second.front().first : 0.0;
    };
    for (const int n : {kPoucos, kMuitos}) {
        const double rodada = tempo("BM_RodadaDeBoletos", n), bare = tempo("BM_PdfEInsercaoBare", n);
        if (rodada > 0 && bare > 0)
            std::printf("%4d títulos: %.1f títulos/s, %.1f viagens por título, %.2fx o PDF e a inserção crus\n", n,
                        n / rodada, g_viagensPorTitulo[n], rodada / bare);
    }
    // The connection is taken from the data module before the module is freed; main opened it and
    // closes it itself with PQfinish.
    dm->Database1->SetHandle(nullptr);
    dm->Free();
    PQfinish(g_sessao);
    PQfinish(g_dono);
    benchmark::Shutdown();
    return 0;
}
