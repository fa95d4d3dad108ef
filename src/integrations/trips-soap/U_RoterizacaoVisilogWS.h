// The routing service's SOAP port type VisiLog_Rotas_PRO_WSSoap: registered
// with the SOAP layer when the library loads, under the namespace a web
// service that declares none gets ("http://tempuri.org/"), document style,
// SOAP 1.1, each operation's action the namespace followed by its name.
// Every parameter and result is text. Nothing in the system calls it.
#pragma once

#include "platform/net/soap/Contract.h"

namespace roterizacao {

const soap::PortDesc &VisiLog_Rotas_PRO_WSSoap();

} // namespace roterizacao
