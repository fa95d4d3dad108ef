/*
 * Sends a load manifest's trip to the monitoring service, or cancels it, and records the outcome
 * on the manifest's row. Both operations read the company's settings first, then open a port, call
 * the service and fill a ResultadoMonitoramento with the protocol, the message and the XML copies.
 * The database is updated only when the caller asks for it with gravar, and only after a reply has
 * arrived. A data::Exception raised once the settings are read becomes the result's message; other
 * exception types, and errors while reading the settings, reach the caller.
 */
#include "integrations/trips-soap/U_IntegracaoMonitoramento.h"

#include "frame/U_Rotinas_Banco.h"
#include "integrations/registry/LinhaLog.h"
#include "integrations/registry/Registro.h"
#include "integrations/trips-soap/CopiaXMLMonitoramento.h"
#include "integrations/trips-soap/WSIntegracaoRavex.h"
#include "platform/data/Data.h"

#include <limits>

namespace monitoramento {

namespace {

// Looks the connection up by name at each call and never returns null: a missing one raises a
// data::Exception, which the send and the cancellation turn into their message.
data::TDatabase &Banco() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return *db;
}

QString Falha(const QString &erro) {
    return QStringLiteral("Falha no envio do XML. Erro: ") + erro;
}

// The integrations' deadline and trusted authorities.
std::unique_ptr<ravex::SiviraFullWebServiceSoap> Porta(const ParametrosMonitoramento &p) {
    return ravex::GetSiviraFullWebServiceSoap(QUrl(p.url), soap::ClientOptions{integracoes::OpcoesHttp()});
}

} // namespace

// An empty result has two meanings, told apart by mensagem. It stays empty when the company has no
// row, does not use monitoring or has a layout other than 'R', so there is nothing to do; it holds
// a text when the address, user or password fails the settings check.
std::optional<ParametrosMonitoramento> LeParametrosMonitoramento(qint64 empresa, QString &mensagem) {
    mensagem.clear();
    data::TQuery q;
    // The address and the user are trimmed, while the password is taken exactly as stored.
    q.SQL() = QStringList{
        "SELECT UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO, TRIM(WEB_SERVICE_URL) AS URL,",
        "       TRIM(WEB_SERVICE_USUARIO) AS USUARIO, WEB_SERVICE_SENHA AS SENHA,",
        "       CODIGO_CANCELAMENTO", "  FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"};
    q.ParamByName("EMPRESA").SetValue(empresa);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("UTILIZA_MONITORAMENTO_VIAGEM").AsInteger() != 1 ||
        q.FieldByName("LAYOUT_INTEGRACAO").AsString() != QStringLiteral("R"))
        return std::nullopt;
    ParametrosMonitoramento p;
    p.url = q.FieldByName("URL").AsString();
    p.usuario = q.FieldByName("USUARIO").AsString();
    p.senha = q.FieldByName("SENHA").AsString();
    p.codigoCancelamento = q.FieldByName("CODIGO_CANCELAMENTO").AsString();
    mensagem = integracoes::WebServiceNaoParametrizado(p.url, p.usuario, p.senha);
    if (!mensagem.isEmpty()) return std::nullopt;
    return p;
}

ResultadoMonitoramento EnviarViagemMonitoramento(qint64 empresa, qint64 romaneio, bool gravar) {
    ResultadoMonitoramento r;
    const std::optional<ParametrosMonitoramento> p = LeParametrosMonitoramento(empresa, r.mensagem);
    if (!p) return r;
    try {
        auto porta = Porta(*p);
        ravex::Viagem viagem;
        MontarViagemMonitoramento(viagem, romaneio);
        // The copy must be made before the call, because std::move gives the trip away and its
        // content cannot be relied on afterwards. It also stays in the result when the call fails.
        r.xmlEnvio = GerarXMLMonitoramento(viagem, p->usuario, FormaCopia::Envio, TServico::ImportarViagem, p->url);
        const auto resposta = porta->ImportarViagem(p->usuario, p->senha, std::move(viagem));
        // A nil reply has no object to read, so it has to be caught before the dereferences below.
        if (resposta.isNil())
            throw data::Exception(QStringLiteral("o serviço não devolveu o retorno da operação"));
        r.xmlRetorno = GerarXMLMonitoramento(*resposta, p->usuario, FormaCopia::Retorno,
                                             TServico::ImportarViagem, p->url);
        r.protocolo = resposta->Id();
        // An Id of 4521 with the text "OK" gives "4521 - OK". An Id of zero or less is no
        // exception: it goes on to be recorded as not accepted.
        r.mensagem = QString::number(resposta->Id()) + QStringLiteral(" - ") + resposta->Mensagem();
        // If this update raises, the message becomes the failure text while the protocol and both
        // copies stay filled.
        if (gravar) GravarEnvioMonitoramento(r.xmlEnvio, r.xmlRetorno, r.protocolo, romaneio);
    } catch (const data::Exception &e) {
        r.mensagem = Falha(e.Message());
    }
    return r;
}

