// The cargo-insurance endorsement of the manager against a fake insurer on
// 127.0.0.1: each kind of reply with what it logs and writes, the withdrawal
// of a cancelled CT-e, the pending withdrawals within the insurer's days, one
// reply's writes all or none, the refusal without control, verified TLS and
// the reply document read into its record.
#include "EdocFixture.h"

#include "edocs/manager/U_eDocAverbacao.h"
#include "frame/U_Rotinas_Banco.h"
#include "support/FakeSoapServer.h"
#include "support/TestCa.h"

using namespace edocteste;
using namespace ui;

namespace {

// A distinctive text, so that finding it in the exchanges or the progress log can only mean that
// the password leaked there. It is stored as the web service password of insurer 77001.
const QString kSenhaSeguradora = QStringLiteral("descartavel-Seg#9");

// Builds the authorised XML stored for a CT-e. The number fills nCT, and the first test looks for
// that element in the request body: 801 gives <nCT>801</nCT>, which shows whose XML was sent.
QString XmlCTe(int numero) {
    return QStringLiteral("<cteProc><CTe><infCte><ide><serie>1</serie><nCT>%1</nCT></ide><emit><CNPJ>12457836000107"
                          "</CNPJ></emit></infCte></CTe><protCTe><infProt><chCTe>5126121245783600010757001000000%1"
                          "1000008011</chCTe></infProt></protCTe></cteProc>")
        .arg(numero);
}

// Each test starts with a running fake insurer, three insurers in the database, a configured
// manager and an empty selection. The tests then add CT-es, queue a reply, click the button and
// compare the log and the tables as short strings.
class Averbacao : public EdocFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, since what follows needs the database and the form. Limpa
        // runs before the inserts too, because a run that stopped before TearDown may have left
        // rows with these same fixed ids.
        EdocFixture::SetUp();
        Limpa();
        seguradora.Start();
        qputenv("ERP_AVERBACAO_URL", seguradora.Url("/averbacao/webserver.php").toString().toUtf8());
        // 77001 takes declarations through its web service, 77002 does not
        testdb::Exec("INSERT INTO vorna_fis.seguradora (id_seguradora, nome) VALUES (77001, 'Seguradora Cerrado'),"
                     " (77002, 'Seguradora Papel'), (77003, 'Seguradora Terceira')");
        // 77001 also resends pending withdrawals, for up to 10 days, a limit the pending test
        // relies on. 77003 gets no row here at all; it exists to share a trip order with 77001.
        testdb::Exec("INSERT INTO vorna_fis.seguradora_averbacao (id_seguradora, utiliza_web_service, codigo_atm,"
                     " usuario_web_service, senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio)"
                     " VALUES (77001, 1, '99887766', 'TRANSP.CERRADO', $1, 1, 10), (77002, 0, NULL, NULL, NULL, 0, 0)",
                     {kSenhaSeguradora});
        // A fatal failure here makes GoogleTest skip the test body, so no test clicks on a form
        // that was not configured. Key list 1, which carries the selection, is then emptied.
        ASSERT_TRUE(f->configurarManager(QVariant()));
        LimpaClausulaIn(1);
    }
    void TearDown() override {
        // The rows go while the base fixture is still up. Both variables are unset here rather
        // than in the tests, so a test that leaves early through an ASSERT does not pass its
        // insurer address or authority on to the next one.
        Limpa();
        qunsetenv("ERP_AVERBACAO_URL");
        qunsetenv("ERP_AVERBACAO_CA");
        EdocFixture::TearDown();
    }
    static void Limpa() {
        // The failing trigger is dropped first, then rows that refer to others go before the rows
        // they point to. The fiscal tables are emptied whole, while seguradora loses only ids
        // 77001 to 77003, so other insurers in that table survive.
        for (const char *sql :
             {"DROP TRIGGER IF EXISTS averbacao_falha ON vorna_fis.mdfe_seguro_averbacao",
              "DELETE FROM vorna_fis.mdfe_seguro_averbacao", "DELETE FROM vorna_fis.mdfe_seguro",
              "DELETE FROM vorna_fis.mdfe_documento", "DELETE FROM vorna_fis.mdfe",
              "DELETE FROM vorna_fis.cte_viagem_pedido_seguro", "DELETE FROM vorna_fis.cte_viagem_pedido",
              "DELETE FROM vorna_fis.cte_seguro", "DELETE FROM vorna_fis.cte",
              "DELETE FROM vorna_fis.seguradora_averbacao",
              "DELETE FROM vorna_fis.seguradora WHERE id_seguradora BETWEEN 77001 AND 77003"})
            testdb::Exec(QString::fromLatin1(sql));
    }
    // A CT-e with its own-policy insurance at that insurer (none: 0), in
    // that endorsement state, emitted so many days ago.
    static void CTe(qint64 id, int numero, const QString &situacao, qint64 seguradora, const QVariant &estado = {},
                    int dias = 0, const QVariant &numeroAverbacao = {}) {
        // Both XML columns are filled whatever the state of the CT-e. The cancellation text is the
        // authorised one plus an event with code 110111, so a request body containing 110111
        // proves that the cancellation XML was the one sent.
        testdb::Exec("INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, especie,"
                     " data_emissao, xml_autorizado, xml_cancelamento) VALUES ($1, 1, $2, '1', $3, 'CTe',"
                     " now() - make_interval(days => $4), $5, $6)",
                     {id, numero, situacao, dias, XmlCTe(numero),
                      XmlCTe(numero) + QStringLiteral("<evento><tpEvento>110111</tpEvento></evento>")});
        // With insurer 0 no insurance row exists, and Seguro() then reads an empty string instead
        // of "-". A stored reply is set only along with a state, so a CT-e that was never declared
        // has neither.
        if (seguradora)
            testdb::Exec("INSERT INTO vorna_fis.cte_seguro (id_cte, id_seguradora, responsavel_seguro,"
                         " situacao_averbacao, numero_averbacao, xml_retorno_averbacao) VALUES ($1, $2, 4, $3, $4,"
                         " CASE WHEN CAST($3 AS varchar) IS NULL THEN NULL ELSE '<Retorno/>' END)",
                         {id, seguradora, estado, numeroAverbacao});
    }
    // The CT-e carried by two manifests (their insurance rows 1 and 2) and
    // produced by a trip order insured by both 77001 and 77003.
    static void Viagem(qint64 idCte) {
        // All ids here are fixed, so this can run once per cleaned database. Both manifests point
        // to the same CT-e, which lets a test see which of them receives the endorsement number.
        testdb::Exec("INSERT INTO vorna_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (1, 1, 'A'),"
                     " (2, 1, 'A')");
        testdb::Exec("INSERT INTO vorna_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo,"
                     " municipio_descarregamento_id, id_cte) VALUES (1, 1, 1, 5103403, $1), (2, 2, 1, 5103403, $1)",
                     {idCte});
        testdb::Exec("INSERT INTO vorna_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel) VALUES (1, 1, 1),"
                     " (2, 2, 1)");
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido,"
                     " id_cte_viagem_pedido, id_cte) VALUES (1, 1, 501, $1)",
                     {idCte});
        // Two insurers on one trip order show that a number is written only on the row of the
        // insurer that gave it: after an endorsement by 77001 the row of 77003 must still read
        // "-".
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro,"
                     " id_cte_viagem_pedido, id_seguradora) VALUES (1, 501, 77001), (2, 501, 77003)");
    }
    // Calls the button's handler directly, with key list 1 holding exactly the given ids. The list
    // is emptied first because a test may click more than once; an empty selection leaves only the
    // pending withdrawals to be sent.
    void Clica(std::initializer_list<qint64> selecao) {
        LimpaClausulaIn(1);
        for (qint64 id : selecao) InsereClausulaIn(1, id);
        f->btnAverbarSeguroClick(nullptr);
    }
    // The log's lines after the start (colour initial and text).
    QStringList Log() const {
        // Text and colour come from two calls and are matched by line index, so the text is split
        // on the control's own line break. value(i) gives an empty string past the end, where
        // operator[] would be out of range.
        QStringList l;
        const QStringList linhas = f->RichProgresso->PlainText().split(QStringLiteral("\r\n"));
        for (int i = 0; i < f->RichProgresso->LineCount(); ++i) {
            const QString t = linhas.value(i);
            if (t.startsWith(QLatin1String("Iniciando")) || t.startsWith(QLatin1String("Consultando"))) continue;
            const TColor c = f->RichProgresso->LineColor(i);
            // A blank line keeps its colour mark, so it shows up as "G " or "R ". That is why the
            // expected logs below begin with such an entry before the message itself. Any other
            // colour gives "- ".
            l << (c == clGreen ? QStringLiteral("G ") : c == clRed ? QStringLiteral("R ") : QStringLiteral("- ")) + t;
        }
        return l;
    }
    // concat_ws skips nulls, so the string has no fixed columns. A row without state or dates
    // reads "-", an endorsed one "A|A|number|date", and a withdrawn one without origin or
    // endorsement date "C|number|cancellation date". No row at all gives an empty string.
    static QString Seguro(qint64 idCte) {
        return testdb::Scalar("SELECT concat_ws('|', coalesce(situacao_averbacao, '-'), origem_averbacao,"
                              " numero_averbacao, to_char(data_averbacao, 'DD/MM/YYYY HH24:MI:SS'),"
                              " to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'))"
                              " FROM vorna_fis.cte_seguro WHERE id_cte = $1",
                              {idCte})
            .toString();
    }
    // Lists manifest insurance row and number as "1:X,2:Y". string_agg over no rows is null, and
    // the coalesce turns that into an empty string, so "no endorsement" can be compared directly.
    static QString Manifestos() {
        return testdb::Scalar("SELECT coalesce(string_agg(id_mdfe_seguro || ':' || numero_averbacao, ','"
                              " ORDER BY id_mdfe_seguro), '') FROM vorna_fis.mdfe_seguro_averbacao")
            .toString();
    }
    // Unlike in Manifestos(), the coalesce is on each row: the trip order's rows are there before
    // any endorsement, and one without a number must show as "-" rather than drop out of the list.
    static QString PedidoSeguro() {
        return testdb::Scalar("SELECT string_agg(id_seguradora || ':' || coalesce(numero_averbacao, '-'), ','"
                              " ORDER BY id_seguradora) FROM vorna_fis.cte_viagem_pedido_seguro")
            .toString();
    }

    // Its list of requests grows through a whole test, so tests that loop over cases compare the
    // size before and after a click instead of the total.
    fake::FakeSoapServer seguradora;
};

