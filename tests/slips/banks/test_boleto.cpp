// The printed slip: its texts as a PDF reader extracts them (pdftotext), the
// bars read back from the rendered page (pdftoppm, zbarimg), the instruction
// lines, the pictures and the PDF's name.
#include "slips/SlipsFixture.h"
#include "slips/banks/gbRegras.h"
#include "slips/gbBoleto.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using slipstest::Mensagem;

namespace {

const bool registradas = (gbRegistrarClassesBanco(), true);

using slipstest::BarrasPdf;
using slipstest::Executa;

// The page's text with its runs of blanks folded to one.
QString TextoPdf(const QString &pdf) {
    return Executa("pdftotext", {"-layout", pdf, "-"}).simplified();
}

struct Pdf {
    QString arquivo, texto;
    QStringList instrucoes;
};

Pdf Gera(TgbTitulo &t) {
    Pdf r;
    r.arquivo = t.GerarPDF("X", "A", r.instrucoes);
    r.texto = TextoPdf(r.arquivo);
    return r;
}

void Slip(TgbTitulo &t, const QString &banco) {
    slipstest::PreencheTitulo(t, banco);
    t.Cedente.Nome = "Frigorífico Modelo Ltda";
    t.Sacado.Nome = "Açougue Central";
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = "11222333000181";
    t.Sacado.Endereco.Rua = "Rua das Flores";
    t.Sacado.Endereco.Numero = "10";
    t.Sacado.Endereco.CEP = "01310100";
    t.Sacado.Endereco.Cidade = "São Paulo";
    t.Sacado.Endereco.Estado = "SP";
    t.NumeroDocumento = "NF123";
    t.DataDocumento = QDate(2026, 12, 1);
    t.Instrucoes = QStringList{"Não receber após 30 dias"};
}

} // namespace

