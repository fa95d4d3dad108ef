// The Trafegus trip-monitoring service as the trip-monitoring screen reads
// it, kept in memory, for the tests and the demo's stand-in (fake-services).
// Requests are told apart by their path after a "/trafegus/" segment, so the
// service may sit under any base address:
//   GET  .../veiculo/{placa}, .../motorista/{cpf}, .../ajudante/{cpf},
//        .../transportador/{cnpj}   {"<lista>":[{"codigo":N,...}]} when known,
//                                   {"<lista>":[]} when not
//   POST .../veiculo, .../motorista, .../ajudante, .../transportador with
//        {"<lista>":[{record}]}     the record's code ("codigo_veiculo",
//                                   "codigo_motorista", "codigo_embarcador",
//                                   "codigo_transportador"), or 400 with an
//                                   "error" array when a field is missing
//   POST .../viagem                 {"cod_viagem":N,"mensagem":[...]} for a
//                                   trip with its code, vehicles and places,
//                                   else the "mensagem" array alone
//   PUT  .../viagem/{id}/status     201 for {"status_viagem":{"id_novo_status":1|2}}
//                                   of a trip it inserted, else 404
// Every request needs HTTP Basic credentials and the three-digit
// "X-App-Trafegus" header (else 401); any other path is a 404.
#pragma once

#include "support/FakeHttpServer.h"

#include <QHash>
#include <QMutex>

namespace fake {

class FakeTrafegus {
public:
    // Thread-safe: FakeHttpServer calls it from its own thread.
    HttpAnswer Responde(const SeenRequest &pedido);
    // True for the paths this fake serves (a "/trafegus/" segment).
    static bool Atende(const SeenRequest &pedido);
    // A record the service knows already (lista "veiculo", "motorista",
    // "ajudante" or "transportador"; the key as the address carries it).
    void Conhece(const QByteArray &lista, const QByteArray &chave, qint64 codigo);
    // The state a trip was last set to (0: none).
    int StatusViagem(qint64 viagem) const;

private:
    mutable QMutex mutex_;
    QHash<QByteArray, QHash<QByteArray, qint64>> cadastros_;
    QHash<qint64, int> viagens_;
    qint64 codigo_ = 5000;
    qint64 viagem_ = 880000;
};

} // namespace fake
