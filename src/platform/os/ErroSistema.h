// The operating system's failures in the system's language. The C library
// describes a failure in English ("Permission denied") and Qt's file classes
// pass that on for all but the few failures its own translations hold; a
// message the user reads says it in Brazilian Portuguese, in the toolkit's
// words where it has them.
#pragma once

#include <QCoreApplication>
#include <QFileDevice>
#include <QString>

#include <cerrno>
#include <cstring>

namespace os {

namespace detalhe {

struct ErroConhecido {
    int codigo;
    const char *texto;
};

// The failures Qt describes itself (translated with its own texts).
inline QString TextoDoToolkit(int codigo) {
    const char *origem = codigo == EACCES   ? "Permission denied"
                         : codigo == EMFILE ? "Too many open files"
                         : codigo == ENOENT ? "No such file or directory"
                         : codigo == ENOSPC ? "No space left on device"
                                            : nullptr;
    if (!origem) return {};
    const QString t = QCoreApplication::translate("QIODevice", origem);
    return t == QLatin1String(origem) ? QString() : t;
}

inline const ErroConhecido *ErrosConhecidos(int &quantos) {
    static const ErroConhecido erros[] = {
        {EPERM, "Operação não permitida"},
        {ENOENT, "Arquivo ou diretório inexistente"},
        {EIO, "Erro de entrada/saída"},
        {ENXIO, "Dispositivo ou endereço inexistente"},
        {EBADF, "Descritor de arquivo inválido"},
        {EAGAIN, "Recurso temporariamente indisponível"},
        {ENOMEM, "Memória insuficiente"},
        {EACCES, "Permissão negada"},
        {EBUSY, "Dispositivo ou recurso ocupado"},
        {EEXIST, "Arquivo existe"},
        {EXDEV, "Ligação entre dispositivos inválida"},
        {ENODEV, "Dispositivo inexistente"},
        {ENOTDIR, "Não é um diretório"},
        {EISDIR, "É um diretório"},
        {EINVAL, "Argumento inválido"},
        {ENFILE, "Arquivos abertos demais no sistema"},
        {EMFILE, "Arquivos abertos demais"},
        {ETXTBSY, "Arquivo de texto ocupado"},
        {EFBIG, "Arquivo grande demais"},
        {ENOSPC, "Não há espaço disponível no dispositivo"},
        {ESPIPE, "Busca ilegal"},
        {EROFS, "Sistema de arquivos somente para leitura"},
        {EMLINK, "Ligações demais"},
        {EPIPE, "Pipe quebrado"},
        {ENAMETOOLONG, "Nome de arquivo longo demais"},
        {ENOTEMPTY, "Diretório não vazio"},
        {ELOOP, "Níveis demais de ligações simbólicas"},
        {EDQUOT, "Cota de disco excedida"},
        {ETIMEDOUT, "Tempo esgotado para conexão"},
        {ECONNREFUSED, "Conexão recusada"},
        {EINTR, "Chamada de sistema interrompida"},
    };
    quantos = int(sizeof(erros) / sizeof(erros[0]));
    return erros;
}

} // namespace detalhe

// The failure of an errno code; the C library's own text for a code the
// table does not hold.
inline QString TextoErroSistema(int codigo) {
    int n = 0;
    const detalhe::ErroConhecido *erros = detalhe::ErrosConhecidos(n);
    const QString toolkit = detalhe::TextoDoToolkit(codigo);
    if (!toolkit.isEmpty()) return toolkit;
    for (int i = 0; i < n; ++i)
        if (erros[i].codigo == codigo) return QString::fromUtf8(erros[i].texto);
    return QString::fromLocal8Bit(std::strerror(codigo));
}

// A failure text of the C library (as Qt's file classes pass it on) in
// Portuguese; any other text as it is.
inline QString TextoErroSistema(const QString &texto) {
    int n = 0;
    const detalhe::ErroConhecido *erros = detalhe::ErrosConhecidos(n);
    for (int i = 0; i < n; ++i)
        if (texto == QString::fromLocal8Bit(std::strerror(erros[i].codigo))) return TextoErroSistema(erros[i].codigo);
    return texto;
}

// Why a file could not be opened, read or written.
inline QString TextoErroArquivo(const QFileDevice &arquivo) { return TextoErroSistema(arquivo.errorString()); }

} // namespace os
