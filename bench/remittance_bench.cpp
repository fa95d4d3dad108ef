// A Bradesco CNAB 240 remittance of a 10,000-item batch read from the
// database: items per second and database round trips per item.
#include "bankfiles/remittance/ExecucaoRemessa.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kItens = 10000;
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
// TEDs, slips, DARF and GPS).
void semeia() {
    PGconn *c = testdb::Connect("vorna");
    exec(c, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES "
            "(1, 'Frigorífico Serra Azul Ltda', '12457836000107'), (7, 'Confinamento Boa Vista', "
            "'45781293000120')");
    exec(c, arquivo(ERP_SOURCE_DIR "/db/demo/40_remessa.sql"));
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
             "tipo_conta, fator_vencimento, valor_documento, campo_livre, digito_codigo_barra, "
             "codigo_indice, nosso_numero, "
             "carteira, receita_bruta, codigo_receita_tributo, tipo_contribuinte, id_contribuinte, "
             "nome_contribuinte, exercicio) "
             "SELECT 10000 + g, 10000 + g, 100 + g % 900, 237, (ARRAY['01','41','31','16','17'])[1 + g % 5], "
             "1, '01', "
             "CASE WHEN g % 5 = 2 THEN '341' ELSE '237' END, '2290', '7', (70000 + g)::text, '4', 1, '1674', "
             "100 + g % 900, "
             "'1570012345678901234567890', '3', 1, '157/' || g, '157', NULL, '0561', '1', '12457836000107', "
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

// Round trips of the run, read from the connection's protocol trace: each
// simple query and each extended-protocol Sync is one trip to the server.
long contaViagens(const char *trace, size_t n) {
    long viagens = 0;
    const char *p = trace, *fim = trace + n;
    while (p < fim) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(fim - p)));
        if (!nl) nl = fim;
        const std::string linha(p, size_t(nl - p));
        if (linha.find("\tF\t") != std::string::npos &&
            (linha.find("\tQuery\t") != std::string::npos || linha.find("\tSync") != std::string::npos))
            ++viagens;
        p = nl + 1;
    }
    return viagens;
}

void reabre() {
    exec(g_conn, "UPDATE vorna_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL WHERE "
                 "sequencial_pagamento = 50");
    for (const QString &f : QDir(g_pasta->path()).entryList(QDir::Files))
        QFile::remove(g_pasta->filePath(f));
}

void BM_RemessaBradesco10000Itens(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    long viagens = 0;
    int execucoes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reabre();
        TF_Enviar_Pagamento_Banco form(nullptr);
        TF_Enviar_Pagamento_Banco_Senha dialogo(nullptr);
        form.AbrePagamentos("A");
        form.LocalizaPagamento(50);
        form.AbreParametro();
        char *buf = nullptr;
        size_t len = 0;
        FILE *trace = open_memstream(&buf, &len);
        PQtrace(g_conn, trace);
        state.ResumeTiming();

        TF_Enviar_Pagamento_Banco *f = &form;
        GeraPagamentoEletronicoBradescoCnab240(f, &dialogo);

        state.PauseTiming();
        PQuntrace(g_conn);
        std::fclose(trace);
        viagens += contaViagens(buf, len);
        std::free(buf);
        ++execucoes;
        if (dialogos.Texts().isEmpty() || !dialogos.Texts().last().endsWith(" gerado !")) {
            state.SkipWithError(dialogos.Texts().join(" / ").toStdString().c_str());
            break;
        }
        dialogos.ClearMessages();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kItens);
    if (execucoes) {
        state.counters["viagens_por_execucao"] = double(viagens) / execucoes;
        state.counters["viagens_por_item"] = double(viagens) / execucoes / kItens;
    }
}
BENCHMARK(BM_RemessaBradesco10000Itens)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    db.Close();
    PQfinish(g_conn);
    testdb::Drop(testdb::Name());
    return 0;
}
