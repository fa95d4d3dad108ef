// What the e-document tests share: the host's point-of-sale connection (a
// second connection to the test database) and a table whose updates a
// trigger refuses, with the setters' failure texts checked against it.
#pragma once

#include "frame/U_Global_Library.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>

namespace edocteste {

// Lends a second connection as Global_Library's DBXConnection while it lives.
class ConexaoPdvTeste {
public:
    ConexaoPdvTeste() {
        pdv.DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
        pdv.ConnectionString = testdb::ConnectionString();
        pdv.Open();
        global.DBXConnection = &pdv;
        Global_Library = &global;
    }
    ~ConexaoPdvTeste() { Global_Library = nullptr; }
    data::TDatabase pdv;
    TGlobal_Library global;
};

struct ChamadaRecusada {
    const char *nome;
    std::function<void()> chamada;
    QString texto; // the start of the message
};

// Every update of the table raises `motivo` while the calls run: each call
// must fail with its text followed by the database's.
inline void ConfereRecusas(const QString &tabela, const QString &motivo, const std::vector<ChamadaRecusada> &casos) {
    testdb::Exec(QStringLiteral("CREATE OR REPLACE FUNCTION vorna.recusa_teste() RETURNS trigger LANGUAGE plpgsql AS $$"
                                " BEGIN RAISE EXCEPTION '%1'; END $$")
                     .arg(motivo));
    testdb::Exec(QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                "vorna.recusa_teste()")
                     .arg(tabela));
    for (const ChamadaRecusada &k : casos) {
        SCOPED_TRACE(k.nome);
        try {
            k.chamada();
            ADD_FAILURE() << "no error";
        } catch (const data::Exception &e) {
            EXPECT_TRUE(e.Message().startsWith(k.texto)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(motivo));
        }
    }
    testdb::Exec(QStringLiteral("DROP TRIGGER recusa ON %1").arg(tabela));
}

} // namespace edocteste
