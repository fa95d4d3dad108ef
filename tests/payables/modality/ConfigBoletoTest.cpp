// A slip cut into the modality line's columns by its bar-code kind's pieces,
// from the bar code and from the typeable line alike; the pieces stored give
// the bar code back as the remittance rebuilds it for the bank.
#include "payables/modality/ConfigBoleto.h"

#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "payables/modality/Boletos.h"

using namespace modalidade;

namespace {

class ConfigBoleto : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        testdb::Exec("DELETE FROM vorna_fin.config_boleto WHERE id_tipo_codbar IN (71, 72, 73)");
        testdb::Exec("DELETE FROM vorna_fin.tipo_codbar WHERE codigo_banco IN (341, 1)");
        testdb::Exec("INSERT INTO vorna_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"
                     " VALUES (71, 341, 'Boleto Itaú', 1), (72, 341, 'Boleto Itaú antigo', 0), (73, 1, 'Boleto BB', 0)");
        // The standard's positions; the free field of the line in three pieces.
        testdb::Exec(
            "INSERT INTO vorna_fin.config_boleto (id_tipo_codbar, tipo, ordem, nome_campo, descricao, posicao, tamanho) "
            "VALUES (71, 0, 1, 'CODIGO_BANCO_FORNECEDOR', 'Banco', 1, 3), (71, 0, 2, 'DIGITO_CODIGO_BARRA', 'DV', 5, 1),"
            " (71, 0, 3, 'FATOR_VENCIMENTO', 'Fator', 6, 4), (71, 0, 4, 'VALOR_DOCUMENTO', 'Valor', 10, 10),"
            " (71, 0, 5, 'CAMPO_LIVRE', 'Livre', 20, 25),"
            " (71, 1, 1, 'CODIGO_BANCO_FORNECEDOR', 'Banco', 1, 3), (71, 1, 3, 'CAMPO_LIVRE', 'Livre 2', 11, 10),"
            " (71, 1, 2, 'CAMPO_LIVRE', 'Livre 1', 5, 5), (71, 1, 4, 'CAMPO_LIVRE', 'Livre 3', 22, 10),"
            " (71, 1, 5, 'DIGITO_CODIGO_BARRA', 'DV', 33, 1), (71, 1, 6, 'FATOR_VENCIMENTO', 'Fator', 34, 4),"
            " (71, 1, 7, 'VALOR_DOCUMENTO', 'Valor', 38, 10)");
        DataBaseFixture::SetUp();
    }
};

using boletos::Barra;
using boletos::Linha;

TEST_F(ConfigBoleto, DefaultKindAndItsDescription) {
    EXPECT_EQ(TipoCodBarPadraoBanco(341), 71);
    EXPECT_EQ(TipoCodBarPadraoBanco(1), 0);   // a kind, but none marked default
    EXPECT_EQ(TipoCodBarPadraoBanco(999), 0);
    EXPECT_EQ(DescricaoTipoCodBar(71, 341), QString::fromUtf8("Boleto Itaú"));
    EXPECT_EQ(DescricaoTipoCodBar(71, 1), QString());   // a kind of another bank shows nothing
}

TEST_F(ConfigBoleto, BarCodeAndLineCutIntoTheSameColumnsAndRebuildTheBarCode) {
    const QStringList fatores = {"9999", "1000", "1234"};   // 21/02/2025, 22/02/2025 (restart) and later
    for (const QString &fator : fatores) {
        SCOPED_TRACE(fator.toStdString());
        const QString cb = Barra(fator, "0000123456", "1090000012345678901234000");
        ASSERT_TRUE(ValidaCodigoBarras(cb));
        const QString ld = Linha(cb);
        ASSERT_TRUE(ValidaLinhaDigitavel(ld));
        ASSERT_EQ(LinhaDigitavelParaCodigoBarras(ld), cb);
        const QStringList numericos = {"VALOR_DOCUMENTO"};
        const QVariantMap porBarra = CortaCodigoBoleto(cb, PecasDoTipoCodBar(71, 0), numericos);
        const QVariantMap porLinha = CortaCodigoBoleto(ld, PecasDoTipoCodBar(71, 1), numericos);
        EXPECT_EQ(porBarra, porLinha);
        EXPECT_EQ(porBarra.value("FATOR_VENCIMENTO").toString(), fator);   // the four digits as cut
        EXPECT_EQ(porBarra.value("VALOR_DOCUMENTO").value<data::Currency>(), data::Currency::Parse("1234.56"));
        // The bank's bar code as the remittance writes it from the stored pieces.
        const QString refeito = porBarra.value("CODIGO_BANCO_FORNECEDOR").toString() + "9" +
                                porBarra.value("DIGITO_CODIGO_BARRA").toString() + fator +
                                QString::number(porBarra.value("VALOR_DOCUMENTO").value<data::Currency>().Cents())
                                    .rightJustified(10, '0') +
                                porBarra.value("CAMPO_LIVRE").toString();
        EXPECT_EQ(refeito, cb);
    }
    EXPECT_TRUE(PecasDoTipoCodBar(72, 0).isEmpty());
}

} // namespace
