// The host's connection holder: declared for the library and supplied by the
// host, which sets the pointer (the library never creates it, so it stays
// empty otherwise), with the connection to the point-of-sale data.
#pragma once

#include "platform/data/Data.h"

class TGlobal_Library {
public:
    data::TDatabase *DBXConnection = nullptr;
};

extern TGlobal_Library *Global_Library;
