// Every operation of the four port types, called once against the scripted
// server from the descriptors generated from the model: action, wrapper,
// parameters in order, the result read into its envelope.
#include "FreightTestSupport.h"
#include "soap/freight/Freight.h"
#include "support/FakeSoapServer.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

using soap_freight::Port;

namespace {

const QString kSvc = "http://tempuri.org/";

// The wrapper's name and namespace and its children's, in order.
QStringList Wrapper(const QByteArray &envelope) {
    // Depth counts open elements: Envelope is 1, Body 2, the wrapper 3 and its parameters 4.
    // Anything deeper, such as the members of a record parameter, is left out. A child of a soap
    // Header would also stand at depth 3 and be listed.
    QXmlStreamReader r(envelope);
    QStringList out;
    int depth = 0;
    // A parse error makes atEnd() true as well, so a malformed envelope ends the loop with a
    // shorter list and the comparison fails.
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 3 || depth == 4)
                out << QString("%1{%2}%3").arg(depth == 3 ? "" : " ", r.namespaceUri(), r.name());
        } else if (t == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return out;
}

} // namespace

TEST(FreightOperations, EveryOperationOnceAgainstTheServer) {
    fake::FakeSoapServer server;
    server.Start();
    server.Respond([](const fake::SeenRequest &r) {
        const QString action = QString::fromUtf8(r.Header("SOAPAction")).remove('"');
        const QString op = action.section('/', -1);
        const QByteArray body =
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + op.toUtf8() +
            "Response xmlns=\"http://tempuri.org/\"><" + op.toUtf8() +
            "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/DUV.WebService\">"
            "<a:CodigoMensagem>7</a:CodigoMensagem><a:Status>true</a:Status></" +
            op.toUtf8() + "Result></" + op.toUtf8() + "Response></s:Body></s:Envelope>";
        return fake::HttpAnswer::Body(body, "text/xml; charset=utf-8");
    });
    int calls = 0;
    for (Port port : {Port::ICargas, Port::INFe, Port::ICTe, Port::IMDFe}) {
        const soap::PortDesc &desc = soap_freight::Descriptor(port);
        soap::Client client(desc, server.Url("/" + QString(desc.name) + ".svc"));
        for (int i = 0; i < desc.count; ++i) {
            const soap::OperationDesc &op = desc.operations[i];
            SCOPED_TRACE(QString("%1.%2").arg(desc.name, op.name).toStdString());
            std::vector<soap::Value> params;
            QStringList expected = {QString("{%1}%2").arg(kSvc, op.name)};
            // The expected names are gathered in the same loop as the values, so both follow the
            // descriptor's order.
            for (int p = 0; p < op.count; ++p) {
                params.push_back(freighttest::Sample(op.params[p].type, 0));
                expected << QString(" {%1}%2").arg(kSvc, op.params[p].name);
            }
            const soap::CallResult res = client.Call(op, params);
            ++calls;
            const fake::SeenRequest seen = server.Requests().last();
            EXPECT_EQ(seen.Header("SOAPAction"),
                      QString("\"%1%2/%3\"").arg(kSvc, desc.name, op.name).toUtf8());
            EXPECT_EQ(Wrapper(seen.body), expected);
            const soap::Record *r = res.result.record();
            ASSERT_NE(r, nullptr);
            // Compares addresses: the result has to use the very descriptor the operation names,
            // not one of equal name.
            EXPECT_EQ(&r->desc(), op.result.record);
            EXPECT_EQ(QString(r->desc().name).left(9), "RetornoOf");
            EXPECT_EQ(std::get<bool>(r->at(r->IndexOf(u"Status")).data), true);
            EXPECT_EQ(std::get<qint64>(r->at(r->IndexOf(u"CodigoMensagem")).data), 7);
            // The scripted answer leaves Objeto out, which must read as unset and not as a default
            // value.
            EXPECT_FALSE(r->at(r->IndexOf(u"Objeto")).isSet());
        }
    }
    // 101 + 34 + 42 + 11 operations, in the order of the ports above.
    EXPECT_EQ(calls, 188);
    EXPECT_EQ(server.Requests().size(), 188);
}
