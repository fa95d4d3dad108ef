// The 44-digit bar code, its typeable line, the interleaved 2 of 5 pattern and
// the bar picture, read back by a bar-code reader (zbarimg).
#include "slips/banks/gbRegras.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "slips/SlipsFixture.h"

#include <gtest/gtest.h>

namespace {

const bool registradas = (gbRegistrarClassesBanco(), true);

const QString kCodigoBB = "00193373700000001000500940144816060680935031";

// The bar-code reader's text for the picture set on a white margin (the page
// around it); empty when it reads nothing.
QString Leitura(const QImage &barras) {
    QImage pagina(barras.width() + 60, barras.height() + 40, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
        QPainter p(&pagina);
        p.drawImage(30, 20, barras);
    }
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("barras.png");
    pagina.save(arquivo);
    QProcess zbar;
    zbar.start("zbarimg", {"--raw", "-q", "-Sdisable", "-Si25.enable", arquivo});
    if (!zbar.waitForFinished(30000)) return "(zbarimg não terminou)";
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

const char *const kBancos[] = {"001", "004", "021", "033", "094", "104", "212", "224", "237", "246",
                               "275", "329", "341", "347", "356", "399", "409", "422", "453", "457",
                               "479", "604", "643", "653", "707", "745", "748", "756"};

} // namespace

TEST(gbCodigoBarras, DigitoGeralNuncaEZero) {
    // Free fields chosen so that the 43 digits leave remainders 0 and 1: the
    // general check digit is then 1.
    bool resto0 = false, resto1 = false;
    for (int n = 0; n < 2000 && !(resto0 && resto1); ++n) {
        TgbTitulo t;
        slipstest::PreencheTitulo(t, "341");
        t.NossoNumero = QString::number(n);
        const QString codigo = t.CodigoBarra()->Codigo();
        const QString semDigito = codigo.left(4) + codigo.mid(5);
        const int r = gbModulo11(semDigito, 9, true).toInt();
        EXPECT_EQ(codigo.mid(4, 1), r <= 1 ? "1" : QString::number(11 - r)) << codigo.toStdString();
        resto0 = resto0 || r == 0;
        resto1 = resto1 || r == 1;
    }
    EXPECT_TRUE(resto0);
    EXPECT_TRUE(resto1);
}

TEST(gbCodigoBarras, LinhaDigitavel) {
    const TgbCobCodBar c(kCodigoBB);
    const QString linha = c.LinhaDigitavel();
    EXPECT_EQ(linha, "00190.50095 40144.816069 06809.350314 3 37370000000100");
    const QStringList grupos = linha.split(' ');
    ASSERT_EQ(grupos.size(), 5);
    EXPECT_EQ(QString(grupos[0]).remove('.').size(), 10);
    EXPECT_EQ(QString(grupos[1]).remove('.').size(), 11);
    EXPECT_EQ(QString(grupos[2]).remove('.').size(), 11);
    EXPECT_EQ(grupos[3].size(), 1);
    EXPECT_EQ(grupos[4].size(), 14);
    // A non-digit in a checked field is a conversion error.
    QString ruim = kCodigoBB;
    ruim[25] = 'x';
    EXPECT_THROW(TgbCobCodBar(ruim).LinhaDigitavel(), EConvertError);
}

TEST(gbCodigoBarras, PadraoEImagem) {
    const QString padrao = gbPadraoIntercalado2de5(kCodigoBB);
    ASSERT_EQ(padrao.size(), 227);
    EXPECT_TRUE(padrao.startsWith("0000" "0000111100")); // start, then the pair "00"
    EXPECT_TRUE(padrao.endsWith("100"));
    EXPECT_EQ(gbPadraoIntercalado2de5("123"), "0000" "0100101001" "0111000010" "100"); // "0123"
    EXPECT_EQ(gbPadraoIntercalado2de5("12a4"), "Erro");

    const QImage img = TgbCobCodBar(kCodigoBB).Imagem();
    ASSERT_EQ(img.width(), 405);
    ASSERT_EQ(img.height(), 50);
    // Every column as the pattern has it: narrow 1 px, wide 3 px, black first.
    QString esperado;
    for (int i = 0; i < padrao.size(); ++i)
        esperado += QString(padrao[i] == '1' ? 3 : 1, i % 2 == 0 ? '#' : '.');
    for (int y : {0, 25, 49}) {
        QString linha;
        for (int x = 0; x < img.width(); ++x)
            linha += qGray(img.pixel(x, y)) < 128 ? '#' : '.';
        EXPECT_EQ(linha, esperado) << "linha " << y;
    }
    EXPECT_TRUE(esperado.startsWith("#.#."));
    EXPECT_TRUE(esperado.endsWith("###.#"));

    // A code with a non-digit is drawn as the word.
    const QImage erro = TgbCobCodBar("12a4").Imagem();
    EXPECT_EQ(erro.height(), 50);
    bool escuro = false;
    for (int x = 0; x < erro.width(); ++x)
        for (int y = 0; y < 20; ++y)
            escuro = escuro || qGray(erro.pixel(x, y)) < 128;
    EXPECT_TRUE(escuro);
}

TEST(gbCodigoBarras, CadaBancoNosDoisLadosDoReinicioDoFator) {
    for (const QDate venc : {QDate(2025, 2, 21), QDate(2025, 2, 22), QDate(2026, 12, 28)}) {
        for (const char *banco : kBancos) {
            SCOPED_TRACE(std::string(banco) + " " + venc.toString(Qt::ISODate).toStdString());
            TgbTitulo t;
            slipstest::PreencheTitulo(t, banco);
            t.DataVencimento = venc;
            const auto c = t.CodigoBarra();
            ASSERT_EQ(c->Codigo().size(), 44);
            EXPECT_EQ(c->Codigo().mid(5, 4), gbFatorVencimento(venc));
            EXPECT_EQ(c->Codigo().mid(9, 10), "0000012345");
            EXPECT_TRUE(ValidaCodigoBarras(c->Codigo()));
            EXPECT_TRUE(ValidaLinhaDigitavel(c->LinhaDigitavel().remove(' ').remove('.')));
            EXPECT_EQ(Leitura(c->Imagem()), c->Codigo());
        }
    }
}
