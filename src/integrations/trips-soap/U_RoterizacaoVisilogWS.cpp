/*
 * Describes a SOAP port as constant tables built upwards, parameters first, then operations, then
 * the port, and registers that port during static initialisation. Callers get the same port object
 * through the accessor.
 */
#include "integrations/trips-soap/U_RoterizacaoVisilogWS.h"

#include "platform/net/soap/Registry.h"

namespace roterizacao {

namespace {

using soap::Kind;
using soap::TypeRef;

constexpr const char *kNamespace = "http://tempuri.org/";
constexpr TypeRef kTexto{Kind::String};

// The counts in the operation and port tables are written by hand, so a parameter added here needs
// its operation's 5 raised too.
const soap::ParamDesc getRotas[] = {
    {"SeacAut", kTexto}, {"Lote", kTexto}, {"status", kTexto}, {"codRota", kTexto}, {"date", kTexto},
};
const soap::ParamDesc deletePedidosLote[] = {
    {"SeacAut", kTexto}, {"Lote", kTexto}, {"Justificativa", kTexto},
};
const soap::ParamDesc getRotasPer[] = {
    {"SeacAut", kTexto}, {"Lote", kTexto},  {"status", kTexto},
    {"codRota", kTexto}, {"dateI", kTexto}, {"dateF", kTexto},
};
// The result element inside "<operation>Response" as such services name it.
const soap::OperationDesc operacoes[] = {
    {"getRotas", getRotas, 5, "getRotasResult", kTexto},
    {"deletePedidosLote", deletePedidosLote, 3, "deletePedidosLoteResult", kTexto},
    {"getRotasPer", getRotasPer, 6, "getRotasPerResult", kTexto},
};
const soap::PortDesc porta{"VisiLog_Rotas_PRO_WSSoap", kNamespace, "http://tempuri.org/%operationName%",
                           operacoes, 3, soap::Style::DocumentLiteral};

// Initialising this constant is what runs the registration; it stands after porta because one
// file's variables initialise in order.
const bool registrado = [] {
    soap::Registry::Instance().RegisterPort(porta);
    return true;
}();

} // namespace

const soap::PortDesc &VisiLog_Rotas_PRO_WSSoap() {
    return porta;
}

} // namespace roterizacao
