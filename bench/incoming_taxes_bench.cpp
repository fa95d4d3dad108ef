// Incoming invoices as a screen: the list of 100,000 invoices of a period to
// its first screenful with the rows' situation colours drawn, against libpq
// reading the same statement with the same values through a held cursor; and
// an invoice of 2,000 items opened from the list in the invoice editor to its
// taxes grid and "Outros Impostos", a summary row changed and saved through
// its editor, against libpq running the same statements with the same values,
// and against reading the items bare and grouping their taxes in the client.
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheTributacao.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <QApplication>

#include <map>
#include <tuple>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

// Times two paths through the incoming-invoice screens beside plain libpq doing comparable work,
// all in one process and against one seeded database. main opens the session, whose connection
// g_conn carries both the seed and the libpq side, and publishes the dialog script through
// g_dialogos for the editor path. The list benchmarks stand alone, but BM_NotaAteTributacao fills
// g_consultas, which BM_NotaAteTributacaoLibpq replays, so the first has to run before the second.
// The reporter then pairs the results by benchmark name.
constexpr int kItens = 2000;
// The libpq side repeats this number as a literal in its FETCH, and the seed repeats kItens in its
// generate_series, so a change here has to be made there too.
constexpr int kTela = 100;   // rows of a first screenful
PGconn *g_conn = nullptr;
ui::ScriptedDialogs *g_dialogos = nullptr;

void exec(const char *sql) {
    bench::Exec(g_conn, sql);
}

void seed() {
    exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'MT')");
    exec("INSERT INTO vorna_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
    exec("INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf) VALUES "
         "(1, 'Fornecedor', '04252011000110', 'MT')");
    exec("INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES (1, 1, 'C')");
    exec("INSERT INTO vorna_mat.material (codigo_material, nome) VALUES (1, 'Material')");
    // The three codes and rates return in the tributacao_entrada rows at the end of the seed: 20
    // at 1.2, 21 at 0.1 and 22 at 0.2.
    exec("INSERT INTO vorna_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte,"
         " tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao) VALUES (20, 'FUNRURAL', 1, 1, 'F', 1.2),"
         " (21, 'RAT', 1, 1, 'F', 0.1), (22, 'SENAR', 1, 1, 'F', 0.2)");
    // closed, cancelled and denied invoices, some closed by a written-off divergence
    exec("INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
         "especie, serie, id_categoria_nota_entrada, origem, situacao, data_emissao, data_entrada, data_livro, "
         "codigo_indice, valor_total, data_baixa_divergencia) SELECT g, 1, 1, g, 'NFE', '1', 1, 'M', "
         "(ARRAY['F', 'F', 'C', 'R'])[1 + g % 4], DATE '2026-01-01' + (g % 300), DATE '2026-01-01' + (g % 300), "
         "DATE '2026-01-01' + (g % 300), 1, 100 + g % 1000, CASE WHEN g % 10 = 3 THEN TIMESTAMP '2026-06-01 10:00' END "
         "FROM generate_series(1, 100000) g");
    // the items of invoice 1 at four ICMS rates, with IPI, PIS and COFINS
    exec("INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
         "codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, icms, base_calculo_icms, "
         "valor_icms_nfe, ipi, base_calculo_ipi, valor_ipi_nfe, aliquota_percentual_pis, base_calculo_pis, "
         "valor_pis_nfe, aliquota_percentual_cofins, base_calculo_cofins, valor_cofins_nfe) SELECT g, 1, 1, 1, '000', "
         "'00', '50', (ARRAY[4, 7, 12, 17])[1 + g % 4], 10 + g % 7, (10 + g % 7) * (ARRAY[4, 7, 12, 17])[1 + g % 4] / "
         "100.0, 5, 10, 0.5, 1.65, 10, 0.165, 7.6, 10, 0.76 FROM generate_series(1, 2000) g");
    exec("INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, "
         "codigo_tipo_tributacao, operacao) VALUES ('000', 'Tributada', 0, 1, 'E')");
    // This insert and the next give no column list, so their values follow the tables' column
    // order and break if that order changes.
    exec("INSERT INTO vorna_fis.situacao_tributaria_ipi VALUES ('00', 'Crédito', 'E', 1, 0)");
    exec("INSERT INTO vorna_fis.situacao_tributaria_pis_cofins VALUES ('50', 'Crédito', 'E', 1, 0, 0)");
    // Runs once the items of invoice 1 and the three situation tables are filled, and before the
    // withheld taxes below are added by hand.
    exec("SELECT pkg_tributacao_entrada.gera_tributacao_item(1)");
    // Each credited tax is the rate applied to the base: 1.2 % of 124000 is 1488, 0.1 % is 124 and
    // 0.2 % is 248.
    exec("INSERT INTO vorna_fis.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado) VALUES "
         "(nextval('vorna_fis.sq_tributacao_entrada'), 1, 20, 1, 1.2, 124000, 1488), "
         "(nextval('vorna_fis.sq_tributacao_entrada'), 1, 21, 1, 0.1, 124000, 124), "
         "(nextval('vorna_fis.sq_tributacao_entrada'), 1, 22, 1, 0.2, 124000, 248)");
    // Comes after the last insert, so that the planner knows the 100,000 invoices and 2,000 items
    // instead of guessing at freshly filled tables.
    exec("ANALYZE");
}

