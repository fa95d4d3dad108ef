// The Ravex delivery-monitoring service as the trip-monitoring screen reads
// it, kept in memory, for the tests and the demo's stand-in (fake-services).
// Requests are told apart by their path after a "/ravex" segment, so the
// service may sit under any base address:
//   POST /token                       form grant_type=password, username and
//                                     password: {"access_token":...}, else 401
//   GET  /viagens-faturadas/identificador/{identificador}   the trip sent under it
//   POST /viagens-faturadas                                 a trip ("identificador")
//   GET  /viagens-faturadas/{v}/entregas/ponto-referencia/{p}  its delivery to a point
//   POST /viagens-faturadas/{v}/entregas                    a delivery ("pontoReferenciaId")
//   POST /viagens-faturadas/{v}/entregas/{e}/notas-fiscais  an invoice ("numero")
//   POST /viagens-faturadas/{v}/entregas/{e}/notas-fiscais/{n}/itens  an item
//   PUT  /viagens-faturadas/{v}/cancelar                    {"motivoId":n}: the trip
//                                                           and all under it removed
//   POST /grupos-referencia ("nome"), /pontos-referencia ("codigo"),
//        /produtos ("codigo"), /pedidos ("numero")         a record of master data
//   POST /pedidos/{p}/itens ("produtoId")                  an item of an order it has
//   GET  /estados/{sigla}/pais/{pais}                      a Brazilian state: {"id":..}
//   GET  /estados/{estado}/cidades/{nome}                  a city of a state it gave
//   POST /tipos-veiculo ("nome"), /veiculos ("placa")      a vehicle type, a vehicle
//   PUT  /pontos-referencia/{p}, /veiculos/{v}             one it gave, updated:
//                                                          {"id":p} or v
//   GET  /transportadoras/{documento}                      a carrier it knows: {"id":..}
//   PUT  /roteiros/{r}/cancelar, /roteiros/{r}/pedidos/cancelar   a routing
//                                                          return's route, its orders
//   GET  /rotas?pDataInicial=I&pDataFinal=F              the routes of the window
//                                                          [I, F) (UTC, "...Z"), as given
//   GET  /rotas/{id}/itens                                 the order elements of a route
// Every answer is {"success":"true"|"false","data":...}; "data" is the id a
// send created (a number) or the record found. A send under an id this fake
// did not give, a lookup that finds nothing, or a body without its key is
// answered "success" "false". Every call but the token's needs a bearer token
// of this fake.
#pragma once

#include "support/FakeHttpServer.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QSet>

namespace fake {

class FakeRavex {
public:
    // Thread-safe: FakeHttpServer calls it from its own thread.
    HttpAnswer Responde(const SeenRequest &pedido);
    // True for the paths this fake serves (a "/ravex/" segment).
    static bool Atende(const SeenRequest &pedido);
    // A carrier the service knows, by its document (as the address carries it).
    void Transportadora(const QString &documento, qint64 id);
    // A route the routing returns for the windows that hold `quando`: the
    // route object and its order elements exactly as given; the route's own
    // "id" names it for its items.
    void Rota(const QDateTime &quando, const QJsonObject &rota, const QJsonArray &itens);
    // The demo's routing return: routes 77001 and 77002 of truck QAC 5D32 on
    // 27/12/2026 (local time), with orders 9985 and 9986.
    void RotasDemonstracao();
    // Forgets every record and starts the ids again (the tokens stay valid).
    void Reinicia();

private:
    // The master data and orders (every path but the trips').
    HttpAnswer Cadastros(const QByteArray &metodo, const QList<QByteArray> &partes, const QJsonObject &corpo);
    // The routes of a window and the items of one route.
    HttpAnswer Rotas(const QByteArray &metodo, const QList<QByteArray> &partes, const QByteArray &consulta);
    struct Rota_ {
        QDateTime quando;
        QJsonObject rota;
        QJsonArray itens;
    };
    QList<Rota_> rotas_;
    struct Registro {
        qint64 pai = 0;   // the trip, delivery or invoice it belongs to
        QString chave;    // the trip's identifier, the delivery's point, the invoice's number
    };
    // A record kept and answered with its new id.
    HttpAnswer Cria(QMap<qint64, Registro> &onde, qint64 pai, const QString &chave);
    QMutex mutex_;
    QSet<QByteArray> tokens_;
    QMap<qint64, Registro> viagens_, entregas_, notas_, itens_, cadastros_, pedidos_, cidades_;
    QMap<QString, qint64> transportadoras_;
    qint64 proximo_ = 5000;
    quint64 login_ = 0;
};

} // namespace fake
