/*
 * Tests both the holder and its connection on each call, since the host sets them.
 */
#include "frame/U_Global_Library.h"

TGlobal_Library *Global_Library = nullptr;

data::TDatabase *ConexaoPDV() {
    if (!Global_Library || !Global_Library->DBXConnection)
        throw data::Exception(QStringLiteral("Conexão com o banco de dados do PDV não disponível."));
    return Global_Library->DBXConnection;
}
