// The postal-code service's calls against a hostile service: every answer
// that is not the service's fails the lookup with a message, naming the cause
// the transport or the status tells, and never with the access key.
#include "EntidadeFixture.h"
#include "RespostaCEP.h"

#include "entities/core/ServicoCEP.h"
#include "support/FakeHostil.h"

namespace {

class CepHostil : public entidadeteste::EntidadeFixture {};

TEST_F(CepHostil, AHostileAnswerIsAFailureWithoutTheKey) {
    fake::ServidorHostil &hostil = fake::Hostil();
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    entidadeteste::ApontaServicoCEP(hostil.Url("/WS/ConsultaCepWS.dll/soap/IKTWCep"));
    qputenv("ERP_CEP_CA", hostil.caFile().toUtf8());
    const QString chave = "chave-de-teste";
    for (const fake::CasoHostil &caso : fake::CasosHostis({chave}, fake::Formato::Xml)) {
        SCOPED_TRACE(caso.nome.toStdString());
        hostil.Serve([](const fake::SeenRequest &) { return fake::HttpAnswer::Status(404); }, &caso);
        try {
            const auto enderecos = servicocep::ConsultaCep("78005100");
            ADD_FAILURE() << "no failure: " << enderecos.size();
        } catch (const data::Exception &e) {
            EXPECT_FALSE(e.Message().isEmpty());
            EXPECT_FALSE(e.Message().contains(chave)) << e.Message().toStdString();
            // the envelope reader names its own faults of a cut or foreign document
            if (!caso.nome.startsWith("200 c") && !caso.causa.isEmpty())
                EXPECT_TRUE(e.Message().contains(caso.causa, Qt::CaseInsensitive)) << e.Message().toStdString();
        }
    }
    // the same server's real answer is read
    hostil.Serve([](const fake::SeenRequest &) {
        return fake::HttpAnswer::Body(entidadeteste::Resposta({{"5103403", "78005100", "RUA BARAO DE MELGACO", "MT",
                                                                "Cuiabá", "CENTRO"}}),
                                      "text/xml; charset=utf-8");
    });
    EXPECT_EQ(servicocep::ConsultaCep("78005100").value(0).nome_munic, QString::fromUtf8("Cuiabá"));
    ASSERT_FALSE(hostil.Pedidos().isEmpty());
    qunsetenv("ERP_CEP_CA");
    entidadeteste::DesapontaServicoCEP();
}

} // namespace
