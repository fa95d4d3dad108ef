// The receivables list over 100,000 titles: a search click until the grid's
// first screenful is in, against the statement and values the list sent run
// through a libpq cursor fetching that screenful; and the list's CSV export
// of every row of the titles due in a period (10,000 of them) against libpq
// reading the same rows and writing the same bytes. Prints the times, their
// ratios and the rows each read. (The list reads its first screenful as one
// bounded statement, which the server plans for those rows; a cursor is
// planned for a tenth of the result.)
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/data/Data.h"
#include "platform/data/DataInternal.h"
#include "platform/ui/ScriptedDialogs.h"
#include "receivables/titles/RegrasTituloReceber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kTitulos = 100000;
constexpr int kTela = 40;   // rows of the grid's first screenful

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
TF_Titulo_Receber_Novo *g_lista = nullptr;
QTemporaryDir *g_pasta = nullptr;
int g_linhasLista = 0, g_linhasCursor = 0;
qint64 g_bytesLista = 0, g_bytesLibpq = 0, g_linhasCsv = 0;
bool g_mesmosBytes = false;

void semeia() {
    using bench::Exec;
    Exec(g_dono, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Empresa', 1)");
    Exec(g_dono, "INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1)");
    Exec(g_dono, "INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')");
    Exec(g_dono, "INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                 "VALUES (1, 'DUP', 'Duplicata')");
    Exec(g_dono, "INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES (3, 'Receitas', 'R')");
    Exec(g_dono, "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo, "
                 "tipo_empenho_financeiro) VALUES (5101, 'Venda de couro', 3, 1, 1)");
    Exec(g_dono, "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES "
                 "(10, 10, 'Cliente', '33000167000101', 1)");
    Exec(g_dono, "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cidade) VALUES "
                 "(10, 10, 'CASA \"BOI GORDO\", ATACADO', 'Cuiabá')");
    Exec(g_dono, "INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (2, 'Carteira', 'CA')");
    Exec(g_dono, "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_receber) "
                 "VALUES (1, 'Operador', 'OPERADOR', 1)");
    Exec(g_dono, "UPDATE vorna.config_vorna SET moeda_nacional = 1, ativa_log_auditoria = 0");
    Exec(g_dono,
         "INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
         "codigo_cliente, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, "
         "data_vencimento, valor, codigo_indice, codigo_empenho, id_especie_cobranca, usuario_criacao) "
         "SELECT g, 1, 1, 10, 'NF' || g, 1, 'D', current_date, current_date + (g % 90), current_date + (g % 90), "
         "100 + g % 1000, 1, 5101, 2, 'OPERADOR' FROM generate_series(1, 100000) g");
    Exec(g_dono, "ANALYZE");
}

// The statement the list sent for its last opening, with the values bound
// as the list binds them (their types too).
struct Consulta {
    QByteArray texto;
    std::shared_ptr<data::internal::BindBuf> valores;
};

Consulta TextoDaLista() {
    data::TQuery *q = g_lista->Q_Titulo_Receber;
    const data::ParsedSql p = data::ParseSql(q->SQLText());
    Consulta c;
    c.texto = p.text.toUtf8();
    c.valores = std::make_shared<data::internal::BindBuf>();
    for (int pos : p.positions) {
        const data::TParam &x = q->ParamByName(p.names.at(pos));
        c.valores->add(x.Value, x.DataType);
    }
    c.valores->finish();
    return c;
}

void BM_ListaPesquisa(benchmark::State &state) {
    for (auto _ : state) {
        g_lista->B_Pesquisa->Click();
        benchmark::DoNotOptimize(g_lista->Q_Titulo_Receber->FieldByName("VALOR_ATUALIZADO").AsCurrency());
        g_linhasLista = g_lista->Q_Titulo_Receber->LoadedCount();   // what the grid holds
    }
}

void BM_CursorLibpq(benchmark::State &state) {
    const Consulta c = TextoDaLista();
    const data::internal::BindBuf &b = *c.valores;
    const QByteArray declara = "DECLARE bench_receber NO SCROLL CURSOR FOR " + c.texto;
    for (auto _ : state) {
        bench::Exec(g_sessao, "BEGIN");
        PGresult *r = PQexecParams(g_sessao, declara.constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            bench::Exec(g_sessao, "ROLLBACK");
            return;
        }
        PQclear(r);
        r = PQexec(g_sessao, ("FETCH " + std::to_string(kTela) + " FROM bench_receber").c_str());
        g_linhasCursor = PQntuples(r);
        PQclear(r);
        bench::Exec(g_sessao, "CLOSE bench_receber");
        bench::Exec(g_sessao, "COMMIT");
    }
}

// The same rows the list's first reading holds, read bare as one bounded
// statement (the screenful as the server plans it for those rows).
void BM_LimiteLibpq(benchmark::State &state) {
    const Consulta c = TextoDaLista();
    data::internal::BindBuf b = *c.valores;
    b.add(QVariant(qint64(g_linhasLista > 0 ? g_linhasLista : 100)), data::TFieldType::ftLargeint);
    b.finish();
    const QByteArray limitada =
        "SELECT * FROM (\n" + c.texto + "\n) bench_lista LIMIT $" + QByteArray::number(b.count());
    for (auto _ : state) {
        PGresult *r = PQexecParams(g_sessao, limitada.constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr,
                                   nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            return;
        }
        PQclear(r);
    }
}

// The CSV's list: the titles due in the first 9 of the 90 due days, a tenth
// of them (each row's amounts come from the server's functions, a cost per
// row on both sides); the first screenful keeps every title.
void ListaDoCsv() {
    g_lista->ComboBox1->SetItemIndex(int(receber::CamposPesquisa.indexOf(QStringLiteral("Data Vencimento (Período)"))));
    g_lista->ComboBox1Change(g_lista->ComboBox1);
    const QDate hoje = QDate::fromString(testdb::Scalar(QStringLiteral("SELECT current_date::text")).toString(), Qt::ISODate);
    g_lista->edtDataInicial->SetDate(hoje);
    g_lista->edtDataFinal->SetDate(hoje.addDays(8));
}

void BM_ListaCsv(benchmark::State &state) {
    const QString arquivo = g_pasta->filePath("lista.csv");
    ListaDoCsv();
    for (auto _ : state) {
        g_lista->B_Pesquisa->Click();
        if (!g_lista->ExportaCsv(arquivo)) state.SkipWithError("export failed");
    }
    g_bytesLista = QFile(arquivo).size();
}

// The same columns in the same text as the list writes them.
QString Data(const char *iso) {
    const QString s = QString::fromLatin1(iso);
    return s.size() >= 10 ? s.mid(8, 2) + '/' + s.mid(5, 2) + '/' + s.left(4) : QString();
}

void BM_LibpqCsv(benchmark::State &state) {
    ListaDoCsv();
    g_lista->B_Pesquisa->Click();
    const Consulta c = TextoDaLista();
    const data::internal::BindBuf &b = *c.valores;
    const QString arquivo = g_pasta->filePath("libpq.csv");
    for (auto _ : state) {
        PGresult *r = PQexecParams(g_sessao, c.texto.constData(), b.count(), b.types.data(), b.ptrs.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            return;
        }
        auto col = [&](const char *n) { return PQfnumber(r, n); };
        const int cEmp = col("codigo_empresa"), cChave = col("chave"), cEsp = col("codigo_especie"),
                  cNum = col("numero_titulo"), cDesc = col("descricao_titulo"), cCli = col("codigo_cliente"),
                  cEmpenho = col("codigo_empenho"), cEmi = col("data_emissao"), cVenc = col("data_vencimento"),
                  cOrig = col("data_vencimento_original"), cValor = col("valor"), cBaixa = col("data_baixa"),
                  cRec = col("valor_recebido"), cTipo = col("codigo_tipo_baixa"), cCob = col("descricao_especie_cobranca");
        QByteArray saida = receber::CabecalhoCsv().toUtf8() + "\r\n";
        const int n = PQntuples(r);
        for (int i = 0; i < n; ++i) {
            auto t = [&](int k) { return QString::fromUtf8(PQgetvalue(r, i, k)); };
            auto valor = [&](int k) {
                return receber::ValorCsv(PQgetisnull(r, i, k) ? data::Currency()
                                                               : data::Currency::Parse(QString::fromLatin1(PQgetvalue(r, i, k))));
            };
            saida += receber::LinhaCsv({t(cEmp), t(cChave), t(cEsp), t(cNum), t(cDesc), t(cCli), t(cEmpenho),
                                        Data(PQgetvalue(r, i, cEmi)), Data(PQgetvalue(r, i, cVenc)),
                                        Data(PQgetvalue(r, i, cOrig)), valor(cValor), Data(PQgetvalue(r, i, cBaixa)),
                                        valor(cRec), t(cTipo), t(cCob)})
                         .toUtf8() +
                     "\r\n";
        }
        g_linhasCsv = n;
        PQclear(r);
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(saida);
    }
    QFile lista(g_pasta->filePath("lista.csv")), libpq(arquivo);
    g_bytesLibpq = libpq.size();
    g_mesmosBytes = lista.open(QIODevice::ReadOnly) && libpq.open(QIODevice::ReadOnly) && lista.readAll() == libpq.readAll();
}

} // namespace

BENCHMARK(BM_CursorLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ListaPesquisa)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LimiteLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// every row's amounts come from the server's functions: half a minute a run over 10,000 rows
BENCHMARK(BM_ListaCsv)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LibpqCsv)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;
    QTemporaryDir pasta;
    g_pasta = &pasta;
    ui::ScriptedDialogs dialogos;
    g_lista = ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
    for (ui::TCheckBox *c : {g_lista->CheckBox1, g_lista->CheckBox2, g_lista->CheckBox3})
        c->SetChecked(true);
    g_lista->B_Pesquisa->Click();   // the statement the libpq runs repeat

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d titles: the search read %d rows, the libpq cursor fetched %d\n", kTitulos, g_linhasLista,
                g_linhasCursor);
    if (g_bytesLista > 0 || g_bytesLibpq > 0)
        std::printf("CSV of %lld titles (a tenth, by due date): the list wrote %lld bytes, libpq %lld bytes, %s\n",
                    (long long)g_linhasCsv, (long long)g_bytesLista, (long long)g_bytesLibpq,
                    g_mesmosBytes ? "the same bytes" : "DIFFERENT bytes");
    razao.Ratio("receivables list, first screenful vs bare cursor's first block (aim 2x):", "BM_ListaPesquisa",
                "BM_CursorLibpq");
    razao.Ratio("receivables list, first screenful vs the same rows read bare and bounded (aim 2x):",
                "BM_ListaPesquisa", "BM_LimiteLibpq");
    razao.Ratio("receivables CSV of every row due in the period vs libpq reading and writing it:", "BM_ListaCsv", "BM_LibpqCsv");

    g_lista->Free();
    benchmark::Shutdown();
    return 0;
}