// Owns the list form from creation to Free, so it is handed on by reference: a copy would free the
// same form twice. The constructor leaves the query closed with its filters set, and the caller
// decides when to open it. The list benchmarks keep chave at 0; the editor benchmark passes 1, the
// invoice that the seed gave its items.
struct Lista {
    TF_NotasEntrada *f = ui::CreateForm<TF_NotasEntrada>(nullptr);
    explicit Lista(qint64 chave = 0) {
        // shown first: the show sets today's period and the current company
        f->Show();
        // Closed before the filters change, so that the caller's Open runs the statement afresh
        // with the values set below.
        f->Q_Nota_Entrada->Close();
        f->Q_Empresa->Locate("CODIGO_EMPRESA", 1);
        // The period has to cover the seed: its dates run from 1 January 2026 (g % 300 = 0) to 27
        // October 2026 (g % 300 = 299), so no invoice falls outside it.
        f->AdrockDateTimeEdit1->SetDate(QDate(2026, 1, 1));
        f->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 31));
        f->Q_Nota_Entrada->ParamByName("CHAVE").SetValue(chave);
    }
    ~Lista() { f->Free(); }
};

// ---------------------------------------------------------------- the list

void BM_ListaComCores(benchmark::State &state) {
    // Built outside the loop, so creating and showing the form is not timed; an iteration runs
    // from Open to Close.
    Lista l;
    data::TQuery *q = l.f->Q_Nota_Entrada;
    ui::TDBGridColumns *colunas = l.f->DBGrid1->Columns();
    long fechadas = 0;
    for (auto _ : state) {
        q->Open();
        // each cell of the first screenful: its text and its colour
        int linha = 0;
        // Stops at kTela rows or at the end of the data, whichever comes first, so rows past the
        // first screenful are never visited here.
        for (q->First(); !q->Eof() && linha < kTela; q->Next(), ++linha)
            for (int c = 0; c < colunas->Count(); ++c) {
                ui::TGridDrawCell cell;
                cell.DataSet = q;
                cell.Row = linha;
                cell.Column = c;
                cell.Text = colunas->Items(c)->Field()->DisplayText();
                // The draw handler is called directly, without a grid painting itself, and the
                // colour it leaves in the cell is what the next line examines.
                l.f->DBGrid1->OnDrawColumnCell(nullptr, cell);
                // Counts cells, not rows: a closed invoice adds one for each column drawn in the
                // colour of the closed check box.
                if (cell.TextColor == l.f->CkbFechadas->Font()->Color()) ++fechadas;
            }
        q->Close();
    }
    // Half of the seeded invoices have situation F (g % 4 of 0 or 1), so a count of zero means
    // that the rows or their colouring are missing and the timing would be worthless.
    if (fechadas == 0) state.SkipWithError("no row drawn");
    benchmark::DoNotOptimize(fechadas);
}

