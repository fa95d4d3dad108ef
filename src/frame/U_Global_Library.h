// The host's connection holder: declared for the library and supplied by the
// host, which sets the pointer (the library never creates it, so it stays
// empty otherwise), with the connection to the point-of-sale data
// (DBXConnection). The operations that need it refuse with a message while
// the host supplied none.
#pragma once

#include "platform/data/Data.h"

class TGlobal_Library {
public:
    // Queries name it by this alias.
    static constexpr const char *Alias = "DBXConnection";
    data::TDatabase *DBXConnection = nullptr;
};

extern TGlobal_Library *Global_Library;

// The point-of-sale connection, or an error with the message when the host
// supplied none.
data::TDatabase *ConexaoPDV();
