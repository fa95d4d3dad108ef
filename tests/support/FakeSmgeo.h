// The livestock geo-monitoring service as the client reads it, kept in
// memory, for the demo's stand-in (fake-services). Requests are told apart
// by the end of their path, so the service may sit under any base address:
//   POST .../login                 {"X-Token":...} for an e-mail, else {"message":...}
//   POST .../pecuarista            [{"id","status"}] for a CPF, "FALSE" for 000.000.000-00
//   POST .../solicitacao           a new request: insert_id, status_solicitacao "0"
//   GET  .../solicitacao/{id}      [{"status","status_solicitacao":"2",...}] ([] when unknown)
//   GET  .../monitoramento/{id}    [{...the monitoring, "situacao":"1", "PDF"}] ([] when unknown)
// Every call but the login's needs a token this fake handed out.
#pragma once

#include "support/FakeHttpServer.h"

#include <QDateTime>
#include <QMutex>
#include <QSet>

#include <functional>

namespace fake {

class FakeSmgeo {
public:
    // Thread-safe: FakeHttpServer calls it from its own thread.
    HttpAnswer Responde(const SeenRequest &pedido);
    // True for the paths this fake serves (a "/smgeo/" segment).
    static bool Atende(const SeenRequest &pedido);
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };

private:
    QMutex mutex_;
    QSet<QString> tokens_;
    QSet<qint64> solicitacoes_;
    qint64 proxima_ = 5001;
    quint64 login_ = 0;
};

} // namespace fake
