// The Ravex billed trip of a load manifest (layout 'X', "Envia"): the trip,
// one delivery per order, the authorised NF-e of the manifest under their
// deliveries and the items of each; the ids Ravex gives are kept on the
// manifest, the orders, the invoices and the items, and what carries an id
// is not sent again. "Cancela" cancels the trip at Ravex and clears them.
// Numbers go out as PostgreSQL writes them (decimal point, trailing zeros
// dropped), never through the workstation's locale; dates as the UTC instant.
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "platform/net/Resposta.h"

#include "integrations/tripmonitor/RavexCampos.h"

#include "integrations/registry/CamposJson.h"
#include "integrations/registry/JsonOrdenado.h"

#include <QJsonDocument>

#include <initializer_list>
#include <utility>

using namespace ui;
using integracoes::JsonOrdenado;
using namespace monitoramento::ravex;

namespace {

// The manifest's filter of the Ravex queries: a company of 0 is any company.
const char *const kEmpresa = "(CAST(:codigo_empresa AS numeric) = 0 OR r.codigo_empresa = CAST(:codigo_empresa AS numeric))";
// A sum or amount as text with a decimal point.
const char *const kNumero = "trim_scale(COALESCE(%1, 0))::text";
// A date-time as the UTC instant, ISO 8601 with milliseconds.
const char *const kIso = "to_char((%1)::timestamptz AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')";

// Fills the %1 of one of the templates above with a column or expression. With kNumero and
// ns.volumes it gives trim_scale(COALESCE(ns.volumes, 0))::text, so a sum of 12.500 is read as
// 12.5 and a null sum as 0. kIso has no COALESCE, so a null date stays null in the row. The
// template is read as Latin-1, so it has to stay plain ASCII.
QString Sql(const char *modelo, const QString &valor) {
    return QString::fromLatin1(modelo).arg(valor);
}

// Every occurrence of each placeholder replaced.
QString Troca(QString endereco, std::initializer_list<std::pair<const char *, QString>> trocas) {
    // The pairs are applied one after the other to the same text, so a later mark is also searched
    // in the values already put in. A mark that is the beginning of another one would have to come
    // after it in the list; among the marks used here none begins another. A mark that the address
    // does not contain changes nothing.
    for (const auto &[marca, valor] : trocas) endereco.replace(QLatin1String(marca), valor);
    return endereco;
}

} // namespace

// ---------------------------------------------------------------- queries

