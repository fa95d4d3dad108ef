// The manager's slips of the invoices on screen registered at the
// slip-registration service's stand-in (https on 127.0.0.1): the titles of
// each tab, the slip numbers drawn per title, the include, query and batch
// print in order, the designed query text kept, the account's remittance type
// and the key lists emptied.
#include "edocs/manager/U_eDoc.h"
#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/os/Shell.h"
#include "platform/ui/ScriptedDialogs.h"
#include "slips/registration/PlugBoletoFixture.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ui;
using namespace plugboletotest;

// Company 1; bank 7441 numbering from 700; account 7401 ("PM", print kind 2);
// client 7401. Master manifest 7401 holds invoice 7401, manifest 7402 (its
// master 7401) invoice 7402, manifest 7403 invoice 7403. Titles: 7401 of
// invoice 7401 with slip number 555, 7402 of invoice 7401 without one ("."),
// 7403 of invoice 7402 without one (null), 7404 of invoice 7403, 7405 of
// invoice 7401 settled.
class BoletosRegistro : public frametest::DataBaseFixture {
protected:
    // The service's address and the shell actions are in place before the form is created in the
    // last step. Test data goes in parents first: bank, agency, account, client, manifests,
    // invoices, then the titles that refer to them.
    void SetUp() override {
        DataBaseFixture::SetUp();
        QString erro;
        ASSERT_TRUE(ConfiguraServicoPlugBoleto(servidor, ca, dir, erro)) << erro.toStdString();
        // Slips and titles go before the invoices, accounts, banks and client they refer to. Bank
        // 341 is in the list because the documents button test inserts it; that test's agency,
        // account and charge kind 7402 fall in the 7401 to 7499 ranges.
        for (const char *sql :
             {"DELETE FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 7401 AND 7499",
              "DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 7401 AND 7499",
              "DELETE FROM vorna_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 7401 AND 7499",
              "DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 7401 AND 7499",
              "DELETE FROM vorna_ven.romaneio WHERE sequencial_romaneio BETWEEN 7401 AND 7499",
              "DELETE FROM vorna.clausula_in_row", "DELETE FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente "
              "BETWEEN 7401 AND 7499", "DELETE FROM vorna_fin.agencia WHERE sequencial_agencia BETWEEN 7401 AND 7499",
              "DELETE FROM vorna_fin.banco WHERE codigo_banco IN (341, 7441)",
              "DELETE FROM vorna_fin.especie_cobranca WHERE id_especie_cobranca BETWEEN 7401 AND 7499",
              "DELETE FROM vorna_fin.cliente WHERE codigo_cliente = 7401"})
            testdb::Exec(QString::fromLatin1(sql));
        // The company row is not among those deleted above, so it may already exist; the upsert
        // then only resets its cnpj.
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'Frigorífico "
                     "Serra Azul Ltda', '12457836000107') ON CONFLICT (codigo_empresa) DO UPDATE SET cnpj = "
                     "EXCLUDED.cnpj");
        // The counter holds the last number drawn, not the next one: with 700 here the first title
        // numbered gets 701.
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) "
                     "VALUES (7441, 'Banco do registro', 'B', 700)");
        testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                     "VALUES (7401, 7441, '0057')");
        testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                     "codigo_empresa, numero_conta, digito_conta, tipo_remessa, tipo_impressao_plugboleto) "
                     "VALUES (7401, 7401, 1, '12345', '6', 'PM', 2)");
        // Bank and account point at each other, so the bank is inserted without its account and
        // linked once the account exists. The titles below name only the bank, not an account.
        testdb::Exec("UPDATE vorna_fin.banco SET sequencial_conta_corrente = 7401 WHERE codigo_banco = 7441");
        testdb::Exec("INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) "
                     "VALUES (7401, 'Cobrança registrada', 'CO', 7441)");
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social, endereco, numero, "
                     "bairro, cidade, uf, cep) VALUES (7401, 'J', '11.222.333/0001-81', 'Açougue Central', "
                     "'Rua das Flores', '10', 'Centro', 'Cuiabá', 'MT', '78000-100')");
        testdb::Exec("INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre) "
                     "VALUES (7401, 1, NULL), (7402, 1, 7401), (7403, 1, NULL)");
        testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, "
                     "sequencial_romaneio) VALUES (7401, 1, 11, 7401), (7402, 1, 12, 7402), (7403, 1, 13, 7403)");
        // Each electronic invoice takes its id from the outgoing note, so invoice 7402 is number
        // 12 of manifest 7402 and one key serves in all three tables.
        testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao, "
                     "tipo_documento, sequencial_nota_saida) SELECT s.sequencial_nota_saida, 1, s.numero_nota, 'A', 1, "
                     "s.sequencial_nota_saida FROM vorna_mat.nota_saida s WHERE s.sequencial_nota_saida BETWEEN 7401 AND 7499");
        // Both ways of having no slip number are covered, '.' and NULL. Title 7405 also has '.',
        // but its data_baixa is set, so a run that numbered settled titles would show up as a
        // changed 7405 in Titulos().
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
                     "numero_titulo, data_emissao, data_vencimento, valor, codigo_banco, id_especie_cobranca, "
                     "sequencial_nota_saida, numero_titulo_banco, data_baixa) VALUES "
                     "(7401, 1, 7401, '11/1', '2026-12-01', '2026-12-28', 100.50, 7441, 7401, 7401, '555', NULL), "
                     "(7402, 1, 7401, '11/2', '2026-12-01', '2027-01-28', 200.00, 7441, 7401, 7401, '.', NULL), "
                     "(7403, 1, 7401, '12/1', '2026-12-01', '2026-12-30', 300.00, 7441, 7401, 7402, NULL, NULL), "
                     "(7404, 1, 7401, '13/1', '2026-12-01', '2026-12-30', 400.00, 7441, 7401, 7403, '.', NULL), "
                     "(7405, 1, 7401, '11/3', '2026-12-01', '2026-12-30', 500.00, 7441, 7401, 7401, '.', "
                     "'2026-12-10')");
        // the service: each include gets the id "id-<slip number>"; the slips
        // are registered, their PDFs ready at once
        servico->espera = 0;
        // Only the include is answered here. It keeps the title sent, in order of arrival, and
        // marks its id as registered in servico, which answers the later queries and prints. Each
        // include carries an array of which the first element is read, so the count of incluidos
        // equals the count of titles only while titles are sent one by one.
        servidor.Respond([this](const fake::SeenRequest &r) {
            if (r.method == "POST" && r.path == "/api/v1/boletos/lote") {
                const QJsonObject boleto = QJsonDocument::fromJson(r.body).array().at(0).toObject();
                incluidos << boleto;
                // Deriving the id from the slip number makes it predictable: number 701 gives
                // "id-701". Including the same title again yields the same id, so repeated runs
                // leave Titulos() unchanged for it.
                const QString id = "id-" + boleto.value("TituloNossoNumero").toString();
                servico->situacoes.insert(id, "REGISTRADO");
                // The include itself reports "SALVO"; "REGISTRADO" is what was put in servico just
                // before, for the query that follows.
                return JsonAnswer(QJsonDocument(QJsonObject{
                                      {"_status", "sucesso"},
                                      {"_dados", QJsonObject{{"_sucesso", QJsonArray{QJsonObject{{"idintegracao", id},
                                                                                                 {"situacao", "SALVO"}}}},
                                                             {"_falha", QJsonArray{}}}}})
                                      .toJson());
            }
            return (*servico)(r);
        });
        // Both actions record the verb and the bare file name, then report success through the
        // comma operator. The folder is dropped, so the tests can compare the start of the entry.
        os::DefineAcoesShell({[this](const QString &a) { return shell << "abrir " + QFileInfo(a).fileName(), true; },
                              [this](const QString &a) { return shell << "imprimir " + QFileInfo(a).fileName(), true; }, {}});
        f = ui::CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so f is still null when
        // the service could not be configured.
        if (f) f->Free();
        // The actions set in SetUp capture this fixture, so they must not stay installed once it
        // is gone.
        os::DefineAcoesShell({});
        LimpaConfiguracaoPlugBoleto();
        DataBaseFixture::TearDown();
    }
    // The NF-e tab on the invoice with that number.
    void AbaNFe(qint64 numeroNota) {
        // The same incluirBoletosPlugBoletoNotas() call works on different invoices depending on
        // the active page, so the page is chosen before anything else.
        f->PageControl1->SetActivePage(f->TabSheetNFe);
        // Closing first lets a second call in the same test read the rows again with the parameter
        // set.
        f->Q_NFe.Close();
        f->Q_NFe.ParamByName("EMPRESA").SetValue(1);
        f->Q_NFe.Open();
        // A failed ASSERT here only leaves this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(f->Q_NFe.Locate("NUMERO_NOTA", numeroNota));
    }
    // The load-manifest tab listing the manifests given.
    void AbaRomaneio(std::initializer_list<qint64> romaneios) {
        f->PageControl1->SetActivePage(f->TabSheetRomaneio);
        // List 14 is emptied before the new keys go in, otherwise manifests of an earlier call
        // would stay listed. The keys must be there before abrirRomaneio() runs.
        LimpaClausulaIn(14);
        for (qint64 r : romaneios) InsereClausulaIn(14, r);
        f->abrirRomaneio();
    }
    // Each title's slip number and integration id.
    static QString Titulos() {
        // In SQL a NULL operand makes the whole concatenation NULL, and string_agg skips NULLs, so
        // without coalesce an unnumbered title would vanish from the text. Title 7403 reads
        // "7403=-/-" at the start, title 7402 "7402=./-".
        return testdb::Scalar("SELECT string_agg(sequencial_titulo_receber || '=' || coalesce(numero_titulo_banco, '-') "
                              "|| '/' || coalesce(id_integracao_plugboleto, '-'), ' ' ORDER BY sequencial_titulo_receber) "
                              "FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 7401 AND 7499")
            .toString();
    }
    // One "METHOD path" text per request in the order received, query string included, so a test
    // can check both the sequence and the ids asked for.
    QStringList Pedidos() const {
        QStringList p;
        for (const auto &r : servidor.Requests()) p << QString::fromUtf8(r.method + " " + r.path);
        return p;
    }
    QStringList Log() const { return f->RichProgresso->PlainText().split("\r\n"); }
    // The colour of the log's line holding the text.
    TColor Cor(const QString &texto) const {
        // The index in the split text serves as the line number for LineColor, so both must count
        // lines alike. The first line that holds the text wins.
        const QStringList linhas = Log();
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].contains(texto)) return f->RichProgresso->LineColor(i);
        // No line matched: clNone differs from the red and green expected, so a missing message
        // fails the colour check too.
        return clNone;
    }
    // The rows of the run's key lists (9, 10, 12, 13) in the manager's session.
    static qint64 Chaves() {
        // List 14 is not counted, because AbaRomaneio fills it as input; a run is expected to
        // empty only its own four lists.
        return data::TDatabase::FindDatabase("Data_Base")
            ->ExecuteScalar("SELECT count(*) FROM vorna.clausula_in WHERE chave IN (9, 10, 12, 13)")
            .toLongLong();
    }

    testca::TestCa ca;
    fake::FakeHttpServer servidor;
    QTemporaryDir dir;
    // Held by pointer and shared with the handler set in SetUp, which adds to its situacoes while
    // the requests come in.
    std::shared_ptr<Servico> servico = std::make_shared<Servico>();
    // The titles as sent in the includes, in order; a title sent by two runs appears twice.
    QList<QJsonObject> incluidos;
    QStringList shell;
    ui::ScriptedDialogs dlg;
    // Created last in SetUp and released with Free() in TearDown.
    TF_eDoc *f = nullptr;
};

} // namespace

