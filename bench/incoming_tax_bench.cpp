// Incoming item taxes: an invoice's 250 items each recomputed in the item
// editor with every recompute flag (the bases and values of ICMS, IPI, PIS,
// COFINS and ISS, the relieved ICMS under the special regime, the rate
// difference), its DIFAL split calculated and its relief by the billing
// method, then the items saved and the invoice's tax rows rebuilt, in one
// transaction. Against libpq running the same statements with the same
// values (replayed from the protocol trace of a pass of the editor), and
// against reading the rows, writing the same values back and summing the tax
// rows bare (one read, one update per item, one grouped insert). The round
// trips per item are read from the trace.
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "Viagens.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/TributacaoItemEntrada.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

constexpr int kItens = 250;   // the work is per item: more items only add time
// Handed to Abre in main together with seed, whose statements already run on it. The replay and
// the bare benchmark use it too, so neither runs on the connection that is traced and counted.
PGconn *g_conn = nullptr;
// The session the editor's forms work through, taken from biblioteca in main. Captura traces it
// and ContadorViagens counts on it.
PGconn *g_operador = nullptr;
// Set at the end of each repetition of the editor benchmark, so main prints the value of the last
// one. It stays 0 if that benchmark is filtered out on the command line.
double g_viagensPorItem = 0;
std::map<std::string, long> g_comandos;

void exec(const char *sql) {
    bench::Exec(g_conn, sql);
}

// Gives one supplier and one invoice, with exactly one material per item: material g belongs to
// item g. The computed base and value columns of the items are not set here; the first pass of the
// editor fills them.
void seed() {
    exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'MT')");
    exec("INSERT INTO vorna_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
    exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, cpf_cnpj) VALUES "
         "(1, 1, 'J', 'Fornecedor', '61585865000151')");
    exec("INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES "
         "(1, 1, 'Fornecedor', '61585865000151', 'SP')");
    exec("INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES (1, 1, 'C')");
    exec("INSERT INTO vorna_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao) VALUES "
         "(1, '39232190', 'Sacos')");
    exec(QStringLiteral("INSERT INTO vorna_mat.material (codigo_material, nome, id_classificacao_fiscal) SELECT g, "
                        "'Material ' || g, 1 FROM generate_series(1, %1) g")
             .arg(kItens)
             .toUtf8()
             .constData());
    exec("INSERT INTO vorna_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, tipo_natureza) VALUES "
         "(2.556, 'Uso e consumo', 'E', 'FE')");
    exec("INSERT INTO vorna_fis.tipo_credito_pis_cofins VALUES (1, 'Básica')");
    exec("INSERT INTO vorna_fis.tipo_credito_cfop VALUES (2.556, 1)");
    exec("INSERT INTO vorna_fis.base_credito_pis_cofins VALUES (2, 'Insumo')");
    exec("INSERT INTO vorna_fis.base_credito_cfop VALUES (2.556, 2)");
    exec("INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, "
         "codigo_tipo_tributacao, operacao) VALUES ('000', 'Tributada', 0, 1, 'E')");
    exec("INSERT INTO vorna_fis.situacao_tributaria_ipi VALUES ('00', 'Crédito', 'E', 1, 0)");
    exec("INSERT INTO vorna_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao, "
         "codigo_tipo_tributacao) VALUES ('50', 'Crédito', 'E', 1)");
    exec("INSERT INTO vorna_fis.empresa_beneficio_icms VALUES (1, '000', 'MT000001')");
    exec("UPDATE vorna_fis.empresa SET exige_beneficio_fiscal_icms = 1");
    exec("UPDATE vorna.config_vorna SET calculo_faturamento = 'METODO_E'");
    // The header amounts scale with kItens. With 250 items they are 250000 for products, 6250 for
    // discounts, 2500 for extra expenses and 5000 for freight, which is 25, 10 and 20 per item.
    exec(QStringLiteral("INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
                        "nota_entrada, especie, serie, id_categoria_nota_entrada, origem, situacao, data_emissao, "
                        "data_entrada, data_livro, codigo_indice, total_produtos, descontos, despesas_acessorias, frete) "
                        "VALUES (1, 1, 1, 1, 'NFE', '1', 1, 'M', 'F', DATE '2026-11-20', DATE '2026-11-20', "
                        "DATE '2026-11-20', 1, %1, %2, %3, %4)")
             .arg(kItens * 1000)
             .arg(kItens * 25)
             .arg(kItens * 10)
             .arg(kItens * 20)
             .toUtf8()
             .constData());
    // The amounts cycle through seven values: g = 7 gives 1000, g = 1 gives 1000.335 and g = 6
    // gives 1002.01. Some therefore have a third decimal, which makes rounding per item differ
    // from rounding a sum. The rates are the same on every item, so each tax has a single rate to
    // group by.
    exec(QStringLiteral("INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
         "quantidade_conversao, quantidade_und, valor_mercadoria, valor_total, ncm, codigo_natureza_operacao, "
         "codigo_tipo_credito, codigo_base_credito, codigo_situacao_tributaria, situacao_tributaria_ipi, "
         "situacao_tributaria_pis, icms, ipi, aliquota_percentual_pis, aliquota_percentual_cofins, aliquota_iss, "
         "aliquota_desoneracao, possui_resolucao_icms_sefaz, aliquota_estado_origem, aliquota_icms_interno, "
         "diferencial_aliquota, difal_aliquota_icms_destino, difal_aliquota_interestadual, difal_percentual_pobreza, "
         "id_classificacao_fiscal) SELECT g, 1, g, 10, 10, 10, 1000 + g % 7 * 0.335, 1000 + g % 7 * 0.335, "
         "'39232190', 2.556, 1, 2, '000', '00', '50', 12, 5, 1.65, 7.6, 2, 10, 1, 7, 17, 10, 17, 7, 2, 1 "
         "FROM generate_series(1, %1) g")
             .arg(kItens)
             .toUtf8()
             .constData());
    // Gives the planner statistics for the rows just inserted, so that the plans do not depend on
    // when autovacuum gets to them.
    exec("ANALYZE");
}

