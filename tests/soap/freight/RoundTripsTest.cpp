// One round trip per family of operations through the scripted server: the
// request against the recorded one, the answer read field by field, flags too.
#include "soap/freight/ports/ICTe.h"
#include "soap/freight/ports/ICargas.h"
#include "soap/freight/ports/IMDFe.h"
#include "soap/freight/ports/INFe.h"
#include "support/FakeSoapServer.h"

#include <gtest/gtest.h>

namespace Carga = ::Dominio::ObjetosDeValor::WebService::Carga;
namespace WCTe = ::Dominio::ObjetosDeValor::WebService::CTe;
namespace Pessoas = ::Dominio::ObjetosDeValor::Embarcador::Pessoas;
namespace Enums = ::Dominio::Enumeradores;
namespace EEnums = ::Dominio::ObjetosDeValor::Embarcador::Enumeradores;
using soap_freight::ICargas;
using soap_freight::ICTe;
using soap_freight::IMDFe;
using soap_freight::INFe;

namespace {

QByteArray Fixture(const QString &name) {
    return fake::SoapFixture("freight/" + name);
}

// Each test gets its own fixture object and so its own server with an empty list of requests. The
// order within a test is fixed: set the answer, make the call, then ExpectRequest, which looks
// only at the last request.
class FreightRoundTrip : public ::testing::Test {
protected:
    void SetUp() override { server.Start(); }
    void Answer(const QString &fixture) { server.AnswerEnvelope(Fixture(fixture)); }
    void AnswerBoolean(const char *op) {
        // One recorded answer serves the operations that return a boolean: each OPERACAO in it
        // becomes the operation's name. The tests below read Status true, code 200 and Objeto true
        // from it.
        server.AnswerEnvelope(Fixture("retorno-boolean.answer.xml").replace("OPERACAO", op));
    }
    // The last request against the recorded one, and its action.
    void ExpectRequest(const QString &fixture, const QString &action) {
        // An ASSERT in a helper leaves the helper only; the calling test goes on to its next line.
        ASSERT_FALSE(server.Requests().isEmpty());
        const fake::SeenRequest r = server.Requests().last();
        // The difference is a text that is empty when the two documents agree, so a failure prints
        // the place along with the whole body.
        EXPECT_EQ(fake::XmlDifference(Fixture(fixture), r.body).toStdString(), "") << r.body.constData();
        EXPECT_EQ(r.Header("SOAPAction"), ('"' + action + '"').toUtf8());
        EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
    }
    // Both helpers dereference the parse result unchecked, so they are for well-formed literals
    // only.
    soap::DateTime Dt(const char *s) { return *soap::DateTime::Parse(QString::fromLatin1(s)); }
    soap::Decimal Dec(const char *s) { return *soap::Decimal::Parse(QString::fromLatin1(s)); }

    fake::FakeSoapServer server;
};

} // namespace

TEST_F(FreightRoundTrip, EmptyWrapperAndAnArrayOfLoads) {
    Answer("buscar-cargas-por-transportador.answer.xml");
    ICargas port(server.Url("/Cargas.svc"));
    // The operation takes no parameters, so the recorded request holds just its wrapper.
    const auto r = port.BuscarCargasPorTransportador();
    ExpectRequest("buscar-cargas-por-transportador.request.xml",
                  "http://tempuri.org/ICargas/BuscarCargasPorTransportador");
    ASSERT_FALSE(r.isNil());
    EXPECT_TRUE(r->Status());
    // Present as nil: flagged, and nil.
    EXPECT_TRUE(r->DataRetorno_Specified() && r->DataRetorno_IsNil());
    const std::vector<Carga::Carga> cargas = r->Objeto();
    ASSERT_EQ(cargas.size(), 2u);
    EXPECT_EQ(cargas[0].NumeroCarga(), "CG-100");
    EXPECT_EQ(cargas[0].Protocolo(), 4501);
    // A flag that came as false and one that did not come both read as false; only _Specified
    // tells them apart. The first load has it sent, the second has it missing.
    EXPECT_TRUE(cargas[0].CargaDePreCarga_Specified());
    EXPECT_FALSE(cargas[0].CargaDePreCarga());
    ASSERT_NE(cargas[0].Veiculo(), nullptr);
    EXPECT_EQ(cargas[0].Veiculo()->Placa(), "ABC1D23");
    EXPECT_FALSE(cargas[1].CargaDePreCarga_Specified());
    // Nil and absent differ here too: Veiculo was sent as nil, so it is specified although its
    // pointer is null. Check the pointer, not the flag, before following it.
    EXPECT_TRUE(cargas[1].Veiculo_Specified());
    EXPECT_EQ(cargas[1].Veiculo(), nullptr);
}

