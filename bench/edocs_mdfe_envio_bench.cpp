// The MDF-e batch send of the e-document manager: 50 closed manifests of 500
// documents each (copies of the demo manifest 9003, no optional group, the
// documents in 10 unloading cities) sent through the fake middleware on
// 127.0.0.1, against the same work without the manager's bookkeeping: the
// same 50 TX2 documents built, the batch posted and each key consulted
// through the same client. The manager's send adds the situation changes,
// the batch number, the reply processing, the audit rows and the log lines.
// Statements per manifest printed.
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "edocs/manager/U_eDoc.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeEdocMiddleware.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

constexpr int kManifestos = 50;
// Per manifest: 50 x 500 makes 25,000 document rows in the batch.
constexpr int kDocumentos = 500;
constexpr int kCidades = 10;
// First id of the copies. The count query in main repeats 30001 as a literal, so both must change
// together.
constexpr qint64 kPrimeiro = 30001;
PGconn *g_dono = nullptr;
TF_eDoc *g_form = nullptr;
fake::FakeEdocMiddleware *g_fake = nullptr;

void exec(const QString &sql) { bench::Exec(g_dono, sql.toUtf8().constData()); }

// A 44-digit access key of manifest n.
QString Chave(qint64 n) { return QStringLiteral("5126121245783600010758001") + QString::number(n).rightJustified(19, '0'); }