void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString &vProcesso) {
    // For another layout the queries are left as they are, neither closed nor opened, and nothing
    // is reported.
    if (Layout() != "X") return;
    // The order sent to the routing has queries of its own; they are opened apart and the trip
    // queries below are not touched.
    if (vProcesso == "EnviaPedidoRavex") {
        AbrePedidoRavex();
        return;
    }
    // A process name other than the two known here is passed over silently, so a misspelt one
    // shows up only as queries that were not opened.
    if (vProcesso != "MonitoramentoRavex") return;
    // The filter names the alias r, so each of the four texts below has to bring in
    // vorna_ven.romaneio under that alias. It also brings the parameter codigo_empresa, which has
    // to be bound before each opening.
    const QString empresa = QString::fromLatin1(kEmpresa);
    // The four texts are set together on the first call, and the trip's text alone tells whether
    // that was done; later calls only bind and open again. Each text takes its fragments in a
    // single arg call, which replaces all the markers in one pass, so a fragment is not searched
    // for markers itself. A new fragment has to keep its position equal to its number: in the
    // invoice query, for example, %7 is the company filter and %8 the estimated number of items.
    if (Q_ViagemFaturada.SQLText().isEmpty()) {
        // not a transshipment, not cancelled, no order with a returned invoice
        Q_ViagemFaturada.SetSQLText(
            QStringLiteral(
                "SELECT r.sequencial_romaneio::text AS identificador,\n"
                "       %1 AS estimativa_inicio, %2 AS estimativa_fim,\n"
                "       '0' AS temperatura_minima, '0' AS temperatura_maxima, 'DIS' AS tipo,\n"
                "       %3 AS peso_bruto_total, %4 AS peso_liquido_total, %5 AS valor,\n"
                "       %6 AS quantidade_caixas, %7 AS km_estimado,\n"
                "       '0' AS divisao_empresarial, '0' AS origem_id, '0' AS destino_id, '0' AS tabela_frete_id,\n"
                "       '0' AS motorista_id, '0' AS viagem_planejada_id, '0' AS projeto_id,\n"
                "       pa.id_embarcador_ravex, pa.id_empresa_ravex AS unidade_id,\n"
                "       pr.id_integracao_ravex AS cooperativa_id, pr.id_integracao_ravex AS transportadora_id,\n"
                "       e.id_integracao_ravex AS veiculo_id,\n"
                "       COALESCE(NULLIF(TRIM(r.id_viagem_monitoramento), ''), '0') AS id_monitoramento\n"
                "  FROM vorna_ven.romaneio r\n"
                "  LEFT JOIN vorna_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa\n"
                "  LEFT JOIN vorna_fro.equipamento e ON e.codigo = r.codigo_veiculo\n"
                "  LEFT JOIN vorna_fro.proprietario pr ON pr.id_proprietario = e.id_proprietario\n"
                "  LEFT JOIN LATERAL (SELECT SUM(n.peso_bruto) AS peso_bruto, SUM(n.peso_liquido) AS peso_liquido,\n"
                "                            SUM(n.valor_total) AS valor_total, SUM(n.quantidade_volumes) AS volumes\n"
                "                       FROM vorna_mat.nota_saida n\n"
                "                      WHERE n.sequencial_romaneio = r.sequencial_romaneio) ns ON TRUE\n"
                " WHERE r.sequencial_romaneio = :sequencial_romaneio AND %8\n"
                "   AND COALESCE(r.transbordo_carga, 0) = 0 AND COALESCE(r.situacao, ' ') <> 'C'\n"
                "   AND NOT EXISTS (SELECT 1 FROM vorna_ven.pedido p\n"
                "                     JOIN vorna_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido\n"
                "                     JOIN vorna_mat.nota_devolucao d ON d.sequencial_nota_saida = n.sequencial_nota_saida\n"
                "                    WHERE p.sequencial_romaneio = r.sequencial_romaneio)")
                .arg(Sql(kIso, QStringLiteral("now()")), Sql(kIso, QStringLiteral("now() + interval '1 day'")),
                     Sql(kNumero, QStringLiteral("ns.peso_bruto")), Sql(kNumero, QStringLiteral("ns.peso_liquido")),
                     Sql(kNumero, QStringLiteral("ns.valor_total")), Sql(kNumero, QStringLiteral("ns.volumes")),
                     Sql(kNumero, QStringLiteral("r.km_final")), empresa));
        // the last loaded is delivered first
        Q_Entregas.SetSQLText(
            QStringLiteral(
                "SELECT ROW_NUMBER() OVER (ORDER BY p.ordem_carregamento DESC NULLS LAST, p.sequencial_pedido)"
                " AS sequencia,\n"
                "       '1' AS quantidade_estimada_notas,\n"
                "       COALESCE(NULLIF(TRIM(le.latitude), ''), c.latitude) AS latitude,\n"
                "       COALESCE(NULLIF(TRIM(le.longitude), ''), c.longitude) AS longitude,\n"
                "       %1 AS peso_bruto, %2 AS peso_liquido, tc.descricao AS tipo_cliente,\n"
                "       CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.cidade || '/' || le.uf\n"
                "            ELSE c.cidade || '/' || c.uf END AS cidade,\n"
                "       CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.bairro ELSE c.bairro END AS bairro,\n"
                "       c.id_integracao_ravex AS ponto_referencia_id, p.sequencial_pedido, p.id_entrega_monitoramento\n"
                "  FROM vorna_ven.pedido p\n"
                "  JOIN vorna_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio\n"
                "  LEFT JOIN vorna_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
                "  LEFT JOIN vorna_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega\n"
                "  LEFT JOIN vorna_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente\n"
                "  LEFT JOIN LATERAL (SELECT SUM(n.peso_bruto) AS peso_bruto, SUM(n.peso_liquido) AS peso_liquido\n"
                "                       FROM vorna_mat.nota_saida n\n"
                "                      WHERE n.sequencial_pedido = p.sequencial_pedido) ns ON TRUE\n"
                " WHERE p.sequencial_romaneio = :sequencial_romaneio AND %3 AND COALESCE(p.situacao, ' ') <> 'C'\n"
                " ORDER BY sequencia")
                .arg(Sql(kNumero, QStringLiteral("ns.peso_bruto")), Sql(kNumero, QStringLiteral("ns.peso_liquido")),
                     empresa));
        // the authorised NF-e with the authorised CT-e of its order, if any
        Q_NotasFiscais.SetSQLText(
            QStringLiteral(
                "SELECT '1' AS sequencia, 'E' AS tipo_ocorrencia, nf.numero::text AS numero, nf.serie,\n"
                "       %1 AS peso_bruto, %2 AS peso_liquido, %3 AS valor, %4 AS quantidade_caixas,\n"
                "       ct.numero_cte::text AS numero_cte, %5 AS data_emissao_cte, %6 AS valor_cte,\n"
                "       pa.id_embarcador_ravex AS remetente_id, %8 AS quantidade_estimada_itens,\n"
                "       r.id_viagem_monitoramento, ns.sequencial_nota_saida, p.id_entrega_monitoramento AS numero_pedido,\n"
                "       nf.id_integracao_monitoramento AS id_monitoramento_nota, nf.id_nota_fiscal\n"
                "  FROM vorna_mat.nota_saida ns\n"
                "  JOIN vorna_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio\n"
                "  JOIN vorna_nfe.nota_fiscal nf ON nf.sequencial_nota_saida = ns.sequencial_nota_saida\n"
                "                               AND nf.situacao = 'A'\n"
                "  LEFT JOIN vorna_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido\n"
                "  LEFT JOIN vorna_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa\n"
                "  LEFT JOIN LATERAL (SELECT c.numero_cte, c.data_emissao, c.valor_total_carga\n"
                "                       FROM vorna_fis.cte_viagem_pedido vp\n"
                "                       JOIN vorna_fis.cte_viagem v ON v.id_cte_viagem = vp.id_cte_viagem\n"
                "                       JOIN vorna_fis.cte c ON c.id_cte = v.id_cte AND c.situacao = 'A'\n"
                "                      WHERE vp.sequencial_pedido = ns.sequencial_pedido\n"
                "                      ORDER BY c.id_cte LIMIT 1) ct ON TRUE\n"
                " WHERE ns.sequencial_romaneio = :sequencial_romaneio AND %7 AND COALESCE(r.situacao, ' ') <> 'C'\n"
                " ORDER BY ns.sequencial_nota_saida, nf.id_nota_fiscal")
                .arg(Sql(kNumero, QStringLiteral("ns.peso_bruto")), Sql(kNumero, QStringLiteral("ns.peso_liquido")),
                     Sql(kNumero, QStringLiteral("ns.valor_total")), Sql(kNumero, QStringLiteral("ns.quantidade_volumes")),
                     Sql(kIso, QStringLiteral("ct.data_emissao")), Sql(kNumero, QStringLiteral("ct.valor_total_carga")),
                     empresa, Sql(kNumero, QStringLiteral("ns.quantidade_volumes"))));
        // the weight of an item not sold by the kilogram: its quantity times
        // the product's gross weight
        Q_ItensNotasFiscais.SetSQLText(
            QStringLiteral(
                "SELECT ROW_NUMBER() OVER (ORDER BY ns.sequencial_nota_saida, i.id_item_nota) AS sequencia,\n"
                "       i.codigo_produto::text AS referencia_item, i.descricao_produto AS descricao_item,\n"
                "       i.unidade_medida AS unidade, %1 AS valor_unitario, %2 AS quantidade,\n"
                "       %3 AS peso, i.id_item_nota, i.id_integracao_monitoramento, i.id_nota_fiscal,\n"
                "       pr.id_integracao_ravex AS produto_id\n"
                "  FROM vorna_nfe.item_nota i\n"
                "  JOIN vorna_nfe.nota_fiscal nf ON nf.id_nota_fiscal = i.id_nota_fiscal\n"
                "  JOIN vorna_mat.nota_saida ns ON ns.sequencial_nota_saida = nf.sequencial_nota_saida\n"
                "  JOIN vorna_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio\n"
                "  LEFT JOIN vorna_ven.produto pr ON pr.codigo_produto = i.codigo_produto\n"
                " WHERE i.id_nota_fiscal = CAST(:id_nota_fiscal AS numeric)\n"
                "   AND ns.sequencial_romaneio = :sequencial_romaneio AND %4 AND COALESCE(r.situacao, ' ') <> 'C'\n"
                " ORDER BY sequencia")
                .arg(Sql(kNumero, QStringLiteral("i.valor_unitario")), Sql(kNumero, QStringLiteral("i.quantidade_volumes")),
                     Sql(kNumero, QStringLiteral("CASE WHEN UPPER(TRIM(i.unidade_medida)) = 'KG' THEN i.quantidade"
                                                 " ELSE i.quantidade * pr.peso_bruto END")),
                     empresa));
    }
    // Closing and opening again makes the rows show the ids stored since the last call, and puts
    // the three queries back at their first row: a caller in the middle of a loop over one of them
    // loses its place. The item query is left out because it also needs an invoice id, which
    // AbreItensNotaRavex gives it.
    for (data::TQuery *q : {&Q_ViagemFaturada, &Q_Entregas, &Q_NotasFiscais}) {
        q->Close();
        // The manifest and the company come from the form's fields, so both have to be set before
        // openQuerys is called; with vCodigoEmpresa at 0 the filter lets the manifest through
        // whatever its company.
        q->ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
        q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(vCodigoEmpresa);
        q->Open();
    }
}

