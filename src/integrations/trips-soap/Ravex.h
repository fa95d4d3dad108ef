// Client of the delivery-monitoring service's port types (SiviraFullWebServiceSoap
// and its plain HTTP GET and POST bindings). Records, descriptors and ports are
// generated from model/ravex.model at build time; this header holds what the
// generated ports share. Every type and operation element is in the service
// namespace, the installation setting ERP_RAVEX_NAMESPACE read when the library
// loads; the endpoint is always the address the caller passes (the company's).
#pragma once

#include "platform/net/soap/Client.h"
#include "platform/net/soap/Registry.h"

#include <QUrl>

#include <memory>
#include <vector>

namespace ravex {

enum class Port { SiviraFullWebServiceSoap, SiviraFullWebServiceHttpGet, SiviraFullWebServiceHttpPost };

const soap::PortDesc &Descriptor(Port port);
soap::ProxyLifecycle &Proxy(Port port);
// The service namespace read from ERP_RAVEX_NAMESPACE at load; empty when unset.
QString ServiceNamespace();

class PortBase : public soap::PortClient {
public:
    PortBase(Port port, const QUrl &address, soap::ClientOptions options)
        : soap::PortClient(Descriptor(port), address, std::move(options)) {}
};

// A list result: the entries read, or none when the service answered nil.
template <class T> soap::Reply<std::vector<T>> ToListReply(soap::CallResult r) {
    soap::Reply<std::vector<T>> out;
    out.diagnostics = std::move(r.diagnostics);
    if (const soap::Array *a = r.result.array()) {
        std::vector<T> items;
        items.reserve(a->items.size());
        for (const soap::Value &v : a->items)
            items.push_back(soap::ItemOf<T>(v));
        out.value = std::move(items);
    }
    return out;
}

} // namespace ravex
