// The slip runs' stored slips: the slip number drawn by the database, the
// PDF kept and written back, the merge of a run's slips and the guarantor's
// document number.
#include "frame/FrameFixture.h"
#include "slips/SlipsFixture.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include "frame/U_Rotinas_Interface.h"
#include "platform/os/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using frametest::Sql;
using frametest::Valor;

namespace {

// A one-page PDF with a text on it.
QString Pdf(const QString &caminho, const QString &texto) {
    QPdfWriter w(caminho);
    QPainter p(&w);
    p.drawText(QPointF(200, 200), texto);
    // Ending the painter finishes the document, so the file is complete on disk before its path
    // goes back; the callers hand that path straight to code that reads the file.
    p.end();
    return caminho;
}

// Asks the pdfinfo tool and reads the number after "Pages:". A missing tool, a timeout or output
// without that line all give -1, so a comparison with a real page count fails instead of passing
// by accident.
int Paginas(const QString &pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return -1;
}

// Bank 341 numbering per bank, bank 237 per account; titles 8101-8104.
class BoletosGravados : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        tela = std::make_unique<TF_eDocImpressaoBoleto>();
        // The range reaches past the four titles inserted below because a test adds 8105 for
        // itself. Rows are removed from the slips up to the banks, the reverse of the order in
        // which they are inserted, so nothing is left pointing at a deleted row.
        testdb::Exec("DELETE FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 8101 AND 8199");
        testdb::Exec("DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 8101 AND 8199");
        testdb::Exec("DELETE FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = 8101");
        testdb::Exec("DELETE FROM vorna_fin.agencia WHERE sequencial_agencia = 8101");
        testdb::Exec("DELETE FROM vorna_fin.banco WHERE codigo_banco IN (8341, 8237)");
        // The counters hold the last number used, so bank 8341 gives 42 first. The 900 on bank
        // 8237 must stay unused: that bank numbers by account, and drawing from the wrong counter
        // would show up as 901.
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto) VALUES "
                     "(8341, 'Banco por banco', 'B', 41), (8237, 'Banco por conta', 'C', 900)");
        testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                     "VALUES (8101, 8237, '0057')");
        testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                     "codigo_empresa, numero_conta, numero_boleto) VALUES (8101, 8101, 1, '12345', 70)");
        // Bank, branch and account refer to each other in a circle, so the bank's account can be
        // filled in only once the account exists. Title 8103 names no account of its own and
        // reaches counter 70 through this link.
        testdb::Exec("UPDATE vorna_fin.banco SET sequencial_conta_corrente = 8101 WHERE codigo_banco = 8237");
        // Both '.' and NULL stand for a title that has no number yet, while '555' is a number
        // already given, which must be kept.
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                     "valor, codigo_banco, sequencial_conta_corrente, numero_titulo_banco) VALUES "
                     "(8101, 1, 'A1', 100, 8341, NULL, '.'), (8102, 1, 'A2', 100, 8341, NULL, NULL), "
                     "(8103, 1, 'A3', 100, 8237, NULL, '.'), (8104, 1, 'A4', 100, 8341, NULL, '555')");
    }
    std::unique_ptr<TF_eDocImpressaoBoleto> tela;
    QTemporaryDir dir;
};

} // namespace

// The cases run in order on the same rows. 8101 comes back at the end and must answer 42 again,
// which shows that the number drawn is kept on the title and a second call does not draw another.
TEST_F(BoletosGravados, NossoNumeroPeloContadorDoBancoOuDaConta) {
    struct Caso {
        qint64 titulo;
        const char *numero;
    } casos[] = {{8101, "42"}, {8102, "43"}, {8103, "71"}, {8104, "555"}, {8101, "42"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo);
        EXPECT_EQ(tela->GerarNossoNumero(c.titulo), c.numero);
    }
    // Five calls moved this counter only twice, from 41 to 43: the title with 555 and the repeated
    // 8101 took nothing from it.
    EXPECT_EQ(testdb::Scalar("SELECT numero_boleto FROM vorna_fin.banco WHERE codigo_banco = 8341").toInt(), 43);
    EXPECT_EQ(testdb::Scalar("SELECT numero_boleto FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = 8101")
                  .toInt(),
              71);
    EXPECT_FALSE(dm->Database1->InTransaction()); // its own transaction, committed
}

TEST_F(BoletosGravados, NossoNumeroDentroDaTransacaoDoChamadorEFalhaDesfeita) {
    dm->Database1->StartTransaction();
    EXPECT_EQ(tela->GerarNossoNumero(8101), "42");
    EXPECT_TRUE(dm->Database1->InTransaction()); // the caller's, still open
    // A title without a bank: the error is raised and the caller's
    // transaction goes on with what it had.
    testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) "
                 "VALUES (8105, 1, 10)");
    EXPECT_THROW(tela->GerarNossoNumero(8105), data::Exception);
    EXPECT_TRUE(dm->Database1->InTransaction());
    // Getting 43 here shows that the failed call used up no number and that the 42 drawn before it
    // still counts inside the open transaction.
    EXPECT_EQ(tela->GerarNossoNumero(8102), "43");
    dm->Database1->Rollback();
    // The counter goes back with the caller's rollback, so 42 and 43 are free to be drawn again.
    EXPECT_EQ(testdb::Scalar("SELECT numero_boleto FROM vorna_fin.banco WHERE codigo_banco = 8341").toInt(), 41);
    // Outside a transaction a failure leaves none open.
    EXPECT_THROW(tela->GerarNossoNumero(8105), data::Exception);
    EXPECT_FALSE(dm->Database1->InTransaction());
}