ResultadoMonitoramento CancelarViagemMonitoramento(qint64 idViagem, const QString &identificador,
                                                   const QString &cnpj, qint64 empresa, bool gravar) {
    ResultadoMonitoramento r;
    const std::optional<ParametrosMonitoramento> p = LeParametrosMonitoramento(empresa, r.mensagem);
    if (!p) return r;
    // The range check sits inside the try so that its exception ends up in the message. 2147483647
    // passes; 2147483648 is refused before a port is opened, and would not survive the qint32
    // conversion below.
    try {
        // the service numbers its trips with 32-bit integers: a larger key would name another trip
        if (idViagem < 0 || idViagem > std::numeric_limits<qint32>::max())
            throw data::Exception(
                QStringLiteral("o protocolo %1 não é de uma viagem do serviço").arg(idViagem));
        auto porta = Porta(*p);
        const auto resposta = porta->CancelarViagem(p->usuario, p->senha, qint32(idViagem), identificador,
                                                    cnpj, p->codigoCancelamento);
        if (resposta.isNil())
            throw data::Exception(QStringLiteral("o serviço não devolveu o retorno da operação"));
        r.xmlRetorno = GerarXMLMonitoramento(*resposta, p->usuario, FormaCopia::Retorno,
                                             TServico::CancelarViagem, p->url);
        r.protocolo = resposta->Id();
        r.mensagem = QString::number(resposta->Id()) + QStringLiteral(" - ") + resposta->Mensagem();
        if (gravar) {
            bool ok = false;
            // The identifier sent to the service is also the manifest's number: " 123 " updates
            // manifest 123, while "12A" or an empty text raises. It is converted only when
            // recording, after the service has answered.
            const qint64 romaneio = identificador.trimmed().toLongLong(&ok);
            if (!ok) throw data::Exception(QStringLiteral("'%1' não é um romaneio").arg(identificador));
            GravarCancelamentoMonitoramento(r.protocolo, romaneio);
        }
    } catch (const data::Exception &e) {
        r.mensagem = Falha(e.Message());
    }
    return r;
}

void GravarEnvioMonitoramento(const QString &xmlEnvio, const QString &xmlRetorno, qint64 protocolo,
                              qint64 romaneio) {
    // A protocol above zero means accepted. With 4521 the row gets state 'A', the server's date,
    // the user and the protocol. With 0 it gets 'P', and the CASE expressions without ELSE yield
    // NULL, clearing the date, user and protocol of an earlier send. Both XML copies are
    // overwritten either way.
    const bool aceito = protocolo > 0;
    Banco().Execute(
        QStringLiteral(
            "UPDATE vorna_ven.romaneio SET xml_envio_monitoramento = $1, xml_retorno_monitoramento = $2,"
            "       status_monitoramento = CASE WHEN $3 THEN 'A' ELSE 'P' END,"
            "       data_envio_monitoramento = CASE WHEN $3 THEN vorna.data_servidor() END,"
            "       usuario_envio_monitoramento = CASE WHEN $3 THEN $4 END,"
            "       protocolo_envio_moni = CASE WHEN $3 THEN $5::numeric END"
            " WHERE sequencial_romaneio = $6"),
        {xmlEnvio, xmlRetorno, aceito, UsuarioBanco().trimmed(), protocolo, romaneio});
}

void GravarCancelamentoMonitoramento(qint64 protocolo, qint64 romaneio) {
    // A cancellation that was not accepted leaves the row untouched, so the manifest keeps its
    // former state. The protocol serves only for this test and is not stored.
    if (protocolo <= 0) return;
    Banco().Execute(QStringLiteral("UPDATE vorna_ven.romaneio SET status_monitoramento = 'C',"
                                   "       data_cancelamento_moni = vorna.data_servidor(),"
                                   "       usuario_cancelamento_moni = $1"
                                   " WHERE sequencial_romaneio = $2"),
                    {UsuarioBanco().trimmed(), romaneio});
}

void ExibirLogMonitoramento(ui::TRichEdit &log, const QString &texto, ui::TColor cor) {
    integracoes::ExibeLinhaLog(log, texto, cor);
}

} // namespace monitoramento