// Opens the items of one invoice, replacing those of the invoice before. The text of the query is
// set by openQuerys, which therefore has to run first. The manifest and the company are filters
// here too, so an invoice id of another manifest gives no rows. The row number is counted after
// the filter, so the sequence sent to Ravex starts at 1 again for each invoice.
void TF_IntegracaoMonitoramentoViagens::AbreItensNotaRavex(qint64 idNotaFiscal) {
    Q_ItensNotasFiscais.Close();
    Q_ItensNotasFiscais.ParamByName(QStringLiteral("id_nota_fiscal")).SetValue(idNotaFiscal);
    Q_ItensNotasFiscais.ParamByName(QStringLiteral("sequencial_romaneio")).SetValue(vSequencialRomaneio);
    Q_ItensNotasFiscais.ParamByName(QStringLiteral("codigo_empresa")).SetValue(vCodigoEmpresa);
    Q_ItensNotasFiscais.Open();
}

// ---------------------------------------------------------------- requests

TF_IntegracaoMonitoramentoViagens::RespostaRavex
TF_IntegracaoMonitoramentoViagens::PedidoRavex(const QString &endereco, const QByteArray &metodo, const QString &corpo,
                                               const QString &lido) {
    // Sends the request at most twice and sorts the outcome into three. Falha means that no usable
    // answer came, Recusada that Ravex answered with a JSON object that does not confirm the
    // request, Sucesso that it was confirmed and the field the caller needs is filled. The callers
    // read status and body from restResponse afterwards, so no other request may come between this
    // call and that reading.
    for (int tentativa = 0;; ++tentativa) {
        try {
            EnviaPedido(endereco, metodo, corpo);
        } catch (const data::Exception &e) {
            // A request that throws is not sent a second time: it may have reached the service
            // before the error, and a repeated POST could create the record twice. Only a 401
            // leads to another pass of the loop.
            NotaFalha(e);
            return RespostaRavex::Falha;
        }
        // a stored token the service no longer takes: one new token, one retry
        if (restResponse.StatusCode != 401 || tentativa > 0 || vErro || Layout() != "X") break;
        // Emptied first, so that the reason read after a failed renewal is the one of the renewal
        // and not a cause left by an earlier request.
        causaFalha_.clear();
        // Without a new token there is nothing to retry with, so the request ends as Falha. The
        // reason of the renewal goes inside the message; when it left none, the text reads "HTTP
        // 401, acesso recusado (novo token: não obtido)".
        if (!RenovaTokenRavex()) {
            const QString porque = causaFalha_.isEmpty() ? QStringLiteral("não obtido") : causaFalha_;
            causaFalha_ = QStringLiteral("HTTP 401, acesso recusado (novo token: %1)").arg(porque);
            return RespostaRavex::Falha;
        }
    }
    // only one JSON object is an answer; anything else says nothing of what was done
    QJsonObject objeto;
    // The body is parsed before the status is judged. An HTML error page sent with status 500
    // therefore ends as Falha with the parser's message, while a JSON object sent with status 400
    // goes on and ends as Recusada. The difference matters to the callers: several of them go on
    // after a refusal but stop at a failure.
    try {
        objeto = net::LeObjetoJson(restResponse.Content.toUtf8());
    } catch (const std::exception &e) {
        NotaFalha(e);
        return RespostaRavex::Falha;
    }
    // A 401 is kept apart from the refusals even when its body is good JSON, because it speaks of
    // the access and not of the record. Taken as Recusada, it would make a lookup report "não
    // encontrada" for a trip that may well exist.
    if (restResponse.StatusCode == 401) {
        causaFalha_ = QStringLiteral("HTTP 401, acesso recusado também com um novo token");
        return RespostaRavex::Falha;
    }
    // Both conditions are needed: status 200 and a field success that reads "true". An answer of
    // 200 with success false is a refusal, and so is a 201 with success true.
    const bool sucesso = restResponse.StatusCode == 200 &&
                         integracoes::getCamposJsonString(restResponse.Content, QStringLiteral("success")) == "true";
    if (!sucesso) return RespostaRavex::Recusada;
    // The caller names the field it will store. If that field is missing or blank in a confirmed
    // answer, the result is Falha, so that an empty id does not reach the database, where it would
    // look like a record not yet sent. With an empty lido the check is left out.
    if (!lido.isEmpty() && integracoes::getCamposJsonString(restResponse.Content, lido).trimmed().isEmpty()) {
        causaFalha_ = QStringLiteral("resposta ilegível: campo \"%1\" ausente").arg(lido);
        return RespostaRavex::Falha;
    }
    return RespostaRavex::Sucesso;
}

// Gets a new token after a 401 and tells whether the request is worth repeating. The stored expiry
// is cleared first, then Autenticacao runs, and the new token counts only if it differs from the
// refused one. PedidoRavex calls this at most once per request. It needs the API id of the current
// run, so with vIdApi at 0 it gives up at once.
bool TF_IntegracaoMonitoramentoViagens::RenovaTokenRavex() {
    if (Layout() != "X" || vIdApi == 0) return false;
    // the resource row the caller works on comes back after the token's request
    const QString recurso = Q_ParametrosIntegracao.Active() && !Q_ParametrosIntegracao.IsEmpty()
                                ? Q_ParametrosIntegracao.FieldByName(QStringLiteral("nome_recurso")).AsString()
                                : QString();
    // The expiry goes to null in the table before the new authentication, so that the refused
    // token is no longer recorded there as valid until some later time.
    Banco().Execute(QStringLiteral("UPDATE vorna_mat.integracao_api SET validade_token = NULL"
                                  " WHERE id_integracao_api = $1"),
                   {vIdApi});
    // The refused token is kept for the comparison below: if the authentication ends with the same
    // text in accessToken, a retry would carry what was just refused, and the renewal counts as
    // failed.
    const QString anterior = accessToken;
    bool renovado = false;
    try {
        // The conditions are read from left to right, so vErro and accessToken are looked at only
        // after Autenticacao has run. PedidoRavex does not come here with vErro already set, so an
        // error seen at this point was raised by the authentication.
        renovado = Autenticacao(vIdApi, QStringLiteral("Authenticate")) && !vErro && accessToken != anterior;
    } catch (const monitoramento::EInterrompida &) {
        // An interruption inside the authentication becomes a plain false. PedidoRavex then
        // returns Falha and the step that was running reports under its own name; let through, the
        // interruption would skip that report.
        renovado = false;
    }
    // Done after a failed renewal as well, because the callers go on reading the address of their
    // resource from Q_ParametrosIntegracao. If no row was open before, there is nothing to bring
    // back.
    if (!recurso.isEmpty()) AbreRecurso(vIdApi, recurso);
    return renovado;
}

