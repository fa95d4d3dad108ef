// The client record over 100,000 clients, the one shown being the head
// office of a network of 2,000 branches: from creating the screen until it
// is shown (the client row with its descriptions, its owners, delivery
// places, block history, head office and branches), against libpq running
// the same data statements with the same values. Then a change of a field
// other than "CNPJ da Matriz" is made on the shown row and the statements it
// sent are counted from the connection's protocol trace.
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "Viagens.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kClientes = 100000;
constexpr int kFiliais = 2000;
constexpr int kMatriz = 1; // the shown client: head office of clients 2 .. 2001

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
TF_Entidade2_Detalhe *g_entidade = nullptr;

void semeia() {
    bench::Exec(g_dono, "INSERT INTO vorna_fin.situacao_cliente VALUES (1, 1, 'ATIVO')");
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, "
        "fantasia,"
        " cep, ativa, data_cadastro, usuario) SELECT g, g, 'J', lpad(g::text, 14, '0'), 'CLIENTE ' || g,"
        " 'FANTASIA ' || g, '78005-100', 1, DATE '2026-01-01', 'OPERADOR' FROM generate_series(1, 100000) g");
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, razao_social,"
        " cgc_matriz, sequencial_situacao_cliente, cep_cobranca, origem) SELECT g, g, 'J',"
        " lpad(g::text, 14, '0'), 'CLIENTE ' || g, CASE WHEN g <= 2001 THEN lpad('1', 14, '0') END, 1,"
        " '78005-100', 'C' FROM generate_series(1, 100000) g");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.cliente_proprietario SELECT g, 1 + g % 100000, 'SOCIO ' || g,"
                        " lpad(g::text, 11, '0'), 50, NULL FROM generate_series(1, 200000) g");
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local,"
        " endereco) SELECT g, 1 + g % 100000, g::text, 'RUA ' || g FROM generate_series(1, 200000) g");
    bench::Exec(g_dono,
                "INSERT INTO vorna_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, motivo, tipo,"
                " codigo_cliente, usuario) SELECT g, TIMESTAMP '2026-01-01' + g * interval '1 minute',"
                " 'MOTIVO', 'B', 1 + g % 100000, 'OPERADOR' FROM generate_series(1, 200000) g");
    bench::Exec(g_dono, "ANALYZE");
}

using bench::Consulta;
using bench::DaConsulta;

std::vector<Consulta> g_consultas;
int g_filiais = 0;

TF_Entidade2_Cliente *Mostra() {
    auto *f = ui::CreateForm<TF_Entidade2_Cliente>(nullptr);
    f->FormShow(f);
    return f;
}

void BM_MostraCliente(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    for (auto _ : state) {
        TF_Entidade2_Cliente *f = Mostra();
        g_filiais = f->qryFilial->RecordCount();
        // every list the shown screen holds open, on any of its tabs
        if (g_consultas.empty())
            for (data::TQuery *q :
                 {f->qryCliente.get(), f->qryLocalEntrega.get(), f->Q_Bloqueio.get(),
                  f->Q_Entidade2_Proprietario.get(), f->qryMatriz.get(), f->qryFilial.get(),
                  f->Q_Documentacao.get(), f->Q_Limite.get(), f->Q_ClienteRepresentante.get(),
                  f->qryContatoCliente.get(), f->Q_Secao.get(), f->Q_Propriedade.get(), f->qryCND.get(),
                  f->Q_Ocorrencia.get(), f->Q_Entidade2_Fornecedor.get(), f->Q_Entidade2_Informacao.get(),
                  f->Q_CategoriaSaida.get(), f->Q_ParametroConta.get(), f->Q_Dependentes.get(),
                  f->Q_Especie_Cobranca.get(), f->Q_Instrucao_Cliente.get(), f->Q_Cliente_Linha.get(),
                  f->Q_RestricaoSIFCliente.get(), f->Q_Modelo_Etiqueta.get(), f->Q_Categoria_Pedido_Cliente.get(),
                  f->Q_TabelaPreco.get(), f->Q_CNAECliente.get(), f->Q_ModalidadeFrete.get()})
                if (q->Active()) g_consultas.push_back(DaConsulta(q));
        // the screen's closing is no part of its opening
        state.PauseTiming();
        f->qryCliente->Cancel();
        f->Free();
        state.ResumeTiming();
    }
}

void BM_LibpqMesmasConsultas(benchmark::State &state) {
    for (auto _ : state) {
        for (const Consulta &c : g_consultas) {
            std::vector<const char *> v;
            for (const QByteArray &b : c.valores)
                v.push_back(b.isNull() ? nullptr : b.constData());   // a null value goes as NULL
            PGresult *r = PQexecParams(g_sessao, c.texto.constData(), int(v.size()), nullptr, v.data(),
                                       nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                state.SkipWithError(PQresultErrorMessage(r));
                PQclear(r);
                return;
            }
            benchmark::DoNotOptimize(PQntuples(r));
            PQclear(r);
        }
    }
}

} // namespace

BENCHMARK(BM_MostraCliente)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_LibpqMesmasConsultas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;
    g_entidade = ui::CreateForm<TF_Entidade2_Detalhe>(nullptr);
    g_entidade->PreparaDetalhe(kMatriz, false);

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d clients, the head office of %d branches: the screen listed %d branches\n", kClientes,
                kFiliais, g_filiais);
    razao.Ratio("client screen, creation to shown vs the same statements on libpq (aim 2x):",
                "BM_MostraCliente", "BM_LibpqMesmasConsultas");
    {
        ui::ScriptedDialogs dialogos;
        TF_Entidade2_Cliente *f = nullptr;
        long viagens = 0;
        std::map<std::string, long> porComando;
        TF_Entidade2_Cliente *primeira = nullptr;
        const int mostra = bench::Comandos(g_sessao, [&primeira] { primeira = Mostra(); });
        primeira->qryCliente->Cancel();
        primeira->Free();
        {
            bench::ContadorViagens contador(g_sessao, &viagens, &porComando);
            f = Mostra();
        }
        std::printf("statements sent from creation to shown: %d, round trips %ld (the data statements above: "
                    "%zu)\n",
                    mostra, viagens, g_consultas.size());
        // where the round trips go: the statements that took more than one
        std::vector<std::pair<long, std::string>> maiores;
        for (const auto &[texto, n] : porComando)
            if (n > 1) maiores.emplace_back(n, texto);
        std::sort(maiores.rbegin(), maiores.rend());
        for (const auto &[n, texto] : maiores)
            std::printf("  %3ld  %s\n", n, texto.c_str());
        const int observacao = bench::Comandos(g_sessao, [f] {
            f->qryCliente->FieldByName("OBSERVACAO").SetAsString("ENTREGA PELA DOCA 2");
            f->qryCliente->FieldByName("CONTATO").SetAsString("MARTA");
        });
        const int matriz =
            bench::Comandos(g_sessao, [f] { f->qryCliente->FieldByName("CGC_MATRIZ").SetAsString("00000000000002"); });
        std::printf(
            "statements sent by a change of OBSERVACAO and CONTATO: %d; by a change of CGC_MATRIZ: %d\n",
            observacao, matriz);
        f->qryCliente->Cancel();
        f->Free();
    }
    g_entidade->Free();
    benchmark::Shutdown();
    return 0;
}
