// The SOAP trip sender's settings of a company, the cancellation of a trip at
// the delivery-monitoring service and the recordings on the load manifest.
#include "integrations/trips-soap/U_IntegracaoMonitoramento.h"

#include "frame/FrameFixture.h"
#include "support/FakeSoapServer.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

using monitoramento::ResultadoMonitoramento;

// Declared as the default namespace on CancelarViagemResponse, so the Id and Mensagem inside it
// belong to it without a prefix.
const QByteArray kNs = "http://monitoramento.test/SiviraFullWebService";

// Builds the service's reply by joining text. Nothing is escaped, so mensagem must not hold & or
// <. The tests below use id 0 for a refusal and the trip's own number for an acceptance.
QByteArray RetornoCancelamento(int id, const char *mensagem) {
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<CancelarViagemResponse xmlns=\"" +
           kNs + "\"><CancelarViagemResult><Id>" + QByteArray::number(id) + "</Id><Mensagem>" + mensagem +
           "</Mensagem></CancelarViagemResult></CancelarViagemResponse>"
           "</soap:Body></soap:Envelope>";
}

// Each test starts from one company with full settings and one manifest, 15, already sent as trip
// 4711 with status 'A'. Company 2 has no row in parametros, and one test relies on that.
class Monitoramento : public frametest::DataBaseFixture {
protected:
    // The server has to start first, because its URL is written into the company's row. The base
    // SetUp comes last, when both rows are already in place.
    void SetUp() override {
        servidor.Start();
        testdb::Exec("DELETE FROM vorna_ven.romaneio");
        testdb::Exec("DELETE FROM vorna_ven.parametros");
        // The '99' comes back later as the Anomalia of the request, and layout 'R' is the value
        // under which the cancellation is sent.
        testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem,"
                     " layout_integracao, web_service_url, web_service_usuario, web_service_senha,"
                     " codigo_cancelamento) VALUES (1, 1, 'R', $1, 'embarcador', 's3gr3d0', '99')",
                     {servidor.Url("/SiviraFullWebService.asmx").toString()});
        testdb::Exec(
            "INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, status_monitoramento,"
            " protocolo_envio_moni, data_envio_monitoramento, usuario_envio_monitoramento)"
            " VALUES (15, 1, 'A', 4711, '2026-03-02 10:00', 'OPERADOR')");
        DataBaseFixture::SetUp();
    }
    // Gives the row by position: status, protocol, cancelled or not, who cancelled, sent or not,
    // who sent. The dates are reduced to IS NOT NULL, shown as "t" or "f", because the moment of
    // recording can't be predicted. NULL compares equal to QVariant(). If the row is gone,
    // value(0) gives an empty list and the comparison fails instead of crashing.
    static QVariantList Romaneio() {
        return testdb::Rows(
                   "SELECT status_monitoramento, protocolo_envio_moni, data_cancelamento_moni IS NOT NULL,"
                   "       usuario_cancelamento_moni, data_envio_monitoramento IS NOT NULL,"
                   "       usuario_envio_monitoramento"
                   "  FROM vorna_ven.romaneio WHERE sequencial_romaneio = 15")
            .value(0);
    }
    fake::FakeSoapServer servidor;
};