TEST_F(FreightRoundTrip, EncerrarCargaFalseAndZeroAreFlagged) {
    Answer("encerrar-carga.answer.xml");
    ICargas port(server.Url("/"));
    // The reason has an accented letter, so the request also shows that texts outside ASCII go out
    // correctly encoded.
    const auto r = port.EncerrarCarga(4501, "Entrega concluída");
    ExpectRequest("encerrar-carga.request.xml", "http://tempuri.org/ICargas/EncerrarCarga");
    // False and 0 are what the getters would give for missing members as well, so each value is
    // checked together with its flag.
    EXPECT_TRUE(r->Status_Specified());
    EXPECT_FALSE(r->Status());
    EXPECT_TRUE(r->CodigoMensagem_Specified());
    EXPECT_EQ(r->CodigoMensagem(), 0);
    EXPECT_EQ(r->Mensagem(), QString("Carga já encerrada"));
    EXPECT_EQ(r->DataRetorno(), "26/12/2026 10:15:00"); // text as it came
    EXPECT_TRUE(r->Objeto_Specified());
    EXPECT_FALSE(r->Objeto());
}

TEST_F(FreightRoundTrip, AdicionarCargaWithAFilledLoad) {
    Answer("adicionar-carga.answer.xml");
    Carga::CargaIntegracao c;
    c.set_AcondicionamentoCarga(EEnums::AcondicionamentoCarga::Paletizado);
    c.set_CNPJsDestinatariosNaoAutorizados({"11222333000181", "44555666000199"});
    c.set_CubagemTotal(Dec("12.500"));
    c.set_DiasRestricaoEntrega({EEnums::DiaSemana::Domingo, EEnums::DiaSemana::Sabado});
    // mutable_Embarcador() gives a reference into c, and the setters below fill the nested record
    // in place; no further call hands it back to c.
    Pessoas::Pessoa &e = c.mutable_Embarcador();
    e.set_CPFCNPJ("11222333000181");
    e.set_Cliente(true);
    e.set_Codigo("EMB-1");
    e.set_RazaoSocial("Embarcadora Ltda");
    // This nil, the empty list after it, and the false and zero further down are values that could
    // easily be dropped as if unset. The comparison with the recorded request settles how each one
    // is written.
    c.set_Expedidor_Nil();
    c.set_Lacres({});
    c.set_NumeroCarga("CG-100");
    c.set_ProdutoVolumoso(false);
    c.set_ProtocoloCarga(0);
    // This is 2 to the power of 33, which does not fit in 32 bits; a narrower member would send
    // another number.
    c.set_ProtocoloCotacao(8589934592LL);
    ICargas port(server.Url("/"));
    const auto r = port.AdicionarCarga(c);
    ExpectRequest("adicionar-carga.request.xml", "http://tempuri.org/ICargas/AdicionarCarga");
    ASSERT_NE(r->Objeto(), nullptr);
    EXPECT_EQ(r->Objeto()->protocoloIntegracaoCarga(), 4501);
    EXPECT_EQ(r->Objeto()->protocoloIntegracaoPedido(), 9001);
    // The answer's record shows both cases side by side: Remetente came as nil, Destinatario did
    // not come.
    EXPECT_TRUE(r->Objeto()->Remetente_Specified());
    EXPECT_TRUE(r->Objeto()->Remetente_IsNil());
    EXPECT_FALSE(r->Objeto()->Destinatario_Specified());
    EXPECT_FALSE(r->Mensagem_Specified());
}

