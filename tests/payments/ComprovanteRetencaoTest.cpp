// The IVA retention voucher of a write-off (country 5860): the voucher
// number asked while the lines carry retention, the voucher stored in the
// write-off's transaction, related to it and generated, then printed by its
// template to an 18 x 18 cm page.
#include "PagamentoTeste.h"

#include "platform/report/ModeloRelatorio.h"
#include "payments/U_LayoutNotaFiscal.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace teste;

namespace {

// The voucher template: a title, the supplier, the titles and the amounts.
const char *kModelo = R"(# Comprobante de retención
PAGINA 180 180
TEXTO 10 10 160 8 12 N C | COMPROBANTE DE RETENCIÓN {NUMERO_COMPROVANTE_RETENCAO}
TEXTO 10 25 160 6 9 | Proveedor: {RAZAO_SOCIAL} - RUC {CGC}
TEXTO 10 32 160 6 9 | Títulos: {NUMERO_TITULOS}
TEXTO 10 40 80 6 9 | IVA incluido: {IVA_INCLUIDO}
TEXTO 90 40 80 6 9 D | Retención 10%: {VALOR_RETENCAO10}
LINHA 10 50 160
TEXTO 10 55 160 12 9 | Total retenido: {VALOR_TOTAL_RETENCAO} ({VALOR_TOTAL_EXTENSO})
)";

// Fixture for write-offs with IVA retention. Each test gets its own temporary folder, so a PDF
// found at `pdf` was written by that test, and the folder is removed with the fixture.
class ComprovanteRetencao : public PagamentoTeste {
    Relogio relogio;

public:
    QTemporaryDir pasta;
    QString pdf;

    void SetUp() override {
        // The base SetUp has to come first: the UPDATE statements below only change rows that
        // already exist, and matching no row is not an SQL error, so a wrong order would surface
        // much later as a write-off without retention.
        PagamentoTeste::SetUp();
        pdf = pasta.filePath("comprovante.pdf");
        // The variable is set before the printer is redefined, and TearDown removes it before
        // doing the same, so the path into this temporary folder does not outlive the test.
        qputenv("ERP_IMPRESSORA_PDF", pdf.toUtf8());
        impressao::RedefineImpressora();
        testdb::Exec("UPDATE vorna.config_vorna SET codigo_pais_empresa = '5860'");
        testdb::Exec("UPDATE vorna_mat.fornecedor SET sujeito_retencao_iva = 1 WHERE codigo_fornecedor = 501");
        // The expected voucher amounts come from this value: 30 % of 136.36 is 40.908, rounded to
        // 40.91.
        testdb::Exec("UPDATE vorna_fin.titulo_pagar SET valor_iva10 = 136.36 WHERE sequencial_titulo_pagar = 7001");
        testdb::Exec("UPDATE vorna_fin.titulo_pagar SET valor_iva10 = 45.45 WHERE sequencial_titulo_pagar = 7005");
        testdb::Exec("INSERT INTO vorna_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) "
                     "VALUES (1, 'Comprovante de Retención', $1)",
                     {QString::fromUtf8(kModelo)});
        // The layout id refers to the row inserted just above. With a floor of 0 the retention of
        // 40.91 reaches it, which is what makes the voucher number mandatory in these tests.
        testdb::Exec("INSERT INTO vorna_fis.parametro_retencao_iva (codigo_empresa, id_layout_comprovante_retencao, "
                     "retencao_aliquota_5, retencao_aliquota_10, valor_piso_retencao) VALUES (1, 1, 30, 30, 0)");
    }
    void TearDown() override {
        qunsetenv("ERP_IMPRESSORA_PDF");
        impressao::RedefineImpressora();
        PagamentoTeste::TearDown();
    }

