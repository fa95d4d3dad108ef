// The approval desk on 100,000 pending titles: opening it (first rows, footer
// sums, enabling) against the same statement and parameters run bare through
// libpq and read to the end, as the desk runs it (its own transaction, JIT
// off); and a walk endorsing 2,000 of them.
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "frame/U_Datamodule_Library.h"
#include "payables/approval/AprovacaoLista.h"
#include "payables/approval/AprovacaoRegras.h"
#include "payables/approval/U_AprovacaoTituloPagar.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kTitulos = 100000;
constexpr int kCaminhada = 2000; // a steady rate per row; more rows only add time
const char *kVistador = "apv_bench_vistador";

PGconn *g_dono = nullptr;   // schema owner: seeding
PGconn *g_sessao = nullptr; // an endorser's session: the desk starts on the pending list

void exec(PGconn *c, const char *sql) {
    PGresult *r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n%s", sql, PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

void semeia() {
    PGconn *su = testdb::Connect("postgres");
    exec(su, "DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'apv_bench_vistador') THEN "
             "CREATE ROLE apv_bench_vistador LOGIN IN ROLE vorna_user; END IF; END $$");
    PQfinish(su);
    exec(g_dono, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa')");
    exec(g_dono, "INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa, qtde_aprovacao_financeira) "
                 "VALUES (1, 1, 1)");
    exec(g_dono, "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, aprovacao_pagamento, "
                 "aprovacao_modo) VALUES (1, 'Criador', 'APV_BENCH_CRIADOR', 0, 'N'), "
                 "(2, 'Vistador', 'APV_BENCH_VISTADOR', 1, 'V')");
    exec(g_dono, "INSERT INTO vorna_rh.funcionario_subordinado VALUES (2, 1, 1)");
    exec(g_dono,
         "INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
         "VALUES (1, 'DUP', 'Duplicata')");
    exec(g_dono,
         "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (10, 'Fornecedor')");
    exec(g_dono, "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao) VALUES (500, 'Despesas')");
    exec(g_dono,
         "INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, "
         "numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor, "
         "usuario_criacao, situacao_aprovacao, observacao) "
         "SELECT g, 1, 10, 'NF' || g, 1, 'D', current_date, current_date + (g % 90), 100 + g % 1000, "
         "'APV_BENCH_CRIADOR', 'N', 'Título ' || g FROM generate_series(1, 100000) g");
    exec(g_dono,
         "INSERT INTO vorna_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, valor, "
         "codigo_empenho) SELECT g, g, 100 + g % 1000, 500 FROM generate_series(1, 100000) g");
    // The rows laid down are settled as a working database's are (vacuumed,
    // their pages known visible to all), so that no vacuum of the server's
    // own comes in the middle of the readings.
    exec(g_dono, "VACUUM vorna_fin.titulo_pagar, vorna_fin.custo_titulo_pagar");
    exec(g_dono, "ANALYZE");
    // Nor does it analyse the titles and their approval records while the
    // benchmark runs: the endorsed list is read once on the statistics of
    // before the walk, as a clerk meets them until the server's own analysis
    // comes (a tenth of the table changed, or a table of approval records far
    // larger than here), and the readings do not depend on when it would.
    exec(g_dono, "ALTER TABLE vorna_fin.titulo_pagar SET (autovacuum_enabled = false)");
    exec(g_dono, "ALTER TABLE vorna_fin.titulo_pagar_aprovacao SET (autovacuum_enabled = false)");
}

// The form the desk reads a list in (it counts the situation's items).
aprovacao::Forma FormaDaMesa(aprovacao::Situacao s) {
    data::TQuery consulta;
    return aprovacao::FormaDaLista(consulta, s);
}

// The desk's statement of a list as the desk sends it: the supplier regions
// off, every company, the approval dates of today; its values.
std::pair<QByteArray, std::vector<std::string>> TextoDaMesa(aprovacao::Situacao s) {
    const data::ParsedSql p = data::ParseSql(aprovacao::TextoLista(s, FormaDaMesa(s))
                                                 .replace("/*CRITERIO-E(I)*/", "/*CRITERIO-E(R)")
                                                 .replace("/*CRITERIO-E(F)*/", "CRITERIO-E(R)*/")
                                                 .replace(":FORNECEDOR", "::FORNECEDOR"));
    std::vector<std::string> valores;
    for (int pos : p.positions)
        valores.push_back(p.names.at(pos).startsWith("DATA", Qt::CaseInsensitive)
                              ? QDate::currentDate().toString(Qt::ISODate).toStdString()
                              : "0");
    return {p.text.toUtf8(), valores};
}

void BM_ListaLibpq(benchmark::State &state) {
    const auto [texto, textos] = TextoDaMesa(aprovacao::Situacao::Pendentes);
    std::vector<const char *> valores;
    for (const std::string &v : textos)
        valores.push_back(v.c_str());
    for (auto _ : state) {
        // as the desk reads it: in a transaction of its own, with JIT off
        exec(g_sessao, "BEGIN");
        exec(g_sessao, "SET LOCAL jit = off");
        PGresult *r = PQexecParams(g_sessao, texto.constData(), int(valores.size()), nullptr, valores.data(),
                                   nullptr, nullptr, 0);
        exec(g_sessao, "COMMIT");
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            return;
        }
        size_t bytes = 0;
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j)
                bytes += PQgetlength(r, i, j);
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void BM_MesaAbre(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    for (auto _ : state) {
        auto *f = ui::CreateForm<TF_AprovacaoTituloPagar>(nullptr);
        f->Show();
        benchmark::DoNotOptimize(f->cxGrid1->FooterTexts());
        benchmark::DoNotOptimize(f->b_vistar->Enabled());
        state.PauseTiming();
        f->Free();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void BM_CaminhadaVistar(benchmark::State &state) {
    const aprovacao::Perfil perfil = aprovacao::LePerfil();
    std::vector<aprovacao::Linha> linhas;
    for (int k = 1; k <= kCaminhada; ++k) {
        aprovacao::Linha l;
        l.tipo = "T";
        l.chave = k;
        l.empresa = 1;
        l.situacao = "N";
        l.criacao = "APV_BENCH_CRIADOR";
        linhas.push_back(l);
    }
    for (auto _ : state) {
        state.PauseTiming();
        exec(g_dono, "DELETE FROM vorna_fin.titulo_pagar_aprovacao");
        exec(g_dono,
             "UPDATE vorna_fin.titulo_pagar SET situacao_aprovacao = 'N' WHERE situacao_aprovacao <> 'N'");
        state.ResumeTiming();
        const auto passos =
            aprovacao::Percorre(aprovacao::Acao::Vistar, linhas, perfil, "APV_BENCH_VISTADOR");
        if (passos.size() != linhas.size() || passos.back().resultado != aprovacao::Resultado::Feito) {
            state.SkipWithError(passos.back().motivo.toUtf8().constData());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kCaminhada);
}

// The statement's execution on the server without the per-node clock that
// EXPLAIN ANALYZE otherwise reads around every row of every node (over
// 100,000 rows and some forty nodes that clock is a good part of what the
// plan's figures show): three runs, as the desk reads it.
void TempoDoServidor(const char *oQue, const QByteArray &texto, const std::vector<std::string> &textos) {
    std::vector<const char *> valores;
    for (const std::string &v : textos)
        valores.push_back(v.c_str());
    const QByteArray explain = "EXPLAIN (ANALYZE, TIMING OFF, SUMMARY ON) " + texto;
    std::printf("server time, %-52s", oQue);
    for (int i = 0; i < 3; ++i) {
        exec(g_sessao, "BEGIN");
        exec(g_sessao, "SET LOCAL jit = off");
        PGresult *r = PQexecParams(g_sessao, explain.constData(), int(valores.size()), nullptr,
                                   valores.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "%s %s", oQue, PQresultErrorMessage(r));
            PQclear(r);
            exec(g_sessao, "ROLLBACK");
            return;
        }
        double plan = 0, execucao = 0;
        for (int l = 0; l < PQntuples(r); ++l) {
            std::sscanf(PQgetvalue(r, l, 0), "Planning Time: %lf", &plan);
            std::sscanf(PQgetvalue(r, l, 0), "Execution Time: %lf", &execucao);
        }
        PQclear(r);
        exec(g_sessao, "COMMIT");
        std::printf(" %s%.1f+%.1f", i ? "/ " : "", plan, execucao);
    }
    std::printf(" ms (planning+execution, no per-node clock, 3 runs)\n");
}

// The rows of a list as the desk reads them, and an md5 of their values in
// order (tab between columns, a line per row): a change of the statement's
// form must leave them as they were.
void Conferencia(const char *oQue, aprovacao::Situacao s) {
    const auto [texto, textos] = TextoDaMesa(s);
    std::vector<const char *> valores;
    for (const std::string &v : textos)
        valores.push_back(v.c_str());
    exec(g_sessao, "BEGIN");
    exec(g_sessao, "SET LOCAL jit = off");
    PGresult *r = PQexecParams(g_sessao, texto.constData(), int(valores.size()), nullptr, valores.data(), nullptr,
                               nullptr, 0);
    exec(g_sessao, "COMMIT");
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s %s", oQue, PQresultErrorMessage(r));
        PQclear(r);
        return;
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    for (int i = 0; i < PQntuples(r); ++i) {
        for (int j = 0; j < PQnfields(r); ++j) {
            if (j) md5.addData(QByteArrayView("\t"));
            md5.addData(QByteArrayView(PQgetvalue(r, i, j), PQgetlength(r, i, j)));
        }
        md5.addData(QByteArrayView("\n"));
    }
    std::printf("rows, %-59s %7d, md5 %s (%s)\n", oQue, PQntuples(r), md5.result().toHex().constData(),
                FormaDaMesa(s) == aprovacao::Forma::PorChave ? "read by key" : "grouped");
    PQclear(r);
}

class Razao : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> mediana; // wall time, milliseconds
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                mediana[r.run_name.function_name] = r.GetAdjustedRealTime();
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

BENCHMARK(BM_ListaLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_MesaAbre)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CaminhadaVistar)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre(kVistador, g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;

    benchmark::Initialize(&argc, argv);
    // The pending list's server time over the 100,000 titles the desk opens
    // on, before the walk endorses some of them.
    {
        const auto [texto, valores] = TextoDaMesa(aprovacao::Situacao::Pendentes);
        exec(g_sessao, "BEGIN");
        exec(g_sessao, "SET LOCAL jit = off");
        bench::ServerTime(g_sessao, "approval desk, pending (100,000 titles):", texto.toStdString(), valores);
        exec(g_sessao, "COMMIT");
        TempoDoServidor("approval desk, pending (100,000 titles):", texto, valores);
        Conferencia("approval desk, pending (100,000 titles):", aprovacao::Situacao::Pendentes);
    }
    // What the desk adds to choose the list's form: counting the situation's
    // items up to one past the limit.
    {
        const data::ParsedSql p = data::ParseSql(aprovacao::TextoItensNaSituacao(aprovacao::Situacao::Pendentes));
        const std::vector<std::string> valores(p.positions.size(), std::to_string(aprovacao::kPorChaveAte + 1));
        bench::ServerTime(g_sessao, "approval desk, counting the pending items:", p.text.toStdString(), valores);
    }
    Razao razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    const double bare = razao.mediana["BM_ListaLibpq"], mesa = razao.mediana["BM_MesaAbre"];
    if (bare > 0) std::printf("desk / bare libpq: %.2f (the goal is at most 2)\n", mesa / bare);
    const double caminhada = razao.mediana["BM_CaminhadaVistar"];
    if (caminhada > 0)
        std::printf("endorsement walk: %.0f rows per second\n", kCaminhada * 1000.0 / caminhada);
    // The endorsed list right after the walk, before the tables are analysed
    // again: the statistics still hold no endorsed title, as a clerk meets
    // them until the server's own analysis comes (see semeia). The list must
    // not cost more for it.
    {
        const auto [texto, valores] = TextoDaMesa(aprovacao::Situacao::Vistados);
        exec(g_sessao, "BEGIN");
        exec(g_sessao, "SET LOCAL jit = off");
        bench::ServerTime(g_sessao, "approval desk, endorsed, statistics before the walk:", texto.toStdString(),
                          valores);
        exec(g_sessao, "COMMIT");
    }
    for (const auto &[situacao, oQue] :
         {std::pair{aprovacao::Situacao::Pendentes, "approval desk, pending after the walk:"},
          std::pair{aprovacao::Situacao::Vistados, "approval desk, endorsed after the walk:"}}) {
        Conferencia(oQue, situacao);
    }
    // The other lists after the walk (its titles endorsed), with the
    // statistics of the tables as they are now.
    exec(g_dono, "ANALYZE vorna_fin.titulo_pagar, vorna_fin.titulo_pagar_aprovacao");
    const std::pair<aprovacao::Situacao, const char *> listas[] = {
        {aprovacao::Situacao::Vistados, "approval desk, endorsed (the walk's titles):"},
        {aprovacao::Situacao::Aprovados, "approval desk, approved:"},
        {aprovacao::Situacao::NaoAprovados, "approval desk, rejected:"}};
    for (const auto &[situacao, oQue] : listas) {
        const auto [texto, valores] = TextoDaMesa(situacao);
        exec(g_sessao, "BEGIN");
        exec(g_sessao, "SET LOCAL jit = off");
        bench::ServerTime(g_sessao, oQue, texto.toStdString(), valores);
        exec(g_sessao, "COMMIT");
        Conferencia(oQue, situacao);
    }

    benchmark::Shutdown();
    return 0;
}
