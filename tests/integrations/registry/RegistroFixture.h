// A data module on a connection of the test (the host's hand-over), the
// registry's tables emptied, and a webhook fake over TLS whose authority the
// integrations trust through ERP_INTEGRACAO_CA.
#pragma once

#include "frame/U_Datamodule_Library.h"
#include "support/FakeHttpServer.h"
#include "support/TestCa.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace registrotest {

// Stored as the API's password by RegistraWebhook; the tests rebuild the Basic value from it and
// search replies and log rows for it, so the text must not occur there by chance.
inline const char *const kSenha = "s3nh4-Secreta";

// The authority and certificate are made once per suite, while tables, connection, module and
// server are renewed for each test, so no test sees the rows or requests of another.
class RegistroFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ca = new testca::TestCa;
        ASSERT_TRUE(ca->ok()) << ca->error().toStdString();
        ASSERT_TRUE(ca->Issue("webhook", {"IP:127.0.0.1"}, &cert, &key)) << ca->error().toStdString();
    }
    static void TearDownTestSuite() {
        delete ca;
        ca = nullptr;
    }
    void SetUp() override {
        qputenv("ERP_INTEGRACAO_CA", ca->caFile().toUtf8());
        // The limit the timeout cases rely on: an answer delayed by 4000 ms has to overrun these
        // 3000 ms.
        qputenv("ERP_INTEGRACAO_TEMPO_MS", "3000");
        // Rows that refer to others go first: a resource holds the id of its API, so the API table
        // is emptied last.
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        testdb::Exec("DELETE FROM vorna_mat.integracao_recurso");
        testdb::Exec("DELETE FROM vorna_mat.integracao_api");
        host = testdb::Connect("operador");
        dm = new TDataModule_Library(nullptr);
        dm->Database1->SetHandle(host);
        server = std::make_unique<fake::FakeHttpServer>();
        server->Start(cert, key);
    }
    void TearDown() override {
        // The module goes before PQfinish because it works on this connection, which the fixture
        // opened and closes itself.
        server.reset();
        dm->Free();
        PQfinish(host);
        qunsetenv("ERP_INTEGRACAO_CA");
        qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
    }
    // The webhook API with its reclassification resource.
    void RegistraWebhook(const QString &url, const QString &servico = "webhook/reclassificacao") {
        // An empty url is stored as NULL. The blanks around the user are deliberate input for the
        // credentials test, which expects a bare "erp". The ids are fixed at 10 and 20, so a test
        // that registers again deletes the earlier rows first.
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                     " VALUES (10, 'QuorvaneWebhooks', $1, ' erp ', $2)",
                     {url.isEmpty() ? QVariant() : QVariant(url), QString::fromUtf8(kSenha)});
        testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                     " nome_recurso, stored_procedure) VALUES (20, 10, 'Reclassificacao', $1)",
                     {servico});
    }
    QString Base() const { return server->Url("/").toString(); }
    // The log rows in key order: situation, pending flag, reply, message,
    // operation word, key, superseding row, sent JSON.
    static QList<QVariantList> Log() {
        // The ninth column, index 8, is the row's own key; index 6 of a superseded row is compared
        // with it.
        return testdb::Rows(
            "SELECT situacao, resolve_integracao, json_retorno, mensagem_retorno, identificador, chave,"
            "       id_resolve_integracao, json_envio, id_integracao_log"
            "  FROM vorna_mat.integracao_log ORDER BY id_integracao_log");
    }
    // Index 0 is the pointer and index 1 the last message. Without a row the list is empty, so
    // callers read it with value(), which then yields an invalid QVariant instead of running out
    // of range.
    static QVariantList Recurso(int recurso = 20) {
        const auto r = testdb::Rows("SELECT ponteiro_integracao, ultima_mensagem FROM vorna_mat.integracao_recurso"
                                    " WHERE id_integracao_recurso = $1",
                                    {recurso});
        return r.isEmpty() ? QVariantList{} : r.first();
    }

    static inline testca::TestCa *ca = nullptr;
    static inline QString cert, key;
    PGconn *host = nullptr;
    TDataModule_Library *dm = nullptr;
    std::unique_ptr<fake::FakeHttpServer> server;
};

} // namespace registrotest
