// The freight-payment card: the holder data and request fields, the request
// as logged (personal data masked), and the two calls against a fake service
// on 127.0.0.1 with the integration log they leave.
#include "TransportadoraFixture.h"

#include "support/FakeSoapServer.h"

using namespace transportadora;
using pamcard::ARFields;
using transportadorateste::TransportadoraFixture;

namespace {

// Joins title and value in the order of the fields, so that one list comparison covers names,
// values and order, and a failure prints readable lines.
QStringList Linhas(const ARFields &campos) {
    QStringList l;
    for (const auto &c : campos)
        l << pamcard::TTComunicacaoPamCard::fieldsTitle(c.field) + " = " + c.value;
    return l;
}

// Sets up two carriers whose holder data come from different places. For the natural person 9003
// the portador columns hold values that must not be sent; for the legal person 9001 those columns
// are the holder. No service is registered at this point, so a test has to call Registra before it
// can expect a request.
class Cartao : public TransportadoraFixture {
protected:
    void SetUp() override {
        TransportadoraFixture::SetUp();
        // An environment variable belongs to the whole process, so TearDown unsets it; otherwise
        // later tests in the same run would inherit the value.
        qputenv("ERP_INTEGRACAO_TEMPO_MS", "1500");
        server.Start();
        // the natural person 9003 as a carrier with an RNTRC, a staff row and a card
        testdb::Exec("INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade, rntrc,"
                     " numero_cartao, tipo_propriedade, operadora_celular, reside_desde, portador_nome,"
                     " portador_cpf, portador_rg, portador_data_nascimento) VALUES (9003, 9003, '123',"
                     " '6036 1234 5678 9012', 1, 2, DATE '2015-03-10', 'OUTRO', '000.000.001-91', '99', DATE "
                     "'1990-01-01')");
        // The state and date of issue of the RG and the sex in the request of 9003 match this row:
        // MT, 20/07/1998 and M. The name sent is GERENTE PESSOA and not the OUTRO of the carrier
        // row.
        testdb::Exec(
            "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, uf_emissao_rg,"
            " data_emissao_rg, sexo) VALUES (9003, 'GERENTE PESSOA', 9003, 'MT', DATE '1998-07-20', 'M')");
        // For the legal person these values do go out: the holder is MOTORISTA DA FIRMA with his
        // own CPF, RG and birth date. The RNTRC 4567 is sent as the company's, padded to
        // 000004567.
        testdb::Exec(
            "UPDATE vorna_ven.transportadora SET rntrc = '4567', numero_cartao = '6036 0000 0000 4321',"
            " portador_nome = 'MOTORISTA DA FIRMA', portador_cpf = '111.444.777-35', portador_rg = "
            "'55.666.777-8',"
            " portador_data_nascimento = DATE '1975-02-03', tipo_propriedade = 2, operadora_celular = 3,"
            " reside_desde = DATE '2010-11-01' WHERE sequencial_transportadora = 9001");
        // The phone is stored as bare digits and the mobile with punctuation, so both written
        // forms occur. The null complement shows what the address line becomes when there is only
        // a house number.
        testdb::Exec(
            "UPDATE vorna_ven.entidade SET id_pais = 1, fone = '6533211001', celular = '(65) 99876-5432',"
            " complemento_endereco = NULL WHERE id_entidade = 9001");
    }
    void TearDown() override {
        qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
        TransportadoraFixture::TearDown();
    }
    // Writes the API row and, unless recurso is false, the resource row under it. The calls need
    // both and have a separate message for each one that is absent. The resource id 41 is the one
    // the log check expects.
    void Registra(const QString &url, bool recurso = true) {
        testdb::Exec(
            "INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES"
            " (40, 'PamCard', $1, 'erp', 'segredo-do-cadastro')",
            {url});
        if (recurso)
            testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                         " nome_recurso, stored_procedure) VALUES (41, 40, 'FindCard', 'WSTransacional')");
    }
    QString Url() const { return server.Url("/sistemapamcard/services/WSTransacional").toString(); }
    // The tests address the columns by position: 2 is the operation, 3 the document, 4 the status,
    // 7 the pending flag and 8 the text sent. A new column therefore belongs at the end of the
    // list. Ordering by id puts the newest entry last, which the inclusion test relies on.
    static QList<QVariantList> Log() {
        return testdb::Rows(
            "SELECT id_integracao_recurso, to_char(timestamp_log, 'YYYY-MM-DD HH24:MI:SS'),"
            " identificador, chave, situacao, json_retorno, mensagem_retorno, resolve_integracao,"
            " json_envio FROM vorna_mat.integracao_log ORDER BY id_integracao_log");
    }
    fake::FakeSoapServer server;
    // A fixed time handed to the calls makes their stamps exact. The query shows it in the status
    // and the inclusion logs it in full.
    const QDateTime agora{QDate(2026, 12, 28), QTime(14, 30, 5)};
};

} // namespace

