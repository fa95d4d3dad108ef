// The freight-payment card service's SOAP contract: the port WSTransacional
// with its one document-style operation `execute`, whose parameter "arg0" is
// a requestTO (the transaction's context and its key/value fields) and whose
// result "return" is a responseTO (the returned fields, items "fields").
#pragma once

#include "platform/net/soap/Contract.h"
#include "platform/net/soap/Registry.h"

namespace pamcard {

// The service's namespace of the wrappers, parameters and types.
inline constexpr const char *kNamespace = "urn:pamcard:WSTransacional";

// Members of fieldTO and requestTO, by position.
enum CampoFieldTO { kKey = 0, kValue = 1 };
enum CampoRequestTO { kContext = 0, kFields = 1 };

extern const soap::RecordDesc fieldTO;
extern const soap::RecordDesc requestTO;
extern const soap::ArrayDesc responseTO;
extern const soap::PortDesc WSTransacional;

// Registers the port type once (the library's start-up and the client's first use).
void RegistraWSTransacional();

} // namespace pamcard