// Leaves the details of a failure in the fields of the class for whoever handles the end of the
// action, and shows the message in red. It neither throws nor writes the integration log. The
// result is false in all cases, so a caller can return it directly; one that has to stop the whole
// action calls Interrompe afterwards, as cancelarPedido does.
bool TF_IntegracaoMonitoramentoViagens::FalhaRavex(const QString &recursoFalha, const QString &envio,
                                                   const QString &identificador, const QString &mensagem, bool erro) {
    vStatusCode = StatusDaFalha();
    vRecurso = recursoFalha;
    vJsonEnvio = envio;
    vIdentificador = identificador;
    exibirLog(mensagem, clRed);
    // The flag is only raised here. Passing false does not clear an error set by an earlier step.
    if (erro) vErro = true;
    return false;
}

namespace {

const QString kVerique = QStringLiteral(", verique no console de integração");

// The answer to a create request carries the new id in the field data; the sends with idDoCampoId
// set read it from the field id instead.
QString IdRavex(const QString &resposta) {
    return integracoes::getCamposJsonString(resposta, QStringLiteral("data"));
}

} // namespace

// ---------------------------------------------------------------- lookups and sends

bool TF_IntegracaoMonitoramentoViagens::LocalizaRavex(qint64 AIdAPI, const ConsultaRavex &c) {
    // A lookup changes nothing on the manifest: it asks, shows the outcome and logs it. The result
    // is true whether the record was found or not, and false only when no usable answer came. A
    // caller that wants to know if the record exists cannot tell from the result.
    const QString envio = QStringLiteral("{}");
    switch (PedidoRavex(c.endereco, "GET", envio)) {
    case RespostaRavex::Falha:
        // The name of the lookup serves twice: "Localiza Entrega" gives the identifier "Localiza
        // Entrega Pendente" and the middle of the message shown. The last argument raises vErro,
        // so a failed lookup also stops the steps that test that flag.
        return FalhaRavex(c.recursoFalha, envio, c.nome + QStringLiteral(" Pendente"),
                          QStringLiteral("Atenção! Falha no %1 - %2, verifique no console de integração")
                              .arg(c.nome, Motivo()),
                          true);
    case RespostaRavex::Sucesso:
        vStatusCode = 200;
        exibirLog(c.encontrada, clGreen);
        break;
    // For a lookup a refusal is the ordinary answer for a record Ravex does not know yet, so it is
    // shown as a notice and vErro is left alone.
    case RespostaRavex::Recusada:
        vStatusCode = restResponse.StatusCode;
        exibirLog(c.naoEncontrada, clHighlight);
        break;
    }
    // Logged for found and not found alike, with the HTTP status as it came: an answer of 200 with
    // success false is recorded as 200, and only the stored body tells that nothing was found. The
    // failure case has already returned and is not logged here.
    RegistrarLogIntegracao(c.recurso, 0, AIdAPI, restResponse.StatusCode, c.chave, envio, restResponse.Content, c.nome);
    return true;
}

// The common path of the trip, delivery, invoice and item sends: request, treatment of a refusal,
// treatment of a failure, storing of the id, log. What differs between them comes in the
// EnvioRavex. A result of true does not mean that the id was stored, because a refusal that is
// only shown returns true as well; after such a send the caller has to look at vErro or read the
// id again.
bool TF_IntegracaoMonitoramentoViagens::EnviaRegistroRavex(qint64 AIdAPI, const EnvioRavex &e) {
    // The field demanded from the answer is the same one the id is taken from further down, so the
    // id is not blank when it reaches Grava. The two choices have to be changed together.
    const RespostaRavex r =
        PedidoRavex(e.endereco, e.metodo, e.corpo, e.idDoCampoId ? QStringLiteral("id") : QStringLiteral("data"));
    // Three ways to take a refusal without treating it as a failure. Calada returns false and
    // shows nothing. Mostra shows the answer of Ravex and lets the caller go on. MostraErro does
    // the same and raises vErro, which the caller tests to stop. With the policy Falha the refusal
    // falls through to the block below.
    if (r == RespostaRavex::Recusada && e.recusa != EnvioRavex::Recusa::Falha) {
        if (e.recusa == EnvioRavex::Recusa::Calada) return false;
        exibirLog(restResponse.Content, clRed);
        if (e.recusa == EnvioRavex::Recusa::MostraErro) vErro = true;
        return true;
    }
    // Reached by a request without a usable answer, whatever the policy, and by a refusal under
    // the policy Falha. The text in falha has one %1, filled with the reason. Interrompe leaves by
    // an exception, so the return after it serves the sends that do not stop the action.
    if (r != RespostaRavex::Sucesso) {
        FalhaRavex(e.recursoFalha, e.corpo, e.pendente, e.falha.arg(Motivo()), e.erroNaFalha);
        if (e.interrompe) monitoramento::Interrompe();
        return false;
    }
    vStatusCode = 200;
    const QString id = e.idDoCampoId ? integracoes::getCamposJsonString(restResponse.Content, QStringLiteral("id"))
                                     : IdRavex(restResponse.Content);
    // The values follow the order of the statement: $1 is the id given by Ravex, $2 the key of the
    // local row. Each grava text has to keep that order. The id is stored before success is shown
    // or logged, so an error while storing does not leave a success line behind.
    Grava(e.grava, {id, e.registro});
    if (!e.linha.isEmpty()) exibirLog(e.linha, clGreen);
    // The key and the identifier of the log are fixed texts of the caller or, where the matching
    // flag is set, the id just received, which the caller could not know when it filled the
    // EnvioRavex.
    RegistrarLogIntegracao(e.recurso, 0, AIdAPI, 200, e.chaveLogId ? id : e.chaveLog, e.corpo, restResponse.Content,
                           e.identificadorId ? id : e.identificador);
    return true;
}

// ---------------------------------------------------------------- trip

bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Localizando Viagem Faturada"), clBlack);
    const QString recursoFalha = QStringLiteral("localizarViagemFaturadaIdentificador");
    // The outcome of the resource check is kept and not acted on at once: the lookup still runs
    // and its answer is still logged. The check counts only in the final result.
    const bool result = VerificaRecursoSemParar(AIdAPI, ARecurso, recursoFalha);
    const QString identificador = Campo(Q_ViagemFaturada, "identificador");
    ConsultaRavex c;
    c.recurso = ARecurso;
    c.recursoFalha = recursoFalha;
    // This address has no mark to replace: the identifier is appended to the end of the resource.
    // It is the manifest number as text, the same value enviarViagemFaturada sends as
    // identificador, which is what lets Ravex find the trip by it.
    c.endereco = Campo(Q_ParametrosIntegracao, "recurso") + identificador;
    c.nome = QStringLiteral("Localiza Viagem Faturada");
    c.encontrada = QStringLiteral("Viagem Faturada encontrada");
    c.naoEncontrada = QStringLiteral("Viagem Faturada não encontrada");
    c.chave = identificador;
    // The lookup stands on the left of the && so that it runs even when the check gave false; the
    // other way round it would be skipped.
    return LocalizaRavex(AIdAPI, c) && result;
}

