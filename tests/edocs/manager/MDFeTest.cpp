// The MDF-e tab against the fake middleware: the batch send with its checks
// and every reply it may get (the end situation, dates, protocols, XML,
// users, result line, requests and audit rows), a batch failing before it
// is posted, the situation setters and the XML store, and the resolve.
// The manifests are the demo's (db/demo/88_mdfe.sql).
#include "EdocFixture.h"
#include "support/FakeEdocCupons.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "edocs/manager/U_eDocDialogos.h"
#include "edocs/mdfe/U_MDFeTX2.h"
#include "platform/os/Shell.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>

using namespace edocteste;
using namespace ui;

namespace {

// Access keys of the manifests with ids 9001, 9002 and 9003, which the tests see as documents
// 1501, 1502 and 1503. Each has 44 digits, the last one being the check digit.
const QString k1 = QStringLiteral("51261212457836000107580010000015011000090010");
const QString k2 = QStringLiteral("51261212457836000107580010000015021000090025");
const QString k3 = QStringLiteral("51261212457836000107580010000015031000090030");
// The exact field list of the state consult. The responder compares the whole text, so a field
// added, dropped or moved by the form gets an exception instead of a row. Linha writes its columns
// in this same order, and the two must change together.
const QString kCampos = QStringLiteral("nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,"
                                       "dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc");
const QString kXml = QStringLiteral("<mdfeProc versao=\"3.00\"><MDFe/></mdfeProc>");

// A file that cannot be opened reads as an empty text, just like an empty file; the caller sees no
// other sign of it.
QString Arquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

fake::HttpAnswer Texto(const QString &t) {
    return fake::HttpAnswer::Body(t.toUtf8(), "text/plain; charset=utf-8");
}

// Runs the form against a fake middleware whose answers are plain members. A test sets envia,
// resolve, descarta, consultas or xml, calls the form, and then checks the database row, the
// progress log and the recorded requests.
class MDFe : public EdocFixture {
protected:
    void SetUp() override {
        EdocFixture::SetUp();
        PGconn *dono = testdb::Connect("vorna");
        // Rows in these id ranges are removed before the demo script is loaded, so that every test
        // starts from the same manifests even after another test has used the database. The
        // deletes and the script share one connection, closed right after.
        frametest::Sql(
            dono, QStringLiteral(
                      "DELETE FROM vorna_fin.cidade WHERE id_cidade BETWEEN 9101 AND 9104;"
                      "DELETE FROM vorna_ven.entidade WHERE id_entidade = 9851;"
                      "DELETE FROM vorna_fis.cte WHERE id_cte BETWEEN 9101 AND 9105;"
                      "DELETE FROM vorna_fis.classificacao_fiscal WHERE id_classificacao_fiscal = 9101;"
                      "DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 9101 AND 9102;"));
        frametest::Sql(dono, Arquivo(QStringLiteral(ERP_SOURCE_DIR "/db/demo/88_mdfe.sql")));
        PQfinish(dono);
        // Puts all manifests on common ground: closed for editing ('F', which the screen's list
        // asks for), no stored XML, and load 77, the load that the invoice check later hangs an
        // invoice on.
        testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_fechamento = 'F', arquivo_mdfe = NULL, "
                     "sequencial_romaneio = 77");
        // With automatic numbering on, the form refuses to send, so the default configuration has
        // it off; one test turns it on to see the refusal.
        middleware.Responde("GET", "/ManagerAPIWeb/mdfe/modo?GetConfig", QByteArray("NumeroAutomatico=0\n"));
        SetUpResponder();
        f->PageControl1->SetActivePage(f->TabSheetMDFe);
        // The modes are filled by hand because the tests call the form's methods without opening
        // the screen. Index 0 is normal and 1 contingency, and the tests switch by index.
        f->comboModo->Items()->Clear();
        f->comboModo->Items()->Add("Normal");
        f->comboModo->Items()->Add("Contingência");
        f->comboModo->SetItemIndex(0);
        // If the form cannot be configured, this fatal assertion ends the set-up and the test body
        // does not run, so it cannot fail later for a misleading reason.
        ASSERT_TRUE(f->configurarManager(QVariant()));
    }
    // The middleware's replies from the test's fields: the batch, the
    // resolve, the consults by key and the XML consults.
    void SetUpResponder() {
        // The lambda reads the members at the moment of each request, so a test can change an
        // answer at any time without registering again. Returning nullopt leaves the request to
        // the fixed answers given through Responde, as the cancel and e-mail tests do.
        middleware.RespondeCom([this](const fake::EdocRequest &p) -> std::optional<fake::HttpAnswer> {
            // The key follows the six characters of "chave=", hence mid(6). Any other filter gives
            // an empty key, which no entry of consultas matches.
            const QString filtro = p.campos.value("Filtro");
            const QString chave = filtro.startsWith("chave=") ? filtro.mid(6) : QString();
            if (p.path == "/ManagerAPIWeb/mdfe/envia") return envia;
            if (p.path == "/ManagerAPIWeb/mdfe/resolve") return resolve;
            if (p.path == "/ManagerAPIWeb/mdfe/descarta") return descarta;
            if (p.path != "/ManagerAPIWeb/mdfe/consulta") return std::nullopt;
            const QString campos = p.campos.value("Campos");
            if (campos == "xml") return Texto(xml);
            if (campos == "xmlcancdestinatario") return Texto(xmlCanc);
            if (campos == kCampos)
                return Texto(consultas.value(chave, "EXCEPTION|Chave não encontrada|" + chave));
            // A consult with other fields is answered with an exception that names them, so a
            // changed request shows up in the log instead of passing unnoticed.
            return Texto("EXCEPTION|Campos inesperados|" + campos);
        });
    }
    void TearDown() override {
        // The responder holds a pointer to this test object, so it is taken out of the middleware
        // before the object goes away.
        middleware.RespondeCom({});
        // rows of other tables this binary's other tests share
        testdb::Exec("DELETE FROM vorna_ven.entidade_email WHERE id_entidade_email BETWEEN 9901 AND 9904");
        testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE codigo_funcionario = 793");
        testdb::Exec("DELETE FROM vorna_ven.entidade WHERE id_entidade = 9893");
        testdb::Exec("DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 9101 AND 9102");
        EdocFixture::TearDown();
    }

    // Replaces the ticks, not adds to them, and runs the form's own selection. The result is the
    // form's query, the argument its send, resolve and check methods take.
    data::TQuery &Seleciona(std::initializer_list<qint64> ids) {
        f->MDFeMarcadas = QSet<qint64>(ids);
        return f->selecionarMDFe();
    }
    static QString Situacao(qint64 id) {
        return testdb::Scalar("SELECT situacao_mdfe FROM vorna_fis.mdfe WHERE id_mdfe = $1", {id}).toString();
    }
    // The column name goes into the text because SQL cannot bind a name; the id is bound. The cast
    // to text lets one helper read any type, and a null comes back as "", so an empty expectation
    // means either.
    static QString Coluna(qint64 id, const QString &coluna) {
        return testdb::Scalar(
                   QStringLiteral("SELECT %1::text FROM vorna_fis.mdfe WHERE id_mdfe = $1").arg(coluna), {id})
            .toString();
    }
    // Counts the requests since the last middleware.Limpa(), comparing the whole path. Tests clear
    // first when they want the count of one action alone.
    int PedidosEm(const QString &caminho) const {
        int n = 0;
        for (const fake::EdocRequest &p : middleware.Pedidos())
            n += p.path == caminho;
        return n;
    }
    // The last line of the progress log with its colour.
    QString UltimaLinha() const {
        const QStringList l = f->RichProgresso->PlainText().split("\r\n", Qt::SkipEmptyParts);
        return l.isEmpty() ? QString() : l.last();
    }
    QStringList Log() const { return f->RichProgresso->PlainText().split("\r\n", Qt::SkipEmptyParts); }
    // Empty lines are kept here, unlike in the helpers above: the position in the split has to
    // match the log's own line index, or the colour of another line would be returned. A text that
    // is not in the log fails the test.
    TColor CorDe(const QString &texto) const {
        const QStringList l = f->RichProgresso->PlainText().split("\r\n");
        for (int i = 0; i < l.size(); ++i)
            if (l[i] == texto) return f->RichProgresso->LineColor(i);
        ADD_FAILURE() << "no log line " << texto.toStdString();
        return clNone;
    }

    // By default every post succeeds with a bare "OK" and no key is known to the consult, so a
    // test states only the answers it cares about.
    fake::HttpAnswer envia = Texto("OK");
    fake::HttpAnswer resolve = Texto("OK");
    fake::HttpAnswer descarta = Texto("OK");
    QMap<QString, QString> consultas;
    QString xml = kXml, xmlCanc;
};

// Builds one consult row of fourteen columns in the order of kCampos. The protocol ending in 777,
// the e-mail pair, number 1501, series 1 and the cancellation protocol are fixed; the rest comes
// from the arguments. One arg call fills all places at once, so a % inside a value is not taken
// for another place.
QString Linha(const QString &chave, const QString &cstat, const QString &motivo, const QString &situacao,
              const QString &dtCanc = {}, const QString &dtAut = {}, const QString &dtEnc = {},
              const QString &protEnc = {}) {
    return QStringLiteral("135260000000777|%1|%2|%3|%4|0||%5|%6|1501|1|135260000000888|%7|%8")
        .arg(chave, cstat, motivo, situacao, dtCanc, dtAut, dtEnc, protEnc);
}

} // namespace

