// The NFS-e tab against the fake middleware: the RPS of a TecnoNFSe city and
// of Birigui against golden TX2 files, the batch send with its reply lines
// (a new RPS keyed through the dialog, an RPS the middleware already holds,
// an empty handle), every result and its effect on the invoice, the resolve
// by id and by number, the e-mail resend and its selection check. The
// invoices are the demo's (db/demo/88_nfse.sql).
#include "EdocFixture.h"

#include "edocs/manager/U_eDocNFSe.h"
#include "support/FakeEdocCupons.h"
#include "platform/ui/UiTesting.h"
#include "frame/U_Rotinas_Banco.h"

#include <QFile>

using namespace edocteste;
using namespace ui;

namespace {

// The demo's rows of this file, removed before and after each test (other
// tests of the binary share the database).
const QString kLimpa = QStringLiteral(
    "DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 9621 AND 9623;"
    "DELETE FROM vorna_mat.item_nota_servico WHERE sequencial_nota_saida BETWEEN 9621 AND 9626;"
    "DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 9621 AND 9626;"
    "DELETE FROM vorna_ven.entidade_email WHERE id_entidade_email BETWEEN 9621 AND 9624;"
    "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9621;"
    "DELETE FROM vorna_fin.cidade WHERE id_cidade BETWEEN 9621 AND 9623;"
    "DELETE FROM vorna_nfe.manager_nfse_chave;");

QString Arquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

fake::HttpAnswer Texto(const QString &t) {
    return fake::HttpAnswer::Body(t.toUtf8(), "text/plain; charset=utf-8");
}

const QString kCampos = QStringLiteral(
    "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");

// A consult row: protocol, integration id, reason, situation, e-mail flag and
// list, cancellation and authorisation dates, RPS, series, cancellation protocol.
QString Linha(qint64 id, const QString &motivo, const QString &situacao, const QString &rps,
              const QString &dtAut = {}, const QString &dtCanc = {}, const QString &protCanc = {}) {
    return QStringLiteral("2026000%1|%1|%2|%3|0||%4|%5|%6|1|%7")
        .arg(QString::number(id), motivo, situacao, dtCanc, dtAut, rps, protCanc);
}

class NFSe : public EdocFixture {
protected:
    void SetUp() override {
        EdocFixture::SetUp();
        PGconn *dono = testdb::Connect("vorna");
        frametest::Sql(dono, kLimpa);
        frametest::Sql(dono, Arquivo(QStringLiteral(ERP_SOURCE_DIR "/db/demo/88_nfse.sql")));
        // no key kept yet (the demo's are for its own middleware)
        frametest::Sql(dono, "DELETE FROM vorna_nfe.manager_nfse_chave;");
        PQfinish(dono);
        testdb::Exec("UPDATE vorna_fis.empresa SET razao_social = 'EMPRESA', cidade = 'Cuiabá', uf = 'MT'"
                     " WHERE codigo_empresa = 1");
        testdb::Exec("DELETE FROM vorna.usuario_preferencias");
        edoc::LimpaChavesNFSeGravadas();
        middleware.RespondeCom([this](const fake::EdocRequest &p) -> std::optional<fake::HttpAnswer> {
            const QString filtro = p.campos.value("Filtro");
            if (p.path == "/ManagerAPIWeb/nfse/envia") return envia;
            if (p.path == "/ManagerAPIWeb/nfse/resolve") return Texto("OK");
            if (p.path == "/ManagerAPIWeb/nfse/descarta") return Texto("Descartado");
            if (p.path == "/ManagerAPIWeb/nfse/email") return Texto("Email enviado");
            if (p.path != "/ManagerAPIWeb/nfse/consulta") return std::nullopt;
            if (p.campos.value("Campos") == "handle") return Texto(handles.value(filtro, "NENHUM REGISTRO"));
            if (p.campos.value("Campos") != kCampos) return Texto("EXCEPTION|Campos inesperados|");
            return Texto(consultas.value(filtro, "NENHUM REGISTRO ENCONTRADO"));
        });
        // the key dialog answers with a key
        dlg.OnModal = [this](TCustomForm *form) {
            if (auto *d = dynamic_cast<TF_eDocSetaChaveNFSe *>(form)) {
                dialogos << d->numero;
                d->edNFSe->SetText("CHAVE-" + d->numero);
                d->btnOK->Click();
            }
        };
    }
    void TearDown() override {
        middleware.RespondeCom({});
        testdb::Exec("DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 9621 AND 9626");
        PGconn *dono = testdb::Connect("vorna");
        frametest::Sql(dono, kLimpa);
        PQfinish(dono);
        EdocFixture::TearDown();
    }
    // The list on the invoices, the session of their company.
    void Abre(std::initializer_list<qint64> ids) {
        LimpaClausulaIn(7);
        for (qint64 id : ids) InsereClausulaIn(7, id);
        f->abrirNFSe(7);
        ASSERT_FALSE(f->Q_NFSe.IsEmpty());
        ASSERT_TRUE(f->prepararNFSe());
        middleware.Limpa();
    }
    data::TQuery &Seleciona(std::initializer_list<qint64> ids) {
        f->NFSeMarcadas = QSet<qint64>(ids);
        return f->SelecionarNFSe();
    }
    static QString Coluna(qint64 id, const QString &coluna) {
        return testdb::Scalar(
                   QStringLiteral("SELECT %1::text FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal = $1").arg(coluna),
                   {id})
            .toString();
    }
    QStringList Log() const { return f->RichProgresso->PlainText().split("\r\n", Qt::SkipEmptyParts); }
    TColor CorDe(const QString &texto) const {
        const QStringList l = f->RichProgresso->PlainText().split("\r\n");
        for (int i = 0; i < l.size(); ++i)
            if (l[i] == texto) return f->RichProgresso->LineColor(i);
        ADD_FAILURE() << "no log line " << texto.toStdString();
        return clNone;
    }
    QStringList Pedidos() const {
        QStringList r;
        for (const fake::EdocRequest &p : middleware.Pedidos())
            r << p.method + " " + p.path.mid(QStringLiteral("/ManagerAPIWeb/").size()) + " " +
                     p.campos.value("Filtro");
        return r;
    }
    static QString Tx2Gravado(qint64 id) { return Coluna(id, "arquivo_tx2"); }

