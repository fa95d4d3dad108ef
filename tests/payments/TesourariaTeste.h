// The session of the treasury screens' tests: a fresh database seeded with
// the test's rows, the operator's connection as "Data_Base" and the lookup
// dialog the screens open.
#pragma once

#include "frame/forms/C_PesquisaGlobal5.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace tesouraria {

class Sessao : public ::testing::Test {
protected:
    // Statements separated by ";".
    void Abre(const char *sementes) {
        testdb::Reset();
        for (const QString &c : QString::fromUtf8(sementes).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!c.trimmed().isEmpty()) testdb::Exec(c);
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
        F_PesquisaGlobal5 = ui::CreateForm<TF_PesquisaGlobal5>(nullptr);
    }
    void TearDown() override {
        ui::FreeAndNil(F_PesquisaGlobal5);
        if (db) db->Close();
        db.reset();
        if (conexao) PQfinish(conexao);
    }
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    ui::ScriptedDialogs dlg;
};

} // namespace tesouraria