// Opens the list once, untimed, to learn its statement and values, then times declare, fetch and
// close over g_conn.
void BM_ListaCursorLibpq(benchmark::State &state) {
    // the statement and values the list sent, run the same way
    Lista l;
    l.f->Q_Nota_Entrada->Open();
    const bench::Consulta c = bench::DaConsulta(l.f->Q_Nota_Entrada);
    l.f->Q_Nota_Entrada->Close();
    // Holds bare pointers into c.valores, so c has to stay alive and unchanged for as long as the
    // loop uses them.
    std::vector<const char *> v;
    for (const QByteArray &b : c.valores) v.push_back(b.constData());
    // WITH HOLD lets the cursor outlive the transaction of its own DECLARE, as no BEGIN surrounds
    // it. The price is that the server stores the whole result at that commit, so the time covers
    // far more than the 100 rows fetched.
    const QByteArray declare = "DECLARE bench_c NO SCROLL CURSOR WITH HOLD FOR " + c.texto;
    for (auto _ : state) {
        PGresult *r = PQexecParams(g_conn, declare.constData(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            return;
        }
        PQclear(r);
        r = PQexec(g_conn, "FETCH FORWARD 100 FROM bench_c");
        size_t bytes = 0;
        // Walks the length of each field, so that the client side touches the fetched rows too.
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j) bytes += size_t(PQgetlength(r, i, j));
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
        // Frees the name bench_c; without it the DECLARE of the next iteration would fail, since a
        // held cursor lasts until it is closed or the session ends.
        exec("CLOSE bench_c");
    }
}

// ---------------------------------------------------------------- the invoice's taxes

// The statements the path sent, captured once, with their values.
std::vector<bench::Consulta> g_consultas;

// The list's change command opens the editor; in it, the taxes page (the
// summary grid and "Outros Impostos"), "M&odifica" on the first summary row,
// its remarks changed and saved; the editor is left without saving.
void Percorre(Lista &l, int volta, bool captura) {
    // Both editor forms are read before the click that opens them, so they must already exist once
    // the list form is built.
    TF_NotasEntradaDetalhe *d = l.f->F_NotasEntradaDetalhe;
    TF_NotasEntradaDetalheTributacao *t = d->F_NotasEntradaDetalheTributacao;
    ui::ScriptedDialogs *dlg = g_dialogos;
    // Called for each modal form, and so entered twice in one pass: first for the editor d, then,
    // from inside that call, for the tax form t that b_update_tributacaoClick opens. The branch on
    // f tells them apart.
    dlg->OnModal = [&](ui::TCustomForm *f) {
        if (f == d) {
            d->PageControl1->SetActivePage(d->TabSheetTributacao);
            // The change handler is called by hand, so loading the taxes page does not depend on
            // SetActivePage raising the event.
            d->PageControl1Change(d->PageControl1);
            benchmark::DoNotOptimize(d->Q_Outra_Tributacao->RecordCount());
            d->b_update_tributacaoClick(d->b_update_tributacao);
            // The order of this list matters: the libpq benchmark takes index 1 as the summary
            // grid and reads the row to update from it.
            if (captura)
                for (data::TQuery *q : {d->Q_Item_Entrada, d->Q_Grid_Tributacao, d->Q_Outra_Tributacao, d->Q_Divergencia})
                    g_consultas.push_back(bench::DaConsulta(q));
            f->SetModalResult(ui::mrCancel);
        } else if (f == t) {
            // The pass number makes the text differ from pass to pass ("revisada 0", "revisada
            // 1"), so each save carries a changed value.
            d->Q_Grid_Tributacao->FieldByName("OBSERVACOES").SetAsString(QStringLiteral("revisada %1").arg(volta));
            t->B_Grava->Click();
        }
    };
    l.f->B_Altera->Click();
    // The handler captures this function's locals by reference, so it is removed before they go
    // out of scope.
    dlg->OnModal = nullptr;
}