    fake::HttpAnswer envia = Texto("");
    QMap<QString, QString> consultas, handles;
    QStringList dialogos;
};

const QString kCnpj = QStringLiteral("12457836000107");

} // namespace

TEST_F(NFSe, RpsOfATecnoCityAndOfBiriguiEqualTheirGoldenFiles) {
    struct Caso {
        const char *cidade;
        qint64 nota;
        const char *golden;
    } casos[] = {
        {"Cuiabá", 9621, "rps_tecno_9621.tx2"},
        {"Birigui", 9622, "rps_birigui_9622.tx2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.cidade);
        testdb::Exec("UPDATE vorna_nfe.parametros SET cidade = $1 WHERE codigo_empresa = 1", {c.cidade});
        Abre({c.nota});
        TF_eDoc::TNFe rps;
        rps.id_nota = c.nota;
        f->gerarNFSe(rps);
        const QString esperado = Arquivo(QStringLiteral(ERP_FIXTURES_DIR "/edoc/nfse/") + c.golden);
        const QString obtido = rps.NFe.join("\r\n") + "\r\n";
        EXPECT_EQ(obtido, QString(esperado).replace("\r\n", "\n").replace("\n", "\r\n"));
        // the document is kept with the invoice
        EXPECT_EQ(Tx2Gravado(c.nota) + "\r\n", obtido);
    }
}

TEST_F(NFSe, ThePrinterLineFollowsTheUsersPreference) {
    struct Caso {
        const char *nome;
        int usa; // -1: no preference row
        int escolhida;
        bool linha;
    } casos[] = {
        {"no preference", -1, 1, false},
        {"never", 0, 1, false},
        {"only when one is chosen, none chosen", 1, 0, false},
        {"only when one is chosen, one chosen", 1, 1, true},
        {"always", 2, 0, true},
    };
    f->ComboBoxImpressoras->Items()->Clear();
    f->ComboBoxImpressoras->Items()->Add("Impressora Padrão eDoc");
    f->ComboBoxImpressoras->Items()->Add("Expedição");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("DELETE FROM vorna.usuario_preferencias");
        if (c.usa >= 0)
            testdb::Exec("INSERT INTO vorna.usuario_preferencias (username, utiliza_impressao_edoc, impressora) "
                         "VALUES ('operador', $1, 'Laser Faturamento')",
                         {c.usa});
        f->ComboBoxImpressoras->SetItemIndex(c.escolhida);
        QStringList l;
        f->LinhaImpressoraNFSe(l);
        EXPECT_EQ(l, c.linha ? QStringList{"IMPRESSORA=Laser Faturamento"} : QStringList{});
    }
}

