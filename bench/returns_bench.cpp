// Payment returns of 25,000 items, one per reader: the whole run on the
// host's return screen (the file read, every item looked up, the grid
// filled), beside the bare cost of the lookups it needs, made straight through
// libpq with the same keys, with the ratio. Also the reading and grading of a
// CNAB 240 file alone, its items matched from memory.
#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"
#include "bankfiles/returns/U_ProcessarRetornoBrasil.h"
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"
#include "bankfiles/returns/U_ProcessarRetornoItau.h"
#include "bankfiles/returns/U_ProcessarRetornoSafra.h"
#include "bankfiles/returns/U_ProcessarRetornoSantander.h"
#include "bankfiles/returns/U_ProcessarRetornoUnibanco.h"
#include "frame/K40213_QV52704.h"
#include "frame/U_Datamodule_Library.h"
#include "host/U_Processar_Retorno.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kItens = 25000;   // the work is per item: more items only add time
PGconn *g_conn = nullptr;
QTemporaryDir *g_pasta = nullptr;

QStringList Fixture(const char *nome) {
    QFile f(QStringLiteral(ERP_FIXTURES_DIR "/returns/") + nome);
    f.open(QIODevice::ReadOnly);
    return retorno::LinhasDoArquivo(f.readAll());
}

// A reader and how its file of kItens details is made from its fixture: the
// lines before a detail, that detail with each item's key put in its item
// field, and the fixture's last lines.
struct Leitor {
    const char *nome;
    void (*exporta)(TF_Processar_Retorno **);
    const char *fixture;
    int cabecalho;   // leading lines kept (file and lote headers)
    int detalhe;     // 0-based line of the fixture's detail
    int de, tamanho; // the item field
    bool zeros;      // zero-filled (else the key, space-filled)
    const char *prefixo;
    int finais; // trailer lines kept
};

const Leitor kLeitores[] = {
    {"brasil", ex_processar_retorno_brasil, "brasil.ret", 2, 2, 74, 20, false, "D", 2},
    {"hsbc", ex_processar_retorno_hsbc, "hsbc_pagamento.ret", 2, 2, 74, 16, false, "", 2},
    {"itau", ex_processar_retorno_itau, "itau.ret", 2, 2, 74, 20, false, "", 2},
    {"santander", ex_processar_retorno_santander, "santander.ret", 2, 2, 74, 20, false, "", 2},
    {"bradesco", ex_processar_retorno_bradesco, "pagfor_pagamento.ret", 1, 1, 121, 15, true, "", 1},
    {"unibanco", ex_processar_retorno_unibanco, "unibanco.ret", 1, 1, 273, 10, true, "", 1},
    {"safra", ex_processar_retorno_safra, "safra.ret", 1, 2, 39, 24, true, "", 1},
};

std::map<std::string, QString> g_arquivos;
std::map<std::string, double> g_consultas; // seconds of the bare lookups

QString Escreve(const Leitor &l) {
    const QStringList f = Fixture(l.fixture);
    const QString caminho = g_pasta->filePath(QStringLiteral("%1.ret").arg(l.nome));
    QFile out(caminho);
    out.open(QIODevice::WriteOnly);
    for (int i = 0; i < l.cabecalho; ++i)
        out.write(f[i].toLatin1() + "\r\n");
    QString linha = f[l.detalhe];
    for (int k = 1; k <= kItens; ++k) {
        const QString chave = QString::number(k);
        const QString campo = l.zeros ? chave.rightJustified(l.tamanho, QLatin1Char('0'))
                                      : (QString::fromLatin1(l.prefixo) + chave).leftJustified(l.tamanho);
        linha.replace(l.de - 1, l.tamanho, campo);
        out.write(linha.toLatin1() + "\r\n");
    }
    for (int i = int(f.size()) - l.finais; i < f.size(); ++i)
        out.write(f[i].toLatin1() + "\r\n");
    return caminho;
}

