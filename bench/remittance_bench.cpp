// Remittances of a 5,000-item batch read from the database, one per layout
// family: CNAB 240 (Bradesco 240 and Itaú, lotes of their own), Pagfor,
// Safra, Citibank and Unibanco (one file without lotes). The run is timed
// without tracing, its round trips counted in a separate traced run, and
// beside it the bare cost of reading the same items with libpq and writing
// the same bytes, with the ratio.
#include "bankfiles/remittance/ExecucaoRemessa.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Bradesco.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Citibank.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Itau.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Safra.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Unibanco.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"
#include "Viagens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <cstring>

namespace {

constexpr int kItens = 5000;   // the work is per item: more items only add time
PGconn *g_conn = nullptr;
data::TDatabase *g_db = nullptr;
QTemporaryDir *g_pasta = nullptr;

void exec(PGconn *c, const QString &sql) {
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

QString arquivo(const QString &p) {
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The demo rows plus one batch of kItens title items over five lotes (credits,
// TEDs, slips, DARF and GPS). The slips carry one bar code whose check digit
// is right.
void semeia() {
    PGconn *c = testdb::Connect("vorna");
    exec(c, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES "
            "(1, 'Frigorífico Serra Azul Ltda', '12457836000107'), (7, 'Confinamento Boa Vista', "
            "'45781293000120')");
    exec(c, arquivo(ERP_SOURCE_DIR "/db/demo/40_remessa.sql") + arquivo(ERP_SOURCE_DIR "/db/demo/41_remessa_bancos.sql"));
    exec(c, QString("UPDATE vorna_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = '%1/'")
                .arg(g_pasta->path()));
    exec(c, "INSERT INTO vorna_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, "
            "sequencial_conta_corrente, "
            "numero_pagamento, data_pagamento, tipo, situacao) VALUES (50, 1, 3, 500, DATE '2026-12-28', "
            "'E', 'A')");
    exec(c, QString("INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                    "codigo_fornecedor, numero_titulo, "
                    "origem, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, "
                    "multa, mora_diaria, "
                    "desconto, desconto_diario, abatimento, despesas, taxa_boleto) "
                    "SELECT 10000 + g, 1, 501 + g % 4, (g * 7)::text || '-1', 'D', DATE '2026-12-01', DATE "
                    "'2026-12-28', "
                    "DATE '2026-12-28', 100 + g % 900, 1, 0, 0, 0, 0, 0, 0, 0 FROM generate_series(1, %1) g")
                .arg(kItens));
    exec(c,
         QString(
             "INSERT INTO vorna_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
             "sequencial_titulo_pagar, valor, "
             "codigo_banco_modalidade, modalidade_pagamento, finalidade_doc, tipo_documento, "
             "codigo_banco_fornecedor, "
             "codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, "
             "digito_conta_fornecedor, "
             "tipo_conta, fator_vencimento, valor_documento, campo_livre, digito_codigo_barra, codigo_barra_boleto, "
             "codigo_indice, nosso_numero, "
             "carteira, receita_bruta, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, "
             "nome_contribuinte, exercicio) "
             "SELECT 10000 + g, 10000 + g, 100 + g % 900, 237, (ARRAY['01','41','31','16','17'])[1 + g % 5], "
             "1, '01', "
             "CASE WHEN g % 5 = 2 THEN '341' ELSE '237' END, '2290', '7', (70000 + g)::text, '4', 1, '1674', "
             "812.37, "
             // bar codes whose check digit holds for the bank that issued each slip
             "'1570012345678901234567890', CASE WHEN g % 5 = 2 THEN '1' ELSE '7' END, "
             "CASE WHEN g % 5 = 2 THEN '34191167400000812371570012345678901234567890' "
             "ELSE '23797167400000812371570012345678901234567890' END, 1, '157/' || g, '157', "
             "NULL, '0561', '1', '12457836000107', "
             "'Frigorífico Serra Azul Ltda', '30112026' FROM generate_series(1, %1) g")
             .arg(kItens)
             .replace("receita_bruta, ", "valor_receita_bruta_acumulada, "));
    exec(c, QString("INSERT INTO vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                    "sequencial_pagamento, "
                    "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor) "
                    "SELECT 10000 + g, 50, 10000 + g, 10000 + g, 100 + g % 900 FROM generate_series(1, %1) g")
                .arg(kItens));
    exec(c, "ANALYZE");
    PQfinish(c);
}

using Gerador = void (*)(TF_Enviar_Pagamento_Banco *&, TF_Enviar_Pagamento_Banco_Senha *);

// A layout family: its generator, the paying account of the demo rows whose
// bank writes it, the batch's five kinds of item in the bank's own codes
// (credit, transfer, slip and two tributes or their stand-ins) and the layout
// bank 237 sends meanwhile.
struct Familia {
    const char *nome;
    Gerador gera;
    int conta;
    const char *modalidades;
    const char *leiaute237;
};

const Familia kFamilias[] = {
    {"bradesco240", &GeraPagamentoEletronicoBradescoCnab240, 3, "'01','41','31','16','17'", "CNAB 240"},
    {"itau", &GeraPagamentoEletronicoItau, 5, "'01','41','31','16','17'", "CNAB 240"},
    {"pagfor", &GeraPagamentoEletronicoBradesco, 10, "'01','03','31','01','03'", "CNAB 500"},
    {"safra", &GeraPagamentoEletronicoSafra, 11, "'CC','TED','COB','CHQ','DOC'", "CNAB 240"},
    {"citibank", &GeraPagamentoEletronicoCitibank, 9, "'001','001','031','001','001'", "CNAB 240"},
    {"unibanco", &GeraPagamentoEletronicoUnibanco, 12, "'01','01','31','06','07'", "CNAB 240"},
};

// Batch 50 in the family's account and codes (once for the family's two
// benchmarks when they run one after the other).
void prepara(const Familia &f) {
    static const Familia *preparada = nullptr;
    if (preparada == &f) return;
    preparada = &f;
    exec(g_conn, QString("UPDATE vorna_fin.titulo_pagar_modalidade SET modalidade_pagamento = "
                         "(ARRAY[%1])[1 + (id_titulo_pagar_modalidade - 10000) %% 5] "
                         "WHERE id_titulo_pagar_modalidade > 10000")
                     .arg(QString::fromLatin1(f.modalidades))
                     .replace("%%", "%"));
    exec(g_conn, QString("UPDATE vorna_fin.banco SET leiaute_pagfor = '%1', remessa_pagamento_eletronico = '%2' "
                         "WHERE codigo_banco = 237")
                     .arg(QString::fromLatin1(f.leiaute237),
                          QString::fromLatin1(f.leiaute237) == "CNAB 500" ? "bradesco" : "bradescocnab240"));
}

// Batch 50 back to approved in the account, the folder emptied.
void reabre(int conta) {
    exec(g_conn, QString("UPDATE vorna_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL, "
                         "sequencial_conta_corrente = %1 WHERE sequencial_pagamento = 50")
                     .arg(conta));
    for (const QString &f : QDir(g_pasta->path()).entryList(QDir::Files))
        QFile::remove(g_pasta->filePath(f));
}

QString ultimoArquivo() {
    const QStringList f = QDir(g_pasta->path()).entryList({"*.REM"}, QDir::Files);
    return f.isEmpty() ? QString() : g_pasta->filePath(f.first());
}

// One run of the bank's generator on batch 50; false when it did not end with "gerado !".
bool gera(Gerador g, ui::ScriptedDialogs &dialogos, long *viagens) {
    TF_Enviar_Pagamento_Banco form(nullptr);
    TF_Enviar_Pagamento_Banco_Senha dialogo(nullptr);
    form.AbrePagamentos("A");
    form.LocalizaPagamento(50);
    form.AbreParametro();
    try {
        bench::ContadorViagens contador(g_conn, viagens);
        TF_Enviar_Pagamento_Banco *f = &form;
        g(f, &dialogo);
    } catch (const data::EAbort &) {
        // stopped after its message: the run wrote no file
    }
    const bool ok = !dialogos.Texts().isEmpty() && dialogos.Texts().last().endsWith(" gerado !");
    dialogos.ClearMessages();
    return ok;
}

// Seconds per run, by benchmark name, for the ratios printed at the end.
std::map<std::string, double> g_segundos;
// The file each family's run wrote, by family.
std::map<std::string, QByteArray> g_arquivos;

QByteArray Conteudo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void registra(benchmark::State &state, const std::string &nome, double segundos, int execucoes) {
    if (execucoes) g_segundos[nome] = segundos / execucoes;
    state.SetItemsProcessed(state.iterations() * kItens);
}

void BM_Remessa(benchmark::State &state, const Familia &f) {
    const Gerador g = f.gera;
    const int conta = f.conta;
    const std::string nome = f.nome;
    prepara(f);
    ui::ScriptedDialogs dialogos;
    double segundos = 0;
    int execucoes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reabre(conta);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = gera(g, dialogos, nullptr);
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++execucoes;
        if (!ok) {
            state.SkipWithError(("the run did not write its file: " + dialogos.Texts().join(" | ").toStdString()).c_str());
            break;
        }
    }
    registra(state, nome, segundos, execucoes);
    // Round trips in a run of its own, traced, outside the timing; its file
    // is the one the bare run writes again.
    reabre(conta);
    long viagens = 0;
    if (gera(g, dialogos, &viagens)) {
        state.counters["viagens_por_execucao"] = double(viagens);
        state.counters["viagens_por_item"] = double(viagens) / kItens;
        g_arquivos[nome] = Conteudo(ultimoArquivo());
    }
}

// What the run cannot do without: the batch's items read with bare libpq
// through the host's item statement, and the same bytes written to a file.
void BM_Base(benchmark::State &state, const Familia &f) {
    const Gerador g = f.gera;
    const int conta = f.conta;
    const std::string nome = std::string("base_") + f.nome;
    prepara(f);
    // the bytes of the family's run, or of a run of its own when it ran alone
    if (!g_arquivos.count(f.nome)) {
        ui::ScriptedDialogs dialogos;
        reabre(conta);
        gera(g, dialogos, nullptr);
        g_arquivos[f.nome] = Conteudo(ultimoArquivo());
    }
    const QByteArray bytes = g_arquivos[f.nome];
    const QByteArray sql = TF_Enviar_Pagamento_Banco::SQLArquivoBase()
                               .replace(":DATA_PAGAMENTO", "$2::date")
                               .replace(":SEQUENCIAL_PAGAMENTO", "$1::numeric")
                               .toUtf8();
    const char *valores[] = {"50", "2026-12-28"};
    double segundos = 0;
    int execucoes = 0;
    long campos = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        PGresult *r = PQexecParams(g_conn, sql.constData(), 2, nullptr, valores, nullptr, nullptr, 0);
        const int n = PQntuples(r), m = PQnfields(r);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j)
                campos += PQgetlength(r, i, j);
        PQclear(r);
        QFile f(g_pasta->filePath("BASE.REM"));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++execucoes;
    }
    benchmark::DoNotOptimize(campos);
    registra(state, nome, segundos, execucoes);
}

// Each family's run beside the bare reading and writing of its items and bytes.
void Registra() {
    for (const Familia &f : kFamilias) {
        benchmark::RegisterBenchmark((std::string("BM_Remessa/") + f.nome).c_str(), BM_Remessa, f)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("BM_Base/") + f.nome).c_str(), BM_Base, f)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    }
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testdb::Reset();
    QTemporaryDir pasta;
    g_pasta = &pasta;
    semeia();
    g_conn = testdb::Connect("operador");
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.SetHandle(g_conn);
    g_db = &db;
    remessa::DefineRelogio([] { return QDateTime(QDate(2026, 12, 26), QTime(9, 30, 15)); });
    benchmark::Initialize(&argc, argv);
    Registra();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The run against the bare reading and writing of the same items and bytes.
    for (const Familia &f : kFamilias) {
        const char *nome = f.nome;
        const auto r = g_segundos.find(nome), b = g_segundos.find(std::string("base_") + nome);
        if (r != g_segundos.end() && b != g_segundos.end() && b->second > 0)
            std::printf("%s: remessa %.1f ms, leitura e gravação puras %.1f ms, razão %.2f\n", nome,
                        r->second * 1000, b->second * 1000, r->second / b->second);
    }
    db.Close();
    PQfinish(g_conn);
    testdb::Drop(testdb::Name());
    return 0;
}
