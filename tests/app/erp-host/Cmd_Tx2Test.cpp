// "erp-host tx2 --mdfe N" and "--cupom N": the manifest's and the coupon's
// TX2 documents printed from the demo rows (and stored with them), a step of
// the demonstration.
#include "erp-host/HostCommands.h"
#include "erp-host/Host.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace {

// Reloads the demo rows for each test, since a run stores the documents it builds in those same
// rows.
class Tx2Demo : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Reset();
        testdb::LoadDemo();
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
        // The coupon side gets a connection string, not the handle opened above.
        host::LendPdvConnection(testdb::ConnectionString("operador"));
    }
    // The database object goes before the connection whose handle it was given.
    void TearDown() override {
        db.reset();
        PQfinish(conexao);
    }
    // Returns -1 when the command is not registered, which no expected exit code equals. Lines are
    // added to saida without clearing it, so a test that runs the command more than once must
    // clear it itself.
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

// One demo run prints both documents after each other; the test splits the output at the coupon's
// heading and compares each part with what was stored.
TEST_F(Tx2Demo, TheDemoStepPrintsTheManifestWithEveryGroupAndStoresIt) {
    ASSERT_TRUE(host::FindCommand(QStringLiteral("tx2"))->inDemo);
    ASSERT_EQ(Executa({}, true), 0) << saida.join('\n').toStdString();
    ASSERT_GT(saida.size(), 2);
    EXPECT_EQ(saida[0], QStringLiteral("TX2 da MDFe 9001 (chave 51261212457836000107580010000015011000090010):"));
    const int cupom = saida.indexOf(QStringLiteral("TX2 do cupom 6001 (chave 51261212457836000280650010000060011603180530):"));
    // indexOf gives -1 when the heading is missing, and index 0 is already the manifest's heading,
    // so only a position above 0 is valid.
    ASSERT_GT(cupom, 0) << saida.join('\n').toStdString();
    // Drops both headings: with the coupon's heading at index 40, this takes the 39 lines from 1
    // to 39.
    const QStringList documento = saida.mid(1, cupom - 1);
    EXPECT_EQ(documento.mid(0, 3), (QStringList{"incluirenviMDFe", "idLote=1", "versao=3.00"}));
    // The comparison is case sensitive and needs the whole line, so the mix of upper and lower
    // case matters.
    for (const char *grupo : {"incluirinfMunCarrega", "incluirinfPercurso", "incluirinfMunDescarga", "incluirinfCTe",
                              "incluirinfNFe", "incluirlacres", "incluirRodo", "INCLUIRINFCIOT", "incluircondutor",
                              "incluirveicReboque", "incluirdisp", "incluirseg", "INCLUIRNAVER", "incluirinfPag",
                              "incluirComp", "incluirinfPrazo"}) {
        SCOPED_TRACE(grupo);
        EXPECT_TRUE(documento.contains(QString::fromLatin1(grupo)));
    }
    // The stored text is the printed lines joined by CRLF, with none after the last.
    EXPECT_EQ(testdb::Scalar("SELECT arquivo_tx2 FROM vorna_fis.mdfe WHERE id_mdfe = 9001").toString(),
              documento.join(QStringLiteral("\r\n")));
    // Takes everything to the end, so the coupon must be the last thing the step prints.
    const QStringList nfce = saida.mid(cupom + 1);
    EXPECT_EQ(nfce.value(0), QStringLiteral("INCLUIR"));
    EXPECT_EQ(nfce.value(nfce.size() - 1), QStringLiteral("SALVAR"));
    EXPECT_TRUE(nfce.contains(QStringLiteral("INCLUIRPARTE=YB")));
    EXPECT_EQ(testdb::Scalar("SELECT txt2 FROM vorna_pdv.cupom WHERE id_cupom = 6001").toString(),
              nfce.join(QStringLiteral("\r\n")));
}

const char *const kUso = "uso: erp-host tx2 --mdfe N [--lote N] | tx2 --cupom N [--nfe] [--ambiente TEXTO]";

TEST_F(Tx2Demo, ArgumentsAreCheckedAndAFailureIsSaid) {
    // An empty argument list is a usage error here because demo is false; the same list in the
    // demo step prints both documents. A well-formed number whose manifest has no valid key gets
    // past the argument check and ends in 1.
    struct Caso {
        QStringList args;
        int rc;
        const char *linha;
    } casos[] = {
        {{}, 2, kUso},
        {{"--mdfe", "x"}, 2, kUso},
        {{"--mdfe", "9001", "--lote", "y"}, 2, kUso},
        {{"--mdfe", "9001", "--cupom", "6001"}, 2, kUso},
        {{"--cupom", "6001", "--ambiente"}, 2, kUso},
        {{"--mdfe", "123456"}, 1, "Erro: Atenção! A Chave de acesso não foi gerada corretamente!"},
        {{"--cupom", "6002", "--nfe", "--ambiente", "Produção"}, 0,
         "TX2 do cupom 6002 (chave 51261212457836000280550010000060021603181060):"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Without this, index 0 would still be the first line of the first case.
        saida.clear();
        EXPECT_EQ(Executa(c.args, false), c.rc);
        EXPECT_EQ(saida.value(0), QString::fromUtf8(c.linha));
    }
}

} // namespace
