// TX2 documents built from the database: a coupon of 1,000 items (the demo
// coupon 6001 grown) and a cargo manifest of 5,000 documents in 100 unloading
// cities (the demo manifest 9003 grown), each against libpq running its
// queries bare: for the coupon the builder's own main, item and receipt tag
// queries with their values (the server's formatting of every amount is on
// both sides); for the manifest its row and, per unloading city, the
// documents of each of the four kinds unformatted (the builder runs four
// queries per city, one per kind, and stores the text).
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "edocs/coupons/ServicosCupom.h"
#include "edocs/coupons/U_NFCeTX2.h"
#include "edocs/mdfe/U_MDFeTX2.h"
#include "frame/U_Global_Library.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

constexpr int kItens = 1000;
constexpr int kCidades = 100;
constexpr int kDocumentos = 5000;
PGconn *g_conn = nullptr;
PGconn *g_bare = nullptr;
TServicosCupom *g_servicos = nullptr;

void exec(const QString &sql) { bench::Exec(g_conn, sql.toUtf8().constData()); }

void seed() {
    for (const char *f : {"/db/demo/88_mdfe.sql", "/db/demo/89_cupons_tx2.sql"}) {
        QFile arq(QStringLiteral(ERP_SOURCE_DIR) + QString::fromLatin1(f));
        if (!arq.open(QIODevice::ReadOnly)) std::exit(1);
        exec(QString::fromUtf8(arq.readAll()));
    }
    // the grown items are copies of the first, numbered on
    exec(QStringLiteral("INSERT INTO vorna_pdv.cupom_item SELECT (jsonb_populate_record(i, jsonb_build_object("
                        "'id_cupom_item', 1000000 + g, 'numero_item', g + 2))).*"
                        " FROM vorna_pdv.cupom_item i, generate_series(1, %1) g WHERE i.id_cupom_item = 6101")
             .arg(kItens - 2));
    exec(QStringLiteral("INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                        " SELECT 20000 + g, 20000 + g, 'Cidade ' || g, 'MT', 5100000 + g FROM generate_series(1, %1) g")
             .arg(kCidades));
    exec(QStringLiteral("DELETE FROM vorna_fis.mdfe_documento WHERE id_mdfe = 9003"));
    exec(QStringLiteral("INSERT INTO vorna_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo,"
                        " municipio_descarregamento_id, chave_acesso, numero, serie, data_emissao, valor_total_carga,"
                        " emitente_cnpj) SELECT 100000 + g, 9003, 1 + mod(g, 4), 20001 + mod(g, %1),"
                        " lpad(g::text, 44, '0'), g, '1', DATE '2026-12-01', 100 + g, '33444555000181'"
                        " FROM generate_series(1, %2) g")
             .arg(kCidades)
             .arg(kDocumentos));
    exec(QStringLiteral("ANALYZE"));
}

// The TX2 writer (the manager's and the point of sale's follow one rule).
void Escreve(QStringList &l, data::TDataSet &q) { g_servicos->EscreverTagsTX2PDV(l, q); }

void BM_CupomTX2(benchmark::State &state) {
    edoc::TNFCeTX2 tx2(Escreve, Escreve, [](const QString &, bool) {}, [](QString &) { return QStringLiteral("Produção"); });
    for (auto _ : state) {
        TNFCe c;
        c.id_NFCe = 6001;
        if (!tx2.GerarTX2NFCe(c) || c.NFCe.size() < kItens) state.SkipWithError("documento incompleto");
        benchmark::DoNotOptimize(c.NFCe);
    }
}

// A statement run bare on libpq, every value of its rows touched.
void Le(benchmark::State &state, const char *sql, const std::vector<QByteArray> &valores = {}) {
    std::vector<const char *> v;
    for (const QByteArray &b : valores) v.push_back(b.constData());
    PGresult *r = PQexecParams(g_bare, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) state.SkipWithError(PQresultErrorMessage(r));
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j) benchmark::DoNotOptimize(PQgetvalue(r, i, j));
    PQclear(r);
}

