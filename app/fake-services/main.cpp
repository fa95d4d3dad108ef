// fake-services: the stand-in of the outside services for the demonstration
// (the reclassification webhook, the card checkout, the livestock
// geo-monitoring service and the PathFind and Trafegus trip monitoring, as tests/support's
// fakes answer), on 127.0.0.1 over TLS with a certificate of a throwaway
// authority made when it starts. It never reaches a real service.
// The freight-payment card service and the delivery-monitoring service's
// SOAP port answer there too.
// So does the cargo insurer's endorsement port, the postal-code service and
// the slip-registration service.
//
//   fake-services [--porta N] [--ca FILE] [--enquanto-entrada-aberta]
//
// --porta: the port (8443, where the demo registry points; 0: any free one);
// --ca: also copy the authority's certificate to FILE; --enquanto-entrada-aberta:
// stop when standard input closes (a parent that dies takes it along).
// Once listening it prints one line, "fake-services: https://127.0.0.1:PORT
// ca=FILE", and serves until SIGINT or SIGTERM. Clients trust it through
// ERP_INTEGRACAO_CA=FILE.
#include "support/FakeCep.h"
#include "support/FakeHttpServer.h"
#include "support/FakeMonitoramentoSoap.h"
#include "support/FakePamCard.h"
#include "support/FakePathfind.h"
#include "support/FakePlugBoleto.h"
#include "support/FakeRavex.h"
#include "support/FakeSeguradora.h"
#include "support/FakeServicos.h"
#include "support/FakeSmgeo.h"
#include "support/FakeTrafegus.h"
#include "support/TestCa.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

int Falha(const QString &mensagem) {
    std::fprintf(stderr, "fake-services: %s\n", mensagem.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    // Every thread inherits the mask: the signals reach the sigwait below.
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);

    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int porta = 8443;
    QString copiaCa;
    bool comEntrada = false;
    for (int i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == "--porta" && i + 1 < args.size()) {
            porta = args[++i].toInt(&ok);
            ok = ok && porta >= 0 && porta <= 65535;
        } else if (args[i] == "--ca" && i + 1 < args.size()) {
            copiaCa = args[++i];
        } else if (args[i] == "--enquanto-entrada-aberta") {
            comEntrada = true;
        } else {
            ok = false;
        }
        if (!ok) return Falha("uso: fake-services [--porta N] [--ca ARQUIVO] [--enquanto-entrada-aberta]");
    }

    testca::TestCa ca;
    QString cert, key;
    if (!ca.ok() || !ca.Issue("fake-services", {"IP:127.0.0.1", "DNS:localhost"}, &cert, &key))
        return Falha("não foi possível gerar a autoridade de teste: " + ca.error());
    QString arquivoCa = ca.caFile();
    if (!copiaCa.isEmpty()) {
        QFile::remove(copiaCa);
        if (!QFile::copy(ca.caFile(), copiaCa)) return Falha("não foi possível gravar " + copiaCa);
        arquivoCa = copiaCa;
    }

    fake::FakeServicos servicos;
    fake::FakeHttpServer servidor;
    fake::FakeSmgeo smgeo;
    fake::FakePathfind pathfind;
    fake::FakeTrafegus trafegus;
    fake::FakeRavex ravex;
    ravex.RotasDemonstracao();
    fake::FakePamCard pamcard;
    fake::FakeMonitoramentoSoap viagensSoap;
    fake::FakeSeguradora seguradora;
    const auto outros = servicos.Responder();
    servidor.Respond([&smgeo, &pathfind, &trafegus, &ravex, &pamcard, &viagensSoap, &seguradora, outros](const fake::SeenRequest &r) {
        if (fake::FakeSeguradora::Atende(r)) return seguradora.Responde(r);
        if (fake::FakeCep::Atende(r)) return fake::FakeCep::Responde(r);
        if (fake::FakePlugBoleto::Atende(r)) return fake::FakePlugBoleto::Responde(r);
        if (fake::FakePamCard::Atende(r)) return pamcard.Responde(r);
        if (fake::FakeMonitoramentoSoap::Atende(r)) return viagensSoap.Responde(r);
        if (fake::FakeTrafegus::Atende(r)) return trafegus.Responde(r);
        if (fake::FakePathfind::Atende(r)) return pathfind.Responde(r);
        if (fake::FakeRavex::Atende(r)) return ravex.Responde(r);
        return fake::FakeSmgeo::Atende(r) ? smgeo.Responde(r) : outros(r);
    });
    try {
        servidor.Start(cert, key, quint16(porta));
    } catch (const std::exception &) {
        return Falha(QString("a porta %1 de 127.0.0.1 não está livre").arg(porta));
    }
    std::printf("fake-services: https://127.0.0.1:%u ca=%s\n", unsigned(servidor.port()),
                arquivoCa.toLocal8Bit().constData());
    std::fflush(stdout);

    if (comEntrada)
        std::thread([] {
            char b[256];
            while (read(STDIN_FILENO, b, sizeof b) > 0) {
            }
            kill(getpid(), SIGTERM);
        }).detach();
    int sinal = 0;
    sigwait(&sinais, &sinal);
    return 0;
}