// The three calls work on the same row in sequence, so their order matters: the refusal must leave
// 'A' behind before the acceptance turns it into 'C'.
TEST_F(Monitoramento, AnAcceptedCancellationIsRecordedAndARefusedOneLeavesTheManifestAsItWas) {
    servidor.AnswerEnvelope(RetornoCancelamento(0, "Viagem em andamento"));
    // A refusal is a valid answer, not a failure: protocolo carries the returned 0, and the
    // message joins id and text as "0 - Viagem em andamento". A failed call gives -1 instead.
    ResultadoMonitoramento r = monitoramento::CancelarViagemMonitoramento(4711, "15", "", 1, true);
    EXPECT_EQ(r.protocolo, 0);
    EXPECT_EQ(r.mensagem, "0 - Viagem em andamento");
    // refused: the trip still lives at the service, so the manifest keeps 'A'
    EXPECT_EQ(Romaneio(), QVariantList({"A", "4711", "f", QVariant(), "t", "OPERADOR"}));
    // ASSERT rather than EXPECT, since first() on an empty list would be undefined behaviour.
    ASSERT_EQ(servidor.Requests().size(), 1);
    const QByteArray pedido = servidor.Requests().first().body;
    // The 99 is not an argument of the call; it is read from codigo_cancelamento of company 1.
    EXPECT_TRUE(pedido.contains("<Anomalia>99</Anomalia>")) << pedido.constData();
    EXPECT_TRUE(pedido.contains("<IdViagem>4711</IdViagem>")) << pedido.constData();

    servidor.AnswerEnvelope(RetornoCancelamento(4711, "Viagem cancelada"));
    r = monitoramento::CancelarViagemMonitoramento(4711, "15", "", 1, true);
    EXPECT_EQ(r.protocolo, 4711);
    EXPECT_EQ(r.mensagem, "4711 - Viagem cancelada");
    // The reply copy repeats the response element, and the inner one has no xmlns, which is why
    // this plain text can be found.
    EXPECT_TRUE(r.xmlRetorno.contains("<CancelarViagemResponse><Id>4711</Id>")) << r.xmlRetorno.toStdString();
    EXPECT_FALSE(r.xmlRetorno.contains("s3gr3d0"));
    const QVariantList depois = Romaneio();
    EXPECT_EQ(depois.value(0), "C");
    EXPECT_EQ(depois.value(2), "t");
    // This column was still NULL after the refusal, so the name was written by the accepted
    // cancellation. The comparison ignores case.
    EXPECT_EQ(depois.value(3).toString().toUpper(), "OPERADOR");

    // without gravar nothing is written
    testdb::Exec("UPDATE vorna_ven.romaneio SET status_monitoramento = 'M'");
    // The server still answers 4711, so the result is that of an accepted cancellation. 'M' is
    // neither the starting 'A' nor the 'C' of a recording, so a write of either would show.
    r = monitoramento::CancelarViagemMonitoramento(4711, "15", "", 1, false);
    EXPECT_EQ(r.protocolo, 4711);
    EXPECT_EQ(Romaneio().value(0), "M");
}

TEST_F(Monitoramento, FailuresOfTheCallBecomeTheFailureMessageAndChangeNothing) {
    const struct {
        const char *caso;
        std::function<void(fake::FakeSoapServer &)> responde;
        // An empty text is contained in every message, so for HTTP 500 only the prefix is really
        // checked.
        const char *trecho; // in the message after the failure prefix
    } casos[] = {
        {"fault", [](fake::FakeSoapServer &s) { s.AnswerFault("soap:Server", "Usuário ou senha inválidos"); },
         "Usuário ou senha inválidos"},
        {"HTTP 500", [](fake::FakeSoapServer &s) { s.AnswerEnvelope("<html>erro</html>", 500); }, ""},
    };
    // The cases can share one row because none may change it; the status is read again after each
    // call even though gravar is true.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.responde(servidor);
        const ResultadoMonitoramento r = monitoramento::CancelarViagemMonitoramento(4711, "15", "", 1, true);
        EXPECT_EQ(r.protocolo, -1);
        EXPECT_TRUE(r.mensagem.startsWith("Falha no envio do XML. Erro: ")) << r.mensagem.toStdString();
        EXPECT_TRUE(r.mensagem.contains(QString::fromUtf8(c.trecho))) << r.mensagem.toStdString();
        EXPECT_FALSE(r.mensagem.contains("s3gr3d0"));
        EXPECT_EQ(Romaneio().value(0), "A");
    }
}

