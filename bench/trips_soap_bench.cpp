// The SOAP trip message of a load manifest of 200 invoices of 50 items each
// (20 delivery places of 10 invoices), built from its four statements and
// written as the request's record and its readable copy (and built alone),
// beside the same four statements opened and read bare. The statements per invoice are printed:
// the trip, its deliveries, every invoice and every item are read once each
// (not the items once per invoice).
#include "integrations/trips-soap/U_IntegracaoMonitoramento.h"
#include "integrations/trips-soap/CopiaXMLMonitoramento.h"
#include "integrations/trips-soap/WSIntegracaoRavex.h"
#include "BenchSupport.h"
#include "SessaoBench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// These feed the printed line only. Semeia has the same 200, 50 and 20 as literals, so a change of
// size has to be made in both places.
constexpr int kNotas = 200, kItens = 50, kLocais = 20;
// Output size of the last Monta call, printed at the end.
qsizetype g_tamanho = 0;

// Lays down manifest 1 of company 1. Orders and invoices share the numbers 1 to 200, and products
// and lots share 1 to 50, so the later inserts link their rows by arithmetic instead of looking
// keys up.
void Semeia(PGconn *c) {
    bench::Exec(c, "INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                   " VALUES (1, 1, 'CUIABÁ', 'MT', 5103403)");
    bench::Exec(c, "INSERT INTO vorna_fin.cep (cep, codigo_cidade) VALUES ('78000-000', 1)");
    bench::Exec(c, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, cep)"
                   " VALUES (1, 'Frigorífico Bench', '12457836000107', '78000-000')");
    bench::Exec(c, "INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (1, 'CENTRO-OESTE')");
    // An existing parameter row for company 1 only has its layout set to 'R'; the temperatures and
    // the other columns listed here then keep the values they had.
    bench::Exec(c, "INSERT INTO vorna_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao,"
                   " temperatura_minima, temperatura_maxima, tipo_monitoramento) VALUES (1, 1, 'R', -2, 4, 'R')"
                   " ON CONFLICT (codigo_empresa) DO UPDATE SET layout_integracao = 'R'");
    bench::Exec(c, "INSERT INTO vorna_pec.pesagem (id_pesagem, peso_bruto) VALUES (1, 24500.5)");
    bench::Exec(c, "INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora,"
                   " sequencial_regiao_venda, placa_veiculo, id_pesagem, possui_romaneio_transbordo)"
                   " VALUES (1, 1, 1, 1, 'ABC1D23', 1, 0)");
    bench::Exec(c, "INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade,"
                   " latitude, longitude) SELECT i, 'CLIENTE ' || i, '03778130000148', 'AVENIDA ' || i, i::text,"
                   " 'CENTRO', 'CUIABÁ', '-15.61', '-56.06' FROM generate_series(1, 20) i");
    // Delivery place i belongs to client i, so the same formula can give an order both its client
    // and its place.
    bench::Exec(c, "INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local,"
                   " endereco, numero, bairro, cidade, latitude, longitude)"
                   " SELECT i, i, 'L-' || i, 'RODOVIA', i::text, 'DISTRITO', 'CUIABÁ', '-15.6', '-56.1'"
                   " FROM generate_series(1, 20) i");
    bench::Exec(c, "INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA')"
                   " ON CONFLICT DO NOTHING");
    bench::Exec(c, "INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_unidade_medida,"
                   " embalagem_individual, quantidade_embalagem) SELECT i, 'PRODUTO ' || i, 'KG', 0.2, 1"
                   " FROM generate_series(1, 50) i");
    // one order and invoice a place's each of ten
    bench::Exec(c, "INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_cliente, sequencial_local_entrega,"
                   " sequencial_romaneio, ordem_carregamento, data_entrega)"
                   " SELECT i, (i - 1) % 20 + 1, (i - 1) % 20 + 1, 1, (i - 1) % 20 + 1, DATE '2026-12-29'"
                   " FROM generate_series(1, 200) i");
    // Invoice i belongs to order i. The orders above go round the 20 places by (i - 1) % 20 + 1:
    // orders 1, 21, 41 and so on to 181 fall on place 1, and order 20 on place 20, which gives
    // each place ten invoices.
    bench::Exec(c, "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao,"
                   " sequencial_pedido, sequencial_romaneio, data_saida, peso_bruto, peso_liquido, valor_total)"
                   " SELECT i, 10000 + i, '1', 'I', i, 1, DATE '2026-12-28', 1250.5, 1230, 18432.4"
                   " FROM generate_series(1, 200) i");
    // The cross join gives 200 x 50 = 10,000 items. The key n * 100 + p is unique while an invoice
    // has at most 100 items: invoice 2 uses 201 to 250 and invoice 3 starts at 301. With 101
    // items, item 101 of invoice 1 would collide with item 1 of invoice 2.
    bench::Exec(c, "INSERT INTO vorna_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida,"
                   " sequencial_produto, quantidade, valor_unitario, peso)"
                   " SELECT n * 100 + p, n, p, 25.5, 14.37, 25.5 FROM generate_series(1, 200) n,"
                   " generate_series(1, 50) p");
    // Uses the same n and p as the invoice items, so item 207 is product 7 both on invoice 2 and
    // on order 2.
    bench::Exec(c, "INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
                   " modo_embarque, quantidade_peso, quantidade_peso_bruto, quantidade_faturar)"
                   " SELECT n * 100 + p, n, p, 'B', 25.5, 26.1, 1 FROM generate_series(1, 200) n,"
                   " generate_series(1, 50) p");
    bench::Exec(c, "INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, data_producao, data_validade, tara_total,"
                   " quantidade) SELECT i, TIMESTAMP '2026-12-20 08:00', TIMESTAMP '2027-01-20 08:00', 0.6, 2"
                   " FROM generate_series(1, 50) i");
    // Each order item gets one lot, found by the same key. The lot number is the product number,
    // so lot 7 serves the items of product 7 on all 200 orders.
    bench::Exec(c, "INSERT INTO vorna_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido,"
                   " id_lote_entrada, peso) SELECT n * 100 + p, n * 100 + p, p, 25.5 FROM generate_series(1, 200) n,"
                   " generate_series(1, 50) p");
    // Refreshes the planner's statistics after the bulk inserts, so the plans suit the seeded
    // sizes.
    bench::Exec(c, "ANALYZE");
}

