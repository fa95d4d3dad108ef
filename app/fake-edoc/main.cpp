// fake-edoc: the demo's stand-in of the e-document middleware, on 127.0.0.1
// only: the replies of tests/fixtures/edoc and the coupon documents it holds
// on the port of ERP_FAKE_EDOC_PORTA (8099 by default, the demo company's
// setting). Runs until it is stopped (a signal ends it).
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