void BM_NotaAteTributacao(benchmark::State &state) {
    Lista l(1);
    l.f->Q_Nota_Entrada->Open();
    int volta = 0;
    // The function runs again for each repetition; without the clear, the captured statements
    // would pile up, four more each time.
    g_consultas.clear();
    // An untimed first pass that captures the statements and also warms the forms and the server's
    // cache for the timed ones.
    Percorre(l, volta++, true);
    // Statements are captured inside the editor's modal call, so an empty list means that the call
    // never came.
    if (g_consultas.empty()) {
        state.SkipWithError("the editor did not open");
        return;
    }
    for (auto _ : state) Percorre(l, volta++, false);
    state.counters["itens"] = kItens;
}

// The same statements with the same values through libpq: the category's
// reads, the two lookups, the items, the tax rows, the other taxes and the
// divergences, then the summary row's update in its transaction.
void BM_NotaAteTributacaoLibpq(benchmark::State &state) {
    // Fails this way when a filter selects this benchmark alone, as the statements come from an
    // earlier one in the same process.
    if (g_consultas.empty()) {
        state.SkipWithError("run BM_NotaAteTributacao first");
        return;
    }
    const char *leves[] = {
        "SELECT ATUALIZA_ESTOQUE_ENTRADA FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1",
        "SELECT PLANO_CONTAS_UNIFICADO FROM VORNA.CONFIG_VORNA",
        "SELECT COALESCE(POSSUI_REGIME_ESPECIAL, 0), COALESCE(NOTA_TRANSFERENCIA_ICMS, 0), "
        "COALESCE(REALIZAR_APONTAMENTO_RET_REM, 0), COALESCE(DEVOLUCAO, 0) FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA "
        "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1",
        "SELECT POSSUI_CHAVE_ACESSO FROM VORNA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = '55'",
        "SELECT SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY DESCRICAO",
        "SELECT CODIGO_INDICE, DESCRICAO FROM VORNA_FIN.INDICE ORDER BY DESCRICAO",
        "SELECT CODIGO_PAIS_EMPRESA FROM VORNA.CONFIG_VORNA"};
    // Parameters $1 to $8 follow the order of the column names picked from the summary row below;
    // the two lists have to change together.
    const QByteArray atualiza =
        "UPDATE VORNA_FIS.TRIBUTACAO_ENTRADA SET CODIGO_TIPO_TRIBUTACAO = $1, CODIGO_TIPO_IMPOSTO = $2, "
        "BASE_CALCULO = $3, ALIQUOTA = $4, IMPOSTO_CREDITADO = $5, ALIQUOTA_ICMS_CORRESP = $6, OBSERVACOES = $7 "
        "WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = $8";
    int volta = 0;
    for (auto _ : state) {
        for (const char *s : leves) PQclear(PQexec(g_conn, s));
        std::vector<std::string> linha;
        for (const bench::Consulta &c : g_consultas) {
            std::vector<const char *> v;
            for (const QByteArray &b : c.valores) v.push_back(b.constData());
            PGresult *r = PQexecParams(g_conn, c.texto.constData(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
            size_t bytes = 0;
            for (int i = 0; i < PQntuples(r); ++i)
                for (int j = 0; j < PQnfields(r); ++j) bytes += size_t(PQgetlength(r, i, j));
            benchmark::DoNotOptimize(bytes);
            // the summary's first row, as the editor changes it
            if (&c == &g_consultas[1] && PQntuples(r) > 0)
                for (const char *n : {"codigo_tipo_tributacao", "codigo_tipo_imposto", "base_calculo", "aliquota",
                                      "imposto_creditado", "aliquota_icms_corresp", "observacoes",
                                      "sequencial_tributacao_entrada"}) {
                    // PQfnumber gives -1 for a column the result lacks. Such a column and a NULL
                    // both become an empty string here, which the update later sends as NULL.
                    const int k = PQfnumber(r, n);
                    linha.emplace_back(k < 0 || PQgetisnull(r, 0, k) ? "" : PQgetvalue(r, 0, k));
                }
            PQclear(r);
        }
        // Eight values are present only if the summary returned a row; with an empty summary the
        // update is left out.
        if (linha.size() == 8) {
            // Index 6 is observacoes, the field the editor path changes too; the counter keeps the
            // text new on each pass.
            linha[6] = "libpq " + std::to_string(volta++);
            std::vector<const char *> v;
            for (const std::string &s : linha) v.push_back(s.empty() ? nullptr : s.c_str());
            exec("BEGIN");
            PQclear(PQexecParams(g_conn, atualiza.constData(), 8, nullptr, v.data(), nullptr, nullptr, 0));
            exec("COMMIT");
        }
    }
}

// The items read bare and their taxes grouped in the client, by kind and rate.
void BM_ItensAgrupadosBare(benchmark::State &state) {
    for (auto _ : state) {
        PGresult *r = PQexec(g_conn, "SELECT icms, base_calculo_icms, valor_icms_nfe, ipi, base_calculo_ipi, "
                                     "valor_ipi_nfe, aliquota_percentual_pis, base_calculo_pis, valor_pis_nfe, "
                                     "aliquota_percentual_cofins, base_calculo_cofins, valor_cofins_nfe FROM "
                                     "vorna_mat.item_entrada WHERE sequencial_nota_entrada = 1");
        // Keyed by tax kind and the rate as text. The seed yields seven groups: four ICMS rates
        // and one each for IPI, PIS and COFINS.
        std::map<std::pair<int, std::string>, std::pair<double, double>> grupos;
        for (int i = 0; i < PQntuples(r); ++i)
            for (int k = 0; k < 4; ++k) {
                // The columns come in threes of rate, base and value, so k = 2 reads columns 6, 7
                // and 8, the PIS. Item 1 adds 11 to the base and 0.77 to the value of the ICMS
                // group at 7 %.
                auto &g = grupos[{k + 1, PQgetvalue(r, i, 3 * k)}];
                g.first += std::atof(PQgetvalue(r, i, 3 * k + 1));
                g.second += std::atof(PQgetvalue(r, i, 3 * k + 2));
            }
        benchmark::DoNotOptimize(grupos.size());
        PQclear(r);
    }
}

} // namespace

BENCHMARK(BM_ListaComCores)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_ListaCursorLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);   // seconds each, steady
// Benchmarks run in the order they are registered, so this line has to stay above the libpq one
// that replays its statements.
BENCHMARK(BM_NotaAteTributacao)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_NotaAteTributacaoLibpq)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_ItensAgrupadosBare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