TEST_F(NFSe, ABatchKeysANewRpsTakesAKnownOneAndAppliesBoth) {
    Abre({9621, 9622});
    // 301 answered with a handle; 302 is already in the middleware
    envia = Texto("H301|Registrada\nEXCEPTION|EspdManNFSeJaExiste|O RPS rps(302) série(1) já existe\n");
    consultas["handle=H301"] = Linha(9621, "Autorizada", "AUTORIZADA", "301", "28/12/2026 10:00:00");
    consultas["cnpj=" + kCnpj + " and nrps=302 and serie=1"] =
        Linha(9622, "Autorizada", "AUTORIZADA", "302", "28/12/2026 10:01:00");
    f->EnviarNFSeSelecionadas(Seleciona({9621, 9622}));

    for (qint64 id : {9621, 9622}) EXPECT_EQ(Coluna(id, "situacao"), "A") << id;
    EXPECT_EQ(Coluna(9621, "numero_protocolo"), "20260009621");
    EXPECT_EQ(Coluna(9621, "data_autorizacao"), "2026-12-28 10:00:00");
    EXPECT_EQ(Coluna(9622, "data_autorizacao"), "2026-12-28 10:01:00");
    EXPECT_EQ(Coluna(9621, "usuario_transmissao"), "operador");
    // the dialog names the RPS of the line, not the last of the batch
    EXPECT_EQ(dialogos, QStringList{"301"});
    EXPECT_EQ(edoc::ChavesNFSeGravadas(), (QList<QPair<QString, QString>>{{"H301", "CHAVE-301"}}));
    EXPECT_EQ(Pedidos(), (QStringList{"POST nfse/envia ", "GET nfse/consulta handle=H301",
                                      "POST nfse/resolve ", "GET nfse/consulta handle=H301",
                                      "GET nfse/consulta cnpj=" + kCnpj + " and nrps=302 and serie=1"}));
    for (const fake::EdocRequest &p : middleware.Pedidos()) {
        if (p.path.endsWith("/envia")) {
            const QString lote = p.form.value("arquivo");
            EXPECT_TRUE(lote.startsWith("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=Cuiabá\r\nINCLUIRRPS\r\n"))
                << lote.left(80).toStdString();
            EXPECT_EQ(lote.count("INCLUIRRPS"), 2);
        }
        // the session's city, not Birigui's, for a city of the standard
        if (p.path.endsWith("/resolve")) {
            EXPECT_EQ(p.form.value("NomeCidade"), "Cuiabá");
            EXPECT_EQ(p.form.value("Handle"), "H301");
        }
    }
    EXPECT_EQ(CorDe("NFS-e 301 - Autorizada - Autorizada"), clGreen);
    EXPECT_TRUE(Log().contains("NFSe 302 adicionada ao lote."));
}

// A key typed for an RPS is kept in the middleware's data through a
// connection of its own: a later send of the same invoice asks nothing and
// hands the known key over for the new handle.
TEST_F(NFSe, AKeyTypedOnceIsKeptAndNotAskedAgain) {
    for (const char *handle : {"H301", "H311"}) {
        SCOPED_TRACE(handle);
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 9621");
        Abre({9621});
        dialogos.clear();
        envia = Texto(QString::fromLatin1(handle) + "|Registrada\n");
        consultas["handle=" + QString::fromLatin1(handle)] =
            Linha(9621, "Autorizada", "AUTORIZADA", "301", "28/12/2026 10:00:00");
        f->EnviarNFSeSelecionadas(Seleciona({9621}));
        EXPECT_EQ(Coluna(9621, "situacao"), "A");
        EXPECT_EQ(dialogos, QString::fromLatin1(handle) == "H301" ? QStringList{"301"} : QStringList{});
        // written at once, whatever the screen's connection does later
        EXPECT_EQ(testdb::Scalar("SELECT handle || '/' || chave FROM vorna_nfe.manager_nfse_chave"
                                 " WHERE id_nota_fiscal = 9621")
                      .toString(),
                  QString::fromLatin1(handle) + "/CHAVE-301");
    }
}