TEST_F(MDFe, SendOfOneManifestEndsInTheStateTheMiddlewareReports) {
    // The final state comes from the consult and not from the batch's reply: in "closed" the batch
    // says 100, but the row says ENCERRADA, so the manifest ends as 'E'. REJEITADA, REGISTRADA and
    // ENVIADA all leave it in processing, 'P'. The protocol is in every row, yet it is stored only
    // when authorised.
    struct Caso {
        const char *nome;
        int modo; // 0 normal, 1 contingency
        QString resposta, consulta;
        QString situacao, protocolo, autorizacao, encerramento, linha;
        TColor cor;
    } casos[] = {
        {"authorised", 0, "1|" + k1 + "|100|Autorizado",
         Linha(k1, "100", "Autorizado o uso do MDF-e", "AUTORIZADA", {}, "27/12/2026 15:10:00"), "A",
         "135260000000777", "2026-12-27 15:10:00", "",
         "MDFe: 1501 : Resultado: 100  Autorizado o uso do MDF-e", clGreen},
        {"denied", 0, "1|" + k1 + "|301|Denegado", Linha(k1, "301", "Uso Denegado", "DENEGADA"), "G", "", "",
         "", "MDFe: 1501 : Resultado: 301  Uso Denegado", clRed},
        {"closed", 0, "1|" + k1 + "|100|x",
         Linha(k1, "135", "Encerrado", "ENCERRADA", {}, {}, "28/12/2026 09:00:00", "135260000000999"), "E",
         "", "", "2026-12-28 09:00:00", "MDFe: 1501 : Resultado: 135  Encerrado", clGreen},
        {"rejected", 0, "1|" + k1 + "|611|Rejeicao",
         Linha(k1, "611", "Rejeição: Existe MDF-e não encerrado", "REJEITADA"), "P", "", "", "",
         "MDFe: 1501 : Resultado: 611  Rejeição: Existe MDF-e não encerrado", clRed},
        // a "999" line carries the key in its first column
        {"registered in contingency", 1, k1 + "|999|Registrada em contingência",
         Linha(k1, "999", "Registrada", "REGISTRADA"), "P", "", "", "",
         "MDFe: 1501 : Resultado: MDFe emitido em Contingência", clGreen},
        {"the middleware's own word", 0, "1|" + k1 + "|103|Recebido",
         Linha(k1, "103", "Lote recebido", "ENVIADA"), "P", "", "", "",
         "MDFe: 1501 : Resultado: 103  Lote recebido", clBlack},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts again in entry with the result columns empty, since a date or protocol
        // left by the authorised case would make the later ones fail. The audit table is emptied
        // for the same reason: exactly two rows are expected.
        testdb::Exec(
            "UPDATE vorna_fis.mdfe SET situacao_mdfe = 'D', numero_protocolo = NULL, data_autorizacao = NULL,"
            " data_encerramento = NULL, arquivo_mdfe = NULL, forma_emissao = 1");
        testdb::Exec("DELETE FROM vorna.log_vorna");
        middleware.Limpa();
        f->btnAtualizaStatus->SetEnabled(true);
        // the middleware's mode is the screen's
        middleware.Responde(
            "GET", "/ManagerAPIWeb/mdfe/status",
            QStringLiteral("OK|AMBIENTE=Homologação|MODOATUAL=%1|NORMAL=107 Serviço em Operação|"
                           "[Estatística]|Enviados=2")
                .arg(c.modo == 1 ? "Contingência" : "Normal")
                .toUtf8());
        f->comboModo->SetItemIndex(c.modo);
        // The reason is filled for contingency only; a send in that mode without one is refused,
        // as the test of the send checks shows.
        if (c.modo == 1) f->comboMotivoContingencia->SetText("SEFAZ fora do ar");
        envia = Texto(c.resposta);
        consultas = {{k1, c.consulta}};
        f->enviarMDFe(Seleciona({9001}));
        EXPECT_EQ(Situacao(9001), c.situacao);
        EXPECT_EQ(Coluna(9001, "numero_protocolo"), c.protocolo);
        EXPECT_EQ(Coluna(9001, "data_autorizacao"), c.autorizacao);
        EXPECT_EQ(Coluna(9001, "data_encerramento"), c.encerramento);
        EXPECT_EQ(Coluna(9001, "usuario_transmissao"), "operador");
        // The batch number must be the one this send drew from the sequence. last_value is read
        // because nextval would advance the sequence and never match.
        EXPECT_EQ(Coluna(9001, "numero_lote"),
                  testdb::Scalar("SELECT last_value::text FROM vorna_fis.sq_mdfe_numero_lote").toString());
        // The XML is fetched and stored whatever the outcome, even for a denied or rejected
        // manifest, because the second consult follows in all six cases.
        EXPECT_EQ(Coluna(9001, "arquivo_mdfe"), kXml);
        EXPECT_EQ(Coluna(9001, "forma_emissao"), c.modo == 1 ? "2" : "1");
        // the contingency's date and reason go with the contingency form
        EXPECT_EQ(Coluna(9001, "contingencia_justificativa"), c.modo == 1 ? "SEFAZ fora do ar" : "");
        // Only the presence of the date is checked, as it is the moment of the send; in normal
        // mode it must be empty.
        EXPECT_EQ(Coluna(9001, "contingencia_data").isEmpty(), c.modo != 1);
        EXPECT_EQ(CorDe(c.linha), c.cor);
        // the batch went as one posted TX2 text, then one consult by the key
        const QList<fake::EdocRequest> p = middleware.Pedidos();
        QStringList caminhos;
        for (const fake::EdocRequest &r : p)
            caminhos << r.method + " " + r.path + " " + r.campos.value("Campos");
        // The whole sequence is compared, so an extra or missing request fails. Each entry is
        // method, path and the Campos value, and requests without that field therefore end in a
        // space.
        EXPECT_EQ(caminhos, (QStringList{"GET /ManagerAPIWeb/mdfe/status ", "GET /ManagerAPIWeb/mdfe/modo ",
                                         "POST /ManagerAPIWeb/mdfe/envia ",
                                         "GET /ManagerAPIWeb/mdfe/consulta " + kCampos,
                                         "GET /ManagerAPIWeb/mdfe/consulta xml"}));
        for (const fake::EdocRequest &r : p)
            if (r.path.endsWith("/envia")) {
                EXPECT_TRUE(r.form.value("arquivo").startsWith("Formato=tx2\r\nincluirenviMDFe\r\n"));
                EXPECT_TRUE(r.form.value("arquivo").contains("id_3=MDFe" + k1));
            }
        // ctid, the row's physical place, stands for the order of insertion. The batch's reply is
        // logged first and the consult's second, both word for word after the document number.
        const auto log = testdb::Rows("SELECT form, action, observacao FROM vorna.log_vorna ORDER BY ctid");
        ASSERT_EQ(log.size(), 2);
        EXPECT_EQ(log[0][0].toString(), "F_eDoc");
        EXPECT_EQ(log[0][1].toString(), "insert");
        EXPECT_EQ(log[0][2].toString(), "Retorno MDFE - 1501 - " + c.resposta);
        EXPECT_EQ(log[1][2].toString(), "Consulta MDFE - 1501 - " + c.consulta);
    }
}

// The batch was posted, so the manifest must not return to entry, yet nothing proves its result.
// In the first case the consult for the first key is answered with an authorised row of the
// second; taking it would authorise the wrong document. In both cases the state stays 'P', no
// protocol is stored, and the raw answer is logged.
TEST_F(MDFe, ASendWithoutItsOwnAnswerStaysInProcessingAndSaysWhatCameBack) {
    struct Caso {
        const char *nome;
        QString resposta, consulta, linha;
    } casos[] = {
        {"another document's row", "1|" + k1 + "|100|Autorizado",
         Linha(k2, "100", "Autorizado o uso do MDF-e", "AUTORIZADA"), "Resposta: " + Linha(k2, "100", "Autorizado"
                                                                                              " o uso do MDF-e",
                                                                                          "AUTORIZADA")},
        {"an HTML page for the send", "<html><body>Manutenção</body></html>", "",
         "Resposta: <html><body>Manutenção</body></html>"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'D', numero_protocolo = NULL, forma_emissao = 1");
        middleware.Limpa();
        f->RichProgresso->Clear();
        envia = Texto(c.resposta);
        consultas = {{k1, c.consulta}};
        f->enviarMDFe(Seleciona({9001}));
        EXPECT_EQ(Situacao(9001), "P");
        EXPECT_EQ(Coluna(9001, "numero_protocolo"), "");
        const QString log = f->RichProgresso->PlainText();
        EXPECT_TRUE(log.contains("MDFe 1501: o Manager eDoc não retornou a situação deste documento")) << log.toStdString();
        EXPECT_TRUE(log.contains(c.linha)) << log.toStdString();
    }
}

TEST_F(MDFe, TheDemoMiddlewareAuthorisesASoundManifestAndRejectsABrokenKey) {
    // the demo's stand-in, checking as the authority does
    fake::CuponsEdoc demo(middleware);
    // With this check on, the answers depend on the key's digits, so the first manifest passes on
    // its own merit and the second fails because of the change made below.
    demo.ConfereComoAutoridade(true);
    f->enviarMDFe(Seleciona({9001}));
    EXPECT_EQ(Situacao(9001), "A") << f->RichProgresso->PlainText().toStdString();
    // a key whose check digit is wrong: rejected, kept in processing; the resolve discards it
    QString errada = k2;
    // Index 43 is the 44th and last digit, the check digit. Adding one modulo 10 always gives a
    // different single digit: the 5 of this key becomes 6, and a 9 would become 0.
    errada[43] = QChar('0' + (k2.at(43).digitValue() + 1) % 10);
    testdb::Exec("UPDATE vorna_fis.mdfe SET chave_acesso = $1 WHERE id_mdfe = 9002", {errada});
    f->RichProgresso->Clear();
    f->enviarMDFe(Seleciona({9002}));
    EXPECT_EQ(Situacao(9002), "P");
    EXPECT_TRUE(f->RichProgresso->PlainText().contains("253  Rejeição: Digito Verificador da chave de acesso"))
        << f->RichProgresso->PlainText().toStdString();
    // The requests of the send are dropped so that the single discard counted below belongs to the
    // resolve.
    middleware.Limpa();
    f->resolverMDFe(Seleciona({9002}));
    EXPECT_EQ(Situacao(9002), "D");
    EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/descarta"), 1);
    EXPECT_FALSE(demo.Conhece(errada));
    // The demo object is local to this test and answers through the middleware, so its answers are
    // taken out before it is destroyed.
    middleware.RespondeCom({});
}

TEST_F(MDFe, AFailedDiscardLeavesTheManifestAsItWas) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'P', forma_emissao = 1 WHERE id_mdfe = 9001");
    // A rejected row makes the resolve discard the document and only then return it to entry. Here
    // the discard is answered with an exception, so the manifest keeps 'P' and the log says why;
    // the discard is tried once.
    consultas = {{k1, Linha(k1, "611", "Rejeição: Existe MDF-e não encerrado", "REJEITADA")}};
    descarta = Texto("EXCEPTION|Operação desconhecida|/ManagerAPIWeb/mdfe/descarta");
    f->resolverMDFe(Seleciona({9001}));
    EXPECT_EQ(Situacao(9001), "P");
    EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/descarta"), 1);
    EXPECT_TRUE(f->RichProgresso->PlainText().contains("Problemas ao descartar MDFe do Manager e-Doc!"))
        << f->RichProgresso->PlainText().toStdString();
}

