// The desktop shell and the machine: opening and printing files, folders,
// the computer's name and loadable libraries.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace os {

// The shell's verbs. Tests replace them to record what would be opened or
// printed; an empty function puts the real ones back.
struct AcoesShell {
    std::function<bool(const QString &arquivo)> abrir;    // default: QDesktopServices
    std::function<bool(const QString &arquivo)> imprimir; // default: lp (the printer queue)
    std::function<bool(const QUrl &endereco)> navegar;    // default: QDesktopServices (the browser)
};
void DefineAcoesShell(const AcoesShell &acoes);

// Hands the file to the desktop's "open" action.
bool AbreNoShell(const QString &arquivo);
// Hands a web address to the desktop's browser.
bool AbreEnderecoNoShell(const QUrl &endereco);
// Queues the file on the default printer; false when the queue cannot be reached.
bool ImprimeNoShell(const QString &arquivo);

// A program or script: executable by permission, by content (ELF, "#!") or
// by an extension that the desktop would run rather than show.
bool ArquivoExecutavel(const QString &arquivo);

// The user's own temporary folder (created with owner-only access), with a
// trailing "/".
QString PastaTemporariaPrivada();
// A path inside it for a file name from outside: no folders, no leading dots,
// no characters a file name cannot hold.
QString CaminhoTemporarioPrivado(const QString &nomeArquivo);
// A file name reduced to its last part and cleaned as above.
QString NomeArquivoSeguro(const QString &nomeArquivo);

// Special folders by the shell's folder ids (CSIDL values); empty when the
// folder has no meaning here.
QString PastaEspecial(int csidl);
// Where the system's shared libraries live.
QString PastaSistema();

// The computer's host name.
QString NomeComputador();

// The library file can be loaded (it is released at once).
bool BibliotecaCarregavel(const QString &arquivo);

// Full path of the file (library or program) that holds this code.
QString CaminhoDoModulo();

} // namespace os
