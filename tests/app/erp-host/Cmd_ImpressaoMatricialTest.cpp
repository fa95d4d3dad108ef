// "erp-host boletos-matricial" and "erp-host duplicatas": the host's slip
// query and trade-bill form over demo rows handed to the forms' exports, the
// jobs into a PDF.
#include "ComandoDemoTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Prints demo titles through two form commands, each into a PDF in a temporary folder, and checks
// the line reported for each title. A local lambda binds the command name in each test. Besides
// the normal runs, both tests pin code 2 for arguments the command can't use: an unknown variant,
// or a variant with nothing selected.
TEST_F(ComandoDemo, BoletosMatricialImprimeENumeraOsTitulosDeDemonstracao) {
    auto executa = [this](const QStringList &args) { return Executa("boletos-matricial", args); };
    QTemporaryDir dir;
    const QString pdf = dir.filePath("boletos.pdf");
    EXPECT_EQ(executa({"--variante", "bradesco", "--titulos", "9241,9242,9243", "--primeiro", "1000", "--pdf", pdf}), 0)
        << saida.join("\n").toStdString();
    // Slip numbers run on from --primeiro in title order: 1000, 1001, 1002.
    EXPECT_EQ(saida, QStringList({QString::fromUtf8("  Título 9241: boleto 1000, situação I"),
                                  QString::fromUtf8("  Título 9242: boleto 1001, situação I"),
                                  QString::fromUtf8("  Título 9243: boleto 1002, situação I")}));
    EXPECT_TRUE(QFile::exists(pdf));
    // The command must not leave the printer variable set in the process, where later tests would
    // inherit it.
    EXPECT_FALSE(qEnvironmentVariableIsSet("ERP_IMPRESSORA_MATRICIAL"));
    saida.clear();
    EXPECT_EQ(executa({"--variante", "outra", "--titulos", "9241"}), 2);
}

// "erp-host duplicatas": both firms' trade bills of the demo rows into a PDF.
TEST_F(ComandoDemo, DuplicatasDasDuasFirmasNosDadosDeDemonstracao) {
    auto executa = [this](const QStringList &args) { return Executa("duplicatas", args); };
    QTemporaryDir dir;
    EXPECT_EQ(executa({"--variante", "ovalstrand", "--notas", "9251", "--pdf", dir.filePath("oval.pdf")}), 0)
        << saida.join("\n").toStdString();
    // A single note is given, yet two titles come out: --notas 9251 selects the bills of that
    // note, 9251 and 9252.
    EXPECT_EQ(saida, QStringList({QString::fromUtf8("  Título 9251: duplicata I"),
                                  QString::fromUtf8("  Título 9252: duplicata I")}));
    EXPECT_TRUE(QFile::exists(dir.filePath("oval.pdf")));
    saida.clear();
    EXPECT_EQ(executa({"--variante", "lurivalda", "--titulos", "9253,9254,9255", "--pdf", dir.filePath("luri.pdf")}),
              0)
        << saida.join("\n").toStdString();
    // Looks at the last three lines only, so whatever is printed before them is not pinned.
    EXPECT_EQ(saida.mid(saida.size() - 3),
              QStringList({QString::fromUtf8("  Título 9253: duplicata I"), QString::fromUtf8("  Título 9254: duplicata I"),
                           QString::fromUtf8("  Título 9255: duplicata I")}));
    saida.clear();
    EXPECT_EQ(executa({"--variante", "lurivalda"}), 2);
}

} // namespace
