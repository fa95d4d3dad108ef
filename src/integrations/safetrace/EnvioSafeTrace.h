// The traceability service's sending library, behind a plug-in of ours: a
// shared object that the installation names in ERP_SAFETRACE_PLUGIN (an
// absolute path to a regular file owned by the administrator, or by the user
// the library runs as, that no one else may write), exporting
//
//   extern "C" const char *envioXML(const char *url, const char *xml,
//                                   const char *usuario, const char *senha);
//
// with UTF-8 texts; the answer is the object's own, read before it is
// unloaded, and a null answer is a failed call. The object is loaded for each
// call and unloaded after it. An answer containing "FALHA" (any case) means
// the service refused the document; an empty one, one beyond 1 MiB or one
// that is not UTF-8 text is a failed call. Every folder from the file's up to
// the root must be the administrator's or the user's, writable by no one
// else unless sticky.
#pragma once

#include <QString>

namespace safetrace {

// The plug-in's entry point.
using FuncaoEnvioXML = const char *(*)(const char *url, const char *xml, const char *usuario, const char *senha);

// Calls the plug-in once. Raises data::Exception with "DLLSafeTrace não
// localizada na raiz da aplicação! Por favor verifique." when the setting is
// missing or names no file; with the reason when the file may not be loaded
// (not an absolute path, not a regular file, owned or writable by others) or
// the loader refuses it; "Falha na comunicação com o WebService Safe Trace "
// and the cause when the call fails. The password is masked in the answer.
QString ChamaEnvioXML(const QString &url, const QString &xml, const QString &usuario, const QString &senha);

// Whether an answer says the sending failed.
bool RespostaDeFalha(const QString &resposta);

} // namespace safetrace