TEST_F(BoletosRegistro, ManifestTabRegistersEveryInvoiceOfTheManifestsAndTheirMastersInOrder) {
    // Only the master is listed. Manifest 7402 comes in through its master 7401, which brings
    // invoice 12 and its title 7403; manifest 7403 has no master and stays out, so title 7404
    // keeps its '.'.
    AbaRomaneio({7401});
    f->incluirBoletosPlugBoletoNotas();

    // every title without a slip number got one (the first had one); the
    // settled title and the unlisted manifest's are left alone
    EXPECT_EQ(Titulos(), "7401=555/id-555 7402=701/id-701 7403=702/id-702 7404=./- 7405=./-");
    // The order of the includes follows the invoice and then the title: 7401 with its own 555,
    // 7402 with 701, 7403 with 702.
    QStringList nossos;
    for (const QJsonObject &b : incluidos) nossos << b.value("TituloNossoNumero").toString();
    EXPECT_EQ(nossos, (QStringList{"555", "701", "702"}));
    // the query feeds the service the titles as the client maps them
    ASSERT_EQ(incluidos.size(), 3);
    // The third include is title 7403, document 12/1. The client's CNPJ is stored with punctuation
    // and must arrive as 14 digits; the country is expected although the client's insert gives
    // none.
    EXPECT_EQ(incluidos[2].value("SacadoNome").toString(), QString::fromUtf8("Açougue Central"));
    EXPECT_EQ(incluidos[2].value("SacadoCPFCNPJ").toString(), "11222333000181");
    EXPECT_EQ(incluidos[2].value("SacadoEnderecoPais").toString(), "Brasil");
    EXPECT_EQ(incluidos[2].value("TituloNumeroDocumento").toString(), "12/1");
    EXPECT_EQ(incluidos[2].value("CedenteContaNumero").toString(), "12345");

    // include per title, then the query of each, then one batch print
    EXPECT_EQ(Pedidos(), (QStringList{"POST /api/v1/boletos/lote", "POST /api/v1/boletos/lote",
                                      "POST /api/v1/boletos/lote", "GET /api/v1/boletos?IdIntegracao=id-555",
                                      "POST /api/v1/boletos/impressao/lote", "GET /api/v1/boletos/impressao/lote/PROT-1",
                                      "GET /api/v1/boletos?IdIntegracao=id-701", "POST /api/v1/boletos/impressao/lote",
                                      "GET /api/v1/boletos/impressao/lote/PROT-1",
                                      "GET /api/v1/boletos?IdIntegracao=id-702", "POST /api/v1/boletos/impressao/lote",
                                      "GET /api/v1/boletos/impressao/lote/PROT-1",
                                      "GET /api/v1/boletos?IdIntegracao=id-555,id-701,id-702",
                                      "POST /api/v1/boletos/impressao/lote",
                                      "GET /api/v1/boletos/impressao/lote/PROT-1"}));
    // the query stores each slip as the manager's ("E-DOC": only once)
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(sequencial_titulo_receber::text, ' ' ORDER BY 1) "
                             "FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 7401 AND 7499")
                  .toString(),
              "7401 7402 7403");
    // Four print jobs were fetched, yet only the joined one may reach the printer; a second entry
    // would mean that a slip fetched on its own was printed too.
    ASSERT_EQ(shell.size(), 1);
    EXPECT_TRUE(shell[0].startsWith("imprimir QUORVANEPlugBoleto")) << shell[0].toStdString();
    EXPECT_EQ(Log().value(0), "Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...");
    EXPECT_EQ(Log().filter("foi incluído").size(), 3);
    // A completed run leaves nothing behind: its key lists are empty and the query of the titles
    // is closed.
    EXPECT_EQ(Chaves(), 0);
    EXPECT_FALSE(f->Q_ParametrosPlugBoleto.Active());
}

