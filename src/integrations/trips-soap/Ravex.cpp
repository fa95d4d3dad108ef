/*
 * Creates the SOAP port of the monitoring service, refusing with an ESoapError when the namespace
 * or the address cannot be used.
 */
#include "integrations/trips-soap/WSIntegracaoRavex.h"

namespace ravex {

std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(const QUrl &address,
                                                                      soap::ClientOptions options) {
    if (ServiceNamespace().isEmpty())
        throw soap::ESoapError(soap::ESoapError::Kind::RefusedRequest,
                               QStringLiteral("O namespace do serviço de monitoramento não está configurado "
                                              "(ERP_RAVEX_NAMESPACE)."));
    // An empty address is invalid, and one without a scheme, such as "host/path", is relative. The
    // message shows the address without any user name or password in it.
    if (!address.isValid() || address.isRelative())
        throw soap::ESoapError(soap::ESoapError::Kind::RefusedRequest,
                               QStringLiteral("O endereço do serviço de monitoramento é inválido: \"%1\".")
                                   .arg(address.toDisplayString(QUrl::RemoveUserInfo)));
    return std::make_unique<SiviraFullWebServiceSoap>(address, std::move(options));
}

} // namespace ravex