TEST_F(MDFe, AnIncompleteManifestIsRefusedBeforeTheSendNamingWhatIsMissing) {
    // Three things are taken away and the log must name all three in one line, so the user can
    // mend them in one go. The state stays 'D' and nothing is posted. The untouched 9001 yields an
    // empty list of gaps.
    testdb::Exec("DELETE FROM vorna_fis.mdfe_local_carregamento WHERE id_mdfe = 9003");
    testdb::Exec("DELETE FROM vorna_fis.mdfe_motorista WHERE id_mdfe = 9003");
    testdb::Exec("UPDATE vorna_fis.mdfe SET veiculo1_placa = NULL, situacao_mdfe = 'D' WHERE id_mdfe = 9003");
    f->enviarMDFe(Seleciona({9003}));
    EXPECT_EQ(Situacao(9003), "D");
    EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/envia"), 0);
    EXPECT_TRUE(Log().contains("Atenção! A MDFe 1503 não pode ser enviada: falta o município de carregamento, o "
                               "veículo de tração, o condutor."))
        << f->RichProgresso->PlainText().toStdString();
    EXPECT_EQ(edoc::TMDFeTX2::FaltasParaEnvio(9001), "");
}

TEST_F(MDFe, ABatchReadsEachKeyAndAFailedPostLeavesTheBatchInProcessing) {
    // Two lines in one reply, each carrying the document's key. The results differ on purpose:
    // 9001 ends authorised and 9003 denied, so a reply applied to the wrong manifest would be
    // noticed.
    envia = Texto("1|" + k1 + "|100|Autorizado\n2|" + k3 + "|301|Denegado\n");
    consultas = {{k1, Linha(k1, "100", "Autorizado o uso do MDF-e", "AUTORIZADA", {}, "27/12/2026 15:10:00")},
                 {k3, Linha(k3, "301", "Uso Denegado", "DENEGADA")}};
    f->enviarMDFe(Seleciona({9001, 9003}));
    EXPECT_EQ(Situacao(9001), "A");
    EXPECT_EQ(Situacao(9003), "G");
    EXPECT_EQ(testdb::Scalar(
                  "SELECT count(*) FROM vorna.log_vorna WHERE observacao LIKE 'Consulta MDFE - 1503 - %'")
                  .toInt(),
              2);

    // a reply with the middleware's exception, and one that never comes: the
    // batch was posted, so its manifests stay in processing for the resolve
    struct Caso {
        const char *nome;
        fake::HttpAnswer resposta;
        QString texto;
    } casos[] = {
        {"exception", Texto("EXCEPTION|Erro ao ler o lote|Linha 3"), "Erro ao ler o lote Linha 3"},
        {"time-out",
         [] {
             // An answer with silence set never arrives, which is how the time-out is produced.
             // Its message is left empty in the table, so only the red colour of the last line is
             // checked for it.
             fake::HttpAnswer a;
             a.silence = true;
             return a;
         }(),
         ""},
    };
    // Sets the deadline that the silent answer runs into, so that the time-out case ends quickly.
    qputenv("ERP_EDOC_PRAZO", "400");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'D'");
        middleware.Limpa();
        envia = c.resposta;
        f->enviarMDFe(Seleciona({9001, 9003}));
        EXPECT_EQ(Situacao(9001), "P");
        EXPECT_EQ(Situacao(9003), "P");
        // After a failed post there is nothing to consult yet: the manifests wait in 'P' and the
        // resolve asks about them later.
        EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/consulta"), 0);
        EXPECT_EQ(f->RichProgresso->LineColor(f->RichProgresso->LineCount() - 1), clRed);
        if (!c.texto.isEmpty()) EXPECT_EQ(UltimaLinha(), c.texto);
    }
}