// The middleware resolves an RPS only with the key the manager kept for its
// invoice, read from its own data through a connection of its own: a key
// kept or typed is accepted; none, another than the city's, or one kept for
// another invoice is refused, the refusal shows in red and the invoice is
// not recorded as authorised.
TEST_F(NFSe, TheMiddlewareResolvesOnlyAnRpsWhoseKeyItKnows) {
    fake::CuponsEdoc edoc(middleware);
    edoc.ConfereChavesNFSe(testdb::ConnectionString());
    edoc.ChaveDaPrefeitura("9621", "CHAVE-301");
    struct Caso {
        const char *nome;
        const char *guardada; // kept before the send (for invoice 9621, or for 9622 under 9621's handle)
        bool deOutraNota;
        const char *digitada; // typed in the dialog (nullptr: no dialog expected; "": cancelled)
        const char *recusa;   // the middleware's refusal, empty when accepted
    } casos[] = {
        {"a key kept", "CHAVE-301", false, nullptr, ""},
        {"a key typed", nullptr, false, "CHAVE-301", ""},
        {"no key typed", nullptr, false, "", "Chave da NFS-e não informada para o RPS 301."},
        {"another key typed", nullptr, false, "CHAVE-999", "A chave informada não confere com a NFS-e do RPS 301."},
        {"a key kept for another invoice", "CHAVE-301", true, "", "A chave informada não confere com a NFS-e do RPS 301."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("DELETE FROM vorna_nfe.manager_nfse_chave");
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'D', numero_protocolo = NULL, data_autorizacao = NULL"
                     " WHERE id_nota_fiscal = 9621");
        if (c.guardada)
            testdb::Exec("INSERT INTO vorna_nfe.manager_nfse_chave (id_nota_fiscal, handle, chave) VALUES ($1, 'H9621', $2)",
                         {c.deOutraNota ? 9622 : 9621, QString::fromUtf8(c.guardada)});
        QStringList vistos;
        dlg.OnModal = [&](TCustomForm *form) {
            if (auto *d = dynamic_cast<TF_eDocSetaChaveNFSe *>(form)) {
                vistos << d->numero;
                if (!c.digitada || !*c.digitada) return d->btnCancelar->Click();
                d->edNFSe->SetText(QString::fromUtf8(c.digitada));
                d->btnOK->Click();
            }
        };
        f->RichProgresso->Clear();
        Abre({9621});
        f->EnviarNFSeSelecionadas(Seleciona({9621}));
        EXPECT_EQ(vistos, c.digitada ? QStringList{"301"} : QStringList{});
        const QString recusa = QString::fromUtf8(c.recusa);
        if (recusa.isEmpty()) {
            EXPECT_EQ(Coluna(9621, "situacao"), "A");
            EXPECT_EQ(Coluna(9621, "numero_protocolo"), "202600009621");
            EXPECT_EQ(CorDe("NFS-e 301 - Autorizada - Autorizada"), clGreen);
        } else {
            // sent (in processing) but not authorised: the refusal is the line in red
            EXPECT_EQ(Coluna(9621, "situacao"), "P");
            EXPECT_EQ(Coluna(9621, "numero_protocolo"), "");
            EXPECT_EQ(CorDe("EspdManNFSeChaveInvalida " + recusa), clRed) << Log().join("\n").toStdString();
        }
        // the resolve named the handle the send answered
        int resolves = 0;
        for (const fake::EdocRequest &p : middleware.Pedidos())
            if (p.path.endsWith("/resolve")) {
                ++resolves;
                EXPECT_EQ(p.form.value("Handle"), "H9621");
            }
        EXPECT_EQ(resolves, 1);
    }
}

