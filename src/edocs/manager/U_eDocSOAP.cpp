/*
 * Describes three web services as constant tables and hands them to the SOAP registry while the
 * library loads. The tables build on one another: type shorthands feed parameter lists, these feed
 * operation lists, and each port points at its operation list with a count. Since the tables refer
 * to each other by address, they live at namespace scope and stay in place for the whole run. The
 * registration block stands last, so that the ports it passes on are already built.
 */
#include "edocs/manager/U_eDocSOAP.h"

#include "platform/net/soap/Registry.h"

namespace edocsoap {

namespace {

using soap::Kind;
using soap::Occurrence;
using soap::TypeRef;

// These three shorthands cover the plain types of the parameters below; replies that need a
// record, an array or a byte type spell out their own TypeRef.
constexpr TypeRef kTexto{Kind::String};
constexpr TypeRef kInteiro{Kind::Int};
constexpr TypeRef kVariante{Kind::AnyType};

// ---- InvoiceCareServicesSoap: document style under the default namespace
// of ASP.NET web services.
constexpr const char *kInvoiceCare = "http://tempuri.org/";

// Both result records are declared by name and namespace alone, with no field list and a field
// count of 0.
const soap::RecordDesc ObterDadosNFeResult{kInvoiceCare, "ObterDadosNFeResult", nullptr, 0, nullptr};
const soap::RecordDesc ObterListagemNFeResult{kInvoiceCare, "ObterListagemNFeResult", nullptr, 0, nullptr};

// Parameter order follows the operation's signature. The trailing true on Password is what sets it
// apart as a secret, so a new credential needs the same flag.
const soap::ParamDesc obterDadosNFeParams[] = {
    {"userName", kTexto},
    {"Password", kTexto, nullptr, nullptr, false, true},
    {"chaveNFe", kTexto},
};
const soap::ParamDesc obterListagemNFeParams[] = {
    {"userName", kTexto},
    {"Password", kTexto, nullptr, nullptr, false, true},
    {"tipoNfe", kInteiro},
    {"PeriodoMesAno", kTexto},
};
// The counts 3 and 4 are written by hand and must follow the lists above: a parameter added to a
// list without raising its count lies beyond the stated length.
const soap::OperationDesc invoiceCareOperacoes[] = {
    {"ObterDadosNFe", obterDadosNFeParams, 3, "ObterDadosNFeResult",
     TypeRef{Kind::Record, &ObterDadosNFeResult}, kInvoiceCare},
    {"ObterListagemNFe", obterListagemNFeParams, 4, "ObterListagemNFeResult",
     TypeRef{Kind::Record, &ObterListagemNFeResult}, kInvoiceCare},
};

// ---- IKTW: the middleware's application server (RPC, encoded). The data
// packets travel as variants; only the request's parameters are listed.
constexpr const char *kKTW = "urn:U_KTW";

const soap::RecordDesc NFeStruct{kKTW, "NFeStruct", nullptr, 0, nullptr};
// The array's elements are NFeStruct records under the tag "item"; ConsultaNotasDestinadas is the
// operation that replies with it.
const soap::ArrayDesc NFeStructArray{kKTW, "NFeStructArray", TypeRef{Kind::Record, &NFeStruct}, "item"};

// Delta and OwnerData are variants, so their content is not described by this contract; only the
// provider's name and the error limit have fixed types.
const soap::ParamDesc applyUpdatesParams[] = {
    {"ProviderName", kTexto}, {"Delta", kVariante}, {"MaxErrors", kInteiro}, {"OwnerData", kVariante}};
const soap::ParamDesc getRecordsParams[] = {{"ProviderName", kTexto}, {"Count", kInteiro},
                                            {"Options", kInteiro},    {"CommandText", kTexto},
                                            {"Params", kVariante},    {"OwnerData", kVariante}};
const soap::ParamDesc dataRequestParams[] = {{"ProviderName", kTexto}, {"Data", kVariante}};
const soap::ParamDesc getParamsParams[] = {{"ProviderName", kTexto}, {"OwnerData", kVariante}};
const soap::ParamDesc rowRequestParams[] = {
    {"ProviderName", kTexto}, {"Row", kVariante}, {"RequestType", kInteiro}, {"OwnerData", kVariante}};
const soap::ParamDesc executeParams[] = {
    {"ProviderName", kTexto}, {"CommandText", kTexto}, {"Params", kVariante}, {"OwnerData", kVariante}};
const soap::ParamDesc xmlArmazenadoParams[] = {{"grupo", kTexto}, {"chave", kTexto}};
const soap::ParamDesc consultaNotasDestinadasParams[] = {{"grupo", kTexto},      {"cnpj", kTexto},
                                                         {"datainicial", kTexto}, {"datafinal", kTexto},
                                                         {"limit", kInteiro},    {"customwhere", kTexto}};
// AS_GetProviderNames takes nothing, hence the null list with count 0. AS_Execute has no name for
// its reply element, where the other operations use "return". XmlArmazenado answers with the
// unsigned byte kind, and ConsultaNotasDestinadas with the array declared above.
const soap::OperationDesc iktwOperacoes[] = {
    {"AS_ApplyUpdates", applyUpdatesParams, 4, "return", kVariante},
    {"AS_GetRecords", getRecordsParams, 6, "return", kVariante},
    {"AS_DataRequest", dataRequestParams, 2, "return", kVariante},
    {"AS_GetProviderNames", nullptr, 0, "return", kVariante},
    {"AS_GetParams", getParamsParams, 2, "return", kVariante},
    {"AS_RowRequest", rowRequestParams, 4, "return", kVariante},
    {"AS_Execute", executeParams, 4, nullptr, kVariante},
    {"XmlArmazenado", xmlArmazenadoParams, 2, "return", TypeRef{Kind::UnsignedByte}},
    {"ConsultaNotasDestinadas", consultaNotasDestinadasParams, 6, "return",
     TypeRef{Kind::Array, nullptr, nullptr, &NFeStructArray}, kKTW},
};

// ---- ATMWebSvrPortType: the cargo insurer's endorsement service (RPC,
// encoded, ISO-8859-1). Every parameter and reply is a text; the password
// is a secret.
#define ATM_CREDENCIAIS {"usuario", kTexto}, {"senha", kTexto, nullptr, nullptr, false, true}, {"codatm", kTexto}

// The macro expands to three entries, so this list has four: usuario, senha, codatm and xmlCTe.
// Its expansion keeps the secret flag of senha the same in each list of this service.
const soap::ParamDesc averbaCTeParams[] = {ATM_CREDENCIAIS, {"xmlCTe", kTexto}};
const soap::ParamDesc averbaNFeParams[] = {ATM_CREDENCIAIS, {"xmlNFe", kTexto}};
const soap::ParamDesc averbaATMParams[] = {
    ATM_CREDENCIAIS,
    {"Serie", kTexto},
    {"Numero", kTexto},
    {"UFOrigem", kTexto},
    {"UFDestino", kTexto},
    {"Urbano", kTexto},
    {"TipoMercadoria", kTexto},
    {"ValorMercadoria", kTexto},
    {"Placa", kTexto},
    {"CodigoLiberacao", kTexto},
    {"CPFMotorista", kTexto},
    {"CNPJEmissor", kTexto},
    {"OCD", kTexto},
    {"IC", kTexto},
    {"RI", kTexto},
    {"TranspProprio", kTexto},
    {"DataEmissao", kTexto},
    {"TipoDocto", kTexto},
    {"TipoTransporte", kTexto},
    {"TipoMovimento", kTexto},
    {"TaxaRCFDC", kTexto},
    {"PercursoComplementar", kTexto},
    {"PercursoComplementarTransporte", kTexto},
    {"PercursoComplementarUFOrigem", kTexto},
    {"PercursoComplementarUFDestino", kTexto},
    {"RGMotorista", kTexto},
    {"Ramo", kTexto},
    {"Filial", kTexto},
    {"Rastreado", kTexto},
    {"Escolta", kTexto},
    {"Observacoes", kTexto},
    {"ValorContainner", kTexto},
    {"ValorAcessorios", kTexto},
    {"MeiosProprios", kTexto},
    {"DataEmbarque", kTexto},
    {"ValorFrete", kTexto},
    {"ValorDespesas", kTexto},
    {"ValorImpostos", kTexto},
    {"ValorLucrosEsperados", kTexto},
    {"ValorAvarias", kTexto},
    {"CodigoDaMercadoria", kTexto},
    {"HoraEmbarque", kTexto},
    {"CEPOrigem", kTexto},
    {"CEPDestino", kTexto},
    {"CNPJDDR", kTexto},
    {"MercadoriaNova", kTexto},
    {"TipoDeViagem", kTexto},
};
const soap::ParamDesc listaErrosParams[] = {ATM_CREDENCIAIS};
const soap::ParamDesc addBackMailParams[] = {
    ATM_CREDENCIAIS,        {"aplicacao", kTexto}, {"assunto", kTexto}, {"remetentes", kTexto},
    {"destinatarios", kTexto}, {"corpo", kTexto},     {"chave", kTexto},   {"chaveresp", kTexto}};
#undef ATM_CREDENCIAIS

// Takes the length from the array's own type at compile time, so the counts in the table below
// follow the lists: averbaATMParams gives 49, the three credentials and 46 fields. A pointer does
// not match this parameter and fails to compile.
template <int N> constexpr int Conta(const soap::ParamDesc (&)[N]) { return N; }

// The plain and the "20" variants of averbaCTe and averbaNFe share one parameter list each, so a
// change to such a list alters both operations.
const soap::OperationDesc atmOperacoes[] = {
    {"averbaCTe", averbaCTeParams, Conta(averbaCTeParams), "return", kTexto},
    {"averbaCTe20", averbaCTeParams, Conta(averbaCTeParams), "return", kTexto},
    {"averbaNFe", averbaNFeParams, Conta(averbaNFeParams), "return", kTexto},
    {"averbaNFe20", averbaNFeParams, Conta(averbaNFeParams), "return", kTexto},
    {"averbaATM", averbaATMParams, Conta(averbaATMParams), "return", kTexto},
    {"listaErros", listaErrosParams, Conta(listaErrosParams), "return", kTexto},
    {"AddBackMail", addBackMailParams, Conta(addBackMailParams), "return", kTexto},
};

} // namespace

const soap::PortDesc InvoiceCareServicesSoap{
    "InvoiceCareServicesSoap", kInvoiceCare, "http://tempuri.org/%operationName%", invoiceCareOperacoes, 2,
    soap::Style::DocumentLiteral};
// The 9 must grow with iktwOperacoes, or an operation added at its end stays outside the port. The
// action joins namespace and operation with a hash sign, as in urn:U_KTW-IKTW#AS_Execute.
const soap::PortDesc IKTW{"IKTW", "urn:U_KTW-IKTW", "urn:U_KTW-IKTW#%operationName%", iktwOperacoes, 9,
                          soap::Style::RpcEncoded};
// Of the three ports, this one alone names a character set; the null before it only fills the
// position ahead of that argument.
const soap::PortDesc ATMWebSvrPortType{"ATMWebSvrPortType",
                                       "urn:ATMWebSvr",
                                       "urn:ATMWebSvr#%operationName%",
                                       atmOperacoes,
                                       7,
                                       soap::Style::RpcEncoded,
                                       nullptr,
                                       "ISO-8859-1"};

namespace {
// Known from the library's start, before the host hands over its connection.
const bool registrados = [] {
    // Runs during static initialisation; the constant exists only to have the lambda called.
    // Within one source file objects are built in order of definition, so the ports are ready
    // here, but other files' globals may not be.
    soap::Registry::Instance().RegisterPort(InvoiceCareServicesSoap);
    soap::Registry::Instance().RegisterPort(IKTW);
    soap::Registry::Instance().RegisterPort(ATMWebSvrPortType);
    return true;
}();
} // namespace

} // namespace edocsoap