TEST_F(MDFe, ABatchFailingBeforeItIsPostedReturnsItsManifestsToEntry) {
    // the second manifest's document cannot be built
    testdb::Exec("UPDATE vorna_fis.mdfe SET chave_acesso = NULL WHERE id_mdfe = 9002");
    // The batch is posted as a whole or not at all. 9001 can be built and 9003 is never the
    // problem, but because 9002 has no key all three must be back in 'D' and no request goes out.
    f->enviarMDFe(Seleciona({9001, 9002, 9003}));
    for (qint64 id : {9001, 9002, 9003})
        EXPECT_EQ(Situacao(id), "D") << id;
    EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/envia"), 0);
    EXPECT_EQ(UltimaLinha(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    EXPECT_EQ(f->RichProgresso->LineColor(f->RichProgresso->LineCount() - 1), clRed);

    // the middleware numbering manifests itself refuses before any change
    middleware.Responde("GET", "/ManagerAPIWeb/mdfe/modo?GetConfig", QByteArray("NumeroAutomatico=1\n"));
    // The key is given back so that automatic numbering is the only thing left that can stop the
    // send.
    testdb::Exec("UPDATE vorna_fis.mdfe SET chave_acesso = $1 WHERE id_mdfe = 9002", {k2});
    f->enviarMDFe(Seleciona({9001}));
    EXPECT_EQ(Situacao(9001), "D");
    EXPECT_TRUE(
        f->RichProgresso->PlainText().contains("Atenção! Operação não permitida!\n    O ducumento MDF-e está "
                                               "com numeração\n      automática ativa no ManagerEdoc."));
}

TEST_F(MDFe, TheSendChecksStopTheActionWithTheirWarning) {
    testdb::Exec(
        "INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, serie, situacao,"
        " forma_emissao) VALUES (9201, 1, 5001, '1', 'D', 1)");
    // The outgoing note ties invoice 9201 to load 77, the load SetUp gives to all manifests, so
    // sending 9001 has to look at this invoice.
    testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota,"
                 " sequencial_romaneio, id_nota_fiscal) VALUES (9101, 1, 5001, 77, 9201)");
    struct Caso {
        const char *nome;
        // Runs after the reset at the top of each round and brings in the one condition the case
        // is about; everything else is ready to be sent.
        std::function<void()> prepara;
        QList<qint64> ids;
        QString aviso; // empty: the batch is posted
    } casos[] = {
        {"nothing ticked", [] {}, {}, "Atenção! Selecione um MDFe para prosseguir! "},
        {"one in processing",
         [] { testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 9003"); },
         {9001, 9003},
         "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe "
         "em "
         "Processamento."},
        {"contingency without reason",
         [this] { f->comboModo->SetItemIndex(1); },
         {9001},
         "Atenção! Informe o motivo da Contingência para prosseguir! "},
        {"an invoice of the load in entry, normal form",
         [] {
             testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET forma_emissao = 1 WHERE id_nota_fiscal = 9201");
         },
         {9001},
         "Atenção! Não foi possível transmitir MDFe: Documento 1501\rPossui nota(s) em que a situação não "
         "está "
         "Autorizada, Cancelada ou Contingência."},
        {"an invoice of the load in entry, contingency form",
         [] {
             testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET forma_emissao = 2 WHERE id_nota_fiscal = 9201");
         },
         {9001},
         ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'D'");
        // By default the invoice is in contingency form, which lets it through although it is
        // still in entry. Only the case that switches it to normal form is stopped by it, and the
        // last case sets contingency again to show that the batch then goes out.
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET forma_emissao = 2 WHERE id_nota_fiscal = 9201");
        f->comboModo->SetItemIndex(0);
        f->comboMotivoContingencia->SetText("");
        dlg.ClearMessages();
        middleware.Limpa();
        c.prepara();
        f->MDFeMarcadas = QSet<qint64>(c.ids.begin(), c.ids.end());
        f->enviarMDFe(f->selecionarMDFe());
        if (c.aviso.isEmpty()) {
            EXPECT_TRUE(dlg.Messages().empty());
            EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/envia"), 1);
        } else {
            ASSERT_FALSE(dlg.Messages().empty());
            // The first message is compared, as the warning that stopped the action; later ones do
            // not matter here.
            EXPECT_EQ(dlg.Messages().front().text, c.aviso);
            EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/envia"), 0);
            for (qint64 id : c.ids)
                EXPECT_NE(Situacao(id), "A");
        }
    }
}

TEST_F(MDFe, TheXmlIsStoredOnlyWhenOneArrived) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET arquivo_mdfe = '<bom/>' WHERE id_mdfe = 9001");
    // Only the id and the key are filled, which is all that storing the XML needs: the key for the
    // consult and the id for the row to update.
    TRetornoManager r;
    r.id_documento = 9001;
    r.chaveAcesso = k1;
    struct Caso {
        // The cases build on one another and their order matters: the row starts with <bom/>, the
        // first two must leave it alone, the third replaces it with <novo/> and the fourth with
        // <dest/>, which the last check of the test expects to find.
        const char *nome;
        QString destinatario, consulta, fica;
    } casos[] = {
        {"an exception instead of the XML", "", "EXCEPTION|Documento não encontrado|", "<bom/>"},
        {"an empty answer", "", "", "<bom/>"},
        {"the consulted XML", "", "<novo/>", "<novo/>"},
        {"the reply's own XML, no consult", "<dest/>", "<outro/>", "<dest/>"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        middleware.Limpa();
        r.xmlDestinatario = c.destinatario;
        xml = c.consulta;
        f->gravarXMLMDFe(r);
        EXPECT_EQ(Coluna(9001, "arquivo_mdfe"), c.fica);
        // An XML that came with the reply is used as it is, and the middleware is asked only when
        // there is none.
        EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/consulta"), c.destinatario.isEmpty() ? 1 : 0);
    }
    // a failing request is no XML either
    testdb::Exec("UPDATE vorna_nfe.parametros SET edoc_porta = 1");
    // Configuring again makes the form take port 1, where the fake middleware does not listen, so
    // the next request fails in transport and not with a reply.
    ASSERT_TRUE(f->configurarManager(QVariant()));
    // Without its own XML the reply forces a consult; otherwise the stored text would be taken
    // from it and the failing request never tried.
    r.xmlDestinatario.clear();
    EXPECT_NO_THROW(f->gravarXMLMDFe(r));
    EXPECT_EQ(Coluna(9001, "arquivo_mdfe"), "<dest/>");
}

TEST_F(MDFe, SituationSettersAndTheReplyProcessing) {
    // Text stands before and after the element on purpose: only the part from the opening
    // procCancMDFe to its closing tag may reach the column.
    xmlCanc = "123456789<procCancMDFe versao=\"3.00\"><x/></procCancMDFe>resto";
    consultas = {{k1, Linha(k1, "135", "Cancelado", "CANCELADA", "28/12/2026 10:20:30")}};
    TRetornoManager r;
    r.id_documento = 9001;
    r.chaveAcesso = k1;
    r.situacao = "C";
    f->setarSituacaoMDFe(r, false);
    EXPECT_EQ(Situacao(9001), "C");
    EXPECT_EQ(Coluna(9001, "xml_cancelamento"), "<procCancMDFe versao=\"3.00\"><x/></procCancMDFe>");
    // The date was given as 28/12/2026 10:20:30 in the consult row, day first, and is stored as a
    // real date and time.
    EXPECT_EQ(Coluna(9001, "data_cancelamento"), "2026-12-28 10:20:30");
    EXPECT_EQ(Coluna(9001, "usuario_cancelamento"), "operador");
    // the replication mode is left behind cleared
    EXPECT_EQ(testdb::Scalar("SELECT current_setting('vorna.replicacao', true)").toString(), "");

    // 'D' changes the manifest only while resolving, then discards it
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'P', forma_emissao = 2 WHERE id_mdfe = 9001");
    r.situacao = "D";
    middleware.Limpa();
    f->setarSituacaoMDFe(r, false);
    EXPECT_EQ(Situacao(9001), "P");
    EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/descarta"), 0);
    f->setarSituacaoMDFe(r, true);
    EXPECT_EQ(Situacao(9001), "D");
    // Back in entry, the manifest also loses its contingency form: 2 becomes 1, so that it starts
    // as a normal one again.
    EXPECT_EQ(Coluna(9001, "forma_emissao"), "1");
    ASSERT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/descarta"), 1);
    EXPECT_EQ(middleware.Pedidos().last().form.value("chaveNota"), k1);
}

// The resolve consults first. A final state is taken at once; a blank or still running one leads
// to the resolve request; a rejected one is discarded and returned to entry. Of the failing
// replies only the lost handle returns the manifest to 'D', since it alone says the middleware no
// longer has the document; any other error leaves it in 'P'.
TEST_F(MDFe, ResolveBringsEachManifestToItsMiddlewareState) {
    struct Caso {
        const char *nome;
        QString consulta; // the first consult
        QString depois;   // the consult after the resolve
        fake::HttpAnswer resolve;
        QString situacao;
        // The counts fix the path as well as the result. A manifest that ends in 'D' got there
        // either through one resolve (lost handle) or through one discard (rejected), never
        // through both.
        int resolves, descartes;
        QString linha;
    } casos[] = {
        {"already authorised: no resolve",
         Linha(k1, "100", "Autorizado o uso do MDF-e", "AUTORIZADA", {}, "27/12/2026 15:10:00"), "",
         Texto("OK"), "A", 0, 0, "MDFe: 1501 : Resultado: 100  Autorizado o uso do MDF-e"},
        {"in processing, resolved", Linha(k1, "103", "Lote em processamento", "ENVIADA"),
         Linha(k1, "100", "Autorizado o uso do MDF-e", "AUTORIZADA", {}, "27/12/2026 15:10:00"), Texto("OK"),
         "A", 1, 0, "MDFe: 1501 : Resultado: 100  Autorizado o uso do MDF-e"},
        {"the middleware lost the handle", Linha(k1, "", "", ""), "",
         Texto("EXCEPTION|EspdManCTeHandleNotFoundException|sem handle"), "D", 1, 0,
         "EspdManCTeHandleNotFoundException sem handle"},
        // an error of the middleware or of the transport proves no rejection
        {"another failure: nothing discarded", Linha(k1, "", "", ""), "", Texto("EXCEPTION|Falha interna|x"), "P", 1,
         0, "Falha interna x"},
        {"HTTP 500 on the resolve", Linha(k1, "", "", ""), "", fake::HttpAnswer::Status(500, "erro"), "P", 1, 0,
         "respondeu com o status HTTP 500"},
        {"another document's row", Linha(k2, "100", "Autorizado o uso do MDF-e", "AUTORIZADA"), "", Texto("OK"), "P",
         0, 0, "respondeu à consulta com a chave " + k2},
        {"an HTML page", "<html><body>Manutenção</body></html>", "", Texto("OK"), "P", 0, 0,
         "não é a linha do documento"},
        {"rejected: discarded, then keyed", Linha(k1, "611", "Rejeição: Existe MDF-e não encerrado", "REJEITADA"), "",
         Texto("OK"), "D", 0, 1, "MDFe: 1501 : Resultado: 611  Rejeição: Existe MDF-e não encerrado"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'P', forma_emissao = 1 WHERE id_mdfe = 9001");
        middleware.Limpa();
        f->RichProgresso->Clear();
        consultas = {{k1, c.consulta}};
        resolve = c.resolve;
        // Here the answer to the consult has to change between two requests of the same call,
        // which the fixed members cannot do. The temporary responder swaps the row when the
        // resolve arrives, so the first consult reads ENVIADA and the second AUTORIZADA.
        if (!c.depois.isEmpty()) {
            // the consult after the resolve answers the new state
            resolve = Texto("OK");
            const QString depois = c.depois;
            // The text is captured by value because the lambda outlives this block; the usual
            // responder is put back at the end of the round.
            middleware.RespondeCom(
                [this, depois](const fake::EdocRequest &p) -> std::optional<fake::HttpAnswer> {
                    if (p.path == "/ManagerAPIWeb/mdfe/resolve") {
                        consultas[k1] = depois;
                        return resolve;
                    }
                    if (p.path == "/ManagerAPIWeb/mdfe/consulta")
                        return Texto(p.campos.value("Campos") == "xml" ? xml : consultas.value(k1));
                    return std::nullopt;
                });
        }
        f->resolverMDFe(Seleciona({9001}));
        EXPECT_EQ(Situacao(9001), c.situacao);
        EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/resolve"), c.resolves);
        EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/descarta"), c.descartes);
        // Some expected texts are whole log lines and others only a fragment, such as the HTTP
        // status, so either match is enough.
        EXPECT_TRUE(Log().contains(c.linha) || f->RichProgresso->PlainText().contains(c.linha))
            << f->RichProgresso->PlainText().toStdString();
        // The rest of the row is the middleware's reply, which varies by case; 22 characters are
        // exactly the length of the "Resolve MDFE - 1501 - " prefix.
        if (c.resolves)
            EXPECT_EQ(
                testdb::Scalar("SELECT observacao FROM vorna.log_vorna WHERE observacao LIKE 'Resolve MDFE%' "
                               "ORDER BY ctid DESC LIMIT 1")
                    .toString()
                    .left(22),
                "Resolve MDFE - 1501 - ");
        SetUpResponder();
    }
    // only in normal form
    f->comboModo->SetItemIndex(1);
    dlg.ClearMessages();
    middleware.Limpa();
    f->resolverMDFe(Seleciona({9001}));
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text, "Atenção! Somente é possível utilizar o Resolve no modo Normal!");
    // The mode is checked before anything is asked of the middleware, so not even a consult may
    // have gone out.
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
}

TEST_F(MDFe, CancellationIsAcceptedOnlyWithStatus135AndSendsTheJustificationAsOneField) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe IN (9001, 9002)");
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'E' WHERE id_mdfe = 9003");
    // The justification holds "&" and "=" on purpose. Sent unencoded it would split into two form
    // fields; here it must arrive as one, so the keys below are exactly three and the value comes
    // back unchanged.
    f->dadosCancelamento("a&Justificativa=b", QString(), 0, 0, 0, true);
    // The reply reads protocol, status and text. Status 135 is what turns the manifest to 'C' and
    // stores the protocol; the text becomes the green log line.
    middleware.Responde("POST", "/ManagerAPIWeb/mdfe/cancela",
                        QByteArray("135260000000555|135|Evento registrado e vinculado a MDF-e"));
    f->cancelarMDFe(9001);
    EXPECT_EQ(Situacao(9001), "C");
    EXPECT_EQ(Coluna(9001, "numero_protocolo_cancelamento"), "135260000000555");
    EXPECT_EQ(Coluna(9001, "justificativa_cancelamento"), "a&Justificativa=b");
    EXPECT_EQ(Coluna(9001, "usuario_cancelamento"), "operador");
    EXPECT_EQ(UltimaLinha(), "Evento registrado e vinculado a MDF-e");
    EXPECT_EQ(CorDe("Evento registrado e vinculado a MDF-e"), clGreen);
    const fake::EdocRequest p = middleware.Pedidos().last();
    EXPECT_EQ(p.form.keys(), (QStringList{"ChaveNota", "DHEvento", "Justificativa"}));
    EXPECT_EQ(p.form.value("Justificativa"), "a&Justificativa=b");
    EXPECT_EQ(p.form.value("ChaveNota"), k1);
    // Only the shape is checked, because the value is the moment of the call: date, "T", time to
    // the second and a zone offset, such as 2026-12-28T10:20:30-04:00.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$")
                    .match(p.form.value("DHEvento"))
                    .hasMatch())
        << p.form.value("DHEvento").toStdString();

    // another status: the reply's text, and the manifest waits in processing
    middleware.Responde("POST", "/ManagerAPIWeb/mdfe/cancela",
                        QByteArray("0|573|Rejeição: Duplicidade de evento"));
    // The failure line inside the try catches the case in which the call returns normally; without
    // it a refusal that raised nothing would go unseen.
    try {
        f->cancelarMDFe(9002);
        ADD_FAILURE() << "no error";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "Rejeição: Duplicidade de evento");
    }
    EXPECT_EQ(Situacao(9002), "P");
    EXPECT_EQ(Coluna(9002, "numero_protocolo_cancelamento"), "");

    // a closed manifest passes the selection check and is refused on its own
    EXPECT_TRUE(f->verificaSelecaoCancelamentoMDFe(Seleciona({9003})));
    middleware.Limpa();
    dlg.ClearMessages();
    f->cancelarMDFe(9003);
    EXPECT_EQ(dlg.Last().text, "Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!");
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
    EXPECT_EQ(Situacao(9003), "E");
    dlg.ClearMessages();
    // By now 9002 is in 'P' after its refused cancellation and 9003 is closed. Only 1502 is named
    // in the warning, which shows again that this check lets a closed manifest through and leaves
    // the refusal to the cancellation itself.
    EXPECT_FALSE(f->verificaSelecaoCancelamentoMDFe(Seleciona({9002, 9003})));
    EXPECT_EQ(dlg.Last().text, "Não é permitido o cancelamento da(s) MDFe(s) 1502 pois somente é permitido o "
                               "cancelamento de MDFe Autorizadas! ");
    EXPECT_FALSE(f->verificaSelecaoCancelamentoMDFe(Seleciona({})));
    EXPECT_EQ(dlg.Last().text, "Atenção! Selecione uma MDFe para prosseguir! ");
}

