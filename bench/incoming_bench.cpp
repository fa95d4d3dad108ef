// Incoming invoices: the list of 100,000 invoices of a period to its first
// screenful against libpq reading the same statement with the same values
// through a cursor and bounded to the same 100 rows; and an invoice's 1,000 items each posted through the
// invoice editor's fiscal rules and applied, against libpq running the same
// statements with the same values, and against bare reads and writes of the
// same rows (one read of the item, one update). The rules read the CFOP,
// the credit base and type, the category and the three tax situation codes
// and the supplier's entity: eight reads and the update are the round trips
// of an item. Last, the same 1,000 items (and a quarter of them) each shown in the item editor and
// closed (show, item total, stock unit cost over the complement chain, the
// split and batch checks) against libpq running the same statements with the
// same values, and against reading the item rows bare; its round trips per
// item (and per statement) are read from the connection's trace.
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "Viagens.h"
#include "frame/U_Datamodule_Library.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"
#include "incoming/U_RegrasFiscaisEntrada.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QRegularExpression>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

constexpr int kNotas = 100000;
constexpr int kItens = 1000;   // the work is per item: more items only add time
constexpr int kQuarto = kItens / 4;   // the item editor's smaller run (linear: a quarter of the time)
PGconn *g_conn = nullptr;
PGconn *g_operador = nullptr;   // the module's connection

void exec(const char *sql) {
    bench::Exec(g_conn, sql);
}

void seed() {
    exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico', 'MT')");
    exec("INSERT INTO vorna_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
    exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, cpf_cnpj) VALUES "
         "(1, 1, 'J', 'Fornecedor', '04252011000110')");
    exec("INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES "
         "(1, 1, 'Fornecedor', '04252011000110', 'MT')");
    exec("INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES (1, 1, 'C')");
    exec("INSERT INTO vorna_mat.material (codigo_material, nome) VALUES (1, 'Material')");
    exec("INSERT INTO vorna_mat.natureza_operacao VALUES (1.101, 'Compra', 'E')");
    exec("INSERT INTO vorna_fis.tipo_credito_pis_cofins VALUES (1, 'Básica')");
    exec("INSERT INTO vorna_fis.tipo_credito_cfop VALUES (1.101, 1)");
    exec("INSERT INTO vorna_fis.base_credito_pis_cofins VALUES (2, 'Insumo')");
    exec("INSERT INTO vorna_fis.base_credito_cfop VALUES (1.101, 2)");
    exec("INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, "
         "codigo_tipo_tributacao, operacao) VALUES ('000', 'Tributada', 0, 1, 'E')");
    exec("INSERT INTO vorna_fis.situacao_tributaria_ipi VALUES ('00', 'Crédito', 'E', 1, 0)");
    exec("INSERT INTO vorna_fis.situacao_tributaria_pis_cofins VALUES ('50', 'Crédito', 'E', 1, 0, 0)");
    exec("INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, "
         "especie, serie, id_categoria_nota_entrada, origem, situacao, data_emissao, data_entrada, data_livro, "
         "codigo_indice, valor_total) SELECT g, 1, 1, g, 'NFE', '1', 1, 'M', 'F', DATE '2026-01-01' + (g % 300), "
         "DATE '2026-01-01' + (g % 300), DATE '2026-01-01' + (g % 300), 1, 100 + g % 1000 FROM generate_series(1, 100000) g");
    exec(QStringLiteral("INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
         "ncm, codigo_natureza_operacao, codigo_tipo_credito, codigo_base_credito, codigo_situacao_tributaria, "
         "situacao_tributaria_ipi, situacao_tributaria_pis, icms, valor_icms_nfe, ipi, valor_ipi_nfe, "
         "aliquota_percentual_pis, aliquota_percentual_cofins, valor_pis_nfe, valor_cofins_nfe) SELECT g, 1, 1, g, "
         "'01022990', 1.101, 1, 2, '000', '00', '50', 12, 12, 5, 5, 1.65, 7.6, 1.65, 7.6 FROM generate_series(1, %1) g")
             .arg(kItens)
             .toUtf8()
             .constData());
    // the item editor's tabs: the category splits costs, the material keeps batches
    exec("UPDATE vorna_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1");
    // the items are of as many materials, as an invoice's items are
    exec(QStringLiteral("INSERT INTO vorna_mat.material (codigo_material, nome) SELECT g, 'Material ' || g FROM "
                        "generate_series(2, %1) g")
             .arg(kItens)
             .toUtf8()
             .constData());
    exec("UPDATE vorna_mat.material SET utiliza_lote_validade = 'S', codigo_unidade_medida = 'UN'");
    exec("INSERT INTO vorna_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 1, 'Central')");
    exec("UPDATE vorna_mat.item_entrada SET codigo_almoxarifado = 1, quantidade_conversao = quantidade, "
         "quantidade_und = 0, valor_mercadoria = 10, valor_total = 10, codigo_material = id_item_entrada");
    exec("ANALYZE");
}

