// Work that must stand or fall as one, on a connection that may already run
// the caller's transaction.
#pragma once

#include "platform/data/Data.h"

#include <functional>

namespace edoc {

// Runs f in a transaction of its own when none is open (committed, or rolled
// back on failure); inside the caller's, under the savepoint `nome`, so that a
// failure undoes only what f wrote and leaves the caller's transaction usable
// (its commit is the caller's).
inline void EmTransacaoOuSavepoint(data::TDatabase *db, const QString &nome, const std::function<void()> &f) {
    if (!db->InTransaction()) {
        db->StartTransaction();
        try {
            f();
            db->Commit();
        } catch (...) {
            if (db->InTransaction()) db->Rollback();
            throw;
        }
        return;
    }
    db->Execute(QStringLiteral("SAVEPOINT ") + nome);
    try {
        f();
    } catch (...) {
        db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + nome);
        throw;
    }
    db->Execute(QStringLiteral("RELEASE SAVEPOINT ") + nome);
}

} // namespace edoc
