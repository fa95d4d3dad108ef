/*
 * Looks up Brazilian addresses by postal code or by street through a SOAP service. The constant
 * tables describe the service's types and operations to the client; both public queries go through
 * Chama, which reads the settings from the environment, adds the key and the session text around
 * the caller's parameters, and passes each address returned through Confere. A missing URL or a
 * malformed address raises EServicoCEP, and nothing here catches what the client itself may throw.
 */
#include "entities/core/ServicoCEP.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/net/soap/Client.h"
#include "platform/net/soap/Registry.h"

#include <QRegularExpression>

namespace servicocep {

namespace {

using soap::Kind;
using soap::Occurrence;
using soap::TypeRef;

constexpr const char *kServico = "urn:U_KTW-IKTWCep";
constexpr const char *kTipos = "urn:ActionWebService";

// Confere reads these members by position, 0 for cod_munic to 5 for bairro, so a change of order
// here must be repeated there. Being optional, a missing one arrives unset and becomes an empty
// text.
const soap::MemberDesc cepStructMembers[] = {
    {"cod_munic", TypeRef{Kind::String}, Occurrence::Optional},
    {"cep", TypeRef{Kind::String}, Occurrence::Optional},
    {"endereco", TypeRef{Kind::String}, Occurrence::Optional},
    {"uf", TypeRef{Kind::String}, Occurrence::Optional},
    {"nome_munic", TypeRef{Kind::String}, Occurrence::Optional},
    {"bairro", TypeRef{Kind::String}, Occurrence::Optional},
};
const soap::RecordDesc CepStruct{kTipos, "CepStruct", cepStructMembers, 6, nullptr};
const soap::ArrayDesc CepStructArray{kTipos, "CepStructArray", TypeRef{Kind::Record, &CepStruct}, "item"};
const TypeRef kResultado{Kind::Array, nullptr, nullptr, &CepStructArray};

// The first and last parameters are supplied by Chama; ConsultaCep passes only the one between
// them.
const soap::ParamDesc consultaCepParams[] = {
    {"pHashAut", TypeRef{Kind::String}, nullptr, nullptr, false, true},
    {"cep", TypeRef{Kind::String}},
    {"pInfo", TypeRef{Kind::String}},
};
const soap::ParamDesc consultaEnderecoParams[] = {
    {"pHashAut", TypeRef{Kind::String}, nullptr, nullptr, false, true},
    {"endereco", TypeRef{Kind::String}},
    {"bairro", TypeRef{Kind::String}},
    {"nome_munic", TypeRef{Kind::String}},
    {"uf", TypeRef{Kind::String}},
    {"limit", TypeRef{Kind::Int}},
    {"pInfo", TypeRef{Kind::String}},
};
// The numbers 3 and 7 are the lengths of the parameter arrays and must follow them when a
// parameter is added or removed.
const soap::OperationDesc operacoes[] = {
    {"ConsultaCep", consultaCepParams, 3, "return", kResultado, kTipos},
    {"ConsultaEndereco", consultaEnderecoParams, 7, "return", kResultado, kTipos},
};
const soap::PortDesc IKTWCep{"IKTWCep", kServico, "urn:U_KTW-IKTWCep#%operationName%",
                             operacoes, 2,        soap::Style::RpcEncoded};

// The interface and its types are known from the library's start.
const bool registrado = [] {
    // Objects in one source are initialised from top to bottom, so this has to stay below IKTWCep
    // and the tables it points to.
    soap::Registry::Instance().RegisterPort(IKTWCep);
    return true;
}();

const QStringList &Estados() {
    static const QStringList l = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                  "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                  "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    return l;
}

// An unset value or one that is not text gives an empty string, leaving it to Confere to decide
// whether the field may be empty.
QString Texto(const soap::Value &v) {
    if (!v.isSet()) return QString();
    if (auto *s = std::get_if<QString>(&v.data)) return s->trimmed();
    return QString();
}

// The reply is someone else's: each address is checked before it may reach
// the local register.
Endereco Confere(const soap::Record &r) {
    // The state is put in capitals before it is checked, so "sp" is accepted and kept as "SP".
    Endereco e{Texto(r.at(0)),           Texto(r.at(1)), Texto(r.at(2)),
               Texto(r.at(3)).toUpper(), Texto(r.at(4)), Texto(r.at(5))};
    static const QRegularExpression ibge(QStringLiteral("^[0-9]{7}$")), cep(QStringLiteral("^[0-9]{8}$"));
    // Street and district may be empty, having only a maximum length, but the city name is
    // required. The postal code must be eight bare digits: "01310100" passes, "01310-100" does
    // not.
    const bool ok = ibge.match(e.cod_munic).hasMatch() && cep.match(e.cep).hasMatch() &&
                    Estados().contains(e.uf) && !e.nome_munic.isEmpty() && e.nome_munic.size() <= 60 &&
                    e.endereco.size() <= 100 && e.bairro.size() <= 60;
    if (!ok)
        throw EServicoCEP(QStringLiteral("O serviço de CEP respondeu um endereço fora do formato esperado."));
    return e;
}

QList<Endereco> Chama(const char *operacao, std::vector<soap::Value> parametros) {
    const QString url = qEnvironmentVariable("ERP_CEP_URL").trimmed();
    if (url.isEmpty())
        throw EServicoCEP(QStringLiteral("O endereço do serviço de CEP não está configurado (ERP_CEP_URL)."));
    soap::ClientOptions opcoes;
    bool ok = false;
    const int tempo = qEnvironmentVariableIntValue("ERP_CEP_TEMPO_MS", &ok);
    // An unset, non-numeric, zero or negative setting falls back to 15000 ms, so a call always has
    // a time limit.
    opcoes.http.deadlineMs = ok && tempo > 0 ? tempo : 15000;
    opcoes.http.maxResponseBytes = 4 * 1024 * 1024;
    // further trusted authorities of the installation (the system store always counts)
    opcoes.http.caFile = qEnvironmentVariable("ERP_CEP_CA").trimmed();
    soap::Client cliente(IKTWCep, QUrl(url), opcoes);
    // The order matters: the key goes in front and the session text at the end, matching the
    // descriptions above. For ConsultaCep this turns one value into the three declared.
    parametros.insert(parametros.begin(), soap::Value::Of(qEnvironmentVariable("ERP_CEP_CHAVE")));
    parametros.push_back(soap::Value::Of(InfoSessao()));
    const soap::CallResult r = cliente.Call(operacao, parametros);
    QList<Endereco> lista;
    // A result that is not an array gives an empty list, which the caller cannot tell from an
    // address that was not found.
    if (const soap::Array *a = r.result.array())
        for (const soap::Value &item : a->items)
            if (const soap::Record *rec = item.record()) lista.push_back(Confere(*rec));
    return lista;
}

} // namespace

QString InfoSessao() {
    // only who asks: no host, workstation or database names leave the module
    return QStringLiteral("UC:") + UsuarioBanco();
}

QList<Endereco> ConsultaCep(const QString &cep) {
    return Chama("ConsultaCep", {soap::Value::Of(cep)});
}

QList<Endereco> ConsultaEndereco(const QString &endereco, const QString &bairro, const QString &municipio,
                                 const QString &uf, int limite) {
    return Chama("ConsultaEndereco",
                 {soap::Value::Of(endereco), soap::Value::Of(bairro), soap::Value::Of(municipio),
                  soap::Value::Of(uf), soap::Value::Of(qint64(limite))});
}

} // namespace servicocep
