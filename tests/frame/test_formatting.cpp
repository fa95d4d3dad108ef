// Text, width, accent, number and encoding routines of the fixed-width fields.
#include "frame/U_Rotinas_Formatacao.h"
#include "FrameFixture.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

// A row of a table test. The routine under test has already run when the row is built, so obtido
// is a finished value. An exception from one row therefore ends the test before any row is
// compared.
struct CasoTexto {
    const char *nome;
    QString obtido;
    QString esperado;
};

// Uses EXPECT, not ASSERT, so a wrong row does not hide the ones after it. All rows fail on the
// same source line, and only nome in the message tells them apart.
void Confere(const std::vector<CasoTexto> &casos) {
    for (const auto &c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.nome;
}

} // namespace

// The width is a minimum: text is trimmed, then filled on the left, and longer text stays whole.
// The trim has to come first: "  123 " already has six characters, so filling it untrimmed would
// give "00  123 ", eight columns with blanks inside the number.
TEST(Formatacao, FixedWidthFillsGiveExactWidths) {
    Confere({
        {"zeros, short text", ZerosEsquerda("123", 8), "00000123"},
        {"zeros, longer text is never cut", ZerosEsquerda("123456789", 8), "123456789"},
        {"zeros, exact width", ZerosEsquerda("12345678", 8), "12345678"},
        // A padded value still fills the field exactly: bank records count columns.
        {"zeros, blanks around", ZerosEsquerda("  123 ", 8), "00000123"},
        {"zeros, empty", ZerosEsquerda("", 3), "000"},
        {"zeros, width 0", ZerosEsquerda("7", 0), "7"},
        {"right-align, short text", AlinhaDireita("ab", 5), "   ab"},
        {"right-align, blanks around", AlinhaDireita(" ab ", 5), "   ab"},
        {"right-align, longer", AlinhaDireita("abcdef", 5), "abcdef"},
        {"blanks", Espacos(3), "   "},
        {"blanks, negative", Espacos(-1), ""},
        {"repeat char", ReplicaCaractere('x', 4), "xxxx"},
        {"repeat char, zero", ReplicaCaractere('x', 0), ""},
        {"repeat text", ReplicaTexto("ab", 3), "ababab"},
    });
    // After the trim " 42 " has two characters. Width 1 therefore gives size 2, because nothing is
    // cut, and the larger widths give exactly their own size.
    for (int largura : {1, 5, 8, 15, 20}) {
        EXPECT_EQ(ZerosEsquerda(" 42 ", largura).size(), std::max(largura, 2)) << largura;
        EXPECT_EQ(AlinhaDireita(" 42 ", largura).size(), std::max(largura, 2)) << largura;
    }
}

// The number formats drop every non-digit before they fill, so the decimal comma vanishes: "R$
// 1.234,56" becomes 123456 and then fills 15 columns. ApagaTrecho counts positions from 1: start 2
// with length 3 removes "bcd", and start 0 lies outside the text and changes nothing.
TEST(Formatacao, TrimsAndDigitFilters) {
    Confere({
        {"left trim", TiraEspacosEsquerda("   x"), "x"},
        {"right trim keeps leading", TiraEspacosDireita("  x  "), "  x"},
        {"right trim leaves tabs", TiraEspacosDireita("x\t "), "x\t"},
        {"both", TiraEspacos("  x y  "), "x y"},
        {"only blanks", TiraEspacos("    "), ""},
        {"digits only", SomenteNumeros("12.345.678/0001-90"), "12345678000190"},
        {"no digits", SomenteNumeros("abc"), ""},
        {"format 8, mixed", FormataNumero8("1.23-456"), "00123456"},
        {"format 8, empty", FormataNumero8(""), "00000000"},
        {"format 8, leading zeros read as a number", FormataNumero8("000012"), "00000012"},
        {"format 8, longer is whole", FormataNumero8("123456789"), "123456789"},
        {"format 15", FormataNumero15("R$ 1.234,56"), "000000000123456"},
        {"format 15, no digit", FormataNumero15("--"), "000000000000000"},
        // 16 digits are written exactly, not through a rounded double.
        {"format 15, 16 digits", FormataNumero15("1234567890123457"), "1234567890123457"},
        {"swap char", TrocaCaractere("1.234.5", '.', ','), "1,234,5"},
        {"cut middle", ApagaTrecho("abcdef", 2, 3), "aef"},
        {"cut past end", ApagaTrecho("abcdef", 5, 10), "abcd"},
        {"cut outside", ApagaTrecho("abc", 0, 1), "abc"},
    });
}

