// The freight-payment card service's SOAP contract: the port WSTransacional
// with its one document-style operation `execute`, whose parameter "arg0" is
// a requestTO (the transaction's context and its key/value fields) and whose
// result "return" is a responseTO (the returned fields, items "fields").
#pragma once

#include "integrations/registry/NamespaceConfigurado.h"
#include "platform/net/soap/Client.h"
#include "platform/net/soap/Contract.h"
#include "platform/net/soap/Registry.h"

#include <QUrl>

#include <memory>

namespace pamcard {

// The service's namespace of the wrappers, parameters and types: the
// installation setting ERP_PAMCARD_NAMESPACE, read when the library loads
// (empty when unset or longer than the buffer holds).
inline constexpr int kNamespaceSize = integracoes::kTamanhoNamespace;
extern char kNamespace[kNamespaceSize];
QString ServiceNamespace();

// Members of fieldTO and requestTO, by position.
enum CampoFieldTO { kKey = 0, kValue = 1 };
enum CampoRequestTO { kContext = 0, kFields = 1 };

extern const soap::RecordDesc fieldTO;
extern const soap::RecordDesc requestTO;
extern const soap::ArrayDesc responseTO;
extern const soap::PortDesc WSTransacional;

// Registers the port type once (the library's start-up and the client's first use).
void RegistraWSTransacional();

// The port over the given address (the registry's "PAMCARD" endpoint). Throws
// soap::ESoapError, before anything is sent, when the namespace is not
// configured or the address is not an absolute URL.
std::unique_ptr<soap::Client> GetWSTransacional(const QUrl &address, soap::ClientOptions options);

} // namespace pamcard
