// fake-edoc: the demo's stand-in of the e-document middleware, on 127.0.0.1
// only: the replies of tests/fixtures/edoc and the coupon and manifest
// documents it holds, checked as the authority checks them, and the NFS-e
// keys the manager keeps in the middleware's data, read through a connection
// of its own (ERP_DATABASE, the module's connection string; without it
// libpq's PG* environment), on the port of ERP_FAKE_EDOC_PORTA (8099 by
// default, the demo company's setting). Runs until it is stopped (a signal
// ends it).
#include "support/FakeEdocCupons.h"
#include "support/FakeEdocMiddleware.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    bool ok = false;
    int porta = qEnvironmentVariableIntValue("ERP_FAKE_EDOC_PORTA", &ok);
    if (!ok || porta <= 0 || porta > 65535) porta = 8099;
    fake::FakeEdocMiddleware middleware;
    middleware.LoadFixtures(fake::EdocFixtures());
    // the coupons sent, resolved, cancelled and printed by the demo
    fake::CuponsEdoc cupons(middleware);
    // the demo authorises only what the authority would
    cupons.ConfereComoAutoridade(true);
    // an NFS-e is resolved only with the key the manager kept for it
    cupons.ConfereChavesNFSe(qEnvironmentVariable("ERP_DATABASE"));
    // the demo coupon sent and still in processing (5002): the middleware
    // holds it, received, for the resolve
    fake::DocumentoEdoc recebido;
    recebido.situacao = QStringLiteral("RECEBIDA");
    recebido.cstat = QStringLiteral("105");
    recebido.motivo = QStringLiteral("Lote em processamento");
    recebido.protocolo.clear();
    recebido.dataAutorizacao.clear();
    cupons.Define(QStringLiteral("51261212457836000107650010000010021700370742"), recebido);
    QTextStream err(stderr);
    try {
        middleware.Start({}, {}, quint16(porta));
    } catch (const std::exception &e) {
        err << "fake-edoc: " << e.what() << " (porta " << porta << ")\n";
        return 1;
    }
    err << "fake-edoc: Manager eDoc de demonstração em http://127.0.0.1:" << porta << "\n";
    err.flush();
    return app.exec();
}
