// The delivery-monitoring service's SOAP port type and its factory.
#pragma once

#include "integrations/trips-soap/ravex/ports/SiviraFullWebServiceSoap.h"

#include <memory>

namespace ravex {

// The port for the endpoint address (requests are posted to it; no service
// description is read). Refuses (ESoapError) an address that is no absolute URL
// and a library loaded without the service namespace setting.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(const QUrl &address,
                                                                      soap::ClientOptions options = {});

} // namespace ravex