TEST_F(BoletosRegistro, NFeTabRegistersOnlyTheInvoiceUnderTheCursor) {
    // Invoice 12 has the single title 7403, which takes the first number, 701. Invoice 11 shares
    // the client and the bank, so its untouched titles show that the cursor alone decides.
    AbaNFe(12);
    f->incluirBoletosPlugBoletoNotas();
    EXPECT_EQ(Titulos(), "7401=555/- 7402=./- 7403=701/id-701 7404=./- 7405=./-");
    EXPECT_EQ(incluidos.size(), 1);
    EXPECT_EQ(Chaves(), 0);

    // an invoice whose titles all have numbers draws none
    AbaNFe(11);
    // The number is set after the tab was opened, and the run must still see it, so the titles are
    // read when the run starts. With 555 and 556 given, and 7405 settled, there is nothing left to
    // number.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = '556' WHERE sequencial_titulo_receber = 7402");
    f->incluirBoletosPlugBoletoNotas();
    // Still the 701 drawn by the first run for title 7403; drawing again here would have moved the
    // counter to 702.
    EXPECT_EQ(testdb::Scalar("SELECT numero_boleto FROM vorna_fin.banco WHERE codigo_banco = 7441").toString(), "701");
    EXPECT_EQ(Titulos(), "7401=555/id-555 7402=556/id-556 7403=701/id-701 7404=./- 7405=./-");
}

