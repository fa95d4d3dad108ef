// A CNAB 240 return of 10,000 paid items: reading and grading the lines
// (items matched from memory), and the whole run on the host's return screen
// with one lookup per item on the database.
#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "bankfiles/returns/U_ProcessarRetornoBrasil.h"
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

namespace {

constexpr int kItens = 10000;

QString Registro(std::initializer_list<std::pair<int, QString>> campos) {
    QString l(240, ' ');
    for (const auto &[pos, texto] : campos)
        l.replace(pos - 1, texto.size(), texto);
    return l;
}

QStringList Arquivo() {
    QStringList l;
    l << Registro({{1, "001"}, {8, "0"}, {143, "2"}});
    l << Registro({{1, "001"}, {8, "1"}, {12, "01"}});
    for (int i = 1; i <= kItens; ++i)
        l << Registro({{1, "001"}, {8, "3"}, {14, "A"}, {15, "0"}, {21, "237"}, {24, "01234"}, {29, "5"},
                       {30, "000000123456"}, {42, "7"}, {44, "FORNECEDOR"}, {74, QStringLiteral("D%1").arg(i)},
                       {94, "15012026"}, {155, "15012026"}, {163, "000000000150000"}, {231, "00"}});
    l << Registro({{1, "001"}, {8, "5"}});
    l << Registro({{1, "001"}, {8, "9"}});
    return l;
}

void BM_LeituraRetorno10000Itens(benchmark::State &state) {
    const QStringList linhas = Arquivo();
    const retorno::Localizador loc = [](retorno::TipoBusca, const QVariant &chave) {
        return std::optional<retorno::ItemLocalizado>(retorno::ItemLocalizado{chave, chave, {}});
    };
    for (auto _ : state) {
        retorno::LeitorCnab240 leitor(retorno::LayoutBrasil());
        const retorno::ResultadoRetorno r = retorno::Processa(linhas, leitor, loc);
        benchmark::DoNotOptimize(r.linhas.size());
    }
    state.counters["itens_por_s"] = benchmark::Counter(double(kItens) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LeituraRetorno10000Itens)->Unit(benchmark::kMillisecond);

QString g_arquivo;

void BM_TelaRetorno10000Itens(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    for (auto _ : state) {
        F_Processar_Retorno = new TF_Processar_Retorno(nullptr);
        F_Processar_Retorno->Edit2->SetText(g_arquivo);
        ex_processar_retorno_brasil(&F_Processar_Retorno);
        benchmark::DoNotOptimize(F_Processar_Retorno->Q_Retorno->RecordCount());
        F_Processar_Retorno->Free();
        F_Processar_Retorno = nullptr;
    }
    state.counters["itens_por_s"] = benchmark::Counter(double(kItens) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TelaRetorno10000Itens)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testdb::Reset();
    testdb::Exec("insert into vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
                 "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor) "
                 "select i, 1, 100000 + i, 200000 + i, 1500 from generate_series(1, $1) i",
                 {kItens});
    QTemporaryDir pasta;
    g_arquivo = pasta.filePath("retorno.ret");
    QFile f(g_arquivo);
    f.open(QIODevice::WriteOnly);
    for (const QString &l : Arquivo())
        f.write(l.toLatin1() + "\r\n");
    f.close();
    PGconn *conn = testdb::Connect("operador");
    // the library working on the host's connection, as after the hand-over
    frame::IniciaBiblioteca();
    DataModule_Library->Database1->Close();
    DataModule_Library->Database1->SetHandle(conn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DataModule_Library->Database1->Close();
    PQfinish(conn);
    testdb::Drop(testdb::Name());
    return 0;
}
