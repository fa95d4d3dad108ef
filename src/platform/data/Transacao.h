// Work that must stand or fall as one, on a connection that may already run
// the caller's transaction.
#pragma once

#include "platform/data/Data.h"

#include <functional>

namespace data {

// Runs f under the savepoint `nome` of the open transaction: a failure undoes
// only what f wrote, leaves the transaction usable and is passed on.
inline void EmSavepoint(TDatabase *db, const QString &nome, const std::function<void()> &f) {
    db->Execute(QStringLiteral("SAVEPOINT ") + nome);
    try {
        f();
    } catch (...) {
        // the caller's error is the one that counts
        try {
            db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + nome);
        } catch (...) {
        }
        throw;
    }
    db->Execute(QStringLiteral("RELEASE SAVEPOINT ") + nome);
}

// Runs f in a transaction of its own when none is open (committed, or rolled
// back on failure); inside the caller's, under the savepoint `nome` (its
// commit is the caller's).
inline void EmTransacaoOuSavepoint(TDatabase *db, const QString &nome, const std::function<void()> &f) {
    if (db->InTransaction()) {
        EmSavepoint(db, nome, f);
        return;
    }
    db->StartTransaction();
    try {
        f();
        db->Commit();
    } catch (...) {
        if (db->InTransaction()) db->Rollback();
        throw;
    }
}

} // namespace data
