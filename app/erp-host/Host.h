// The host stand-in's session: its database connection, the session rows it
// leaves for the library, the loaded library and the hand-over.
#pragma once

#include "erp-host/HostCommands.h"

#include <QString>
#include <QStringList>

namespace host {

struct HostOptions {
    int language = 1;    // 1 Portuguese, 2 Spanish, 3 English
    int company = 1;     // the host's current company ("DEFAULT COMPANY")
    QString conninfo;    // libpq connection string
    QString libraryPath; // empty: next to the executable, then installed paths
};

// The host's second connection, to the point-of-sale data (the same database
// here), lent to the library as Global_Library's DBXConnection; it connects on
// first use.
void LendPdvConnection(const QString &conninfo);

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();

    // Each step reports its failure on standard error and returns false.
    bool Connect();
    // The rows the library reads in DBSync (never a password).
    bool WriteSessionRows();
    bool LoadLibrary();
    bool HandOver();
    // LibExit, unload, disconnect (also done by the destructor).
    void Shutdown();

    // True once the server has dropped the session (a terminated backend, a
    // restarted server): checked without a round trip, from what the server
    // already sent.
    bool ConnectionLost();
    // Opens a new connection, leaves the session rows and hands it over to the
    // library again (DBSync); the old connection goes only when the new one
    // is in place. False, with the old connection kept, when it cannot.
    bool Reconnect();

    HostContext &Context() { return ctx_; }
    const HostOptions &Options() const { return options_; }
    void SetLanguage(int language) { options_.language = language; }
    // Names of the library's screen exports the host knows, with their labels.
    static QList<QPair<QString, QString>> ScreenExports();
    // Every export a host of this library may call, and those this build has.
    static QStringList KnownExports();
    QStringList AvailableExports();

private:
    bool exec(const char *sql, const QStringList &values = {});
    HostOptions options_;
    HostContext ctx_;
    bool handedOver_ = false;
};

QString DefaultConnInfo();
QString FindLibrary(const QString &explicitPath);

} // namespace host
