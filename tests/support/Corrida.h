// Two workstations at once, in a fixed order rather than by luck of timing:
// workstation B holds a transaction open on a connection of its own while
// the code under test runs on the calling thread as workstation A. B commits
// as soon as the server shows A waiting for a lock B holds, or once A is done
// without ever waiting (the fault the tests look for: A went ahead on rows
// it read before B's change was committed).
//
//   testdb::Corrida b("apv_aprovador");
//   b.Roda("SELECT pkg_titulo_pagar_aprovacao.aprovar(1002, 1)");
//   const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conn), [&] { ...A's action... });
#pragma once

#include "support/TestDb.h"

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace testdb {

class Corrida {
public:
    explicit Corrida(const QString &usuario) : b_(Connect(usuario)), vigia_(Connect("postgres")) {
        Roda("BEGIN");
    }
    ~Corrida() {
        if (b_) PQfinish(b_);
        if (vigia_) PQfinish(vigia_);
    }
    Corrida(const Corrida &) = delete;
    Corrida &operator=(const Corrida &) = delete;

    // B's own connection (in its open transaction until the commit).
    PGconn *B() const { return b_; }

    // One statement inside B's open transaction; throws with the server's message.
    void Roda(const QString &sql) {
        PGresult *r = PQexec(b_, sql.toUtf8().constData());
        const ExecStatusType st = PQresultStatus(r);
        const std::string msg = PQresultErrorMessage(r);
        PQclear(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(msg);
    }

    // Runs `a` on this thread (its session's backend is `pidA`; 0 for any
    // session, such as a program `a` starts) while B's transaction stays
    // open; B commits once A waits on one of B's locks, or after `a`
    // returned. True when A was seen waiting. The commit's failure, if any,
    // is in Erro().
    bool ConfirmaQuandoEsperar(int pidA, const std::function<void()> &a) {
        std::atomic<bool> fim{false}, esperou{false};
        const int pidB = PQbackendPID(b_);
        std::thread vigia([&] {
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!fim && std::chrono::steady_clock::now() < limite) {
                if (Bloqueia(pidB, pidA)) {
                    esperou = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            PGresult *r = PQexec(b_, "COMMIT");
            if (PQresultStatus(r) != PGRES_COMMAND_OK || std::string(PQcmdStatus(r)) != "COMMIT")
                erro_ = std::string("COMMIT de B: ") + PQresultErrorMessage(r) + PQcmdStatus(r);
            PQclear(r);
        });
        try {
            a();
        } catch (...) {
            fim = true;
            vigia.join();
            throw;
        }
        fim = true;
        vigia.join();
        return esperou;
    }

    const std::string &Erro() const { return erro_; }

private:
    bool Bloqueia(int pidB, int pidA) {
        const QByteArray a = QByteArray::number(pidA), b = QByteArray::number(pidB);
        const char *v[2] = {a.constData(), b.constData()};
        PGresult *r = PQexecParams(vigia_,
                                   "SELECT EXISTS (SELECT 1 FROM pg_stat_activity s WHERE ($1::int = 0 OR s.pid = $1::int)"
                                   " AND $2::int = ANY(pg_blocking_pids(s.pid)))",
                                   2, nullptr, v, nullptr, nullptr, 0);
        const bool sim = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 &&
                         qstrcmp(PQgetvalue(r, 0, 0), "t") == 0;
        PQclear(r);
        return sim;
    }

    PGconn *b_ = nullptr;
    PGconn *vigia_ = nullptr;
    std::string erro_;
};

} // namespace testdb
