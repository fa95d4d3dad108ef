/*
 * Opens and prints files through replaceable actions, prepares private temporary paths and answers
 * questions about the machine and its libraries. The three verbs consult one process-wide table at
 * each call and fall back to the desktop or to lp when their entry is empty. A temporary path
 * joins a cleaned file name to a folder checked for owner and permissions. Failures come back as
 * false or an empty string, not as exceptions raised here.
 */
#include "platform/os/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {

// A local static is built on first use, so the table is ready even for a call made during static
// initialisation. The reference lets DefineAcoesShell change the table itself.
AcoesShell &Acoes() {
    static AcoesShell a;
    return a;
}

// The path is made absolute because a relative one would give a URL without the "file" scheme.
bool AbreReal(const QString &arquivo) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
}

// True means that lp was started, not that it accepted or printed the file.
bool ImprimeReal(const QString &arquivo) {
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) return false;
    // An argument list, never a command line; an absolute path never reads
    // as an option.
    return QProcess::startDetached(lp, {QFileInfo(arquivo).absoluteFilePath()});
}

// Owner-only folder that is really ours (not a link planted by someone else).
bool PastaPropria(const QString &pasta) {
    struct stat st {};
    const QByteArray p = QFile::encodeName(pasta);
    // lstat looks at the link itself, where stat would follow it; a symbolic link therefore fails
    // the S_ISDIR test below.
    if (lstat(p.constData(), &st) != 0) return false;
    // The mask 077 covers all group and other permissions: mode 0700 leaves 0 and passes, 0750
    // leaves 050 and fails.
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

} // namespace

// Replaces the whole table, so a verb left empty in acoes returns to its default even if it was
// set before.
void DefineAcoesShell(const AcoesShell &acoes) {
    Acoes() = acoes;
}

bool AbreNoShell(const QString &arquivo) {
    return Acoes().abrir ? Acoes().abrir(arquivo) : AbreReal(arquivo);
}

bool AbreEnderecoNoShell(const QUrl &endereco) {
    return Acoes().navegar ? Acoes().navegar(endereco) : QDesktopServices::openUrl(endereco);
}

bool ImprimeNoShell(const QString &arquivo) {
    return Acoes().imprimir ? Acoes().imprimir(arquivo) : ImprimeReal(arquivo);
}

bool ArquivoExecutavel(const QString &arquivo) {
    static const QSet<QString> extensoes = {
        "exe", "com", "bat", "cmd", "msi", "msp",  "scr",      "pif",     "cpl", "hta", "vbs", "vbe",
        "js",  "jse", "wsf", "wsh", "ps1", "psm1", "lnk",      "reg",     "inf", "dll", "sh",  "bash",
        "csh", "zsh", "ksh", "run", "bin", "out",  "appimage", "desktop", "jar", "py",  "pyc", "pl",
        "rb",  "php", "so",  "deb", "rpm", "elf",  "command",  "action",  "apk"};
    const QFileInfo fi(arquivo);
    // Judged by name alone, so the file need not exist. suffix() takes what follows the last dot:
    // "nota.pdf.EXE" gives "exe".
    if (extensoes.contains(fi.suffix().toLower())) return true;
    // isFile() keeps folders out, since their execute permission only means that they can be
    // entered.
    if (fi.isFile() && fi.isExecutable()) return true;
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly)) {
        // Four bytes suffice for the longest mark, ELF; a shorter file gives fewer bytes and can
        // still match "#!" or "MZ".
        const QByteArray inicio = f.read(4);
        if (inicio.startsWith("#!") ||
            inicio == QByteArray("\x7f"
                                 "ELF",
                                 4) ||
            inicio.startsWith("MZ"))
            return true;
    }
    return false;
}

