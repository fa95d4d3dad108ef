// Shell verbs, the private temporary folder, safe names and executables.
#include "platform/os/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Checks the folder and names used for temporary files, the test for executables, and opening and
// printing through either installed actions or a command found on PATH. The installed actions and
// PATH belong to the whole process, so tests that change them put them back for those that follow.
TEST(Shell, PrivateTemporaryFolderIsOwnerOnly) {
    const QString pasta = os::PastaTemporariaPrivada();
    ASSERT_TRUE(pasta.endsWith('/'));
    struct stat st {};
    // The trailing slash is cut because lstat would otherwise follow a symbolic link; without it a
    // link is seen as a link and fails the directory check.
    ASSERT_EQ(lstat(QFile::encodeName(pasta.chopped(1)).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, geteuid());
    // The mask covers the bits of group and others: 0700 leaves 0, while 0750 would leave 050.
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(os::PastaTemporariaPrivada(), pasta); // the same folder every time
}

TEST(Shell, OutsideNamesStayInsideThePrivateFolder) {
    struct Caso {
        const char *nome, *esperado;
    };
    // The part after the last slash or backslash is kept, leading dots and dashes are dropped, and
    // characters such as ':' or a newline become '-'. When nothing remains, as with "..", the name
    // is "arquivo".
    const Caso casos[] = {
        {"boleto.pdf", "boleto.pdf"},
        {"../../etc/passwd", "passwd"},
        {"..\\..\\x.txt", "x.txt"},
        {"/tmp/abs.txt", "abs.txt"},
        {"..", "arquivo"},
        {"", "arquivo"},
        {".bashrc", "bashrc"},
        {"-rf", "rf"},
        {"a:b*c?.txt", "a-b-c-.txt"},
        {"nota\nfiscal.xml", "nota-fiscal.xml"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(os::NomeArquivoSeguro(c.nome), QString(c.esperado)) << c.nome;
        const QString caminho = os::CaminhoTemporarioPrivado(c.nome);
        // absolutePath has no trailing slash, whereas the private folder's name carries one.
        EXPECT_EQ(QFileInfo(caminho).absolutePath() + '/', os::PastaTemporariaPrivada()) << c.nome;
    }
}

TEST(Shell, ExecutableTypesAreRecognised) {
    QTemporaryDir dir;
    // Writes the file, closes it so that its content is on disk for the check, and returns the
    // full path.
    auto grava = [&](const QString &nome, const QByteArray &conteudo, bool executavel = false) {
        QFile f(dir.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        if (executavel) f.setPermissions(f.permissions() | QFile::ExeOwner);
        return dir.filePath(nome);
    };
    EXPECT_FALSE(os::ArquivoExecutavel(grava("nota.pdf", "%PDF-1.4")));
    EXPECT_FALSE(os::ArquivoExecutavel(grava("planilha.xlsx", "PK")));
    EXPECT_TRUE(os::ArquivoExecutavel(grava("setup.exe", "MZ")));
    // The last suffix decides, in any case of letters: this name ends in .BAT despite the .PDF
    // before it.
    EXPECT_TRUE(os::ArquivoExecutavel(grava("LEIAME.PDF.BAT", "echo")));
    EXPECT_TRUE(os::ArquivoExecutavel(grava("atalho.desktop", "[Desktop Entry]")));
    // No suffix here, so the opening "#!" is what gives the script away.
    EXPECT_TRUE(os::ArquivoExecutavel(grava("script", "#!/bin/sh\n")));
    EXPECT_TRUE(os::ArquivoExecutavel(grava("fatura.pdf", "%PDF", true))); // marked executable
    EXPECT_TRUE(os::ArquivoExecutavel(grava("imagem.jpg", "MZ\x90\x00"))); // a program in disguise
}

TEST(Shell, VerbsGoThroughTheInstalledActions) {
    QStringList abertos, impressos;
    os::DefineAcoesShell({[&](const QString &a) {
                              abertos << a;
                              return true;
                          },
                          [&](const QString &a) {
                              impressos << a;
                              return true;
                          }});
    EXPECT_TRUE(os::AbreNoShell("/tmp/a.pdf"));
    EXPECT_TRUE(os::ImprimeNoShell("/tmp/b.pdf"));
    // The installed actions refer to the two local lists, so they must be replaced before the test
    // returns; a later call would otherwise write to destroyed objects. The empty set also lets
    // the printing tests below reach the queue command.
    os::DefineAcoesShell({});
    EXPECT_EQ(abertos, QStringList{"/tmp/a.pdf"});
    EXPECT_EQ(impressos, QStringList{"/tmp/b.pdf"});
}

TEST(Shell, MachineFoldersAndLibraries) {
    EXPECT_FALSE(os::NomeComputador().isEmpty());
    EXPECT_FALSE(os::PastaEspecial(0x0028).isEmpty()); // the profile folder
    EXPECT_TRUE(os::PastaEspecial(0x7777).isEmpty());
    EXPECT_TRUE(os::BibliotecaCarregavel("libc.so.6"));
    EXPECT_FALSE(os::BibliotecaCarregavel("PDFSplitMerge.DLL"));
    EXPECT_FALSE(os::BibliotecaCarregavel(""));
    EXPECT_TRUE(QFileInfo(os::CaminhoDoModulo()).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(os::CaminhoDoModulo()));
}

TEST(Shell, PrintQueueGetsTheNameAsOneArgument) {
    // A stand-in for the queue command that records its arguments.
    QTemporaryDir bin;
    const QString registro = bin.filePath("args.txt");
    QFile lp(bin.filePath("lp"));
    ASSERT_TRUE(lp.open(QIODevice::WriteOnly));
    // Each argument goes on its own line, so a name split at its blanks would show as several. The
    // text is written to a temporary name and then renamed, so the wait below cannot see a
    // half-written file.
    lp.write(
        QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp' && mv '%1.tmp' '%1'\n")
            .arg(registro)
            .toUtf8());
    lp.close();
    lp.setPermissions(lp.permissions() | QFile::ExeOwner);

    QTemporaryDir dir;
    // Blanks, a semicolon, $( ) and backticks would be split or executed if the name passed
    // through a shell.
    const QString nome = dir.filePath("nota; rm -rf $(HOME) `x`.pdf");
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const QByteArray path = qgetenv("PATH");
    // The folder goes in front so that this lp is found first; the rest of PATH stays because the
    // script needs mv.
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
    const bool ok = os::ImprimeNoShell(nome);
    // Restored before the assertion, which would leave the test on failure.
    qputenv("PATH", path);
    ASSERT_TRUE(ok);

    QElapsedTimer t;
    t.start();
    // The command may still be running when the call returns, so the file is awaited for up to ten
    // seconds.
    while (!QFile::exists(registro) && t.elapsed() < 10000)
        QThread::msleep(20);
    QFile r(registro);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(r.readAll()), nome + "\n");
}

TEST(Shell, PrintWithoutAQueueFails) {
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir vazio;
    // With an empty folder as the whole PATH no queue command can be found, and printing must
    // report false.
    qputenv("PATH", QFile::encodeName(vazio.path()));
    EXPECT_FALSE(os::ImprimeNoShell("/tmp/x.pdf"));
    qputenv("PATH", path);
}