    // Asks pdftotext for standard output ("-") and collapses every run of blanks into one space,
    // so the checks do not depend on column spacing. If the tool does not start, the result is
    // empty and the text checks fail.
    static QString Texto(const QString &arquivo) {
        QProcess p;
        p.start("pdftotext", {"-layout", arquivo, "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }
    // "largura x altura" of the PDF's first page, in points.
    static QString Pagina(const QString &arquivo) {
        QProcess p;
        p.start("pdfinfo", {arquivo});
        p.waitForFinished(30000);
        // Without a "Page size" line, as when pdfinfo cannot read the file, the result is an empty
        // string, which cannot equal an expected size.
        const auto m = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")
                           .match(QString::fromUtf8(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1) + " x " + m.captured(2) : QString();
    }
    // One row per voucher, ordered by its number, with everything cast to text so that rows
    // compare as plain strings. A null amount shows as "-", the sixth column tells whether a print
    // date exists, and the last counts the related rows.
    static QList<QVariantList> Comprovantes() {
        return testdb::Rows("SELECT numero_comprovante_retencao, situacao, coalesce(valor_transacao::text, '-'), "
                            "coalesce(valor_retencao10::text, '-'), coalesce(valor_total_retencao::text, '-'), "
                            "(data_impresso IS NOT NULL)::text, "
                            "(SELECT count(*) FROM vorna_fis.relacionamento_comprovante r "
                            "  WHERE r.id_comprovante_retencao = c.id_relacionamento_retencao_iva)::text "
                            "FROM vorna_fis.comprovante_retencao_iva c ORDER BY 1");
    }
};

} // namespace

// Follows one voucher from refusal to paper: OK is clicked without a number, the number is then
// filled in, and the write-off completes after the callback returns.
TEST_F(ComprovanteRetencao, NumeroExigidoGuardadoGeradoEImpresso) {
    ListaChaves({7001});
    Tipo(1);
    bool painel = false;
    QString retencao, mascara;
    QStringList mensagens;
    testdb::Exec("INSERT INTO vorna_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento) "
                 "VALUES (1, '999-999-9999999;1;_')");
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        painel = d->pnlComprovanteRetencao->Visible();
        mascara = d->dbNumeroComprovante->EditMask();
        retencao = d->lblTotalRetencao->Caption();
        Clica(d->B_OK);   // no number yet
        // The messages are copied here, before the write-off goes on, because the print question
        // is added to the same list later and is checked as its last entry.
        mensagens = dialogos.Texts();
        d->Q_ComprovanteRetencao.FieldByName("NUMERO_COMPROVANTE_RETENCAO").SetAsString("001-001-0000123");
    });
    EXPECT_TRUE(painel);
    EXPECT_EQ(retencao, "40,91");   // 30 % of 136,36
    EXPECT_EQ(mascara, "999-999-9999999;1;_");   // the company's document mask
    EXPECT_TRUE(mensagens.join(" | ").contains("ATENÇÃO! Este título possui retenção e o valor atingiu o piso estipulado, portanto é "
                                   "obrigatório informar o comprovante de retenção!"))
        << mensagens.join(" | ").toStdString();
    EXPECT_EQ(dialogos.Texts().last(), "Deseja Imprimir o Comprovante de Retenção?");
    EXPECT_EQ(Titulo(7001), "1500.00 26/12/2026");
    // Status "I" goes with a print date. When printing stops for lack of a layout, the last
    // fixture test expects "D" and no date instead.
    EXPECT_EQ(Comprovantes(), (QList<QVariantList>{
                                  Linha({"001-001-0000123", "I", "40.91", "40.91", "40.91", "true", "1"})}));
    // An assertion rather than an expectation, since the checks that follow all read this file.
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFile(pdf).size(), 0);
    // 180 mm / 25.4 x 72 gives 510.24 points, hence 510.
    EXPECT_EQ(Pagina(pdf), "510 x 510");   // 18 cm, in whole points
    const QString texto = Texto(pdf);
    EXPECT_TRUE(texto.contains("COMPROBANTE DE RETENCIÓN 001-001-0000123")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Títulos: NF-1")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Total retenido: 40,91 (cuarenta con 91/100 Real)")) << texto.toStdString();
}

