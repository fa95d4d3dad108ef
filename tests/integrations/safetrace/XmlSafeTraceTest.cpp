// The traceability documents: element order, empty values, lists, the box's
// deboning batch, and the manifest's and the order's forms.
#include "integrations/safetrace/WSIntegracaoSafeTrace.h"
#include "platform/net/soap/Registry.h"

#include <gtest/gtest.h>

namespace {

using namespace safetrace;

// Builds one order in memory, serializes it and compares the result with text assembled from
// templates, so a change in element order, escaping or the form of an unset value fails a
// whole-string comparison. Pedido() and PedidoXml() hold the same data twice: a field changed in
// one has to change in the other. The last test leaves the order aside and reads the SOAP
// registry, which must be filled before the test body runs.
pedido Pedido() {
    pedido p;
    p.tipoProteina = "BOVINO";
    p.numeroPedido = "501";
    p.emailRetorno = "qualidade@frigorifico.exemplo";
    p.sifFrigorifico = "1234";
    p.siglaWebService = "SAFETRACE";
    caixa c;
    c.codigoArquivo = 2;
    c.numeroPedido = "501";
    // Thirteen digits do not fit in 32 bits; the expected text repeats them in full, without
    // rounding or an exponent.
    c.codigoProduto = 7891234567895;
    c.nomeProduto = "PICANHA & MAMINHA";
    c.pesoLiquidoProduto = "1,234.500";
    c.idCaixa = "CX0001";
    c.dataDesossa = "2026-12-20 06:30:00 UTC";
    c.loteDesossa = loteDesossa{"2026-12-18 UTC"};
    c.sifFrigorifico = "1234";
    c.numeroNota = "88120";
    c.cnpjDestino = 12345678000190;
    // Two copies of one box, told apart below by idCaixa and by the optional batch: set, it gives
    // a loteDesossa element with an inter child; reset, an empty loteDesossa element that keeps
    // its place.
    p.caixas = {c, c};
    p.caixas[1].idCaixa = "CX0002";
    p.caixas[1].loteDesossa.reset();
    entrada e;
    e.codigoArquivo = 1;
    e.numeroPedido = "77";
    e.qtdeDentes = 4;
    e.cnpjFrigorifico = 11222333000181;
    e.CAR = "MT-5107925-0A1B";
    p.entradas = {e};
    return p;
}

// %1 and %2 are filled by QString::arg, so another percent sign followed by a digit in this text
// would be taken as a placeholder. The box's palete is not set in Pedido(), hence the empty
// element.
const char *const kCaixa =
    "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>501</numeroPedido><codigoProduto>7891234567895"
    "</codigoProduto><nomeProduto>PICANHA &amp; MAMINHA</nomeProduto><pesoLiquidoProduto>1,234.500"
    "</pesoLiquidoProduto><idCaixa>%1</idCaixa><dataDesossa>2026-12-20 06:30:00 UTC</dataDesossa>%2"
    "<sifFrigorifico>1234</sifFrigorifico><numeroNota>88120</numeroNota><palete/><cnpjDestino>12345678000190"
    "</cnpjDestino></caixa>";

// The five values set in Pedido() appear among the empty elements of the rest: an unset field is
// written empty, not left out.
const char *const kEntrada =
    "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>77</numeroPedido><dataAbate/><loteAbate/>"
    "<sequencialAbateLote/><sexo/><idBanda/><qtdeDentes>4</qtdeDentes><acabamento/><pesoCarcacaQuente/>"
    "<dataDesossa/><loteDesossa/><nomeQuarto/><sifFrigorifico/><razaosocialFrigorifico/>"
    "<cnpjFrigorifico>11222333000181</cnpjFrigorifico><ufFrigorifico/><municipioFrigorifico/><nomePropriedade/>"
    "<razaoSocialPropriedade/><cnpjPropriedade/><ufPropriedade/><nirfPropriedade/><municipioPropriedade/>"
    "<latitudePropriedade/><longitudePropriedade/><CAR>MT-5107925-0A1B</CAR><codPropriedade/><nfPropriedade/>"
    "<GTA/><sifDesossa/></entrada>";

// The entries come before the boxes, although Pedido() fills the boxes first: the order belongs to
// the document, not to the assignments.
QString PedidoXml() {
    return QString("<pedido><tipoProteina>BOVINO</tipoProteina><numeroPedido>501</numeroPedido><emailRetorno>"
                   "qualidade@frigorifico.exemplo</emailRetorno><sifFrigorifico>1234</sifFrigorifico>"
                   "<siglaWebService>SAFETRACE</siglaWebService><entradas>") +
           kEntrada + "</entradas><caixas>" +
           QString(kCaixa).arg("CX0001", "<loteDesossa><inter>2026-12-18 UTC</inter></loteDesossa>") +
           QString(kCaixa).arg("CX0002", "<loteDesossa/>") + "</caixas></pedido>";
}

const QString kDeclaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

TEST(XmlSafeTrace, AnOrdersDocumentIsItsOrderElement) {
    EXPECT_EQ(GeraXMLSafeTrace(Pedido()), kDeclaracao + PedidoXml());
}

TEST(XmlSafeTrace, TheManifestsDocumentIsItsListOfOrders) {
    romaneio r;
    r.pedidos = {Pedido()};
    // The root is the pedidos list itself; no element stands for the romaneio around it.
    EXPECT_EQ(GeraXMLSafeTrace(r), kDeclaracao + "<pedidos>" + PedidoXml() + "</pedidos>");
    // an order without boxes keeps its own fields and empty lists
    pedido vazio;
    vazio.numeroPedido = "502";
    r.pedidos = {vazio};
    EXPECT_EQ(GeraXMLSafeTrace(r),
              kDeclaracao + "<pedidos><pedido><tipoProteina/><numeroPedido>502</numeroPedido><emailRetorno/>"
                            "<sifFrigorifico/><siglaWebService/><entradas/><caixas/></pedido></pedidos>");
}

} // namespace

// The service's port type is registered when the library loads, under the
// namespace of the installation (set for this run), with no default action
// and no operation.
TEST(LeitorCarnesWS, TheLoadRegistersThePortTypeUnderTheConfiguredNamespace) {
    const soap::PortDesc *porta = soap::Registry::Instance().Port(QStringLiteral("LeitorCarnesWS"));
    // Compares addresses, so a null result or a copy of the descriptor fails here, before the
    // lines below dereference the pointer.
    ASSERT_EQ(porta, &safetrace::LeitorCarnesWS());
    EXPECT_EQ(QString::fromUtf8(porta->ns), qEnvironmentVariable("ERP_SAFETRACE_NAMESPACE"));
    // An unset variable reads as an empty string, so without this check the comparison above would
    // pass with both sides empty.
    EXPECT_FALSE(QString::fromUtf8(porta->ns).isEmpty());
    EXPECT_STREQ(porta->actionPattern, "");
    EXPECT_EQ(porta->style, soap::Style::DocumentLiteral);
    EXPECT_EQ(porta->count, 0);
}