// ---------------------------------------------------------------- the trace, replayed

// A statement the editor sent, with its values (text; null as nullopt).
struct Comando {
    std::string texto;
    std::vector<std::optional<std::string>> valores;
    // True for text sent as a simple query, which Reproduz sends again with PQexec. That call
    // accepts several statements in one string; PQexecParams accepts only one.
    bool simples = false;
};

// The statements of a stretch of work on the module's connection, read from
// its protocol trace: simple queries and bound statements with their values.
std::vector<Comando> Captura(const std::function<void()> &f) {
    char *buf = nullptr;
    size_t len = 0;
    FILE *trace = open_memstream(&buf, &len);
    PQtrace(g_operador, trace);
    // Has to follow PQtrace, which resets the flags. Without timestamps each message starts with
    // its direction letter, and both the splitting and the filter below rely on that.
    PQsetTraceFlags(g_operador, PQTRACE_SUPPRESS_TIMESTAMPS);
    f();
    // Tracing stops before the stream is closed, since libpq would otherwise keep writing to a
    // closed FILE. The close must in turn come before buf and len are read: open_memstream only
    // guarantees them after a flush or close, and the buffer is then the caller's to free.
    PQuntrace(g_operador);
    std::fclose(trace);
    const std::string t(buf, len);
    std::free(buf);
    // messages start at a line that begins with a direction and a tab
    std::vector<std::string> mensagens;
    size_t ini = 0;
    // A newline alone does not end a message, because SQL text is traced with its own line breaks.
    // The loop runs one step past the last character so that the final message is pushed as well.
    for (size_t p = 0; p <= t.size(); ++p) {
        const bool fim = p == t.size();
        if (fim || (t[p] == '\n' && p + 2 < t.size() && (t[p + 1] == 'F' || t[p + 1] == 'B') && t[p + 2] == '\t')) {
            mensagens.push_back(t.substr(ini, p - ini));
            ini = p + 1;
        }
    }
    // Statement name to SQL text, filled by Parse and looked up by Bind. The unnamed statement has
    // the empty name as its key, so each new unnamed Parse replaces the one before, as it does on
    // the server.
    std::map<std::string, std::string> preparados;
    std::vector<Comando> r;
    for (const std::string &m : mensagens) {
        // Keeps what the client sent (F) and drops the server's answers (B). The fields are
        // direction, length, type and body, separated by tabs; a message such as Sync has no body
        // and so no third tab.
        if (m.rfind("F\t", 0) != 0) continue;
        const size_t tab = m.find('\t', 2);
        if (tab == std::string::npos) continue;
        const size_t tab2 = m.find('\t', tab + 1);
        const std::string tipo = m.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
        const std::string corpo = tab2 == std::string::npos ? std::string() : m.substr(tab2 + 1);
        if (tipo == "Query") {
            // Takes everything from the first quote to the last, since the SQL may hold quoted
            // identifiers of its own.
            const size_t a = corpo.find('"'), b = corpo.rfind('"');
            r.push_back({corpo.substr(a + 1, b - a - 1), {}, true});
        } else if (tipo == "Parse") {
            // The body is the quoted name, the quoted SQL, then parameter type numbers. For ""
            // "SELECT 1" 0 the name is empty and the text is SELECT 1. The text ends at the last
            // quote of the body, so quotes inside the SQL survive.
            const size_t a = corpo.find('"'), b = corpo.find('"', a + 1), c = corpo.find('"', b + 1);
            const size_t fecha = corpo.rfind('"');
            preparados[corpo.substr(a + 1, b - a - 1)] = corpo.substr(c + 1, fecha - c - 1);
        } else if (tipo == "Bind") {
            // The body holds portal, statement name, format codes, then the values, each with its
            // length in front. After the names, 0 2 1 '5' -1 1 0 reads as no formats and two
            // values, "5" and null; the trailing result formats are left unread. Each Bind adds
            // one entry, so a statement prepared once and run 250 times is replayed 250 times.
            size_t p = corpo.find('"');
            p = corpo.find('"', p + 1);               // portal
            const size_t s1 = corpo.find('"', p + 1), s2 = corpo.find('"', s1 + 1);
            Comando c{preparados[corpo.substr(s1 + 1, s2 - s1 - 1)], {}, false};
            p = s2 + 1;
            // Reads the next number and moves p behind it; strtol skips the blanks in between.
            // Calls must follow the order of the fields, even where the result is dropped, as with
            // the format codes.
            auto inteiro = [&]() {
                char *e = nullptr;
                const long v = std::strtol(corpo.c_str() + p, &e, 10);
                p = size_t(e - corpo.c_str());
                return v;
            };
            const long formatos = inteiro();
            for (long k = 0; k < formatos; ++k) inteiro();
            const long n = inteiro();
            for (long k = 0; k < n; ++k) {
                const long tamanho = inteiro();
                // The protocol marks a null with length -1 and no quoted text follows it, so
                // looking for a quote here would run into the next value.
                if (tamanho < 0) {
                    c.valores.push_back(std::nullopt);
                    continue;
                }
                p = corpo.find('\'', p) + 1;
                std::string v;
                // Counts decoded bytes up to the stated length instead of looking for the closing
                // quote, because a value may contain a quote itself. A byte traced as \xNN takes
                // four characters but counts once: a length of 2 with \xc3\xa9 gives the two UTF-8
                // bytes of é.
                while (long(v.size()) < tamanho) {
                    if (corpo[p] == '\\' && p + 3 < corpo.size() && corpo[p + 1] == 'x') {
                        v.push_back(char(std::strtol(corpo.substr(p + 2, 2).c_str(), nullptr, 16)));
                        p += 4;
                    } else {
                        v.push_back(corpo[p++]);
                    }
                }
                ++p;   // the closing quote
                c.valores.push_back(v);
            }
            r.push_back(std::move(c));
        }
    }
    return r;
}