// After a batch send, the slips of the invoices it authorised whose titles
// are collected by slip and have no typeable line yet are built and sent;
// with none left to make, the follow-up says nothing.
TEST_F(NFSe, TheSentInvoicesWithoutASlipGetTheirSlips) {
    testdb::Exec("INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES"
                 " (9690, 'Cobrança bancária', 'CO') ON CONFLICT (id_especie_cobranca) DO NOTHING");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_especie_cobranca = 9690, linha_digitavel_boleto = NULL"
                 " WHERE sequencial_titulo_receber BETWEEN 9621 AND 9623");
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET linha_digitavel_boleto = '23790.00000 00000.000000'"
                 " WHERE sequencial_titulo_receber IN (9622, 9623)");
    struct Caso {
        const char *nome;
        const char *linha9621;   // the typeable line of 9621's title before the send
        bool gera;
    };
    for (const Caso c : {Caso{"one invoice without a slip", nullptr, true},
                         Caso{"every slip made", "23790.11111 11111.111111", false}}) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal IN (9621, 9622)");
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET linha_digitavel_boleto = $1 WHERE sequencial_titulo_receber"
                     " = 9621",
                     {c.linha9621 ? QVariant(QString::fromLatin1(c.linha9621)) : QVariant()});
        Abre({9621, 9622});
        envia = Texto("H301|Registrada\nH302|Registrada\n");
        consultas["handle=H301"] = Linha(9621, "Autorizada", "AUTORIZADA", "301", "28/12/2026 10:00:00");
        consultas["handle=H302"] = Linha(9622, "Autorizada", "AUTORIZADA", "302", "28/12/2026 10:01:00");
        f->EnviarNFSeSelecionadas(Seleciona({9621, 9622}));
        for (qint64 id : {9621, 9622}) EXPECT_EQ(Coluna(id, "situacao"), "A") << id;
        const QStringList log = Log();
        EXPECT_EQ(log.contains("Gerando os boletos das notas enviadas..."), c.gera) << log.join("\n").toStdString();
        EXPECT_EQ(log.contains("Geração dos Boletos Concluída...") || log.contains("Falha no Envio dos Boletos!"),
                  c.gera)
            << log.join("\n").toStdString();
    }
}

TEST_F(NFSe, EachResultChangesTheInvoiceAsItSays) {
    struct Caso {
        const char *nome;
        QString situacao, motivo;
        QString fim;
        bool descarta;
        TColor cor;
    } casos[] = {
        {"authorised", "AUTORIZADA", "Autorizada", "A", false, clGreen},
        {"denied", "DENEGADA", "Denegada pela prefeitura", "G", false, clRed},
        {"cancelled", "CANCELADA", "Cancelada", "C", false, clGreen},
        {"still pending at the city", "PENDENTE", "", "D", true, clRed},
        {"registered only", "REGISTRADA", "Aguardando", "D", true, clRed},
        {"rejected", "REJEITADA", "Rejeição: CNPJ do tomador inválido", "D", true, clRed},
        {"another word", "EMPROCESSAMENTO", "Lote em análise", "P", false, clBlack},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'D', numero_protocolo = NULL,"
                     " data_autorizacao = NULL, protocolo_cancelamento = NULL, data_cancelamento = NULL"
                     " WHERE id_nota_fiscal = 9621");
        middleware.Limpa();
        f->RichProgresso->Clear();
        Abre({9621});
        envia = Texto("H301|x\n");
        consultas.clear();
        consultas["handle=H301"] = Linha(9621, c.motivo, c.situacao, "301", "28/12/2026 10:00:00",
                                         "28/12/2026 11:00:00", "9990001");
        handles["cnpj=" + kCnpj + " and idintegracao=9621"] = "HD9621";
        f->EnviarLoteNFSe(Seleciona({9621}));
        EXPECT_EQ(Coluna(9621, "situacao"), c.fim);
        if (c.fim == "C") {
            EXPECT_EQ(Coluna(9621, "protocolo_cancelamento"), "9990001");
            EXPECT_EQ(Coluna(9621, "data_cancelamento"), "2026-12-28 11:00:00");
        }
        int descartes = 0;
        for (const fake::EdocRequest &p : middleware.Pedidos())
            if (p.path.endsWith("/descarta")) {
                ++descartes;
                EXPECT_EQ(p.form.value("handle"), "HD9621");
            }
        EXPECT_EQ(descartes, c.descarta ? 1 : 0);
        const QStringList log = Log();
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(CorDe(log.last()), c.cor) << log.last().toStdString();
    }
}

