// The return screen's "&Executar" and "erp-host retorno": the reader the
// bank's register names, else the bank's own, reads the file into the grid.
#include "host/U_Processar_Retorno.h"
#include "host/app/HostCommands.h"

#include "frame/K40213_QV52704.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

QString Fixture(const char *nome) {
    return QStringLiteral(ERP_FIXTURES_DIR "/returns/") + nome;
}

// Each test starts with seven payment items and no banco row for 237 or 341. A test that needs a
// registered reader inserts the row itself, after SetUp.
class Retorno : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Exec("delete from vorna_fin.item_pagamento_eletronico");
        testdb::Exec("delete from vorna_fin.banco where codigo_banco in (237, 341)");
        // The series 101 to 107 gives every item its own title and modality: item 102 gets title
        // 5002 and modality 7002, with value 10.
        testdb::Exec("insert into vorna_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                     "sequencial_pagamento, "
                     "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor) "
                     "select i, 1, 5000 + i - 100, 7000 + i - 100, 10 from generate_series(101, 107) i");
        host = testdb::Connect("operador");
        DBSync(host);
    }
    void TearDown() override {
        // LibExit runs while the connection handed over by DBSync is still open; PQfinish then
        // frees it.
        LibExit();
        PQfinish(host);
    }
    PGconn *host = nullptr;
};

TEST_F(Retorno, ExecutarTakesTheReaderOfTheBanksRegister) {
    testdb::Exec("insert into vorna_fin.banco (codigo_banco, nome, retorno_pagamento_eletronico) values "
                 "(237, 'Bradesco', 'bradesco'), (341, 'Itaú', null)");
    struct Caso {
        const char *banco;
        const char *fixture;
        int linhas;
        const char *rotulo;
    } casos[] = {
        {"237", "pagfor_agendamento.ret", 4, "Confirmação de Agendamento"}, // Pagfor, as the register says
        {"341", "itau.ret", 5, "Confirmação de Pagamentos"},                // Itaú by its code
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco);
        // Declared before the form and anew for each bank, so Messages holds only what this case
        // raised.
        ui::ScriptedDialogs dlg;
        auto *f = ui::CreateForm<TF_Processar_Retorno>(nullptr);
        f->edtBanco->SetText(c.banco);
        f->Edit2->SetText(Fixture(c.fixture));
        f->b_executar->Click();
        EXPECT_TRUE(dlg.Messages().empty()) << dlg.Texts().join("\n").toStdString();
        EXPECT_EQ(f->Q_Retorno->RecordCount(), c.linhas);
        EXPECT_EQ(f->Label8->Caption(), c.rotulo);
        f->Free();
    }
}

// SetUp removed the row for 237, so the code alone picks the CNAB 240 reader. It refuses the
// Pagfor file with one message, leaves the grid empty and keeps b_processa disabled.
TEST_F(Retorno, WithoutTheRegisterBradescosFileOfPagforIsNoCnab240) {
    ui::ScriptedDialogs dlg;
    auto *f = ui::CreateForm<TF_Processar_Retorno>(nullptr);
    f->edtBanco->SetText("237");
    f->Edit2->SetText(Fixture("pagfor_pagamento.ret"));
    f->b_executar->Click();
    // ASSERT stops the test here, because Last below needs a message to exist.
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_TRUE(dlg.Last().text.startsWith("O arquivo não está no leiaute CNAB 240 de 240 posições"))
        << dlg.Last().text.toStdString();
    EXPECT_EQ(f->Q_Retorno->RecordCount(), 0);
    EXPECT_FALSE(f->b_processa->Enabled());
    f->Free();
}

TEST_F(Retorno, TheCommandPrintsTheGradedRowsOfEveryReader) {
    const host::HostCommand *cmd = host::FindCommand("retorno");
    ASSERT_NE(cmd, nullptr);
    host::HostContext ctx;
    ctx.conn = host;
    // With a null name dlopen returns a handle to the running program, so symbols are looked up in
    // the test binary and the libraries loaded with it.
    ctx.library = dlopen(nullptr, RTLD_NOW);
    QStringList saida;
    // The hook captures saida by reference, so the previous hook is put back before saida goes out
    // of scope.
    const host::SayHook antes = host::SetSayHook([&](const QString &l) { saida << l; });
    ui::ScriptedDialogs dlg;
    EXPECT_EQ(cmd->run(ctx, {"--banco", "unibanco", "--arquivo", Fixture("unibanco.ret")}), 0);
    // citibank is not an accepted reader name, so the command returns 2 and its last line of
    // output is the usage text.
    EXPECT_EQ(cmd->run(ctx, {"--banco", "citibank", "--arquivo", Fixture("unibanco.ret")}), 2);
    host::SetSayHook(antes);
    // QStringList::contains compares whole entries, so this line must match exactly; the next
    // check joins the output to find part of a row.
    EXPECT_TRUE(saida.contains("6 item(ns) na grade.")) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.join("\n").contains("REJEITADO     | D 000000000000102"))
        << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.last().startsWith("uso: erp-host retorno --banco bradesco|brasil|"))
        << saida.last().toStdString();
}

} // namespace