TEST_F(FreightRoundTrip, ArraysOfIntsRecordsAndTexts) {
    Answer("agrupar-cargas.answer.xml");
    ICargas cargas(server.Url("/"));
    // The -1 shows that the items are written as signed numbers.
    EXPECT_EQ(cargas.AgruparCargas({4501, 4502, -1})->Objeto(), 4600);
    ExpectRequest("agrupar-cargas.request.xml", "http://tempuri.org/ICargas/AgruparCargas");

    AnswerBoolean("VincularCargas");
    // a sets one member and b three, so the request has to carry records of different shape in one
    // array, with a's unset members handled apart from b's.
    Carga::Protocolos a, b;
    a.set_protocoloIntegracaoCarga(4501);
    b.set_RastreamentoPedido("RP-7");
    b.set_protocoloIntegracaoCarga(4502);
    b.set_protocoloIntegracaoPedido(9002);
    EXPECT_EQ(cargas.VincularCargas({a, b})->CodigoMensagem(), 200);
    ExpectRequest("vincular-cargas.request.xml", "http://tempuri.org/ICargas/VincularCargas");

    AnswerBoolean("EnvioNFeColeta");
    // A second port talks to the same server; ExpectRequest still works, since it takes the last
    // request whichever port sent it.
    INFe nfe(server.Url("/"));
    EXPECT_TRUE(nfe.EnvioNFeColeta("OS-55", "MSCU1234567", Dec("2200.50"), {"L-1", "L-2"},
                                   {"35240111222333000181550010000000011000000010"})
                    ->Objeto());
    ExpectRequest("envio-nfe-coleta.request.xml", "http://tempuri.org/INFe/EnvioNFeColeta");
}

TEST_F(FreightRoundTrip, AverbarCargaEnumerationAndPlainDecimal) {
    AnswerBoolean("AverbarCarga");
    ICargas port(server.Url("/"));
    // Provisoria is the second of the enumeration's two literals in the model, so a writer that
    // fell back to the first one would be caught by the comparison.
    EXPECT_TRUE(port.AverbarCarga(4501, 0, "BK-9", 12, "OS-12", Enums::FormaAverbacaoCTE::Provisoria,
                                  Dec("150000.00"))
                    ->Status());
    ExpectRequest("averbar-carga.request.xml", "http://tempuri.org/ICargas/AverbarCarga");
}

TEST_F(FreightRoundTrip, ImagesTheTokenMaskedAndTheStream) {
    AnswerBoolean("EnviarImagemCanhoto");
    QList<net::HttpExchange> seen;
    // The hook holds seen by reference and is set for the whole process, not for this port. It has
    // to be taken down before seen goes out of scope, so it is cleared right after the call, ahead
    // of any ASSERT that could leave the test early.
    net::SetHttpHook([&](const net::HttpExchange &x) { seen.append(x); });
    INFe port(server.Url("/"));
    port.EnviarImagemCanhoto("-23.5505", "-46.6333", 7, 88, "tk-descartavel-1",
                             Dt("2026-12-24T16:30:00-03:00"), "35240111222333000181550010000000011000000010",
                             1, 1, "11222333000181");
    net::SetHttpHook({});
    ExpectRequest("enviar-imagem-canhoto.request.xml", "http://tempuri.org/INFe/EnviarImagemCanhoto");
    ASSERT_EQ(seen.size(), 1);
    // The masking is checked on the body given to the hook; ExpectRequest above compared the one
    // the server received.
    EXPECT_TRUE(seen[0].requestBody.contains("<tokenImagem>****</tokenImagem>"));
    EXPECT_FALSE(seen[0].requestBody.contains("tk-descartavel-1"));

    Answer("enviar-stream-imagem-canhoto.answer.xml");
    // The length is given because the fifth byte is zero: taken as a C string, the data would end
    // after four bytes.
    const auto r = port.EnviarStreamImagemCanhoto(QByteArray("\xff\xd8\xff\xe0\x00\x10", 6));
    ExpectRequest("enviar-stream-imagem-canhoto.request.xml",
                  "http://tempuri.org/INFe/EnviarStreamImagemCanhoto");
    EXPECT_EQ(r->Objeto(), "tk-imagem-2");
    EXPECT_FALSE(r->CodigoMensagem_Specified());
}