int main(int argc, char **argv) {
    // Has to precede QApplication, which picks its platform plugin on construction; a value
    // already in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        bench::SessaoBiblioteca biblioteca;
        // seed writes through g_conn, so the connection has to be in place by the time Abre calls
        // it.
        if (!biblioteca.Abre("operador", g_conn, seed)) return 1;
        ui::ScriptedDialogs dialogos;
        g_dialogos = &dialogos;

        benchmark::Initialize(&argc, argv);
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        // The names must match the registered functions exactly, as the reporter finds the results
        // by them.
        reporter.Ratio("100000 invoices, first screenful with row colours vs libpq held cursor:", "BM_ListaComCores",
                       "BM_ListaCursorLibpq");
        reporter.Ratio("2000-item invoice to its taxes, a summary row saved vs libpq, same statements:",
                       "BM_NotaAteTributacao", "BM_NotaAteTributacaoLibpq");
        reporter.Ratio("2000-item invoice to its taxes, a summary row saved vs items read and grouped bare:",
                       "BM_NotaAteTributacao", "BM_ItensAgrupadosBare");
        benchmark::Shutdown();
    }
    // Placed after the inner block, so that the session and dialog objects are destroyed first;
    // PostgreSQL refuses an ordinary drop while others are connected to the database.
    testdb::Drop(testdb::Name());
    return 0;
}
