// A hand-described contract for the runtime's tests: every kind of member in
// the four occurrences, a nested and a self-nesting record, arrays of records
// and of ints, an enumeration and a byte-stream parameter.
#pragma once

#include "platform/net/soap/Contract.h"

namespace tc {

inline constexpr const char *kSvc = "urn:teste:servico/";
inline constexpr const char *kDados = "urn:teste:dados";
inline constexpr const char *kArrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
inline constexpr const char *kMsg = "http://schemas.microsoft.com/Message";

extern const soap::EnumDesc Situacao;
extern const soap::RecordDesc Item, Pedido, Retorno;
extern const soap::ArrayDesc ArrayOfItem, ArrayOfint;
extern const soap::PortDesc IServico, IRavex, IRotas;

// Member positions.
enum ItemM { I_Codigo, I_Nome, I_Filho };
enum PedidoM {
    P_Numero,
    P_Ativo,
    P_Criado,
    P_Cliente,
    P_Itens,
    P_Codigos,
    P_Principal,
    P_Quantidade,
    P_Senha,
    P_Situacao,
    P_Taxa,
    P_Nivel,
    P_Total,
    P_Versao,
    P_Extra,
    P_Observacao,
    P_Ref,
    P_Vencimento,
    P_Desconto,
    P_Marcado,
    P_Contador,
    P_Fator,
    P_Estado
};
enum RetornoM {
    R_CodigoMensagem,
    R_Mensagem,
    R_Objeto,
    R_Status,
    R_Lista,
    R_Quando,
    R_Valor,
    R_Nota,
    R_Tipo,
    R_Total,
    R_Ok
};

} // namespace tc