// Sends the current row of Q_ViagemFaturada as a new trip and stores the id on the manifest. It
// does not look whether the manifest has an id already; EnviaRavex does that before calling. After
// a refusal the result can still be true, with vErro raised.
bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Enviando Viagem Faturada"), clBlack);
    const QString recursoFalha = QStringLiteral("enviarViagemFaturada");
    const bool result = VerificaRecursoSemParar(AIdAPI, ARecurso, recursoFalha);
    const data::TQuery &v = Q_ViagemFaturada;
    // Reads a column of the row that is current when it is called and wraps it as a JSON text.
    // Numbers therefore go out as the strings the query wrote, such as 350.5 for a distance of
    // 350.50.
    auto texto = [&v](const char *campo) { return JsonOrdenado::Texto(Campo(v, campo)); };
    // The weights, the value and the boxes are the sums over the invoices of the manifest, and a
    // manifest without invoices gives 0 for each. The estimated start is the moment the query was
    // opened and the end one day later, so opening the queries again moves both.
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("identificador"), texto("identificador"))
                              .Add(QStringLiteral("estimativaInicio"), texto("estimativa_inicio"))
                              .Add(QStringLiteral("estimativaFim"), texto("estimativa_fim"))
                              .Add(QStringLiteral("temperaturaMinima"), texto("temperatura_minima"))
                              .Add(QStringLiteral("temperaturaMaxima"), texto("temperatura_maxima"))
                              .Add(QStringLiteral("produto"), QString())
                              .Add(QStringLiteral("observacoes"), QString())
                              .Add(QStringLiteral("tipo"), texto("tipo"))
                              .Add(QStringLiteral("pesoBrutoTotal"), texto("peso_bruto_total"))
                              .Add(QStringLiteral("pesoLiquidoTotal"), texto("peso_liquido_total"))
                              .Add(QStringLiteral("valor"), texto("valor"))
                              .Add(QStringLiteral("numeroOrdemCarregamento"), QString())
                              .Add(QStringLiteral("kmEstimado"), texto("km_estimado"))
                              .Add(QStringLiteral("quantidadeCaixas"), texto("quantidade_caixas"))
                              .Add(QStringLiteral("possuiOrdemEspecial"), JsonOrdenado::Logico(false))
                              .Add(QStringLiteral("divisaoEmpresarial"), texto("divisao_empresarial"))
                              .Add(QStringLiteral("computarIndicador"), JsonOrdenado::Logico(true))
                              .Add(QStringLiteral("origemId"), texto("origem_id"))
                              .Add(QStringLiteral("destinoId"), texto("destino_id"))
                              .Add(QStringLiteral("tabelaFreteId"), texto("tabela_frete_id"))
                              .Add(QStringLiteral("motoristaId"), texto("motorista_id"))
                              .Add(QStringLiteral("embarcadorId"), texto("id_embarcador_ravex"))
                              .Add(QStringLiteral("unidadeId"), texto("unidade_id"))
                              .Add(QStringLiteral("cooperativaId"), texto("cooperativa_id"))
                              .Add(QStringLiteral("transportadoraId"), texto("transportadora_id"))
                              .Add(QStringLiteral("veiculoId"), texto("veiculo_id"))
                              .Add(QStringLiteral("viagemPlanejadaId"), texto("viagem_planejada_id"))
                              .Add(QStringLiteral("projetoId"), texto("projeto_id"))
                              .ToString();
    EnvioRavex envio = EnvioRavex::De(ARecurso, recursoFalha,
                                      Campo(Q_ParametrosIntegracao, "recurso"), corpo,
                                      QStringLiteral("Envio de Viagem Faturada Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração"));
    // A refused trip is shown and raises vErro instead of returning false; EnviaRavex tests the
    // flag right after the call, because deliveries cannot be sent without a trip id.
    envio.recusa = EnvioRavex::Recusa::MostraErro;
    envio.erroNaFalha = true;
    envio.grava = QStringLiteral("UPDATE vorna_ven.romaneio SET id_viagem_monitoramento = $1 WHERE sequencial_romaneio = $2");
    envio.registro = vSequencialRomaneio;
    envio.linha = QStringLiteral("Viagem Faturada enviada com sucesso");
    envio.identificador = QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído");
    // If the resource check failed but Ravex took the trip, the id is stored and the result is
    // still false. The next run then finds the id and goes on from there.
    return EnviaRegistroRavex(AIdAPI, envio) && result;
}

// ---------------------------------------------------------------- deliveries

bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(qint64 AIdAPI, const QString &ARecurso) {
    const QString recursoFalha = QStringLiteral("localizarEntrega");
    const bool result = VerificaRecursoSemParar(AIdAPI, ARecurso, recursoFalha);
    ConsultaRavex c;
    c.recurso = ARecurso;
    c.recursoFalha = recursoFalha;
    // The second mark is filled with the reference point of the customer, not with the number of
    // the order, and the first with the trip id of the row in memory. The queries have to be
    // opened again after the trip is sent, otherwise this address would still carry the 0 of a
    // manifest without a trip.
    c.endereco = Troca(Campo(Q_ParametrosIntegracao, "recurso"),
                       {{":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "id_monitoramento")},
                        {":id_integracao_ravex_pedido", Campo(Q_Entregas, "ponto_referencia_id")}});
    c.nome = QStringLiteral("Localiza Entrega");
    c.encontrada = QStringLiteral("Entrega encontrada");
    c.naoEncontrada = QStringLiteral("Entrega não encontrada");
    // The lookups of all the orders are logged under the manifest number, whereas the sends of the
    // deliveries are logged under the order.
    c.chave = Campo(Q_ViagemFaturada, "identificador");
    return LocalizaRavex(AIdAPI, c) && result;
}

bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(qint64 AIdAPI, const QString &ARecurso) {
    const QString recursoFalha = QStringLiteral("enviarEntrega");
    const bool result = VerificaRecursoSemParar(AIdAPI, ARecurso, recursoFalha);
    const data::TQuery &e = Q_Entregas;
    auto texto = [&e](const char *campo) { return JsonOrdenado::Texto(Campo(e, campo)); };
    // The place comes from the delivery address of the order when it has one, otherwise from the
    // customer. The estimated number of invoices is the fixed 1 of the query, and the dates go as
    // JSON nulls. The sequence follows the loading backwards: of orders loaded 1, 2 and 3, the
    // third goes out with sequence 1; orders without a loading position come last.
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("sequencia"), texto("sequencia"))
                              .Add(QStringLiteral("quantidadeEstimadaNotasFiscais"), texto("quantidade_estimada_notas"))
                              .Add(QStringLiteral("latitude"), texto("latitude"))
                              .Add(QStringLiteral("longitude"), texto("longitude"))
                              .Add(QStringLiteral("dataEstimadaInicioEntrega"), JsonOrdenado::Nulo())
                              .Add(QStringLiteral("dataEstimadaFimEntrega"), JsonOrdenado::Nulo())
                              .Add(QStringLiteral("pesoBruto"), texto("peso_bruto"))
                              .Add(QStringLiteral("pesoLiquido"), texto("peso_liquido"))
                              .Add(QStringLiteral("cubagem"), JsonOrdenado::Numero(0))
                              .Add(QStringLiteral("tipoCliente"), texto("tipo_cliente"))
                              .Add(QStringLiteral("cidade"), texto("cidade"))
                              .Add(QStringLiteral("bairro"), texto("bairro"))
                              .Add(QStringLiteral("pontoReferenciaId"), texto("ponto_referencia_id"))
                              .Add(QStringLiteral("agendamentoDataHora"), JsonOrdenado::Nulo())
                              .ToString();
    // Only the trip id goes into the address; the delivery does not exist at Ravex yet, and its id
    // comes back in the answer.
    EnvioRavex envio = EnvioRavex::De(ARecurso, recursoFalha,
                                      Troca(Campo(Q_ParametrosIntegracao, "recurso"),
                       {{":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "id_monitoramento")}}), corpo,
                                      QStringLiteral("Envio de Entrega Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio de Entrega - %1, verique no console de integração"));
    envio.recusa = EnvioRavex::Recusa::MostraErro;
    envio.erroNaFalha = true;
    envio.grava = QStringLiteral("UPDATE vorna_ven.pedido SET id_entrega_monitoramento = $1 WHERE sequencial_pedido = $2");
    // The caller sets vSequencialPedido from the current row of Q_Entregas before this method
    // runs. The body is read from that row and the id is stored under this field, so the two have
    // to speak of the same order.
    envio.registro = vSequencialPedido;
    envio.linha = QStringLiteral("Entrega enviada com sucesso");
    envio.chaveLog = QString::number(vSequencialPedido);
    envio.identificador = QStringLiteral("Confirmação de Envio de Entrega Concluído");
    return EnviaRegistroRavex(AIdAPI, envio) && result;
}

// ---------------------------------------------------------------- invoices and items

bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(qint64 AIdAPI, const QString &ARecurso) {
    const QString recursoFalha = QStringLiteral("enviarNotasFiscais");
    // Unlike the trip and the delivery sends, this one does not carry the outcome of the check
    // into its own result.
    VerificaRecurso(AIdAPI, ARecurso, recursoFalha);
    const data::TQuery &n = Q_NotasFiscais;
    auto texto = [&n](const char *campo) { return JsonOrdenado::Texto(Campo(n, campo)); };
    // Kept as a variable and not built in one chain, because the CT-e pairs come in the middle
    // only for some invoices. Add changes the object itself, so the later calls need no
    // assignment.
    JsonOrdenado corpo = JsonOrdenado::Objeto();
    corpo.Add(QStringLiteral("sequencia"), texto("sequencia"))
        .Add(QStringLiteral("numero"), texto("numero"))
        .Add(QStringLiteral("serie"), texto("serie"))
        .Add(QStringLiteral("tipoOperacao"), texto("tipo_ocorrencia"))
        .Add(QStringLiteral("estimativaInicio"), JsonOrdenado::Nulo())
        .Add(QStringLiteral("estimativaFim"), JsonOrdenado::Nulo())
        .Add(QStringLiteral("pesoBruto"), texto("peso_bruto"))
        .Add(QStringLiteral("pesoLiquido"), texto("peso_liquido"))
        .Add(QStringLiteral("cubagem"), JsonOrdenado::Numero(0))
        .Add(QStringLiteral("valor"), texto("valor"))
        .Add(QStringLiteral("quantidadeCaixas"), texto("quantidade_caixas"))
        .Add(QStringLiteral("observacoes"), JsonOrdenado::Nulo())
        .Add(QStringLiteral("numeroOrdem"), JsonOrdenado::Nulo())
        .Add(QStringLiteral("ordemEspecial"), JsonOrdenado::Logico(false));
    // the CT-e pairs only for an invoice with an authorised CT-e
    if (!Campo(n, "numero_cte").isEmpty())
        corpo.Add(QStringLiteral("numeroCte"), texto("numero_cte"))
            .Add(QStringLiteral("dataEmissaoCte"), texto("data_emissao_cte"))
            .Add(QStringLiteral("valorCte"), texto("valor_cte"));
    // Despite its name, numeroPedido carries the delivery id given by Ravex, since the query reads
    // id_entrega_monitoramento under the alias numero_pedido. The estimated number of items is
    // taken from the volumes of the invoice, the same figure as quantidadeCaixas, and not counted
    // from its items.
    corpo.Add(QStringLiteral("remetenteId"), texto("remetente_id"))
        .Add(QStringLiteral("quantidadeEstimadaItens"), texto("quantidade_estimada_itens"))
        .Add(QStringLiteral("gerenteId"), JsonOrdenado::Numero(0))
        .Add(QStringLiteral("supervisorId"), JsonOrdenado::Numero(0))
        .Add(QStringLiteral("vendedorId"), JsonOrdenado::Numero(0))
        .Add(QStringLiteral("numeroPedido"), texto("numero_pedido"));
    // Both ids come from the invoice row, so the queries must have been opened after the
    // deliveries were sent. A row read earlier would put an empty delivery id into the address.
    EnvioRavex envio = EnvioRavex::De(ARecurso, recursoFalha,
                                      Troca(Campo(Q_ParametrosIntegracao, "recurso"),
                       {{":id_viagem_monitoramento", Campo(n, "id_viagem_monitoramento")},
                        {":id_entrega_monitoramento", Campo(n, "numero_pedido")}}), corpo.ToString(),
                                      QStringLiteral("Envio de Notas Fiscais Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - %1, verique no console de integração"));
    envio.grava = QStringLiteral("UPDATE vorna_nfe.nota_fiscal SET id_integracao_monitoramento = $1 WHERE id_nota_fiscal = $2");
    // Here vSequencialNota holds id_nota_fiscal, the key the update filters by, and not the
    // sequencial_nota_saida that also appears in the row.
    envio.registro = vSequencialNota;
    envio.linha = QStringLiteral("Nota Fiscal enviada com sucesso");
    envio.chaveLog = QString::number(vSequencialNota);
    envio.identificador = QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído");
    if (!EnviaRegistroRavex(AIdAPI, envio)) return false;
    // the stored ids read again, the invoice current again for its items' addresses
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    // Opening the query again put it on its first row, so this walks forward to the invoice just
    // sent; the loop has no body because the condition does all the work. It serves two readers:
    // the item addresses take the new invoice id from this row, and the loop in EnviaRavex goes on
    // from here with Next. Without it that loop would start over after each sent invoice. The
    // query's fixed order keeps the invoices in the same places.
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof() && Chave(Q_NotasFiscais, "id_nota_fiscal") != vSequencialNota;
         Q_NotasFiscais.Next()) {
    }
    AbreItensNotaRavex(vSequencialNota);
    exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"), clBlack);
    // The result is not passed on: an item that fails ends the items of this invoice, while the
    // invoice itself counts as sent and the caller goes on to the next one.
    EnviaItensNotaRavex(AIdAPI);
    return true;
}

// Sends the items of the invoice opened by AbreItensNotaRavex that have no Ravex id yet. It serves
// an invoice just sent as well as one integrated earlier, and needs Q_NotasFiscais to stand on the
// same invoice, because the item addresses are read from there. False means that an item failed
// and the ones after it were not tried.
bool TF_IntegracaoMonitoramentoViagens::EnviaItensNotaRavex(qint64 AIdAPI) {
    for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
        const QString item = QStringLiteral("Item Nota Fiscal: ") + Campo(Q_ItensNotasFiscais, "id_item_nota");
        if (!Campo(Q_ItensNotasFiscais, "id_integracao_monitoramento").isEmpty()) {
            exibirLog(item + QStringLiteral(" já está integrado com Ravex"), clHighlight);
            continue;
        }
        // Set before the send, which uses it as the key of the stored id and of the log.
        vSequencialItemNota = Chave(Q_ItensNotasFiscais, "id_item_nota");
        exibirLog(item, clBlack);
        if (!enviarItensNotasFiscais(AIdAPI, QStringLiteral("enviarItensNotasFiscais"))) return false;
    }
    return true;
}

// Works with two current rows: the body comes from the item row, the address from the invoice row.
// The method moves neither of them.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(qint64 AIdAPI, const QString &ARecurso) {
    const QString recursoFalha = QStringLiteral("enviarItensNotasFiscais");
    VerificaRecurso(AIdAPI, ARecurso, recursoFalha);
    const data::TQuery &i = Q_ItensNotasFiscais;
    auto texto = [&i](const char *campo) { return JsonOrdenado::Texto(Campo(i, campo)); };
    // Gross and net weight carry the same figure, and the priority repeats the sequence. An item
    // of 10.250 in KG weighs 10.25; 3 units of a product with a gross weight of 2.5 weigh 7.5. The
    // weight is worked out from quantidade, while the quantity sent is quantidade_volumes. A
    // product without a gross weight gives 0 unless the item is sold in KG.
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("sequencia"), texto("sequencia"))
                              .Add(QStringLiteral("referenciaItem"), texto("referencia_item"))
                              .Add(QStringLiteral("descricaoItem"), texto("descricao_item"))
                              .Add(QStringLiteral("unidade"), texto("unidade"))
                              .Add(QStringLiteral("valorUnitario"), texto("valor_unitario"))
                              .Add(QStringLiteral("quantidade"), texto("quantidade"))
                              .Add(QStringLiteral("pesoBruto"), texto("peso"))
                              .Add(QStringLiteral("pesoLiquido"), texto("peso"))
                              .Add(QStringLiteral("prioridade"), texto("sequencia"))
                              .Add(QStringLiteral("validoAte"), JsonOrdenado::Nulo())
                              .Add(QStringLiteral("dataFabricacao"), JsonOrdenado::Nulo())
                              .Add(QStringLiteral("produtoId"), texto("produto_id"))
                              .ToString();
    const data::TQuery &n = Q_NotasFiscais;
    // The third mark takes the id Ravex gave the invoice, which is in the row only because the
    // queries were opened again after the invoice was stored.
    EnvioRavex envio = EnvioRavex::De(ARecurso, recursoFalha,
                                      Troca(Campo(Q_ParametrosIntegracao, "recurso"),
                       {{":id_viagem_monitoramento", Campo(n, "id_viagem_monitoramento")},
                        {":id_entrega_monitoramento", Campo(n, "numero_pedido")},
                        {":id_integracao_monitoramento_nota", Campo(n, "id_monitoramento_nota")}}), corpo,
                                      QStringLiteral("Envio de Itens da Nota Fiscal Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração"));
    // A refused item is shown and the result is true with vErro untouched, so the remaining items
    // are still sent. The refused one keeps no id and is tried again the next time the manifest is
    // sent.
    envio.recusa = EnvioRavex::Recusa::Mostra;
    envio.grava = QStringLiteral("UPDATE vorna_nfe.item_nota SET id_integracao_monitoramento = $1 WHERE id_item_nota = $2");
    envio.registro = vSequencialItemNota;
    envio.linha = QStringLiteral("Itens da Nota Fiscal enviado com sucesso...");
    envio.chaveLog = QString::number(vSequencialItemNota);
    envio.identificador = QStringLiteral("Envio Itens da Nota Fiscal Concluído");
    return EnviaRegistroRavex(AIdAPI, envio);
}