// Fills a deeply nested record through references into b. The setters follow the sequence of the
// record's members, which is not alphabetical, and the recorded request is what the written order
// is held against.
TEST_F(FreightRoundTrip, RecebimentoBookingInItsOwnOrder) {
    AnswerBoolean("RecebimentoBooking");
    Carga::Booking b;
    b.set_ProtocolReferenceIntegration("PRI-1");
    b.set_ClientReference("CLI-1");
    b.set_ModeOfTransport(1);
    b.set_TypeOfTransport(2);
    Carga::BookingStatus &st = b.mutable_Status();
    st.set_ShipmentStatus(3);
    Carga::BookingStatusMaritme &m = st.mutable_StatusMaritme();
    m.set_StatusCode("EMB");
    m.set_StatusDateTime(Dt("2026-12-01T08:00:00-03:00"));
    m.set_UTCTimeDifference("-03:00");
    m.set_StatusLocation("Santos");
    // mutable_Portage() is called three times in this test and has to give the same object each
    // time, so that freight, routing information and cargo details end up in one Portage.
    Carga::BookingPortageFreight &f = b.mutable_Portage().mutable_Freight();
    f.set_BookingDate(Dt("2026-11-20T00:00:00Z"));
    f.set_BookingNumber(778);
    f.set_Despachante("Despachos SA");
    f.set_PortOfLoading("BRSSZ");
    // This time has no offset, while others here end in Z or -03:00. The three forms mean
    // different things and must not be turned into one another.
    f.set_PortOfLoadingETS(Dt("2026-12-02T10:00:00"));
    f.set_PortOfDischargeETA(Dt("2026-12-20T10:00:00"));
    f.set_RevisionOfDeparture(Dt("2026-12-02T12:00:00"));
    f.set_Departure(Dt("2026-12-02T13:00:00"));
    f.set_RevisionArrival(Dt("2026-12-19T09:00:00"));
    f.set_FinalArrival(Dt("2026-12-20T09:30:00"));
    f.set_GateOutDestination(Dt("2026-12-21T15:00:00"));
    f.set_ShippingLineSCACCode("MSCU");
    f.set_OceanBLNo("BL-1");
    f.set_VoyageNo("V-12");
    f.set_VesselName("Navio Um");
    f.set_ShipmentMovement(1);
    f.set_CargoDeadline(Dt("2026-11-30T18:00:00"));
    f.set_DraftDeadline(Dt("2026-11-29T18:00:00"));
    Carga::BookingPortageRoutingInformation &ri = b.mutable_Portage().mutable_RoutingInformation();
    // Names recur here with other types than in Freight: VoyageNo is a number instead of a text,
    // and PortOfLoading a time instead of a port's code, with the place in PortOfoadingLocation.
    ri.set_RoutingCode(5);
    ri.set_VoyageNo(12);
    ri.set_VesselName("Navio Um");
    ri.set_PortOfoadingLocation("Santos");
    ri.set_PortOfLoading(Dt("2026-12-02T10:00:00"));
    ri.set_PortOfDischargLocation("Manaus");
    ri.set_PortOfDischarge(Dt("2026-12-20T10:00:00"));
    b.mutable_Portage().mutable_CargoDetails().set_TotalNumberOfPackages(40);
    Carga::BookingContainerDetails &cd = b.mutable_Container().mutable_ContainerDetails();
    // Seven fraction digits are finer than the milliseconds of a QDateTime, so going through one
    // would lose the last four.
    cd.set_EmptyGate(Dt("2026-11-28T07:00:00.1234567Z"));
    cd.set_TerminalName("T1");
    cd.set_ContainerAtCY(Dt("2026-11-29T07:00:00Z"));
    cd.set_ContainerNumber("MSCU1234567");
    cd.set_SealNumber("S-1");
    cd.set_EmptyGateInDestination(Dt("2026-12-22T07:00:00Z"));
    ICargas port(server.Url("/"));
    EXPECT_TRUE(port.RecebimentoBooking(b)->Status());
    ExpectRequest("recebimento-booking.request.xml", "http://tempuri.org/ICargas/RecebimentoBooking");
}

