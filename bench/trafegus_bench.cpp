// The Trafegus trip document of a load manifest of 300 delivery places (one
// client and loading order each) with two CT-e a place and one invoice a
// CT-e: its build through the trip-monitoring screen, beside the same
// queries opened and read bare (the same statements, one CT-e query per
// place and one invoice query per CT-e, as the document reads them, without
// the document); the statements per place are printed.
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "BenchSupport.h"
#include "SessaoBench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Used for the printed figures only. Semeia has the literals 300 for places and 600 for CT-e and
// invoices, which have to change with it.
constexpr int kLocais = 300;

// Points at the form that is local to main. It is set before the statement count and the
// benchmarks, which all go through it.
TF_IntegracaoMonitoramentoViagens *g_tela = nullptr;
int g_tamanho = 0;

// Lays down manifest 1 of company 1. Clients and orders share the numbers 1 to 300; invoices and
// CT-e share 1 to 600, so rows of different tables are matched by arithmetic on one number.
void Semeia(PGconn *c) {
    bench::Exec(
        c, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, nome, cnpj, endereco, numero, "
           "cidade, uf)"
           " VALUES (1, 'Frigorífico Bench', 'Bench', '12457836000107', 'RODOVIA', '1', 'CUIABÁ', 'MT')");
    // If company 1 already has a parameter row, only layout_integracao is changed and its
    // codigo_pgr_padrao stays as it was.
    bench::Exec(c,
                "INSERT INTO vorna_ven.parametros (codigo_empresa, layout_integracao, codigo_pgr_padrao)"
                " VALUES (1, 'T', 'PGR') ON CONFLICT (codigo_empresa) DO UPDATE SET layout_integracao = 'T'");
    bench::Exec(c, "INSERT INTO vorna_fro.equipamento (codigo, placa, numero_placa, tipo_rodado) VALUES"
                   " (1, 'ABC 1D23', 'ABC1D23', '01')");
    bench::Exec(c, "INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo) "
                   "VALUES (1, 1, 1)");
    bench::Exec(c, "INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                   " VALUES (1, 1, 'CUIABÁ', 'MT', 5103403)");
    bench::Exec(
        c,
        "INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero,"
        " bairro, cidade, uf, cep, latitude, longitude, codigo_cidade)"
        " SELECT i, 'CLIENTE ' || i, 'AÇOUGUE SÃO JOÃO ' || i, '03.778.130/0001-48',"
        " 'AVENIDA DA CONSTITUIÇÃO E DAS NAÇÕES UNIDAS DO CENTRO', i::text, 'CENTRO', 'CUIABÁ', 'MT',"
        " '78060-000', '-15.6145231', '-56.0601284', 1 FROM generate_series(1, 300) i");
    // Order i belongs to client i and takes loading position i, which makes 300 separate places.
    bench::Exec(c, "INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, "
                   "codigo_cliente,"
                   " ordem_carregamento) SELECT i, 1, 1, i, i FROM generate_series(1, 300) i");
    // two CT-e a place, each carrying the place's order with one invoice of its own
    bench::Exec(
        c, "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota,"
           " sequencial_romaneio, sequencial_pedido, codigo_cliente, uf, uf_dest, valor_total)"
           " SELECT i, 1, i, 1, (i + 1) / 2, (i + 1) / 2, 'MT', 'MT', 100.25 FROM generate_series(1, 600) i");
    bench::Exec(c,
                "INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_documento, situacao,"
                " valor_prestacao_servico_total) SELECT i, 1, i, 'A', 50.10 FROM generate_series(1, 600) i");
    bench::Exec(c, "INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte) SELECT i, i FROM "
                   "generate_series(1, 600) i");
    // Integer division pairs the CT-e: 1 and 2 go to order 1, 3 and 4 to order 2, 599 and 600 to
    // order 300. The invoices use the same formula, so CT-e i and invoice i meet on the same
    // order.
    bench::Exec(c, "INSERT INTO vorna_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido)"
                   " SELECT i, (i + 1) / 2 FROM generate_series(1, 600) i");
    bench::Exec(c, "ANALYZE");
}

// Opens a query for the seeded company and manifest and walks it to the end, so that reading the
// rows is part of the cost. The query is left open past its last row; Consultas later rewinds two
// of them with First instead of running them again.
void Abre(data::TQuery &q) {
    q.Close();
    q.ParamByName("codigo_empresa").SetValue(1);
    q.ParamByName("sequencial_romaneio").SetValue(1);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
    }
}

