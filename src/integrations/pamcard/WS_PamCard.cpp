/*
 * Builds the constant tables that describe the `execute` call and hands out a client bound to
 * them. The tables point at one another: the port lists the operation, the operation its parameter
 * and reply, and those lead to the record of key and value. They all carry the namespace buffer,
 * which is filled from the installation setting while the library loads. GetWSTransacional first
 * refuses a missing namespace or a relative address, then registers the port and creates the
 * client.
 */
#include "integrations/pamcard/WS_PamCard.h"

namespace pamcard {

// Zero-initialised before any code runs, so it reads as an empty text until namespaceLido fills
// it; that initializer must stay above the tables that use the buffer.
char kNamespace[kNamespaceSize];

using soap::Kind;
using soap::Occurrence;
using soap::TypeRef;

namespace {
// Filled before any port is registered or called.
[[maybe_unused]] const bool namespaceLido = integracoes::LeNamespaceConfigurado("ERP_PAMCARD_NAMESPACE", kNamespace);

// The order is that of CampoFieldTO (key 0, value 1), and the count 2 given in fieldTO must follow
// this list.
const soap::MemberDesc fieldMembers[] = {
    {"key", TypeRef{Kind::String}, Occurrence::Optional},
    {"value", TypeRef{Kind::String}, Occurrence::Optional},
};
const soap::ArrayDesc arrayOfFieldTO{kNamespace, "fieldTO", TypeRef{Kind::Record, &fieldTO}, "fields"};
const soap::MemberDesc requestMembers[] = {
    {"context", TypeRef{Kind::String}, Occurrence::Optional},
    // written as repeated "fields" elements
    {"fields", TypeRef{Kind::Array, nullptr, nullptr, &arrayOfFieldTO}, Occurrence::Optional, "fields", false,
     true},
};
soap::Record *NovoFieldTO() {
    return new soap::Record(&fieldTO);
}
soap::Record *NovoRequestTO() {
    return new soap::Record(&requestTO);
}
const soap::ParamDesc executeParams[] = {
    {"arg0", TypeRef{Kind::Record, &requestTO}, kNamespace},
};
const soap::OperationDesc operacoes[] = {
    {"execute", executeParams, 1, "return", TypeRef{Kind::Array, nullptr, nullptr, &responseTO}, kNamespace},
};
} // namespace

const soap::RecordDesc fieldTO{kNamespace, "fieldTO", fieldMembers, 2, NovoFieldTO};
const soap::RecordDesc requestTO{kNamespace, "requestTO", requestMembers, 2, NovoRequestTO};
const soap::ArrayDesc responseTO{kNamespace, "responseTO", TypeRef{Kind::Record, &fieldTO}, "fields"};
// An empty default action: SOAPAction "".
const soap::PortDesc WSTransacional{"WSTransacional", kNamespace, "",
                                    operacoes,        1,          soap::Style::DocumentLiteral};

QString ServiceNamespace() {
    return QString::fromUtf8(kNamespace);
}

void RegistraWSTransacional() {
    soap::Registry::Instance().RegisterPort(WSTransacional);
}

std::unique_ptr<soap::Client> GetWSTransacional(const QUrl &address, soap::ClientOptions options) {
    if (ServiceNamespace().isEmpty())
        throw soap::ESoapError(soap::ESoapError::Kind::RefusedRequest,
                               QStringLiteral("O namespace do serviço do cartão frete não está configurado "
                                              "(ERP_PAMCARD_NAMESPACE)."));
    // isRelative catches an address without a scheme, such as "host/servico", which isValid alone
    // accepts. The message leaves out user name and password.
    if (!address.isValid() || address.isRelative())
        throw soap::ESoapError(soap::ESoapError::Kind::RefusedRequest,
                               QStringLiteral("O endereço do serviço do cartão frete é inválido: \"%1\".")
                                   .arg(address.toDisplayString(QUrl::RemoveUserInfo)));
    RegistraWSTransacional();
    return std::make_unique<soap::Client>(WSTransacional, address, std::move(options));
}

} // namespace pamcard