// The first write-off uses up the number with title 7001; the second tries it again with title
// 7005 and must leave the database as it was.
TEST_F(ComprovanteRetencao, NumeroJaUsadoPeloFornecedorRecusado) {
    ListaChaves({7001});
    Tipo(1);
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        d->Q_ComprovanteRetencao.FieldByName("NUMERO_COMPROVANTE_RETENCAO").SetAsString("001-001-0000123");
    });
    ASSERT_EQ(Comprovantes().size(), 1);
    // Taken after the first write-off, so the later comparison shows that the refused one added
    // nothing to it.
    const QString antes = Rastros();
    ListaChaves({7005});
    Tipo(1);
    Baixa(
        [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
            // The blanks around the number are deliberate: the expected message quotes it without
            // them, so padding must not get a used number past the check.
            d->Q_ComprovanteRetencao.FieldByName("NUMERO_COMPROVANTE_RETENCAO").SetAsString(" 001-001-0000123 ");
        },
        [](TF_Pagamento_Titulo_Novo_Baixa *d) {
            // This second callback does the confirming itself. The refused OK leaves the dialog
            // open, so it has to be cancelled explicitly.
            Clica(d->B_OK);
            d->B_CancelaClick(d->B_Cancela);
        });
    EXPECT_TRUE(Mensagens().contains("ATENÇÃO! O comprovante de retenção 001-001-0000123 já foi informado para este "
                                     "fornecedor. Por favor verifique!"))
        << Mensagens().toStdString();
    EXPECT_EQ(Rastros(), antes);
    EXPECT_EQ(Comprovantes().size(), 1);
    EXPECT_EQ(Titulo(7005), "300.00 aberto");
}

TEST_F(ComprovanteRetencao, SemRetencaoNaoHaPainelESemLayoutNaoImprime) {
    // Supplier 502 is not subject to retention: no panel, no voucher.
    ListaChaves({7003});
    Tipo(1);
    // Starts as true so that the expected false can only come from the dialog.
    bool painel = true;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) { painel = d->pnlComprovanteRetencao->Visible(); });
    EXPECT_FALSE(painel);
    EXPECT_TRUE(Comprovantes().isEmpty());

    // Without a template in the company's parameters the voucher is stored
    // and generated, not printed.
    testdb::Exec("UPDATE vorna_fis.parametro_retencao_iva SET id_layout_comprovante_retencao = 0");
    ListaChaves({7001});
    Tipo(1);
    QString erro;
    Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        d->Q_ComprovanteRetencao.FieldByName("NUMERO_COMPROVANTE_RETENCAO").SetAsString("001-001-0000124");
    },
          [&](TF_Pagamento_Titulo_Novo_Baixa *d) {
              // The missing layout is raised through the click itself, so it is caught here to let
              // the write-off call return and the stored rows be checked.
              try {
                  d->B_OK->Click();
              } catch (const data::Exception &e) {
                  erro = e.Message();
              }
          });
    EXPECT_EQ(erro, "Layout não informado no cadastro de parametros de retenção IVA! Por favor, verifique!");
    // The voucher survives the exception with its amounts and its relation, which shows that it is
    // stored before printing is attempted. Only the print date is missing.
    EXPECT_EQ(Comprovantes(), (QList<QVariantList>{
                                  Linha({"001-001-0000124", "D", "40.91", "40.91", "40.91", "false", "1"})}));
    // Both a missing file and an empty one count as not printed.
    EXPECT_FALSE(QFile::exists(pdf) && QFile(pdf).size() > 0);
}

TEST(ModeloRelatorio, LinhaQueNaoSeLeNomeadaNoErro) {
    data::TQuery vazio;
    try {
        modelo::MontaRelatorio("PAGINA 180 180\nTEXTO 10 x 20 5 9 | a", vazio);
        // Reached only if the template is accepted. FAIL returns from the test, and an exception
        // of another type would not match the catch and would also fail it.
        FAIL();
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "Modelo de relatório: linha 2 inválida (\"TEXTO 10 x 20 5 9 | a\").");
    }
}
