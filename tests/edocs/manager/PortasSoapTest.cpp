// The e-document subsystem's SOAP port types as the runtime knows them from
// the library's start, and the insurer's endorsement call on the wire: an
// RPC/encoded envelope in ISO-8859-1 (a character beyond it as a reference),
// the operation's action, the password masked wherever the hook sees it.
#include "edocs/manager/U_eDocSOAP.h"
#include "platform/net/Http.h"
#include "platform/net/soap/Client.h"
#include "platform/net/soap/Registry.h"
#include "support/FakeSoapServer.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using soap::Registration;

// An ISO-8859-1 document as the same document in UTF-8, for the comparison.
QByteArray ComoUtf8(const QByteArray &latin1) {
    // Both steps are needed: the bytes are re-encoded and the declaration is changed to match.
    // With the old declaration a parser would read the two UTF-8 bytes of "ã" as two Latin-1
    // characters. The replacement looks for this exact spelling, double quotes and capitals
    // included.
    return QString::fromLatin1(latin1)
        .replace(QStringLiteral("encoding=\"ISO-8859-1\""), QStringLiteral("encoding=\"UTF-8\""))
        .toUtf8();
}

TEST(PortasSoap, TheThreePortTypesAreRegisteredAtStartWithTheirNamespacesEncodingsActionsAndStyles) {
    // the descriptors' own addresses: the registrations are the library's, not the test's
    ASSERT_NE(&edocsoap::ATMWebSvrPortType, nullptr);
    // An empty codificacao means that the port registers no encoding. The acao field is the
    // template as registered, while soapAction is the value expected once the operation's name is
    // filled in.
    struct Caso {
        const char *porta, *ns, *codificacao, *acao, *estilo, *operacao, *soapAction;
    };
    for (const Caso &c :
         {Caso{"InvoiceCareServicesSoap", "http://tempuri.org/", "", "http://tempuri.org/%operationName%",
               "document", "ObterDadosNFe", "http://tempuri.org/ObterDadosNFe"},
          Caso{"IKTW", "urn:U_KTW-IKTW", "", "urn:U_KTW-IKTW#%operationName%", "rpc", "ConsultaNotasDestinadas",
               "urn:U_KTW-IKTW#ConsultaNotasDestinadas"},
          Caso{"ATMWebSvrPortType", "urn:ATMWebSvr", "ISO-8859-1", "urn:ATMWebSvr#%operationName%", "rpc",
               "averbaCTe", "urn:ATMWebSvr#averbaCTe"}}) {
        SCOPED_TRACE(c.porta);
        const soap::PortDesc *p = soap::Registry::Instance().Port(QString::fromLatin1(c.porta));
        ASSERT_NE(p, nullptr);
        QString interface, acao, estilo;
        // A port's settings come as separate entries, and the meaning of extra depends on what:
        // the encoding, the action template or the style. A kind that was never registered leaves
        // its string empty and fails the comparison below.
        for (const Registration &r : soap::Registry::Instance().Entries(QString::fromLatin1(c.porta))) {
            if (r.what == Registration::What::Interface) interface = r.ns + QLatin1Char('|') + r.extra;
            if (r.what == Registration::What::DefaultAction) acao = r.extra;
            if (r.what == Registration::What::InvokeOptions) estilo = r.extra;
        }
        // Namespace and encoding are checked as one text, for example "urn:ATMWebSvr|ISO-8859-1",
        // or "urn:U_KTW-IKTW|" where there is no encoding.
        EXPECT_EQ(interface, QString::fromLatin1(c.ns) + QLatin1Char('|') + QString::fromLatin1(c.codificacao));
        EXPECT_EQ(acao, QString::fromLatin1(c.acao));
        EXPECT_EQ(estilo, QString::fromLatin1(c.estilo));
        const soap::OperationDesc *op = soap::FindOperation(*p, QString::fromLatin1(c.operacao));
        ASSERT_NE(op, nullptr);
        // The placeholder gives way to the operation's name: "urn:ATMWebSvr#%operationName%" with
        // averbaCTe becomes "urn:ATMWebSvr#averbaCTe".
        EXPECT_EQ(soap::SoapAction(*p, *op), QString::fromLatin1(c.soapAction));
    }
    // The record and its array are registered under urn:U_KTW, not under the port's own namespace
    // urn:U_KTW-IKTW, so a lookup has to use the shorter one.
    const QString ktw = QStringLiteral("IKTW");
    EXPECT_NE(soap::Registry::Instance().FindRecord(ktw, QStringLiteral("urn:U_KTW"), QStringLiteral("NFeStruct")),
              nullptr);
    EXPECT_NE(soap::Registry::Instance().FindArray(ktw, QStringLiteral("urn:U_KTW"), QStringLiteral("NFeStructArray")),
              nullptr);
    const QString care = QStringLiteral("InvoiceCareServicesSoap");
    for (const char *tipo : {"ObterDadosNFeResult", "ObterListagemNFeResult"})
        EXPECT_NE(soap::Registry::Instance().FindRecord(care, QStringLiteral("http://tempuri.org/"),
                                                       QString::fromLatin1(tipo)),
                  nullptr)
            << tipo;
    // the insurer's operations, all texts
    const soap::PortDesc &atm = edocsoap::ATMWebSvrPortType;
    const soap::OperationDesc *averbaATM = soap::FindOperation(atm, u"averbaATM");
    ASSERT_NE(averbaATM, nullptr);
    EXPECT_EQ(averbaATM->count, 49);
    for (const char *op : {"averbaCTe20", "averbaNFe", "averbaNFe20", "listaErros", "AddBackMail"})
        EXPECT_NE(soap::FindOperation(atm, QString::fromLatin1(op)), nullptr) << op;
}

