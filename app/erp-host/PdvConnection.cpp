#include "erp-host/Host.h"

#include "frame/U_Global_Library.h"

namespace host {

void LendPdvConnection(const QString &conninfo) {
    // kept for the whole run: the library's registry of databases outlives no static here
    static auto *pdv = new data::TDatabase;
    static auto *global = new TGlobal_Library;
    // a hand-over (again) starts a new point-of-sale session, connected on first use
    pdv->Close();
    pdv->DatabaseName = QString::fromLatin1(TGlobal_Library::Alias);
    pdv->ConnectionString = conninfo;
    global->DBXConnection = pdv;
    Global_Library = global;
}

} // namespace host
