// The contract's edge cases through the generated records: wire order, flags,
// wide numbers, accented and late literals, names shared by two types, deep
// self-nesting, and required values that refuse a call.
#include "soap/freight/ports/ICargas.h"
#include "support/FakeSoapServer.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace Carga = ::Dominio::ObjetosDeValor::WebService::Carga;
namespace Resumo = ::Dominio::ObjetosDeValor::WebService::Carga::Resumo;
namespace ECTe = ::Dominio::ObjetosDeValor::Embarcador::CTe;
namespace Frota = ::Dominio::ObjetosDeValor::Embarcador::Frota;
namespace Pessoas = ::Dominio::ObjetosDeValor::Embarcador::Pessoas;
namespace Enums = ::Dominio::Enumeradores;
namespace EEnums = ::Dominio::ObjetosDeValor::Embarcador::Enumeradores;

namespace {

// Common start of the contracts' namespaces; a type's own namespace is this text followed by its
// dotted name.
const char *const kDc = "http://schemas.datacontract.org/2004/07/";

// Root name and namespace come from the record's own descriptor, so a test can't write a record
// under another type's name by mistake.
QByteArray Write(const soap::Record &r) {
    return soap::WriteRecordDocument(r, r.desc().ns, r.desc().name);
}

// Reading with T's descriptor is what makes the cast to T valid. The record is returned as a copy
// because c, which holds the result, ends with this function.
template <class T> T ReadBack(const QByteArray &xml) {
    const soap::CallResult c = soap::ReadRecordDocument(T::Desc(), xml);
    return static_cast<const T &>(*c.result.record());
}

// The local names of the children of the document's root, in order.
QStringList Children(const QByteArray &xml) {
    QStringList out;
    QXmlStreamReader r(xml);
    int depth = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        // The root raises depth to 1 and its children to 2, so deeper elements are counted but not
        // listed. The test for StartElement has to stand before ++depth, otherwise the other
        // tokens would raise the count too.
        if (t == QXmlStreamReader::StartElement && ++depth == 2) out << r.name().toString();
        if (t == QXmlStreamReader::EndElement) --depth;
    }
    return out;
}

} // namespace

// Each expected list would come out differently under plain sorting or in the order of the set
// calls, so it pins the order of the descriptor's table.
TEST(FreightEdgeCases, WireOrderIsTheTablesNeverSorted) {
    Carga::Booking b;
    b.set_ModeOfTransport(1);
    b.set_TypeOfTransport(2);
    b.mutable_Status().set_ShipmentStatus(3);
    b.mutable_Status().mutable_StatusMaritme().set_StatusDateTime(
        *soap::DateTime::Parse(u"2024-01-02T03:04:05Z"));
    b.mutable_Status().mutable_StatusAir().set_StatusDateTime(
        *soap::DateTime::Parse(u"2024-01-02T05:04:05Z"));
    // ProtocolReferenceIntegration, Reference, Portage and others were not set above and still
    // appear: these members have no flag that could leave them out.
    EXPECT_EQ(Children(Write(b)),
              QStringList({"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport",
                           "TypeOfTransport", "Status", "Portage", "Container"}));
    EXPECT_EQ(Children(Write(*b.Status())), QStringList({"ShipmentStatus", "StatusMaritme", "StatusAir"}));
    // Upper case before lower case.
    Carga::Protocolos p;
    p.set_protocoloIntegracaoCarga(1);
    p.mutable_Remetente().set_Codigo("R");
    p.set_Destinatario(Pessoas::Pessoa());
    EXPECT_EQ(Children(Write(p)), QStringList({"Destinatario", "Remetente", "protocoloIntegracaoCarga"}));
}

TEST(FreightEdgeCases, FlagsAndValues) {
    // A new envelope writes an empty element; false and 0 set still go out.
    ::DUV::WebService::RetornoOfboolean r;
    EXPECT_TRUE(Write(r).contains(
        ":RetornoOfboolean xmlns:a=\"http://schemas.datacontract.org/2004/07/DUV.WebService\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:d=\"http://www.w3.org/2001/XMLSchema\"/>"))
        << Write(r).constData();
    // Both values equal a fresh member's value, so just the flag raised by the setter can tell
    // "set to false" from "not set". Mensagem is left alone to show the other case.
    r.set_Status(false);
    r.set_CodigoMensagem(0);
    r.set_Objeto(false);
    const QByteArray xml = Write(r);
    EXPECT_EQ(Children(xml), QStringList({"CodigoMensagem", "Objeto", "Status"}));
    const auto back = ReadBack<::DUV::WebService::RetornoOfboolean>(xml);
    EXPECT_TRUE(back.Status_Specified());
    EXPECT_FALSE(back.Status());
    EXPECT_TRUE(back.CodigoMensagem_Specified());
    EXPECT_EQ(back.CodigoMensagem(), 0);
    EXPECT_FALSE(back.Mensagem_Specified());

    // A long beyond 2^31.
    Carga::CargaIntegracao c;
    // 4294967297 is 2^32 + 1; cut to 32 bits anywhere on the way it would come back as 1.
    c.set_ProtocoloCotacao(4294967297LL);
    EXPECT_TRUE(Write(c).contains("<a:ProtocoloCotacao>4294967297</a:ProtocoloCotacao>"));
    EXPECT_EQ(ReadBack<Carga::CargaIntegracao>(Write(c)).ProtocoloCotacao(), 4294967297LL);

    // The accented literal both ways; a literal late in its list.
    Pessoas::DadosBancarios d;
    d.set_TipoContaBanco(EEnums::TipoContaBanco::Poupança);
    // The document is compared as bytes, so the expected text with its accent has to be turned
    // into UTF-8 first.
    EXPECT_TRUE(Write(d).contains(QString("<a:TipoContaBanco>Poupança</a:TipoContaBanco>").toUtf8()));
    EXPECT_EQ(ReadBack<Pessoas::DadosBancarios>(Write(d)).TipoContaBanco(), EEnums::TipoContaBanco::Poupança);
    ECTe::ModalAereoManuseio m;
    m.set_InformacaoManuseio(EEnums::InformacaoManuseio::Im99);
    // The enumerator's number is its place in the list, 15, and not the 99 in its name. The wire
    // carries the name, so the two must not be mixed up.
    EXPECT_EQ(int(EEnums::InformacaoManuseio::Im99), 15);
    EXPECT_TRUE(Write(m).contains("<a:InformacaoManuseio>Im99</a:InformacaoManuseio>"));
    EXPECT_EQ(ReadBack<ECTe::ModalAereoManuseio>(Write(m)).InformacaoManuseio(),
              EEnums::InformacaoManuseio::Im99);
}