// ---------------------------------------------------------------- the send

void TF_IntegracaoMonitoramentoViagens::EnviaRavex(qint64 AIdAPI) {
    // The send goes from the outside in: trip, deliveries, invoices, items, each level needing the
    // ids of the one above in its addresses. That is why the queries are opened again between the
    // levels. Since each id is stored as soon as it arrives, a run that stops halfway can be
    // started again and goes on with what has no id.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    if (Q_ViagemFaturada.IsEmpty()) {
        // a cancelled or transshipment manifest, or one with a returned invoice
        FalhaVerificacao(QStringLiteral("localizarViagemFaturadaIdentificador"), QString::number(vSequencialRomaneio),
                         QStringLiteral("Atenção, romaneio %1 não pode ser integrado com Ravex: cancelado, de "
                                        "transbordo ou com nota fiscal devolvida")
                             .arg(vSequencialRomaneio));
        return;
    }
    // Only a failed lookup or resource check stops here. Whether Ravex found the trip does not
    // decide the next step; the id stored on the manifest does.
    if (!localizarViagemFaturadaIdentificador(AIdAPI, QStringLiteral("localizarViagemFaturadaIdentificador"))) return;
    // The query turns a null or blank id into 0, so this one comparison covers a manifest that was
    // not sent and one whose cancellation cleared the id.
    if (Campo(Q_ViagemFaturada, "id_monitoramento") == "0") {
        if (!enviarViagemFaturada(AIdAPI, QStringLiteral("enviarViagemFaturada"))) return;
    } else {
        exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), clHighlight);
    }
    // Needed although the send was tested above: a refused trip returns true and only raises
    // vErro.
    if (vErro) return;

    // Brings the trip id just stored into the row from which the delivery addresses are filled.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    for (Q_Entregas.First(); !Q_Entregas.Eof(); Q_Entregas.Next()) {
        // Has to come before enviarEntrega, which stores the new id and writes the log under this
        // order.
        vSequencialPedido = Chave(Q_Entregas, "sequencial_pedido");
        const QString pedido = QString::number(vSequencialPedido);
        exibirLog(QStringLiteral("Localizando Entrega: ") + pedido, clBlack);
        // The lookup runs for integrated orders too, and a failure in it ends the whole send
        // before the invoices.
        if (!localizarEntrega(AIdAPI, QStringLiteral("localizarEntrega"))) return;
        exibirLog(QStringLiteral("Enviando Entrega"), clBlack);
        if (Campo(Q_Entregas, "id_entrega_monitoramento").isEmpty() && !vErro) {
            exibirLog(QStringLiteral("Entrega do pedido: ") + pedido, clBlack);
            // The resource is looked up as enviarEntregas, while a failure is recorded under
            // enviarEntrega, the name the method sets itself.
            if (!enviarEntrega(AIdAPI, QStringLiteral("enviarEntregas"))) return;
            // a refused delivery ends the deliveries: the next ones are not integrated either
            if (vErro) return;
        } else if (vSequencialPedido == 0) {
            exibirLog(QStringLiteral("Entrega já está integrado com Ravex"), clHighlight);
        } else {
            exibirLog(QStringLiteral("Entrega do pedido: %1 já está integrado com Ravex").arg(pedido), clHighlight);
        }
    }
    if (vErro) return;

    // The invoice rows carry the trip id and the id of their order's delivery, so they are read
    // again now that the deliveries have theirs.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    exibirLog(QStringLiteral("Enviando Notas Fiscais"), clBlack);
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
        const QString nota = QStringLiteral("Nota Fiscal Documento: %1 Série: %2")
                                 .arg(Campo(Q_NotasFiscais, "numero"), Campo(Q_NotasFiscais, "serie"));
        vSequencialNota = Chave(Q_NotasFiscais, "id_nota_fiscal");
        if (Campo(Q_NotasFiscais, "id_monitoramento_nota").isEmpty()) {
            exibirLog(nota, clBlack);
            // Opens Q_NotasFiscais again while this loop runs over it, and comes back with the
            // query on the same invoice, so that Next leads to the following one.
            if (!enviarNotasFiscais(AIdAPI, QStringLiteral("enviarNotasFiscais"))) return;
        } else {
            exibirLog(nota + QStringLiteral(" já está integrado com Ravex"), clHighlight);
            // An integrated invoice may still have items without an id, refused or not reached in
            // an earlier run. Only those are sent; a failure among them ends the send.
            AbreItensNotaRavex(vSequencialNota);
            exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), clBlack);
            if (!EnviaItensNotaRavex(AIdAPI)) return;
        }
    }
    // Also shown when single items were refused, since a refusal does not stop the loop.
    exibirLog(QStringLiteral("Notas Fiscal Concluída"), clGreen);
}