// Punctuation is dropped and the area code is brought to three digits with a leading zero:
// "6533211001" becomes 065 and 33211001, while "011 3456-7890" already has its zero and keeps 011.
// Nine-digit mobiles keep their nine digits, and an empty phone gives two empty parts.
TEST(CartaoTelefone, AreaCodeAndNumberFromTheDigits) {
    const struct {
        const char *fone, *ddd, *numero;
    } casos[] = {
        {"(11) 3456-7890", "011", "34567890"},  {"(11) 98765-4321", "011", "987654321"},
        {"6533211001", "065", "33211001"},      {"011 3456-7890", "011", "34567890"},
        {"(65)99876-5432", "065", "998765432"}, {"", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fone);
        const Telefone t = DivideTelefone(QString::fromLatin1(c.fone));
        EXPECT_EQ(t.ddd, QString::fromLatin1(c.ddd));
        EXPECT_EQ(t.numero, QString::fromLatin1(c.numero));
    }
}

// The natural person yields 28 fields. The legal person yields 31, because the company's name,
// CNPJ and RNTRC are appended at the end. The first list is compared whole and the second by
// index, so inserting a field in the middle shifts the indexes used below.
TEST_F(Cartao, InclusionFieldsOfANaturalAndOfALegalPerson) {
    const auto fisica = LeDadosPortador(Db(), 9003);
    ASSERT_TRUE(fisica.has_value());
    // Formatting differs by field: the card number loses its blanks, the RNTRC 123 is padded to
    // 000000123 and the residence date 2015-03-10 is cut to 03/2015, but the CPF and the RG keep
    // their punctuation.
    const QStringList f = Linhas(CamposInclusao(*fisica, "02457836000107"));
    const QStringList esperadoF = {
        "viagem.contratante.documento.numero = 02457836000107",
        "viagem.cartao.numero = 6036123456789012",
        "viagem.cartao.portador.documento.tipo = 2",
        "viagem.cartao.portador.documento.numero = 390.533.447-05",
        "viagem.cartao.portador.rg = 12.345.678-9",
        "viagem.cartao.portador.uf.rg = MT",
        "viagem.cartao.portador.rg.emissor.id = 1",
        "viagem.cartao.portador.rg.emissao.data = 20/07/1998",
        "viagem.cartao.portador.rntrc = 000000123",
        "viagem.cartao.portador.nome = GERENTE PESSOA",
        "viagem.cartao.portador.data.nascimento = 17/05/1980",
        "viagem.cartao.portador.nacionalidade.id = 1",
        "viagem.cartao.portador.sexo = M",
        "viagem.cartao.portador.endereco.logradouro = RUA DAS FLORES",
        "viagem.cartao.portador.endereco.numero = 12",
        QString::fromUtf8("viagem.cartao.portador.endereco.complemento = CASA 2, número 12A"),
        "viagem.cartao.portador.endereco.bairro = CENTRO",
        QString::fromUtf8("viagem.cartao.portador.endereco.cidade = Cuiabá"),
        "viagem.cartao.portador.endereco.uf = MT",
        "viagem.cartao.portador.endereco.pais = BRASIL",
        "viagem.cartao.portador.endereco.cep = 78005100",
        "viagem.cartao.portador.endereco.propriedade.tipo.id = 1",
        "viagem.cartao.portador.endereco.reside.desde = 03/2015",
        "viagem.cartao.portador.telefone.ddd = 065",
        "viagem.cartao.portador.telefone.numero = 33211000",
        "viagem.cartao.portador.celular.operadora.id = 2",
        "viagem.cartao.portador.celular.ddd = 065", // no mobile: the phone's
        "viagem.cartao.portador.celular.numero = 33211000",
    };
    EXPECT_EQ(f, esperadoF);

    const auto juridica = LeDadosPortador(Db(), 9001);
    ASSERT_TRUE(juridica.has_value());
    const QStringList j = Linhas(CamposInclusao(*juridica, "02457836000107"));
    // Asserted and not just expected, because the lines below index up to j[30] and a shorter list
    // would be read past its end.
    ASSERT_EQ(j.size(), 31);
    EXPECT_EQ(j[1], "viagem.cartao.numero = 6036000000004321");
    EXPECT_EQ(j[3], "viagem.cartao.portador.documento.numero = 111.444.777-35");
    EXPECT_EQ(j[4], "viagem.cartao.portador.rg = 55.666.777-8");
    EXPECT_EQ(j[9], "viagem.cartao.portador.nome = MOTORISTA DA FIRMA");
    EXPECT_EQ(j[10], "viagem.cartao.portador.data.nascimento = 03/02/1975");
    // With a null complement nothing stands before the comma and the house number remains, whereas
    // the natural person has "CASA 2" there.
    EXPECT_EQ(j[15], QString::fromUtf8("viagem.cartao.portador.endereco.complemento = , número 10"));
    EXPECT_EQ(j[22], "viagem.cartao.portador.endereco.reside.desde = 11/2010");
    // This carrier has a mobile of its own, so "(65) 99876-5432" is split into 065 and 998765432
    // instead of the phone being repeated.
    EXPECT_EQ(j[26], "viagem.cartao.portador.celular.ddd = 065");
    EXPECT_EQ(j[27], "viagem.cartao.portador.celular.numero = 998765432");
    EXPECT_EQ(j[28], "viagem.cartao.empresa.nome = FRIGORIFICO ALFA LTDA");
    EXPECT_EQ(j[29], "viagem.cartao.empresa.cnpj = 11.222.333/0001-81");
    EXPECT_EQ(j[30], "viagem.cartao.empresa.rntrc = 000004567");

    // without an RNTRC there is no holder to send
    testdb::Exec("UPDATE vorna_ven.transportadora SET rntrc = ' ' WHERE sequencial_transportadora = 9003");
    // An RNTRC made of a blank counts as missing, just like a null.
    EXPECT_FALSE(LeDadosPortador(Db(), 9003).has_value());
}

