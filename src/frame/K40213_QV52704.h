// The library's outer shell: start-up when the host loads it, the hand-over
// of the host's database connection (DBSync), the common tail of the screen
// exports (MostraFormulario) and the freeing before the host unloads it
// (LibExit).
#pragma once

#include "platform/ui/Forms.h"

#include <QDate>
#include <QString>

#include <functional>

struct pg_conn;
typedef struct pg_conn PGconn;

extern "C" {
// The hand-over: the host's open connection becomes the library's "Data_Base".
void DBSync(PGconn *Handle);
// Frees the module-wide objects; the host's connection stays open.
void LibExit();
}

// The exports as the host calls them through dlsym.
using TDBSync = void (*)(PGconn *);
using TLibExit = void (*)();
// The screen exports (ex_aprovacaotitulopagar...): an ignored argument and
// the modal flag.
using TExportacaoTela = void (*)(void *Ignorado, bool Modal);

// The library's short date format ("dd/mm/yyyy" once started).
extern QString ShortDateFormat;
QString DateToStr(const QDate &d);
// An empty date when the text is not a date in the short format.
QDate StrToDate(const QString &s);

namespace frame {

// Start-up: creates the module-wide objects once. Runs when the library is
// loaded into a running application; when it is loaded before the host's
// application object exists, the first DBSync runs it. Idempotent.
void IniciaBiblioteca();
bool BibliotecaIniciada();

// A module-wide object of a later unit (the lookup dialogs, the error
// dialog): created at start-up and freed by LibExit in order of `ordem`;
// the data module is created after them and freed last. A null `libera`
// leaves the object to the application object. Returns true (for static
// registration).
enum : int {
    OrdemPesquisaGlobal = 10,
    OrdemPesquisaGlobal2 = 20,
    OrdemPesquisaGlobal5 = 30,
    OrdemPesquisaGlobal5Report = 40,
    OrdemErro = 50
};
bool RegistraObjetoGlobal(int ordem, const QString &nome, std::function<void()> cria,
                          std::function<void()> libera);

// Step 2 of the hand-over: routes the unhandled exceptions of the screens'
// handlers to the error dialog. Set by the error dialog's unit; while unset
// the screens layer's default handler shows them.
extern std::function<void()> InstalaTratadorDeErros;

// Shows a screen created by an export. Modal: refused with the clock message
// when the server's clock and the local one differ by more than 3 hours;
// either way the screen is freed afterwards and the variable cleared.
// Non-modal: shown and left in the variable.
void MostraFormulario(ui::TCustomForm *&Formulario, bool Modal);

// The clock rule of MostraFormulario: true when the local time lies within
// 3 hours (0.125 day) of the server's, both ends included.
bool RelogiosCompativeis(const QDateTime &Servidor, const QDateTime &Local);

// Runs the body of an export: nothing may cross the C boundary, so a silent
// abort ends quietly and any other exception is shown through the
// application's exception box. Returns false when the body failed.
bool ExecutaExportacao(const char *nome, const std::function<void()> &corpo);

} // namespace frame
