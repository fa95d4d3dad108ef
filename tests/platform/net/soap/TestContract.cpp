#include "TestContract.h"

namespace tc {

using soap::Kind;
using soap::Occurrence;
using soap::TypeRef;

namespace {
constexpr Occurrence O = Occurrence::Optional, ON = Occurrence::OptionalNillable, N = Occurrence::Nillable,
                     R = Occurrence::Required;
constexpr TypeRef T(Kind k) {
    return TypeRef{k};
}
const char *const situacaoLiterals[] = {"Aberta", "Fechada", "Poupança"};

const soap::MemberDesc itemMembers[] = {
    {"Codigo", T(Kind::Int), O},
    {"Nome", T(Kind::String), O},
    {"Filho", TypeRef{Kind::Record, &Item}, ON},
};

const soap::MemberDesc pedidoMembers[] = {
    {"Numero", T(Kind::Long), R},
    {"Ativo", T(Kind::Boolean), O},
    {"Criado", T(Kind::DateTime), ON},
    {"Cliente", T(Kind::String), O},
    {"Itens", TypeRef{Kind::Array, nullptr, nullptr, &ArrayOfItem}, ON, "Item"},
    {"Codigos", TypeRef{Kind::Array, nullptr, nullptr, &ArrayOfint}, ON, "int"},
    {"Principal", TypeRef{Kind::Record, &Item}, O},
    {"Quantidade", T(Kind::Short), R},
    {"Senha", T(Kind::String), O, nullptr, true},
    {"Situacao", TypeRef{Kind::Enum, nullptr, &Situacao}, O},
    {"Taxa", T(Kind::Double), O},
    {"Nivel", T(Kind::UnsignedByte), O},
    {"Total", T(Kind::Decimal), R},
    {"Versao", T(Kind::Int), N},
    {"Extra", T(Kind::AnyType), O},
    {"Observacao", T(Kind::String), N},
    {"Ref", TypeRef{Kind::Record, &Item}, N},
    {"Vencimento", T(Kind::DateTime), N},
    {"Desconto", T(Kind::Decimal), ON},
    {"Marcado", T(Kind::Boolean), ON},
    {"Contador", T(Kind::Int), O},
    {"Fator", T(Kind::Double), N},
    {"Estado", TypeRef{Kind::Enum, nullptr, &Situacao}, ON},
};

const soap::MemberDesc retornoMembers[] = {
    {"CodigoMensagem", T(Kind::Int), O},
    {"Mensagem", T(Kind::String), O},
    {"Objeto", TypeRef{Kind::Record, &Pedido}, ON},
    {"Status", T(Kind::Boolean), O},
    {"Lista", TypeRef{Kind::Array, nullptr, nullptr, &ArrayOfItem}, ON, "Item"},
    {"Quando", T(Kind::DateTime), ON},
    {"Valor", T(Kind::Decimal), ON},
    {"Nota", T(Kind::AnyType), ON},
    {"Tipo", TypeRef{Kind::Enum, nullptr, &Situacao}, ON},
    {"Total", T(Kind::Long), O},
    {"Ok", T(Kind::Boolean), ON},
};

soap::Record *NewItem() {
    return new soap::Record(&Item);
}
soap::Record *NewPedido() {
    return new soap::Record(&Pedido);
}
soap::Record *NewRetorno() {
    return new soap::Record(&Retorno);
}

const soap::ParamDesc enviarParams[] = {
    {"pedido", TypeRef{Kind::Record, &Pedido}, kDados, nullptr, true},
    {"arquivo", T(Kind::StreamBody), kMsg},
    {"quantidade", T(Kind::Int)},
    {"token", T(Kind::String), "http://www.w3.org/2001/XMLSchema", nullptr, true, true},
};
const soap::ParamDesc consultarParams[] = {
    {"codigos", TypeRef{Kind::Array, nullptr, nullptr, &ArrayOfint}, kArrays, "int", true},
};

const TypeRef retorno{Kind::Record, &Retorno};
const soap::OperationDesc servicoOps[] = {
    {"Enviar", enviarParams, 4, "EnviarResult", retorno, kDados},
    {"Consultar", consultarParams, 1, "ConsultarResult", retorno, kDados},
    {"Nada", nullptr, 0, nullptr, {}, nullptr},
};

const soap::ParamDesc loginParams[] = {
    {"Login", T(Kind::String)},
    {"Senha", T(Kind::String), nullptr, nullptr, false, true},
};
const soap::OperationDesc ravexOps[] = {
    {"Autenticar", loginParams, 2, "AutenticarResult", T(Kind::String), nullptr},
};
const soap::OperationDesc rotasOps[] = {
    {"getRotas", loginParams, 2, "getRotasResult", T(Kind::String), nullptr},
};

} // namespace

const soap::EnumDesc Situacao{kDados, "Situacao", situacaoLiterals, 3};
const soap::RecordDesc Item{kDados, "Item", itemMembers, 3, NewItem};
const soap::RecordDesc Pedido{kDados, "Pedido", pedidoMembers, int(std::size(pedidoMembers)), NewPedido};
const soap::RecordDesc Retorno{kDados, "Retorno", retornoMembers, int(std::size(retornoMembers)), NewRetorno};
const soap::ArrayDesc ArrayOfItem{kDados, "ArrayOfItem", TypeRef{Kind::Record, &Item}, "Item"};
const soap::ArrayDesc ArrayOfint{kArrays, "ArrayOfint", T(Kind::Int), "int"};

const soap::PortDesc IServico{"IServico", kSvc, "urn:teste:servico/IServico/%operationName%",
                              servicoOps, 3,    soap::Style::DocumentLiteral,
                              kMsg};
const soap::PortDesc IRavex{"IRavex", "http://rastreio.exemplo/svc/Service.asmx",
                            "http://rastreio.exemplo/svc/Service.asmx/%operationName%", ravexOps, 1};
const soap::PortDesc IRotas{"IRotas", "http://tempuri.org/", "http://tempuri.org/%operationName%", rotasOps,
                            1};

} // namespace tc