// The mask puts asterisks over the characters but keeps the punctuation and an ending: four digits
// of the card, two of the CPF and of the RG, and the year of the birth date. The contracting
// company's document stays in clear, the field with an empty value is left out, and each line ends
// in a carriage return.
TEST_F(Cartao, LoggedRequestMasksPersonalData) {
    const ARFields campos = {{pamcard::fContratanteDocNum, "02457836000107"},
                             {pamcard::fCartaoNum, "6036123456789012"},
                             {pamcard::fCartaoPortadorDocNum, "390.533.447-05"},
                             {pamcard::fCartaoPortadorRg, "12.345.678-9"},
                             {pamcard::fCartaoPortadorSexo, ""},
                             {pamcard::fCartaoPortadorDataNasc, "17/05/1980"}};
    EXPECT_EQ(TextoEnvioLog(campos), "viagem.contratante.documento.numero = 02457836000107\r"
                                     "viagem.cartao.numero = ************9012\r"
                                     "viagem.cartao.portador.documento.numero = ***.***.***-05\r"
                                     "viagem.cartao.portador.rg = **.***.**8-9\r"
                                     "viagem.cartao.portador.data.nascimento = **/**/1980\r");
    // Blanks in the card number stay where they are, so the masked text keeps its groups of four.
    EXPECT_EQ(TextoEnvioLog({{pamcard::fCartaoNum, "6036 1234 5678 9012"}}),
              "viagem.cartao.numero = **** **** **** 9012\r");
}

