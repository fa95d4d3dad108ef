#include "frame/U_Global_Library.h"

TGlobal_Library *Global_Library = nullptr;
