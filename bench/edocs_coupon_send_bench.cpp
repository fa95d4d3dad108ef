// Coupons sent through the fake middleware as a background sender sends them:
// 100 NFC-e coupons of 20 items (copies of the town shop's demo coupon
// 6003), each its numbering check, environment, post, consult, stored reply,
// state and send log; against building the same TX2 and posting it bare.
// Also printed: HTTP requests and database statements per coupon, for a
// coupon of 20 items and one of 200 (the same counts: nothing per item).
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "edocs/coupons/ServicosCupom.h"
#include "edocs/coupons/U_NFCeTX2.h"
#include "edocs/PdvTeste.h"
#include "support/FakeEdocCupons.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

constexpr int kCupons = 100;   // each waits on the fake middleware: more add time, not steadiness
constexpr int kItens = 20;
constexpr qint64 kPrimeiro = 100001;
constexpr qint64 kGrande = 200001; // the coupon of 200 items
PGconn *g_conn = nullptr;
TServicosCupom *g_servicos = nullptr;
fake::FakeEdocMiddleware *g_middleware = nullptr;

void exec(const QString &sql) { bench::Exec(g_conn, sql.toUtf8().constData()); }

void seed() {
    QFile arq(QStringLiteral(ERP_SOURCE_DIR "/db/demo/89_cupons_tx2.sql"));
    if (!arq.open(QIODevice::ReadOnly)) std::exit(1);
    exec(QString::fromUtf8(arq.readAll()));
    exec(QStringLiteral("INSERT INTO vorna_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao)"
                        " VALUES (21, 2, 1, 'ONLINE')"));
    // the coupons: 6003 copied with keys of their own, its item copied 20
    // times (200 for the large one), its receipt once
    // A key the authority takes: its numeric code apart from the coupon's
    // number, its last digit the check digit (mod 11, weights 2 to 9 from the right).
    exec(QStringLiteral("CREATE FUNCTION pg_temp.com_digito(k text) RETURNS text LANGUAGE sql AS $$"
                        " SELECT k || (SELECT CASE WHEN s % 11 < 2 THEN 0 ELSE 11 - s % 11 END"
                        " FROM (SELECT sum(substr(k, 43 - i, 1)::int * (2 + i % 8)) AS s"
                        " FROM generate_series(0, 42) i) t)::text $$"));
    const auto copia = [](qint64 primeiro, int cupons, int itens) {
        exec(QStringLiteral(
                 "INSERT INTO vorna_pdv.cupom SELECT (jsonb_populate_record(c, jsonb_build_object('id_cupom', %1 + g,"
                 " 'chave_acesso', pg_temp.com_digito('5126121245783600028065001' || lpad((%1 + g)::text, 9, '0')"
                 " || '1' || lpad((((%1 + g) * 7) % 100000000)::text, 8, '0')), 'sequencial_pdv', 21))).*"
                 " FROM vorna_pdv.cupom c, generate_series(0, %2 - 1) g WHERE c.id_cupom = 6003")
                 .arg(primeiro)
                 .arg(cupons));
        exec(QStringLiteral("INSERT INTO vorna_pdv.cupom_item SELECT (jsonb_populate_record(i, jsonb_build_object("
                            "'id_cupom_item', (%1 + g) * 1000 + n, 'id_cupom', %1 + g, 'numero_item', n))).*"
                            " FROM vorna_pdv.cupom_item i, generate_series(0, %2 - 1) g, generate_series(1, %3) n"
                            " WHERE i.id_cupom = 6003")
                 .arg(primeiro)
                 .arg(cupons)
                 .arg(itens));
        exec(QStringLiteral("INSERT INTO vorna_pdv.cupom_recebimento SELECT (jsonb_populate_record(r, jsonb_build_object("
                            "'id_cupom_recebimento', %1 + g, 'id_cupom', %1 + g))).*"
                            " FROM vorna_pdv.cupom_recebimento r, generate_series(0, %2 - 1) g WHERE r.id_cupom = 6003")
                 .arg(primeiro)
                 .arg(cupons));
    };
    copia(kPrimeiro, kCupons, kItens);
    copia(kGrande, 1, 10 * kItens);
    exec(QStringLiteral("ANALYZE"));
}