TEST_F(BoletosRegistro, ATitleWhoseNumberFailsIsLeftOutAndNamed) {
    // title 7402 has no bank to number by: the others go on
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber = 7402");
    AbaRomaneio({7401});
    f->incluirBoletosPlugBoletoNotas();
    // The failed title uses up no number: 7403 gets 701, which 7402 would have had.
    EXPECT_EQ(Titulos(), "7401=555/id-555 7402=./- 7403=701/id-701 7404=./- 7405=./-");
    const QStringList falhas = Log().filter("Título 7402");
    ASSERT_EQ(falhas.size(), 1) << Log().join('\n').toStdString();
    EXPECT_TRUE(falhas[0].contains(QString::fromUtf8("não está relacionado a nenhum banco"))) << falhas[0].toStdString();
    // Failure and success differ by colour in the log. 0x008000 is green whichever way the bytes
    // are ordered, since only the middle one is set.
    EXPECT_EQ(Cor("Título 7402"), clRed);
    EXPECT_EQ(Cor("nosso número 701 foi incluído"), TColor(0x008000));
    // The joined query names just the two registered slips; an empty or stale id for 7402 would
    // change this path.
    EXPECT_EQ(Pedidos().filter("IdIntegracao=id-555,id-701").size(), 1);
    EXPECT_EQ(Chaves(), 0);

    // the next run starts afresh: once the bank is set the title goes too
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET codigo_banco = 7441 WHERE sequencial_titulo_receber = 7402");
    // Titles 7401 and 7403 are part of this run again but keep their numbers, so 7402 gets the
    // next one, 702.
    f->incluirBoletosPlugBoletoNotas();
    EXPECT_EQ(Titulos(), "7401=555/id-555 7402=702/id-702 7403=701/id-701 7404=./- 7405=./-");
}