TEST_F(MDFe, ClosingInTheEmittersCityWithTheStoredOrTodaysDate) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A', numero_protocolo = '135260000000100'");
    // The closing request is answered with 135 for both manifests, but the consult reports only
    // the first as closed. The second therefore stays 'A' although its request succeeded.
    consultas = {
        {k1, Linha(k1, "135", "Encerrado", "ENCERRADA", {}, {}, "28/12/2026 09:00:00", "135260000000999")},
        {k2, Linha(k2, "100", "Autorizado o uso do MDF-e", "AUTORIZADA")}};
    middleware.Responde("POST", "/ManagerAPIWeb/mdfe/encerra", QByteArray("135|Evento registrado"));
    // Only 9001 has a date stored beforehand. It is sent without its time, as 2026-12-20, while
    // 9002 has none and sends the server's current day.
    testdb::Exec("UPDATE vorna_fis.mdfe SET data_encerramento = '2026-12-20 16:00:00' WHERE id_mdfe = 9001");
    // Today is asked of the database and not of the machine running the test, so a different clock
    // or time zone does not break the comparison.
    const QString hoje = testdb::Scalar("SELECT to_char(vorna.data_servidor(), 'YYYY-MM-DD')").toString();
    struct Caso {
        qint64 id;
        QString data, situacao;
    } casos[] = {{9001, "2026-12-20", "E"}, {9002, hoje, "A"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.id);
        middleware.Limpa();
        f->encerrarMDFe(double(c.id));
        fake::EdocRequest p;
        for (const fake::EdocRequest &r : middleware.Pedidos())
            if (r.path.endsWith("/encerra")) p = r;
        EXPECT_EQ(p.form.value("DataEncerramento"), c.data);
        EXPECT_EQ(p.form.value("CodUfEncerramento"), "51");
        EXPECT_EQ(p.form.value("CodMunicipioEncerramento"), "5103403");
        EXPECT_EQ(p.form.value("NumProtocolo"), "135260000000100");
        EXPECT_EQ(p.form.value("SequenciaEvento"), "1");
        // closed only once the middleware reports it so
        EXPECT_EQ(Situacao(c.id), c.situacao);
    }
    EXPECT_EQ(Coluna(9001, "numero_protocolo_encerramento"), "135260000000999");
    // The middleware's date replaces the one stored before the request: 2026-12-20 16:00 becomes
    // 2026-12-28 09:00.
    EXPECT_EQ(Coluna(9001, "data_encerramento"), "2026-12-28 09:00:00");
    EXPECT_EQ(Coluna(9001, "usuario_encerramento"), "operador");
}

TEST_F(MDFe, ADriverIsAddedOnlyAfterTheMiddlewareAccepts) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A', numero_protocolo = '135260000000100'");
    // The CPF is stored with points and a dash and must leave as bare digits. The name carries "&"
    // and "=", which have to survive the form encoding and the insert.
    testdb::Exec(
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
        " VALUES (9893, 9893, 'F', '529.982.247-25', 'Zé & Filhos=Motorista', 1)");
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (793, 'ZE', 9893)");
    // Counts only a row that has both the cleaned CPF and the exact name, so a driver stored with
    // either one altered would count as missing.
    const auto motoristas = [] {
        return testdb::Scalar("SELECT count(*) FROM vorna_fis.mdfe_motorista WHERE id_mdfe = 9001 AND cpf ="
                              " '52998224725' AND nome = 'Zé & Filhos=Motorista'")
            .toInt();
    };
    middleware.Responde("POST", "/ManagerAPIWeb/mdfe/inccond", QByteArray("EXCEPTION|Evento rejeitado|"));
    f->MDFeMarcadas = {9001};
    // The request comes before the insert: when the middleware refuses, the call raises and the
    // manifest has no new driver. The same call with status 135 then adds exactly one.
    EXPECT_THROW(f->inserirCondutorMDFe(793), data::Exception);
    EXPECT_EQ(motoristas(), 0);
    middleware.Responde("POST", "/ManagerAPIWeb/mdfe/inccond", QByteArray("135|Evento registrado"));
    f->inserirCondutorMDFe(793);
    EXPECT_EQ(motoristas(), 1);
    const fake::EdocRequest p = middleware.Pedidos().last();
    EXPECT_EQ(p.form.value("NomeCondutor"), "Zé & Filhos=Motorista");
    EXPECT_EQ(p.form.value("CPFCondutor"), "52998224725");
    EXPECT_EQ(p.form.value("Documento"), "ICO");
    // an employee who is not there
    f->inserirCondutorMDFe(794);
    EXPECT_EQ(UltimaLinha(), "Condutor 794não localizado...");
}

TEST_F(MDFe, EmailToEachBillingAddressOfTheParties) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A'");
    // Makes entity 9851 the recipient of the CT-es, through which the manifest finds whom to write
    // to. It has no address yet, so the first call logs its two opening lines and sends nothing.
    testdb::Exec("UPDATE vorna_fis.cte SET destinatario_id_entidade = 9851");
    middleware.Responde("POST", "/ManagerAPIWeb/mdfe/email", QByteArray("Email enviado"));
    const auto envios = [this] { return PedidosEm("/ManagerAPIWeb/mdfe/email"); };
    f->reenviarEmailMDFe(k1, 9001, "1501");
    EXPECT_EQ(envios(), 0);
    EXPECT_EQ(Log(), (QStringList{"Configurando envio de email...", "Carregando parâmetros..."}));
    testdb::Exec(
        "INSERT INTO vorna_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES"
        " (9901, 9851, 'FA', 'a@x.com'), (9902, 9851, 'FA', 'b@x.com'), (9903, 9851, 'FA', 'c@x.com'),"
        " (9904, 9851, 'FI', 'financeiro@x.com')");
    f->reenviarEmailMDFe(k1, 9001, "1501");
    ASSERT_EQ(envios(), 3);
    EXPECT_EQ(middleware.Pedidos().last().form.value("EmailDestinatario"), "c@x.com");
    EXPECT_EQ(middleware.Pedidos().last().form.value("Assunto"),
              "Envio de Manifesto Eletrônico de Documentos Fiscais");
    EXPECT_EQ(UltimaLinha(), "Email enviado! MDFe: 1501 ! Destinatário :c@x.com");
    dlg.ClearMessages();
    EXPECT_FALSE(f->verificaSelecaoReenviarEmailMDFe(Seleciona({})));
    EXPECT_EQ(dlg.Last().text, "Atenção! Selecione uma MDFe para prosseguir! ");
}

