// "erp-host tx2 --mdfe N": the manifest's TX2 document printed from the demo
// rows (and stored on the manifest), a step of the demonstration.
#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace {

class Tx2Demo : public ::testing::Test {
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
    int Executa(const QStringList &args, bool demo) {
        const host::HostCommand *cmd = host::FindCommand(QStringLiteral("tx2"));
        if (!cmd) return -1;
        host::HostContext ctx;
        ctx.conn = conexao;
        ctx.inDemo = demo;
        const host::SayHook antes = host::SetSayHook([this](const QString &l) { saida << l; });
        const int rc = cmd->run(ctx, args);
        host::SetSayHook(antes);
        return rc;
    }
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    QStringList saida;
};

TEST_F(Tx2Demo, TheDemoStepPrintsTheManifestWithEveryGroupAndStoresIt) {
    ASSERT_TRUE(host::FindCommand(QStringLiteral("tx2"))->inDemo);
    ASSERT_EQ(Executa({}, true), 0) << saida.join('\n').toStdString();
    ASSERT_GT(saida.size(), 2);
    EXPECT_EQ(saida[0], QStringLiteral("TX2 da MDFe 9001 (chave 51261212457836000107580010000015011000090010):"));
    const QStringList documento = saida.mid(1);
    EXPECT_EQ(documento.mid(0, 3), (QStringList{"incluirenviMDFe", "idLote=1", "versao=3.00"}));
    for (const char *grupo : {"incluirinfMunCarrega", "incluirinfPercurso", "incluirinfMunDescarga", "incluirinfCTe",
                              "incluirinfNFe", "incluirlacres", "incluirRodo", "INCLUIRINFCIOT", "incluircondutor",
                              "incluirveicReboque", "incluirdisp", "incluirseg", "INCLUIRNAVER", "incluirinfPag",
                              "incluirComp", "incluirinfPrazo"}) {
        SCOPED_TRACE(grupo);
        EXPECT_TRUE(documento.contains(QString::fromLatin1(grupo)));
    }
    EXPECT_EQ(testdb::Scalar("SELECT arquivo_tx2 FROM vorna_fis.mdfe WHERE id_mdfe = 9001").toString(),
              documento.join(QStringLiteral("\r\n")));
}

TEST_F(Tx2Demo, ArgumentsAreCheckedAndAFailureIsSaid) {
    struct Caso {
        QStringList args;
        int rc;
        const char *linha;
    } casos[] = {
        {{}, 2, "uso: erp-host tx2 --mdfe N [--lote N]"},
        {{"--mdfe", "x"}, 2, "uso: erp-host tx2 --mdfe N [--lote N]"},
        {{"--mdfe", "9001", "--lote", "y"}, 2, "uso: erp-host tx2 --mdfe N [--lote N]"},
        {{"--mdfe", "123456"}, 1, "Erro: Atenção! A Chave de acesso não foi gerada corretamente!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        saida.clear();
        EXPECT_EQ(Executa(c.args, false), c.rc);
        EXPECT_EQ(saida.value(0), QString::fromUtf8(c.linha));
    }
}

} // namespace
