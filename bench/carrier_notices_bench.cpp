// The manager's carrier notices for 1,000 authorised invoices over 100 load
// manifests (ten a manifest, one carrier with two addresses): the notices
// queued through EnviarEmailTransportadora beside the same 200 notification
// rows inserted bare (one prepared insert a row); rows per second and the
// statements a manifest are printed.
#include "edocs/manager/U_eDoc.h"
#include "BenchSupport.h"
#include "SessaoBench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kRomaneios = 100;
constexpr int kNotas = 1000;

TF_eDoc *g_tela = nullptr;
data::TQuery *g_selecao = nullptr;

void Semeia(PGconn *c) {
    bench::Exec(c, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, mail_faturamento_saida)"
                   " VALUES (1, 'Frigorífico Bench', '12457836000107', 'faturamento@bench.com.br')");
    bench::Exec(c, "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                   " (1, 1, 'TRANSPORTES BENCH', '11222333000181')");
    bench::Exec(c, "INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, email) VALUES"
                   " (1, 1, 'logistica@bench.com.br'), (2, 1, 'frota@bench.com.br')");
    bench::Exec(c, "INSERT INTO vorna.processo_notificacao (id_processo_notificacao, descricao) VALUES (1, 'Aviso')");
    bench::Exec(c, "INSERT INTO vorna.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES"
                   " (1, 1, 'Romaneio <sequencial_romaneio> - <placa_veiculo>',"
                   " 'Prezados <razao_social_transportadora>, <lista_dados_notas> <razao_social_empresa>')");
    bench::Exec(c, "INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade, razao_social,"
                   " enviar_email_transportadora, id_auto_texto) VALUES (1, 1, 'TRANSPORTES BENCH LTDA', 1, 1)");
    bench::Exec(c, "INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora,"
                   " placa_veiculo) SELECT i, 1, 1, 'ABC1D23' FROM generate_series(1, 100) i");
    bench::Exec(c, "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota,"
                   " sequencial_romaneio, sequencial_pedido, peso_bruto, valor_total)"
                   " SELECT i, 1, i, (i + 9) / 10, i, 1250.5, 3400.25 FROM generate_series(1, 1000) i");
    bench::Exec(c, "INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao,"
                   " chave_acesso, data_emissao, sequencial_nota_saida) SELECT i, 1, i, 'A',"
                   " lpad(i::text, 44, '5'), TIMESTAMP '2026-12-05 14:30:00', i FROM generate_series(1, 1000) i");
    bench::Exec(c, "ANALYZE");
}

void BM_Avisos(benchmark::State &state) {
    for (auto _ : state) g_tela->EnviarEmailTransportadora(*g_selecao);
    state.counters["linhas/s"] = benchmark::Counter(2.0 * kRomaneios, benchmark::Counter::kIsIterationInvariantRate);
}

// The same rows, each an insert of the notification's statement.
void BM_InsercaoBare(benchmark::State &state) {
    data::TQuery ins;
    ins.SetSQLText(g_tela->Q_InserirNotificacao.SQLText());
    const QString texto = QString(10 * 190, QLatin1Char('x'));
    for (auto _ : state) {
        for (int r = 1; r <= kRomaneios; ++r)
            for (const char *destino : {"logistica@bench.com.br", "frota@bench.com.br"}) {
                ins.ParamByName("id_processo_notificacao").SetValue(1);
                ins.ParamByName("remetente").SetAsString("faturamento@bench.com.br");
                ins.ParamByName("destinatario").SetAsString(QString::fromLatin1(destino));
                ins.ParamByName("assunto").SetAsString(QStringLiteral("Romaneio %1 - ABC1D23").arg(r));
                ins.ParamByName("mensagem").SetAsString(texto);
                ins.ParamByName("chave").SetAsString(QString::number(r * 10));
                ins.ParamByName("usuario").SetAsString("OPERADOR");
                ins.ParamByName("codigo_empresa").SetValue(1);
                ins.ExecSQL();
            }
    }
    state.counters["linhas/s"] = benchmark::Counter(2.0 * kRomaneios, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_InsercaoBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_Avisos)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca sessao;
    if (!sessao.Abre("operador", Semeia)) return 1;
    TF_eDoc *tela = ui::CreateForm<TF_eDoc>(nullptr);
    g_tela = tela;
    data::TQuery selecao;
    selecao.SetSQLText("SELECT id_nota_fiscal, situacao, codigo_empresa FROM vorna_nfe.nota_fiscal ORDER BY 1");
    selecao.Open();
    g_selecao = &selecao;
    // statements of one run, and of a run over half the manifests: the
    // difference is what a manifest costs
    const int todos = bench::Comandos(sessao.sessao, [] { g_tela->EnviarEmailTransportadora(*g_selecao); });
    data::TQuery metade;
    metade.SetSQLText("SELECT id_nota_fiscal, situacao, codigo_empresa FROM vorna_nfe.nota_fiscal"
                      " WHERE id_nota_fiscal <= 500 ORDER BY 1");
    metade.Open();
    const int meio = bench::Comandos(sessao.sessao, [&metade] { g_tela->EnviarEmailTransportadora(metade); });

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    razao.Ratio("carrier notices / the same rows inserted bare (aim: within 3x)", "BM_Avisos", "BM_InsercaoBare");
    std::printf("notices of %d invoices over %d manifests: %d statements; over half the manifests %d"
                " (%.2f a manifest, %.2f a manifest at the margin)\n",
                kNotas, kRomaneios, todos, meio, double(todos) / kRomaneios,
                double(todos - meio) / (kRomaneios / 2));
    tela->Free();
    benchmark::Shutdown();
    return 0;
}
