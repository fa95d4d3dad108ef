#include "integrations/safetrace/EnvioSafeTrace.h"

#include "platform/data/Data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safetrace {

namespace {

const char *const kNaoLocalizada = "DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.";

[[noreturn]] void Falha(const QString &mensagem) {
    throw data::Exception(mensagem);
}

// Only the administrator, or the user the library runs as, may have put the
// file (and the folder holding it) there, and no one else may change it.
bool Confiavel(const struct stat &st) {
    return (st.st_uid == 0 || st.st_uid == geteuid()) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The plug-in's path once it may be loaded.
QByteArray PluginConfiavel() {
    const QString arquivo = qEnvironmentVariable("ERP_SAFETRACE_PLUGIN").trimmed();
    if (arquivo.isEmpty()) Falha(QString::fromUtf8(kNaoLocalizada));
    if (!QDir::isAbsolutePath(arquivo))
        Falha(QStringLiteral("ERP_SAFETRACE_PLUGIN deve ser um caminho absoluto: %1").arg(arquivo));
    const QString real = QFileInfo(arquivo).canonicalFilePath();
    struct stat st {};
    if (real.isEmpty() || stat(QFile::encodeName(real).constData(), &st) != 0) Falha(QString::fromUtf8(kNaoLocalizada));
    if (!S_ISREG(st.st_mode)) Falha(QStringLiteral("%1 não é um arquivo comum.").arg(arquivo));
    struct stat pasta {};
    const QString dono = QFileInfo(real).absolutePath();
    if (!Confiavel(st) || stat(QFile::encodeName(dono).constData(), &pasta) != 0 || !Confiavel(pasta))
        Falha(QStringLiteral("%1 não será carregada: ela ou sua pasta pertence a outro usuário ou pode ser "
                             "alterada por outros usuários.")
                  .arg(arquivo));
    return QFile::encodeName(real);
}

QString ErroDoCarregador() {
    const char *e = dlerror();
    return e ? QString::fromLocal8Bit(e) : QString();
}

} // namespace

QString ChamaEnvioXML(const QString &url, const QString &xml, const QString &usuario, const QString &senha) {
    const QByteArray caminho = PluginConfiavel();
    dlerror();
    void *h = dlopen(caminho.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!h) Falha(ErroDoCarregador());
    const QString falhaComunicacao = QStringLiteral("Falha na comunicação com o WebService Safe Trace ");
    const auto envio = reinterpret_cast<FuncaoEnvioXML>(dlsym(h, "envioXML"));
    if (!envio) {
        const QString causa = ErroDoCarregador();
        dlclose(h);
        Falha(falhaComunicacao + causa);
    }
    const char *r = envio(url.toUtf8().constData(), xml.toUtf8().constData(), usuario.toUtf8().constData(),
                          senha.toUtf8().constData());
    // the answer belongs to the object: read before it is unloaded
    const bool respondeu = r != nullptr;
    const QString resposta = respondeu ? QString::fromUtf8(r) : QString();
    dlclose(h);
    if (!respondeu) Falha(falhaComunicacao + QStringLiteral("(sem resposta da biblioteca)"));
    return resposta;
}

bool RespostaDeFalha(const QString &resposta) {
    return resposta.contains(QLatin1String("FALHA"), Qt::CaseInsensitive);
}

} // namespace safetrace
