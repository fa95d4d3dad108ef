// A data module attached to a connection of the test, as after the host's
// hand-over: the shared routines run in that session.
#pragma once

#include "frame/U_Datamodule_Library.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <stdexcept>
#include <string>

namespace frametest {

// Runs a statement on a connection; throws with the server's text on failure.
inline void Sql(PGconn *c, const QString &sql) {
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(msg + " in: " + sql.toStdString());
}

inline QString Valor(PGconn *c, const QString &sql) {
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    QString v;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

class DataBaseFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host = testdb::Connect("operador");
        dm = new TDataModule_Library(nullptr);
        dm->Database1->SetHandle(host);
    }
    void TearDown() override {
        dm->Free();
        PQfinish(host);
    }
    PGconn *host = nullptr;
    TDataModule_Library *dm = nullptr;
};

} // namespace frametest
