/*
 * Starts the fake-services process for a loopback address and points ERP_INTEGRACAO_CA at the
 * authority that process announces. The overload taking a registry key looks up the address and
 * passes it to the one taking a URL, which waits for the ready line before it touches the
 * environment. The destructor undoes both, so the object must live as long as the calls that need
 * the service.
 */
#include "erp-host/ServicosDemo.h"

#include "erp-host/HostCommands.h"
#include "platform/data/Data.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>

namespace host {

ServicosDemo::~ServicosDemo() {
    // trocouCa_ tells "never changed" from "changed, but formerly unset"; in the second case
    // caAnterior_ is empty and the variable is removed, not set to blank.
    if (trocouCa_) {
        if (caAnterior_) qputenv("ERP_INTEGRACAO_CA", *caAnterior_);
        else qunsetenv("ERP_INTEGRACAO_CA");
    }
    if (p_.state() == QProcess::NotRunning) return;
    // The process was started to last while its input is open, so closing the channel asks it to
    // end; it is killed if it has not done so within five seconds.
    p_.closeWriteChannel();
    if (!p_.waitForFinished(5000)) {
        p_.kill();
        p_.waitForFinished(5000);
    }
}

bool ServicosDemo::Inicia(qint64 api, QString &erro) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT URL FROM VORNA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID"));
    q.ParamByName("ID").SetValue(api);
    q.Open();
    return Inicia(QUrl(q.Fields(0)->AsString()), erro);
}

bool ServicosDemo::Inicia(const QUrl &url, QString &erro) {
    if (!QHostAddress(url.host()).isLoopback()) return true;
    // ./dev run started the stand-ins already (and set the authority to trust)
    if (qEnvironmentVariable("ERP_SERVICOS_DEMO_ATIVOS") == QLatin1String("1")) return true;
    QString programa = qEnvironmentVariable("ERP_FAKE_SERVICES");
    if (programa.isEmpty()) programa = QCoreApplication::applicationDirPath() + "/fake-services";
    p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p_.start(programa, {"--porta", QString::number(url.port(443)), "--enquanto-entrada-aberta"});
    if (!p_.waitForStarted(10000)) {
        erro = QStringLiteral("não foi possível iniciar %1").arg(programa);
        return false;
    }
    // the authority's keys take a moment to make
    QByteArray linha;
    const QDeadlineTimer prazo(60000);
    // Output may come in pieces, so it is gathered until a full line is there, the process ends or
    // a minute has passed.
    while (!linha.contains('\n') && p_.state() == QProcess::Running && !prazo.hasExpired()) {
        p_.waitForReadyRead(200);
        linha += p_.readAllStandardOutput();
    }
    // A line "X ca=Y" is cut at the marker: X is printed, and Y, four characters further on,
    // becomes the variable's value.
    const int ca = linha.indexOf(" ca=");
    if (!linha.contains('\n') || ca < 0) {
        erro = QStringLiteral("%1 não ficou pronto").arg(programa);
        return false;
    }
    if (qEnvironmentVariableIsSet("ERP_INTEGRACAO_CA")) caAnterior_ = qgetenv("ERP_INTEGRACAO_CA");
    qputenv("ERP_INTEGRACAO_CA", linha.mid(ca + 4).trimmed());
    trocouCa_ = true;
    Say(QString::fromUtf8(linha.left(ca)).trimmed());
    return true;
}

} // namespace host
