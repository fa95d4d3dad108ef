// The host on a fresh demo database, the library handed over (nullptr when
// a step failed).
#pragma once

#include "erp-host/Host.h"
#include "support/TestDb.h"

#include <memory>

namespace teste {

inline std::unique_ptr<host::Host> HostNaDemo() {
    testdb::Reset();
    testdb::LoadDemo();
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    auto h = std::make_unique<host::Host>(o);
    if (!(h->Connect() && h->WriteSessionRows() && h->LoadLibrary() && h->HandOver())) return nullptr;
    return h;
}

} // namespace teste