TEST_F(NFSe, ABatchStopsAtAnEmptyHandleAndAFailedLineDoesNotStopTheNext) {
    Abre({9621, 9622, 9626});
    // the first line fails (its consult raises), the second is applied, the
    // third is empty and ends the reply, the fourth is never read
    envia = Texto("H301|x\nH302|x\n|\nH306|x\n");
    consultas["handle=H301"] = "EXCEPTION|Handle inválido|H301";
    consultas["handle=H302"] = Linha(9622, "Autorizada", "AUTORIZADA", "302", "28/12/2026 10:00:00");
    consultas["handle=H306"] = Linha(9626, "Autorizada", "AUTORIZADA", "306", "28/12/2026 10:00:00");
    f->EnviarLoteNFSe(Seleciona({9621, 9622, 9626}));
    EXPECT_EQ(Coluna(9621, "situacao"), "P");
    EXPECT_EQ(Coluna(9622, "situacao"), "A");
    EXPECT_EQ(Coluna(9626, "situacao"), "P");
    EXPECT_EQ(CorDe("Handle inválido H301"), clRed);
    EXPECT_FALSE(Pedidos().contains("GET nfse/consulta handle=H306"));
}

TEST_F(NFSe, ResolveFindsByIdThenByNumberElseReturnsToKeying) {
    struct Caso {
        const char *nome;
        bool porId, porNumero;
        QString fim;
        QStringList linhas;
    } casos[] = {
        {"by id", true, false, "A", {"NFSe 303", "Consultando primeira tentativa...", "Resolvendo NFSe..."}},
        {"by number", false, true, "A",
         {"NFSe 303", "Consultando primeira tentativa...", "  NFSe não localizada...",
          "Consultando segunda tentativa......", "Resolvendo NFSe..."}},
        {"not found", false, false, "D",
         {"NFSe 303", "Consultando primeira tentativa...", "  NFSe não localizada...",
          "Consultando segunda tentativa......", "  NFSe não localizada, envie-a novamente..."}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 9623");
        f->RichProgresso->Clear();
        middleware.Limpa();
        Abre({9623});
        consultas.clear();
        const QString linha = Linha(9623, "Autorizada", "AUTORIZADA", "303", "27/12/2026 10:05:00");
        if (c.porId) consultas["idintegracao=9623"] = linha;
        if (c.porNumero) consultas["cnpj=" + kCnpj + " and nrps=303 and serie=1"] = linha;
        f->ResolverNFSeSelecionadas(Seleciona({9623}));
        EXPECT_EQ(Coluna(9623, "situacao"), c.fim);
        QStringList log = Log();
        log.removeAll("Resolvendo...");
        EXPECT_EQ(log.mid(0, c.linhas.size()), c.linhas);
    }
    // only invoices in processing are resolved
    dlg.ClearMessages();
    testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 9623");
    middleware.Limpa();
    f->ResolverNFSeSelecionadas(Seleciona({9623}));
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
    EXPECT_TRUE(Mensagens().contains("resolver NFS-e em processamento! Notas: 303")) << Mensagens().toStdString();
}

TEST_F(NFSe, EmailGoesToEachBillingAddressOfAuthorisedOrCancelledInvoices) {
    Abre({9624, 9625, 9626});
    handles["cnpj=" + kCnpj + " and idintegracao=9624"] = "HD9624";
    // a selection holding an invoice in keying: its number, nothing sent
    dlg.Answer(mrYes);
    f->gerenciaReenvioemailsNFSe(Seleciona({9624, 9626}));
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
    EXPECT_TRUE(Mensagens().contains("Para a(s) NFSe(s) 306 selecionada(s) não é permitido envio de email!"))
        << Mensagens().toStdString();

    dlg.ClearMessages();
    dlg.Answer(mrYes);
    f->gerenciaReenvioemailsNFSe(Seleciona({9624}));
    EXPECT_EQ(dlg.Messages().at(0).text, "Deseja reenviar o email da NFS-e?");
    QStringList para;
    for (const fake::EdocRequest &p : middleware.Pedidos())
        if (p.path.endsWith("/email")) {
            para << p.form.value("EmailTomador");
            EXPECT_EQ(p.form.value("Handle"), "HD9624");
            EXPECT_EQ(p.form.value("Assunto"), "Envio de Nota de Serviço Eletronica - 304");
            EXPECT_EQ(p.form.value("NomeCidade"), "Cuiabá");
            EXPECT_EQ(p.form.value("CNPJ"), kCnpj);
        }
    EXPECT_EQ(para, (QStringList{"faturamento@coopervale.coop.br", "contas@coopervale.coop.br",
                                 "diretoria@coopervale.coop.br"}));
    EXPECT_EQ(CorDe("Email enviado! Nota: 304 ! Destinatário :Cooperativa Pecuária Vale do Cuiabá"), clGreen);

    // the list itself as the selection: no question, the controls back on
    middleware.Limpa();
    f->btnEnvia->SetEnabled(true);
    f->gerenciaEnvioemailsNFSe(f->Q_NFSe);
    int enviados = 0;
    for (const fake::EdocRequest &p : middleware.Pedidos()) enviados += p.path.endsWith("/email");
    // 9624 reaches its three addresses; 9625 and 9626 have no handle in the middleware
    EXPECT_EQ(enviados, 3);
    EXPECT_EQ(CorDe("NFSe não encontrada no Manager e-Doc! CNPJ " + kCnpj + "Código Integração: 9625"), clRed);
    EXPECT_TRUE(f->btnEnvia->Enabled());

    // nothing ticked
    dlg.ClearMessages();
    f->gerenciaReenvioemailsNFSe(Seleciona({}));
    EXPECT_EQ(dlg.Messages().at(0).text, "Atenção! Selecione uma NFS-e para prosseguir! ");
}

TEST_F(NFSe, AnUnknownInvoiceRaisesWithItsCompanyAndId) {
    Abre({9624});
    try {
        f->BuscarHandleNFSe(9624);
        FAIL() << "no error";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "NFSe não encontrada no Manager e-Doc! CNPJ " + kCnpj + "Código Integração: 9624");
    }
    // the RPS of a reply that does not name it is an error of that invoice
    EXPECT_THROW(f->ConsultarNFSeExistente("EXCEPTION|EspdManNFSeJaExiste|sem número"), data::Exception);
    EXPECT_THROW(f->ConsultarNFSeExistente("EXCEPTION|EspdManNFSeJaExiste|rps(12&x=1) série(1)"), data::Exception);
}

