// A hostile outside service for the clients' tests: the table of answers no
// client may take for a success (an HTML 500, a cut, wrong-type or error
// JSON or XML body at 200, an oversized answer, a gzip bomb, a one-byte drip,
// a connection reset, a redirect to another host, a self-signed certificate,
// answers that echo the call's secrets in the body, a header and the reason
// phrase), and a TLS server on a fixed port of 127.0.0.1 that serves a
// client's normal answers to every request but the one under test.
#pragma once

#include "support/FakeHttpServer.h"
#include "support/TestCa.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace fake {

struct CasoHostil {
    QString nome;
    HttpAnswer resposta;
    // A piece of the cause every failure message of the case names.
    QString causa;
    // Served under a certificate of an authority the client does not trust.
    bool autoassinado = false;
    // The answer repeats the call's secrets (the client must mask them).
    bool eco = false;
};

enum class Formato { Json, Xml };

// The table for a client whose answers are of that format; `segredos` are
// echoed by the echo cases, `corpoEco` is a body of success that repeats them
// (empty: an error body of the format). The deadline the drip case outlasts
// is ERP_INTEGRACAO_TEMPO_MS (tests set it to a few seconds).
QList<CasoHostil> CasosHostis(const QStringList &segredos, Formato formato = Formato::Json,
                              const QByteArray &corpoEco = {});

// A gzip body that inflates to `tamanho` zero bytes (40 MB by default).
QByteArray BombaGzip(qint64 tamanho = 40 * 1024 * 1024);

class ServidorHostil {
public:
    using Responde = std::function<HttpAnswer(const SeenRequest &)>;
    using Alvo = std::function<bool(const SeenRequest &)>;

    ServidorHostil();
    ~ServidorHostil();
    bool ok() const { return erro_.isEmpty(); }
    QString erro() const { return erro_; }
    // The authority to trust (ERP_INTEGRACAO_CA and the like).
    QString caFile() const;
    quint16 porta() const { return porta_; }
    QUrl Url(const QString &caminho = "/") const;

    // (Re)starts the server on the same port: every request gets `normal`,
    // those `alvo` picks get the case's answer (all of them when no case is
    // given nothing is hostile); a self-signed case serves everything under
    // the untrusted certificate.
    void Serve(const Responde &normal, const CasoHostil *caso = nullptr, const Alvo &alvo = {});
    QList<SeenRequest> Pedidos() const;

private:
    testca::TestCa confiavel_, estranha_;
    QString cert_, key_, certEstranho_, keyEstranho_;
    std::unique_ptr<FakeHttpServer> servidor_;
    quint16 porta_ = 0;
    QString erro_;
};

// The tests' one hostile server, made on first use; the integrations trust
// its authority (ERP_INTEGRACAO_CA) from this call on.
ServidorHostil &Hostil();

// Whether any of the texts holds any of the secrets (as given); as a test's
// assertion, failing with the texts.
bool VazaSegredo(const QStringList &textos, const QStringList &segredos);
::testing::AssertionResult SemSegredo(const QStringList &textos, const QStringList &segredos);
// The texts a leak check reads: those given and every value of the rows.
QStringList Textos(QStringList textos, const QList<QVariantList> &linhas);
// Whether a line starts with the fixed text and names the cause after it
// (any case).
bool NomeiaCausa(const QStringList &linhas, const QString &fixo, const QString &causa);

} // namespace fake