TEST_F(Averbacao, EachReplyIsLoggedAndWrittenAsItsKindSays) {
    // The three strings are in the formats of Seguro(), Manifestos() and PedidoSeguro(). The last
    // member is how many requests the click must send, zero where the CT-e has no insurer to
    // declare to.
    struct Caso {
        const char *nome, *resposta;
        qint64 seguradora;
        QStringList log;
        const char *seguro, *manifestos, *pedido;
        int pedidos;
    };
    // Refusals differ in what they leave behind: code 001 keeps the state empty, while 917 marks
    // it "P". An endorsement puts its number on one manifest only, here row 1, although the CT-e
    // travels on two. The last two cases queue a good reply on purpose, so an unwanted request
    // would show as a written endorsement.
    const Caso casos[] = {
        {"endorsed", "averbacao/averbado.xml", 77001,
         {"G ", "G Averbação Seguro. CTe 801 Averbado com Sucesso! Protocolo Averbação: 06513000000000801001"},
         "A|A|06513000000000801001|21/12/2026 09:15:30", "1:06513000000000801001",
         "77001:06513000000000801001,77003:-", 1},
        {"code 001: the reply's number, nothing written", "averbacao/erro-001.xml", 77001,
         {"R ", "R Averbação Seguro. CTe 000801. Erro: 001 | Documento já averbado anteriormente"}, "-", "",
         "77001:-,77003:-", 1},
        {"another code: the CT-e's own number, pending", "averbacao/erro-limite.xml", 77001,
         {"R ", "R Averbação Seguro. CTe 801. Erro: 917 | Valor da mercadoria acima do limite da apólice"}, "P", "",
         "77001:-,77003:-", 1},
        {"the insurer's test environment counts as endorsed", "averbacao/teste.xml", 77001,
         {"G ", "G Averbação Seguro. CTe 801 Averbado com Sucesso! Protocolo Averbação: TESTE0000801"},
         "A|A|TESTE0000801|21/12/2026 10:00:00", "1:TESTE0000801", "77001:TESTE0000801,77003:-", 1},
        {"an insurer without web service", "averbacao/averbado.xml", 77002, {}, "-", "", "77001:-,77003:-", 0},
        {"no own-policy insurance", "averbacao/averbado.xml", 0, {}, "", "", "77001:-,77003:-", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // This removes the insurers of SetUp too, so they are inserted again below. Starting from
        // empty tables also lets Viagem() reuse its fixed ids in each case.
        Limpa();
        testdb::Exec("INSERT INTO vorna_fis.seguradora (id_seguradora, nome) VALUES (77001, 'Seguradora Cerrado'),"
                     " (77002, 'Seguradora Papel'), (77003, 'Seguradora Terceira')");
        testdb::Exec("INSERT INTO vorna_fis.seguradora_averbacao (id_seguradora, utiliza_web_service, codigo_atm,"
                     " usuario_web_service, senha_web_service) VALUES (77001, 1, '99887766', 'TRANSP.CERRADO', $1),"
                     " (77002, 0, NULL, NULL, NULL)",
                     {kSenhaSeguradora});
        CTe(9801, 801, QStringLiteral("A"), c.seguradora);
        Viagem(9801);
        // The cases without a request leave their reply unused, and it must not be served to a
        // later case.
        seguradora.ClearAnswers();
        const int antes = seguradora.Requests().size();
        seguradora.AnswerFixture(QString::fromLatin1(c.resposta));
        Clica({9801});
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(Seguro(9801), QString::fromUtf8(c.seguro));
        EXPECT_EQ(Manifestos(), QString::fromLatin1(c.manifestos));
        EXPECT_EQ(PedidoSeguro(), QString::fromLatin1(c.pedido));
        // An ASSERT, because the block below takes the last request, which must not be done on an
        // empty list.
        ASSERT_EQ(seguradora.Requests().size() - antes, c.pedidos);
        if (c.pedidos) {
            // the insurer's login, its code and the CT-e's authorised XML
            const QByteArray corpo = seguradora.Requests().last().body;
            EXPECT_TRUE(corpo.contains("TRANSP.CERRADO") && corpo.contains("99887766")) << corpo.toStdString();
            // The CT-e travels as text inside the SOAP envelope, so its tags arrive escaped.
            EXPECT_TRUE(corpo.contains("&lt;nCT&gt;801&lt;/nCT&gt;"));
        }
    }
    // the insurer's password reached nobody but the insurer
    EXPECT_FALSE(Trocas().contains(kSenhaSeguradora));
    EXPECT_FALSE(f->RichProgresso->PlainText().contains(kSenhaSeguradora));
}

// Row 900 occupies manifest 1 with the very number the reply brings. In the first test that number
// landed on manifest 1; here it must go to manifest 2, with no second copy on the first.
TEST_F(Averbacao, TheEndorsingUserIsTheDatabaseUserAndAnEndorsedNumberIsNotRepeatedOnAManifest) {
    CTe(9801, 801, QStringLiteral("A"), 77001);
    Viagem(9801);
    // the first manifest already declares the number: the second one gets it
    testdb::Exec("INSERT INTO vorna_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro,"
                 " numero_averbacao) VALUES (900, 1, '06513000000000801001')");
    seguradora.AnswerFixture("averbacao/averbado.xml");
    Clica({9801});
    EXPECT_EQ(Manifestos(), "1:06513000000000801001,2:06513000000000801001");
    EXPECT_EQ(testdb::Scalar("SELECT usuario_averbacao FROM vorna_fis.cte_seguro WHERE id_cte = 9801").toString(),
              UsuarioBanco().trimmed());
}

TEST_F(Averbacao, ACancelledCTeIsWithdrawnAndItsManifestEndorsementRemoved) {
    // The CT-e is already endorsed (state "A" with its number) and now cancelled, which turns the
    // click into a withdrawal.
    CTe(9802, 802, QStringLiteral("C"), 77001, QStringLiteral("A"), 1, QStringLiteral("06513000000000802001"));
    Viagem(9802);
    // Row 901 carries another number on the second manifest. It has to survive, which shows that
    // the removal goes by number and does not clear all endorsements of the manifests carrying the
    // CT-e.
    testdb::Exec("INSERT INTO vorna_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro,"
                 " numero_averbacao) VALUES (900, 1, '06513000000000802001'), (901, 2, 'OUTRO')");
    seguradora.AnswerFixture("averbacao/cancelado.xml");
    Clica({9802});
    EXPECT_EQ(Log(), (QStringList{"G ", "G Averbação Seguro. CTe 802 Cancelamento Averbação com Sucesso! Protocolo "
                                        "Averbação: 06513000000000802001"}));
    // The origin and the endorsement date were never set on this row and are skipped, so the date
    // shown is the cancellation's, taken from the reply.
    EXPECT_EQ(Seguro(9802), "C|06513000000000802001|22/12/2026 08:00:05");
    EXPECT_EQ(Manifestos(), "2:OUTRO");
    // Checks in one value that the reply was stored with its protocol and that some user was
    // recorded.
    EXPECT_EQ(testdb::Scalar("SELECT xml_retorno_cancelamento LIKE '%<Protocolo>06513000000000802001</Protocolo>%'"
                             " AND usuario_cancelamento IS NOT NULL FROM vorna_fis.cte_seguro WHERE id_cte = 9802")
                  .toBool(),
              true);
    // the withdrawal sent the cancellation's XML
    ASSERT_EQ(seguradora.Requests().size(), 1);
    // Only the cancellation XML of CTe() contains this event code; the authorised XML would not
    // match.
    EXPECT_TRUE(seguradora.Requests()[0].body.contains("110111"));
}

TEST_F(Averbacao, APendingWithdrawalIsRetriedWithinTheInsurersDaysAndNotAfter) {
    struct Caso {
        const char *nome;
        int dias, reenviaPendentes;
        const char *estado, *situacaoCTe;
        bool reenviada;
    };
    // The limit of 10 days comes from SetUp and is inclusive: a CT-e emitted 10 days ago is sent,
    // one of 11 days is not. Each of the last three cases breaks a single condition at 2 days,
    // well within the limit, so the age cannot be what stops it.
    for (const Caso &c : {Caso{"within the days", 10, 1, "P", "C", true},
                          Caso{"past the days", 11, 1, "P", "C", false},
                          Caso{"the insurer does not resend", 2, 0, "P", "C", false},
                          Caso{"not pending", 2, 1, "A", "C", false},
                          Caso{"not cancelled", 2, 1, "P", "A", false}}) {
        SCOPED_TRACE(c.nome);
        // Only the CT-e and its insurance are replaced. The insurers of SetUp stay, and the update
        // below changes just the resend flag, so the limit of days holds for every case.
        testdb::Exec("DELETE FROM vorna_fis.cte_seguro");
        testdb::Exec("DELETE FROM vorna_fis.cte");
        testdb::Exec("UPDATE vorna_fis.seguradora_averbacao SET bo_enviar_averbacao_pendente = $1"
                     " WHERE id_seguradora = 77001",
                     {c.reenviaPendentes});
        CTe(9802, 802, QString::fromLatin1(c.situacaoCTe), 77001, QString::fromLatin1(c.estado), c.dias,
            QStringLiteral("06513000000000802001"));
        seguradora.ClearAnswers();
        seguradora.AnswerFixture("averbacao/cancelado.xml");
        const int antes = seguradora.Requests().size();
        Clica({}); // nothing selected: only the pending list
        EXPECT_EQ(seguradora.Requests().size() - antes, c.reenviada ? 1 : 0);
        // Only the state letter is compared: "C" after a withdrawal, otherwise the letter the case
        // began with.
        EXPECT_EQ(Seguro(9802).left(1), c.reenviada ? QStringLiteral("C") : QString::fromLatin1(c.estado));
    }
}

// One click handles both a selected CT-e and a pending one. Key list 1 must hold 9801 alone
// afterwards, and not 9802, or the form would lose what the user had selected.
TEST_F(Averbacao, TheSelectionIsKeptAfterThePendingWithdrawalsAreSent) {
    CTe(9801, 801, QStringLiteral("A"), 77001);
    CTe(9802, 802, QStringLiteral("C"), 77001, QStringLiteral("P"), 1, QStringLiteral("06513000000000802001"));
    seguradora.AnswerFixture("averbacao/averbado.xml");
    Clica({9801});
    EXPECT_EQ(seguradora.Requests().size(), 2); // the selection and the pending withdrawal
    // key list 1 belongs to the library's session
    EXPECT_EQ(data::TDatabase::FindDatabase("Data_Base")
                  ->ExecuteScalar("SELECT string_agg(numero::text, ',') FROM vorna.clausula_in WHERE chave = 1")
                  .toString(),
              "9801");
    // The form's own query is checked as well as the key list. The count is asserted first, so
    // that the field is read from an existing row.
    ASSERT_EQ(f->Q_CTeSelecionado.RecordCount(), 1);
    EXPECT_EQ(f->Q_CTeSelecionado.FieldByName("ID_CTE").AsLargeInt(), 9801);
}

// Only 9801 is on a manifest and so reaches the failing insert. 9803 would not touch the trigger,
// so its untouched state and the single request show that the walk ended at the first failure.
TEST_F(Averbacao, ADatabaseFailureInsideOneReplyLeavesNoneOfItsWritesAndEndsTheWalk) {
    CTe(9801, 801, QStringLiteral("A"), 77001);
    CTe(9803, 803, QStringLiteral("A"), 77001);
    Viagem(9801);
    // Replaced rather than just created, because Limpa() drops the trigger but leaves this
    // function in the database.
    testdb::Exec("CREATE OR REPLACE FUNCTION vorna_fis.averbacao_recusa() RETURNS trigger LANGUAGE plpgsql AS $$"
                 " BEGIN RAISE EXCEPTION 'sem espaço para a averbação'; END $$");
    testdb::Exec("CREATE TRIGGER averbacao_falha BEFORE INSERT ON vorna_fis.mdfe_seguro_averbacao FOR EACH ROW"
                 " EXECUTE FUNCTION vorna_fis.averbacao_recusa()");
    seguradora.AnswerFixture("averbacao/averbado.xml");
    Clica({9801, 9803});
    // the CT-e's row and its trip order's row stay as they were
    EXPECT_EQ(Seguro(9801), "-");
    // The insurer had accepted the declaration, yet neither the CT-e's row nor the trip order's
    // may keep the number when the manifest's insert fails, since the three belong to one reply.
    EXPECT_EQ(PedidoSeguro(), "77001:-,77003:-");
    EXPECT_EQ(Seguro(9803), "-");
    EXPECT_EQ(seguradora.Requests().size(), 1);
    const QStringList log = Log();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith(QLatin1String("R ")) && log.last().contains("sem espaço para a averbação"))
        << log.join('\n').toStdString();
    // A transaction left open here would take in whatever the same connection does next.
    EXPECT_FALSE(data::TDatabase::FindDatabase("Data_Base")->InTransaction());
}

