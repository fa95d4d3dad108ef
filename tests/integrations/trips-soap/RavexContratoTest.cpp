// The delivery-monitoring service's generated client: what the library's load
// registers under the configured namespace, and the trip and cancellation
// calls framed and read as the contract says, against the loopback fake.
#include "integrations/trips-soap/WSIntegracaoRavex.h"
#include "integrations/trips-soap/ravex/ports/SiviraFullWebServiceHttpGet.h"

#include "platform/net/soap/Registry.h"
#include "support/FakeSoapServer.h"

#include <gtest/gtest.h>

namespace {

using soap::Registration;
using soap::Registry;

// The test's run sets ERP_RAVEX_NAMESPACE to this before the library loads.
const QString kNs = QStringLiteral("http://monitoramento.test/SiviraFullWebService");

// Serves both directions: it wraps the replies the fake server gives and the requests the tests
// expect.
QByteArray Envelope(const QByteArray &body) {
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + body +
           "</soap:Body></soap:Envelope>";
}

// Takes well-formed instants only; the parse result is dereferenced without a check.
soap::DateTime Instante(const char *text) {
    return *soap::DateTime::Parse(QString::fromLatin1(text));
}

TEST(RavexContrato, TheLoadRegistersThePortTypesUnderTheConfiguredNamespace) {
    // Ends the test at once when the namespace differs, since each lookup below is made under kNs
    // and would fail for that one reason.
    ASSERT_EQ(ravex::ServiceNamespace(), kNs);
    // The SOAP port has an action pattern whose placeholder stands for the operation's name; the
    // two HTTP ports are registered with an empty one.
    const struct {
        const char *porta;
        int operacoes;
        QString acao; // the default action pattern
    } casos[] = {
        {"SiviraFullWebServiceSoap", 27, kNs + "/%operationName%"},
        {"SiviraFullWebServiceHttpGet", 11, ""},
        {"SiviraFullWebServiceHttpPost", 11, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.porta);
        const soap::PortDesc *porta = Registry::Instance().Port(c.porta);
        ASSERT_NE(porta, nullptr);
        // The number of operations is checked twice from separate sources: here from the port's
        // descriptor, and below by counting the method entries in the registry.
        EXPECT_EQ(porta->count, c.operacoes);
        QString interface, acao;
        int metodos = 0;
        // One list holds entries of several kinds, and the kind decides which field matters: the
        // namespace for the interface, the extra text for the default action.
        for (const Registration &r : Registry::Instance().Entries(c.porta)) {
            if (r.what == Registration::What::Interface) interface = r.ns;
            if (r.what == Registration::What::DefaultAction) acao = r.extra;
            if (r.what == Registration::What::Method) ++metodos;
        }
        EXPECT_EQ(interface, kNs);
        EXPECT_EQ(acao, c.acao);
        EXPECT_EQ(metodos, c.operacoes);
        // every type is found under the service namespace by its own name
        EXPECT_NE(Registry::Instance().FindRecord(c.porta, kNs, "Retorno"), nullptr);
    }
    // the HTTP bindings read their results into second classes of the same XML name
    const soap::RecordDesc *soapRetorno =
        Registry::Instance().FindRecord("SiviraFullWebServiceSoap", kNs, "Retorno");
    const soap::RecordDesc *httpRetorno =
        Registry::Instance().FindRecord("SiviraFullWebServiceHttpGet", kNs, "Retorno");
    // Both pointers are dereferenced below, so a missing record has to end the test here.
    ASSERT_TRUE(soapRetorno && httpRetorno);
    // Two distinct descriptors under one XML name, with the same number of members. The lookup
    // therefore has to go through the port, because the name and namespace alone do not tell them
    // apart.
    EXPECT_NE(soapRetorno, httpRetorno);
    EXPECT_EQ(soapRetorno->count, httpRetorno->count);
    EXPECT_NE(Registry::Instance().FindArray("SiviraFullWebServiceSoap", kNs, "ArrayOfEntrega"), nullptr);
    const soap::PortDesc &p = ravex::Descriptor(ravex::Port::SiviraFullWebServiceSoap);
    // The pattern is filled in with the operation's name, which gives the namespace, a slash and
    // ImportarViagem.
    EXPECT_EQ(soap::SoapAction(p, *soap::FindOperation(p, u"ImportarViagem")), kNs + "/ImportarViagem");
}

// Some members are assigned, some assigned empty, some set to nil and the rest left alone, so that
// one request shows how each state is written.
TEST(RavexContrato, ATripIsWrittenMemberByMemberAsItsOccurrenceSays) {
    fake::FakeSoapServer servidor;
    servidor.Start();
    // The answer is set before the call, because the call waits for its reply.
    servidor.AnswerEnvelope(
        Envelope("<ImportarViagemResponse xmlns=\"" + kNs.toUtf8() +
                 "\"><ImportarViagemResult><Id>4711</Id><Mensagem>Viagem importada</Mensagem>"
                 "<Identificador>R-15</Identificador></ImportarViagemResult>"
                 "</ImportarViagemResponse>"));
    ravex::Viagem v;
    v.set_Identificador("R-15");
    v.set_EstimativaInicio(Instante("2026-03-02T13:00:00.000Z"));
    v.set_EstimativaFim(Instante("2026-03-02T21:00:00.000Z"));
    v.set_Observacoes(""); // assigned empty: present
    v.set_Peso(*soap::Decimal::Parse(u"1250.5"));
    // Set to nil on purpose, while the volume is never assigned; the expected request shows the
    // same nil element for both.
    v.set_Valor_Nil();
    v.set_QtdCaixas(40);
    // False is a value like any other once assigned, so the element is written and not left out.
    v.set_PossuiOrdemEspecial(false);
    ravex::Entrega e;
    e.set_Sequencia(1);
    e.set_EstimativaInicio(Instante("2026-03-02T14:00:00.000Z"));
    e.set_EstimativaFim(Instante("2026-03-02T15:00:00.000Z"));
    e.set_NotasFiscais({}); // an empty list assigned: the wrapper alone
    e.set_QtdCaixas(40);
    // The list takes a copy of the delivery, so each of its members has to be set before this
    // line.
    v.set_Entregas({e});
    // Set alone among the three loading and pre-cooling times: the expected request has its value
    // between two nil neighbours.
    v.set_FimCarregamento(Instante("2026-03-02T12:30:00.000Z"));

    auto porta = ravex::GetSiviraFullWebServiceSoap(servidor.Url("/SiviraFullWebService.asmx"));
    // The empty password is passed as an argument and appears as an empty element, not as a
    // missing one.
    const auto r = porta->ImportarViagem("embarcador", "", v);
    ASSERT_EQ(servidor.Requests().size(), 1);
    const fake::SeenRequest pedido = servidor.Requests().first();
    EXPECT_EQ(QString::fromUtf8(pedido.Header("SOAPAction")).remove('"'), kNs + "/ImportarViagem");
    // Unassigned optional texts are absent; nillable integers go with their value (0);
    // date-times and decimals without a value go nil; the list without entries as its wrapper.
    const QByteArray nil = " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/>";
    // An empty result means that the two documents agree. The nil text begins with its attributes
    // and closes the element itself, so each piece in front of it stops right after the element's
    // name. Integers that were never assigned, such as IdCliente, are expected as 0.
    EXPECT_EQ(
        fake::XmlDifference(
            Envelope("<ImportarViagem xmlns=\"" + kNs.toUtf8() +
                     "\"><Login>embarcador</Login><Senha/><Viagem><Identificador>R-15</Identificador>"
                     "<EstimativaInicio>2026-03-02T13:00:00.000Z</EstimativaInicio>"
                     "<EstimativaFim>2026-03-02T21:00:00.000Z</EstimativaFim><IdCliente>0</IdCliente>"
                     "<IdEmbarcador>0</IdEmbarcador><IdUnidade>0</IdUnidade><IdCooperativa>0</IdCooperativa>"
                     "<IdTransportadora>0</IdTransportadora><TemperaturaMinima>0</TemperaturaMinima>"
                     "<TemperaturaMaxima>0</TemperaturaMaxima><Observacoes/><Peso>1250.5</Peso><Valor" +
                     nil + "<Cubagem" + nil +
                     "<ViagemPrioritaria>0</ViagemPrioritaria><Entregas><Entrega><Sequencia>1</Sequencia>"
                     "<Latitude" +
                     nil + "<Longitude" + nil +
                     "<EstimativaInicio>2026-03-02T14:00:00.000Z</EstimativaInicio>"
                     "<EstimativaFim>2026-03-02T15:00:00.000Z</EstimativaFim><Peso" +
                     nil + "<Cubagem" + nil + "<Valor" + nil +
                     "<NotasFiscais/><QtdCaixas>40</QtdCaixas><TempoEntrega>0</TempoEntrega></Entrega>"
                     "</Entregas><QtdCaixas>40</QtdCaixas><PossuiOrdemEspecial>false</PossuiOrdemEspecial>"
                     "<InicioCarregamento" +
                     nil + "<FimCarregamento>2026-03-02T12:30:00.000Z</FimCarregamento><InicioPreFrio" + nil +
                     "</Viagem></ImportarViagem>"),
            pedido.body),
        "");
    // The reply may be nil, so this is checked before it is dereferenced.
    ASSERT_FALSE(r.isNil());
    EXPECT_EQ(r->Id(), 4711);
    EXPECT_EQ(r->Mensagem(), "Viagem importada");
    EXPECT_TRUE(r->Identificador_Specified());
}

TEST(RavexContrato, TheCancellationAndItsReplies) {
    fake::FakeSoapServer servidor;
    servidor.Start();
    auto porta = ravex::GetSiviraFullWebServiceSoap(servidor.Url("/ws"));

    servidor.AnswerEnvelope(
        Envelope("<CancelarViagemResponse xmlns=\"" + kNs.toUtf8() +
                 "\"><CancelarViagemResult><Id>0</Id><Mensagem>Viagem já finalizada</Mensagem>"
                 "</CancelarViagemResult></CancelarViagemResponse>"));
    // A refusal is an ordinary reply: the call returns with id 0 and a message, and throws
    // nothing.
    const auto recusa = porta->CancelarViagem("embarcador", "s3gr3d0", 4711, "R-15", "11222333000181", "");
    ASSERT_EQ(servidor.Requests().size(), 1);
    EXPECT_EQ(QString::fromUtf8(servidor.Requests().first().Header("SOAPAction")).remove('"'),
              kNs + "/CancelarViagem");
    // The six arguments appear in the order they were passed, and the empty last one is still
    // written as an empty element.
    EXPECT_EQ(fake::XmlDifference(Envelope("<CancelarViagem xmlns=\"" + kNs.toUtf8() +
                                           "\"><Login>embarcador</Login><Senha>s3gr3d0</Senha>"
                                           "<IdViagem>4711</IdViagem><Identificador>R-15</Identificador>"
                                           "<Cnpj>11222333000181</Cnpj><Anomalia/></CancelarViagem>"),
                                  servidor.Requests().first().body),
              "");
    ASSERT_FALSE(recusa.isNil());
    EXPECT_EQ(recusa->Id(), 0);
    EXPECT_EQ(recusa->Mensagem(), "Viagem já finalizada");
    // The reply above has no identifier element, which the client keeps apart from an empty one.
    EXPECT_FALSE(recusa->Identificador_Specified());

    // a fault reaches the caller with its text, and the password is in no message
    servidor.AnswerFault("soap:Server", "Usuário ou senha inválidos");
    try {
        porta->CancelarViagem("embarcador", "s3gr3d0", 4711, "R-15", "11222333000181", "");
        // Reached only if the call returns normally, which makes a swallowed fault a failed test.
        FAIL() << "a fault must end the call";
    } catch (const soap::ESoapError &e) {
        // The kind tells a fault sent by the service from other errors that use the same exception
        // type.
        EXPECT_EQ(e.kind(), soap::ESoapError::Kind::Fault);
        EXPECT_TRUE(e.Message().contains("Usuário ou senha inválidos")) << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains("s3gr3d0"));
    }
}

TEST(RavexContrato, TheFactoryRefusesAnAddressThatIsNoAbsoluteUrl) {
    // An empty address and a relative one. The factory throws on its own, before there is a port
    // to call, so no server is started for this test.
    for (const char *endereco : {"", "SiviraFullWebService.asmx"}) {
        SCOPED_TRACE(endereco);
        EXPECT_THROW(ravex::GetSiviraFullWebServiceSoap(QUrl(QString::fromLatin1(endereco))),
                     soap::ESoapError);
    }
}

} // namespace
