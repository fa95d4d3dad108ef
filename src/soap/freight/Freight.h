// Client of the freight platform's four SOAP port types (ICargas, INFe, ICTe,
// IMDFe). Records, enumerations, descriptors and ports are generated from
// model/freight.model at build time; this header holds what the generated
// ports share: the address and transport settings and the start-up counters.
#pragma once

#include "platform/net/soap/Client.h"
#include "platform/net/soap/Registry.h"

#include <QUrl>

#include <memory>

namespace soap_freight {

enum class Port { ICargas, INFe, ICTe, IMDFe };

const soap::PortDesc &Descriptor(Port port);
// The start-up counter of the port type's proxy (the library's start-up runs
// the four initialisations in the order of Port, its shut-down the
// finalisations in the reverse order).
soap::ProxyLifecycle &Proxy(Port port);

// ERP_FRETE_URL_ICARGAS, _INFE, _ICTE, _IMDFE: the endpoint of each port type.
// Refuses (ESoapError) when the setting is empty.
QUrl SettingsAddress(Port port);
// ERP_FRETE_CA (CA file) and ERP_FRETE_PRAZO (deadline in seconds, 30 when unset).
soap::ClientOptions SettingsOptions();

class PortBase : public soap::PortClient {
public:
    PortBase(Port port, const QUrl &address, soap::ClientOptions options)
        : soap::PortClient(Descriptor(port), address, std::move(options)) {}
};

} // namespace soap_freight