// Each character gives exactly one character: its plain letter, a blank, or itself when the table
// does not list it. The length therefore never changes here, which fixed-width fields depend on;
// "ß" becomes "b" and not "ss", and 16 symbols become 16 blanks.
TEST(Formatacao, RemoveAcentosByTable) {
    Confere({
        {"portuguese", RemoveAcentos("Ação Ç ü"), "Acao C u"},
        {"quote to blank", RemoveAcentos("a\"b'c"), "a b c"},
        {"plain passes", RemoveAcentos("ABC xyz 0123-/"), "ABC xyz 0123-/"},
        {"upper vowels", RemoveAcentos("ÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖØÙÚÛÜ"), "AAAAAAEEEEIIIIOOOOOOUUUU"},
        {"lower vowels", RemoveAcentos("àáâãäåèéêëìíîïòóôõöøùúûü"), "aaaaaaeeeeiiiioooooouuuu"},
        {"specials", RemoveAcentos("ßÐƒÑñŒŠœŽžÝŸýÿ¥µ"), "bDfNnRSSZzYYyyyu"},
        {"ordinals and degree", RemoveAcentos("1ª 2º 3°"), "1a 2o 3o"},
        {"powers", RemoveAcentos("m² m³"), "m2 m3"},
        {"symbols to blank", RemoveAcentos("£¤©¬±¶¼½¾¿Þþ÷”†‡"), QString(16, ' ')},
        {"outside the table", RemoveAcentos("€ ~ ^"), "€ ~ ^"},
    });
}

TEST(Formatacao, TextoParaFloatReadsBrazilianNumbers) {
    struct Caso {
        const char *texto;
        double esperado;
    };
    // Dots are dropped as thousands separators and the comma is the decimal point. "inf" and "nan"
    // are listed because common number parsers accept them, while here they must give the
    // fallback.
    const Caso casos[] = {
        {"1.234,56", 1234.56}, {"12", 12.0},       {"0,5", 0.5},  {" 3,25 ", 3.25},
        {"-2,5", -2.5},        {"1.000.000", 1e6}, {"", -1.0},    {"abc", -1.0},
        {"1,2,3", -1.0},       {"12a", -1.0},      {"inf", -1.0}, {"nan", -1.0},
    };
    // The fallback of -1.0 is not the value of any valid row, so a rejected text cannot pass for a
    // parsed one.
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(TextoParaFloat(c.texto, -1.0), c.esperado) << c.texto;
}

TEST(Formatacao, MonthNamesAndDateParts) {
    const char *nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                           "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Months count from 1 and the array from 0. The names go through fromUtf8 because "Março" has
    // a letter that takes two bytes.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MesPorExtenso(m), QString::fromUtf8(nomes[m - 1])) << m;
    EXPECT_EQ(MesPorExtenso(0), "");
    EXPECT_EQ(MesPorExtenso(13), "");

    // A leap day with seven different values, so two parts that were swapped would show up.
    const auto p = DecodificaDataHora(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7, 123)));
    EXPECT_EQ(p.Ano, 2024);
    EXPECT_EQ(p.Mes, 2);
    EXPECT_EQ(p.Dia, 29);
    EXPECT_EQ(p.Hora, 13);
    EXPECT_EQ(p.Minuto, 45);
    EXPECT_EQ(p.Segundo, 7);
    EXPECT_EQ(p.Milissegundo, 123);
}

