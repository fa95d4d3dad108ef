// The readable XML copies of a trip request and of the service's replies,
// kept on the load manifest: a SOAP 1.1 envelope whose body holds the
// operation element (default namespace: the company's service address) with,
// for a request, the login and an empty password and then the message object;
// for a reply, the operation's "Response" element holding the reply object
// under that same name. Date-times are shown in the workstation's local time.
#pragma once

#include "platform/net/soap/Contract.h"

#include <QString>

namespace monitoramento {

// The service operations the copies name, in this order.
enum class TServico { ImportarViagem, CancelarViagem };

QString NomeServico(TServico servico);

enum class FormaCopia { Envio, Retorno };

// The document's text (version 1.0, utf-8). The password is never written.
QString GerarXMLMonitoramento(const soap::Record &objeto, const QString &login, FormaCopia forma,
                              TServico servico, const QString &url);

} // namespace monitoramento