TEST_F(BoletosRegistro, EveryRunStartsFromTheDesignedText) {
    // FSQLPlugBoleto keeps the query text as designed; a run builds its own text from it in
    // Q_ParametrosPlugBoleto and must not write back.
    const QString desenhado = f->FSQLPlugBoleto;
    EXPECT_TRUE(desenhado.contains("/*PRG# 9070*/"));
    AbaRomaneio({7401});
    for (int vez = 0; vez < 2; ++vez) {
        QString tipo;
        // The call leaves the query open, which is why its text and its record count can be read
        // below.
        f->tipoRemessaContaPlugBoleto(tipo);
        SCOPED_TRACE(vez);
        EXPECT_EQ(tipo, "PM");
        // The ordering is added at run time. If the second pass built on the text of the first, it
        // would be there twice.
        EXPECT_EQ(f->Q_ParametrosPlugBoleto.SQLText().count("ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER"), 1);
        // Titles 7401, 7402 and 7403; the settled 7405 and the 7404 of the unlisted manifest are
        // not fetched.
        EXPECT_EQ(f->Q_ParametrosPlugBoleto.RecordCount(), 3);
    }
    f->incluirBoletosPlugBoletoNotas();
    f->incluirBoletosPlugBoletoNotas();
    EXPECT_EQ(f->FSQLPlugBoleto, desenhado);
    // Three titles in each of two runs: titles that already have an id are sent again, not
    // skipped.
    EXPECT_EQ(incluidos.size(), 6);
}