TEST_F(FreightRoundTrip, PagesOfCTesAndOfInts) {
    Answer("buscar-ctes.answer.xml");
    ICTe cte(server.Url("/"));
    Carga::Protocolos p;
    p.set_protocoloIntegracaoCarga(4501);
    const auto r = cte.BuscarCTes(p, EEnums::TipoDocumentoRetorno::XML, 0, 50);
    ExpectRequest("buscar-ctes.request.xml", "http://tempuri.org/ICTe/BuscarCTes");
    ASSERT_NE(r->Objeto(), nullptr);
    EXPECT_EQ(r->Objeto()->NumeroTotalDeRegistro(), 7); // never checked against the items
    const std::vector<WCTe::CTe> itens = r->Objeto()->Itens();
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_TRUE(itens[0].Afretamento_Specified());
    EXPECT_FALSE(itens[0].Afretamento());
    // The decimal keeps its scale: 0.00 stays "0.00" and does not shrink to "0".
    EXPECT_EQ(itens[0].AliquotaISS()->ToString(), "0.00");
    EXPECT_EQ(itens[0].CFOP(), 5353);
    EXPECT_EQ(itens[0].DataEmissao(), "01/12/2026 08:00:00");
    EXPECT_EQ(itens[0].Destinatario()->CPFCNPJ(), "44555666000199");
    EXPECT_EQ(itens[0].SituacaoCTeSefaz(), EEnums::SituacaoCTeSefaz::Autorizada);
    EXPECT_TRUE(itens[0].SituacaoCTeSefaz_Specified());
    EXPECT_EQ(itens[0].StatusMDFeVinculado(), Enums::StatusMDFe::Encerrado);
    EXPECT_EQ(itens[0].ValorBaseIcms()->ToString(), "1500.75");
    // An unknown situation never reads as the first literal.
    EXPECT_FALSE(itens[1].SituacaoCTeSefaz_Specified());
    EXPECT_FALSE(itens[1].Afretamento_Specified());
    // A missing decimal is an empty optional, not a zero; the first item above has a real 0.00.
    EXPECT_FALSE(itens[1].AliquotaISS().has_value());
    // The unknown literal costs only its own member: the item stays in the list and the single
    // diagnostic names the text that came.
    ASSERT_EQ(r.diagnostics.size(), 1);
    EXPECT_TRUE(r.diagnostics[0].text.contains("SituacaoNova"));

    Answer("buscar-cargas-com-canhotos-digitalizados.answer.xml");
    ICargas cargas(server.Url("/"));
    const auto pagina = cargas.BuscarCargasComCanhotosDigitalizados(100, 2);
    ExpectRequest("buscar-cargas-com-canhotos-digitalizados.request.xml",
                  "http://tempuri.org/ICargas/BuscarCargasComCanhotosDigitalizados");
    // The same page shape with plain integers as items. Again the total, 120, is the server's own
    // figure and not the length of the list.
    EXPECT_EQ(pagina->Objeto()->Itens(), std::vector<qint32>({4501, 4502}));
    EXPECT_EQ(pagina->Objeto()->NumeroTotalDeRegistro(), 120);
}

TEST_F(FreightRoundTrip, StatusMDFeKnownAndUnknown) {
    IMDFe port(server.Url("/"));
    // Literals match exactly: "Autorizada" differs by one letter and "autorizado" only by case,
    // and both are unknown. Their status column is a filler that is never compared.
    const struct {
        const char *text;
        bool known;
        Enums::StatusMDFe status;
    } cases[] = {{"Autorizado", true, Enums::StatusMDFe::Autorizado},
                 {"Todos", true, Enums::StatusMDFe::Todos},
                 {"Autorizada", false, Enums::StatusMDFe::Todos},
                 {"autorizado", false, Enums::StatusMDFe::Todos}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The replacement is case-sensitive, so it fills the STATUS mark and leaves the Status
        // element alone.
        server.AnswerEnvelope(
            Fixture("consulta-status-mdfe-por-chave-cte.answer.xml").replace("STATUS", c.text));
        const auto r = port.ConsultaStatusMDFePorChaveCTe("35241211222333000181570010000000011000000011");
        ExpectRequest("consulta-status-mdfe-por-chave-cte.request.xml",
                      "http://tempuri.org/IMDFe/ConsultaStatusMDFePorChaveCTe");
        // An unknown literal leaves Objeto unspecified and adds a diagnostic; a known one does the
        // opposite. The rest of the answer is read either way, as Status shows.
        EXPECT_EQ(r->Objeto_Specified(), c.known);
        if (c.known) EXPECT_EQ(r->Objeto(), c.status);
        EXPECT_EQ(r.diagnostics.isEmpty(), c.known);
        EXPECT_TRUE(r->Status());
    }
}