// Sends the statements one at a time in the order they were traced, each waiting for its result,
// so every entry costs a round trip as a separate call.
void Reproduz(const std::vector<Comando> &comandos) {
    for (const Comando &c : comandos) {
        PGresult *r;
        if (c.simples) {
            r = PQexec(g_conn, c.texto.c_str());
        } else {
            std::vector<const char *> v;
            // A null pointer is how PQexecParams receives SQL NULL; an empty string would be a
            // different value. The pointers refer to the strings in comandos, which outlive the
            // call.
            for (const auto &x : c.valores) v.push_back(x ? x->c_str() : nullptr);
            // No types are given, so the server infers them from the statement, and all values
            // travel as text.
            r = PQexecParams(g_conn, c.texto.c_str(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        }
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
}

// ---------------------------------------------------------------- the editor

struct Editor {
    TF_NotasEntrada *lista = ui::CreateForm<TF_NotasEntrada>(nullptr);
    TF_NotasEntradaDetalhe *nota = lista->F_NotasEntradaDetalhe;
    TF_NotasEntradaDetalheItem *e = nota->F_NotasEntradaDetalheItem;
    data::TQuery *i = nota->Q_Item_Entrada;
    Editor() {
        lista->Q_Empresa->Open();
        lista->Q_Empresa->Locate("CODIGO_EMPRESA", 1);
        // The range must include the seeded invoice, which is dated 20 November 2026.
        lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 11, 1));
        lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 11, 30));
        lista->Q_Nota_Entrada->ParamByName("CHAVE").SetValue(1);
        lista->Q_Nota_Entrada->Open();
        nota->MainTable = lista->Q_Nota_Entrada;
        nota->V_PossuiRegimeEspecial = 1;
    }
    ~Editor() { lista->Free(); }
    // every item recomputed, its DIFAL and relief; saved and the tax rows rebuilt
    void Passa() {
        // Closing and reopening rereads the items, so each pass starts from what the previous one
        // stored.
        i->Close();
        i->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(1);
        i->Open();
        e->MainTable = i;
        tributacaoitem::Flags todas;
        todas.pergunta = false;
        todas.atualizaBase = todas.atualizaValorImposto = todas.atualizaBaseIpi = todas.atualizaValorIpi =
            todas.atualizaBasePisCofins = todas.atualizaBaseIss = todas.atualizaValorPis = todas.atualizaValorCofins =
                todas.atualizaValorIss = todas.atualizaValorDesoneracao = true;
        for (i->First(); !i->Eof(); i->Next()) {
            i->Edit();
            e->VerificaSituacao(todas);
            e->CalculaDifalPartilha();
            e->CalculaValorDesoneracao();
            i->Post();
        }
        data::TDatabase *db = data::TDatabase::FindDatabase("Data_Base");
        // The recalculation above is finished before the transaction opens, so it covers only the
        // saving and the rebuild. ApplyUpdates goes first because GeraTributacaoItem is given just
        // the invoice number, not the edited rows. CommitUpdates waits until the database has
        // committed.
        db->StartTransaction();
        i->ApplyUpdates();
        tributacaoitem::GeraTributacaoItem(1);
        db->Commit();
        i->CommitUpdates();
    }
};

