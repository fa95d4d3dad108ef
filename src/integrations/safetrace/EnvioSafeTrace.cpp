#include "integrations/safetrace/EnvioSafeTrace.h"

#include "platform/data/Data.h"
#include "platform/net/Resposta.h"

#include <QStringDecoder>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safetrace {

namespace {

const char *const kNaoLocalizada = "DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.";

[[noreturn]] void Falha(const QString &mensagem) {
    throw data::Exception(mensagem);
}

// The longest answer taken from the plug-in.
constexpr size_t kRespostaMaxima = 1024 * 1024;

// Only the administrator, or the user the library runs as, may have put the
// file there, and no one else may change it.
bool Confiavel(const struct stat &st) {
    return (st.st_uid == 0 || st.st_uid == geteuid()) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A folder on the way to it: the same, or one whose sticky bit keeps others
// from renaming or removing what they do not own (as /tmp).
bool PastaConfiavel(const struct stat &st) {
    return (st.st_uid == 0 || st.st_uid == geteuid()) &&
           ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (st.st_mode & S_ISVTX) != 0);
}

// Every folder from the file's own up to the root.
bool CaminhoConfiavel(const QString &arquivo) {
    QString pasta = QFileInfo(arquivo).absolutePath();
    for (;;) {
        struct stat st {};
        if (stat(QFile::encodeName(pasta).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || !PastaConfiavel(st))
            return false;
        if (pasta == QLatin1String("/")) return true;
        const QString acima = QFileInfo(pasta).absolutePath();
        if (acima == pasta) return true;
        pasta = acima;
    }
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
    if (!CaminhoConfiavel(real))
        Falha(QStringLiteral("%1 não será carregada: uma pasta do seu caminho pertence a outro usuário ou pode ser "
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
    // the answer belongs to the object: read before it is unloaded, no further than the cap
    const bool respondeu = r != nullptr;
    const size_t tamanho = respondeu ? strnlen(r, kRespostaMaxima + 1) : 0;
    QString resposta;
    bool legivel = true;
    if (respondeu && tamanho <= kRespostaMaxima) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        resposta = utf8(QByteArrayView(r, qsizetype(tamanho)));
        legivel = !utf8.hasError();
    }
    dlclose(h);
    // no answer, nor one that is cut, unreadable or empty, says the document arrived
    if (!respondeu) Falha(falhaComunicacao + QStringLiteral("(sem resposta da biblioteca)"));
    if (tamanho > kRespostaMaxima)
        Falha(falhaComunicacao + QStringLiteral("(resposta acima do tamanho máximo de %1 bytes)").arg(kRespostaMaxima));
    if (!legivel) Falha(falhaComunicacao + QStringLiteral("(resposta ilegível: texto que não é UTF-8)"));
    // the library's words may echo the call's credentials
    resposta = net::Mascara(resposta, {senha});
    if (resposta.trimmed().isEmpty()) Falha(falhaComunicacao + QStringLiteral("(resposta vazia)"));
    return resposta;
}

bool RespostaDeFalha(const QString &resposta) {
    return resposta.contains(QLatin1String("FALHA"), Qt::CaseInsensitive);
}

} // namespace safetrace
