/*
 * Gives canned answers for registering, querying and printing bank slips. It keeps no state: the
 * integration id is derived from the slip number, and the print protocol is fixed, so the calls
 * work in any order and need no lock.
 */
#include "support/FakePlugBoleto.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fake {

namespace {

HttpAnswer Json(const QJsonObject &o) {
    return HttpAnswer::Body(QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json");
}

} // namespace

bool FakePlugBoleto::Atende(const SeenRequest &pedido) {
    return pedido.path.startsWith("/api/v1/boletos");
}

HttpAnswer FakePlugBoleto::Responde(const SeenRequest &r) {
    const QString caminho = QString::fromUtf8(r.path);
    if (r.method == "POST" && caminho == "/api/v1/boletos/lote") {
        // Taken from the first slip of the array: a TituloNossoNumero of "123" comes back as
        // "ID-123". It must be a JSON string, as a number reads as empty.
        const QString nosso =
            QJsonDocument::fromJson(r.body).array().at(0).toObject().value("TituloNossoNumero").toString();
        return Json({{"_dados", QJsonObject{{"_sucesso", QJsonArray{QJsonObject{{"idintegracao", "ID-" + nosso}}}},
                                            {"_falha", QJsonArray{}}}}});
    }
    // The path is compared with its query included, so the parameter name must match in case and
    // come first.
    if (r.method == "GET" && caminho.startsWith("/api/v1/boletos?IdIntegracao=")) {
        QJsonArray dados;
        // Everything after the first "=" is the list: "ID-1,ID-2" gives two entries in that order.
        // An id is not checked against earlier registrations.
        for (const QString &id : caminho.section('=', 1).split(','))
            dados.append(QJsonObject{{"idintegracao", id}, {"situacao", "REGISTRADO"}});
        return Json({{"_dados", dados}});
    }
    if (r.method == "POST" && caminho == "/api/v1/boletos/impressao/lote")
        return Json({{"_dados", QJsonObject{{"protocolo", "P-77"}}}});
    if (r.method == "GET" && caminho == "/api/v1/boletos/impressao/lote/P-77")
        return HttpAnswer::Body("%PDF-1.4 lote\n", "application/pdf");
    return HttpAnswer::Status(404);
}

} // namespace fake