// Building the forms happens before the timed loop. The round trips come from an extra pass after
// it, so counting does not add to the measured time.
void BM_ItensRecalculadosNoEditor(benchmark::State &state) {
    Editor ed;
    for (auto _ : state) ed.Passa();
    state.counters["itens"] = kItens;
    long viagens = 0;
    // The map is global and the function runs once per repetition; without this the counts of
    // three repetitions would add up.
    g_comandos.clear();
    {
        // The inner block ends the counter's life before viagens is read below.
        bench::ContadorViagens contador(g_operador, &viagens, &g_comandos);
        ed.Passa();
    }
    // The cast avoids integer division: 1127 trips over 250 items is 4.51, not 4.
    g_viagensPorItem = double(viagens) / kItens;
    state.counters["viagens_por_item"] = g_viagensPorItem;
}

// The statements of one pass of the editor, replayed through libpq.
void BM_ItensMesmasConsultasLibpq(benchmark::State &state) {
    std::vector<Comando> comandos;
    {
        Editor ed;
        // The capture is a full pass that commits, made before timing starts. The form is gone by
        // the time the replay runs.
        comandos = Captura([&] { ed.Passa(); });
    }
    // An empty replay would time nothing and make the ratio in main meaningless.
    if (comandos.empty()) {
        state.SkipWithError("no statement traced");
        return;
    }
    for (auto _ : state) Reproduz(comandos);
    state.counters["comandos"] = double(comandos.size());
}

