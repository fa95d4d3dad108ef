// The certification the "boleto" demonstration step shows on its demo
// account: the key stored while in certification, then checked.
#include "ComandoDemoTeste.h"

#include "frame/U_Rotinas_Interface.h"

namespace {

// The test sets the key halfway through, so it is cleared here instead of at the end of the test
// body. A failed ASSERT leaves the body early, and later tests in the same process would otherwise
// find the key still set.
class BoletoHomologacao : public ComandoDemo {
protected:
    void TearDown() override {
        qunsetenv("ERP_CHAVE_CRIPTOGRAFIA");
        ComandoDemo::TearDown();
    }
};

} // namespace

TEST_F(BoletoHomologacao, TheSlipDemonstrationStoresTheKeyThenCertifiesTheAccount) {
    // without the installation's key the certification is left out
    EXPECT_EQ(Executa("boleto", {}, true), 0) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.join("\n").contains("ERP_CHAVE_CRIPTOGRAFIA")) << saida.join("\n").toStdString();
    // Both facts are read as one text: "-" stands for a null key and "0" for an account not
    // certified. The keyless run must therefore end with 0 and leave the row untouched by either
    // step.
    EXPECT_EQ(testdb::Scalar("SELECT coalesce(chave_boleto, '-') || homologado FROM vorna_fin.homologacao_boleto "
                             "WHERE id_homologacao_boleto = 74111")
                  .toString(),
              "-0");

    qputenv("ERP_CHAVE_CRIPTOGRAFIA", "chave-da-demonstracao");
    saida.clear();
    EXPECT_EQ(Executa("boleto", {}, true), 0) << saida.join("\n").toStdString();
    const auto linha = testdb::Rows("SELECT homologado, chave_boleto, versao_chave_boleto FROM "
                                    "vorna_fin.homologacao_boleto WHERE id_homologacao_boleto = 74111");
    // ASSERT stops the test here when the row is missing, because the next checks index linha[0].
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0][0].toString(), "1");
    EXPECT_EQ(linha[0][2].toString(), "1");
    // the stored key is the slip's configuration, enciphered, not in the clear
    const QString chave = linha[0][1].toString();
    // The two checks belong together. The digits 67890 must be absent from the stored text and
    // must come back between bars once it is deciphered, so neither a clear nor an unreadable key
    // passes.
    EXPECT_FALSE(chave.contains("67890"));
    const QString clara = CriptografaTexto("D", chave, QString());
    EXPECT_TRUE(clara.contains("|67890|")) << clara.toStdString();
    // Counted after both runs, so the keyless run and the certifying run together leave one
    // history row.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.historico_homologacao WHERE sequencial_conta_corrente = 74111")
                  .toLongLong(),
              1);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.divergencia_homologacao_boleto "
                             "WHERE sequencial_conta_corrente = 74111")
                  .toLongLong(),
              0);
    // This is the total over both titles after two runs. A run that stored a further copy of a
    // slip would raise it above 2.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.titulo_receber_boleto "
                             "WHERE sequencial_titulo_receber IN (74111, 74112)")
                  .toLongLong(),
              2);
}