// The lookup every detail of these files needs, prepared once and run per
// key, as a program written for speed would.
void BM_Consultas(benchmark::State &state, const Leitor *l) {
    PGresult *p = PQprepare(g_conn, "consulta_item",
                            "select sequencial_titulo_pagar, id_titulo_pagar_modalidade "
                            "from vorna_fin.item_pagamento_eletronico where sequencial_item_pagamento = $1 "
                            "and (retorno <> 'O' or retorno is null)",
                            1, nullptr);
    PQclear(p);
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        qint64 achados = 0;
        for (int k = 1; k <= kItens; ++k) {
            const std::string chave = std::to_string(k);
            const char *valores[] = {chave.c_str()};
            PGresult *r = PQexecPrepared(g_conn, "consulta_item", 1, valores, nullptr, nullptr, 0);
            achados += PQntuples(r);
            PQclear(r);
        }
        benchmark::DoNotOptimize(achados);
        g_consultas[l->nome] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    }
    PQclear(PQexec(g_conn, "deallocate consulta_item"));
}

void BM_Tela(benchmark::State &state, const Leitor *l) {
    ui::ScriptedDialogs dialogos;
    double segundos = 0;
    qint64 linhas = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        F_Processar_Retorno = new TF_Processar_Retorno(nullptr);
        F_Processar_Retorno->Edit2->SetText(g_arquivos[l->nome]);
        l->exporta(&F_Processar_Retorno);
        linhas = F_Processar_Retorno->Q_Retorno->RecordCount();
        segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        F_Processar_Retorno->Free();
        F_Processar_Retorno = nullptr;
    }
    if (!dialogos.Messages().empty())
        state.SkipWithError(dialogos.Texts()
                                .join(" | ")
                                .left(300)
                                .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                .toStdString()
                                .c_str());
    const double bare = g_consultas[l->nome];
    state.counters["linhas"] = double(linhas);
    state.counters["consultas_s"] = bare;
    state.counters["tela_s"] = segundos;
    state.counters["razao"] = bare > 0 ? segundos / bare : 0;
    std::printf("%-10s tela %.3f s, consultas diretas %.3f s, razão %.2f (meta: 2)\n", l->nome, segundos,
                bare, bare > 0 ? segundos / bare : 0.0);
}

void BM_LeituraCnab240(benchmark::State &state) {
    const QStringList linhas = retorno::LinhasDoArquivo([] {
        QFile f(g_arquivos["brasil"]);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    const retorno::Localizador loc = [](retorno::TipoBusca, const QVariant &chave) {
        return std::optional<retorno::ItemLocalizado>(retorno::ItemLocalizado{chave, chave, {}, {}});
    };
    for (auto _ : state) {
        retorno::LeitorCnab240 leitor(retorno::LayoutBrasil());
        const retorno::ResultadoRetorno r = retorno::Processa(linhas, leitor, loc);
        benchmark::DoNotOptimize(r.linhas.size());
    }
    state.counters["itens_por_s"] =
        benchmark::Counter(double(kItens) * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testdb::Reset();
    testdb::Exec(
        "insert into vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
        "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor) "
        "select i, 1, 100000 + i, 200000 + i, 1500 from generate_series(1, $1) i",
        {kItens});
    testdb::Exec("analyze vorna_fin.item_pagamento_eletronico");
    QTemporaryDir pasta;
    g_pasta = &pasta;
    for (const Leitor &l : kLeitores)
        g_arquivos[l.nome] = Escreve(l);
    g_conn = testdb::Connect("operador");
    // the library working on the host's connection, as after the hand-over
    frame::IniciaBiblioteca();
    DataModule_Library->Database1->Close();
    DataModule_Library->Database1->SetHandle(g_conn);

    benchmark::RegisterBenchmark(("BM_LeituraCnab240_" + std::to_string(kItens)).c_str(), BM_LeituraCnab240)
        ->Unit(benchmark::kMillisecond);
    for (const Leitor &l : kLeitores) {
        benchmark::RegisterBenchmark((std::string("BM_Consultas_") + l.nome).c_str(), BM_Consultas, &l)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark((std::string("BM_Tela_") + l.nome).c_str(), BM_Tela, &l)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DataModule_Library->Database1->Close();
    PQfinish(g_conn);
    testdb::Drop(testdb::Name());
    return 0;
}
