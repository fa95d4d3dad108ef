// Registration of port types: what is registered, once, and the action patterns.
#include "platform/net/soap/Registry.h"
#include "TestContract.h"

#include <gtest/gtest.h>

using namespace tc;
using soap::Registration;
using soap::Registry;

namespace {
soap::ProxyLifecycle servico(&IServico);
}

TEST(SoapRegistry, FirstInitRegistersLaterOnesNothingFinalisationWithdrawsNothing) {
    servico.Initialize();
    const QList<Registration> first = Registry::Instance().Entries("IServico");
    servico.Initialize();
    EXPECT_EQ(servico.counter(), -2);
    servico.Finalize();
    servico.Finalize();
    servico.Initialize(); // the counter is 0 again; the registrations are still there
    servico.Finalize();
    EXPECT_EQ(servico.counter(), 0);
    const QList<Registration> after = Registry::Instance().Entries("IServico");
    ASSERT_EQ(after.size(), first.size());

    using W = Registration::What;
    QStringList listed;
    for (const Registration &r : after) {
        static const char *names[] = {"interface", "action", "options", "method", "param",
                                      "simple",    "class",  "element", "item"};
        listed << QString("%1 %2 %3 %4").arg(names[int(r.what)], r.ns, r.name, r.extra).trimmed();
    }
    const QStringList expected = {
        "interface urn:teste:servico/ IServico",
        "action urn:teste:servico/ IServico urn:teste:servico/IServico/%operationName%",
        "options urn:teste:servico/ IServico document",
        "method urn:teste:servico/ Enviar EnviarResult",
        "param urn:teste:servico/ Enviar.pedido urn:teste:dados",
        "param urn:teste:servico/ Enviar.arquivo http://schemas.microsoft.com/Message",
        "param urn:teste:servico/ Enviar.token http://www.w3.org/2001/XMLSchema",
        "param urn:teste:servico/ Enviar.EnviarResult urn:teste:dados",
        "method urn:teste:servico/ Consultar ConsultarResult",
        "param urn:teste:servico/ Consultar.codigos "
        "http://schemas.microsoft.com/2003/10/Serialization/Arrays",
        "param urn:teste:servico/ Consultar.ConsultarResult urn:teste:dados",
        "method urn:teste:servico/ Nada",
        "class urn:teste:dados Pedido",
        "element urn:teste:dados Pedido",
        "item urn:teste:dados Pedido.Itens Item",
        "item urn:teste:dados Pedido.Codigos int",
        "simple urn:teste:dados ArrayOfItem",
        "class urn:teste:dados Item",
        "element urn:teste:dados Item",
        "simple http://schemas.microsoft.com/2003/10/Serialization/Arrays ArrayOfint",
        "simple urn:teste:dados Situacao",
        "simple http://schemas.microsoft.com/Message StreamBody",
        "class urn:teste:dados Retorno",
        "element urn:teste:dados Retorno",
        "item urn:teste:dados Retorno.Lista Item",
    };
    EXPECT_EQ(listed, expected);
    const soap::RegistrationCounts c = Registry::Instance().Counts("IServico");
    EXPECT_EQ(c.operations, 3);
    EXPECT_EQ(c.params, 6);
    EXPECT_EQ(c.returns, 2);
    EXPECT_EQ(c.arrays, 3); // StreamBody among them
    EXPECT_EQ(c.enumerations, 1);
    EXPECT_EQ(c.records, 3);
    EXPECT_EQ(c.itemNames, 3);
    EXPECT_EQ(c.calls, expected.size());
    EXPECT_EQ(Registry::Instance().FindRecord("IServico", kDados, "Item"), &Item);
    EXPECT_EQ(Registry::Instance().FindArray("IServico", kArrays, "ArrayOfint"), &ArrayOfint);
    EXPECT_EQ(Registry::Instance().FindEnum("IServico", kDados, "Situacao"), &Situacao);
    EXPECT_EQ(Registry::Instance().FindRecord("IServico", kArrays, "Item"), nullptr);
}

TEST(SoapRegistry, TheThreeActionPatterns) {
    EXPECT_EQ(soap::SoapAction(IServico, IServico.operations[1]), "urn:teste:servico/IServico/Consultar");
    EXPECT_EQ(soap::SoapAction(IRavex, IRavex.operations[0]),
              "http://rastreio.exemplo/svc/Service.asmx/Autenticar");
    EXPECT_EQ(soap::SoapAction(IRotas, IRotas.operations[0]), "http://tempuri.org/getRotas");
}
