/*
 * Plays a land-monitoring service: a login gives a token, the token allows a producer to be
 * registered and a request to be opened, and the request's id then gives its status and its
 * report. Responde chooses by method and the last one or two parts of the path, under one mutex
 * that guards the tokens, the request ids and the counters. Most refusals are JSON bodies with a
 * message, so a caller must read the body to notice them.
 */
#include "support/FakeSmgeo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

namespace fake {

namespace {

// Anything but an array is written as an object, so a plain value would come out as "{}".
HttpAnswer Json(const QJsonValue &v) {
    const QByteArray corpo = v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
    return HttpAnswer::Body(corpo, "application/json");
}

} // namespace

bool FakeSmgeo::Atende(const SeenRequest &pedido) {
    // The slash after the name is required, and the segment may stand anywhere, so any base
    // address will do.
    return pedido.path.contains("/smgeo/");
}

HttpAnswer FakeSmgeo::Responde(const SeenRequest &pedido) {
    QMutexLocker trava(&mutex_);
    const QString caminho = QString::fromUtf8(pedido.path.left(pedido.path.indexOf('?') < 0 ? pedido.path.size()
                                                                                         : pedido.path.indexOf('?')));
    const QStringList partes = caminho.split('/', Qt::SkipEmptyParts);
    // On a path with fewer than two parts value() gives an empty text instead of failing.
    const QString ultimo = partes.value(partes.size() - 1), penultimo = partes.value(partes.size() - 2);
    const QJsonObject corpo = QJsonDocument::fromJson(pedido.body).object();
    // Taken once, so all dates within one answer agree.
    const QString agora = Agora().toString("yyyy-MM-dd HH:mm:ss");
    // Has to come before the token check, as a caller logging in has no token yet. Any non-empty
    // e-mail is accepted, and earlier tokens stay valid.
    if (pedido.method == "POST" && ultimo == "login") {
        if (corpo.value("email").toString().isEmpty())
            return Json(QJsonObject{{"message", "Usuário ou senha inválidos"}});
        const QString token = QStringLiteral("tok-smgeo-%1").arg(++login_);
        tokens_.insert(token);
        return Json(QJsonObject{{"X-Token", token}});
    }
    if (!tokens_.contains(QString::fromUtf8(pedido.Header("X-Token"))))
        return Json(QJsonObject{{"error", true}, {"message", "Token inválido ou expirado"}});
    if (pedido.method == "POST" && ultimo == "pecuarista") {
        const QString cpf = corpo.value("cpf").toString();
        // The refusal is the bare word FALSE, not JSON; the all-zero mask counts as no document.
        if (cpf.isEmpty() || cpf == "000.000.000-00") return HttpAnswer::Body("FALSE", "text/plain");
        return Json(QJsonArray{QJsonObject{{"id", 9001}, {"status", "Ativo"}}});
    }
    if (pedido.method == "POST" && ultimo == "solicitacao") {
        if (corpo.value("propriedade").toString().isEmpty() || corpo.value("pecuarista").toString().isEmpty())
            return Json(QJsonObject{{"error", true}, {"message", "Propriedade ou pecuarista não informado"}});
        const qint64 id = proxima_++;
        // Only the id is kept, since the later answers are built from it and from fixed texts.
        solicitacoes_.insert(id);
        return Json(QJsonObject{{"error", false},
                                {"insert_id", double(id)},
                                {"status_solicitacao", "0"},
                                {"data_solicitacao", agora},
                                {"status", "Aberta"}});
    }
    if (pedido.method == "GET" && (penultimo == "solicitacao" || penultimo == "monitoramento")) {
        const qint64 id = ultimo.toLongLong();
        // An id that was not given here yields an empty list, not an error.
        if (!solicitacoes_.contains(id)) return Json(QJsonArray{});
        // A request is opened with status "0" and is already answered, with "2", at its first
        // query; there is no waiting state in between.
        if (penultimo == "solicitacao")
            return Json(QJsonArray{QJsonObject{
                {"status", "Respondida"}, {"status_solicitacao", "2"}, {"parecer", ""}, {"data_conclusao", agora}}});
        // The values that vary come from the id and the clock: request 26 gives id "40026",
        // "SMBA-26", hash "0x1a" and a report named 26.pdf.
        return Json(QJsonArray{QJsonObject{
            {"id", QString::number(id + 40000)},
            {"situacao", "1"},
            {"biomas", "Amazônia"},
            {"latitude", "-3.2041"},
            {"longitude", "-52.2111"},
            {"coordenadas_alteradas", "N"},
            {"tipo_monitoramento", "Socioambiental"},
            {"data_monitoramento", agora},
            {"analista", "Analista Demonstração"},
            {"anotacoes", "Sem sobreposição com áreas embargadas"},
            {"status", "Concluído"},
            {"latitudeDecimal", -3.2041},
            {"longitudeDecimal", -52.2111},
            {"id_smba", QString("SMBA-%1").arg(id)},
            {"nao_teve_comercializacao", "0"},
            {"data_cadastro_partida", agora},
            {"user_alteracao_partida", "analista"},
            {"blockChainHash", QString("0x%1").arg(id, 0, 16)},
            {"analise_cartografica_complemento", "Imagens de satélite do período"},
            {"analise_cartografica_parecer", "Regular"},
            {"parecer", "Liberado para compra"},
            {"PDF", QStringLiteral("https://127.0.0.1:8443/smgeo/laudos/%1.pdf").arg(id)}}});
    }
    // Also reached by a known resource called with another method.
    return HttpAnswer::Status(404, R"({"message":"Recurso desconhecido"})", "application/json");
}

} // namespace fake
