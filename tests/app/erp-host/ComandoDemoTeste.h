// A batch command of erp-host run on the demo rows through the library's
// connection, as the host runs it, its report in saida.
#pragma once

#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

class ComandoDemo : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Reset();
        testdb::LoadDemo();
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
    }
    void TearDown() override {
        db.reset();
        PQfinish(conexao);
    }
    // naDemo: as a step of "erp-host demo" (no arguments).
    int Executa(const char *comando, const QStringList &args, bool naDemo = false) {
        const host::HostCommand *cmd = host::FindCommand(comando);
        if (!cmd || (naDemo && !cmd->inDemo)) return -1;
        host::HostContext ctx;
        ctx.conn = conexao;
        ctx.inDemo = naDemo;
        ctx.library = dlopen(nullptr, RTLD_NOW);
        const host::SayHook antes = host::SetSayHook([this](const QString &l) { saida << l; });
        const int rc = cmd->run(ctx, args);
        host::SetSayHook(antes);
        return rc;
    }
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    QStringList saida;
};
