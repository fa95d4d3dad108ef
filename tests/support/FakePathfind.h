// The PathFind trip-monitoring service as the trip-monitoring screen reads
// it, kept in memory, for the tests and the demo's stand-in (fake-services).
// Requests are told apart by the end of their path under a "/pathfind/"
// segment, so the service may sit under any base address:
//   POST .../login                        {"token":...} for a JSON login with
//                                         operationCode, userCode and uuid, else 401
//   POST .../carregamento/confirmar       200 for [{"idRoute":..,"pois":[..]}]
//   POST .../rotas/{id}/liberacao         202: the release asked
//   GET  .../rotas/{id}/liberacao         {"status":"DONE"} once asked, else "PENDING"
//   POST .../rotas/{id}/liberacao/reverter  {"status":"REVERTED"}
// Every call but the login's needs a bearer token this fake handed out.
#pragma once

#include "support/FakeHttpServer.h"

#include <QMutex>
#include <QSet>

namespace fake {

class FakePathfind {
public:
    // Thread-safe: FakeHttpServer calls it from its own thread.
    HttpAnswer Responde(const SeenRequest &pedido);
    // True for the paths this fake serves (a "/pathfind/" segment).
    static bool Atende(const SeenRequest &pedido);

private:
    QMutex mutex_;
    QSet<QByteArray> tokens_;
    QSet<QByteArray> liberacoes_;
    quint64 login_ = 0;
};

} // namespace fake
