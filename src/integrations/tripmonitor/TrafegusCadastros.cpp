// Trafegus: the lookups of the manifest's vehicle, driver, helper and
// carrier, each registering the record the service does not know; the
// updates (no action calls them); the trip's effectuation and cancellation.
// A plate, CPF or CNPJ appended to an address goes in as one encoded path
// segment, a CPF or CNPJ only as digits.
#include "integrations/tripmonitor/TrafegusComum.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/registry/CamposJson.h"
#include "integrations/registry/JsonOrdenado.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

using integracoes::JsonOrdenado;
using monitoramento::trafegus::Banco;
using monitoramento::trafegus::Texto;
using ui::clBlack;
using ui::clGreen;
using ui::clRed;

namespace {

// Returns the named field of a raw reply as text. The callers take an empty result to mean that
// the service has no such record, which is what sends a lookup on to a registration.
QString Codigo(const QString &resposta, const QString &nome) {
    return integracoes::getCamposJsonString(resposta, nome);
}

// Percent-encoding leaves only letters, digits and "-._~" as they are, so "AB 1/2" becomes
// "AB%201%2F2" and a slash in the value cannot open a further path segment. The encoded bytes are
// plain ASCII, so the Latin-1 conversion loses nothing.
QString Segmento(const QString &valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

// A registration's body: {"lista":[{record}]}, without blanks.
QString Cadastro(const QString &lista, const JsonOrdenado &registro) {
    // Cadastro("veiculo", record) with a plate ABC1D23 gives {"veiculo":[{"placa":"ABC1D23"}]}:
    // the list always holds exactly one record, even though the service's format takes an array.
    return JsonOrdenado::Objeto().Add(lista, JsonOrdenado::Lista().Append(registro)).ToString();
}

// The reply's top-level "error" array as JSON text (empty when there is
// none); a reply that is not JSON, or an "error" that is not an array, throws.
QString ErrosDoTopo(const QString &resposta) {
    const QJsonValue erro = monitoramento::trafegus::Objeto(resposta, true).value(QStringLiteral("error"));
    // Undefined means that the key is missing. A JSON null is a present value, so {"error":null}
    // passes this line and throws at the array test below.
    if (erro.isUndefined()) return {};
    if (!erro.isArray())
        throw data::Exception(QStringLiteral("Resposta inválida: \"error\" não é uma lista"));
    // An empty array comes back as the text "[]", which is not an empty string: callers that test
    // isEmpty() only learn whether the key was there.
    return QString::fromUtf8(QJsonDocument(erro.toArray()).toJson(QJsonDocument::Compact));
}

// The first "error" pair found at any depth.
QString PrimeiroErro(const QString &resposta) {
    // The parsed object is dropped. The call counts only for the check Objeto makes of the reply,
    // while the search below works on the raw text.
    monitoramento::trafegus::Objeto(resposta, false);
    return Codigo(resposta, QStringLiteral("error"));
}

// The service's code of the vehicle (by equipment) or of an employee (by entity).
void CodigoDoVeiculo(const QString &codigo, const QString &equipamento) {
    // Both values are bound as text and cast by the database, so a code that is not a number makes
    // the statement fail instead of being stored. A key that matches no row changes nothing.
    Banco().Execute(
        QStringLiteral("UPDATE vorna_fro.equipamento SET id_integracao_trafegus = CAST($1 AS numeric)"
                       " WHERE codigo = CAST($2 AS numeric)"),
        {codigo, equipamento});
}

// Drivers and helpers are both rows of the employee table, so a helper's code lands in
// id_motorista_trafegus as well. The key has to be the entity's id, never a CPF.
void CodigoDoFuncionario(const QString &codigo, const QString &entidade) {
    Banco().Execute(
        QStringLiteral("UPDATE vorna_rh.funcionario SET id_motorista_trafegus = CAST($1 AS numeric)"
                       " WHERE id_entidade = CAST($2 AS numeric)"),
        {codigo, entidade});
}

} // namespace

// Appends the document to the address as bare digits: "123.456.789-09" adds "12345678909". On
// false the address is untouched and the caller words the error, since only it knows whose
// document was refused.
bool TF_IntegracaoMonitoramentoViagens::DocumentoNoEndereco(const QString &documento,
                                                            QString &endereco) const {
    // The patterns are static so that they are built once, on the first call, and reused by the
    // later ones.
    static const QRegularExpression marcas(QStringLiteral("[./\\-\\s]"));
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    // The marks are removed from a copy, because the callers quote the document in their error
    // text exactly as it was registered.
    QString d = documento;
    d.remove(marcas);
    // none: the address is the resource's path alone
    if (d.isEmpty()) return true;
    // Any character left besides 0 to 9 refuses the whole document; nothing is dropped silently.
    // The "$" could also match before a final line feed, but blanks of every kind were already
    // removed above.
    if (!digitos.match(d).hasMatch()) return false;
    endereco += Segmento(d);
    return true;
}

// ---------------------------------------------------------------- lookups

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(qint64 AIdAPI, const QString &ARecurso) {
    // Looks the plate up with a GET. A code in the reply is stored on the vehicle's equipment row;
    // no code leads straight into the registration, whose result becomes this method's result. An
    // error is noted, shown and raised again.
    exibirLog(QStringLiteral("Buscando veículo"), clBlack);
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("BuscarVeiculo"));
    const QString placa = Texto(Q_Romaneio, QStringLiteral("placa_veiculo"));
    // The address is copied into a string of its own after VerificaRecurso was given this
    // resource. The registration further down calls VerificaRecurso again for another resource, so
    // the query should not be read for this address later.
    const QString endereco =
        Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString() + Segmento(placa);
    const QString identificador = QStringLiteral("BuscarVeiculo Placa: ") + placa;
    try {
        EnviaPedido(endereco, "GET", QStringLiteral("{}"));
        vMsgRetorno.clear();
        // The body is looked at before the status: if both checks would object, the one on the
        // body is the one reported.
        monitoramento::trafegus::Objeto(restResponse.Content, false);
        ValidaStatusRetorno(restResponse.StatusCode);
        const QString codigo = Codigo(restResponse.Content, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo"), clBlack);
            // The registration runs inside this try, so a data::Exception that leaves it also
            // passes through the catch below, which then writes the lookup's resource and
            // identifier over the registration's.
            return EnviarVeiculoTrafegus(AIdAPI, QStringLiteral("EnviarVeiculo"));
        }
        exibirLog(QStringLiteral("Veículo encontrado, iniciando atualização do veículo"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        // The second argument follows the kind of call: the four lookups pass 2, the registrations
        // and the trip's calls 0, and the updates 1.
        RegistrarLogIntegracao(ARecurso, 2, AIdAPI, restResponse.StatusCode,
                               monitoramento::trafegus::Romaneio(vSequencialRomaneio), endereco,
                               restResponse.Content, identificador);
        // Two different codes meet here: "codigo" is the service's and gets stored, while
        // codigo_veiculo is the local key that selects the row.
        CodigoDoVeiculo(codigo, Texto(Q_Romaneio, QStringLiteral("codigo_veiculo")));
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        // No return follows because FalhaBuscaTrafegus leaves by throwing.
        FalhaBuscaTrafegus(QStringLiteral("BuscarVeiculo"), QString(), identificador,
                           QStringLiteral("Atenção! Falha na Busca de Veículo - "), true);
    }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(qint64 AIdAPI, const QString &ARecurso) {
    // Same course as the vehicle's lookup, but with a stricter test of the resource beforehand and
    // with the CPF as the key. The code found goes to the driver's employee row, selected by
    // entity.
    exibirLog(QStringLiteral("Buscando motorista"), clBlack);
    // a missing login stops silently; a resource of another name raises its text
    AbreRecurso(AIdAPI, ARecurso);
    // A reference, not a copy: it shows whatever the query holds at the moment of each read,
    // including the address read through it after VerificaRecurso.
    const data::TQuery &r = Q_ParametrosIntegracao;
    // The text below is raised only when a row exists, its login is complete and its name differs;
    // an empty query or a blank login falls through to VerificaRecurso. IsEmpty comes first so
    // that no field is read from an empty query. The stored name is compared with the upper-case
    // form, so for "BuscarMotorista" it must read "BUSCARMOTORISTA".
    if (!r.IsEmpty() && !Texto(r, QStringLiteral("usuario")).trimmed().isEmpty() &&
        !Texto(r, QStringLiteral("senha")).trimmed().isEmpty() &&
        r.FieldByName(QStringLiteral("nome_recurso")).AsString() != ARecurso.toUpper()) {
        // This throw happens outside the try, so FalhaBuscaTrafegus does not run and the failure's
        // fields have to be filled here by hand.
        vStatusCode = 999;
        vRecurso = QStringLiteral("BuscarMotorista");
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("Recurso Pendente");
        throw data::Exception(
            QStringLiteral(
                "Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
                .arg(ARecurso)
                .arg(AIdAPI));
    }
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("BuscarMotorista"));
    const QString romaneio = monitoramento::trafegus::Romaneio(vSequencialRomaneio);
    const QString identificador = QStringLiteral("BuscarMotorista Romaneio: ") + romaneio;
    const QString cpf = Texto(Q_Romaneio, QStringLiteral("cpf_cnpj_motorista"));
    QString endereco = r.FieldByName(QStringLiteral("recurso")).AsString();
    vMsgRetorno.clear();
    // A refused CPF throws before any request is made. Resetting the response first keeps the
    // failure from being described with the reply of an earlier call.
    restResponse.ResetToDefaults();
    try {
        // An empty CPF is not refused: DocumentoNoEndereco returns true and the request goes to
        // the resource's path alone.
        if (!DocumentoNoEndereco(cpf, endereco))
            throw data::Exception(QStringLiteral("Atenção, CPF do motorista inválido: \"%1\"").arg(cpf));
        EnviaPedido(endereco, "GET", QStringLiteral("{}"));
        monitoramento::trafegus::Objeto(restResponse.Content, false);
        ValidaStatusRetorno(restResponse.StatusCode);
        const QString codigo = Codigo(restResponse.Content, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista"), clBlack);
            // The result is not looked at because CadastroTrafegus returns true even when the
            // service gave no code; a refused driver shows in vErro and in vMsgRetorno.
            EnviarMotorista(AIdAPI, QStringLiteral("EnviarMotorista"));
            return true;
        }
        exibirLog(QStringLiteral("Motorista encontrado, iniciando atualização do motorista"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        const QString entidade = Texto(Q_Romaneio, QStringLiteral("id_entidade_motorista"));
        RegistrarLogIntegracao(ARecurso, 2, AIdAPI, restResponse.StatusCode, entidade, endereco,
                               restResponse.Content, identificador);
        CodigoDoFuncionario(codigo, entidade);
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        FalhaBuscaTrafegus(QStringLiteral("BuscarMotorista"), QString(), identificador,
                           QStringLiteral("Atenção! Falha na Busca de Motorista - "), true);
    }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(qint64 AIdAPI, const QString &ARecurso) {
    // Handles the helper on the current row of Q_BuscaAjudanteRomaneio. Unlike the other lookups,
    // it does not assign vMsgRetorno itself, neither on success nor, through the false passed to
    // FalhaBuscaTrafegus, on failure.
    exibirLog(QStringLiteral("Buscando Ajudante"), clBlack);
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("BuscarAjudante"));
    const QString romaneio = monitoramento::trafegus::Romaneio(vSequencialRomaneio);
    const QString identificador = QStringLiteral("BuscarAjudante Romaneio:") + romaneio;
    const QString cpf = Texto(Q_BuscaAjudanteRomaneio, QStringLiteral("cpf_cnpj_entregador"));
    const QString entidade = Texto(Q_BuscaAjudanteRomaneio, QStringLiteral("id_entidade_entregador"));
    QString endereco = Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString();
    restResponse.ResetToDefaults();
    try {
        if (!DocumentoNoEndereco(cpf, endereco))
            throw data::Exception(QStringLiteral("Atenção, CPF do ajudante inválido: \"%1\"").arg(cpf));
        EnviaPedido(endereco, "GET", QStringLiteral("{}"));
        monitoramento::trafegus::Objeto(restResponse.Content, false);
        ValidaStatusRetorno(restResponse.StatusCode);
        // Logged before the code is examined, so the lookup of an unknown helper leaves a row too.
        // The other lookups log only a record that was found.
        RegistrarLogIntegracao(ARecurso, 2, AIdAPI, restResponse.StatusCode, entidade, endereco,
                               restResponse.Content, identificador);
        const QString codigo = Codigo(restResponse.Content, QStringLiteral("codigo"));
        if (codigo.isEmpty()) {
            exibirLog(QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante"), clGreen);
            EnviarAjudante(AIdAPI, QStringLiteral("EnviarAjudante"));
            return true;
        }
        exibirLog(QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante"), clBlack);
        CodigoDoFuncionario(codigo, entidade);
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        FalhaBuscaTrafegus(QStringLiteral("BuscarAjudante"), QStringLiteral("{}"), identificador,
                           QStringLiteral("Atenção! Falha na Busca do Ajudante - "), false);
    }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Buscando Transportador"), clBlack);
    // Has to come before the carrier's document is read below, since that value is taken from
    // Q_InserirViagemTrafegus.
    AbreConsultasTrafegus();
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("BuscarTransportador"));
    const QString romaneio = monitoramento::trafegus::Romaneio(vSequencialRomaneio);
    const QString identificador = QStringLiteral("BuscarTransportador Romaneio: ") + romaneio;
    const QString documento = Texto(Q_InserirViagemTrafegus, QStringLiteral("documento_transportador"));
    QString endereco = Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString();
    restResponse.ResetToDefaults();
    try {
        if (!DocumentoNoEndereco(documento, endereco))
            throw data::Exception(
                QStringLiteral("Atenção, CNPJ do transportador inválido: \"%1\"").arg(documento));
        vMsgRetorno.clear();
        EnviaPedido(endereco, "GET", QStringLiteral("{}"));
        monitoramento::trafegus::Objeto(restResponse.Content, false);
        ValidaStatusRetorno(restResponse.StatusCode);
        // The code is only tested for presence and not kept: for the carrier it is enough that the
        // service knows the document.
        if (Codigo(restResponse.Content, QStringLiteral("codigo")).isEmpty()) {
            exibirLog(QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador"),
                      clGreen);
            EnviarTransportador(AIdAPI, QStringLiteral("EnviarTransportador"));
            return true;
        }
        exibirLog(QStringLiteral("Transportador encontrado"), clGreen);
        vMsgRetorno = QStringLiteral("Sucesso");
        RegistrarLogIntegracao(ARecurso, 2, AIdAPI, restResponse.StatusCode, documento, endereco,
                               restResponse.Content, identificador);
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        // also a failed registration: its fields give way to the lookup's
        FalhaBuscaTrafegus(QStringLiteral("BuscarTransportador"), QStringLiteral("{}"), identificador,
                           QStringLiteral("Atenção! Falha na Busca do Transportador - "), true);
    }
}

// A lookup's failure: its fields, the line with the reply, the error raised again.
void TF_IntegracaoMonitoramentoViagens::FalhaBuscaTrafegus(const QString &recurso, const QString &envio,
                                                           const QString &identificador,
                                                           const QString &mensagem, bool marcaFalha) {
    // The fields describe the lookup as a whole, whatever step of it failed. They are set before
    // the error travels on, so whoever catches it finds them filled.
    vStatusCode = StatusDaFalha();
    vRecurso = recurso;
    vJsonEnvio = envio;
    vIdentificador = identificador;
    if (marcaFalha) vMsgRetorno = QStringLiteral("Falha");
    exibirLog(mensagem + Motivo(), clRed);
    // A bare throw raises the exception now being handled, with its type intact. It works only
    // while a catch block is active: called from anywhere else, this method would end the program.
    throw;
}

// ---------------------------------------------------------------- registrations

bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(qint64 AIdAPI, const QString &ARecurso) {
    // The vehicle has a registration of its own because its code goes to the equipment and not to
    // an employee. It ends in one of three ways: a code is stored and logged, a reply without a
    // code is logged as refused and still returns true, or an exception leads to
    // FalhaCadastroTrafegus.
    exibirLog(QStringLiteral("Enviando veículo"), clBlack);
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("EnviarVeiculo"));
    const QString placa = Texto(Q_Romaneio, QStringLiteral("placa_veiculo"));
    const QString corpo =
        Cadastro(QStringLiteral("veiculo"),
                 JsonOrdenado::Objeto()
                     .Add(QStringLiteral("placa"), placa)
                     .Add(QStringLiteral("tipo_veiculo"), Texto(Q_Romaneio, QStringLiteral("tipo_rodado"))));
    const QString identificador = QStringLiteral("EnviarVeiculo Placa: ") + placa;
    const QString romaneio = monitoramento::trafegus::Romaneio(vSequencialRomaneio);
    // Declared outside the try so that the catch can use it: if the service's errors were already
    // read when a later step fails, they are shown in place of the exception's reason.
    QString erros;
    try {
        EnviaPedido(Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString(), "POST", corpo);
        vMsgRetorno.clear();
        // Read before the code, so a malformed "error" stops the registration even if a code came
        // with it: {"error":"x","codigo_veiculo":5} throws and the 5 is not stored.
        erros = ErrosDoTopo(restResponse.Content);
        const QString codigo = Codigo(restResponse.Content, QStringLiteral("codigo_veiculo"));
        if (!codigo.isEmpty()) {
            CodigoDoVeiculo(codigo, Texto(Q_Romaneio, QStringLiteral("codigo_veiculo")));
            vMsgRetorno = QStringLiteral("Sucesso");
            RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode, romaneio, corpo,
                                   restResponse.Content, identificador);
            exibirLog(QStringLiteral("Veículo enviado com sucesso!"), clGreen);
            return true;
        }
        exibirLog(QStringLiteral("Falha! ") + erros, clRed);
        // Since the method returns true for a refusal as well, this flag and the short result are
        // what tell it from a success.
        vErro = true;
        vMsgRetorno = QStringLiteral("Falha");
        // The row gets 999 instead of the reply's status. A reply of 200 without a code would
        // otherwise be logged just like an accepted vehicle.
        RegistrarLogIntegracao(ARecurso, 0, AIdAPI, 999, QStringLiteral("Romaneio: ") + romaneio, corpo,
                               restResponse.Content, identificador);
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        FalhaCadastroTrafegus(QStringLiteral("EnviarVeiculo"), corpo, identificador,
                              QStringLiteral("Atenção! Falha no Envio de Veículo - ") + (erros.isEmpty() ? Motivo() : erros),
                              true);
    }
}

bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(qint64 AIdAPI, const QString &ARecurso) {
    // The braces fill CadastroTrafegusDef by position, so their order matters. The entity serves
    // both as the log's key and as the key of the employee row. Both flags are true: the errors
    // come from the top-level list, and a refusal sets vErro.
    return CadastroTrafegus(
        AIdAPI, ARecurso,
        {QStringLiteral("EnviarMotorista"), QStringLiteral("Enviando Motorista"), QStringLiteral("motorista"),
         QStringLiteral("codigo_motorista"), QStringLiteral("Motorista enviado com sucesso!"),
         QStringLiteral("Atenção! Falha no Envio do Motorista - "),
         Texto(Q_Romaneio, QStringLiteral("id_entidade_motorista")), true, true},
        JsonOrdenado::Objeto()
            .Add(QStringLiteral("cpf_motorista"), Texto(Q_Romaneio, QStringLiteral("cpf_cnpj_motorista")))
            .Add(QStringLiteral("nome"), Texto(Q_Romaneio, QStringLiteral("nome"))));
}

bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(qint64 AIdAPI, const QString &ARecurso) {
    const data::TQuery &a = Q_BuscaAjudanteRomaneio;
    // Both flags are false here: the error text is the first "error" found at any depth, and a
    // refusal leaves vErro as it was. The service's code is read from "codigo_embarcador".
    return CadastroTrafegus(
        AIdAPI, ARecurso,
        {QStringLiteral("EnviarAjudante"), QStringLiteral("Enviando ajudante"), QStringLiteral("ajudante"),
         QStringLiteral("codigo_embarcador"), QStringLiteral("Ajudante enviado com sucesso!"),
         QStringLiteral("Atenção! Falha no Envio do Ajudante - "),
         Texto(a, QStringLiteral("id_entidade_entregador")), false, false},
        JsonOrdenado::Objeto()
            .Add(QStringLiteral("cpf_ajudante"), Texto(a, QStringLiteral("cpf_cnpj_entregador")))
            .Add(QStringLiteral("nome"), Texto(a, QStringLiteral("entregador_nome"))));
}

bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(qint64 AIdAPI, const QString &ARecurso) {
    const data::TQuery &t = Q_InserirViagemTrafegus;
    // The one registered name fills both "nome" and "razao_social", and the person type is fixed
    // as "pjur", so the carrier is always registered as a company.
    const QString razao = Texto(t, QStringLiteral("razao_social"));
    // The key here is the carrier's document, not an entity. That is enough for the log, but it
    // would not fit the employee update, which CadastroTrafegus skips for this resource.
    return CadastroTrafegus(AIdAPI, ARecurso,
                            {QStringLiteral("EnviarTransportador"), QStringLiteral("Enviando Transportador"),
                             QStringLiteral("transportador"), QStringLiteral("codigo_transportador"),
                             QStringLiteral("Transportador enviado com sucesso!"),
                             QStringLiteral("Atenção! Falha no Envio do Transportador - "),
                             Texto(t, QStringLiteral("documento_transportador")), true, false},
                            JsonOrdenado::Objeto()
                                .Add(QStringLiteral("documento_transportador"),
                                     Texto(t, QStringLiteral("documento_transportador")))
                                .Add(QStringLiteral("tipo_pessoa"), QStringLiteral("pjur"))
                                .Add(QStringLiteral("nome"), razao)
                                .Add(QStringLiteral("razao_social"), razao));
}

// The driver's, the helper's and the carrier's registration: the helper logs
// the reply at once and leaves the error flag and the short result alone;
// the driver's code goes to the employee, the helper's too, the carrier's
// nowhere.
bool TF_IntegracaoMonitoramentoViagens::CadastroTrafegus(qint64 AIdAPI, const QString &ARecurso,
                                                         const CadastroTrafegusDef &c,
                                                         const JsonOrdenado &registro) {
    // The resource's name, not a flag of the definition, selects the special treatment, so
    // renaming "EnviarAjudante" in the caller alone would switch it off without an error.
    const bool ajudante = c.recurso == QLatin1String("EnviarAjudante");
    exibirLog(c.progresso, clBlack);
    VerificaRecurso(AIdAPI, ARecurso, c.recurso);
    const QString corpo = Cadastro(c.lista, registro);
    const QString identificador =
        c.recurso + QStringLiteral(" Romaneio: ") + monitoramento::trafegus::Romaneio(vSequencialRomaneio);
    if (!ajudante) vMsgRetorno.clear();
    QString erros;
    try {
        EnviaPedido(Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString(), "POST", corpo);
        // The two readers differ on a plain text: {"error":"x"} throws in ErrosDoTopo, which
        // demands a list, while PrimeiroErro looks for the pair wherever it stands.
        erros = c.errosDoTopo ? ErrosDoTopo(restResponse.Content) : PrimeiroErro(restResponse.Content);
        // A helper whose reply holds no code gets this row with the real status and then a second
        // one with 999 further down.
        if (ajudante)
            RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode, c.chave, corpo,
                                   restResponse.Content, identificador);
        const QString codigo = Codigo(restResponse.Content, c.codigo);
        if (!codigo.isEmpty()) {
            // For the driver and the helper the key is the entity, as the UPDATE requires. The
            // carrier must stay excluded: its key is a document and would be compared with entity
            // ids.
            if (c.recurso != QLatin1String("EnviarTransportador")) CodigoDoFuncionario(codigo, c.chave);
            exibirLog(c.sucesso, clGreen);
            if (!ajudante) {
                vMsgRetorno = QStringLiteral("Sucesso");
                RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode, c.chave, corpo,
                                       restResponse.Content, identificador);
            }
            return true;
        }
        exibirLog(QStringLiteral("Falha! ") + erros, clRed);
        if (c.marcaErro) vErro = true;
        if (!ajudante) vMsgRetorno = QStringLiteral("Falha");
        // Reached by all three kinds when no code came back; 999 replaces a status that may well
        // have been 200.
        RegistrarLogIntegracao(ARecurso, 0, AIdAPI, 999, c.chave, corpo, restResponse.Content, identificador);
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        // The service's own errors take precedence over the exception's reason, which is used only
        // when none had been read.
        FalhaCadastroTrafegus(c.recurso, corpo, identificador, c.falha + (erros.isEmpty() ? Motivo() : erros),
                              !ajudante);
    }
}

// Closes a failed registration. The message arrives complete, whereas FalhaBuscaTrafegus appends
// the reason itself.
void TF_IntegracaoMonitoramentoViagens::FalhaCadastroTrafegus(const QString &recurso, const QString &corpo,
                                                              const QString &identificador,
                                                              const QString &mensagem, bool marcaFalha) {
    vStatusCode = StatusDaFalha();
    vRecurso = recurso;
    vJsonEnvio = corpo;
    vIdentificador = identificador;
    if (marcaFalha) vMsgRetorno = QStringLiteral("Falha");
    exibirLog(mensagem, clRed);
    // The callers have no return after their catch, so they depend on this call not coming back.
    // It takes the place of the bare throw used by the lookups.
    monitoramento::Interrompe();
}

// ---------------------------------------------------------------- updates (no action calls them)

bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(qint64 AIdAPI, const QString &ARecurso) {
    // The driver is addressed by the service's code, the one CodigoDoFuncionario stores, and not
    // by CPF.
    return AtualizacaoTrafegus(
        AIdAPI, ARecurso,
        {QStringLiteral("AtualizarMotorista"), QStringLiteral("Atualizando motorista"),
         Texto(Q_Romaneio, QStringLiteral("id_motorista_trafegus")), QStringLiteral("codigo"), true,
         Texto(Q_Romaneio, QStringLiteral("id_entidade_motorista")),
         QStringLiteral("Atenção! Falha na Atualização do Motorista - ")},
        JsonOrdenado::Objeto()
            .Add(QStringLiteral("cpf_motorista"), Texto(Q_Romaneio, QStringLiteral("cpf_cnpj_motorista")))
            .Add(QStringLiteral("nome"), Texto(Q_Romaneio, QStringLiteral("nome"))));
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(qint64 AIdAPI, const QString &ARecurso) {
    const data::TQuery &a = Q_BuscaAjudanteRomaneio;
    // The helper is addressed by CPF, so the key passes through DocumentoNoEndereco and loses its
    // marks before it joins the address.
    return AtualizacaoTrafegus(
        AIdAPI, ARecurso,
        {QStringLiteral("AtualizarAjudante"), QStringLiteral("Atualizando judante"),
         Texto(a, QStringLiteral("cpf_cnpj_entregador")), QStringLiteral("codigo_embarcador"), true,
         Texto(a, QStringLiteral("id_entidade_entregador")),
         QStringLiteral("Atenção! Falha na Atualização do Ajudante - ")},
        JsonOrdenado::Objeto()
            .Add(QStringLiteral("cpf_ajudante"), Texto(a, QStringLiteral("cpf_cnpj_entregador")))
            .Add(QStringLiteral("nome"), Texto(a, QStringLiteral("entregador_nome"))));
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(qint64 AIdAPI, const QString &ARecurso) {
    // The plate is both the address's key and the log's identifier; the code is searched at any
    // depth because codigoNoTopo is false.
    return AtualizacaoTrafegus(
        AIdAPI, ARecurso,
        {QStringLiteral("AtualizarVeiculo"), QStringLiteral("Atualizando veículo"),
         Texto(Q_Romaneio, QStringLiteral("placa_veiculo")), QStringLiteral("codigo"), false,
         monitoramento::trafegus::Romaneio(vSequencialRomaneio),
         QStringLiteral("Atenção! Falha na Busca de Veículo - ")},
        JsonOrdenado::Objeto()
            .Add(QStringLiteral("placa"), Texto(Q_Romaneio, QStringLiteral("placa_veiculo")))
            .Add(QStringLiteral("tipo_veiculo"), Texto(Q_Romaneio, QStringLiteral("tipo_rodado"))));
}

// An update: PUT of the record to the address with its key; on 200 the code
// read (at the top level for the driver and the helper, else at any depth)
// is stored and logged; another status does nothing.
bool TF_IntegracaoMonitoramentoViagens::AtualizacaoTrafegus(qint64 AIdAPI, const QString &ARecurso,
                                                            const AtualizacaoTrafegusDef &a,
                                                            const JsonOrdenado &registro) {
    exibirLog(a.progresso, clBlack);
    VerificaRecurso(AIdAPI, ARecurso, a.recurso);
    // The record is sent bare, without the {"lista":[...]} wrapping that Cadastro gives a
    // registration.
    const QString corpo = registro.ToString();
    const bool veiculo = a.recurso == QLatin1String("AtualizarVeiculo");
    const QString romaneio = monitoramento::trafegus::Romaneio(vSequencialRomaneio);
    try {
        QString endereco = Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString();
        // The plate and the driver's code are encoded just as they stand, while the helper's CPF
        // is reduced to digits and can be refused.
        if (veiculo || a.recurso == QLatin1String("AtualizarMotorista"))
            endereco += Segmento(a.chaveEndereco);
        else if (!DocumentoNoEndereco(a.chaveEndereco, endereco))
            throw data::Exception(
                QStringLiteral("Atenção, CPF do ajudante inválido: \"%1\"").arg(a.chaveEndereco));
        EnviaPedido(endereco, "PUT", corpo);
        // Leaves before the body is parsed, so for any other status no code is stored and no row
        // is logged, though the result is still true.
        if (restResponse.StatusCode != 200) return true;
        exibirLog(a.progresso, clBlack);
        const QJsonObject resposta = monitoramento::trafegus::Objeto(restResponse.Content, false);
        QString codigo;
        if (a.codigoNoTopo) {
            const QJsonValue v = resposta.value(a.codigo);
            if (v.isUndefined()) throw data::Exception(QStringLiteral("Resposta sem ") + a.codigo);
            // A numeric code is written through an integer, because formatting the double directly
            // would keep six digits: 12345678 would turn into "1.23457e+07".
            codigo = v.isDouble() ? QString::number(v.toInteger()) : v.toString();
        } else {
            codigo = Codigo(restResponse.Content, a.codigo);
        }
        if (veiculo)
            CodigoDoVeiculo(codigo, Texto(Q_Romaneio, QStringLiteral("codigo_veiculo")));
        else
            CodigoDoFuncionario(codigo, a.chave);
        // For the vehicle the key is the manifest and the identifier the plate; for the driver and
        // the helper the key is the entity and the identifier the manifest.
        RegistrarLogIntegracao(ARecurso, 1, AIdAPI, restResponse.StatusCode, veiculo ? romaneio : a.chave,
                               corpo, restResponse.Content, veiculo ? a.chaveEndereco : romaneio);
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        vStatusCode = StatusDaFalha();
        vRecurso = a.recurso;
        vJsonEnvio = corpo;
        vIdentificador = romaneio;
        exibirLog(a.falha + restResponse.Content, clRed);
        monitoramento::Interrompe();
    }
}

// ---------------------------------------------------------------- the trip's state

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Efetivando Viagem"), clBlack);
    AbreRecurso(AIdAPI, ARecurso);
    // Reopening reads the row anew. The address below needs id_viagem_trafegus, and a trip id
    // stored since the last opening could otherwise be missed.
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("AtualizarViagem"));
    // Built only after VerificaRecurso, as the address comes from the resource's row and the
    // trip's id from the manifest just reopened.
    const QString endereco = EnderecoViagemTrafegus();
    const QString romaneio = monitoramento::trafegus::Romaneio(vSequencialRomaneio);
    const QString identificador = QStringLiteral("Efetivando viagem");
    vMsgRetorno.clear();
    try {
        EnviaPedido(endereco, "PUT", QStringLiteral(" {\"status_viagem\": {\"id_novo_status\": 1}}"));
        // Only 201 counts as success; a 200 goes to the refusal branch, like any other status that
        // ValidaStatusRetorno or EnviaPedido did not already turn into an exception.
        if (restResponse.StatusCode == 201) {
            vStatusCode = 201;
            // The local state has its own numbering: the effectuation sends 1 and records 2 here,
            // the cancellation sends 2 and records 3.
            GravaStatusMonitoramento(2);
            exibirLog(QStringLiteral("Viagem Efetivada com sucesso!"), clGreen);
            vMsgRetorno = QStringLiteral("Sucesso");
        } else {
            // the state stays 1: "Resolve" tries again
            exibirLog(restResponse.Content, clRed);
            vMsgRetorno = QStringLiteral("Falha");
        }
        // a refusal answered with 2xx is no success: its row stays pending
        RegistrarLogIntegracao(ARecurso, 0, AIdAPI, restResponse.StatusCode == 201 ? 201 : StatusDaFalha(), romaneio,
                               QStringLiteral("{}"), restResponse.Content, identificador);
        // True only says that the call ran to its end; vMsgRetorno tells whether the trip was
        // accepted.
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        vStatusCode = StatusDaFalha();
        vRecurso = QStringLiteral("efetivarviagem");
        vJsonEnvio = QStringLiteral("{}");
        vIdentificador = QStringLiteral("Efetivando viagem Pendente");
        vMsgRetorno = QStringLiteral("Falha");
        exibirLog(QStringLiteral("Atenção! Falha na efetivação da viagem - ") + Motivo(), clRed);
        monitoramento::Interrompe();
    }
}

bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(qint64 AIdAPI, const QString &ARecurso) {
    // Softer on failure than the effectuation: an exception is shown and answered with false
    // instead of interrupting the run, and the failure fields are not filled here.
    exibirLog(QStringLiteral("CancelarViagem"), clBlack);
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    VerificaRecurso(AIdAPI, ARecurso, ARecurso);
    const QString corpo = QStringLiteral(" {\"status_viagem\": {\"id_novo_status\": 2}}");
    try {
        EnviaPedido(EnderecoViagemTrafegus(), "PUT", corpo);
        // A refusal is only shown on screen: the local state stays as it was, no row is logged and
        // the result is true. False is kept for exceptions.
        if (restResponse.StatusCode != 201) {
            exibirLog(restResponse.Content, clRed);
            return true;
        }
        vStatusCode = 201;
        GravaStatusMonitoramento(3);
        exibirLog(QStringLiteral("Viagem Cancelada com sucesso!"), clGreen);
        RegistrarLogIntegracao(ARecurso, 0, AIdAPI, 201,
                               monitoramento::trafegus::Romaneio(vSequencialRomaneio), corpo,
                               restResponse.Content, QStringLiteral("Cancelamento viagem"));
        return true;
    } catch (const data::Exception &falha) {
        NotaFalha(falha);
        exibirLog(QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + Motivo() +
                      QStringLiteral(", verique no console de integração"),
                  clRed);
        return false;
    }
}

// The resource's address with every ":id_viagem" replaced by the manifest's
// trip (0 when it has none).
QString TF_IntegracaoMonitoramentoViagens::EnderecoViagemTrafegus() const {
    QString endereco = Q_ParametrosIntegracao.FieldByName(QStringLiteral("recurso")).AsString();
    const QString viagem = Texto(Q_Romaneio, QStringLiteral("id_viagem_trafegus"));
    // With trip 77, "viagem/:id_viagem/status" becomes "viagem/77/status", and without a trip
    // "viagem/0/status". The replacement works on the local copy, so the resource's row keeps its
    // placeholder for the next trip.
    return endereco.replace(QStringLiteral(":id_viagem"),
                            viagem.isEmpty() ? QStringLiteral("0") : Segmento(viagem));
}
