/*
 * Reports Qt objects used from the wrong thread, drawing on two sources, sent events and Qt's own
 * warnings. Both end in one function that either records the breach or fails the running test,
 * depending on whether an Esperadas is alive. The mutex guards that count, the tally and the last
 * text, since breaches can come from several threads.
 */
#include "support/ThreadChecks.h"

#include <QMutex>
#include <QThread>
#include <gtest/gtest.h>


namespace threadcheck {

namespace {

bool ligadas_ = false;
QtMessageHandler anterior_ = nullptr;
QMutex mutex_;
int esperando_ = 0, quantas_ = 0;
QString ultima_;

void Quebra(const QString &texto) {
    {
        QMutexLocker l(&mutex_);
        if (esperando_ > 0) {
            ++quantas_;
            ultima_ = texto;
            return;
        }
    }
    // Reached only after the inner block has released the mutex, so reporting the failure never
    // holds it.
    ADD_FAILURE() << "thread check: " << texto.toStdString();
}

// Qt's own warnings of an object used outside its thread.
bool AvisoDeThread(const QString &m) {
    static const char *const marcas[] = {"different thread", "another thread", "outside the GUI thread",
                                         "in the GUI thread", "from a different thread"};
    for (const char *marca : marcas)
        if (m.contains(QLatin1String(marca), Qt::CaseInsensitive)) return true;
    return false;
}

void Mensagem(QtMsgType tipo, const QMessageLogContext &ctx, const QString &m) {
    if (tipo != QtDebugMsg && tipo != QtInfoMsg && AvisoDeThread(m)) Quebra(m);
    // Matched or not, the message still goes on to the handler that was installed before.
    if (anterior_) anterior_(tipo, ctx, m);
}

} // namespace

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv) {
    ligadas_ = !qEnvironmentVariableIsEmpty("ERP_VERIFICA_THREADS");
    if (ligadas_) anterior_ = qInstallMessageHandler(Mensagem);
}

Aplicacao::~Aplicacao() {
    // Runs before the QApplication base is destroyed, so warnings from that teardown bypass
    // Mensagem.
    if (ligadas_) qInstallMessageHandler(anterior_);
}

bool Aplicacao::notify(QObject *receiver, QEvent *event) {
    // the check Qt's debug build makes before delivering a sent event
    if (ligadas_ && receiver && receiver->thread() && receiver->thread() != QThread::currentThread())
        Quebra(QStringLiteral("event %1 sent to %2 (%3) from a thread that does not own it")
                   .arg(int(event->type()))
                   .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName()));
    // A breach is reported but the event is still delivered.
    return QApplication::notify(receiver, event);
}

bool Ligadas() { return ligadas_; }

Esperadas::Esperadas() {
    QMutexLocker l(&mutex_);
    ++esperando_;
    // Nested instances share one tally: opening a second after two breaches drops the first one's
    // count to 0.
    quantas_ = 0;
    ultima_.clear();
}

Esperadas::~Esperadas() {
    QMutexLocker l(&mutex_);
    --esperando_;
}

int Esperadas::Quantas() const {
    QMutexLocker l(&mutex_);
    return quantas_;
}

QString Esperadas::Ultima() const {
    QMutexLocker l(&mutex_);
    return ultima_;
}

} // namespace threadcheck