TEST(PortasSoap, AnEndorsementGoesAsAnEncodedLatin1EnvelopeWithThePasswordMasked) {
    fake::FakeSoapServer seguradora;
    seguradora.Start();
    // The reply holds raw Latin-1 bytes, \xe7 and \xe3 for "çã". A hex escape in C++ swallows all
    // hex digits that follow it; the "o" after \xe3 is not one, so the literal needs no split
    // there.
    seguradora.AnswerEnvelope(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<SOAP-ENV:Body><ns1:averbaCTeResponse xmlns:ns1=\"urn:ATMWebSvr\"><return xsi:type=\"xsd:string\">"
        "Averba\xe7\xe3o recebida</return></ns1:averbaCTeResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    QList<net::HttpExchange> vistas;
    // The hook is global and holds a reference to vistas, so it is removed right after the call,
    // before the list goes out of scope.
    net::SetHttpHook([&vistas](const net::HttpExchange &x) { vistas << x; });
    const QString senha = QStringLiteral("descartavel-123");
    soap::Client cliente(edocsoap::ATMWebSvrPortType, seguradora.Url("/webserver.php"));
    // The arguments go by position. The last one is XML passed as a plain string, so its markup
    // must travel escaped, not as child elements; it also carries a character outside Latin-1 and
    // a bare ampersand.
    const soap::CallResult r = cliente.Call(
        "averbaCTe", {soap::Value::Of(QStringLiteral("TRANSPORTADORA.TESTE")), soap::Value::Of(senha),
                      soap::Value::Of(QStringLiteral("99887766")),
                      soap::Value::Of(QStringLiteral("<CTe><xNome>São Paulo € & Cia</xNome></CTe>"))});
    net::SetHttpHook({});
    // Asserted before the first request is taken, and it also rules out a repeated send.
    ASSERT_EQ(seguradora.Requests().size(), 1);
    const fake::SeenRequest pedido = seguradora.Requests()[0];
    QFile golden(QStringLiteral(ERP_FIXTURES_DIR "/soap/averbacao/averbaCTe-request.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // XmlDifference returns an empty text when the documents match. Both sides go through the same
    // conversion, so the comparison says nothing about the encoding really sent; the checks below
    // look at the raw bytes for that.
    EXPECT_EQ(fake::XmlDifference(ComoUtf8(golden.readAll()), ComoUtf8(pedido.body)), QString());
    EXPECT_TRUE(pedido.body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    // Three treatments in one text: "ã" exists in Latin-1 and goes as the byte \xe3, the euro sign
    // does not and becomes its decimal code point 8364 (hex 20AC), and the ampersand is escaped.
    EXPECT_TRUE(pedido.body.contains("S\xe3o Paulo &#8364; &amp; Cia")) << pedido.body.toStdString();
    EXPECT_EQ(pedido.Header("Content-Type"), "text/xml; charset=ISO-8859-1");
    // The inner quotes are part of the header's value.
    EXPECT_EQ(pedido.Header("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe\"");
    // the reply read from its own encoding
    const QString *resposta = std::get_if<QString>(&r.result.data);
    ASSERT_NE(resposta, nullptr);
    EXPECT_EQ(*resposta, QStringLiteral("Averbação recebida"));
    ASSERT_EQ(vistas.size(), 1);
    // This is the body as handed to the hook. The next check requires the asterisks, so a body
    // that was empty or lacked the password field altogether would not pass.
    EXPECT_FALSE(vistas[0].requestBody.contains(senha.toUtf8()));
    EXPECT_TRUE(vistas[0].requestBody.contains("****"));
}

} // namespace