TEST_F(Cartao, QueryLogsStoresStatusAndShowsTheMessage) {
    Registra(Url());
    // The answer is prepared before the call, because ConsultaCartao waits for it and returns only
    // afterwards.
    server.AnswerFixture("pamcard/findcard.answer.xml");
    const ResultadoCartao r = ConsultaCartao(Db(), "12457836000107", "6036 1234 5678 9012", agora);
    EXPECT_FALSE(r.recusado);
    EXPECT_EQ(r.mensagem, QString::fromUtf8("Cartão localizado"));
    // The returned status joins the service's word with the time that was passed in, while the log
    // row below keeps "ATIVO" alone.
    EXPECT_EQ(r.status.value_or("?"), "ATIVO - 28/12/2026 14:30:05");

    // Asserted so that first() is not called on an empty list when no request arrived.
    ASSERT_TRUE(server.WaitForRequests(1));
    // An empty difference means that the body sent matches the stored request.
    EXPECT_EQ(fake::XmlDifference(fake::SoapFixture("pamcard/findcard.request.xml"),
                                  server.Requests().first().body),
              "");
    // the registry's credentials are not sent
    EXPECT_FALSE(server.Requests().first().body.contains("segredo"));

    const auto log = Log();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][0].toInt(), 41);
    // The query is logged with the date at midnight although agora is 14:30:05; the inclusion logs
    // the time as well.
    EXPECT_EQ(log[0][1].toString(), "2026-12-28 00:00:00");
    EXPECT_EQ(log[0][2].toString(), "FindCard");
    EXPECT_EQ(log[0][3].toString(), "12457836000107");
    EXPECT_EQ(log[0][4].toString(), "ATIVO");
    EXPECT_TRUE(log[0][5].toString().startsWith("\rmensagem.codigo - 0\r"));
    EXPECT_EQ(log[0][6].toString(), QString::fromUtf8("Cartão localizado"));
    EXPECT_EQ(log[0][7].toInt(), 0);
    EXPECT_EQ(log[0][8].toString(), "viagem.contratante.documento.numero = 12457836000107\r"
                                    "viagem.cartao.numero = **** **** **** 9012\r");
}

// A short reply is no refusal: the call went through, so recusado stays false. There is no status
// for the caller to store, the message is the reply's code and description, and the log row gets
// an empty status and the pending flag 1.
TEST_F(Cartao, ShortReplyIsLoggedPendingAndChangesNoStatus) {
    Registra(Url());
    server.AnswerFixture("pamcard/short.answer.xml");
    const ResultadoCartao r = ConsultaCartao(Db(), "02ABC836000160", "6036", agora);
    EXPECT_FALSE(r.recusado);
    EXPECT_FALSE(r.status.has_value());
    EXPECT_EQ(r.mensagem,
              QString::fromUtf8("\rmensagem.codigo - 12\rmensagem.descricao - Cartão não encontrado"));
    const auto log = Log();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][3].toString(), "02ABC836000160"); // the CNPJ's characters, leading zero and letters kept
    EXPECT_EQ(log[0][4].toString(), "");
    EXPECT_EQ(log[0][7].toInt(), 1);
}

// An inclusion the service turns down still leaves recusado false. That flag stands for a call
// that was stopped or failed, while the service's own refusal shows in the logged status "Erro de
// Inclusão" and the pending flag 1.
TEST_F(Cartao, InclusionLogsItsOutcome) {
    Registra(Url());
    const struct {
        const char *resposta;
        const char *situacao;
        int pendente;
    } casos[] = {
        {"pamcard/insert.answer.xml", "Inclusão OK", 0},
        {"pamcard/refused.answer.xml", "Erro de Inclusão", 1},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta);
        // Drops the previous round's answer so that this round is served its own. The requests
        // already received stay, which is why two are counted after the loop.
        server.ClearAnswers();
        server.AnswerFixture(c.resposta);
        const ResultadoCartao r = IncluiCartao(Db(), 9003, "02457836000107", agora);
        EXPECT_FALSE(r.recusado);
        EXPECT_FALSE(r.status.has_value());
        EXPECT_TRUE(r.mensagem.startsWith("\rmensagem.codigo - "));
        const auto log = Log();
        // The log is not emptied between rounds, so it must grow by one row each time and the last
        // row is the one to look at.
        ASSERT_EQ(log.size(), ++n);
        EXPECT_EQ(log.last()[1].toString(), "2026-12-28 14:30:05");
        EXPECT_EQ(log.last()[2].toString(), "InsertCardFreight");
        EXPECT_EQ(log.last()[4].toString(), QString::fromUtf8(c.situacao));
        EXPECT_EQ(log.last()[7].toInt(), c.pendente);
        // Each line ends in a carriage return, so a plain split would leave an empty last part.
        // Without it 28 lines remain, the number of fields of a natural person.
        const QStringList envio = log.last()[8].toString().split('\r', Qt::SkipEmptyParts);
        EXPECT_EQ(envio.size(), 28);
        EXPECT_TRUE(envio.contains("viagem.cartao.numero = ************9012"));
        EXPECT_TRUE(envio.contains("viagem.cartao.portador.documento.numero = ***.***.***-05"));
        EXPECT_TRUE(envio.contains("viagem.cartao.portador.data.nascimento = **/**/1980"));
        EXPECT_FALSE(log.last()[8].toString().contains("390.533"));
    }
    // the service received the documents in clear
    ASSERT_TRUE(server.WaitForRequests(2));
    const QByteArray corpo = server.Requests().last().body;
    EXPECT_TRUE(corpo.contains("390.533.447-05"));
    EXPECT_TRUE(corpo.contains(">000000123<"));
    EXPECT_TRUE(corpo.contains(">InsertCardFreight<"));
}