TEST(gbBoleto, CaixasPorBanco) {
    struct Caso {
        const char *banco, *codigo, *legenda;
    } casos[] = {
        {"001", "001-9", "Local de Pagamento"},
        {"341", "341-7", "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
        {"399", "399-9", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
        {"409", "409-0", "Local de Pagamento: Até o vencimento pagável em qualquer Banco."},
        {"094", "094-9", "Local de Pagamento (Pagável preferencialmente em qualquer Agência Banco FINAXIS)"},
        // Remainder 1 of the bank code's rule: Caixa's own "104-0"; no other
        // convention is published for 457 and 653, which print 0 as well.
        {"104", "104-0", "Local de Pagamento"},
        {"457", "457-0", "Agência UY3)"},
        {"653", "653-0", "Voiter)"},
        {"748", "748-X", "SICREDI)"},
        {"329", "329-8", "Local de Pagamento"},
        {"237", "237-2", "Local de Pagamento (Pagável preferencialmente em qualquer Agência BRADESCO S.A.)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banco);
        TgbTitulo t;
        Slip(t, c.banco);
        const Pdf pdf = Gera(t);
        EXPECT_TRUE(pdf.texto.contains(c.codigo)) << pdf.texto.toStdString();
        EXPECT_TRUE(pdf.texto.contains(c.legenda)) << pdf.texto.toStdString();
        if (QString(c.legenda) == "Local de Pagamento") EXPECT_FALSE(pdf.texto.contains("Local de Pagamento ("));
        const auto codigo = t.CodigoBarra();
        EXPECT_TRUE(pdf.texto.contains(codigo->LinhaDigitavel()));
        EXPECT_TRUE(pdf.texto.contains(QString(c.banco) == "399" ? "REAL" : "R$"));
        EXPECT_TRUE(pdf.texto.contains("123,45"));
        EXPECT_TRUE(pdf.texto.contains("CNPJ: 11.222.333/0001-81"));
        EXPECT_TRUE(pdf.texto.contains("01310-100"));
        EXPECT_EQ(BarrasPdf(pdf.arquivo), codigo->Codigo());
        QFile::remove(pdf.arquivo);
    }
    // Bradesco with correspondent 229 prints 237-2 and the short caption.
    TgbTitulo b;
    Slip(b, "237");
    b.Cedente.ContaBancaria.BancoCorrespondente = "229";
    const Pdf pdf = Gera(b);
    EXPECT_TRUE(pdf.texto.contains("237-2"));
    EXPECT_FALSE(pdf.texto.contains("Pagável preferencialmente"));
    QFile::remove(pdf.arquivo);
}

TEST(gbBoleto, InstrucoesEResponsabilidade) {
    TgbTitulo t;
    Slip(t, "341");
    t.DataProtesto = QDate(2027, 1, 10);
    t.ValorAbatimento = data::Currency::Parse("5");
    t.ValorDesconto = data::Currency::Parse("1234.5");
    t.ValorMoraJuros = data::Currency::Parse("0.125");
    t.DataMoraJuros = QDate(2026, 12, 29);
    EXPECT_EQ(gbLinhasInstrucao(t), QStringList{"Não receber após 30 dias"}); // flag 0: the slip's own lines
    t.GeraObsevacaoPadraoVariaveis = 1;
    const QStringList padrao = {"Protestar em 10/01/2027",
                                "Conceder abatimento de R$ 5,00 para pagamento até 28/12/2026",
                                "Conceder desconto de R$ 1.234,50",
                                "Cobrar juros de R$ 0,13 por dia de atraso para pagamento a partir de 29/12/2026"};
    EXPECT_EQ(gbLinhasInstrucao(t), padrao + QStringList{"Não receber após 30 dias"});
    t.Cedente.ContaBancaria.Banco.SetCodigo("329");
    EXPECT_EQ(gbLinhasInstrucao(t), QStringList{"Não receber após 30 dias"} + padrao);

    // Correspondent 320: the fiduciary-assignment lines close the list.
    t.Cedente.ContaBancaria.Banco.SetCodigo("237");
    t.GeraObsevacaoPadraoVariaveis = 0;
    t.Cedente.ContaBancaria.BancoCorrespondente = "320";
    t.Cedente.RazaoSocial = "Frigorífico Modelo Ltda";
    t.Cedente.NumeroCPFCGC = "11222333000181";
    t.Cedente.Endereco = {"Rua A", "5", "", "Centro", "Goiânia", "", "GO", "74000000"};
    EXPECT_EQ(gbLinhasInstrucao(t),
              (QStringList{"Não receber após 30 dias",
                           "Titulo cedido fiduciariamente, não pagar diretamente a Frigorífico Modelo Ltda",
                           "Frigorífico Modelo Ltda CNPJ: 11.222.333/0001-81", "Rua A, 5 - 74000000 Centro Goiânia GO"}));

    // The PDF prints the lines it hands back, and the responsibility caption.
    t.Cedente.ContaBancaria.BoletoResponsabilidade = "S";
    const Pdf pdf = Gera(t);
    EXPECT_EQ(pdf.instrucoes, gbLinhasInstrucao(t));
    for (const QString &l : pdf.instrucoes)
        EXPECT_TRUE(pdf.texto.contains(l)) << l.toStdString();
    EXPECT_TRUE(pdf.texto.contains("responsabilidade do Sacador/Avalista.)"));
    EXPECT_TRUE(pdf.texto.contains("Recibo do Pagador"));
    EXPECT_EQ(pdf.texto.count(t.CodigoBarra()->LinhaDigitavel()), 1);
    QFile::remove(pdf.arquivo);
    // The typeable line also on the payer's receipt.
    t.Cedente.LinhaDigitavelRecibPagador = "1";
    t.Cedente.ContaBancaria.BoletoResponsabilidade = "";
    const Pdf comLinha = Gera(t);
    EXPECT_EQ(comLinha.texto.count(t.CodigoBarra()->LinhaDigitavel()), 2);
    EXPECT_TRUE(comLinha.texto.contains("Recibo Pagador"));
    EXPECT_TRUE(comLinha.texto.contains("responsabilidade do beneficiário.)"));
    QFile::remove(comLinha.arquivo);
}

TEST(gbBoleto, CarteiraRcrEPartesOpcionais) {
    TgbTitulo t;
    Slip(t, "033");
    t.Carteira = "101";
    t.ImprimeComprovanteEntrega = aSim;
    const Pdf pdf = Gera(t);
    EXPECT_TRUE(pdf.texto.contains("RCR"));
    EXPECT_TRUE(pdf.texto.contains("Comprovante de Entrega"));
    EXPECT_TRUE(pdf.texto.contains("( ) Não existe n. indicado"));
    EXPECT_FALSE(pdf.texto.contains("Ficha de Registro"));
    EXPECT_FALSE(pdf.texto.contains("Sacador / Avalista"));
    QFile::remove(pdf.arquivo);
    t.ImprimeComprovanteEntrega = aNao;
    t.ImprimeFichaRegistro = tSim;
    t.SacadoAvalista.Nome = "Garantidora SA";
    const Pdf ficha = Gera(t);
    EXPECT_TRUE(ficha.texto.contains("Ficha de Registro"));
    EXPECT_FALSE(ficha.texto.contains("Comprovante de Entrega"));
    EXPECT_TRUE(ficha.texto.contains("Sacador / Avalista GARANTIDORA SA"));
    QFile::remove(ficha.arquivo);
}

TEST(gbBoleto, RecusasLeiautesENomeDoArquivo) {
    TgbTitulo t;
    Slip(t, "341");
    QStringList instrucoes{"antiga"};
    for (const char *nn : {"", "000"}) {
        t.NossoNumero = nn;
        EXPECT_EQ(Mensagem([&] { t.GerarPDF("X", "A", instrucoes); }),
                  QString("Nosso Número em branco ou Inválido (%1)!").arg(nn));
    }
    t.NossoNumero = "12A";
    EXPECT_THROW(t.GerarPDF("X", "A", instrucoes), EConvertError);

    struct Caso {
        const char *banco;
        qint64 registrada;
        const char *leiaute;
    } casos[] = {{"399", 0, "TBoletoSemRegistro"}, {"399", 1, "TBoleto"}, {"104", 1, "TBoleto104"},
                 {"021", 1, "TBoleto021"},         {"001", 1, "TBoleto"}};
    for (const auto &c : casos) {
        t.Cedente.ContaBancaria.Banco.SetCodigo(c.banco);
        t.CobrancaRegistrada = c.registrada;
        EXPECT_EQ(gbLeiauteBoleto(t), c.leiaute) << c.banco;
    }

    // Two PDFs of one slip in the same second keep the stem and do not overwrite.
    t.Cedente.ContaBancaria.Banco.SetCodigo("341");
    t.NossoNumero = "1234";
    const QString a = t.GerarPDF("X", "A", instrucoes);
    const QString b = t.GerarPDF("X", "", instrucoes);
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith("Tit1234NF123"));
    EXPECT_TRUE(QFileInfo(a).fileName().endsWith(".pdf"));
    EXPECT_TRUE(QFileInfo::exists(a) && QFileInfo::exists(b));
    EXPECT_EQ(QFileInfo(a).absolutePath() + "/", os::PastaTemporariaPrivada());
    EXPECT_TRUE(Executa("pdfinfo", {a}).contains("(A4)"));
    QFile::remove(a);
    QFile::remove(b);
}

TEST(gbBoleto, Imagens) {
    TgbTitulo t;
    Slip(t, "399");
    t.CobrancaRegistrada = 0; // the picture draws the generic layout all the same
    t.DataJuliana = "3626";
    const QImage pagina = t.ImagemBoleto();
    EXPECT_EQ(pagina.size(), QSize(794, 1123));
    EXPECT_EQ(pagina.depth(), 1);
    const QImage ficha = t.ImagemFichaCompensacao();
    EXPECT_EQ(ficha.size(), QSize(794, 1123 - 719));
}

TEST(gbBoleto, LeiautesDeUmBanco) {
    // Banestes: the ASBACE key under the instructions of the three parts.
    TgbTitulo banestes;
    Slip(banestes, "021");
    banestes.Cedente.ContaBancaria.BancoCorrespondente = "320";
    banestes.Cedente.RazaoSocial = "Cedente Fiduciário";
    const Pdf b = Gera(banestes);
    const QString chave = "CHAVE ASBACE: " + banestes.ChaveASBACE;
    EXPECT_EQ(banestes.ChaveASBACE.size(), 25);
    EXPECT_EQ(b.texto.count(chave), 2); // the receipt and the compensation slip
    EXPECT_TRUE(b.texto.contains("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"));
    EXPECT_FALSE(b.texto.contains("fiduciariamente"));
    EXPECT_EQ(b.instrucoes, QStringList{"Não receber após 30 dias"});
    EXPECT_EQ(BarrasPdf(b.arquivo), banestes.CodigoBarra()->Codigo());
    QFile::remove(b.arquivo);

    // Caixa: no CIP box, its own caption, the line on the payer's receipt.
    TgbTitulo caixa;
    Slip(caixa, "104");
    const Pdf c = Gera(caixa);
    EXPECT_FALSE(c.texto.contains("CIP"));
    EXPECT_TRUE(c.texto.contains("Instruções (Texto de Responsabilidade do Beneficiário)"));
    EXPECT_EQ(c.texto.count(caixa.CodigoBarra()->LinhaDigitavel()), 2);
    EXPECT_EQ(BarrasPdf(c.arquivo), caixa.CodigoBarra()->Codigo());
    QFile::remove(c.arquivo);

    // HSBC unregistered: the code alone, the number as stored, no kind or write-off code.
    TgbTitulo hsbc;
    Slip(hsbc, "399");
    hsbc.CobrancaRegistrada = 0;
    hsbc.DataJuliana = "3626";
    hsbc.NossoNumero = "123456789012345";
    const Pdf h = Gera(hsbc);
    EXPECT_TRUE(h.texto.contains("REAL"));
    EXPECT_FALSE(h.texto.contains(" PD "));
    EXPECT_TRUE(h.texto.contains("123456789012345"));
    EXPECT_FALSE(h.texto.contains("123456789012345-"));
    EXPECT_EQ(BarrasPdf(h.arquivo), hsbc.CodigoBarra()->Codigo());
    QFile::remove(h.arquivo);
}

// Every bank's page, rendered and read back, on both sides of the factor's
// restart.
TEST(gbBoleto, CadaPaginaDevolveOCodigo) {
    const char *const bancos[] = {"001", "004", "021", "033", "094", "104", "212", "224", "237", "246",
                                  "275", "329", "341", "347", "356", "399", "409", "422", "453", "457",
                                  "479", "604", "643", "653", "707", "745", "748", "756"};
    for (const QDate venc : {QDate(2025, 2, 21), QDate(2025, 2, 22)}) {
        for (const char *banco : bancos) {
            SCOPED_TRACE(std::string(banco) + " " + venc.toString(Qt::ISODate).toStdString());
            TgbTitulo t;
            Slip(t, banco);
            t.DataVencimento = venc;
            QStringList instrucoes;
            const QString pdf = t.GerarPDF("X", "A", instrucoes);
            EXPECT_EQ(BarrasPdf(pdf), t.CodigoBarra()->Codigo());
            QFile::remove(pdf);
        }
    }
}

TEST(gbBoleto, BeneficiarioEValoresPorCaso) {
    TgbTitulo t;
    Slip(t, "237");
    t.Cedente.ContaBancaria.BancoCorrespondente = "707";
    t.DescontoAbatimento = data::Currency::Parse("2.5");
    t.ValorCobrado = data::Currency::Parse("120.95");
    const Pdf daycoval = Gera(t);
    EXPECT_TRUE(daycoval.texto.contains("FRIGORÍFICO MODELO LTDA / BANCO DAYCOVAL S.A"));
    EXPECT_TRUE(daycoval.texto.contains("237-4"));
    EXPECT_TRUE(daycoval.texto.contains("2,50"));
    EXPECT_TRUE(daycoval.texto.contains("120,95"));
    QFile::remove(daycoval.arquivo);

    // Unregistered Itaú slips leave the amounts out and drop two captions.
    Slip(t, "341");
    t.Cedente.ContaBancaria.BancoCorrespondente = "";
    t.CobrancaRegistrada = 0;
    const Pdf itau = Gera(t);
    EXPECT_FALSE(itau.texto.contains("120,95"));
    EXPECT_FALSE(itau.texto.contains("(-) Outras Deduções"));
    EXPECT_FALSE(itau.texto.contains("(+) Outros Acréscimos"));
    EXPECT_TRUE(itau.texto.contains("(=) Valor Cobrado"));
    QFile::remove(itau.arquivo);
}

namespace {

// The heights of a word's boxes on the first page, as the reader places the
// words (pdftotext -bbox); a word's height follows its type size.
QList<double> AlturasDaPalavra(const QString &pdf, const QString &palavra) {
    const QString html = Executa("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    static const QRegularExpression re(
        R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<double> alturas;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(3) == palavra) alturas << m.captured(2).toDouble() - m.captured(1).toDouble();
    }
    return alturas;
}

// A folder of logo pictures for the banks given, set as ERP_LOGOS_BOLETO for
// the fixture's life.
class Logos {
public:
    explicit Logos(const QStringList &bancos) {
        QImage img(120, 30, QImage::Format_RGB32);
        img.fill(Qt::darkBlue);
        for (const QString &b : bancos) img.save(dir_.filePath(b + ".png"));
        qputenv("ERP_LOGOS_BOLETO", dir_.path().toUtf8());
    }
    ~Logos() { qunsetenv("ERP_LOGOS_BOLETO"); }

private:
    QTemporaryDir dir_;
};

// The pictures of a PDF's first page (pdfimages -list), bars included.
int Imagens(const QString &pdf) {
    const QStringList linhas = Executa("pdfimages", {"-list", "-f", "1", "-l", "1", pdf}).split('\n', Qt::SkipEmptyParts);
    return int(linhas.size()) - 2; // two header lines
}

} // namespace

// The payment place in 7-point type at bank 001 and 8-point elsewhere; bank
// 033's delivery receipt names the bank in 15-point type, its other parts in
// 10-point.
TEST(gbBoleto, TamanhosDoLocalEDoNome) {
    auto altura = [](const char *banco, const QString &palavra) {
        TgbTitulo t;
        Slip(t, banco);
        const Pdf pdf = Gera(t);
        const QList<double> a = AlturasDaPalavra(pdf.arquivo, palavra);
        QFile::remove(pdf.arquivo);
        return a;
    };
    const QList<double> bb = altura("001", "QUALQUER"), itau = altura("341", "QUALQUER"),
                        hsbc = altura("399", "QUALQUER");
    ASSERT_EQ(bb.size(), 2); // the payer's receipt and the compensation slip
    ASSERT_EQ(itau.size(), 2);
    ASSERT_FALSE(hsbc.isEmpty());
    EXPECT_NEAR(bb[0] / itau[0], 7.0 / 8.0, 0.03);
    EXPECT_NEAR(bb[1] / itau[1], 7.0 / 8.0, 0.03);
    EXPECT_NEAR(hsbc[0] / itau[0], 1.0, 0.01);

    TgbTitulo santander;
    Slip(santander, "033");
    santander.ImprimeComprovanteEntrega = aSim;
    const Pdf pdf = Gera(santander);
    QList<double> nomes = AlturasDaPalavra(pdf.arquivo, "Santander");
    // The name box of three parts and the payment-place captions that quote it.
    std::sort(nomes.begin(), nomes.end());
    ASSERT_GE(nomes.size(), 3);
    EXPECT_NEAR(nomes.last() / nomes[nomes.size() - 2], 15.0 / 10.0, 0.05);
    QFile::remove(pdf.arquivo);
}

// An installation's logos: the banks that show a logo show the picture in
// place of their name (and the payment-place caption quotes the empty name
// box); the others keep their name; bank 033's delivery receipt keeps its
// name; HSBC's unregistered layout shows the picture and the name.
TEST(gbBoleto, LogosDaInstalacao) {
    const Logos logos({"341", "748", "001", "033", "104", "021", "399"});
    struct Caso {
        const char *banco, *nome;
        bool logo;
        const char *legenda;
    } casos[] = {
        {"341", "Banco Itaú S.A.", true, "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
        {"748", "SICREDI", true, "Local de Pagamento (Pagável preferencialmente em qualquer Agência )"},
        {"001", "Banco do Brasil SA", false, "Local de Pagamento"},
        {"237", "BRADESCO S.A.", false, "(Pagável preferencialmente em qualquer Agência BRADESCO S.A.)"},
        {"104", "Caixa Econ. Federal", true, "Local de Pagamento"},
        {"021", "BANESTES", true, "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banco);
        TgbTitulo t;
        Slip(t, c.banco);
        const Pdf pdf = Gera(t);
        EXPECT_EQ(pdf.texto.contains(c.nome), !c.logo) << pdf.texto.toStdString();
        EXPECT_TRUE(pdf.texto.contains(c.legenda)) << pdf.texto.toStdString();
        EXPECT_EQ(Imagens(pdf.arquivo), c.logo ? 3 : 1); // two logos and the bars
        EXPECT_EQ(BarrasPdf(pdf.arquivo), t.CodigoBarra()->Codigo());
        QFile::remove(pdf.arquivo);
    }

    TgbTitulo santander;
    Slip(santander, "033");
    santander.ImprimeComprovanteEntrega = aSim;
    const Pdf s = Gera(santander);
    EXPECT_EQ(s.texto.count("Santander"), 2); // the receipt's name box and its caption
    EXPECT_TRUE(s.texto.contains("(Pagável preferencialmente em qualquer Agência Santander)"));
    EXPECT_TRUE(s.texto.contains("(Pagável preferencialmente em qualquer Agência )"));
    EXPECT_EQ(Imagens(s.arquivo), 3);
    QFile::remove(s.arquivo);

    TgbTitulo hsbc;
    Slip(hsbc, "399");
    hsbc.CobrancaRegistrada = 0;
    hsbc.DataJuliana = "3626";
    const Pdf h = Gera(hsbc);
    EXPECT_EQ(h.texto.count("HSBC"), 2 + 2); // the name beside each logo, and the captions
    EXPECT_EQ(Imagens(h.arquivo), 3);
    QFile::remove(h.arquivo);
}

// Every taxpayer number prints through its own mask, whatever padding the
// stored number carries.
TEST(gbBoleto, InscricaoComSuaMascara) {
    struct Caso {
        TTipoInscricao tipo;
        const char *numero, *impresso;
    } casos[] = {
        {tiPessoaJuridica, "27865757000102", "CNPJ: 27.865.757/0001-02"},
        {tiPessoaJuridica, "027865757000102", "CNPJ: 27.865.757/0001-02"}, // padded to 15
        {tiPessoaJuridica, "27.865.757/0001-02", "CNPJ: 27.865.757/0001-02"},
        {tiPessoaJuridica, "1222333000181", "CNPJ: 01.222.333/0001-81"}, // its leading zero lost
        {tiPessoaJuridica, "12ABC34501DE35", "CNPJ: 12.ABC.345/01DE-35"}, // letters of the new CNPJ
        {tiPessoaFisica, "11144477735", "CPF: 111.444.777-35"},
        {tiPessoaFisica, "000011144477735", "CPF: 111.444.777-35"},
        {tiPessoaFisica, "111.444.777-35", "CPF: 111.444.777-35"},
        {tiOutro, "00123", "00123"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(gbFormatarInscricao(c.tipo, c.numero), c.impresso);
    }
}

TEST(gbBoleto, LinhaDoEnderecoSemSobras) {
    struct Caso {
        const char *rua, *numero, *complemento, *linha;
    } casos[] = {
        {"Rua Dom Pedro II, 1200", "", "", "Rua Dom Pedro II, 1200"}, // the number already in the street
        {"Rua das Flores", "10", "", "Rua das Flores, 10"},
        {"Rua das Flores", "10", "Sala 2", "Rua das Flores, 10   Sala 2"},
        {"Rua das Flores", "", "Fundos", "Rua das Flores   Fundos"},
    };
    for (const auto &c : casos) {
        TgbEndereco e;
        e.Rua = c.rua;
        e.Numero = c.numero;
        e.Complemento = c.complemento;
        EXPECT_EQ(gbLinhaEndereco(e), c.linha);
    }
}

// The payer's box as a run fills it (the CNPJ padded to 15 digits, the number
// inside the street), the beneficiary's CNPJ of correspondent 637, and the
// processing date the slip was built with (the run takes it from the server).
TEST(gbBoleto, PagadorBeneficiarioEDataDeProcessamento) {
    TgbTitulo t;
    Slip(t, "237");
    t.Sacado.NumeroCPFCGC = "027865757000102";
    t.Sacado.Endereco.Rua = "Rua Dom Pedro II, 1200";
    t.Sacado.Endereco.Numero = "";
    t.Cedente.ContaBancaria.BancoCorrespondente = "637";
    t.Cedente.NumeroCPFCGC = "011222333000181";
    const Pdf pdf = Gera(t);
    EXPECT_TRUE(pdf.texto.contains("CNPJ: 27.865.757/0001-02")) << pdf.texto.toStdString();
    EXPECT_FALSE(pdf.texto.contains("02.786.575"));
    EXPECT_TRUE(pdf.texto.contains("RUA DOM PEDRO II, 1200 ")) << pdf.texto.toStdString();
    EXPECT_FALSE(pdf.texto.contains("1200,"));
    EXPECT_TRUE(pdf.texto.contains("CNPJ: 11.222.333/0001-81"));
    EXPECT_TRUE(pdf.texto.contains("20/12/2026"));
    QFile::remove(pdf.arquivo);
}