TEST_F(MDFe, XmlExportOfAuthorisedAndCancelledUnderTheKeysName) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 9001");
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'C' WHERE id_mdfe = 9002");
    EXPECT_TRUE(f->verificaSelecaoExportaXMLMDFe(Seleciona({9001, 9002})));
    dlg.ClearMessages();
    // One manifest outside the two permitted states is enough to refuse the whole selection, and
    // the warning names only that one, 1503.
    EXPECT_FALSE(f->verificaSelecaoExportaXMLMDFe(Seleciona({9001, 9003})));
    EXPECT_EQ(dlg.Last().text,
              "O(s) MDFe(s) 1503 selecionado(s) não podem ser exportados! Somente é permitido "
              "exportar XML de MDFes Autorizados ou Cancelados! ");
    QTemporaryDir pasta;
    middleware.Responde("GET", "/ManagerAPIWeb/mdfe/xml", QByteArray("<mdfeProc>ç</mdfeProc>"));
    f->exportarXMLMDFe(k1, pasta.path());
    // The accented letter shows that the reply's bytes reach the file as UTF-8 without change.
    EXPECT_EQ(Arquivo(pasta.filePath(k1 + ".xml")), "<mdfeProc>ç</mdfeProc>");
    EXPECT_EQ(middleware.Pedidos().last().campos.value("ChaveNota"), k1);
    // The folder must hold this one file and nothing else, so no temporary or partial file stays
    // behind.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{k1 + ".xml"});
    // a key that is not 44 digits names no file and asks nothing
    middleware.Limpa();
    EXPECT_THROW(f->exportarXMLMDFe("../../etc/x", pasta.path()), data::Exception);
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
    EXPECT_TRUE(dlg.Last().text.startsWith("Problemas ao exportar XML!\r"));
    // an exception writes nothing
    middleware.Responde("GET", "/ManagerAPIWeb/mdfe/xml", QByteArray("EXCEPTION|XML não encontrado|"));
    // The key of the second manifest is well formed, so here it is the reply, and not the check of
    // the key, that stops the export.
    EXPECT_THROW(f->exportarXMLMDFe(k2, pasta.path()), data::Exception);
    EXPECT_FALSE(QFile::exists(pasta.filePath(k2 + ".xml")));
}

TEST_F(MDFe, ObservationsOnlyInEntry) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 9002");
    // A single manifest in entry passes; adding one that is authorised refuses the whole
    // selection, and so does an empty one, with a message of its own.
    EXPECT_TRUE(f->validarSelecaoObservacaoMDFe(Seleciona({9001})));
    EXPECT_FALSE(f->validarSelecaoObservacaoMDFe(Seleciona({9001, 9002})));
    EXPECT_EQ(dlg.Last().text, "Somente é permitido alterar observações de MDFe em digitaçao!");
    EXPECT_FALSE(f->validarSelecaoObservacaoMDFe(Seleciona({})));
    EXPECT_EQ(dlg.Last().text, "Selecione um mdfe para prosseguir!");
}

namespace {

// Makes a real PDF with the given number of pages, so that merging can be checked by counting
// them.
QByteArray Pdf(int paginas) {
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    {
        // The inner block matters: the painter and then the writer must be destroyed before the
        // buffer is read, because the PDF is completed only when they end. The writer starts with
        // one page, so a new page is asked for only from the second on.
        QPdfWriter w(&b);
        QPainter p(&w);
        for (int i = 0; i < paginas; ++i) {
            if (i) w.newPage();
            p.drawText(100, 100, QString::number(i));
        }
    }
    return b.data();
}

// Needs the qpdf program. If it is missing or cannot read the file, the empty output converts to
// 0, which matches no expected count.
int Paginas(const QString &arquivo) {
    QProcess p;
    p.start("qpdf", {"--show-npages", arquivo});
    p.waitForFinished(30000);
    return p.readAllStandardOutput().trimmed().toInt();
}

} // namespace

TEST_F(MDFe, PreviewMergesThePrintableOnesAndNamesTheOthers) {
    // The three manifests cover the rule: authorised prints, in entry with normal form does not,
    // and in entry with contingency form does.
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 9001");
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 1 WHERE id_mdfe = 9002");
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 2 WHERE id_mdfe = 9003");
    // Two pages for the first key and one for the third, so the merged file must have 2 + 1 = 3.
    // The body for the second key is no PDF and is used only later, once that manifest has become
    // printable.
    const QMap<QString, QByteArray> pdfs = {{k1, Pdf(2)}, {k3, Pdf(1)}, {k2, "nao e pdf"}};
    // Printing takes two requests: the first is answered with an address on this same fake server,
    // and the second fetches the document from it. The key is what follows the five characters of
    // "/doc/".
    middleware.RespondeCom([this, pdfs](const fake::EdocRequest &p) -> std::optional<fake::HttpAnswer> {
        if (p.path == "/ManagerAPIWeb/mdfe/imprime")
            return Texto(middleware.server().Url("/doc/" + p.campos.value("ChaveNota")).toString());
        if (p.path.startsWith("/doc/"))
            return fake::HttpAnswer::Body(pdfs.value(p.path.mid(5)), "application/pdf");
        return std::nullopt;
    });
    QString aberto;
    // Replaces the action that opens a file, so no viewer starts and the path is kept for the
    // checks. Returning true tells the form that the opening worked.
    os::DefineAcoesShell({[&](const QString &a) {
                              aberto = a;
                              return true;
                          },
                          {},
                          {}});
    f->MDFeMarcadas = {9001, 9002, 9003};
    f->previewMDFe();
    EXPECT_EQ(dlg.Last().text,
              "Os Documentos 1502 não serão impressos pois não se encontram Autorizados, Cancelados "
              "ou Denegados!\rOS outros Documentos Selecionados foram impressos!");
    // The merged file's name is "MDFe", fourteen digits and the extension; the digits change from
    // run to run, so only the pattern is compared.
    EXPECT_TRUE(QRegularExpression("/MDFe\\d{14}\\.pdf$").match(aberto).hasMatch()) << aberto.toStdString();
    // the authorised one and the contingency one, whatever its state
    EXPECT_EQ(Paginas(aberto), 3);
    EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/imprime"), 2);
    QFile::remove(aberto);

    // none printable: the warning alone, nothing opened
    aberto.clear();
    dlg.ClearMessages();
    f->MDFeMarcadas = {9002};
    f->previewMDFe();
    EXPECT_EQ(dlg.Last().text,
              "Os Documentos 1502 não serão impressos pois não se encontram Autorizados, Cancelados "
              "ou Denegados!");
    EXPECT_TRUE(aberto.isEmpty());
    // what is not a PDF is not kept
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 9002");
    EXPECT_THROW(f->previewMDFe(), data::Exception);
    EXPECT_TRUE(aberto.isEmpty());
    // an address off the middleware's host is not fetched
    middleware.RespondeCom([](const fake::EdocRequest &p) -> std::optional<fake::HttpAnswer> {
        if (p.path == "/ManagerAPIWeb/mdfe/imprime") return Texto("http://192.0.2.1/pdf/x.pdf");
        return std::nullopt;
    });
    // This manifest printed without trouble above; only the address in the reply is different now,
    // so the exception comes from that.
    f->MDFeMarcadas = {9001};
    EXPECT_THROW(f->previewMDFe(), data::Exception);
    EXPECT_TRUE(aberto.isEmpty());
    // The replaced action refers to a local variable of this test, so it is withdrawn before the
    // test ends.
    os::DefineAcoesShell({});
    f->MDFeMarcadas.clear();
    dlg.ClearMessages();
    f->previewMDFe();
    EXPECT_EQ(dlg.Last().text, "Nenhum Documento Selecionado para ser Impresso!");
}