TEST_F(Averbacao, WithoutControlTheButtonRefusesWithItsText) {
    CTe(9801, 801, QStringLiteral("A"), 77001);
    // Set after SetUp has configured the manager, on a CT-e that would otherwise be declared, so
    // the flag alone causes the refusal.
    f->FSemControle = true;
    Clica({9801});
    EXPECT_EQ(Mensagens(), "Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem "
                           "Controle.");
    // The refusal comes before any contact with the insurer, not after a reply that is then
    // discarded.
    EXPECT_EQ(seguradora.Requests().size(), 0);
    EXPECT_EQ(Seguro(9801), "-");
}

TEST_F(Averbacao, TheInsurerIsReachedOnlyOverATrustedCertificate) {
    testca::TestCa ca;
    QString cert, chave;
    // The certificate names the address the manager connects to. The host therefore matches, and
    // the unknown authority is the only reason for the first call to fail.
    ASSERT_TRUE(ca.ok() && ca.Issue("seguradora", {"IP:127.0.0.1"}, &cert, &chave));
    fake::FakeSoapServer segura;
    segura.Start(cert, chave);
    segura.AnswerFixture("averbacao/averbado.xml");
    // Replaces the address given in SetUp. The manager is not configured again, so this and the
    // authority set below must take effect at the click.
    qputenv("ERP_AVERBACAO_URL", segura.Url("/averbacao/webserver.php").toString().toUtf8());
    CTe(9801, 801, QStringLiteral("A"), 77001);
    Clica({9801});
    // A failed connection is no reply: the state stays empty, whereas a refusal such as 917 would
    // have set "P". The user still gets a red line in the log.
    EXPECT_EQ(Seguro(9801), "-");
    ASSERT_FALSE(Log().isEmpty());
    EXPECT_TRUE(Log().last().startsWith(QLatin1String("R "))) << Log().join('\n').toStdString();
    // trusting the insurer's authority, the same call goes through
    qputenv("ERP_AVERBACAO_CA", ca.caFile().toUtf8());
    Clica({9801});
    EXPECT_EQ(Seguro(9801).left(2), "A|");
}

