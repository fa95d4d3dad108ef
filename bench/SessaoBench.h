// The library opened as the host opens it, for a benchmark: a fresh
// database, the owner's connection (which lays the rows down), then a user's
// session set into the library's data module; closed in reverse order.
#pragma once

#include "BenchSupport.h"
#include "frame/U_Datamodule_Library.h"

namespace bench {

class SessaoBiblioteca {
public:
    // `semeia` gets the owner's connection before the user connects. False
    // (and why, on stderr) without the private cluster.
    template <class Semeia> bool Abre(const char *usuario, Semeia &&semeia) {
        if (!StartDatabase()) return false;
        dono = testdb::Connect("vorna");
        RegistroDeParametros(dono, false);
        semeia(dono);
        RegistroDeParametros(dono, true);
        sessao = testdb::Connect(usuario);
        dm = new TDataModule_Library(nullptr);
        dm->Database1->SetHandle(sessao);
        return true;
    }

    // The same for a program whose seeding reads the owner's connection from
    // its global `dono`.
    bool Abre(const char *usuario, PGconn *&dono_, void (*semeia)()) {
        return Abre(usuario, [&dono_, semeia](PGconn *c) {
            dono_ = c;
            semeia();
        });
    }

    ~SessaoBiblioteca() {
        if (dm) {
            dm->Database1->SetHandle(nullptr);
            dm->Free();
        }
        if (sessao) PQfinish(sessao);
        if (dono) PQfinish(dono);
    }

    PGconn *dono = nullptr;
    PGconn *sessao = nullptr;
    TDataModule_Library *dm = nullptr;
};

} // namespace bench