// Each step supplies what the step before lacked, which shows the order of the checks: an empty
// card number is reported while there is no API row yet, then the API row is asked for, then the
// resource.
TEST_F(Cartao, MissingDataOrRegistryStopsBeforeSending) {
    const QString semApi = QString::fromUtf8(
        "ATENÇÃO! Não foi encontrado nenhum cadastro de API referente a PamCard para executar a consulta.");
    const QString semRecurso = QString::fromUtf8(
        "ATENÇÃO! Não foi encontrado nenhum cadastro do recurso referente a consulta de cartão da PamCard.");
    EXPECT_EQ(ConsultaCartao(Db(), "02457836000107", " ", agora).mensagem,
              QString::fromUtf8("Não existe cartão cadastrado. Verifique."));
    EXPECT_EQ(ConsultaCartao(Db(), "02457836000107", "6036", agora).mensagem, semApi);
    EXPECT_EQ(IncluiCartao(Db(), 9003, "02457836000107", agora).mensagem, semApi);
    Registra(Url(), false);
    EXPECT_EQ(ConsultaCartao(Db(), "02457836000107", "6036", agora).mensagem, semRecurso);
    EXPECT_EQ(IncluiCartao(Db(), 9003, "02457836000107", agora).mensagem, semRecurso);
    // The resource row is still absent here, yet the RNTRC message is the one returned, so
    // IncluiCartao checks the holder's data before it looks for the resource.
    testdb::Exec("UPDATE vorna_ven.transportadora SET rntrc = NULL WHERE sequencial_transportadora = 9003");
    const ResultadoCartao r = IncluiCartao(Db(), 9003, "02457836000107", agora);
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(r.mensagem,
              QString::fromUtf8("Verifique o RNTRC está preenchido na aba Conhecimento de Transporte."));
    // A call that stops early must leave no trace: nothing reaches the service and no log row is
    // written.
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_TRUE(Log().isEmpty());
}

// Covers a SOAP fault, an HTTP error and a service that does not reply. Unlike a reply with bad
// news, these set recusado, and because there is no reply to record they add no log row.
TEST_F(Cartao, FailedCallsShowTheirMessageAndLogNothing) {
    Registra(Url());
    const struct {
        const char *nome;
        std::function<void(fake::FakeSoapServer &)> prepara;
    } casos[] = {
        {"falha SOAP",
         [](fake::FakeSoapServer &s) { s.AnswerFault("soap:Server", "Contratante inexistente"); }},
        {"HTTP 500",
         [](fake::FakeSoapServer &s) { s.Answer(fake::HttpAnswer::Status(500, "erro", "text/plain")); }},
        {"sem resposta",
         [](fake::FakeSoapServer &s) {
             fake::HttpAnswer a;
             // Stands for a service that does not reply, so the call has to end by its own time
             // limit.
             a.silence = true;
             s.Answer(a);
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        server.ClearAnswers();
        c.prepara(server);
        const ResultadoCartao q = ConsultaCartao(Db(), "02457836000107", "6036", agora);
        EXPECT_TRUE(q.recusado);
        EXPECT_FALSE(q.mensagem.isEmpty());
        EXPECT_FALSE(q.status.has_value());
        const ResultadoCartao i = IncluiCartao(Db(), 9003, "02457836000107", agora);
        EXPECT_TRUE(i.recusado);
        // The message is shown to the user, so it must not carry the password kept in the API
        // registry.
        EXPECT_FALSE(i.mensagem.contains("segredo"));
    }
    EXPECT_TRUE(Log().isEmpty());
}