// A plain TEST, since the reader takes a string and returns a record, with no need of the form,
// the database or the fake insurer.
TEST(RetornoAverbacao, TheReplyDocumentIsReadIntoItsRecord) {
    struct Caso {
        const char *nome;
        QString xml;
        TTipoRetorno tipo;
        QStringList campos; // NumDoc, SerieDoc, FilialDoc, CNPJEmissor, DataAverbacao, HoraAverbacao,
                            // ProtocoloAverbacao, CodigoErro, ValorEnviado, ValorEsperado, Limite
        const char *descricao;
    };
    // The identifying fields shared by most cases. They must be read whatever the outcome, even
    // when the reply holds neither endorsement nor fault.
    const QString cab = QStringLiteral("<Numero>801</Numero><Serie>1</Serie><Filial>0001</Filial>"
                                       "<CNPJCli>12457836000107</CNPJCli>");
    // A fault outranks a protocol, which is still kept (P3 beside code 5). Without a fault, TpAmb
    // 2 gives trTeste. The timestamp is split: 2026-12-21T09:15:30 becomes 21/12/2026 and
    // 09:15:30. Of several faults only the first counts, so its limit of 500000.00 is not
    // overwritten by the 1 of the second. Unreadable text leaves all fields empty, and a DOCTYPE
    // is treated the same way, so the entity's P9 never becomes a protocol.
    const Caso casos[] = {
        {"endorsed", "<Retorno>" + cab + "<TpAmb>1</TpAmb><Averbado><dhAverbacao>2026-12-21T09:15:30</dhAverbacao>"
                     "<Protocolo>P1</Protocolo></Averbado></Retorno>",
         trAverbado, {"801", "1", "0001", "12457836000107", "21/12/2026", "09:15:30", "P1", "", "", "", ""}, ""},
        {"test environment", "<Retorno>" + cab + "<TpAmb>2</TpAmb><Averbado><Protocolo>P2</Protocolo></Averbado>"
                             "</Retorno>",
         trTeste, {"801", "1", "0001", "12457836000107", "", "", "P2", "", "", "", ""}, ""},
        {"the first fault of several",
         "<Retorno>" + cab + "<Erros><Erro><Codigo>917</Codigo><Descricao>Acima do limite</Descricao>"
                             "<ValorEnviado>950000.00</ValorEnviado><ValorEsperado>500000.00</ValorEsperado>"
                             "<Limite>500000.00</Limite></Erro><Erro><Codigo>120</Codigo><Descricao>Placa</Descricao>"
                             "<Limite>1</Limite></Erro></Erros></Retorno>",
         trErroAverbacao,
         {"801", "1", "0001", "12457836000107", "", "", "", "917", "950000.00", "500000.00", "500000.00"},
         "Acima do limite"},
        {"a fault beside a protocol is a fault",
         "<Retorno><Averbado><Protocolo>P3</Protocolo></Averbado><Erros><Erro><Codigo>5</Codigo></Erro></Erros>"
         "</Retorno>",
         trErroAverbacao, {"", "", "", "", "", "", "P3", "5", "", "", ""}, ""},
        {"neither endorsed nor refused", "<Retorno>" + cab + "</Retorno>", trErroAverbacao,
         {"801", "1", "0001", "12457836000107", "", "", "", "", "", "", ""},
         "Retorno da seguradora sem averbação nem erro."},
        {"not XML", "Serviço indisponível", trErroAverbacao, {"", "", "", "", "", "", "", "", "", "", ""},
         "Retorno da seguradora ilegível"},
        {"a document type is refused",
         "<!DOCTYPE Retorno [<!ENTITY x \"P9\">]><Retorno><Averbado><Protocolo>&x;</Protocolo></Averbado></Retorno>",
         trErroAverbacao, {"", "", "", "", "", "", "", "", "", "", ""}, "Retorno da seguradora ilegível"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const TXMLAverbacao r = LerRetornoAverbacao(c.xml);
        EXPECT_EQ(r.tipoRetorno, c.tipo);
        // The order must follow the one noted at campos, because the lists are compared position
        // by position.
        EXPECT_EQ((QStringList{r.NumDoc, r.SerieDoc, r.FilialDoc, r.CNPJEmissor, r.DataAverbacao, r.HoraAverbacao,
                               r.ProtocoloAverbacao, r.CodigoErro, r.ValorEnviado, r.ValorEsperado, r.Limite}),
                  c.campos);
        // A description is compared by its beginning, which allows further detail after it. An
        // empty one needs the exact comparison, since every string starts with the empty string
        // and the check would prove nothing.
        if (*c.descricao)
            EXPECT_TRUE(r.DescCompletaErro.startsWith(QString::fromUtf8(c.descricao))) << r.DescCompletaErro.toStdString();
        else
            EXPECT_EQ(r.DescCompletaErro, QString());
        // The received text is kept unchanged in every case, including replies that could not be
        // read.
        EXPECT_EQ(r.XML, c.xml);
    }
}

} // namespace
