// The SOAP port types of the e-document subsystem, registered with the SOAP
// runtime when the library starts: the invoice-care web service, the
// middleware's application server and the cargo insurer's endorsement
// service.
#pragma once

#include "platform/net/soap/Contract.h"

namespace edocsoap {

extern const soap::PortDesc InvoiceCareServicesSoap;
extern const soap::PortDesc IKTW;
extern const soap::PortDesc ATMWebSvrPortType;

} // namespace edocsoap