TEST_F(BoletosRegistro, RemittanceTypeOfTheFirstTitlesAccount) {
    const struct {
        // A null tipo stands for NULL in the database. A missing or blank type, or an invoice
        // without open titles, must give "SM"; in the last case the account's own "PM" plays no
        // part.
        const char *caso, *tipo, *esperado;
        bool semTitulos;
    } casos[] = {
        {"own registration", "PM", "PM", false},
        {"registration by the service", "PA", "PA", false},
        {"no type", nullptr, "SM", false},
        {"blank type", "  ", "SM", false},
        {"no titles", "PM", "SM", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        testdb::Exec("UPDATE vorna_fin.conta_corrente SET tipo_remessa = $1 WHERE sequencial_conta_corrente = 7401",
                     {c.tipo ? QVariant(QString::fromLatin1(c.tipo)) : QVariant()});
        // Invoice 13 has only title 7404, which is settled right after the tab is opened. No other
        // case uses that title, so the order of the cases does not matter.
        AbaNFe(c.semTitulos ? 13 : 11);
        if (c.semTitulos)
            testdb::Exec("UPDATE vorna_fin.titulo_receber SET data_baixa = current_date WHERE sequencial_titulo_receber = 7404");
        // Declared inside the loop, so a value left by the previous case cannot pass for an
        // answer.
        QString tipo;
        f->tipoRemessaContaPlugBoleto(tipo);
        EXPECT_EQ(tipo, c.esperado);
    }
}

TEST_F(BoletosRegistro, TheDocumentsButtonPicksTheSlipsByTheRemittanceType) {
    AbaNFe(12);
    // another type: no slip at all
    testdb::Exec("UPDATE vorna_fin.conta_corrente SET tipo_remessa = 'CN' WHERE sequencial_conta_corrente = 7401");
    // The type "CN" stops the slips before any number is drawn, which is why the next click still
    // gets 701.
    f->btnDocumentos->Click();
    EXPECT_TRUE(Pedidos().isEmpty());
    EXPECT_EQ(Titulos(), "7401=555/- 7402=./- 7403=-/- 7404=./- 7405=./-");
    EXPECT_EQ(Chaves(), 0);
    // registered at the service
    testdb::Exec("UPDATE vorna_fin.conta_corrente SET tipo_remessa = 'PA' WHERE sequencial_conta_corrente = 7401");
    f->btnDocumentos->Click();
    EXPECT_EQ(Titulos(), "7401=555/- 7402=./- 7403=701/id-701 7404=./- 7405=./-");
    EXPECT_EQ(Chaves(), 0);
    ASSERT_EQ(shell.size(), 1);
    EXPECT_TRUE(shell[0].startsWith("imprimir QUORVANEPlugBoleto")) << shell[0].toStdString();
    // Kept to show that the third click, for the Itaú account, adds no request.
    const int pedidos = Pedidos().size();

    // an Itaú account without a type: the slip screen builds and stores the
    // invoice's slip, the service is not asked
    testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) "
                 "VALUES (341, 'Itaú', 'B', 1000)");
    testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia) "
                 "VALUES (7402, 341, '0057', '1')");
    testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                 "numero_conta, digito_conta, codigo_cedente, digito_cedente, carteira) "
                 "VALUES (7402, 7402, 1, '12345', '7', '12345', '7', '109')");
    testdb::Exec("INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) "
                 "VALUES (7402, 'Cobrança Itaú', 'CO', 341)");
    // Title 7404 moves to the new bank and names its account directly, unlike the other titles,
    // which name only their bank.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET codigo_banco = 341, sequencial_conta_corrente = 7402, "
                 "id_especie_cobranca = 7402 WHERE sequencial_titulo_receber = 7404");
    AbaNFe(13);
    f->btnDocumentos->Click();
    // The number 1001 below follows from the counter of bank 341, set to 1000; bank 7441's counter
    // is not involved.
    EXPECT_EQ(Pedidos().size(), pedidos);
    EXPECT_EQ(testdb::Scalar("SELECT t.numero_titulo_banco || ' ' || b.origem FROM vorna_fin.titulo_receber t "
                             "JOIN vorna_fin.titulo_receber_boleto b USING (sequencial_titulo_receber) "
                             "WHERE t.sequencial_titulo_receber = 7404")
                  .toString(),
              "1001 A");
    EXPECT_EQ(Chaves(), 0);
    ASSERT_EQ(shell.size(), 2);
    // Only the ending and the absence of the service's name are checked, so either shell action
    // would do.
    EXPECT_TRUE(shell[1].endsWith(".pdf")) << shell[1].toStdString();
    EXPECT_FALSE(shell[1].contains("PlugBoleto")) << shell[1].toStdString();
}

