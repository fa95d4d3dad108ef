/*
 * Plays a JSON service that hands out tokens at login and remembers for which routes a release was
 * asked. Responde reduces the path to what follows the base address, serves the login first,
 * demands a known bearer token for the rest, and then matches method and path, ending in 404.
 * Tokens, releases and the login count are shared by all callers, so the mutex is held for the
 * whole call.
 */
#include "support/FakePathfind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fake {

namespace {

HttpAnswer Json(int status, const QByteArray &corpo) {
    HttpAnswer a = HttpAnswer::Status(status, corpo, "application/json");
    if (status == 202) a.reason = "Accepted";
    return a;
}

} // namespace

bool FakePathfind::Atende(const SeenRequest &pedido) {
    return pedido.path.contains("/pathfind/");
}

HttpAnswer FakePathfind::Responde(const SeenRequest &pedido) {
    QMutexLocker trava(&mutex_);
    // The query is cut off first, then the base address. Adding 9, one less than the length of
    // "/pathfind/", keeps the slash: "/x/pathfind/login" becomes "/login". The path must have
    // passed Atende.
    QByteArray caminho = pedido.path;
    const int q = caminho.indexOf('?');
    if (q >= 0) caminho.truncate(q);
    caminho = caminho.mid(caminho.indexOf("/pathfind/") + 9);
    // The leading slash makes the first part empty: "/rotas/42/liberacao" gives four parts with
    // the id at index 2, and "/reverter" makes a fifth.
    const QList<QByteArray> partes = caminho.split('/');

    if (pedido.method == "POST" && caminho == "/login") {
        const QJsonObject o = QJsonDocument::fromJson(pedido.body).object();
        // Each field must be a non-empty JSON string; a number reads as empty and gets 401. The
        // values are not compared with anything.
        for (const char *campo : {"operationCode", "userCode", "uuid"})
            if (o.value(QLatin1String(campo)).toString().isEmpty()) return Json(401, R"({"message":"invalid login"})");
        // The counter makes each login's token distinct, and earlier tokens stay valid.
        const QByteArray token = "pf-" + QByteArray::number(++login_) + "-a1b2c3";
        tokens_.insert(token);
        return Json(200, R"({"token":")" + token + R"(","expiresIn":7200})");
    }
    const QByteArray autorizacao = pedido.Header("Authorization");
    if (!autorizacao.startsWith("Bearer ") || !tokens_.contains(autorizacao.mid(7)))
        return Json(401, R"({"message":"unauthorized"})");

    if (pedido.method == "POST" && caminho == "/carregamento/confirmar") {
        // Exactly one item is accepted, with idRoute as a non-empty string; "pois" may be an empty
        // array. Nothing is stored.
        const QJsonArray a = QJsonDocument::fromJson(pedido.body).array();
        if (a.size() != 1 || a.first().toObject().value("idRoute").toString().isEmpty() ||
            !a.first().toObject().value("pois").isArray())
            return Json(400, R"({"message":"invalid body"})");
        return Json(200, R"({"message":"loading confirmed"})");
    }
    // /rotas/{id}/liberacao[/reverter]
    if (partes.size() >= 4 && partes[1] == "rotas" && partes[3] == "liberacao") {
        const QByteArray rota = partes[2];
        if (partes.size() == 5 && partes[4] == "reverter" && pedido.method == "POST") {
            // Succeeds as well for a route whose release was not asked; the next GET then says
            // PENDING.
            liberacoes_.remove(rota);
            return Json(200, R"({"status":"REVERTED"})");
        }
        if (partes.size() == 4 && pedido.method == "POST") {
            liberacoes_.insert(rota);
            return Json(202, R"({"message":"release requested"})");
        }
        if (partes.size() == 4 && pedido.method == "GET")
            return Json(200, liberacoes_.contains(rota) ? R"({"status":"DONE"})" : R"({"status":"PENDING"})");
    }
    return Json(404, R"({"message":"not found"})");
}

} // namespace fake
