// Command-line forms of the host stand-in ("erp-host remessa ...", "erp-host demo").
// Each command lives in a file of its own in this folder and registers itself.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct pg_conn;
typedef struct pg_conn PGconn;

namespace host {

// What the host has set up before a command runs: its open connection (with
// the session rows already handed over through DBSync) and the loaded library.
struct HostContext {
    PGconn *conn = nullptr;
    void *library = nullptr;          // dlopen handle
    QString libraryPath;
    // Set while the command runs as a step of "erp-host demo" (no arguments
    // are given then: the step brings its own sample data).
    bool inDemo = false;
    // Looks up an export of the library; nullptr when the library lacks it.
    void *Export(const char *name) const;
};

using HostCommandFn = std::function<int(HostContext &ctx, const QStringList &args)>;

struct HostCommand {
    QString name;
    QString help;
    HostCommandFn run;
    bool inDemo = false;   // also run, without arguments, by "erp-host demo"
};

// Registers a command at static-initialisation time; returns true.
bool RegisterCommand(const QString &name, const QString &help, HostCommandFn fn);
// A command that is also a step of the demonstration run ("erp-host demo",
// which ./dev run starts on a machine without a display).
bool RegisterDemoCommand(const QString &name, const QString &help, HostCommandFn fn);
const QList<HostCommand> &Commands();
const HostCommand *FindCommand(const QString &name);

// The keys of a list "K,K,..."; empty when one is not a positive number.
QList<qint64> ChavesDaLista(const QString &lista);

// Writes one line to standard output (the batch commands' report).
void Say(const QString &line);
// Sends Say's lines elsewhere (the host window shows them); an empty hook
// puts standard output back. Returns the former hook.
using SayHook = std::function<void(const QString &line)>;
SayHook SetSayHook(SayHook hook);

} // namespace host
