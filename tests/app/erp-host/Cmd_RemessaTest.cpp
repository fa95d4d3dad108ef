// "erp-host remessa": a bank's batch by its export, and as a step of the
// demonstration every approved batch of the banks, bank 237 switched to its
// Pagfor layout for the batch prepared in it and back.
#include "erp-host/HostCommands.h"

#include "../../bankfiles/remittance/RemessaTeste.h"

#include <dlfcn.h>

namespace {

class Remessa : public teste::RemessaBancosTeste {
protected:
    int Executa(bool demo, const QStringList &args) {
        const host::HostCommand *cmd = host::FindCommand("remessa");
        if (!cmd) return -1;
        host::HostContext ctx;
        ctx.conn = conexao;
        ctx.library = dlopen(nullptr, RTLD_NOW);
        ctx.inDemo = demo;
        const host::SayHook antes = host::SetSayHook([this](const QString &l) { saida << l; });
        const int rc = cmd->run(ctx, args);
        host::SetSayHook(antes);
        return rc;
    }
    QString Situacoes() const {
        return testdb::Scalar("SELECT string_agg(sequencial_pagamento || ':' || situacao, ' ' ORDER BY "
                              "sequencial_pagamento) FROM vorna_fin.pagamento_eletronico")
            .toString();
    }
    QStringList saida;
};

TEST_F(Remessa, TheDemonstrationSendsEveryBanksBatch) {
    EXPECT_EQ(Executa(true, {}), 0) << saida.join("\n").toStdString();
    // Batch 4 is the one refused for its items.
    EXPECT_EQ(Situacoes(), "1:E 2:E 3:E 4:A 5:E 6:E 7:E 8:E 9:E 10:E 11:E 12:E") << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("Banco 237 passa ao leiaute CNAB 500 (bradesco) para o pagamento 10."));
    EXPECT_EQ(testdb::Scalar("SELECT leiaute_pagfor || '/' || remessa_pagamento_eletronico FROM vorna_fin.banco "
                             "WHERE codigo_banco = 237")
                  .toString(),
              "CNAB 240/bradescocnab240");
}

TEST_F(Remessa, OneBatchByItsBanksExport) {
    EXPECT_EQ(Executa(false, {"--banco", "safra", "--pagamento", "11"}), 0) << saida.join("\n").toStdString();
    EXPECT_EQ(Situacao(11), "E/PG261200");
    EXPECT_EQ(Executa(false, {"--banco", "unibanco", "--pagamento", "12"}), 0) << saida.join("\n").toStdString();
    EXPECT_EQ(Situacao(12), "E/PG261201");
    EXPECT_EQ(Executa(false, {"--banco", "real2", "--pagamento", "12"}), 2);
    EXPECT_TRUE(saida.last().startsWith("uso: erp-host remessa --banco ")) << saida.last().toStdString();
    EXPECT_TRUE(saida.last().contains("|bradesco|safra|unibanco")) << saida.last().toStdString();
}

} // namespace
