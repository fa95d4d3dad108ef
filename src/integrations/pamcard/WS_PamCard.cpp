#include "integrations/pamcard/WS_PamCard.h"

namespace pamcard {

using soap::Kind;
using soap::Occurrence;
using soap::TypeRef;

namespace {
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

void RegistraWSTransacional() {
    soap::Registry::Instance().RegisterPort(WSTransacional);
}

} // namespace pamcard
