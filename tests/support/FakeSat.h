// A stand-in of the local SAT service on 127.0.0.1 (plain HTTP): it keeps the
// coupons it emitted and cancelled and answers the three calls of the SAT
// client in its reply line "sessão|código|mensagem|chave|número|série|data"
// (06000 emitted, 07000 cancelled, 08000 unknown coupon, any other code an
// error). A test may make the next answers a given code or unreadable text.
#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>

namespace fake {

class FakeSat {
public:
    FakeSat();
    // Listens on 127.0.0.1 (0: any free port).
    void Start(quint16 port = 0);
    quint16 port() const { return servidor_.port(); }
    QList<SeenRequest> Requests() const { return servidor_.Requests(); }

    // The next sale or cancellation is refused with this code and text.
    void Recusa(const QByteArray &codigo, const QByteArray &mensagem);
    // The next answer (of any call) is this body as it is.
    void Ilegivel(const QByteArray &corpo);
    // Forgets every coupon.
    void Limpa();

    struct Cupom {
        QByteArray chave, numero, serie, data, documento;
        bool cancelado = false;
    };
    QMap<QByteArray, Cupom> Cupons() const;

private:
    HttpAnswer Atende(const SeenRequest &r);
    FakeHttpServer servidor_;
    mutable QMutex trava_;
    QMap<QByteArray, Cupom> cupons_;   // by the coupon's key in the ERP
    QByteArray recusaCodigo_, recusaMensagem_, ilegivel_;
    int proximo_ = 101;
};

} // namespace fake
