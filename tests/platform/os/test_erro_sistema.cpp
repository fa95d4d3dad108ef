// The operating system's failures read in Portuguese: the C library's
// English texts as Qt's file classes pass them on, and errno codes; the
// toolkit's own words where its translation holds them.
#include "platform/os/ErroSistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(ErroSistema, CodesAndTheCLibrarysTextsReadInPortuguese) {
    const struct {
        int codigo;
        const char *texto;
    } casos[] = {
        {EACCES, "Permissão negada"},
        {ENOENT, "Arquivo ou diretório inexistente"},
        {ENOSPC, "Não há espaço disponível no dispositivo"},
        {EROFS, "Sistema de arquivos somente para leitura"},
        {EISDIR, "É um diretório"},
        {EDQUOT, "Cota de disco excedida"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(os::TextoErroSistema(c.codigo), QString::fromUtf8(c.texto));
        // the same failure as Qt's file classes word it without a translation
        EXPECT_EQ(os::TextoErroSistema(QString::fromLocal8Bit(std::strerror(c.codigo))), QString::fromUtf8(c.texto));
    }
    // a text that is no failure of the C library stays as it is
    EXPECT_EQ(os::TextoErroSistema(QStringLiteral("Dispositivo desconectado")), "Dispositivo desconectado");
}

TEST(ErroSistema, AFileThatCannotBeOpenedSaysWhyInPortuguese) {
    QTemporaryDir dir;
    QFile ausente(dir.filePath("nao_existe.ret"));
    ASSERT_FALSE(ausente.open(QIODevice::ReadOnly));
    EXPECT_EQ(os::TextoErroArquivo(ausente), "Arquivo ou diretório inexistente");
    // a folder in the path that is a file
    QFile arquivo(dir.filePath("arquivo"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    QFile dentro(dir.filePath("arquivo/retorno.ret"));
    ASSERT_FALSE(dentro.open(QIODevice::WriteOnly));
    EXPECT_EQ(os::TextoErroArquivo(dentro), "Não é um diretório");
}

TEST(ErroSistema, TheToolkitsTranslationKeepsItsOwnWords) {
    QTranslator qt;
    if (!qt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        GTEST_SKIP() << "the toolkit's Portuguese translation is not installed";
    QCoreApplication::installTranslator(&qt);
    QFile ausente(QStringLiteral("/nao/existe/remessa.rem"));
    ASSERT_FALSE(ausente.open(QIODevice::ReadOnly));
    // one wording for the same failure, whether Qt or the C library reported it
    EXPECT_EQ(os::TextoErroArquivo(ausente), ausente.errorString());
    EXPECT_EQ(os::TextoErroSistema(ENOENT), ausente.errorString());
    EXPECT_NE(os::TextoErroSistema(ENOENT), "No such file or directory");
    EXPECT_EQ(os::TextoErroSistema(ENOTDIR), "Não é um diretório");
    QCoreApplication::removeTranslator(&qt);
}

} // namespace