TEST_F(FreightRoundTrip, TollReceiptsAsTexts) {
    Answer("buscar-lista-recibo-vale-pedagio.answer.xml");
    ICargas port(server.Url("/"));
    const auto r = port.BuscarListaReciboValePedagio(4501);
    ExpectRequest("buscar-lista-recibo-vale-pedagio.request.xml",
                  "http://tempuri.org/ICargas/BuscarListaReciboValePedagio");
    // The items are handed over as texts, without any decoding; that is left to the caller.
    EXPECT_EQ(r->Objeto(), std::vector<QString>({"JVBERi0xLjQK", ""}));
}

TEST_F(FreightRoundTrip, OneCancellationBodyTwoActions) {
    ICargas cargas(server.Url("/"));
    INFe nfe(server.Url("/"));
    Answer("solicitar-cancelamento-do-pedido.answer.xml");
    EXPECT_EQ(cargas.SolicitarCancelamentoDoPedido(9001, "Pedido em duplicidade")->Objeto(),
              EEnums::RetornoSolicitacaoCancelamento::AguardandoAprovacao);
    ExpectRequest("solicitar-cancelamento-do-pedido.request.xml",
                  "http://tempuri.org/ICargas/SolicitarCancelamentoDoPedido");
    Answer("solicitar-cancelamento-do-pedido.answer.xml");
    EXPECT_EQ(nfe.SolicitarCancelamentoDoPedido(9001, "Pedido em duplicidade")->Objeto(),
              EEnums::RetornoSolicitacaoCancelamento::AguardandoAprovacao);
    ExpectRequest("solicitar-cancelamento-do-pedido.request.xml",
                  "http://tempuri.org/INFe/SolicitarCancelamentoDoPedido");
    // The server is new for this test, so 0 and 1 are the two calls above. Their bodies are equal
    // byte for byte and both ports use the same path, which leaves the SOAPAction header to tell
    // the operations apart.
    EXPECT_EQ(server.Requests()[0].body, server.Requests()[1].body);
}

TEST_F(FreightRoundTrip, TwoCTesOfTheSameName) {
    ICTe port(server.Url("/"));
    Answer("buscar-cte-por-chave.answer.xml");
    const auto porChave = port.BuscarCTePorChave("35241211222333000181570010000000011000000011");
    Answer("buscar-cte-por-protocolo.answer.xml");
    const auto porProtocolo = port.BuscarCTePorProtocolo(31, EEnums::TipoDocumentoRetorno::Todos);
    // Embarcador.CTe keeps its issue date as a dateTime, WebService.CTe as text.
    ASSERT_NE(porChave->Objeto(), nullptr);
    // The time comes back with the offset it was sent with, not converted to UTC or local time.
    EXPECT_EQ(porChave->Objeto()->DataEmissao()->ToString(), "2026-12-01T08:00:00-03:00");
    EXPECT_EQ(porChave->Objeto()->Codigo(), 31);
    ASSERT_NE(porProtocolo->Objeto(), nullptr);
    EXPECT_EQ(porProtocolo->Objeto()->DataEmissao(), "01/12/2026 08:00:00");
    EXPECT_EQ(porProtocolo->Objeto()->Numero(), 1);
    // Each read with its own record: swapped, the members stand in a foreign namespace.
    Answer("buscar-cte-por-protocolo.answer.xml");
    // Unlike an unknown literal, which only adds a diagnostic, this ends the call with an
    // exception and gives the caller no result.
    EXPECT_THROW(port.BuscarCTePorChave("x"), soap::ESoapError);
}