// The builder's three tag queries of the coupon (main, items, receipts) as
// it sends them, with its values.
std::vector<bench::Consulta> ConsultasCupom() {
    const QVariantMap valores = {{"P_ID_CUPOM", qint64(6001)}, {"PVERSAO_XML", "4.00"}, {"PVERSAO_XML_NFE", "4.00"},
                                 {"PVERSAO", "4.00"}, {"PTIPO_ENVIO", "NFCE"}, {"AMBIENTE", "P"},
                                 {"EMPRESA", qint64(2)}, {"MODELO_DOC", "65"}, {"ENVIOU_B25C", "1"},
                                 {"CNPJ_INTERMED", "11444777000161"}};
    std::vector<bench::Consulta> c;
    for (const QString &sql : {edoc::TNFCeTX2::Q_TagsNFCe(), edoc::TNFCeTX2::Q_TagsNFCeItem(),
                               edoc::TNFCeTX2::Q_ParteNFCe()}) {
        data::TQuery q;
        q.SetSQLText(sql);
        for (const QString &nome : data::ParseSql(sql).names) q.ParamByName(nome).SetValue(valores.value(nome));
        c.push_back(bench::DaConsulta(&q));
    }
    return c;
}

void BM_CupomBare(benchmark::State &state) {
    const std::vector<bench::Consulta> consultas = ConsultasCupom();
    for (auto _ : state)
        for (const bench::Consulta &c : consultas) Le(state, c.texto.constData(), c.valores);
}

void BM_MDFeTX2(benchmark::State &state) {
    edoc::TMDFeTX2 tx2(Escreve, [](const QString &, bool) {}, [](const QString &, double, qint64) { return true; });
    for (auto _ : state) {
        TMDFe m;
        m.id_mdfe = 9003;
        tx2.montarTX2MDFe(m, 1);
        if (m.MDFe.size() < kDocumentos) state.SkipWithError("documento incompleto");
        benchmark::DoNotOptimize(m.MDFe);
    }
}

void BM_MDFeBare(benchmark::State &state) {
    for (auto _ : state) {
        Le(state, "SELECT * FROM vorna_fis.v_mdfe WHERE id_mdfe = 9003");
        for (int c = 1; c <= kCidades; ++c)
            for (int tipo = 1; tipo <= 4; ++tipo)
                Le(state, "SELECT d.* FROM vorna_fis.mdfe_documento d JOIN vorna_fin.cidade c"
                   " ON c.id_cidade = d.municipio_descarregamento_id WHERE d.id_mdfe = 9003 AND d.modelo_tipo = $1"
                   " AND c.codigo_municipio_ibge = $2 ORDER BY d.id_mdfe_documento",
                   {QByteArray::number(tipo), QByteArray::number(5100000 + c)});
    }
}

// Statements the unloading cities' groups send, per city.
double ConsultasPorCidade(PGconn *sessao) {
    edoc::TMDFeTX2 tx2(Escreve, [](const QString &, bool) {}, [](const QString &, double, qint64) { return true; });
    TMDFe m;
    m.id_mdfe = 9003;
    const int n = bench::Comandos(sessao, [&] { tx2.incluirMunDescargaMDFe(m); });
    return double(n - 1) / kCidades; // less the cities' own query
}

// A fixed count of iterations: counted on this process's CPU time, the bare
// runs (whose work is the server's) would take a hundred iterations a repetition.
BENCHMARK(BM_CupomTX2)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);
BENCHMARK(BM_CupomBare)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);
BENCHMARK(BM_MDFeTX2)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_MDFeBare)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        bench::SessaoBiblioteca biblioteca;
        if (!biblioteca.Abre("operador", g_conn, seed)) return 1;
        // the point-of-sale connection the host lends
        data::TDatabase pdv;
        pdv.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
        pdv.ConnectionString = testdb::ConnectionString();
        pdv.Open();
        TGlobal_Library global;
        global.DBXConnection = &pdv;
        Global_Library = &global;
        TServicosCupom servicos;
        g_servicos = &servicos;
        g_bare = testdb::Connect("operador");
        const double porCidade = ConsultasPorCidade(biblioteca.sessao);

        benchmark::Initialize(&argc, argv);
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        reporter.Ratio("coupon of 1000 items vs its tag queries bare (aim 2x):", "BM_CupomTX2", "BM_CupomBare");
        reporter.Ratio("manifest, 5000 documents in 100 cities, vs its rows bare (aim 2x):", "BM_MDFeTX2",
                       "BM_MDFeBare");
        std::printf("statements per unloading city: %.2f (one query per kind of document: CT-e, CT, NF-e, NF)\n",
                    porCidade);
        Global_Library = nullptr;
        pdv.Close();
        PQfinish(g_bare);
        benchmark::Shutdown();
    }
    testdb::Drop(testdb::Name());
    return 0;
}