// The document's statements, read bare.
void Consultas() {
    TF_IntegracaoMonitoramentoViagens &t = *g_tela;
    for (data::TQuery *q : {&t.Q_InserirViagemTrafegus, &t.Q_VeiculoTrafegus, &t.Q_MotoristaTrafegus,
                            &t.Q_OrigemEmpresaTrafegus, &t.Q_ClienteUltimaEntregaTrafegus,
                            &t.Q_LocalEntregaTrafegus, &t.Q_ConhecimentoUltimaEntregaTrafegus})
        Abre(*q);
    // Runs the invoice query once for each row of the CT-e query it is given. All turns share one
    // query object, so it is closed before the next id_cte is bound.
    auto notas = [&t](data::TQuery &ctes) {
        for (ctes.First(); !ctes.Eof(); ctes.Next()) {
            data::TQuery &n = t.Q_NFeConhecimentosTrafegus;
            n.Close();
            n.ParamByName("id_cte").SetValue(ctes.FieldByName("id_cte").AsLargeInt());
            n.ParamByName("sequencial_romaneio").SetValue(1);
            n.Open();
            for (n.First(); !n.Eof(); n.Next()) {
            }
        }
    };
    // Each place costs one CT-e query and one invoice query per CT-e found: at two CT-e a place,
    // 10 places take 10 + 20 statements. The place query was already opened above and is only
    // rewound here.
    for (t.Q_LocalEntregaTrafegus.First(); !t.Q_LocalEntregaTrafegus.Eof(); t.Q_LocalEntregaTrafegus.Next()) {
        data::TQuery &c = t.Q_ConhecimentosTrafegus;
        c.Close();
        c.ParamByName("sequencial_romaneio").SetValue(1);
        c.ParamByName("codigo_cliente")
            .SetAsString(t.Q_LocalEntregaTrafegus.FieldByName("codigo_cliente").AsString());
        c.Open();
        notas(c);
    }
    // The CT-e of the last delivery come from their own query, opened with the first seven, and
    // their invoices are read in addition to those of the places.
    notas(t.Q_ConhecimentoUltimaEntregaTrafegus);
}

// Builds the document on the form that main prepared, so creating the form is not timed. The
// stored size is that of the last build.
void BM_DocumentoViagem(benchmark::State &state) {
    for (auto _ : state)
        g_tamanho = g_tela->DocumentoViagemTrafegus().size();
}

void BM_ConsultasBare(benchmark::State &state) {
    for (auto _ : state)
        Consultas();
}

} // namespace

// A single iteration per repetition, so each of the three times is one whole pass.
BENCHMARK(BM_ConsultasBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_DocumentoViagem)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca sessao;
    if (!sessao.Abre("operador", Semeia)) return 1;
    TF_IntegracaoMonitoramentoViagens tela(nullptr);
    // Both values have to match the company and manifest that Semeia inserts; Abre binds the same
    // 1 and 1.
    tela.vCodigoEmpresa = 1;
    tela.vSequencialRomaneio = 1;
    // The form is never shown here, so its handler is called directly, after the two fields above
    // are set.
    tela.FormShow(&tela);
    g_tela = &tela;
    // Runs one full build to count its statements, so a build has already taken place before the
    // timed ones. The lambda captures nothing and reaches the form through g_tela, which has to be
    // set by now.
    const int comandos = bench::Comandos(sessao.sessao, [] { g_tela->DocumentoViagemTrafegus(); });

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    razao.Ratio("trip document / its queries read bare (aim: within 2x)", "BM_DocumentoViagem",
                "BM_ConsultasBare");
    // The cast keeps the fraction: 907 statements over 300 places would print 3.02, where integer
    // division would give 3.
    std::printf(
        "trip document of %d places, two CT-e each: %d characters, %d statements (%.2f a place: one CT-e"
        " query a place, one invoice query a CT-e)\n",
        kLocais, g_tamanho, comandos, double(comandos) / kLocais);
    benchmark::Shutdown();
    return 0;
}