TEST_F(MDFe, TheBillingDateCheckComparesDates) {
    // The table is emptied because a row from other data for one of these days would change the
    // answer. What remains is one open day, 9 March, one each of state 'P', 'F' and null, and no
    // row at all for 8 March.
    testdb::Exec("DELETE FROM vorna_fis.controle_data_faturamento");
    testdb::Exec(
        "INSERT INTO vorna_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) VALUES"
        " (1, '2024-03-09', 'A'), (1, '2024-03-10', 'P'), (1, '2024-03-11', 'F'), (1, '2024-03-12', NULL)");
    struct Caso {
        const char *nome;
        QString faturamento, nota, erro; // empty: passes
        // Only one case names another company, so the rest can leave this out. Company 2 fails on
        // 9 March, which is open for company 1: the day is looked up by company as well.
        double empresa = 1;
    } casos[] = {
        {"no row", "08/03/2024", "08/03/2024",
         "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"another company's day", "09/03/2024", "09/03/2024",
         "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ", 2},
        {"not opened", "10/03/2024", "10/03/2024",
         "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"no state", "12/03/2024", "12/03/2024",
         "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"closed", "11/03/2024", "11/03/2024",
         "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {"note before", "09/03/2024", "08/03/2024",
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na "
         "tela "
         "principal! (Data Saída Nota: 08/03/2024 Data de Faturamento: 09/03/2024)"},
        // as text "10/02/2024" sorts after "09/03/2024"
        {"note a month before, later as text", "09/03/2024", "10/02/2024",
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na "
         "tela "
         "principal! (Data Saída Nota: 10/02/2024 Data de Faturamento: 09/03/2024)"},
        {"note after", "09/03/2024", "10/03/2024",
         "A Data Movimento 10/03/2024 maior que a Data do Faturamento 09/03/2024"},
        {"equal", "09/03/2024", "09/03/2024", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        dlg.ClearMessages();
        const double empresa = c.empresa;
        if (c.erro.isEmpty()) {
            EXPECT_NO_THROW(f->validarDataFaturamento(c.faturamento, c.nota, empresa));
            EXPECT_TRUE(dlg.Messages().empty());
        } else {
            // EAbort ends the action without a message of its own, so the single dialog recorded
            // has to be the one shown just before it was raised.
            EXPECT_THROW(f->validarDataFaturamento(c.faturamento, c.nota, empresa), data::EAbort);
            ASSERT_EQ(dlg.Messages().size(), 1u);
            EXPECT_EQ(dlg.Last().text, c.erro);
        }
    }
}

TEST_F(MDFe, CteIssuedOutsideAndClosedSlaughterTally) {
    testdb::Exec("DELETE FROM vorna_fis.categoria_cte WHERE id_categoria_cte IN (91, 92)");
    testdb::Exec(
        "INSERT INTO vorna_fis.categoria_cte (id_categoria_cte, documento_emitido_fora_sistema) VALUES"
        " (91, 1), (92, NULL)");
    // The CASE has no ELSE, so all other CT-es end with a null category. This gives three
    // situations: flag 1 returns 1, a category whose flag is null returns 0, and no category
    // returns 0.
    testdb::Exec(
        "UPDATE vorna_fis.cte SET id_categoria_cte = CASE id_cte WHEN 9101 THEN 91 WHEN 9102 THEN 92 END");
    EXPECT_EQ(f->documentoEmitidoForaSistema(9101), 1);
    EXPECT_EQ(f->documentoEmitidoForaSistema(9102), 0);
    EXPECT_EQ(f->documentoEmitidoForaSistema(9103), 0);

    // The statements build a chain from purchase order to tally: order 71 leads through settlement
    // 9501 and lot 1 to tally 1, which is closed, and order 72 through 9502 and lot 2 to tally 2,
    // which is open. Order 73 leads nowhere and must read as not closed. The deletes come first,
    // linking tables before the ones they point to.
    for (
        const char *sql :
        {"DELETE FROM vorna_pcp.sigsif_apuracao_abate_lote", "DELETE FROM vorna_pcp.sigsif_apuracao_abate",
         "DELETE FROM vorna_pec.acerto_lote", "DELETE FROM vorna_pec.lote_abate",
         "DELETE FROM vorna_pec.acerto WHERE id_acerto BETWEEN 9501 AND 9502",
         "INSERT INTO vorna_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (9501, 71), (9502, 72)",
         "INSERT INTO vorna_pec.lote_abate (id_lote_abate, data) VALUES (1, '2026-12-20'), (2, '2026-12-21')",
         "INSERT INTO vorna_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (9501, 1), (9502, 2)",
         "INSERT INTO vorna_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, data_abate, fechamento_data,"
         " situacao) VALUES (1, '2026-12-20', '2026-12-20 18:00', 'F'), (2, '2026-12-21', '2026-12-21 "
         "18:00', 'A')",
         "INSERT INTO vorna_pcp.sigsif_apuracao_abate_lote VALUES (1, 1), (2, 2)"})
        testdb::Exec(QString::fromUtf8(sql));
    struct Caso {
        qint64 ordem;
        bool fechada;
    } casos[] = {{71, true}, {72, false}, {73, false}};
    for (const Caso &c : casos)
        EXPECT_EQ(f->apuracaoSifFechada(c.ordem), c.fechada) << c.ordem;
    // a tally without its closing date is not closed
    testdb::Exec("UPDATE vorna_pcp.sigsif_apuracao_abate SET fechamento_data = NULL WHERE "
                 "id_sigsif_apuracao_abate = 1");
    EXPECT_FALSE(f->apuracaoSifFechada(71));
    testdb::Exec("DELETE FROM vorna_pec.acerto WHERE id_acerto BETWEEN 9501 AND 9502");
}

TEST_F(MDFe, OpeningShowsOnlyTheTabAndTheClosedManifestsOfKey16) {
    // 9003 is put in key list 16 like the others but is not closed, so the list must show two rows
    // and tick only 9001 and 9002.
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_fechamento = 'A' WHERE id_mdfe = 9003");
    testdb::Exec("DELETE FROM vorna.clausula_in_row");
    LimpaClausulaIn(16);
    for (qint64 id : {9001, 9002, 9003})
        InsereClausulaIn(16, id);
    QStringList abas;
    QString valor, quantidade;
    // The screen is modal, so what it shows has to be read from inside this handler; when
    // gerenciarMDFe returns it is already closed.
    dlg.OnModal = [&](TCustomForm *) {
        for (TTabSheet *t :
             {f->TabSheetNFe, f->TabSheetCTe, f->TabSheetMDFe, f->TabSheetNFSe, f->TabSheetViagem})
            if (t->TabVisible()) abas << t->Name();
        f->Q_MDFe.First();
        valor = f->Q_MDFe.FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP").DisplayText();
        quantidade = f->Q_MDFe.FieldByName("DESCRICAO_SITUACAO").AsString();
    };
    f->gerenciarMDFe();
    EXPECT_EQ(abas, QStringList{"TabSheetMDFe"});
    EXPECT_EQ(f->Q_MDFe.RecordCount(), 2);
    EXPECT_EQ(valor, "185.430,50");
    EXPECT_EQ(quantidade, "Digitação");
    EXPECT_EQ(f->MDFeMarcadas, (QSet<qint64>{9001, 9002}));
    EXPECT_EQ(f->comboModo->Items()->Count(), 2);
    EXPECT_FALSE(f->btnInutiliza->Visible());
    EXPECT_TRUE(f->btnEncerra->Visible());

    // nothing to manage: the warning, no screen
    LimpaClausulaIn(16);
    dlg.ClearMessages();
    // The handler is still in place and would fill this list again, so finding it empty afterwards
    // proves that no screen was opened.
    abas.clear();
    f->gerenciarMDFe();
    EXPECT_EQ(dlg.Last().text, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
    EXPECT_TRUE(abas.isEmpty());
    dlg.OnModal = {};
}

// The grid edits only the tick; the selection bar, a tick typed in the grid
// and a reselection all land in what the next action takes (key list 1).
TEST_F(MDFe, TheGridsTicksAndTheSelectionBarDecideWhatTheActionTakes) {
    testdb::Exec("DELETE FROM vorna.clausula_in_row");
    LimpaClausulaIn(16);
    for (qint64 id : {9001, 9002, 9003})
        InsereClausulaIn(16, id);
    QAbstractItemModel *m = f->DBGridMDFe->View()->model();
    // Reads the tick column as the user sees it, one figure for each row from top to bottom; "0 1
    // 0" means only the second manifest is ticked.
    const auto ticks = [&] {
        QStringList l;
        for (int r = 0; r < m->rowCount(); ++r)
            l << m->data(m->index(r, 0), Qt::DisplayRole).toString();
        return l.join(' ');
    };
    const auto clica = [](TButton *b) { b->OnClick(b); };
    QStringList titulos, editaveis, passos;
    dlg.OnModal = [&](TCustomForm *) {
        for (int c = 0; c < m->columnCount(); ++c) {
            titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // The flags of the first row stand for the whole column. The names gathered here must
            // come down to SEL alone, so no document data can be typed over.
            if (m->flags(m->index(0, c)) & Qt::ItemIsEditable) editaveis << f->DBGridMDFe->Columns()->Items(c)->FieldName();
        }
        EXPECT_TRUE(f->DBGridMDFe->Options() & dgMultiSelect);
        EXPECT_EQ(f->Q_MDFe.FieldByName("TOTAL_QUANTIDADE_DOC").DisplayFormat, "#,0");
        EXPECT_EQ(f->Q_MDFe.FieldByName("TOTAL_VALOR_MERCADORIA_TRANSP").DisplayFormat, "#,0.00");
        // The steps run one after another on the same open screen, so each expectation starts from
        // the previous one: typing a tick in row 1 after the first invert gives "0 1 0", and the
        // next invert turns that into "1 0 1". In the reselection 9777 is not in the list and is
        // ignored.
        struct Passo {
            const char *nome;
            std::function<void()> faz;
            QString ticks;
            QSet<qint64> marcadas;
        } tabela[] = {
            {"opened", [] {}, "1 1 1", {9001, 9002, 9003}},
            {"invert", [&] { clica(f->btnInverterSelecao); }, "0 0 0", {}},
            {"typed in the grid", [&] { EXPECT_TRUE(m->setData(m->index(1, 0), "1", Qt::EditRole)); }, "0 1 0",
             {9002}},
            {"invert again", [&] { clica(f->btnInverterSelecao); }, "1 0 1", {9001, 9003}},
            {"unmark all", [&] { clica(f->btnDesmarcarTodos); }, "0 0 0", {}},
            {"mark all", [&] { clica(f->btnMarcarTodos); }, "1 1 1", {9001, 9002, 9003}},
            {"reselected", [&] { f->reselecionarMDFe({9003, 9777}); }, "0 0 1", {9003}},
            {"untyped in the grid", [&] { EXPECT_TRUE(m->setData(m->index(2, 0), "0", Qt::EditRole)); }, "0 0 0",
             {}},
        };
        for (const Passo &p : tabela) {
            SCOPED_TRACE(p.nome);
            p.faz();
            // the key list of the action
            QSet<qint64> tomadas;
            // Three views of the ticks have to agree after every step: the grid's column, the
            // form's set, and the query the next action works on. Checking only one would miss a
            // step that updates the others late.
            data::TQuery &q = f->selecionarMDFe();
            for (q.First(); !q.Eof(); q.Next())
                tomadas.insert(q.FieldByName("ID_MDFE").AsLargeInt());
            EXPECT_EQ(ticks(), p.ticks);
            EXPECT_EQ(tomadas, p.marcadas);
            EXPECT_EQ(f->MDFeMarcadas, p.marcadas);
        }
    };
    // This call opens the screen and so runs the whole table above; the headings and editable
    // columns gathered there are compared once it has closed.
    f->gerenciarMDFe();
    dlg.OnModal = {};
    EXPECT_EQ(titulos, (QStringList{"SEL", "Modelo", "Esp", "Série", "Documento", "Situação", "Modo", "Tipo MDFe",
                                    "Emitente", "Placa", "Emissão", "Valor Carga", "Usuário Criação", "Qtd Doc.",
                                    "Usuário Cancelamento", "Data Cancelamento", "Chave Acesso"}));
    EXPECT_EQ(editaveis, QStringList{"SEL"});
}

TEST_F(MDFe, TheFacadesActOnlyAfterTheirConfirmation) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe IN (9001, 9002)");
    // Connects the buttons to the MDF-e actions; it has to come before the clicks below, which
    // call the handlers directly.
    f->registrarAcoesMDFe();
    f->MDFeMarcadas = {9001, 9002};
    middleware.Responde("GET", "/ManagerAPIWeb/mdfe/xml", QByteArray("<mdfeProc/>"));
    middleware.Responde("POST", "/ManagerAPIWeb/mdfe/email", QByteArray("Email enviado"));
    int modais = 0;
    // Cancels any dialog that opens and counts it. After a "no" the count must stay 0, because the
    // question comes before the dialog.
    dlg.OnModal = [&](TCustomForm *form) {
        ++modais;
        form->SetModalResult(mrCancel);
    };
    QTemporaryDir pasta;
    const auto clica = [](TButton *b) { b->OnClick(b); };
    struct Caso {
        const char *nome;
        TButton *botao;
        const char *pergunta;
    } casos[] = {
        {"cancel", f->btnCancela, "Deseja realmente Cancelar esta(s) MDFe(s)?"},
        {"e-mail", f->btnReenviaEmail, "Deseja reenviar o email da MDFe?"},
        {"export", f->btnExportaXML, "Deseja realmente Exportar o XML?"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        middleware.Limpa();
        dlg.ClearMessages();
        modais = 0;
        dlg.Answer(mrNo);
        clica(c.botao);
        ASSERT_FALSE(dlg.Messages().empty());
        EXPECT_EQ(dlg.Messages().front().text, c.pergunta);
        EXPECT_EQ(dlg.Messages().front().type, mtConfirmation);
        EXPECT_TRUE(middleware.Pedidos().isEmpty());
        EXPECT_EQ(modais, 0);
        // the buttons come back after the action
        EXPECT_TRUE(f->btnEnvia->Enabled());
    }
    // yes: the cancellation asks its justification, the e-mail is sent
    dlg.Answer(mrYes);
    clica(f->btnCancela);
    // The count was last reset in the final round of the loop, so this 1 is the justification
    // dialog alone. It is cancelled by the handler, and no cancellation request goes out.
    EXPECT_EQ(modais, 1);
    EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/cancela"), 0);
    dlg.Answer(mrYes);
    clica(f->btnReenviaEmail);
    // export: the folder is asked after the confirmation; no folder, no file
    dlg.Answer(mrYes);
    // An empty path is the answer of a user who closes the folder dialog without choosing; the
    // export then ends before asking for any XML.
    dlg.AnswerFile(QString());
    clica(f->btnExportaXML);
    EXPECT_EQ(PedidosEm("/ManagerAPIWeb/mdfe/xml"), 0);
    dlg.Answer(mrYes);
    dlg.AnswerFile(pasta.path());
    clica(f->btnExportaXML);
    EXPECT_EQ(dlg.FileRequests.back().title, "Selecione a pasta");
    EXPECT_TRUE(dlg.FileRequests.back().mustExist);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), (QStringList{k1 + ".xml", k2 + ".xml"}));
    // a refused selection asks nothing
    f->MDFeMarcadas = {9003};
    dlg.ClearMessages();
    clica(f->btnExportaXML);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().type, mtWarning);
    dlg.OnModal = {};
}

