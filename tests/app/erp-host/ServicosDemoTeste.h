// The demo registry's services moved to a free port of the loopback address
// for this test run, and erp-host's steps told where fake-services is, so
// runs side by side never meet on the demo's own port.
#pragma once

#include "ComandoDemoTeste.h"
#include "support/TestDb.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

namespace teste {

// Returns the port now in the registry (0 when none was free).
inline quint16 ServicosDemoEmPortaLivre() {
    QTcpServer livre;
    if (!livre.listen(QHostAddress::LocalHost, 0)) return 0;
    const quint16 porta = livre.serverPort();
    livre.close();
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = replace(url, ':8443/', ':' || $1 || '/')",
                 {QString::number(porta)});
    qputenv("ERP_FAKE_SERVICES", ERP_BINARY_DIR "/fake-services");
    return porta;
}

// fake-services started on a port for a test, its authority trusted
// (ERP_INTEGRACAO_CA) until it stops with the object.
class ServicosDemoRodando {
public:
    // False when it did not start or print its address.
    bool Inicia(quint16 porta) {
        processo_.start(qEnvironmentVariable("ERP_FAKE_SERVICES"),
                        {"--porta", QString::number(porta), "--ca", pasta_.filePath("ca.pem"),
                         "--enquanto-entrada-aberta"});
        if (!processo_.waitForStarted(10000)) return false;
        QByteArray linha;
        const QDeadlineTimer prazo(60000);
        while (!linha.contains('\n') && !prazo.hasExpired() && processo_.state() == QProcess::Running) {
            processo_.waitForReadyRead(200);
            linha += processo_.readAllStandardOutput();
        }
        if (!linha.contains(" ca=")) return false;
        qputenv("ERP_INTEGRACAO_CA", pasta_.filePath("ca.pem").toUtf8());
        return true;
    }
    ~ServicosDemoRodando() {
        processo_.closeWriteChannel();
        if (!processo_.waitForFinished(5000)) processo_.kill();
        processo_.waitForFinished(5000);
        qunsetenv("ERP_INTEGRACAO_CA");
    }

private:
    QTemporaryDir pasta_;
    QProcess processo_;
};

// A batch command run on the demo rows against fake-services, started on a
// free port where the demo registry now points.
class ComandoComServicos : public ComandoDemo {
protected:
    void SetUp() override {
        ComandoDemo::SetUp();
        porta = ServicosDemoEmPortaLivre();
        ASSERT_NE(porta, 0);
        ASSERT_TRUE(servicos.Inicia(porta));
    }
    void TearDown() override {
        ComandoDemo::TearDown();
        qunsetenv("ERP_FAKE_SERVICES");
    }
    // The command's report alone.
    int Comando(const char *comando, const QStringList &args) {
        saida.clear();
        return Executa(comando, args);
    }
    quint16 porta = 0;
    ServicosDemoRodando servicos;
};

} // namespace teste