void Digitacao() {
    exec(QStringLiteral("UPDATE vorna_pdv.cupom SET situacao = 'D' WHERE id_cupom >= %1").arg(kPrimeiro));
}

TFormaEmissao Normal() {
    TFormaEmissao f;
    f.codigo = 1;
    f.descricao = QStringLiteral("Normal");
    return f;
}

void BM_EnvioCupons(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Digitacao();
        g_middleware->Limpa();
        state.ResumeTiming();
        for (qint64 id = kPrimeiro; id < kPrimeiro + kCupons; ++id)
            if (!g_servicos->EnviarNFCe(double(id), nullptr, Normal(), teNFCE)) state.SkipWithError("cupom não autorizado");
    }
    state.counters["cupons/s"] = benchmark::Counter(double(kCupons), benchmark::Counter::kIsIterationInvariantRate);
}

// The same documents built and posted, nothing else.
void BM_TX2Postado(benchmark::State &state) {
    const auto escreve = [](QStringList &l, data::TDataSet &q) { g_servicos->EscreverTagsTX2PDV(l, q); };
    edoc::TNFCeTX2 tx2(escreve, escreve, [](const QString &, bool) {}, [](QString &) { return QStringLiteral("Homologação"); });
    for (auto _ : state)
        for (qint64 id = kPrimeiro; id < kPrimeiro + kCupons; ++id) {
            TNFCe c;
            c.id_NFCe = double(id);
            if (!tx2.GerarTX2NFCe(c)) state.SkipWithError("documento recusado");
            g_servicos->IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/nfce/envia"),
                                     {{QStringLiteral("arquivo"), c.NFCe.join(QStringLiteral("\r\n"))}});
        }
}

BENCHMARK(BM_EnvioCupons)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_TX2Postado)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        bench::SessaoBiblioteca biblioteca;
        if (!biblioteca.Abre("operador", g_conn, seed)) return 1;
        fake::FakeEdocMiddleware middleware;
        middleware.LoadFixtures(fake::EdocFixtures());
        middleware.Start();
        fake::CuponsEdoc cupons(middleware);
        g_middleware = &middleware;
        exec(QStringLiteral("UPDATE vorna_pdv.parametros SET edoc_porta = %1, forma_impressao = 'E'"
                            " WHERE codigo_empresa = 2")
                 .arg(middleware.port()));
        edocteste::ConexaoPdvTeste conexao;
        data::TDatabase &pdv = conexao.pdv;
        TServicosCupom servicos;
        servicos.setarParametrosEDocNFCe(2, tcDBE, 21, oeThreadEnvio);
        g_servicos = &servicos;

        // requests and statements of one coupon, of 20 items and of 200
        const auto conta = [&](qint64 id, int &pedidos, int &comandos) {
            Digitacao();
            middleware.Limpa();
            int base = 0;
            comandos = bench::Comandos(pdv.Handle(), [&] {
                base = bench::Comandos(biblioteca.sessao,
                                       [&] { servicos.EnviarNFCe(double(id), nullptr, Normal(), teNFCE); });
            });
            comandos += base;
            pedidos = int(middleware.Pedidos().size());
        };
        int pedidos20 = 0, comandos20 = 0, pedidos200 = 0, comandos200 = 0;
        conta(kPrimeiro, pedidos20, comandos20);
        conta(kGrande, pedidos200, comandos200);

        benchmark::Initialize(&argc, argv);
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        reporter.Ratio(QStringLiteral("%1 coupons of 20 items sent vs their TX2 built and posted bare (aim 3x):")
                           .arg(kCupons)
                           .toStdString()
                           .c_str(),
                       "BM_EnvioCupons", "BM_TX2Postado");
        std::printf("per coupon of 20 items: %d HTTP requests, %d database statements\n", pedidos20, comandos20);
        std::printf("per coupon of 200 items: %d HTTP requests, %d database statements\n", pedidos200, comandos200);
        benchmark::Shutdown();
    }
    testdb::Drop(testdb::Name());
    return 0;
}