TEST_F(BoletosGravados, GravaECarregaONovo) {
    EXPECT_FALSE(tela->ExisteBoletoGerado(8101));
    const QString antigo = Pdf(dir.filePath("Tit42A1antigo.pdf"), "antigo");
    const QString novo = Pdf(dir.filePath("Tit42A1novo.pdf"), "novo");
    const QString longa = QString(75, 'x');
    ASSERT_TRUE(tela->GravarBoletoGerado(antigo, "M", 8101, data::Currency::Parse("100"), "", "LINHA ANTIGA",
                                        {"primeira"}, "", {"a", "b"}));
    // Both slips are saved within moments of each other. Ageing the first by a day makes it
    // certain which is the newest, for the ORDER BY below as well as for the load.
    testdb::Exec("UPDATE vorna_fin.titulo_receber_boleto SET data_criacao = data_criacao - interval '1 day' "
                 "WHERE sequencial_titulo_receber = 8101");
    // The second save goes past the limits on purpose: a value with three decimals and nine
    // instruction lines for a record that is read back up to its eighth.
    ASSERT_TRUE(tela->GravarBoletoGerado(novo, "A", 8101, data::Currency::Parse("123.456"), "reemissão",
                                        "34191.09008 00000.000000 00000.000000 1 00000000012346",
                                        {"um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"},
                                        "", {"um", "dois"}));
    EXPECT_TRUE(tela->ExisteBoletoGerado(8101));
    const auto linhas = testdb::Rows(
        "SELECT nome_arquivo, origem, valor_boleto, usuario_criacao, linha_instrucao_1, linha_instrucao_8, "
        "mensagem_completa, justificativa, data_criacao IS NOT NULL FROM vorna_fin.titulo_receber_boleto "
        "WHERE sequencial_titulo_receber = 8101 ORDER BY data_criacao DESC");
    // Saving again adds a row and leaves the earlier slip in the history.
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0][0].toString(), "Tit42A1novo.pdf");
    EXPECT_EQ(linhas[0][1].toString(), "A");
    EXPECT_EQ(linhas[0][2].toString(), "123.46"); // the column's two decimals, half away from zero
    EXPECT_EQ(linhas[0][3].toString(), "OPERADOR");
    EXPECT_EQ(linhas[0][4].toString(), "um");
    EXPECT_EQ(linhas[0][5].toString(), "oito");
    // The message lines go into one column, joined by CR LF.
    EXPECT_EQ(linhas[0][6].toString(), "um\r\ndois");
    EXPECT_EQ(linhas[0][7].toString(), "reemissão");
    // The title itself holds the typed line of the last save; the earlier "LINHA ANTIGA" is gone.
    EXPECT_EQ(Valor(host, "SELECT linha_digitavel_boleto FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8101"),
              "34191.09008 00000.000000 00000.000000 1 00000000012346");
    EXPECT_THROW(tela->GravarBoletoGerado(dir.filePath("nao-existe.pdf"), "M", 8101, {}, "", "", {longa}, "", {}),
                 data::Exception);

    // The newest is written back under its name, in the private folder; a
    // second load while the first file is there takes another name.
    QFile::remove(os::CaminhoTemporarioPrivado("Tit42A1novo.pdf"));
    const QString a = tela->carregarBoleto(8101);
    const QString b = tela->carregarBoleto(8101);
    EXPECT_EQ(a, os::CaminhoTemporarioPrivado("Tit42A1novo.pdf"));
    EXPECT_NE(a, b);
    QFile fa(a), fn(novo);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fn.open(QIODevice::ReadOnly));
    // The stored PDF must come back byte for byte, and from the second save, not the first.
    EXPECT_EQ(fa.readAll(), fn.readAll());
    QFile::remove(a);
    QFile::remove(b);
    // A title with no stored slip is no error: the load answers an empty path and printing answers
    // false.
    EXPECT_EQ(tela->carregarBoleto(8102), "");
    EXPECT_FALSE(tela->ImprimeBoletoGerado(8102, true));
}