QString PastaTemporariaPrivada() {
    const QString base = QDir::tempPath();
    const QString pasta = base + QStringLiteral("/vorna-") + QString::number(geteuid());
    const QByteArray p = QFile::encodeName(pasta);
    // Test, create, test again: the result of mkdir is not read, because the second test judges a
    // new folder and one already there alike. User id 1000 with base "/tmp" gives
    // "/tmp/vorna-1000/".
    if (!PastaPropria(pasta)) {
        ::mkdir(p.constData(), 0700);
        if (!PastaPropria(pasta)) {
            // Taken by someone else or with wide access: a fresh folder of our own.
            QByteArray modelo = QFile::encodeName(base + QStringLiteral("/vorna-XXXXXX"));
            // mkdtemp fills in the X's within modelo and creates the folder for the owner only.
            // Each call that gets here makes another folder, so a caller should keep the path it
            // received. The home folder serves only when this fails too.
            if (char *d = ::mkdtemp(modelo.data())) return QFile::decodeName(d) + QLatin1Char('/');
            return QDir::homePath() + QLatin1Char('/');
        }
    }
    return pasta + QLatin1Char('/');
}

QString NomeArquivoSeguro(const QString &nomeArquivo) {
    QString nome = nomeArquivo;
    // Backslashes are turned first so that a Windows path is also reduced to its last part:
    // "C:\temp\-nota:1.pdf" ends as "nota-1.pdf".
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = nome.section(QLatin1Char('/'), -1);
    QString r;
    for (QChar c : nome) {
        if (c.unicode() < 32 || QStringLiteral("\"*:<>?|").contains(c))
            r.append(QLatin1Char('-'));
        else
            r.append(c);
    }
    // Runs after the replacement, so a "-" made from a forbidden character goes too: "*.pdf"
    // becomes "-.pdf" and then "pdf".
    while (r.startsWith(QLatin1Char('.')) || r.startsWith(QLatin1Char(' ')) || r.startsWith(QLatin1Char('-')))
        r.remove(0, 1);
    r = r.trimmed();
    // Names such as ".." or "pasta/" have nothing left by now.
    if (r.isEmpty()) r = QStringLiteral("arquivo");
    return r.left(200);
}

// Only builds the path: no file is created and no unique part is added, so equal names in the same
// folder share one path.
QString CaminhoTemporarioPrivado(const QString &nomeArquivo) {
    return PastaTemporariaPrivada() + NomeArquivoSeguro(nomeArquivo);
}

// The folders are neither created nor checked for existence here; a caller that writes into one
// must see to that.
QString PastaEspecial(int csidl) {
    auto local = [](QStandardPaths::StandardLocation l) { return QStandardPaths::writableLocation(l); };
    switch (csidl) {
    case 0x0000:
    case 0x0010:
        return local(QStandardPaths::DesktopLocation); // desktop
    case 0x0005:
    case 0x002E:
        return local(QStandardPaths::DocumentsLocation); // documents
    case 0x000D:
        return local(QStandardPaths::MusicLocation);
    case 0x000E:
        return local(QStandardPaths::MoviesLocation);
    case 0x0014:
        return local(QStandardPaths::FontsLocation);
    case 0x0015:
        return local(QStandardPaths::GenericDataLocation) + QStringLiteral("/templates");
    case 0x001A:
        return local(QStandardPaths::GenericConfigLocation); // roaming app data
    case 0x001C:
        return local(QStandardPaths::GenericDataLocation); // local app data
    case 0x0020:
        return local(QStandardPaths::GenericCacheLocation);
    case 0x0023: { // common app data
        // The list runs from the user's own folder to the system's, so the last entry is a shared
        // one.
        const QStringList l = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        return l.isEmpty() ? QString() : l.last();
    }
    case 0x0027:
        return local(QStandardPaths::PicturesLocation);
    case 0x0028:
        return local(QStandardPaths::HomeLocation);
    default:
        return QString();
    }
}

QString PastaSistema() {
    return QStringLiteral("/usr/lib");
}

QString NomeComputador() {
    return QSysInfo::machineHostName();
}

// Loading runs the library's initialisers, so this is more than a look at the file. With RTLD_LAZY
// functions are resolved when first called, so true does not prove that each one can be found.
bool BibliotecaCarregavel(const QString &arquivo) {
    if (arquivo.isEmpty()) return false;
    void *h = dlopen(QFile::encodeName(arquivo).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!h) return false;
    dlclose(h);
    return true;
}

// Asks the loader which file holds this function's own address, so inside a shared library the
// answer is the library, not the program that loaded it. A relative name is completed from the
// current folder.
QString CaminhoDoModulo() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&CaminhoDoModulo), &info) && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteFilePath();
    return QString();
}

} // namespace os
