// The scripted HTTP server with SOAP answers: recorded envelopes from
// tests/fixtures/soap/, faults, statuses. Plus a comparer of XML documents
// that looks at namespaces and local names, not at prefixes or indentation.
#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QString>

namespace fake {

// A file below tests/fixtures/soap/ (e.g. "runtime/answer.xml"); empty when missing.
QByteArray SoapFixture(const QString &relativePath);

class FakeSoapServer : public FakeHttpServer {
public:
    void AnswerEnvelope(const QByteArray &xml, int status = 200);
    void AnswerFixture(const QString &relativePath, int status = 200);
    void AnswerFault(const QString &code, const QString &text, int status = 500);
};

// Empty when both documents have the same elements (namespace and local name),
// attributes (xsi:type values compared by namespace) and texts (white space
// between elements ignored); otherwise where and how they first differ.
QString XmlDifference(const QByteArray &expected, const QByteArray &actual);

} // namespace fake
