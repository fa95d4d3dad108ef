// The slip screen's trade-bill report rendered to PDF and read back with
// pdftotext: which bills of the invoices in key list 8 print and for what
// amount, their order, both copies on a page and what each copy carries.
#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/report/Report.h"
#include "slips/SlipsFixture.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Company 1 (phone, state registration) and company 2. Invoice 501 of
// company 1 (total 3000.00, order 8601, payer "Zeta Carnes") with title 8701
// of the invoice (1000.00, due 10/01/2027) and title 8702 tied to the invoice
// by a relation row (2000.00, due 05/01/2027); invoice 502 (total 1234.56,
// order 8602, payer "Alfa Açougue") whose title 8703 is tied to the order
// only; invoice 503 of company 2 with title 8704.
class RelatorioDuplicata : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        for (const char *sql :
             {"DELETE FROM vorna_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 8701 AND 8799",
              "DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 8701 AND 8799",
              "DELETE FROM vorna_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 8701 AND 8799",
              "DELETE FROM vorna_fin.cliente WHERE codigo_cliente BETWEEN 8701 AND 8799",
              "DELETE FROM vorna.usuario_empresa", "DELETE FROM vorna.clausula_in_row"})
            testdb::Exec(QString::fromLatin1(sql));
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, endereco, numero, bairro, cidade, "
                     "uf, fone, inscricao_estadual) VALUES (1, 'Frigorífico Modelo Ltda', '12345678000195', "
                     "'Av. Industrial', '500', 'Distrito Industrial', 'Campinas', 'SP', '(19) 3232-1000', "
                     "'244.123.456.110') ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = "
                     "EXCLUDED.razao_social, cnpj = EXCLUDED.cnpj, endereco = EXCLUDED.endereco, numero = "
                     "EXCLUDED.numero, bairro = EXCLUDED.bairro, cidade = EXCLUDED.cidade, uf = EXCLUDED.uf, "
                     "fone = EXCLUDED.fone, inscricao_estadual = EXCLUDED.inscricao_estadual");
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (2, 'Filial Modelo', "
                     "'12345678000276') ON CONFLICT (codigo_empresa) DO NOTHING");
        testdb::Exec("INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social, endereco, numero, "
                     "cidade, uf, cep, inscricao_estadual) VALUES "
                     "(8701, 'J', '11222333000181', 'Zeta Carnes Ltda', 'Rua das Flores', '10', 'São Paulo', 'SP', "
                     "'01310-100', '111.222.333.444'), "
                     "(8702, 'J', '45723174000110', 'Alfa Açougue Ltda', 'Av. Brasil', '77', 'Cuiabá', 'MT', "
                     "'78000-000', NULL)");
        testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota, "
                     "sequencial_pedido, valor_total) VALUES (8701, 1, 501, 8601, 3000.00), "
                     "(8702, 1, 502, 8602, 1234.56), (8703, 2, 503, 8603, 700.00)");
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
                     "numero_titulo, data_emissao, data_vencimento, valor, desconto, data_desconto, "
                     "sequencial_nota_saida) VALUES "
                     "(8701, 1, 8701, '501/2', '2026-12-20', '2027-01-10', 1000.00, 15.00, '2027-01-03', 8701), "
                     "(8702, 1, 8701, '501/1', '2026-12-20', '2027-01-05', 2000.00, NULL, NULL, NULL), "
                     "(8703, 1, 8702, '502/1', '2026-12-21', '2027-01-20', 1234.56, NULL, NULL, NULL), "
                     "(8704, 2, 8702, '503/1', '2026-12-21', '2027-01-20', 700.00, NULL, NULL, 8703)");
        testdb::Exec("INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, "
                     "sequencial_nota_saida) VALUES (8702, 8601, 8701), (8703, 8602, NULL)");
        for (qint64 n : {8701, 8702, 8703}) InsereClausulaIn(8, n);
        tela = std::make_unique<TF_eDocImpressaoBoleto>();
    }
    void TearDown() override {
        tela.reset();
        testdb::Exec("DELETE FROM vorna.usuario_empresa");
        DataBaseFixture::TearDown();
    }
    // The report's pages as pdftotext reads them.
    QStringList Paginas() {
        report::TReport &r = tela->RelatorioDuplicata();
        const QString pdf = dir.filePath("duplicatas.pdf");
        r.ExportToPdf(pdf);
        // the font's "fi" ligature read back as its two letters
        return slipstest::Executa("pdftotext", {pdf, "-"})
            .replace(QChar(0xFB01), QStringLiteral("fi"))
            .split('\f', Qt::SkipEmptyParts);
    }
    // A page's text without any blank (letter-spaced captions read back joined).
    static QString Junto(QString pagina) { return pagina.remove(QRegularExpression("\\s")); }
    std::unique_ptr<TF_eDocImpressaoBoleto> tela;
    QTemporaryDir dir;
};

} // namespace