struct Lista {
    TF_NotasEntrada *f = ui::CreateForm<TF_NotasEntrada>(nullptr);
    Lista() {
        // shown first: the show sets today's period and the current company
        f->Show();
        f->Q_Nota_Entrada->Close();
        f->Q_Empresa->Locate("CODIGO_EMPRESA", 1);
        f->AdrockDateTimeEdit1->SetDate(QDate(2026, 1, 1));
        f->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 31));
        f->Q_Nota_Entrada->ParamByName("CHAVE").SetValue(0);
    }
    ~Lista() { f->Free(); }
};

// The values the list binds, by its parameters' names.
std::vector<std::string> valoresLista(const data::ParsedSql &p) {
    std::vector<std::string> valores;
    for (const QString &n : p.names) {
        const QString u = n.toUpper();
        valores.push_back(u == "CODIGO_EMPRESA" ? "1"
                          : u == "DATA_INICIAL" ? "2026-01-01"
                          : u == "DATA_FINAL"   ? "2026-12-31"
                          : u == "CHAVE"        ? "0"
                                                : "S");
    }
    return valores;
}

// The list's statement in the server's form, with the values the list binds.
void bareFirstBlock(benchmark::State &state) {
    const data::ParsedSql p = data::ParseSql(notasentrada::TextoConsulta().join("\n"));
    const std::vector<std::string> valores = valoresLista(p);
    std::vector<const char *> v;
    for (int pos : p.positions) v.push_back(valores[size_t(pos)].c_str());
    // a cursor of a transaction: a held one outside it would have the server
    // work out every row before the first
    const std::string declare = "DECLARE bench_c NO SCROLL CURSOR FOR " + p.text.toStdString();
    for (auto _ : state) {
        exec("BEGIN");
        PGresult *r = PQexecParams(g_conn, declare.c_str(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            exec("ROLLBACK");
            return;
        }
        PQclear(r);
        r = PQexec(g_conn, "FETCH FORWARD 100 FROM bench_c");
        size_t bytes = 0;
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j) bytes += size_t(PQgetlength(r, i, j));
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
        exec("CLOSE bench_c");
        exec("COMMIT");
    }
}

void BM_ListaBareCursor(benchmark::State &state) {
    bareFirstBlock(state);
}

