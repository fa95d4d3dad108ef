// The routing service's port type: what the library's load registers, the
// actions, and a call framed as the service expects, against the fake.
#include "integrations/trips-soap/U_RoterizacaoVisilogWS.h"

#include "platform/net/soap/Client.h"
#include "platform/net/soap/Registry.h"
#include "support/FakeSoapServer.h"

#include <gtest/gtest.h>

namespace {

using soap::Registration;
using soap::Registry;

// Key under which the port, its entries and its counts are looked up in the registry.
const char *const kPorta = "VisiLog_Rotas_PRO_WSSoap";

TEST(RoterizacaoVisilog, TheLoadRegistersThePortTypeWithItsOperationsInOrder) {
    const soap::PortDesc &porta = roterizacao::VisiLog_Rotas_PRO_WSSoap();
    // The registry must hold the very descriptor the accessor returns: the comparison is by
    // address, so an equal copy would fail.
    ASSERT_EQ(Registry::Instance().Port(kPorta), &porta);
    QStringList metodos;
    QString interface;
    for (const Registration &r : Registry::Instance().Entries(kPorta)) {
        if (r.what == Registration::What::Interface) interface = r.ns + " " + r.name;
        // Each operation is joined to its result element, so one list comparison checks the names,
        // the pairing and the order of registration.
        if (r.what == Registration::What::Method) metodos << r.name + ">" + r.extra;
    }
    EXPECT_EQ(interface, "http://tempuri.org/ VisiLog_Rotas_PRO_WSSoap");
    EXPECT_EQ(metodos, QStringList({"getRotas>getRotasResult", "deletePedidosLote>deletePedidosLoteResult",
                                    "getRotasPer>getRotasPerResult"}));
    const struct {
        const char *operacao;
        QStringList parametros;
    } casos[] = {
        {"getRotas", {"SeacAut", "Lote", "status", "codRota", "date"}},
        {"deletePedidosLote", {"SeacAut", "Lote", "Justificativa"}},
        {"getRotasPer", {"SeacAut", "Lote", "status", "codRota", "dateI", "dateF"}},
    };
    // The loop below indexes casos by porta.count, so a fourth operation must stop the test here
    // before it reads past the array.
    ASSERT_EQ(porta.count, 3);
    for (int i = 0; i < porta.count; ++i) {
        SCOPED_TRACE(casos[i].operacao);
        const soap::OperationDesc &op = porta.operations[i];
        EXPECT_STREQ(op.name, casos[i].operacao);
        QStringList nomes;
        for (int p = 0; p < op.count; ++p) {
            nomes << op.params[p].name;
            EXPECT_EQ(op.params[p].type.kind, soap::Kind::String);
        }
        // Comparing whole lists catches a missing, extra or swapped parameter.
        EXPECT_EQ(nomes, casos[i].parametros);
        EXPECT_EQ(op.result.kind, soap::Kind::String);
        EXPECT_EQ(soap::SoapAction(porta, op), QString("http://tempuri.org/") + casos[i].operacao);
    }
    // a second registration adds nothing
    const int antes = Registry::Instance().Counts(kPorta).calls;
    Registry::Instance().RegisterPort(porta);
    EXPECT_EQ(Registry::Instance().Counts(kPorta).calls, antes);
}

TEST(RoterizacaoVisilog, ACallIsFramedAsADocumentInTheServiceNamespace) {
    fake::FakeSoapServer servidor;
    servidor.Start();
    // The reply is set before the call, because Call returns with the answer already in hand.
    servidor.AnswerEnvelope(
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<deletePedidosLoteResponse xmlns=\"http://tempuri.org/\"><deletePedidosLoteResult>3 pedidos excluídos"
        "</deletePedidosLoteResult></deletePedidosLoteResponse></soap:Body></soap:Envelope>");
    soap::Client cliente(roterizacao::VisiLog_Rotas_PRO_WSSoap(), servidor.Url("/rotas.asmx"));
    // The values carry no names: they pair by position with SeacAut, Lote and Justificativa. The
    // ampersand in the last one must reach the body below as an entity.
    const soap::CallResult r =
        cliente.Call("deletePedidosLote", {soap::Value::Of(QString("aut-1")), soap::Value::Of(QString("L-77")),
                                           soap::Value::Of(QString("Pedido & devolvido"))});
    // first() needs a non-empty list, so a call that sent nothing ends the test here.
    ASSERT_EQ(servidor.Requests().size(), 1);
    const fake::SeenRequest pedido = servidor.Requests().first();
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.path, "/rotas.asmx");
    // SOAP 1.1 allows the action in quotes; they are removed so that only the address itself is
    // compared.
    EXPECT_EQ(QString::fromUtf8(pedido.Header("SOAPAction")).remove('"'), "http://tempuri.org/deletePedidosLote");
    EXPECT_EQ(fake::XmlDifference("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                                  "<deletePedidosLote xmlns=\"http://tempuri.org/\"><SeacAut>aut-1</SeacAut>"
                                  "<Lote>L-77</Lote><Justificativa>Pedido &amp; devolvido</Justificativa>"
                                  "</deletePedidosLote></e:Body></e:Envelope>",
                                  pedido.body),
              "");
    // std::get needs the value to be there, so an unset result stops the test first.
    ASSERT_TRUE(r.result.isSet());
    EXPECT_EQ(std::get<QString>(r.result.data), QString::fromUtf8("3 pedidos excluídos"));
}

} // namespace