// ---------------------------------------------------------------- cancellation

bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Cancelando Viagem Faturada"), clBlack);
    // Reads the trip id as it is stored now, and gives the rows whose ids are cleared further
    // down.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    VerificaRecurso(AIdAPI, ARecurso, ARecurso);
    const QString endereco = Troca(Campo(Q_ParametrosIntegracao, "recurso"),
                                   {{":id_viagem_monitoramento", Campo(Q_ViagemFaturada, "id_monitoramento")}});
    const QString corpo = JsonOrdenado::Objeto().Add(QStringLiteral("motivoId"), JsonOrdenado::Numero(20020)).ToString();
    // The local ids are touched only after Ravex confirmed the cancellation. On a failure the
    // result is false, on a refusal the answer is shown and the result is true; in both cases the
    // ids stay, so the cancellation can be asked for again.
    switch (PedidoRavex(endereco, "PUT", corpo)) {
    case RespostaRavex::Falha:
        exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ") + Motivo() + kVerique,
                  clRed);
        return false;
    case RespostaRavex::Recusada: exibirLog(restResponse.Content, clRed); return true;
    case RespostaRavex::Sucesso: break;
    }
    vStatusCode = 200;
    // the manifest, its orders, invoices and items lose their ids together
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    // A transaction is started only if the connection has none open. Inside a transaction of the
    // caller, commit and rollback are left to the caller, who is told of an error by the
    // exception. Without a connection of that name no transaction is handled here.
    const bool propria = db && !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        Grava(QStringLiteral("UPDATE vorna_ven.romaneio SET id_viagem_monitoramento = NULL WHERE sequencial_romaneio = $1"),
              {vSequencialRomaneio});
        // Runs over the rows opened at the start of the method. None of the queries filters by a
        // Ravex id, so clearing the ids does not take rows out of the item query opened inside the
        // next loop.
        for (Q_Entregas.First(); !Q_Entregas.Eof(); Q_Entregas.Next())
            Grava(QStringLiteral("UPDATE vorna_ven.pedido SET id_entrega_monitoramento = NULL WHERE sequencial_pedido = $1"),
                  {Chave(Q_Entregas, "sequencial_pedido")});
        for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
            const qint64 nota = Chave(Q_NotasFiscais, "id_nota_fiscal");
            Grava(QStringLiteral("UPDATE vorna_nfe.nota_fiscal SET id_integracao_monitoramento = NULL"
                                 " WHERE id_nota_fiscal = $1"),
                  {nota});
            // The item query holds one invoice at a time, so it is opened for each invoice before
            // its items are cleared.
            AbreItensNotaRavex(nota);
            for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next())
                Grava(QStringLiteral("UPDATE vorna_nfe.item_nota SET id_integracao_monitoramento = NULL"
                                     " WHERE id_item_nota = $1"),
                      {Chave(Q_ItensNotasFiscais, "id_item_nota")});
        }
        exibirLog(QStringLiteral("Viagem Faturada cancelada com sucesso"), clGreen);
        // Written before the commit, so an error raised while logging also brings the local ids
        // back.
        RegistrarLogIntegracao(ARecurso, 0, AIdAPI, 200, QString(), corpo, restResponse.Content,
                               QStringLiteral("Cancelamento Viagem Faturada Concluído"));
        if (propria) db->Commit();
    } catch (...) {
        // The rollback covers the local ids only; the cancellation at Ravex was confirmed before
        // and stands. The exception goes on unchanged, so the caller still sees its type, an
        // interruption included.
        if (propria) db->Rollback();
        throw;
    }
    return true;
}
