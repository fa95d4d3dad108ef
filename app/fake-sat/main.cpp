// fake-sat: the demo's stand-in of the local SAT service of point of sale 3,
// on 127.0.0.1 only, on the port of ERP_FAKE_SAT_PORTA (8098 by default, the
// demo point of sale's setting): it emits, consults and cancels the CF-e SAT
// coupons it is sent and keeps them while it runs. A signal ends it.
#include "support/FakeSat.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    bool ok = false;
    int porta = qEnvironmentVariableIntValue("ERP_FAKE_SAT_PORTA", &ok);
    if (!ok || porta <= 0 || porta > 65535) porta = 8098;
    fake::FakeSat sat;
    QTextStream err(stderr);
    try {
        sat.Start(quint16(porta));
    } catch (const std::exception &e) {
        err << "fake-sat: " << e.what() << " (porta " << porta << ")\n";
        return 1;
    }
    err << "fake-sat: SAT de demonstração em http://127.0.0.1:" << porta << "\n";
    err.flush();
    return app.exec();
}