TEST_F(MDFe, TheObservationsDialogEditsTheComplementaryInformationOfAManifestInEntry) {
    testdb::Exec("UPDATE vorna_fis.mdfe SET informacao_complementar = 'antes' WHERE id_mdfe = 9002");
    f->registrarAcoesMDFe();
    // Two are ticked, but only 9002 takes the text: its old value is what the dialog shows and
    // what gets replaced, and 9003 stays empty.
    f->MDFeMarcadas = {9002, 9003};
    QString mostrado;
    dlg.OnModal = [&](TCustomForm *form) {
        auto *o = dynamic_cast<TF_eDocObservacao *>(form);
        // Checks that the dialog opened is the right one. On failure it returns from this handler
        // only, before the null pointer is used.
        ASSERT_NE(o, nullptr);
        mostrado = o->MemoObservacoes->Text();
        // The quotes and the semicolon must be stored literally, which would fail if the text were
        // pasted into the SQL statement.
        o->MemoObservacoes->SetText("Carga refrigerada; 'frágil'");
        o->btnOK->OnClick(o->btnOK);
    };
    f->btnObservacao->OnClick(f->btnObservacao);
    dlg.OnModal = {};
    EXPECT_EQ(mostrado, "antes");
    EXPECT_EQ(Coluna(9002, "informacao_complementar"), "Carga refrigerada; 'frágil'");
    EXPECT_EQ(Coluna(9003, "informacao_complementar"), "");
    // not in entry: refused before any dialog
    testdb::Exec("UPDATE vorna_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 9003");
    // Any dialog at all now fails the test: one authorised manifest among the ticked ones is
    // enough to refuse the change beforehand.
    dlg.OnModal = [](TCustomForm *) { ADD_FAILURE() << "no dialog"; };
    f->btnObservacao->OnClick(f->btnObservacao);
    dlg.OnModal = {};
    EXPECT_EQ(dlg.Last().text, "Somente é permitido alterar observações de MDFe em digitaçao!");
}

TEST_F(MDFe, TheDriverLookupListsOnlyTheDriverFunction) {
    testdb::Exec("INSERT INTO vorna.config_vorna (codigo_funcao_motorista) SELECT 77"
                 " WHERE NOT EXISTS (SELECT 1 FROM vorna.config_vorna)");
    // The insert above acts only on an empty table, so this update sets the function in both
    // cases, whether the row was there or has just been added.
    testdb::Exec("UPDATE vorna.config_vorna SET codigo_funcao_motorista = 77");
    testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
                 " VALUES (9893, 9893, 'F', '52998224725', 'ZE MOTORISTA', 1),"
                 " (9894, 9894, 'F', '11144477735', 'ZE AJUDANTE', 1)");
    // Both employees have names that the search for "ZE" finds, and only the function differs, 77
    // against 12. The one row left in the result therefore shows the filter by function at work.
    testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao) VALUES"
                 " (793, 'ZE', 9893, 77), (795, 'ZE2', 9894, 12)");
    // The lookup works through this global form, so it has to exist before pesquisarCondutor is
    // called. It is freed and the pointer cleared at the end, so no later code finds a form that
    // is gone.
    F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>(nullptr);
    TF_PesquisaGlobal5 *pesquisa = F_PesquisaGlobal5;
    QStringList linhas;
    // Plays the user while the lookup is open: chooses the search by name, types, searches and
    // reads all the rows found. The handler must do this inside, as the call returns only after
    // the dialog closes.
    dlg.OnModal = [&](TCustomForm *) {
        pesquisa->ComboBox1->SetItemIndex(pesquisa->ComboBox1->Items()->IndexOf("Nome"));
        pesquisa->Word_Search->SetText("ZE");
        pesquisa->B_Pesquisa->Click();
        for (pesquisa->Query->First(); !pesquisa->Query->Eof(); pesquisa->Query->Next())
            linhas << pesquisa->Query->FieldByName("Nome").AsString();
    };
    QVariant codigo;
    f->pesquisarCondutor(codigo);
    dlg.OnModal = {};
    EXPECT_EQ(linhas, QStringList{"ZE MOTORISTA"});
    EXPECT_EQ(codigo.toLongLong(), 793);
    // cancelled: nothing chosen, nothing asked of the middleware
    dlg.OnModal = [](TCustomForm *form) { form->SetModalResult(mrCancel); };
    // Clears the recorded requests first, so that an empty list afterwards speaks for the
    // cancelled lookup alone.
    middleware.Limpa();
    f->MDFeMarcadas = {9001};
    f->btnInserirCondutorClick(nullptr);
    dlg.OnModal = {};
    EXPECT_TRUE(middleware.Pedidos().isEmpty());
    pesquisa->Free();
    F_PesquisaGlobal5 = nullptr;
    // TearDown removes employee 793 and entity 9893; the second pair and the configured function
    // exist only in this test, so they are undone here.
    testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE codigo_funcionario = 795");
    testdb::Exec("DELETE FROM vorna_ven.entidade WHERE id_entidade = 9894");
    testdb::Exec("UPDATE vorna.config_vorna SET codigo_funcao_motorista = NULL");
}