// A stored name that climbs out of the folder, or none at all, is written
// inside the user's private folder.
TEST_F(BoletosGravados, NomeGuardadoNaoSaiDaPastaPrivada) {
    const QString pdf = Pdf(dir.filePath("x.pdf"), "x");
    ASSERT_TRUE(tela->GravarBoletoGerado(pdf, "M", 8102, {}, "", "", {}, "", {}));
    // Folders are dropped from the stored name, so both paths come down to x.pdf. An empty or
    // blank name is replaced by "Tit" and the title's number.
    struct Caso {
        const char *nome, *inicio;
    } casos[] = {{"../../x.pdf", "x"}, {"/etc/cron.d/x.pdf", "x"}, {"", "Tit8102"}, {"   ", "Tit8102"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_fin.titulo_receber_boleto SET nome_arquivo = $1 WHERE sequencial_titulo_receber = 8102",
                     {QString(c.nome)});
        const QString caminho = tela->carregarBoleto(8102);
        ASSERT_FALSE(caminho.isEmpty());
        // absolutePath() has no slash at the end and the private folder's path does, hence the one
        // added here.
        EXPECT_EQ(QFileInfo(caminho).absolutePath() + "/", os::PastaTemporariaPrivada());
        // Only the start is compared, because a name already taken in the folder gets changed on
        // writing.
        EXPECT_TRUE(QFileInfo(caminho).fileName().startsWith(c.inicio)) << caminho.toStdString();
        EXPECT_TRUE(caminho.endsWith(".pdf"));
        QFile::remove(caminho);
    }
}

using Shell = slipstest::ShellGravado;

TEST_F(BoletosGravados, JuntaOsBoletosDaExecucaoEAbreOuImprime) {
    const QStringList boletos{Pdf(dir.filePath("1.pdf"), "um"), Pdf(dir.filePath("2.pdf"), "dois"),
                              Pdf(dir.filePath("3.pdf"), "três")};
    // Without an employee row the screen's Imprimir decides between opening and printing. With
    // one, the user's own mode wins: "V" opens even though Imprimir is 1.
    struct Caso {
        qint64 imprimir;
        const char *modo, *feito;
    } casos[] = {{0, nullptr, "abrir Merge.pdf"}, {1, nullptr, "imprimir Merge.pdf"}, {1, "V", "abrir Merge.pdf"},
                 {1, "I", "imprimir Merge.pdf"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.imprimir) + (c.modo ? c.modo : "-"));
        testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE codigo_funcionario = 8101");
        // The user name is stored with blanks around it, so the case also needs the lookup to
        // ignore them.
        if (c.modo)
            testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, "
                         "modo_emissao_documento_edoc) VALUES (8101, 'Operador', ' OPERADOR ', $1)",
                         {QString(c.modo)});
        // A new recorder per case, so that its list holds just that case's action.
        Shell shell;
        tela->Imprimir = c.imprimir;
        EXPECT_TRUE(tela->ImprimeBoletosGerados(boletos));
        EXPECT_EQ(shell.feito, QStringList{c.feito});
        // Every case writes the same Merge.pdf. Three pages, not six, show that the file is
        // replaced and not added to.
        EXPECT_EQ(Paginas(os::CaminhoTemporarioPrivado("Merge.pdf")), 3);
    }
    Shell shell;
    // When none of the files exists there is nothing to merge, and neither open nor print may be
    // called.
    EXPECT_FALSE(tela->ImprimeBoletosGerados({dir.filePath("nenhum.pdf")}));
    EXPECT_TRUE(shell.feito.isEmpty());
}

TEST_F(BoletosGravados, AbreOuImprimeOGuardado) {
    ASSERT_TRUE(tela->GravarBoletoGerado(Pdf(dir.filePath("Tit555A4.pdf"), "x"), "M", 8104, {}, "", "", {}, "", {}));
    Shell shell;
    // The flag chooses the action, true to open and false to print. Title 8103 has no slip and
    // must leave no trace in the recorder.
    EXPECT_TRUE(tela->ImprimeBoletoGerado(8104, true));
    EXPECT_TRUE(tela->ImprimeBoletoGerado(8104, false));
    EXPECT_FALSE(tela->ImprimeBoletoGerado(8103, true));
    ASSERT_EQ(shell.feito.size(), 2);
    EXPECT_TRUE(shell.feito[0].startsWith("abrir Tit555A4"));
    EXPECT_TRUE(shell.feito[1].startsWith("imprimir Tit555A4"));
}

// Only digits count. Eleven of them are filled with zeros up to fourteen, sixteen with two leading
// zeros come down to fourteen, and fifteen significant digits are kept whole. A text without
// digits gives fifteen zeros.
TEST(FormataDocumentoAvalista, DigitosEmQuatorzePosicoes) {
    struct Caso {
        const char *texto, *esperado;
    } casos[] = {{"11.222.333/0001-81", "11222333000181"},
                 {"123.456.789-09", "00012345678909"},
                 {"", "000000000000000"},
                 {"sem dígitos", "000000000000000"},
                 {"0011222333000181", "11222333000181"},
                 {"123456789012345", "123456789012345"}};
    for (const auto &c : casos) EXPECT_EQ(TF_eDocImpressaoBoleto::FormataDocumentoAvalista(c.texto), c.esperado) << c.texto;
}