// The same rows read bare and bounded, as one statement: the list's statement
// as a subquery limited to the first screenful.
void BM_ListaBareLimitada(benchmark::State &state) {
    const data::ParsedSql p = data::ParseSql(notasentrada::TextoConsulta().join("\n"));
    const std::vector<std::string> valores = valoresLista(p);
    std::vector<const char *> v;
    for (int pos : p.positions) v.push_back(valores[size_t(pos)].c_str());
    const std::string sql = "SELECT * FROM (\n" + p.text.toStdString() + "\n) bench_lista LIMIT 100";
    for (auto _ : state) {
        PGresult *r = PQexecParams(g_conn, sql.c_str(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            return;
        }
        size_t bytes = 0;
        for (int i = 0; i < PQntuples(r); ++i)
            for (int j = 0; j < PQnfields(r); ++j) bytes += size_t(PQgetlength(r, i, j));
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
    }
}

void BM_ListaPrimeiraTela(benchmark::State &state) {
    Lista l;
    for (auto _ : state) {
        l.f->Q_Nota_Entrada->Open();
        benchmark::DoNotOptimize(l.f->Q_Nota_Entrada->FieldByName("NOME_CLIENTE_FORNECEDOR").AsString());
        l.f->Q_Nota_Entrada->Close();
    }
}

// Each item in edit, a quantity changed, posted through the fiscal rules; the
// cache applied in one transaction, then rolled back.
void BM_ItensPostadosPelasRegras(benchmark::State &state) {
    Lista l;
    l.f->Q_Nota_Entrada->ParamByName("CHAVE").SetValue(1);
    l.f->Q_Nota_Entrada->Open();
    TF_NotasEntradaDetalhe *d = l.f->F_NotasEntradaDetalhe;
    data::TQuery *i = d->Q_Item_Entrada;
    data::TDatabase *db = data::TDatabase::FindDatabase("Data_Base");
    for (auto _ : state) {
        i->Close();
        i->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(1);
        i->Open();
        for (i->First(); !i->Eof(); i->Next()) {
            i->Edit();
            i->FieldByName("QUANTIDADE").SetValue(i->FieldByName("QUANTIDADE").AsInteger() + 1);
            i->Post();
        }
        db->StartTransaction();
        i->ApplyUpdates();
        db->Rollback();
        i->CancelUpdates();
    }
    state.counters["itens"] = kItens;
}

// The same rows read and written bare: one read of the items, one update each.
void BM_ItensBare(benchmark::State &state) {
    for (auto _ : state) {
        PGresult *r = PQexec(g_conn, "SELECT * FROM vorna_mat.item_entrada WHERE sequencial_nota_entrada = 1 "
                                     "ORDER BY id_item_entrada");
        const int n = PQntuples(r);
        PQclear(r);
        exec("BEGIN");
        for (int k = 1; k <= n; ++k) {
            const std::string id = std::to_string(k), q = std::to_string(k + 1);
            const char *v[] = {q.c_str(), id.c_str()};
            PGresult *u = PQexecParams(g_conn, "UPDATE vorna_mat.item_entrada SET quantidade = $1 WHERE id_item_entrada = $2",
                                       2, nullptr, v, nullptr, nullptr, 0);
            PQclear(u);
        }
        exec("ROLLBACK");
    }
}

// A statement of the module in the server's form, run with libpq: each
// named parameter takes the value `valor` gives for its name.
struct Bare {
    data::ParsedSql p;
    std::string texto;
    explicit Bare(const QString &sql) : p(data::ParseSql(sql)), texto(p.text.toStdString()) {}
    int Run(const std::function<std::string(const QString &)> &valor) const {
        std::vector<std::string> vs;
        for (const QString &n : p.names) vs.push_back(valor(n.toUpper()));
        std::vector<const char *> v;
        for (int pos : p.positions) v.push_back(vs[size_t(pos)].c_str());
        PGresult *r = PQexecParams(g_conn, texto.c_str(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        const int n = PQntuples(r);
        PQclear(r);
        return n;
    }
};

// The same statements with the same values through libpq: the eight reads
// of the rules for each item, then the item's update in one transaction.
void BM_ItensMesmasConsultasLibpq(benchmark::State &state) {
    using namespace regrasfiscais;
    const Bare natureza(sql::NaturezaOperacao()), base(sql::Credito(true)), tipo(sql::Credito(false)),
        categoria(sql::Categoria()), icms(sql::CSTICMS()), ipi(sql::CSTIPI()), pis(sql::CSTPisCofins()),
        pessoa(sql::PessoaFisica()), atualiza(notasentrada::TextoAtualizacaoItem().join("\n"));
    for (auto _ : state) {
        PGresult *r = PQexec(g_conn, "SELECT * FROM vorna_mat.item_entrada WHERE sequencial_nota_entrada = 1 "
                                     "ORDER BY id_item_entrada");
        auto col = [r](int row, const QString &nome) -> std::string {
            const int c = PQfnumber(r, nome.toLower().toUtf8().constData());
            return c < 0 || PQgetisnull(r, row, c) ? std::string() : std::string(PQgetvalue(r, row, c));
        };
        for (int k = 0; k < PQntuples(r); ++k) {
            natureza.Run([&](const QString &) { return col(k, "CODIGO_NATUREZA_OPERACAO"); });
            base.Run([&](const QString &n) {
                return col(k, n == "CREDITO" ? "CODIGO_BASE_CREDITO" : "CODIGO_NATUREZA_OPERACAO");
            });
            tipo.Run([&](const QString &n) {
                return col(k, n == "CREDITO" ? "CODIGO_TIPO_CREDITO" : "CODIGO_NATUREZA_OPERACAO");
            });
            categoria.Run([](const QString &) { return std::string("1"); });
            icms.Run([&](const QString &) { return col(k, "CODIGO_SITUACAO_TRIBUTARIA"); });
            ipi.Run([&](const QString &) { return col(k, "SITUACAO_TRIBUTARIA_IPI"); });
            pis.Run([&](const QString &) { return col(k, "SITUACAO_TRIBUTARIA_PIS"); });
            pessoa.Run([&](const QString &n) {
                return n == "FORNECEDOR" ? std::string("1") : col(k, "SITUACAO_TRIBUTARIA_PIS");
            });
        }
        exec("BEGIN");
        for (int k = 0; k < PQntuples(r); ++k)
            atualiza.Run([&](const QString &n) {
                if (n == "QUANTIDADE") return std::to_string(std::stoll(col(k, "QUANTIDADE")) + 1);
                return col(k, n.startsWith("OLD_") ? n.mid(4) : n);
            });
        exec("ROLLBACK");
        PQclear(r);
    }
}

// The item editor's round trips per item, and those of each statement.
double g_viagensPorItem = 0;
std::map<std::string, long> g_comandosEditor;

// Each item shown in the item editor and closed: the show's reads, the item
// total, the stock unit cost (the chain's two walks and the category's
// return flag), the split check and the batch check.
void ItensMostradosNoEditor(benchmark::State &state, int itens) {
    Lista l;
    l.f->Q_Nota_Entrada->ParamByName("CHAVE").SetValue(1);
    l.f->Q_Nota_Entrada->Open();
    TF_NotasEntradaDetalhe *d = l.f->F_NotasEntradaDetalhe;
    TF_NotasEntradaDetalheItem *e = d->F_NotasEntradaDetalheItem;
    data::TQuery *i = d->Q_Item_Entrada;
    auto percorre = [&] {
        int k = 0;
        for (i->First(); !i->Eof() && k < itens; i->Next(), ++k) {
            i->Edit();
            e->FormShow(nullptr);
            e->Valor_Total(nullptr);
            e->Valor_Unitario(nullptr);
            e->Verifica_Rateio();
            e->LotesConferem();
            i->Cancel();
        }
    };
    for (auto _ : state) {
        i->Close();
        i->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(1);
        i->Open();
        e->MainTable = i;
        percorre();
    }
    state.counters["itens"] = itens;
    // one more pass after the timed ones, its round trips read from the connection's trace
    long viagens = 0;
    std::map<std::string, long> comandos;
    {
        bench::ContadorViagens contador(g_operador, &viagens, &comandos);
        percorre();
    }
    state.counters["viagens_por_item"] = double(viagens) / itens;
    if (itens == kItens) {
        g_comandosEditor = comandos;
        g_viagensPorItem = double(viagens) / itens;
    }
}

// The same statements with the same values through libpq.
void ItensEditorMesmasConsultasLibpq(benchmark::State &state, int itens) {
    auto lista = std::make_unique<Lista>();
    TF_NotasEntradaDetalheItem *e = lista->f->F_NotasEntradaDetalhe->F_NotasEntradaDetalheItem;
    auto texto = [](data::TQuery *q) { return q->SQL().join("\n"); };
    const Bare categoria("SELECT UTILIZA_QUANTIDADE_CAIXA FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA WHERE "
                         "ID_CATEGORIA_NOTA_ENTRADA = :C"),
        objeto("SELECT OBJETO_CUSTO_ITEM_NOTA_ENTRADA FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA WHERE "
               "ID_CATEGORIA_NOTA_ENTRADA = :C"),
        devolucao("SELECT DEVOLUCAO FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA WHERE ID_CATEGORIA_NOTA_ENTRADA = :C"),
        grade("SELECT COMPRA_GRADE FROM VORNA.CONFIG_VORNA"), plano("SELECT PLANO_CONTAS_UNIFICADO FROM VORNA.CONFIG_VORNA"),
        tipo("SELECT CODIGO_TIPO_TRIBUTACAO FROM VORNA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :S"),
        unidade(texto(e->Q_Unidade)), equivalente(texto(e->Q_UndEquivalente)), rateio(texto(e->Q_Objeto_Custo_Empenho)),
        total(texto(e->Q_Total_Custo)), lotes(texto(e->Q_LoteValidade)), totalLote(texto(e->Q_TotalLote)),
        complemento(texto(e->Q_NF_Complementar)), origem(texto(e->Q_NF_Origem)),
        soma("SELECT COALESCE(SUM(VALOR), 0) AS VALOR FROM VORNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE "
             "SEQUENCIAL_NOTA_ENTRADA = CAST(:nota AS numeric) AND CODIGO_MATERIAL = CAST(:material AS numeric) AND "
             "CODIGO_ALMOXARIFADO = CAST(:almoxarifado AS numeric)"),
        descontos("SELECT CAST(COALESCE(SUM(COALESCE(VALOR_DESCONTO_ITEM, 0)), 0) AS varchar) FROM "
                  "VORNA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:nota AS numeric)");
    lista.reset();
    for (auto _ : state) {
        // what the editor reads once for the invoice: its category's three flags, the two settings, the
        // codes' types, the chain's two steps, the items' discounts
        const auto umaVez = [](const QString &) { return std::string("1"); };
        for (const Bare *b : {&categoria, &objeto, &devolucao, &grade, &plano, &tipo, &complemento, &origem})
            b->Run(umaVez);
        descontos.Run(umaVez);
        PGresult *r = PQexec(g_conn, "SELECT * FROM vorna_mat.v_item_entrada WHERE sequencial_nota_entrada = 1 "
                                     "ORDER BY id_item_entrada");
        auto col = [r](int row, const char *nome) -> std::string {
            const int c = PQfnumber(r, nome);
            return c < 0 || PQgetisnull(r, row, c) ? std::string() : std::string(PQgetvalue(r, row, c));
        };
        for (int k = 0; k < PQntuples(r) && k < itens; ++k) {
            auto valor = [&](const QString &n) -> std::string {
                if (n == "C") return "1";
                if (n == "S") return col(k, "codigo_situacao_tributaria");
                if (n == "MATERIAL" || n == "CODIGO_MATERIAL") return col(k, "codigo_material");
                if (n == "ALMOXARIFADO") return col(k, "codigo_almoxarifado");
                if (n == "SEQUENCIAL_ITEM_ENTRADA") return col(k, "sequencial_item_entrada");
                if (n == "VALOR_DESCONTO") return col(k, "valor_desconto_item");
                if (n == "DEVOLUCAO") return "0";
                if (n == "CLI_FOR") return "1";
                return "1";   // the invoice, its company
            };
            // each item: its material's two unit lists, the close's split and batch checks
            for (const Bare *b : {&unidade, &equivalente, &soma, &totalLote}) b->Run(valor);
        }
        PQclear(r);
    }
}

void BM_ItensMostradosNoEditor(benchmark::State &state) {
    ItensMostradosNoEditor(state, kItens);
}
void BM_QuartoDosItensMostradosNoEditor(benchmark::State &state) {
    ItensMostradosNoEditor(state, kQuarto);
}
void BM_ItensEditorMesmasConsultasLibpq(benchmark::State &state) {
    ItensEditorMesmasConsultasLibpq(state, kItens);
}
void BM_QuartoDosItensEditorMesmasConsultasLibpq(benchmark::State &state) {
    ItensEditorMesmasConsultasLibpq(state, kQuarto);
}

// The item rows read bare, once.
void BM_ItensEditorBare(benchmark::State &state) {
    for (auto _ : state) {
        PGresult *r = PQexec(g_conn, "SELECT * FROM vorna_mat.v_item_entrada WHERE sequencial_nota_entrada = 1 "
                                     "ORDER BY id_item_entrada");
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
}

} // namespace

// 250 and 1,000 items: the time an item takes is the same (linear in the item count)
BENCHMARK(BM_QuartoDosItensMostradosNoEditor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_QuartoDosItensEditorMesmasConsultasLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ItensMostradosNoEditor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ItensEditorMesmasConsultasLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ItensEditorBare)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_ListaBareCursor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);   // seconds each, steady
BENCHMARK(BM_ListaBareLimitada)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_ListaPrimeiraTela)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_ItensPostadosPelasRegras)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ItensMesmasConsultasLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ItensBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        bench::SessaoBiblioteca biblioteca;
        if (!biblioteca.Abre("operador", g_conn, seed)) return 1;
        g_operador = biblioteca.sessao;
        ui::ScriptedDialogs dialogos;

        benchmark::Initialize(&argc, argv);
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        reporter.Ratio("100000 invoices, the list's first screenful vs a bare cursor's first block:", "BM_ListaPrimeiraTela",
                       "BM_ListaBareCursor");
        reporter.Ratio("100000 invoices, the list's first screenful vs a bare bounded read of its 100 rows:",
                       "BM_ListaPrimeiraTela", "BM_ListaBareLimitada");
        const auto itens = [](const char *texto, int n) { return QString::fromLatin1(texto).arg(n).toStdString(); };
        reporter.Ratio(itens("%1 items through the fiscal rules and applied vs libpq, same statements:", kItens).c_str(),
                       "BM_ItensPostadosPelasRegras", "BM_ItensMesmasConsultasLibpq");
        reporter.Ratio(itens("%1 items through the fiscal rules and applied vs bare read+update:", kItens).c_str(),
                       "BM_ItensPostadosPelasRegras", "BM_ItensBare");
        std::printf("round trips per item through the rules: 8 reads (CFOP, credit base and type, category, three codes, "
                    "supplier) + 1 update\n");
        reporter.Ratio(itens("%1 items shown in the item editor and closed vs libpq, same statements:", kQuarto).c_str(),
                       "BM_QuartoDosItensMostradosNoEditor", "BM_QuartoDosItensEditorMesmasConsultasLibpq");
        reporter.Ratio(itens("%1 items shown in the item editor and closed vs libpq, same statements:", kItens).c_str(),
                       "BM_ItensMostradosNoEditor", "BM_ItensEditorMesmasConsultasLibpq");
        reporter.Ratio(QStringLiteral("%1 items vs %2 items in the item editor (4.0x is linear):")
                           .arg(kItens)
                           .arg(kQuarto)
                           .toStdString()
                           .c_str(),
                       "BM_ItensMostradosNoEditor", "BM_QuartoDosItensMostradosNoEditor");
        reporter.Ratio(itens("%1 items shown in the item editor and closed vs reading the rows bare:", kItens).c_str(),
                       "BM_ItensMostradosNoEditor", "BM_ItensEditorBare");
        std::printf("round trips per item in the item editor: %.2f\n", g_viagensPorItem);
        // a statement that only rounds a value: "select [comment] round(...)"
        const QRegularExpression soArredonda(QStringLiteral("^\\s*select\\s+(/\\*.*?\\*/\\s*)?round\\s*\\("),
                                             QRegularExpression::CaseInsensitiveOption);
        long arredondamentos = 0;
        for (const auto &[comando, k] : g_comandosEditor) {
            std::printf("  %6.2f  %s\n", double(k) / kItens, comando.c_str());
            if (soArredonda.match(QString::fromStdString(comando)).hasMatch()) arredondamentos += k;
        }
        std::printf("round trips for a rounding alone: %ld\n", arredondamentos);
        benchmark::Shutdown();
    }
    testdb::Drop(testdb::Name());
    return 0;
}
