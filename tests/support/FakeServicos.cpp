/*
 * Plays a reclassification webhook, a token endpoint and a card checkout over one table of payment
 * links. Responde splits the path, answers the first two itself and passes everything else to
 * Checkout. A link and its order are one record: it starts at status 0, becomes an order when its
 * payments are first queried, and then moves by capture and void. Responde holds the mutex for the
 * whole request, Checkout included, so the private methods rely on it and must not lock again.
 */
#include "support/FakeServicos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace fake {

namespace {

// 360 hours are 15 days, counted from the creation or the last change of a link.
const int kValidadeHoras = 360;

// Other statuses used here, such as 404 and 405, keep the reason that HttpAnswer::Status gives
// them.
HttpAnswer Json(int status, const QJsonObject &o) {
    HttpAnswer a = HttpAnswer::Status(status, QJsonDocument(o).toJson(QJsonDocument::Compact),
                                      "application/json; charset=utf-8");
    if (status == 200) a.reason = "OK";
    else if (status == 201) a.reason = "Created";
    else if (status == 400) a.reason = "Bad Request";
    else if (status == 401) a.reason = "Unauthorized";
    return a;
}

HttpAnswer Mensagem(int status, const QString &mensagem) {
    return Json(status, QJsonObject{{"message", mensagem}});
}

QString Data(const QDateTime &d) {
    return d.toString("yyyy-MM-ddTHH:mm:ss");
}

// Read answers carry the status as a name, while capture and void return the number. A number
// outside 1 to 8, which DefineStatus accepts, reads as "Pending".
QString NomeStatus(int status) {
    switch (status) {
    case 1: return "Pending";
    case 2: return "Paid";
    case 3: return "Denied";
    case 4: return "Expired";
    case 5: return "Voided";
    case 6: return "Not Finished";
    case 7: return "Authorized";
    case 8: return "Chargeback";
    default: return "Pending";
    }
}

// A price in cents, as text or number; -1 when it is none.
qint64 Centavos(const QJsonValue &v) {
    // A number with a fraction, such as 19.5, gives -1, as does the text "19,90"; "1990" gives
    // 1990.
    if (v.isDouble()) return v.toInteger(-1);
    bool ok = false;
    const qint64 c = v.toString().toLongLong(&ok);
    return ok ? c : -1;
}

} // namespace

// A random prefix of five hex digits, so that ids of different runs are unlikely to collide.
FakeServicos::FakeServicos()
    : prefixo_(QString::number(QRandomGenerator::global()->bounded(0x10000, 0xfffff), 16)) {}

std::function<HttpAnswer(const SeenRequest &)> FakeServicos::Responder() {
    return [this](const SeenRequest &r) { return Responde(r); };
}

// An unknown number changes nothing. A status set before the first payments query survives it,
// which lets a test have a link denied, for example with 3.
void FakeServicos::DefineStatus(const QString &orderNumber, int status) {
    QMutexLocker lock(&mutex_);
    if (Link *l = PorPedido(orderNumber)) l->status = status;
}

// The table is keyed by link id, so an order is found by a scan. The pointer is good only while
// the mutex is held and the table is not changed.
FakeServicos::Link *FakeServicos::PorPedido(const QString &orderNumber) {
    for (auto it = links_.begin(); it != links_.end(); ++it)
        if (it->orderNumber == orderNumber) return &*it;
    return nullptr;
}

QByteArray FakeServicos::LinkJson(const Link &l) const {
    return QJsonDocument(QJsonObject{{"id", l.id},
                                     {"shortUrl", l.shortUrl},
                                     {"type", "Asset"},
                                     {"name", l.nome},
                                     {"price", l.preco},
                                     {"expirationDate", Data(l.expira)}})
        .toJson(QJsonDocument::Compact);
}

HttpAnswer FakeServicos::Responde(const SeenRequest &pedido) {
    const int q = pedido.path.indexOf('?');
    const QString caminho = QString::fromUtf8(q < 0 ? pedido.path : pedido.path.left(q));
    QHash<QString, QString> query;
    if (q >= 0)
        for (const auto &[k, v] : QUrlQuery(QString::fromUtf8(pedido.path.mid(q + 1))).queryItems())
            query.insert(k, v);
    // Empty parts are dropped, so doubled or trailing slashes do not matter. Reads past the end
    // through value() give an empty text, which the checks below rely on for short paths.
    const QStringList partes = caminho.split('/', Qt::SkipEmptyParts);
    QMutexLocker lock(&mutex_);
    if (pedido.method == "POST" && partes.value(partes.size() - 1) == "reclassificacao") {
        const QJsonObject doc = QJsonDocument::fromJson(pedido.body).object();
        if (!doc.contains("documento"))
            return Json(400, QJsonObject{{"status", "ERRO"}, {"message", "Documento não informado"}});
        return Json(200, QJsonObject{{"status", "OK"}, {"message", "Reclassificação recebida"}});
    }
    if (pedido.method == "POST" && partes.value(partes.size() - 1) == "token") {
        if (!pedido.Header("Authorization").startsWith("Basic ")) return Mensagem(401, "Unauthorized");
        // Tokens and links draw from the same counter, so link numbers may have gaps. The lifetime
        // is only reported; no token is expired here.
        return Json(201, QJsonObject{{"access_token", QString("fk-%1-%2").arg(prefixo_).arg(++numero_)},
                                     {"token_type", "bearer"},
                                     {"expires_in", 1200}});
    }
    return Checkout(pedido, partes, query);
}