namespace {

// The key prompt confirms with Enter (the key keeps no Enter) and leaves
// with Esc, saving nothing.
TEST(ChaveNFSe, EnterConfirmsTheTypedKeyAndEscLeaves) {
    ScriptedDialogs dlg;
    edoc::DefineGravacaoChaveNFSe({});
    edoc::LimpaChavesNFSeGravadas();
    struct Caso {
        Qt::Key tecla;
        TModalResult resultado;
        QList<QPair<QString, QString>> gravadas;
    };
    for (const Caso &c : {Caso{Qt::Key_Return, mrOk, {qMakePair(QString("H1"), QString("ABC123"))}},
                          Caso{Qt::Key_Escape, mrCancel, {}}}) {
        edoc::LimpaChavesNFSeGravadas();
        auto *d = CreateForm<TF_eDocSetaChaveNFSe>(nullptr);
        d->Prepara("H1", "4512");
        dlg.OnModal = [&](TCustomForm *) {
            d->edNFSe->SetFocus();
            user::Type(d->edNFSe, "ABC123");
            user::Key(d->edNFSe, c.tecla);
            EXPECT_EQ(d->edNFSe->Text(), "ABC123");
        };
        EXPECT_EQ(d->ShowModal(), c.resultado);
        EXPECT_EQ(edoc::ChavesNFSeGravadas(), c.gravadas);
        d->Free();
    }
    dlg.OnModal = nullptr;
}

} // namespace
