// "erp-host receber": the receivables list as a batch run on the demo rows:
// the first rows printed and the list's CSV written where asked.
#include "erp-host/Host.h"
#include "erp-host/HostCommands.h"

#include "support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ReceberDemo, PrintsTheFirstRowsAndWritesTheCsv) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const host::HostCommand *cmd = host::FindCommand("receber");
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->inDemo);
    QTemporaryDir dir;
    const QString csv = dir.filePath("receber.csv");
    QStringList saida;
    const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
    const int rc = cmd->run(h.Context(), {"--csv", csv});
    host::SetSayHook(antes);
    ASSERT_EQ(rc, 0) << saida.join("\n").toStdString();
    const QString texto = saida.join("\n");
    ASSERT_FALSE(saida.isEmpty());
    const QString cabeca = QStringLiteral("Títulos a receber visíveis: ");
    ASSERT_TRUE(saida[0].startsWith(cabeca)) << texto.toStdString();
    const int visiveis = saida[0].mid(cabeca.size()).toInt();
    EXPECT_GE(visiveis, 13);   // the demo's own titles at least
    EXPECT_TRUE(texto.contains("123/1"));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_EQ(linhas.size(), visiveis + 2);   // the header, a line a title, the last line break
    EXPECT_TRUE(linhas[0].startsWith("Empresa ,Chave ,"));
    EXPECT_TRUE(f.fileName().endsWith(".csv"));
    bool citado = false;
    for (const QByteArray &l : linhas)
        citado = citado || l.contains("\"Casa de Carnes \"\"Boi Gordo\"\", Atacado Ltda\"");
    EXPECT_TRUE(citado);
    h.Shutdown();
}

} // namespace