TEST_F(BoletosRegistro, AServiceFailureReachesTheCallerAndKeepsTheKeyLists) {
    // Replaces the handler set in SetUp, so includes, queries and prints all get status 500 from
    // here on.
    servidor.Respond([](const fake::SeenRequest &) { return JsonAnswer("{}", 500); });
    AbaRomaneio({7401});
    f->incluirBoletosPlugBoletoNotas();
    // the include logs its refusals in red and nothing is registered
    EXPECT_EQ(Log().filter("HTTP 500").size(), 3) << Log().join('\n').toStdString();
    // The numbers are drawn and stored before the include is sent, so 701 and 702 stay with their
    // titles even though the service refused them; the ids stay empty.
    EXPECT_EQ(Titulos(), "7401=555/- 7402=701/- 7403=702/- 7404=./- 7405=./-");

    // a failed query of the registered slips reaches the caller
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = 'id-555' WHERE "
                 "sequencial_titulo_receber = 7401");
    // The first run had no id to ask for, so no query was made and nothing was thrown. With an id
    // on title 7401 the run goes on past its refused includes to the query, whose failure is an
    // exception rather than a log line.
    EXPECT_ANY_THROW(f->incluirBoletosPlugBoletoNotas());
    // The exception leaves the run before its key lists are emptied.
    EXPECT_GT(Chaves(), 0);
}

TEST_F(BoletosRegistro, WithoutTheServicesSettingsNothingIsNumberedOrSent) {
    // Undoes what SetUp configured, while the form already exists; the settings are therefore
    // looked up when the run starts.
    LimpaConfiguracaoPlugBoleto();
    AbaRomaneio({7401});
    try {
        f->incluirBoletosPlugBoletoNotas();
        // Reached only if the run returned normally, which would mean the missing settings went
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const data::Exception &e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("não está configurado"))) << e.Message().toStdString();
    }
    // The settings are checked before the numbering: title 7402 still has '.' and 7403 still has
    // no number, so a refused run uses up none.
    EXPECT_EQ(Titulos(), "7401=555/- 7402=./- 7403=-/- 7404=./- 7405=./-");
    EXPECT_TRUE(Pedidos().isEmpty());
}