// The rows read, the same tax values written back one update an item, and
// the tax rows summed by one grouped insert.
void BM_ItensBare(benchmark::State &state) {
    for (auto _ : state) {
        exec("BEGIN");
        // The column order is a contract with the UPDATE below: column 1 becomes $1, the key, and
        // columns 2 to 14 become $2 to $14. A column added to one must be added to the other at
        // the same position.
        PGresult *r = PQexec(g_conn, "SELECT id_item_entrada, base_calculo_icms, valor_icms_nfe, base_calculo_ipi, "
                                     "valor_ipi_nfe, base_calculo_pis, valor_pis_nfe, base_calculo_cofins, "
                                     "valor_cofins_nfe, base_calculo_iss, valor_iss, valor_desoneracao, "
                                     "valor_diferencial_aliquota, difal_valor_icms_destino FROM vorna_mat.item_entrada "
                                     "WHERE sequencial_nota_entrada = 1 ORDER BY id_item_entrada");
        for (int k = 0; k < PQntuples(r); ++k) {
            std::vector<const char *> v;
            // PQgetvalue returns an empty string for a null field, hence the separate null test.
            // The pointers belong to r, so r may be cleared only after the last update.
            for (int c = 0; c < PQnfields(r); ++c) v.push_back(PQgetisnull(r, k, c) ? nullptr : PQgetvalue(r, k, c));
            PGresult *u = PQexecParams(
                g_conn,
                "UPDATE vorna_mat.item_entrada SET base_calculo_icms = $2, valor_icms_nfe = $3, base_calculo_ipi = $4, "
                "valor_ipi_nfe = $5, base_calculo_pis = $6, valor_pis_nfe = $7, base_calculo_cofins = $8, "
                "valor_cofins_nfe = $9, base_calculo_iss = $10, valor_iss = $11, valor_desoneracao = $12, "
                "valor_diferencial_aliquota = $13, difal_valor_icms_destino = $14 WHERE id_item_entrada = $1",
                int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
            PQclear(u);
        }
        PQclear(r);
        // Clears the same five tax types that the insert below writes, so repeated runs replace
        // the rows instead of piling them up.
        exec("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 1 "
             "AND codigo_tipo_imposto IN (1, 2, 3, 4, 11)");
        // UNION ALL matters: items 1 and 8 have equal amounts, and a plain UNION would merge them.
        // Rounding comes before summing, so two bases of 1000.335 give 2000.68 and not 2000.67.
        // With one rate per tax the grouping leaves five rows, and nextval runs once for each of
        // them.
        exec("INSERT INTO vorna_fis.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
             "codigo_tipo_imposto, codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado) "
             "SELECT nextval('vorna_fis.sq_tributacao_entrada'), 1, t, 1, a, sum(round(b, 2)), sum(round(v, 2)) FROM ("
             "SELECT 1 t, icms a, base_calculo_icms b, valor_icms_nfe v FROM vorna_mat.item_entrada "
             "WHERE sequencial_nota_entrada = 1 UNION ALL SELECT 2, ipi, base_calculo_ipi, valor_ipi_nfe "
             "FROM vorna_mat.item_entrada WHERE sequencial_nota_entrada = 1 UNION ALL SELECT 3, "
             "aliquota_percentual_pis, base_calculo_pis, valor_pis_nfe FROM vorna_mat.item_entrada "
             "WHERE sequencial_nota_entrada = 1 UNION ALL SELECT 4, aliquota_percentual_cofins, base_calculo_cofins, "
             "valor_cofins_nfe FROM vorna_mat.item_entrada WHERE sequencial_nota_entrada = 1 UNION ALL SELECT 11, "
             "aliquota_iss, base_calculo_iss, valor_iss FROM vorna_mat.item_entrada WHERE sequencial_nota_entrada = 1"
             ") x GROUP BY t, a");
        exec("COMMIT");
    }
}

} // namespace

// The order of registration counts: this benchmark fills the computed columns that BM_ItensBare
// later reads and writes back. One iteration per repetition keeps each measurement to a single
// pass over the invoice.
BENCHMARK(BM_ItensRecalculadosNoEditor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ItensMesmasConsultasLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ItensBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    // Has to be set before QApplication is built, which picks the platform plugin then. A value
    // already in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        // Lives in an inner block so that it is destroyed before the database is dropped at the
        // end.
        bench::SessaoBiblioteca biblioteca;
        if (!biblioteca.Abre("operador", g_conn, seed)) return 1;
        g_operador = biblioteca.sessao;
        ui::ScriptedDialogs dialogos;

        benchmark::Initialize(&argc, argv);
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        // The benchmarks are named by string, so renaming a function means changing it here as
        // well. The temporary behind c_str() lives until the call returns.
        reporter.Ratio(QStringLiteral("%1 items recomputed (every flag, DIFAL, relief), saved, tax rows rebuilt vs libpq, "
                                      "same statements:")
                           .arg(kItens)
                           .toStdString()
                           .c_str(),
                       "BM_ItensRecalculadosNoEditor", "BM_ItensMesmasConsultasLibpq");
        reporter.Ratio("the same vs reading, writing back and summing the rows bare:", "BM_ItensRecalculadosNoEditor",
                       "BM_ItensBare");
        std::printf("round trips per item: %.2f\n", g_viagensPorItem);
        // Counts of one pass divided by the items: a statement sent for each item shows 1.00,
        // while one sent once per pass is 0.004 and prints as 0.00.
        for (const auto &[comando, k] : g_comandos) std::printf("  %6.2f  %s\n", double(k) / kItens, comando.c_str());
        // every tax row equals its items' amounts at the cent
        const QString conferencia = testdb::Scalar(QStringLiteral(
            "SELECT count(*) FROM (SELECT t.codigo_tipo_imposto, t.aliquota, t.base_calculo FROM vorna_fis.tributacao_entrada t "
            "WHERE t.sequencial_nota_entrada = 1 AND t.codigo_tipo_imposto = 3) t "
            "WHERE t.base_calculo <> (SELECT sum(round(base_calculo_pis, 2)) FROM vorna_mat.item_entrada "
            "WHERE sequencial_nota_entrada = 1)")).toString();
        std::printf("PIS rows that differ from the sum of their items at the cent: %s\n", qPrintable(conferencia));
        benchmark::Shutdown();
    }
    // PostgreSQL refuses to drop a database that still has sessions, so this stays outside the
    // block above.
    testdb::Drop(testdb::Name());
    return 0;
}
