// erp-host: the host stand-in. Opens the database, leaves the session rows
// for the library, loads it, hands its connection over (DBSync), then shows
// its main window or runs one batch command, and calls LibExit before it
// unloads the library.
//
//   erp-host [--idioma N] [--empresa N] [--biblioteca PATH] [comando args...]
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/Host.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostWindow.h"

#include "platform/ui/Dialogs.h"

#include <QApplication>

#include <cstdio>

namespace {

// An offscreen or minimal Qt platform counts as no display even when DISPLAY is set, so a run
// forced to either gets console dialogs.
bool hasDisplay() {
    const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
    if (qpa == "offscreen" || qpa == "minimal") return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int usage(const char *why) {
    std::fprintf(stderr,
                 "erp-host: %s\nuso: erp-host [--idioma N] [--empresa N] [--biblioteca ARQUIVO] "
                 "[comando argumentos...]\n(erp-host help lista os comandos)\n",
                 why);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    host::HostOptions options;
    QString command;
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // Takes the argument after the option and moves i past it, so the loop does not read the
        // number again as a command. False means that it was absent or not an integer.
        auto value = [&](int &out) {
            if (i + 1 >= argc) return false;
            bool ok = false;
            out = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
            return ok;
        };
        // Options count only before the command. In "erp-host demo --empresa 2" the last two words
        // go to the demo command as its arguments, and options.company keeps its default.
        if (command.isEmpty() && (a == "--idioma" || a == "--language")) {
            if (!value(options.language) || options.language < 1 || options.language > 3)
                return usage("--idioma pede um número (1, 2 ou 3)");
        } else if (command.isEmpty() && (a == "--empresa" || a == "--company")) {
            if (!value(options.company)) return usage("--empresa pede o código da empresa");
        } else if (command.isEmpty() && a == "--biblioteca") {
            if (i + 1 >= argc) return usage("--biblioteca pede o caminho da biblioteca");
            options.libraryPath = QString::fromLocal8Bit(argv[++i]);
        } else if (command.isEmpty()) {
            command = a;
        } else {
            args << a;
        }
    }

    const bool display = hasDisplay();
    if (command.isEmpty() && !display) {
        std::fprintf(stderr, "erp-host: sem tela (DISPLAY vazio). Para a janela: xvfb-run ./dev run; "
                             "para a demonstração em lote: erp-host demo\n");
        return 2;
    }
    // Batch commands run without a window when there is no display.
    if (!display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setApplicationName("erp-host");

    host::ConsoleDialogs console;
    // Without a display nobody could answer a window, so messages and questions go to the console
    // object.
    if (!display) ui::SetDialogs(&console);

    const host::HostCommand *cmd = nullptr;
    // The command is looked up before anything connects, so a mistyped name ends with code 2 and
    // no database work; help runs here too, on an empty context.
    if (!command.isEmpty()) {
        cmd = host::FindCommand(command);
        if (!cmd) return usage(QString("comando desconhecido: %1").arg(command).toLocal8Bit().constData());
        if (command == "help") {
            host::HostContext none;
            return cmd->run(none, args);
        }
    }

    host::Host h(options);
    // The order matters and the first failure stops the chain: the session rows need the
    // connection, and they must be there before the library is loaded.
    if (!h.Connect() || !h.WriteSessionRows() || !h.LoadLibrary()) return 1;
    // HandOver can return true although an error dialog was raised on the way, so the console's
    // error count is compared as well. Say it goes from 0 to 1: the run ends with code 1.
    const int errorsBefore = console.Errors;
    if (!h.HandOver()) return 1;
    if (console.Errors != errorsBefore) {
        std::fprintf(stderr, "erp-host: a passagem da conexão (DBSync) falhou\n");
        return 1;
    }

    int rc = 0;
    if (cmd) {
        rc = cmd->run(h.Context(), args);
    } else {
        // The window is local to this block, so it is destroyed before Shutdown takes down the
        // host it refers to.
        host::HostWindow w(h);
        w.show();
        rc = app.exec();
    }
    h.Shutdown();
    // The console object is a local of main, so the dialogs' pointer to it is cleared before it
    // goes out of scope.
    if (!display) ui::SetDialogs(nullptr);
    return rc;
}