TEST(FreightEdgeCases, NamesSharedByTwoTypes) {
    // The enumeration UnidadeMedida and the contract UnidadeMedida in one record.
    ECTe::QuantidadeCarga q;
    // Member Unidade holds the enumeration of that name, while member UnidadeMedida holds the
    // record; the namespaces Enums and ECTe keep them apart here.
    q.set_Unidade(Enums::UnidadeMedida::M3_ST);
    q.mutable_UnidadeMedida().set_Codigo(4);
    q.mutable_UnidadeMedida().set_Descricao("Metro cúbico");
    const QByteArray xml = Write(q);
    EXPECT_TRUE(xml.contains("<a:Unidade>M3_ST</a:Unidade><a:UnidadeMedida><a:Codigo>4</a:Codigo>"))
        << xml.constData();
    const auto back = ReadBack<ECTe::QuantidadeCarga>(xml);
    EXPECT_EQ(back.Unidade(), Enums::UnidadeMedida::M3_ST);
    // ASSERT and not EXPECT, because the next line follows the pointer.
    ASSERT_NE(back.UnidadeMedida(), nullptr);
    EXPECT_EQ(back.UnidadeMedida()->Descricao(), QString("Metro cúbico"));

    // The two Carga: same element name, other members, other namespaces.
    Carga::Carga full;
    full.set_NumeroCarga("10");
    full.set_Protocolo(5);
    Resumo::Carga resumo;
    resumo.set_NumeroCarga("10");
    resumo.set_Situacao("Aberta");
    // A type is identified by the address of its descriptor, so two types of the same name must
    // not share one.
    EXPECT_NE(&Carga::Carga::Desc(), &Resumo::Carga::Desc());
    EXPECT_EQ(QString(Carga::Carga::Desc().ns), QString(kDc) + "Dominio.ObjetosDeValor.WebService.Carga");
    EXPECT_EQ(QString(Resumo::Carga::Desc().ns),
              QString(kDc) + "Dominio.ObjetosDeValor.WebService.Carga.Resumo");
    // Read as the other one, its members stand in a foreign namespace: refused, never an empty record.
    EXPECT_THROW(soap::ReadRecordDocument(Resumo::Carga::Desc(), Write(full)), soap::ESoapError);
}

TEST(FreightEdgeCases, AThreeDeepTrailerChain) {
    Frota::Veiculo v;
    v.set_Placa("AAA0001");
    Frota::Veiculo r1, r2, r3;
    // The chain is built from its innermost trailer outward. Each list takes a copy, so a trailer
    // must be complete before it is put into the next one; a later change to r3 would not reach
    // r2.
    r3.set_Placa("DDD0004");
    r2.set_Placa("CCC0003");
    r2.set_Reboques({r3});
    r1.set_Placa("BBB0002");
    r1.set_Reboques({r2});
    v.set_Reboques({r1});
    const auto back = ReadBack<Frota::Veiculo>(Write(v));
    // Each size is asserted before the next level is indexed, so a lost level ends the test
    // instead of reading past an empty list.
    ASSERT_EQ(back.Reboques().size(), 1u);
    ASSERT_EQ(back.Reboques()[0].Reboques().size(), 1u);
    ASSERT_EQ(back.Reboques()[0].Reboques()[0].Reboques().size(), 1u);
    EXPECT_EQ(back.Reboques()[0].Reboques()[0].Reboques()[0].Placa(), "DDD0004");
    // The end of the chain reads back as a list that was not given, which differs from an empty
    // list that was.
    EXPECT_FALSE(back.Reboques()[0].Reboques()[0].Reboques()[0].Reboques_Specified());
}

TEST(FreightEdgeCases, AnUnsetRequiredDateTimeOfABookingRefusesTheCall) {
    fake::FakeSoapServer server;
    server.Start();
    soap_freight::ICargas port(server.Url("/"));
    Carga::Booking b;
    // Asking for the nested record is enough to make it present, and a present record owes its
    // required members.
    b.mutable_Status().mutable_StatusMaritme(); // StatusDateTime never set
    try {
        port.RecebimentoBooking(b);
        ADD_FAILURE() << "no exception";
    } catch (const soap::ESoapError &e) {
        EXPECT_EQ(e.kind(), soap::ESoapError::Kind::RefusedRequest);
        // The message gives the whole path from the call's parameter down to the missing member,
        // so a caller can find it in a nested request.
        EXPECT_TRUE(e.Message().contains("booking.Status.StatusMaritme.StatusDateTime"))
            << e.Message().toStdString();
    }
    // The check comes before sending: the server is running and reachable, yet it has seen no
    // request.
    EXPECT_TRUE(server.Requests().isEmpty());
}
