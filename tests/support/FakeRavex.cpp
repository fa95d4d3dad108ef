/*
 * Simulates a logistics service: trips with their deliveries, invoices and items, the master
 * records they refer to, and the routes a test or demo puts in. Responde checks the token, then
 * handles the trip tree itself and passes routes to Rotas and the other paths to Cadastros.
 * Records are linked by the parent id in each Registro, and new ids come from one counter.
 * Responde locks the mutex for the whole call, so Cria, Rotas and Cadastros must run under that
 * lock and not take it again.
 */
#include "support/FakeRavex.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>

namespace fake {

namespace {

HttpAnswer Json(int status, const QJsonObject &o) {
    return HttpAnswer::Status(status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json");
}

// "success" is the text "true", not a JSON boolean.
HttpAnswer Sucesso(const QJsonValue &dados) {
    return Json(200, QJsonObject{{"success", "true"}, {"data", dados}});
}

// A refusal by the business rules still travels as HTTP 200, told apart by "success":"false"; 401
// and 404 are kept for a failed login or token and for unserved paths.
HttpAnswer Recusa(const QString &mensagem) {
    return Json(200, QJsonObject{{"success", "false"}, {"data", QJsonValue::Null}, {"message", mensagem}});
}

// A key of the body as text (a string or a number).
QString Texto(const QJsonObject &o, const char *chave) {
    // With 17 digits an id such as 1234567 stays "1234567", where the default precision of 6 would
    // give "1.23457e+06". A missing key, null or boolean gives an empty string.
    const QJsonValue v = o.value(QLatin1String(chave));
    return v.isDouble() ? QString::number(v.toDouble(), 'g', 17) : v.toString();
}

// A list as the routing answers it: "success" before "data" (a reader that
// searches depth first would not get past an empty list).
HttpAnswer SucessoLista(const QJsonArray &lista) {
    // Put together by hand because QJsonObject sorts its keys and would write "data" first.
    return HttpAnswer::Status(200, "{\"success\":\"true\",\"data\":" + QJsonDocument(lista).toJson(QJsonDocument::Compact) + "}",
                              "application/json");
}

} // namespace

bool FakeRavex::Atende(const SeenRequest &pedido) {
    return pedido.path.contains("/ravex/");
}

// Stores a record under the next id and answers with that id. The caller holds the mutex; pai is 0
// for a record without a parent. As all maps draw from one counter, an id found in one map is not
// in another, and 0 is not handed out.
HttpAnswer FakeRavex::Cria(QMap<qint64, Registro> &onde, qint64 pai, const QString &chave) {
    const qint64 id = ++proximo_;
    onde.insert(id, Registro{pai, chave});
    return Sucesso(id);
}

void FakeRavex::Transportadora(const QString &documento, qint64 id) {
    QMutexLocker trava(&mutex_);
    // A second call with the same document replaces the id.
    transportadoras_.insert(documento, id);
}

void FakeRavex::Reinicia() {
    QMutexLocker trava(&mutex_);
    // Tokens, the login count and the carriers set through Transportadora are left alone, so a
    // client that has logged in can go on with its token.
    viagens_.clear();
    entregas_.clear();
    notas_.clear();
    itens_.clear();
    cadastros_.clear();
    pedidos_.clear();
    cidades_.clear();
    rotas_.clear();
    // The counter is raised before use, so the first record after this gets 5001.
    proximo_ = 5000;
}

HttpAnswer FakeRavex::Responde(const SeenRequest &pedido) {
    QMutexLocker trava(&mutex_);
    QByteArray caminho = pedido.path;
    const int q = caminho.indexOf('?');
    const QByteArray consulta = q >= 0 ? caminho.mid(q + 1) : QByteArray();
    if (q >= 0) caminho.truncate(q);
    // Adding 6 keeps the slash that ends "/ravex/"; the empty part it makes is dropped below,
    // together with those from doubled or trailing slashes.
    caminho = caminho.mid(caminho.indexOf("/ravex/") + 6);
    QList<QByteArray> partes = caminho.split('/');
    partes.removeAll(QByteArray());
    // Decoded only after the split, so an escaped slash stays inside its part:
    // "identificador/A%2F1" gives the key "A/1", not a further level.
    for (QByteArray &p : partes) p = QByteArray::fromPercentEncoding(p);

    // Served before the token check, as this call is where a token comes from. The body is form
    // data, not JSON, and the user and password need only be non-empty.
    if (pedido.method == "POST" && partes == QList<QByteArray>{"token"}) {
        const QUrlQuery form(QString::fromUtf8(pedido.body));
        if (form.queryItemValue("grant_type") != "password" || form.queryItemValue("username").isEmpty() ||
            form.queryItemValue("password").isEmpty())
            return Json(401, QJsonObject{{"error", "invalid_grant"}});
        const QByteArray token = "rvx-" + QByteArray::number(++login_) + "-9f8e7d";
        tokens_.insert(token);
        return Json(200, QJsonObject{{"access_token", QString::fromLatin1(token)}, {"token_type", "bearer"},
                                     {"expires_in", 7199}});
    }
    const QByteArray autorizacao = pedido.Header("Authorization");
    if (!autorizacao.startsWith("Bearer ") || !tokens_.contains(autorizacao.mid(7)))
        return Json(401, QJsonObject{{"message", "Authorization has been denied for this request."}});
    const QJsonObject corpo = QJsonDocument::fromJson(pedido.body).object();
    const int n = int(partes.size());
    // value(0) gives an empty part when nothing follows "/ravex/", where [0] would be out of
    // range; such a request goes to Cadastros and ends in 404.
    if (partes.value(0) == "rotas") return Rotas(pedido.method, partes, consulta);
    if (partes.value(0) != "viagens-faturadas") return Cadastros(pedido.method, partes, corpo);

    // Text that is not a number gives 0, which is not a stored id, so the lookups below refuse it.
    const qint64 viagem = n >= 2 ? partes[1].toLongLong() : 0;

    // Must come before the check for a living trip, because "identificador" stands where the trip
    // id would be. If trips share an identifier, the lowest id is found, as the map is ordered by
    // id.
    if (pedido.method == "GET" && n == 3 && partes[1] == "identificador") {
        for (auto it = viagens_.cbegin(); it != viagens_.cend(); ++it)
            if (it->chave == QString::fromUtf8(partes[2]))
                return Sucesso(QJsonObject{{"id", it.key()}, {"identificador", it->chave}});
        return Recusa("Viagem nao encontrada");
    }
    if (pedido.method == "POST" && n == 1) {
        const QString identificador = Texto(corpo, "identificador");
        if (identificador.isEmpty()) return Recusa("identificador obrigatorio");
        return Cria(viagens_, 0, identificador);
    }
    // From here on, paths with three or more parts can rely on the trip being there; an unknown
    // trip is refused before the rest of the path is judged.
    if (n >= 3 && !viagens_.contains(viagem)) return Recusa("Viagem nao encontrada");
    if (pedido.method == "PUT" && n == 3 && partes[2] == "cancelar") {
        // Must be a JSON number; a numeric string is refused.
        if (!corpo.value("motivoId").isDouble()) return Recusa("motivoId obrigatorio");
        viagens_.remove(viagem);
        // Removes the trip's whole tree from the inside out: items are erased while their
        // invoice's key can still be read, then the invoice, then the delivery. erase returns the
        // next entry, so the loops step forward themselves only when nothing was erased.
        for (auto e = entregas_.begin(); e != entregas_.end();) {
            if (e->pai != viagem) {
                ++e;
                continue;
            }
            for (auto nf = notas_.begin(); nf != notas_.end();) {
                if (nf->pai != e.key()) {
                    ++nf;
                    continue;
                }
                for (auto i = itens_.begin(); i != itens_.end();) i = i->pai == nf.key() ? itens_.erase(i) : ++i;
                nf = notas_.erase(nf);
            }
            e = entregas_.erase(e);
        }
        return Sucesso(viagem);
    }
    if (n < 3 || partes[2] != "entregas") return Json(404, QJsonObject{{"message", "not found"}});
    if (pedido.method == "GET" && n == 5 && partes[3] == "ponto-referencia") {
        for (auto it = entregas_.cbegin(); it != entregas_.cend(); ++it)
            if (it->pai == viagem && it->chave == QString::fromUtf8(partes[4]))
                return Sucesso(QJsonObject{{"id", it.key()}, {"pontoReferenciaId", it->chave}});
        return Recusa("Entrega nao encontrada");
    }
    // The reference point is stored as text, without checking that it is given or registered.
    if (pedido.method == "POST" && n == 3) return Cria(entregas_, viagem, Texto(corpo, "pontoReferenciaId"));
    const qint64 entrega = n >= 4 ? partes[3].toLongLong() : 0;
    // contains is tested first because [] on a QMap would insert an empty record for an unknown
    // id. The parent test keeps a delivery from being reached through another trip.
    if (!entregas_.contains(entrega) || entregas_[entrega].pai != viagem) return Recusa("Entrega nao encontrada");
    if (pedido.method == "POST" && n == 5 && partes[4] == "notas-fiscais") {
        if (Texto(corpo, "numero").isEmpty()) return Recusa("numero obrigatorio");
        return Cria(notas_, entrega, Texto(corpo, "numero"));
    }
    const qint64 nota = n >= 6 ? partes[5].toLongLong() : 0;
    if (pedido.method == "POST" && n == 7 && partes[4] == "notas-fiscais" && partes[6] == "itens") {
        // The same order of tests as for the delivery: existence before [], then the parent.
        if (!notas_.contains(nota) || notas_[nota].pai != entrega) return Recusa("Nota fiscal nao encontrada");
        return Cria(itens_, nota, Texto(corpo, "referenciaItem"));
    }
    return Json(404, QJsonObject{{"message", "not found"}});
}

// Stored in UTC for comparison with the requested period, and kept in the order added, which is
// the order the list is answered in. Takes the lock itself, so it must not be called with the
// mutex held.
void FakeRavex::Rota(const QDateTime &quando, const QJsonObject &rota, const QJsonArray &itens) {
    QMutexLocker trava(&mutex_);
    rotas_ << Rota_{quando.toUTC(), rota, itens};
}

void FakeRavex::RotasDemonstracao() {
    // Local time, which Rota converts; the second route lies one hour after the first. Calling
    // this twice adds both routes twice.
    const QDateTime dia(QDate(2026, 12, 27), QTime(9, 0, 0));
    auto rota = [](qint64 id, double metros) {
        return QJsonObject{{"id", id}, {"distanciaAjustadaemMetros", metros},
                           {"veiculo", QJsonObject{{"Placa", "QAC-5D32"}}}};
    };
    auto item = [](qint64 pedido, qint64 ordem) {
        return QJsonObject{{"pedido", QJsonObject{{"numero", pedido}, {"ordemCarregamento", ordem}}}};
    };
    Rota(dia, rota(77001, 412500), QJsonArray{item(9985, 1)});
    Rota(dia.addSecs(3600), rota(77002, 18250.5), QJsonArray{item(9986, 1)});
}

HttpAnswer FakeRavex::Rotas(const QByteArray &metodo, const QList<QByteArray> &partes, const QByteArray &consulta) {
    if (metodo != "GET") return Json(404, QJsonObject{{"message", "not found"}});
    if (partes.size() == 1) {
        const QUrlQuery q(QString::fromLatin1(consulta));
        // Accepts only a time ending in "Z"; any other text, or a missing parameter, gives an
        // invalid time and the period is refused. FullyDecoded turns an escaped "%3A" back into a
        // colon before parsing.
        auto instante = [&q](const char *nome) {
            const QString texto = q.queryItemValue(QLatin1String(nome), QUrl::FullyDecoded);
            return texto.endsWith('Z') ? QDateTime::fromString(texto, Qt::ISODateWithMs) : QDateTime();
        };
        const QDateTime inicio = instante("pDataInicial"), fim = instante("pDataFinal");
        if (!inicio.isValid() || !fim.isValid() || fim <= inicio) return Recusa("Periodo invalido");
        QJsonArray lista;
        // The start counts and the end does not: a route at 09:00Z is absent from 08:00Z-09:00Z
        // and present in 09:00Z-10:00Z, so adjoining periods return it once. No match is a success
        // with an empty list.
        for (const Rota_ &r : rotas_)
            if (r.quando >= inicio && r.quando < fim) lista.append(r.rota);
        return SucessoLista(lista);
    }
    if (partes.size() == 3 && partes[2] == "itens") {
        // The id is compared as text, so a route's numeric 77001 matches the path part "77001".
        // The first route with the id is used.
        for (const Rota_ &r : rotas_)
            if (Texto(r.rota, "id") == QString::fromUtf8(partes[1])) return SucessoLista(r.itens);
        return Recusa("Rota nao encontrada");
    }
    return Json(404, QJsonObject{{"message", "not found"}});
}

HttpAnswer FakeRavex::Cadastros(const QByteArray &metodo, const QList<QByteArray> &partes, const QJsonObject &corpo) {
    static const QSet<QByteArray> ufs{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                      "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    const int n = int(partes.size());
    if (metodo == "POST" && n == 1) {
        // The field each collection requires, which is also stored as the record's key; a
        // collection not listed gives a null pointer and so 404.
        static const QMap<QByteArray, const char *> chaves{
            {"grupos-referencia", "nome"}, {"pontos-referencia", "codigo"}, {"produtos", "codigo"}, {"pedidos", "numero"},
            {"tipos-veiculo", "nome"},      {"veiculos", "placa"}};
        const char *chave = chaves.value(partes[0]);
        if (!chave) return Json(404, QJsonObject{{"message", "not found"}});
        if (Texto(corpo, chave).isEmpty()) return Recusa(QStringLiteral("%1 obrigatorio").arg(QLatin1String(chave)));
        // Orders have a map of their own so that items, below, are accepted only for an order's
        // id.
        return Cria(partes[0] == "pedidos" ? pedidos_ : cadastros_, 0, Texto(corpo, chave));
    }
    if (metodo == "POST" && n == 3 && partes[0] == "pedidos" && partes[2] == "itens") {
        if (!pedidos_.contains(partes[1].toLongLong())) return Recusa("Pedido nao encontrado");
        if (Texto(corpo, "produtoId").isEmpty()) return Recusa("produtoId obrigatorio");
        return Cria(cadastros_, partes[1].toLongLong(), Texto(corpo, "produtoId"));
    }
    if (metodo == "GET" && n == 2 && partes[0] == "transportadoras") {
        const auto it = transportadoras_.constFind(QString::fromUtf8(partes[1]));
        if (it == transportadoras_.cend()) return Recusa("Transportadora nao encontrada");
        return Sucesso(QJsonObject{{"id", *it}, {"cnpjCpf", it.key()}});
    }
    // a reference point ({"id":...}) or a vehicle (its id) it gave, updated
    if (metodo == "PUT" && n == 2 && (partes[0] == "pontos-referencia" || partes[0] == "veiculos")) {
        // The id must have been handed out before. The new values are not stored; a vehicle's
        // update only has to name its type.
        const qint64 id = partes[1].toLongLong();
        if (!cadastros_.contains(id)) return Recusa("Cadastro nao encontrado");
        if (partes[0] == "veiculos" && Texto(corpo, "tipoVeiculoId").isEmpty()) return Recusa("tipoVeiculoId obrigatorio");
        return partes[0] == "veiculos" ? Sucesso(id) : Sucesso(QJsonObject{{"id", id}});
    }
    // a routing return's route, or its orders, cancelled (any return id but 0)
    if (metodo == "PUT" && n >= 3 && partes[0] == "roteiros" && partes.last() == "cancelar") {
        // Accepts "roteiros/{id}/cancelar" and "roteiros/{id}/pedidos/cancelar". Nothing is
        // recorded, so repeating the call gives the same answer.
        const qint64 roteiro = partes[1].toLongLong();
        if (roteiro <= 0 || (n == 4 && partes[2] != "pedidos") || n > 4) return Recusa("Roteiro nao encontrado");
        return Sucesso(roteiro);
    }
    // a state's id is fixed by its abbreviation (its place in the list, from 100)
    if (metodo == "GET" && n == 4 && partes[0] == "estados" && partes[2] == "pais") {
        if (!ufs.contains(partes[1].toUpper()) || partes[3] != "Brasil") return Recusa("Estado nao encontrado");
        // A QSet has no fixed order, so the list is sorted before the position is taken: AC is
        // 100, AL 101 and TO, the last of 27, 126.
        QList<QByteArray> lista = ufs.values();
        std::sort(lista.begin(), lista.end());
        return Sucesso(QJsonObject{{"id", 100 + lista.indexOf(partes[1].toUpper())},
                                   {"sigla", QString::fromLatin1(partes[1].toUpper())}});
    }
    if (metodo == "GET" && n == 4 && partes[0] == "estados" && partes[2] == "cidades") {
        const qint64 estado = partes[1].toLongLong();
        // The range is the one the state lookup hands out, 100 to 126.
        if (estado < 100 || estado >= 100 + ufs.size() || partes[3].isEmpty()) return Recusa("Cidade nao encontrada");
        const QString nome = QString::fromUtf8(partes[3]);
        // A city is created when first asked for and keeps its id until Reinicia. The name must
        // match exactly, case included, and the same name in another state is a separate city.
        for (auto it = cidades_.cbegin(); it != cidades_.cend(); ++it)
            if (it->pai == estado && it->chave == nome) return Sucesso(QJsonObject{{"id", it.key()}, {"nome", nome}});
        const qint64 id = ++proximo_;
        cidades_.insert(id, Registro{estado, nome});
        return Sucesso(QJsonObject{{"id", id}, {"nome", nome}});
    }
    return Json(404, QJsonObject{{"message", "not found"}});
}

} // namespace fake