// 4294967296 is 2 to the 32nd, so cutting the sum to 32 bits would leave exactly 4711, a real
// trip. The number must be rejected before sending, or the wrong trip would be cancelled.
TEST_F(Monitoramento, AProtocolBeyondTheServicesIntegersIsNotSent) {
    const ResultadoMonitoramento r =
        monitoramento::CancelarViagemMonitoramento(4294967296 + 4711, "15", "", 1, true);
    EXPECT_EQ(r.protocolo, -1);
    EXPECT_EQ(r.mensagem,
              "Falha no envio do XML. Erro: o protocolo 4294972007 não é de uma viagem do serviço");
    EXPECT_TRUE(servidor.Requests().isEmpty());
    EXPECT_EQ(Romaneio().value(0), "A");
}

// A switched-off service or another layout ends quietly with an empty message, while a missing
// setting is named. Both return protocolo -1. The third case lacks URL and user together and
// expects only the URL to be named; its single space counts as missing.
TEST_F(Monitoramento, SettingsDecideWhetherAnythingIsSentAndNameTheFirstMissingOne) {
    const struct {
        const char *ajuste; // applied to the company's row
        const char *mensagem;
    } casos[] = {
        {"utiliza_monitoramento_viagem = 0", ""},
        {"layout_integracao = 'X'", ""},
        {"web_service_url = ' ', web_service_usuario = NULL", "URL do webservice não está parametrizado!"},
        {"web_service_usuario = ''", "O Usuário do webservice não está parametrizado!"},
        {"web_service_senha = NULL", "A Senha do webservice não está parametrizado!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ajuste);
        // Restores full settings before each case, so that one case's gap doesn't carry over into
        // the next and hide the setting under test.
        testdb::Exec(
            "UPDATE vorna_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R',"
            " web_service_url = $1, web_service_usuario = 'embarcador', web_service_senha = 's3gr3d0'",
            {servidor.Url("/SiviraFullWebService.asmx").toString()});
        // ajuste is a piece of SQL with column names, which can't be passed as a bound value, so
        // it is put into the text.
        testdb::Exec(QString("UPDATE vorna_ven.parametros SET %1").arg(c.ajuste));
        const ResultadoMonitoramento r = monitoramento::CancelarViagemMonitoramento(4711, "15", "", 1, true);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.protocolo, -1);
    }
    // a company without settings sends nothing either
    EXPECT_EQ(monitoramento::CancelarViagemMonitoramento(4711, "15", "", 2, true).mensagem, "");
    // Checked once at the end, this covers all six calls: the five cases and company 2.
    EXPECT_TRUE(servidor.Requests().isEmpty());
}

TEST_F(Monitoramento, TheSendIsRecordedWithItsCopies) {
    // Protocol 0 means the service gave no trip: the status becomes 'P', and the 4711, date and
    // user left by SetUp are cleared.
    monitoramento::GravarEnvioMonitoramento("<envio/>", "<retorno/>", 0, 15);
    EXPECT_EQ(Romaneio(), QVariantList({"P", QVariant(), "f", QVariant(), "f", QVariant()}));
    // A nonzero protocol sets 'A' and fills date and user again. They were NULL just before, so
    // the values checked below come from this call.
    monitoramento::GravarEnvioMonitoramento("<envio2/>", "<retorno2/>", 5150, 15);
    const QVariantList r = Romaneio();
    EXPECT_EQ(r.value(0), "A");
    EXPECT_EQ(r.value(1), "5150");
    EXPECT_EQ(r.value(4), "t");
    EXPECT_EQ(r.value(5).toString().toUpper(), "OPERADOR");
    // The second pair of copies replaces the first; nothing is appended.
    EXPECT_EQ(
        testdb::Rows("SELECT xml_envio_monitoramento, xml_retorno_monitoramento FROM vorna_ven.romaneio")
            .value(0),
        QVariantList({"<envio2/>", "<retorno2/>"}));
}

} // namespace
