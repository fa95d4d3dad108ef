// The payable-title list over 100,000 titles: a search click until the rows
// are in the grid, against the same statement and values run through a libpq
// cursor that fetches the grid's first screenful. Prints both times, their
// ratio and the rows each read (the list reads its rows on demand).
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "frame/U_Datamodule_Library.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Goes only into the printed line. semeia writes its own 100000 into generate_series, so the two
// have to change together.
constexpr int kTitulos = 100000;
// Sets the FETCH size of the libpq cursor. The list is not told this number; how many rows it
// loads is measured through LoadedCount.
constexpr int kTela = 40;   // rows of the grid's first screenful

// Nothing in this file assigns g_dono directly: main hands it to Abre, and semeia, which takes no
// argument, reads it. It has to be set by the time semeia runs.
PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
// Each run overwrites these, so main prints the counts of the last repetition and not a sum.
int g_linhasLista = 0, g_linhasCursor = 0;

// Runs one statement to its end and ends the process on failure, so a half-seeded database is
// never measured. Both success states are accepted because the callers send commands, and a
// statement that returns rows would pass too. The result is freed here, so callers get no rows
// back.
void exec(PGconn *c, const char *sql) {
    PGresult *r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n%s", sql, PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

void semeia() {
    exec(g_dono, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa')");
    exec(g_dono, "INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')");
    exec(g_dono, "INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                 "VALUES (1, 'DUP', 'Duplicata')");
    exec(g_dono, "INSERT INTO vorna_fin.especie_titulo_usuario VALUES (1, 'OPERADOR')");
    exec(g_dono, "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar) "
                 "VALUES (1, 'Operador', 'OPERADOR', 1)");
    exec(g_dono, "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, situacao) VALUES (10, 'Fornecedor', 'A')");
    // Due dates run from today to 89 days ahead: g = 90 is due today, g = 91 tomorrow. None is
    // overdue, so the date condition of the list's design state leaves out no title. Values run
    // from 100 to 1099.
    exec(g_dono,
         "INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, "
         "codigo_fornecedor, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, "
         "data_vencimento, valor, codigo_indice, usuario_criacao, situacao_aprovacao) "
         "SELECT g, 1, 1, 10, 'NF' || g, 1, 'D', current_date, current_date + (g % 90), current_date + (g % 90), "
         "100 + g % 1000, 1, 'OPERADOR', 'N' FROM generate_series(1, 100000) g");
    // Gives the planner statistics on the rows just inserted; without them both timings could rest
    // on a plan chosen for empty tables.
    exec(g_dono, "ANALYZE");
}

// The statement the list sends for its design state (open titles due today
// or later, every company), with the values it binds.
struct Consulta {
    // The SQL in UTF-8, with one entry in valores for each placeholder, in placeholder order.
    QByteArray texto;
    std::vector<QByteArray> valores;
};

// Builds the statement without a form: it takes the list's text, switches off the optional
// criteria, then binds fixed values. It has to follow the criteria and parameters of the list's
// design state, or the two benchmarks stop measuring the same query.
Consulta TextoDaLista() {
    data::TQuery q;
    q.SQL() = TextoConsultaTituloPagar();
    for (const char *r : {"CRITERIO-C", "CRITERIO-D", "CRITERIO-E", "CRITERIO-F", "CRITERIO-U", "CRITERIO-R"}) {
        const QString n = QString::fromLatin1(r);
        q.SetSQLText(q.SQLText().replace("/*" + n + "(I)*/", "/*" + n + "(R)").replace("/*" + n + "(F)*/", n + "(R)*/"));
    }
    QString t = q.SQLText();
    // The same switch for the numbered criteria, 00 to 13. The number is padded to two digits, so
    // i = 3 looks for CRITERIO-03.
    for (int i = 0; i <= 13; ++i) {
        const QString n = QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
        t.replace("/*" + n + "(I)*/", "/*" + n + "(R)").replace("/*" + n + "(F)*/", n + "(R)*/");
    }
    const data::ParsedSql p = data::ParseSql(t);
    Consulta c;
    c.texto = p.text.toUtf8();
    const QMap<QString, QByteArray> valor = {{"HOJE", QDate::currentDate().toString(Qt::ISODate).toLatin1()},
                                             {"USUARIO", "OPERADOR"}, {"ABERTO", "S"}, {"LIQUIDADO", "N"},
                                             {"VENCIDO", "N"}, {"CHAVE", "0"}, {"EMPRESA", "0"}};
    // positions holds indexes into names, so a name used twice gets two values: positions 0, 1, 0
    // yield three entries. Names are upper-cased to match the map's keys, and a name missing from
    // the map is bound as "0".
    for (int pos : p.positions) c.valores.push_back(valor.value(p.names.at(pos).toUpper(), "0"));
    return c;
}

void BM_CursorLibpq(benchmark::State &state) {
    const Consulta c = TextoDaLista();
    std::vector<const char *> v;
    // These pointers refer to the bytes held by c, which therefore has to stay alive and unchanged
    // through the loop.
    for (const QByteArray &b : c.valores) v.push_back(b.constData());
    const QByteArray declara = "DECLARE bench_titulos NO SCROLL CURSOR FOR " + c.texto;
    for (auto _ : state) {
        // A cursor declared without WITH HOLD exists only inside a transaction, so BEGIN and
        // COMMIT are part of the timed work.
        exec(g_sessao, "BEGIN");
        // Null types leave the server to infer them, and null lengths are fine because the values
        // go as zero-terminated text.
        PGresult *r = PQexecParams(g_sessao, declara.constData(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            // The message belongs to r, so it is handed over before PQclear. The ROLLBACK ends the
            // failed transaction, which would otherwise refuse the next repetition's statements.
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            exec(g_sessao, "ROLLBACK");
            return;
        }
        PQclear(r);
        r = PQexec(g_sessao, ("FETCH " + std::to_string(kTela) + " FROM bench_titulos").c_str());
        g_linhasCursor = PQntuples(r);
        PQclear(r);
        exec(g_sessao, "CLOSE bench_titulos");
        exec(g_sessao, "COMMIT");
    }
}

// The form is created and freed outside the timed loop, so the time covers the click and the first
// value read. Each repetition calls the function again and so starts with a new form.
void BM_ListaPesquisa(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    auto *f = ui::CreateForm<TF_Titulo_Pagar>(nullptr);
    for (auto _ : state) {
        f->B_Pesquisa->Click();
        benchmark::DoNotOptimize(f->Q_TituloPagar->FieldByName("VALOR").AsCurrency());
        g_linhasLista = f->Q_TituloPagar->LoadedCount();   // what the grid holds, fetching nothing
    }
    f->Free();
}

} // namespace

// One iteration makes each repetition a single search, instead of letting the library choose a
// count and report an average.
BENCHMARK(BM_CursorLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ListaPesquisa)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d titles: the search read %d rows, the libpq cursor fetched %d\n", kTitulos, g_linhasLista,
                g_linhasCursor);
    // The two names have to match the registered benchmark functions, and the call has to follow
    // the run that gives the reporter its times.
    razao.Ratio("title list, first screenful vs bare cursor's first block (aim 2x):", "BM_ListaPesquisa",
                "BM_CursorLibpq");
    const Consulta c = TextoDaLista();
    std::vector<std::string> valores;
    for (const QByteArray &v : c.valores) valores.push_back(v.toStdString());
    bench::ServerTime(g_sessao, "title list (100,000 titles):", c.texto.toStdString(), valores);

    benchmark::Shutdown();
    return 0;
}