void seed() {
    QFile arq(QStringLiteral(ERP_SOURCE_DIR "/db/demo/88_mdfe.sql"));
    // Without the demo script there is no manifest 9003 to copy, so the process stops here.
    if (!arq.open(QIODevice::ReadOnly)) std::exit(1);
    exec(QString::fromUtf8(arq.readAll()));
    // Ids 20001 to 20010, the range that the documents' city expression below must stay within.
    exec(QStringLiteral("INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                        " SELECT 20000 + g, 20000 + g, 'Cidade ' || g, 'MT', 5100000 + g FROM generate_series(1, %1) g")
             .arg(kCidades));
    // Each copy takes the whole row of 9003 and replaces only the fields named here. The key is
    // built as Chave builds it, 25 fixed digits and the id padded to 19, 44 in all. The two must
    // agree, as the fake names manifests by Chave.
    exec(QStringLiteral("INSERT INTO vorna_fis.mdfe SELECT (jsonb_populate_record(m, jsonb_build_object("
                        "'id_mdfe', %1 + g, 'numero_mdfe', 20000 + g, 'chave_acesso',"
                        " '5126121245783600010758001' || lpad((%1 + g)::text, 19, '0'),"
                        " 'situacao_mdfe', 'D', 'situacao_fechamento', 'F', 'forma_emissao', 1))).*"
                        " FROM vorna_fis.mdfe m, generate_series(0, %2) g WHERE m.id_mdfe = 9003")
             .arg(kPrimeiro)
             .arg(kManifestos - 1));
    // each copy loads where 9003 loads and carries its driver: a manifest
    // without them is refused before it is sent
    exec(QStringLiteral("INSERT INTO vorna_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, id_cidade)"
                        " SELECT 100000 + m, %1 + m, l.id_cidade FROM vorna_fis.mdfe_local_carregamento l,"
                        " generate_series(0, %2) m WHERE l.id_mdfe = 9003")
             .arg(kPrimeiro)
             .arg(kManifestos - 1));
    // The new id depends on m alone, so this counts on 9003 having a single driver; a second one
    // would repeat the ids.
    exec(QStringLiteral("INSERT INTO vorna_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf)"
                        " SELECT 100000 + m, %1 + m, d.id_entidade, d.nome, d.cpf FROM vorna_fis.mdfe_motorista d,"
                        " generate_series(0, %2) m WHERE d.id_mdfe = 9003")
             .arg(kPrimeiro)
             .arg(kManifestos - 1));
    // Document ids run on without overlap: manifest 0 takes 1000001 to 1000500 and manifest 1
    // starts at 1000501. Kind and city both come from g: g = 10 gives kind 3 in city 20001, g = 20
    // gives kind 1 in the same city. Each city thus holds 50 documents of two kinds, 25 of each.
    exec(QStringLiteral("INSERT INTO vorna_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo,"
                        " municipio_descarregamento_id, chave_acesso, numero, serie, data_emissao, valor_total_carga,"
                        " emitente_cnpj) SELECT 1000000 + m * %2 + g, %1 + m, 1 + mod(g, 4), 20001 + mod(g, %3),"
                        " lpad((m * %2 + g)::text, 44, '0'), g, '1', DATE '2026-12-01', 100 + g, '33444555000181'"
                        " FROM generate_series(0, %4) m, generate_series(1, %2) g")
             .arg(kPrimeiro)
             .arg(kDocumentos)
             .arg(kCidades)
             .arg(kManifestos - 1));
    // Works whether or not company 1 already has a row. The CNPJ is the one contained in the
    // prefix of the access keys.
    exec(QStringLiteral("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'EMPRESA',"
                        " '12457836000107') ON CONFLICT (codigo_empresa) DO UPDATE SET cnpj = EXCLUDED.cnpj"));
    // The row has to exist by now: main later sets host and port with a plain UPDATE, which would
    // change nothing without it.
    exec(QStringLiteral("INSERT INTO vorna_nfe.parametros (codigo_empresa, edoc_delimitador) VALUES (1, '|')"
                        " ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_delimitador = '|'"));
    exec(QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA vorna_fis TO vorna_user"));
    // The bulk inserts leave the planner without current statistics; this gathers them before
    // anything is timed.
    exec(QStringLiteral("ANALYZE vorna_fis.mdfe; ANALYZE vorna_fis.mdfe_documento; ANALYZE vorna_fin.cidade"));
}

// The fake's answers: the batch names each key it received, the consult
// answers it authorised.
void Respostas() {
    // Answers the three paths the exchange needs; for any other, nullopt says this handler has no
    // answer.
    g_fake->RespondeCom([](const fake::EdocRequest &p) -> std::optional<fake::HttpAnswer> {
        if (p.path == QLatin1String("/ManagerAPIWeb/mdfe/envia")) {
            QByteArray r;
            // One line per manifest of the whole batch, whatever the post contained. The key is
            // the second field, where the bare run picks it up.
            for (qint64 i = 0; i < kManifestos; ++i) r += "1|" + Chave(kPrimeiro + i).toLatin1() + "|103|Lote recebido\n";
            return fake::HttpAnswer::Body(r, "text/plain; charset=utf-8");
        }
        if (p.path == QLatin1String("/ManagerAPIWeb/mdfe/consulta")) {
            // Drops the six characters of "chave=" from the filter, leaving the bare key to be
            // echoed in the answer.
            const QString chave = p.campos.value(QStringLiteral("Filtro")).mid(6);
            // The fields are read by position: protocol, key, then status 100. The two literals
            // join into one run of separators, so an edit must keep the empty fields between the 0
            // and the date.
            return fake::HttpAnswer::Body(("135260000000777|" + chave + "|100|Autorizado o uso do MDF-e|AUTORIZADA|0||"
                                           "|27/12/2026 10:00:00|1|1|||")
                                              .toUtf8(),
                                          "text/plain; charset=utf-8");
        }
        if (p.path.startsWith(QLatin1String("/ManagerAPIWeb/mdfe/modo")))
            return fake::HttpAnswer::Body("NumeroAutomatico=0\n", "text/plain");
        return std::nullopt;
    });
}

// Puts back what a send changes, so each one starts alike. The log is emptied so that it does not
// grow from one repetition to the next, and the fake forgets the requests it recorded. Respostas
// is called only once, so its answers have to outlast Limpa.
void Reinicia() {
    exec(QStringLiteral("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'D', data_autorizacao = NULL,"
                        " numero_protocolo = NULL WHERE id_mdfe >= %1")
             .arg(kPrimeiro));
    exec(QStringLiteral("DELETE FROM vorna.log_vorna"));
    g_fake->Limpa();
    g_form->RichProgresso->Clear();
}

// Marks all 50 manifests and returns the form's own query over them, not a copy. Call it after
// Reinicia, so that it selects rows already back in 'D'.
data::TQuery &Selecao() {
    g_form->MDFeMarcadas.clear();
    for (qint64 i = 0; i < kManifestos; ++i) g_form->MDFeMarcadas.insert(kPrimeiro + i);
    return g_form->selecionarMDFe();
}

void BM_EnvioLoteMDFe(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reinicia();
        // Selecting happens while the clock is stopped: only the send itself is measured.
        data::TQuery &q = Selecao();
        state.ResumeTiming();
        TRetornoManager r;
        g_form->enviarLoteMDFe(q, r);
    }
}

// The same documents built and exchanged with the middleware, nothing else.
void BM_EnvioBare(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reinicia();
        state.ResumeTiming();
        // The format line heads the text once for the whole batch, not once per manifest.
        QStringList texto{QStringLiteral("Formato=tx2")};
        for (qint64 i = 0; i < kManifestos; ++i) {
            TMDFe m;
            // The id is all the builder is given; it reads the rest from the database and leaves
            // the lines in m.MDFe.
            m.id_mdfe = kPrimeiro + i;
            g_form->montarTX2MDFe(m, 1);
            texto << m.MDFe;
        }
        // All 50 documents go in a single post, so one iteration makes 1 post and 50 consults.
        const QString resposta = g_form->IdHTTP1.Post(QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                                                      {{QStringLiteral("arquivo"), texto.join(QStringLiteral("\r\n"))}});
        // The reply ends in a line break; skipping empty parts avoids a 51st consult with no key.
        for (const QString &linha : resposta.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            benchmark::DoNotOptimize(g_form->IdHTTP1.Get(
                QStringLiteral("/ManagerAPIWeb/mdfe/consulta?Campos=") + TF_eDoc::CamposConsultaMDFe() +
                QStringLiteral("&Filtro=chave=") + linha.section(QLatin1Char('|'), 1, 1)));
    }
}

// One send a repetition: each takes seconds (the reset between them is not timed).
BENCHMARK(BM_EnvioLoteMDFe)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_EnvioBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        bench::SessaoBiblioteca biblioteca;
        if (!biblioteca.Abre("operador", g_dono, seed)) return 1;
        ui::ScriptedDialogs dialogos;
        fake::FakeEdocMiddleware middleware;
        // Started before port() is read below, since the port goes into the parameters row.
        middleware.Start();
        g_fake = &middleware;
        Respostas();
        // Must precede configurarManager, so that the form finds the fake's address when it sets
        // up its client.
        exec(QStringLiteral("UPDATE vorna_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = %1,"
                            " edoc_grupo = 'GRUPO', edoc_usuario = 'edoc', edoc_senha = 'x' WHERE codigo_empresa = 1")
                 .arg(middleware.port()));
        TF_eDoc *f = ui::CreateForm<TF_eDoc>(nullptr);
        g_form = f;
        f->PageControl1->SetActivePage(f->TabSheetMDFe);
        // Cleared first so that index 0 is certain to be Normal, the mode selected below.
        f->comboModo->Items()->Clear();
        f->comboModo->Items()->Add(QStringLiteral("Normal"));
        f->comboModo->Items()->Add(QStringLiteral("Contingência"));
        f->comboModo->SetItemIndex(0);
        // The scripted dialogs keep the messages off the screen, so the reason for a failed setup
        // is printed from them.
        if (!f->configurarManager(QVariant())) {
            std::fprintf(stderr, "%s\n", qPrintable(dialogos.Texts().join(QLatin1Char('\n'))));
            return 1;
        }

        // An untimed send gives the figures printed at the end. The selection is made outside the
        // counted call, so its query is not part of the statements per manifest.
        Reinicia();
        data::TQuery &q = Selecao();
        const int comandos = bench::Comandos(biblioteca.sessao, [&] {
            TRetornoManager r;
            f->enviarLoteMDFe(q, r);
        });
        PGresult *res =
            PQexec(g_dono, "SELECT count(*) FROM vorna_fis.mdfe WHERE situacao_mdfe = 'A' AND id_mdfe >= 30001");
        // -1 means the count itself failed; a complete send gives 50.
        const int autorizados = PQntuples(res) == 1 ? std::atoi(PQgetvalue(res, 0, 0)) : -1;
        PQclear(res);

        benchmark::Initialize(&argc, argv);
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        reporter.Ratio("batch of 50 MDF-e of 500 documents through the fake vs built and posted bare (aim 2x):",
                       "BM_EnvioLoteMDFe", "BM_EnvioBare");
        // The statements of the whole send shared over the batch: 500 would print as 10.0.
        std::printf("authorised by the send: %d of %d; statements per MDF-e: %.1f\n", autorizados, kManifestos,
                    double(comandos) / kManifestos);
        // The form goes before the fake, the dialogs and the session, which the end of the block
        // destroys.
        f->Free();
        g_form = nullptr;
        benchmark::Shutdown();
    }
    testdb::Drop(testdb::Name());
    return 0;
}