TEST_F(RelatorioDuplicata, OneBillTwiceToAPageByPayerInvoiceAndDueDate) {
    const QStringList paginas = Paginas();
    ASSERT_EQ(paginas.size(), 4);
    const struct {
        const char *titulo, *sacado, *valor, *nota, *total, *vencimento;
    } esperado[] = {
        {"502/1", "Alfa Açougue Ltda", "1.234,56", "502", "1.234,56", "20/01/2027"},  // tied to the order only
        {"503/1", "Alfa Açougue Ltda", "700,00", "503", "700,00", "20/01/2027"},      // company 2
        {"501/1", "Zeta Carnes Ltda", "2.000,00", "501", "3.000,00", "05/01/2027"},   // by its relation row
        {"501/2", "Zeta Carnes Ltda", "1.000,00", "501", "3.000,00", "10/01/2027"},   // of the invoice itself
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QString p = paginas[i].simplified();
        const auto &e = esperado[i];
        EXPECT_EQ(p.count(QString::fromUtf8("1ª Via")), 1);
        EXPECT_EQ(p.count(QString::fromUtf8("2ª Via")), 1);
        EXPECT_EQ(p.count(QString::fromUtf8(e.sacado)), 2) << p.toStdString();
        EXPECT_EQ(p.count(QString::fromUtf8(e.vencimento)), 2);
        EXPECT_EQ(p.count(QString::fromLatin1(e.titulo)), 2);
        EXPECT_TRUE(p.contains(QString::fromLatin1(e.valor)));
        EXPECT_TRUE(p.contains(QString::fromLatin1(e.total)));
        const QString extenso =
            testdb::Scalar("SELECT vorna.extenso($1::numeric)", {QString::fromLatin1(e.valor).remove('.').replace(',', '.')})
                .toString();
        EXPECT_EQ(p.count("**" + extenso + "**"), 2) << p.toStdString();
    }
    // what a copy carries besides the bill; the issuer heads it, is named in
    // the acknowledgement and signs it
    const QString p = Junto(paginas[2]);
    EXPECT_EQ(p.count(Junto(QString::fromUtf8("Frigorífico Modelo Ltda"))), 6);
    for (const char *texto :
         {"Av. Industrial, 500", "Distrito Industrial", "Campinas - SP Fone: (19) 3232-1000",
          "CNPJ: 12.345.678/0001-95 Insc. Est.: 244.123.456.110", "F A T U R A", "N° Ordem",
          "VENCIMENTO", "Para uso da Instituição Financeira", "Nome Sacado:", "Praça Pagto.:", "Insc. CNPJ N°:",
          "11.222.333/0001-81", "Inscr. Est. N°:", "111.222.333.444", "Rua das Flores, 10", "01310-100", "VALOR POR",
          "EXTENSO", "Em ______/_______/_______", "Data do Aceite", "Assinatura do Sacado", "Assinatura do emitente",
          "Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à "
          "Frigorífico Modelo Ltda., ou à sua ordem na praça e vencimento acima indicados."}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(p.count(Junto(QString::fromUtf8(texto))), 2) << p.toStdString();
    }
    // the bill's box and the acknowledgement on each copy
    EXPECT_EQ(p.count(Junto("D U P L I C A T A")), 4);
    // the discount and its date on the bill that has one
    EXPECT_EQ(Junto(paginas[3]).count("15,00"), 2);
    EXPECT_EQ(Junto(paginas[3]).count("03/01/2027"), 2);
    EXPECT_EQ(p.count("03/01/2027"), 0);
}

TEST_F(RelatorioDuplicata, OnlyTheCompaniesTheUserMaySee) {
    data::TDatabase::FindDatabase("Data_Base")
        ->Execute("INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 1)");
    const QStringList paginas = Paginas();
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_FALSE(paginas.join(' ').contains("503/1"));

    // no invoice in the key list: nothing to print
    LimpaClausulaIn(8);
    tela->RelatorioDuplicata();
    EXPECT_TRUE(tela->Q_Duplicata.IsEmpty());
}
