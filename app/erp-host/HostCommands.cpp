/*
 * Holds the process-wide list of commands and the hook that decides where report lines go. Other
 * files add their commands from static initialisers, and the entry points later look them up by
 * name or walk the list in registration order.
 */
#include "erp-host/HostCommands.h"

#include <QTextStream>

#include <dlfcn.h>
#include <cstdio>

namespace host {

namespace {
// Built on first use, because initialisers in other files may call it before this file's own
// statics would be ready.
QList<HostCommand> &registry() {
    static QList<HostCommand> all;
    return all;
}

bool add(const QString &name, const QString &help, HostCommandFn fn, bool inDemo) {
    registry().append(HostCommand{name, help, std::move(fn), inDemo});
    return true;
}
} // namespace

void *HostContext::Export(const char *name) const {
    return library ? dlsym(library, name) : nullptr;
}

bool RegisterCommand(const QString &name, const QString &help, HostCommandFn fn) {
    return add(name, help, std::move(fn), false);
}

bool RegisterDemoCommand(const QString &name, const QString &help, HostCommandFn fn) {
    return add(name, help, std::move(fn), true);
}

const QList<HostCommand> &Commands() {
    return registry();
}

// The first match wins, whatever its case. The pointer leads into the list, so a later
// registration can make it invalid.
const HostCommand *FindCommand(const QString &name) {
    for (const HostCommand &c : registry())
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

namespace {
SayHook &sayHook() {
    static SayHook hook;
    return hook;
}
} // namespace

// Callers keep the returned hook and set it again when done, which lets redirections nest.
SayHook SetSayHook(SayHook hook) {
    SayHook old = std::move(sayHook());
    sayHook() = std::move(hook);
    return old;
}

QList<qint64> ChavesDaLista(const QString &lista) {
    QList<qint64> chaves;
    // Empty parts are skipped and spaces trimmed: "12, 7,,30" gives 12, 7, 30. One bad part
    // empties the whole result, as in "12,0" or "12,x", so no action runs on half a list.
    for (const QString &parte : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 k = parte.trimmed().toLongLong(&ok);
        if (!ok || k <= 0) return {};
        chaves << k;
    }
    return chaves;
}

void Say(const QString &line) {
    if (sayHook()) {
        sayHook()(line);
        return;
    }
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace host