TEST(Formatacao, Sha1OfPublishedVectors) {
    // FIPS 180 test vectors.
    EXPECT_EQ(SHA1Hexadecimal(SHA1Texto("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(SHA1Hexadecimal(SHA1Texto("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // This text has 56 bytes. The end marker and the 8-byte length no longer fit into its 64-byte
    // block, so the padding runs into a second one.
    EXPECT_EQ(SHA1Hexadecimal(SHA1Texto("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(SHA1Texto("abc").size(), 20);
    // One million bytes are exactly 15625 blocks of 64, so the padding takes a block of its own.
    EXPECT_EQ(SHA1Hexadecimal(SHA1Texto(QString(1000000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Formatacao, Sha1StepsAcrossBlockBoundaries) {
    // Lengths around the padding limits (55, 56, 63, 64 bytes) against a
    // second implementation; one byte per character, also above 127.
    for (int n : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 1000}) {
        QString texto;
        QByteArray bytes;
        for (int i = 0; i < n; ++i) {
            // 37 is odd, so the sequence 11, 48, 85 and so on passes through all 256 byte values
            // before it repeats. The length 1000 thus covers every one, including zero bytes.
            const char16_t c = char16_t((i * 37 + 11) % 256);
            texto += QChar(c);
            bytes += char(c);
        }
        EXPECT_EQ(SHA1Texto(texto), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)) << n;

        // The same text handed over in uneven pieces.
        TSHA1Contexto ctx;
        SHA1Inicializa(ctx);
        const auto *p = reinterpret_cast<const std::uint8_t *>(bytes.constData());
        // The pieces are 1, 8, 15 and so on up to 71 bytes, then 8 again, so some end inside a
        // block and some span more than one. The min cuts the last piece to what is left, and for
        // n = 0 SHA1Atualiza is not called at all.
        for (int feito = 0, passo = 1; feito < n; feito += passo, passo = passo % 70 + 7)
            SHA1Atualiza(ctx, p + feito, std::size_t(std::min(passo, n - feito)));
        EXPECT_EQ(SHA1Finaliza(ctx), SHA1Texto(texto)) << n;
        // Finaliza uses the context up. A zeroed state is not the SHA-1 starting state, so
        // SHA1Inicializa must run again before another text.
        EXPECT_EQ(ctx.ContagemBits, 0u); // wiped
        EXPECT_EQ(ctx.Estado[0], 0u);
    }
    // The top bit comes back in at the bottom: shifting gives 2, and the bit that fell out adds 1.
    EXPECT_EQ(SHA1RotacionaEsquerda(0x80000001u, 1), 0x00000003u);
    EXPECT_EQ(SHA1InverteBytes(0x11223344u), 0x44332211u);
}

// Each character carries 6 bits, so n bytes need 8n / 6 characters, rounded up: 1 byte gives 2,
// and 4 bytes give 6.
TEST(Formatacao, Radix64GroupsBitsLikeBase64WithoutFiller) {
    EXPECT_EQ(CodificaRadix64(""), "");
    EXPECT_EQ(CodificaRadix64("a").size(), 2);
    EXPECT_EQ(CodificaRadix64("ab").size(), 3);
    EXPECT_EQ(CodificaRadix64("abc").size(), 4);
    EXPECT_EQ(CodificaRadix64("abcd").size(), 6);
    // RFC 4648 vectors, without "=".
    EXPECT_EQ(CodificaRadix64("Man"), "TWFu");
    EXPECT_EQ(CodificaRadix64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(CodificaRadix64("fo"), "Zm8");
    // The 20 raw digest bytes, as the e-document sender passes them.
    const QByteArray d = SHA1Texto("abc");
    // fromLatin1 below turns each digest byte into one character, so bytes above 127 survive the
    // trip through QString. 20 bytes give 27 characters and one "=", which is removed before the
    // comparison.
    QByteArray b64 = d.toBase64();
    b64.replace("=", "");
    EXPECT_EQ(CodificaRadix64(QString::fromLatin1(d)), QString::fromLatin1(b64));
}

class ImpressoraChequeTest : public frametest::DataBaseFixture {
protected:
    // Empties both sources of the printer settings, the workstation rows and the general defaults,
    // so the test starts with nothing configured.
    void SetUp() override {
        DataBaseFixture::SetUp();
        testdb::Exec("DELETE FROM vorna_fin.parametro_impressao_cheque");
        testdb::Exec(
            "UPDATE vorna.config_vorna SET marca_impressora_cheque = NULL, porta_impressao_cheque = NULL");
    }
};

TEST_F(ImpressoraChequeTest, WorkstationRowWinsOverTheDefaults) {
    // Filled beforehand, so the empty results below prove that the routine writes its output
    // parameters even when it finds nothing.
    QString marca = "x", porta = "y";
    BuscaImpressoraCheque("CAIXA01", marca, porta);
    EXPECT_EQ(marca, ""); // nothing set: both empty
    EXPECT_EQ(porta, "");

    testdb::Exec("UPDATE vorna.config_vorna SET marca_impressora_cheque = 'BEMATECH', porta_impressao_cheque "
                 "= 'COM1'");
    BuscaImpressoraCheque("CAIXA01", marca, porta);
    EXPECT_EQ(marca, "BEMATECH");
    EXPECT_EQ(porta, "COM1");

    testdb::Exec("INSERT INTO vorna_fin.parametro_impressao_cheque VALUES ($1, $2, $3)",
                 {"CAIXA01", "PERTO", "/dev/ttyS1"});
    BuscaImpressoraCheque("  CAIXA01 ", marca, porta); // the name is trimmed
    EXPECT_EQ(marca, "PERTO");
    EXPECT_EQ(porta, "/dev/ttyS1");
    // CAIXA02 has no row of its own, so the default comes back. The "PERTO" left in marca by the
    // call before must not survive.
    BuscaImpressoraCheque("CAIXA02", marca, porta);
    EXPECT_EQ(marca, "BEMATECH");
}