// Builds the trip in a fresh record for manifest 1 and writes nothing. DoNotOptimize keeps the
// compiler from treating the unused result as needless.
void SoMonta() {
    ravex::Viagem v;
    monitoramento::MontarViagemMonitoramento(v, 1);
    benchmark::DoNotOptimize(v);
}

// Does the work of SoMonta and then writes the same record twice, once as the request and once as
// the readable copy. Nothing is sent: the address is just an argument of the copy.
void Monta() {
    ravex::Viagem v;
    monitoramento::MontarViagemMonitoramento(v, 1);
    const QByteArray envio = soap::WriteRecordDocument(v, ERP_BENCH_RAVEX_NAMESPACE, "Viagem");
    const QString copia = monitoramento::GerarXMLMonitoramento(v, QStringLiteral("bench"),
                                                               monitoramento::FormaCopia::Envio,
                                                               monitoramento::TServico::ImportarViagem,
                                                               QStringLiteral("https://monitoramento.bench/"));
    // Adds bytes of the request to UTF-16 units of the copy, so it gauges the amount of output and
    // is not an exact count of characters.
    g_tamanho = envio.size() + copia.size();
}

// The baseline takes its statements from the same module that builds the trip, so a change to that
// list reaches both sides. Each statement gets its own query object, which is gone before the next
// one starts.
void Consultas() {
    for (const QString &sql : monitoramento::ConsultasViagemMonitoramento()) {
        data::TQuery q;
        q.SetSQLText(sql);
        q.ParamByName(QStringLiteral("ROMANEIO")).SetValue(1);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            // Turns each field of each row into text, so the baseline pays for reading the values
            // and not just for stepping over rows.
            for (int i = 0; i < q.FieldCount(); ++i)
                benchmark::DoNotOptimize(q.Fields(i)->AsString());
        }
    }
}

// The full path, including both written forms; this is the one held against the aim of 2x.
void BM_ViagemMontadaEEscrita(benchmark::State &state) {
    for (auto _ : state)
        Monta();
}

void BM_ViagemMontada(benchmark::State &state) {
    for (auto _ : state)
        SoMonta();
}

void BM_ConsultasBare(benchmark::State &state) {
    for (auto _ : state)
        Consultas();
}

} // namespace

// With one iteration, each of the three repetitions is a single complete pass.
BENCHMARK(BM_ConsultasBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ViagemMontada)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ViagemMontadaEEscrita)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    // Qt reads this while QApplication is being constructed, so it has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca sessao;
    if (!sessao.Abre("operador", Semeia)) return 1;
    // Counts the statements of one complete Monta call. That call comes before the timed runs, so
    // none of them is the first build in this process.
    const int comandos = bench::Comandos(sessao.sessao, [] { Monta(); });

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    // The names are those of the registered functions and have to follow any renaming.
    razao.Ratio("trip built and written / its statements read bare (aim: within 2x)", "BM_ViagemMontadaEEscrita",
                "BM_ConsultasBare");
    // Both ratios share the same baseline, so their difference is the cost of writing: 1.8 against
    // 1.5 would mean that writing takes 0.3 of a bare read.
    razao.Ratio("trip built, not written / its statements read bare", "BM_ViagemMontada", "BM_ConsultasBare");
    // Four statements over 200 invoices print as 0.020; reading the items once per invoice would
    // push the figure above 1. The double cast keeps that fraction, and the long long cast matches
    // %lld.
    std::printf("trip of %d invoices of %d items at %d places: %lld characters written, %d statements"
                " (%.3f an invoice: the items are read in one statement, not one an invoice)\n",
                kNotas, kItens, kLocais, static_cast<long long>(g_tamanho), comandos, double(comandos) / kNotas);
    benchmark::Shutdown();
    return 0;
}
