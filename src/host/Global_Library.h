// Global_Library: what the host lends the library beyond its session: the
// connection to the point-of-sale data (DBXConnection). The library never
// creates it; it stays empty until the host supplies one, and the operations
// that need it refuse with a message meanwhile.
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
