// "erp-host boleto-exemplo": one bank's example slip to a PDF of the caller's
// choice, and as a demonstration step every bank's slip with its typeable line.
#include "erp-host/HostCommands.h"

#include "support/TestDb.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int Executa(bool demo, const QStringList &args, QStringList &saida) {
    const host::HostCommand *cmd = host::FindCommand("boleto-exemplo");
    if (!cmd) return -1;
    host::HostContext ctx;
    ctx.inDemo = demo;
    const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
    const int rc = cmd->run(ctx, args);
    host::SetSayHook(antes);
    return rc;
}

} // namespace

TEST(BoletoExemplo, UmBancoNoArquivoPedido) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("itau.pdf");
    QStringList saida;
    ASSERT_EQ(Executa(false, {"--banco", "341", "--pdf", pdf}, saida), 0) << saida.join("\n").toStdString();
    ASSERT_EQ(saida.size(), 1);
    EXPECT_TRUE(saida[0].startsWith("Banco 341: 34191.09123 34567.800056 71234.570001 ")) << saida[0].toStdString();
    QProcess texto;
    texto.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains("Banco Itaú S.A."));
    saida.clear();
    EXPECT_EQ(Executa(false, {"--banco", "229"}, saida), 1);
    EXPECT_EQ(saida, QStringList{"Banco 229: Os boletos para o banco 237 não estão disponíveis"});
    saida.clear();
    EXPECT_EQ(Executa(false, {}, saida), 2);
}

TEST(BoletoExemplo, ADemonstracaoDesenhaCadaBanco) {
    QStringList saida;
    ASSERT_EQ(Executa(true, {}, saida), 0) << saida.join("\n").toStdString();
    ASSERT_EQ(saida.size(), 29);
    const QRegularExpression linha(R"(^Banco \d{3}: \d{5}\.\d{5} \d{5}\.\d{6} \d{5}\.\d{6} \d \d{14}  (.+\.pdf)$)");
    for (int i = 1; i < saida.size(); ++i) {
        const auto m = linha.match(saida[i]);
        ASSERT_TRUE(m.hasMatch()) << saida[i].toStdString();
        EXPECT_TRUE(QFile::exists(m.captured(1)));
        QFile::remove(m.captured(1));
    }
}

// The example data are valid for their bank: the printed boxes are what the
// bank would print (its own digits of agency, beneficiary code and number).
TEST(BoletoExemplo, DadosValidosDoBanco) {
    const struct {
        const char *banco;
        QStringList textos;
    } casos[] = {
        // Banco do Brasil's published example (the line's three fields of the
        // free field; another due date and amount), with the bank's digits of
        // the agency (1606-3), the account (06809350-0) and the number (-1).
        {"001", {"00190.50095 40144.816069 06809.350314 ", "1606-3/06809350-0", "05009401448-1"}},
        // Caixa's beneficiary 123456 takes the digit 0.
        {"104", {"0057/123456-0", "14000000000000001-4"}},
        // Sicredi: year 26, generation byte 2, sequence 00034.
        {"748", {"26/200034-2"}},
    };
    QTemporaryDir dir;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banco);
        const QString pdf = dir.filePath(QString(c.banco) + ".pdf");
        QStringList saida;
        ASSERT_EQ(Executa(false, {"--banco", c.banco, "--pdf", pdf}, saida), 0) << saida.join("\n").toStdString();
        QProcess texto;
        texto.start("pdftotext", {pdf, "-"});
        ASSERT_TRUE(texto.waitForFinished(60000));
        const QString t = QString::fromUtf8(texto.readAllStandardOutput());
        for (const QString &esperado : c.textos) EXPECT_TRUE(t.contains(esperado)) << esperado.toStdString();
    }
}