HttpAnswer FakeServicos::Checkout(const SeenRequest &pedido, const QStringList &partes,
                                  const QHash<QString, QString> &query) {
    // any token this fake hands out, also by an earlier run of it
    if (!pedido.Header("Authorization").startsWith("Bearer fk-")) return Mensagem(401, "Unauthorized");
    // The last occurrence counts, so a base address may itself contain these words.
    const int produtos = partes.lastIndexOf("products"), ordens = partes.lastIndexOf("orders");
    const QDateTime agora = Agora();
    if (produtos >= 0) {
        const QString id = partes.value(produtos + 1);
        const bool pagamentos = partes.value(produtos + 2) == "payments";
        // The && binds first: a POST without an id creates, a PUT with an id changes, and a PUT on
        // the payments falls through to the 405 below.
        if (id.isEmpty() && pedido.method == "POST" || !id.isEmpty() && pedido.method == "PUT" && !pagamentos) {
            const QJsonObject doc = QJsonDocument::fromJson(pedido.body).object();
            const qint64 preco = Centavos(doc.value("price"));
            if (doc.value("name").toString().isEmpty() || preco <= 0)
                return Mensagem(400, "The name and a price in cents are required");
            Link l;
            if (id.isEmpty()) {
                l.id = QString("lk-%1-%2").arg(prefixo_).arg(++numero_);
                // Reuses the number just drawn, so link "lk-<prefix>-5" has order "on-<prefix>-5".
                l.orderNumber = QString("on-%1-%2").arg(prefixo_).arg(numero_);
                l.shortUrl = "https://" + QString::fromUtf8(pedido.Header("Host")) + "/pagar/" + l.id;
                l.criado = agora;
            } else if (!links_.contains(id)) {
                return HttpAnswer::Status(404);
            } else {
                // Starting from the stored link keeps its id, order number, creation date and
                // status; only name, price and expiry are replaced.
                l = links_.value(id);
            }
            l.nome = doc.value("name").toString();
            l.preco = preco;
            l.expira = agora.addSecs(kValidadeHoras * 3600);
            links_.insert(l.id, l);
            return Json(id.isEmpty() ? 201 : 200, QJsonDocument::fromJson(LinkJson(l)).object());
        }
        if (!links_.contains(id)) return HttpAnswer::Status(404);
        // A reference into the table, so the payment below is stored at once. It is dead after the
        // removal, which also makes the order unknown.
        Link &l = links_[id];
        if (pedido.method == "DELETE" && !pagamentos) {
            links_.remove(id);
            HttpAnswer a = HttpAnswer::Status(204);
            a.reason = "No Content";
            return a;
        }
        if (pedido.method != "GET") return Mensagem(405, "Method not allowed");
        if (!pagamentos) return Json(200, QJsonDocument::fromJson(LinkJson(l)).object());
        if (l.status == 0) l.status = 7; // the buyer paid the link
        const QJsonObject pagamento{{"$id", "3"},
                                    {"price", l.preco},
                                    {"numberOfPayments", 1},
                                    {"createdDate", Data(l.criado)},
                                    {"status", NomeStatus(l.status)}};
        const QJsonObject ordem{{"$id", "2"}, {"orderNumber", l.orderNumber}, {"createdDate", Data(l.criado)},
                                {"payment", pagamento}};
        return Json(200, QJsonObject{{"$id", "1"},
                                     {"productId", l.id},
                                     {"createdDate", Data(l.criado)},
                                     {"orders", QJsonArray{ordem}}});
    }
    if (ordens >= 0) {
        Link *l = PorPedido(partes.value(ordens + 1));
        // An order that nobody has paid yet does not exist for the checkout.
        if (!l || l->status == 0) return HttpAnswer::Status(404);
        const QString acao = partes.value(ordens + 2);
        if (pedido.method == "GET" && acao.isEmpty()) {
            const QJsonObject item{{"name", l->nome}, {"unitPrice", l->preco}, {"quantity", 1}, {"type", "Asset"}};
            return Json(200,
                        QJsonObject{{"orderNumber", l->orderNumber},
                                    {"cart", QJsonObject{{"items", QJsonArray{item}}}},
                                    {"payment", QJsonObject{{"status", NomeStatus(l->status)},
                                                            {"createdDate", Data(l->criado)},
                                                            {"finishedDate", Data(l->criado.addSecs(60))},
                                                            {"brand", "Visa"},
                                                            {"authorizationCode", "A" + l->orderNumber.right(5)}}}});
        }
        if (pedido.method != "PUT" || (acao != "capture" && acao != "void")) return Mensagem(405, "Method not allowed");
        // Without "amount" the full price is meant. A smaller amount is accepted but not recorded,
        // and the status moves just as for the full one.
        qint64 valor = l->preco;
        if (query.contains("amount")) {
            bool ok = false;
            valor = query.value("amount").toLongLong(&ok);
            if (!ok || valor <= 0) return Mensagem(400, "Invalid amount");
        }
        if (valor > l->preco) return Mensagem(400, "Amount greater than the authorized");
        // Capture works from 7, void from 7 or 2. From any other status nothing changes and the
        // answer still succeeds with the current one: capturing a voided order returns 5.
        if (acao == "capture" && l->status == 7) {
            l->status = 2;
        } else if (acao == "void" && (l->status == 7 || l->status == 2)) {
            l->status = 5;
        }
        return Json(200, QJsonObject{{"success", true}, {"status", l->status}});
    }
    return Mensagem(404, "Not found");
}

} // namespace fake
