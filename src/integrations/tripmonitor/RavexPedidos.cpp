// Orders sent to Ravex for routing (layout 'X', "Envia Pedidos"): for each
// order of key list 1 of VORNA.CLAUSULA_IN, what Ravex does not know yet —
// the client's type as a reference group, the state and city ids of where
// it is delivered, the client as a reference point, the products, the order
// and its items — then the order is marked as sent. Every id Ravex gives is
// kept on its row, so a repeated send resumes where a failure stopped it.
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include "host/U_IntegracaoPedidosRoteirizacao.h"
#include "integrations/tripmonitor/RavexCampos.h"

#include "integrations/registry/CamposJson.h"
#include "integrations/registry/JsonOrdenado.h"

#include <QSet>
#include <QUrl>

using namespace ui;
using integracoes::JsonOrdenado;
using namespace monitoramento::ravex;

namespace {

// A value placed in an address: one path segment, encoded.
QString Segmento(const QString &valor) {
    // A reserved character in the value cannot split or end the segment: "/" becomes %2F and "São
    // Paulo" becomes S%C3%A3o%20Paulo, encoded as UTF-8.
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

// %1 takes the SQL expression of the date. The cast reads a date without a zone in the session's
// time zone before it is turned to UTC, so 08:00 in a session at UTC-3 is sent as 11:00:00.000Z.
// The quoted T and Z are copied literally by to_char. A null date stays null.
const char *const kIsoData = "to_char((%1)::timestamptz AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')";

} // namespace

// ---------------------------------------------------------------- queries

void TF_IntegracaoMonitoramentoViagens::AbrePedidoRavex() {
    // The texts of all four queries are set together on the first call, and the text of Q_Pedido
    // alone tells whether that was done. Setting it anywhere else would leave the other three
    // without their SQL. Later calls just bind and reopen.
    if (Q_Pedido.SQLText().isEmpty()) {
        // the delivery client when set, else the buyer; "place": the delivery
        // place when the order has one, else the client; the state, city and
        // their ids of the delivery place when it has a state
        Q_Pedido.SetSQLText(
            QStringLiteral(
                "SELECT p.sequencial_pedido, %1 AS estimativa_entrega, %2 AS data_pedido,\n"
                "       trim_scale(COALESCE(p.valor_total, 0))::text AS valor, p.observacao,\n"
                "       c.codigo_cliente, c.cgc, c.inscricao_estadual, c.razao_social, c.e_mail, c.contato,\n"
                "       LEFT(vorna.so_numero(COALESCE(pkg_entidade.telefone_entidade(c.id_entidade), c.fone)), 20)"
                " AS telefone,\n"
                "       CASE WHEN le.sequencial_local_entrega IS NOT NULL\n"
                "            THEN le.endereco || COALESCE(', ' || NULLIF(TRIM(le.numero), ''), '')\n"
                "            ELSE c.endereco || COALESCE(', ' || NULLIF(TRIM(c.numero), ''), '') END AS endereco,\n"
                "       COALESCE(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.bairro ELSE c.bairro END, ' ')"
                " AS bairro,\n"
                "       LEFT(vorna.so_numero(CASE WHEN le.sequencial_local_entrega IS NOT NULL THEN le.cep"
                " ELSE c.cep END), 10) AS cep,\n"
                "       COALESCE(NULLIF(TRIM(le.longitude), ''), NULLIF(TRIM(c.longitude), ''), '0') AS longitude,\n"
                "       COALESCE(NULLIF(TRIM(le.latitude), ''), NULLIF(TRIM(c.latitude), ''), '0') AS latitude,\n"
                "       CASE WHEN l.local THEN le.uf ELSE c.uf END AS uf,\n"
                "       CASE WHEN l.local THEN le.cidade ELSE c.cidade END AS cidade,\n"
                "       CASE WHEN l.local THEN 'localEntrega' ELSE 'cliente' END AS identifica_uf,\n"
                "       CASE WHEN l.local THEN le.id_cidade_ravex ELSE c.id_cidade_ravex END AS id_cidade_ravex,\n"
                "       CASE WHEN l.local THEN le.id_uf_ravex ELSE c.id_uf_ravex END AS id_uf_ravex,\n"
                "       p.sequencial_local_entrega, tc.id_integracao_ravex AS grupo_referencia_id,\n"
                "       c.id_integracao_ravex AS ponto_referencia_id, p.id_integracao_ravex AS ped_integracao_ravex\n"
                "  FROM vorna_ven.pedido p\n"
                "  JOIN vorna_fin.cliente c ON c.codigo_cliente = COALESCE(p.codigo_cliente_remessa, p.codigo_cliente)\n"
                "  LEFT JOIN vorna_fin.local_entrega le ON le.sequencial_local_entrega = p.sequencial_local_entrega\n"
                "  LEFT JOIN vorna_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente\n"
                "  CROSS JOIN LATERAL (SELECT NULLIF(TRIM(le.uf), '') IS NOT NULL AS local) l\n"
                " WHERE p.sequencial_pedido = :sequencial_pedido\n"
                "   AND (CAST(:codigo_empresa AS numeric) = 0 OR p.codigo_empresa = CAST(:codigo_empresa AS numeric))")
                .arg(QString::fromLatin1(kIsoData).arg(QStringLiteral("p.data_entrega")),
                     QString::fromLatin1(kIsoData).arg(QStringLiteral("p.data_emissao"))));
        // The type is joined with LEFT JOIN so that a client without a type still gives a row.
        // Both Ravex ids come back here, the client's and the type's; EnviaPedidosRavex tests them
        // for empty to decide what still has to be sent.
        Q_ValidaClienteRavex.SetSQLText(QStringLiteral(
            "SELECT c.codigo_cliente, c.sequencial_tipo_cliente, c.id_integracao_ravex AS cliente_integracao_ravex,\n"
            "       tc.id_integracao_ravex AS tipo_cliente_integracao_ravex, tc.descricao AS descricao_tipo_cliente\n"
            "  FROM vorna_fin.cliente c\n"
            "  LEFT JOIN vorna_fin.tipo_cliente tc ON tc.sequencial_tipo_cliente = c.sequencial_tipo_cliente\n"
            " WHERE c.codigo_cliente = CAST(:codigo_cliente AS numeric)"));
        // total_registro repeats the number of rows on every row, so the send can compare it with
        // the items it went through. The inner joins apply to rows and count alike. A company of 0
        // turns the company filter off. trim_scale makes 10.500 go out as 10.5.
        Q_ItemPedido.SetSQLText(QStringLiteral(
            "SELECT trim_scale(COALESCE(i.quantidade, 0))::text AS quantidade,\n"
            "       trim_scale(COALESCE(i.valor_unitario, 0))::text AS valor_unitario, i.sequencial_item_pedido,\n"
            "       i.id_integracao_ravex AS item_integracao_ravex, p.id_integracao_ravex AS ped_integracao_ravex,\n"
            "       pr.id_integracao_ravex AS prod_integracao_ravex, pr.codigo_produto,\n"
            "       pr.codigo_produto AS sequencial_produto, pr.descricao, pr.unidade_medida_indea,\n"
            "       trim_scale(pr.peso_bruto)::text AS peso_bruto, trim_scale(pr.peso_liquido)::text AS peso_liquido,\n"
            "       COUNT(*) OVER () AS total_registro\n"
            "  FROM vorna_ven.item_pedido i\n"
            "  JOIN vorna_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido\n"
            "  JOIN vorna_ven.produto pr ON pr.codigo_produto = i.codigo_produto\n"
            " WHERE i.sequencial_pedido = :sequencial_pedido\n"
            "   AND (CAST(:codigo_empresa AS numeric) = 0 OR p.codigo_empresa = CAST(:codigo_empresa AS numeric))\n"
            " ORDER BY i.sequencial_item_pedido"));
        // The order's weight: the sum over its items of the shipped weight of
        // an item shipped in full (not in bulk), else the quantity, times the
        // average stock weight for an item sold by the unit.
        Q_Peso.SetSQLText(QStringLiteral(
            "SELECT to_char(COALESCE(SUM(CASE\n"
            "         WHEN i.expedido = 1 AND COALESCE(i.modo_embarque, ' ') <> 'b'\n"
            "           THEN COALESCE(NULLIF(i.quantidade_peso, 0), i.quantidade)\n"
            "         WHEN LOWER(i.tipo_unidade_medida) = 'u'\n"
            "           THEN i.quantidade * COALESCE(i.peso_medio_estoque, pr.peso_liquido)\n"
            "         ELSE i.quantidade END), 0), 'FM999999999990.00') AS peso_bruto, '0' AS volume\n"
            "  FROM vorna_ven.item_pedido i\n"
            "  JOIN vorna_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido\n"
            "  LEFT JOIN vorna_ven.produto pr ON pr.codigo_produto = i.codigo_produto\n"
            " WHERE i.sequencial_pedido = :sequencial_pedido\n"
            "   AND (CAST(:codigo_empresa AS numeric) = 0 OR p.codigo_empresa = CAST(:codigo_empresa AS numeric))"));
    }
    // Closing and opening again is what brings in the ids stored by the steps before: the rows
    // already read would still show them empty. The callers count on this after a send and before
    // building the next body.
    Q_Pedido.Close();
    Q_Pedido.ParamByName(QStringLiteral("sequencial_pedido")).SetValue(vSequencialPedido);
    Q_Pedido.ParamByName(QStringLiteral("codigo_empresa")).SetValue(vCodigoEmpresa);
    Q_Pedido.Open();
    Q_ValidaClienteRavex.Close();
    // The client's key comes from the row of Q_Pedido, so that query has to be open first. It is
    // the delivery client when the order has one, because the join there prefers
    // codigo_cliente_remessa.
    Q_ValidaClienteRavex.ParamByName(QStringLiteral("codigo_cliente")).SetValue(Chave(Q_Pedido, "codigo_cliente"));
    Q_ValidaClienteRavex.Open();
    // Both keys stay in members because the sends use them later as the row to update: the client
    // for the reference point, the type for the reference group.
    vCodigoCliente = Chave(Q_ValidaClienteRavex, "codigo_cliente");
    vSequencialTipoCliente = Chave(Q_ValidaClienteRavex, "sequencial_tipo_cliente");
}

// Serves both Q_ItemPedido and Q_Peso, which take the same two parameters. Their SQL is set in
// AbrePedidoRavex, so that has to have run once before this is called.
void TF_IntegracaoMonitoramentoViagens::AbreItensPedidoRavex(data::TQuery &q) {
    q.Close();
    q.ParamByName(QStringLiteral("sequencial_pedido")).SetValue(vSequencialPedido);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(vCodigoEmpresa);
    q.Open();
}

// ---------------------------------------------------------------- sends

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Enviando Tipo de Cliente..."), clBlack);
    // the client type's name on the order's row of the host's routing screen
    // while it is open (the row made current), else the client's own type's;
    // each order's own row, so that no type is sent under another's name
    TF_IntegracaoPedidosRoteirizacao *rot = F_IntegracaoPedidosRoteirizacao;
    // The conditions run left to right, so the screen's query is not touched when the screen does
    // not exist. An order that is not among its rows makes Locate fail, and the name then comes
    // from the client's own type.
    const QString nome =
        rot && rot->Q_Pedidos.Active() &&
                rot->Q_Pedidos.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), QVariant(vSequencialPedido))
            ? rot->Q_Pedidos.FieldByName(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).AsString()
            : Campo(Q_ValidaClienteRavex, "descricao_tipo_cliente");
    const QString corpo = JsonOrdenado::Objeto().Add(QStringLiteral("nome"), nome).ToString();
    // Comes before the address is read below, since Q_ParametrosIntegracao serves one resource
    // after another and its "recurso" field must be that of this send. The other sends keep the
    // same order.
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("enviarGrupoReferencia"));
    EnvioRavex envio = EnvioRavex::De(ARecurso, QStringLiteral("enviarGrupoReferencia"),
                                      Campo(Q_ParametrosIntegracao, "recurso"), corpo,
                                      QStringLiteral("Envio de Grupo de Referência Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração"));
    // EnviaPedidosRavex does not test the result of this send, unlike those of products, orders
    // and items, which leave this flag unset and are followed by a return on false. Clearing the
    // flag here would call for the same test there.
    envio.interrompe = true;
    // $1 is the id Ravex gave and $2 the key in registro. The id is kept on the type and not on
    // the client, so the next client of the same type finds it through the join and skips this
    // send.
    envio.grava = QStringLiteral("UPDATE vorna_fin.tipo_cliente SET id_integracao_ravex = $1 WHERE sequencial_tipo_cliente = $2");
    envio.registro = vSequencialTipoCliente;
    envio.linha = QStringLiteral("Tipo de Cliente enviado com sucesso...");
    envio.chaveLog = Campo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex");
    envio.identificador = QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído");
    return EnviaRegistroRavex(AIdAPI, envio);
}

// Builds the client's body for both creation and update from the current row of Q_Pedido, so the
// order must be open and fresh: the group and city ids in it are the ones stored by the steps
// before.
QString TF_IntegracaoMonitoramentoViagens::CorpoPontoReferencia(bool comCidade) const {
    const data::TQuery &p = Q_Pedido;
    auto texto = [&p](const char *campo) { return JsonOrdenado::Texto(Campo(p, campo)); };
    // a company's document has 14 digits, a person's 11
    const QString documento = Campo(p, "cgc");
    // Digits are counted so that punctuation does not matter: "12.345.678/0001-95" counts 14 and
    // gives "J", "123.456.789-09" counts 11 and gives "F". Any other count, an empty document
    // included, also gives "F".
    int digitos = 0;
    for (const QChar c : documento) digitos += c.isDigit() ? 1 : 0;
    JsonOrdenado corpo = JsonOrdenado::Objeto();
    // The district is read straight from the field, with its own check for an empty query, instead
    // of through Campo like the rest: the SQL gives a single space for a missing district, and
    // that value is passed on as it came.
    corpo.Add(QStringLiteral("codigo"), texto("codigo_cliente"))
        .Add(QStringLiteral("tipoPessoa"), digitos == 14 ? QStringLiteral("J") : QStringLiteral("F"))
        .Add(QStringLiteral("cnPjCpf"), texto("cgc"))
        .Add(QStringLiteral("numeroIdentificacao"), texto("inscricao_estadual"))
        .Add(QStringLiteral("nome"), texto("razao_social"))
        .Add(QStringLiteral("telefone"), texto("telefone"))
        .Add(QStringLiteral("email"), texto("e_mail"))
        .Add(QStringLiteral("contato"), texto("contato"))
        .Add(QStringLiteral("endereco"), texto("endereco"))
        .Add(QStringLiteral("complemento"), QString())
        .Add(QStringLiteral("bairro"), JsonOrdenado::Texto(p.IsEmpty() ? QString() : p.FieldByName(QStringLiteral("bairro")).AsString()))
        .Add(QStringLiteral("cep"), texto("cep"))
        .Add(QStringLiteral("latitude"), texto("latitude"))
        .Add(QStringLiteral("longitude"), texto("longitude"))
        .Add(QStringLiteral("grupoReferenciaId"), texto("grupo_referencia_id"));
    // On an update the key is left out of the body altogether, rather than sent with an empty
    // value.
    if (comCidade) corpo.Add(QStringLiteral("cidadeId"), texto("id_cidade_ravex"));
    return corpo.ToString();
}

// Creates the client at Ravex as the place of delivery. The caller reopens the queries just
// before, so that grupo_referencia_id and id_cidade_ravex are already in the row the body is built
// from.
bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Enviando Ponto de Referencia..."), clBlack);
    const QString corpo = CorpoPontoReferencia(true);
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("enviarPontoReferencia"));
    EnvioRavex envio = EnvioRavex::De(ARecurso, QStringLiteral("enviarPontoReferencia"),
                                      Campo(Q_ParametrosIntegracao, "recurso"), corpo,
                                      QStringLiteral("Envio de Ponto de Referência Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração"));
    // As with the reference group, the caller goes on without looking at the result. The order
    // sent later carries this client's id as pontoReferenciaId.
    envio.interrompe = true;
    // The row updated is that of the delivery client, the same one Q_Pedido joins, so the id shows
    // up as ponto_referencia_id the next time the order is opened. Another order of this client
    // then skips the send.
    envio.grava = QStringLiteral("UPDATE vorna_fin.cliente SET id_integracao_ravex = $1 WHERE codigo_cliente = $2");
    envio.registro = vCodigoCliente;
    envio.linha = QStringLiteral("Ponto de Referência enviado com sucesso...");
    envio.chaveLogId = true;
    envio.identificador = QStringLiteral("Envio de Ponto de Referência Concluído");
    return EnviaRegistroRavex(AIdAPI, envio);
}

// Updates a client Ravex already knows, outside the sequence of EnviaPedidosRavex. It opens the
// order itself, so vSequencialPedido must be set before the call, and vSequencialRomaneio too, as
// its number goes into the send's texts.
bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Alterando Ponto de Referência..."), clBlack);
    // the order vSequencialPedido as it stands now
    AbrePedidoRavex();
    const QString corpo = CorpoPontoReferencia(false);
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("AlterarPontoReferencia"));
    // The client's Ravex id is appended to the resource with no separator between them, so the
    // stored address has to end in one: with id 57, an address ending in "/" ends in "/57".
    EnvioRavex envio = EnvioRavex::De(ARecurso, QStringLiteral("AlterarPontoReferencia"),
                                      Campo(Q_ParametrosIntegracao, "recurso") +
                                          Segmento(Campo(Q_Pedido, "ponto_referencia_id")),
                                      corpo, QString::number(vSequencialRomaneio),
                                      QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - %1"));
    envio.metodo = "PUT";
    envio.idDoCampoId = true;
    envio.interrompe = true;
    // The id in the reply is written over the one already stored, on the row of the client that
    // AbrePedidoRavex put in vCodigoCliente.
    envio.grava = QStringLiteral("UPDATE vorna_fin.cliente SET id_integracao_ravex = $1 WHERE codigo_cliente = $2");
    envio.registro = vCodigoCliente;
    envio.linha = QStringLiteral("Ponto de Referência alterado com sucesso...");
    envio.chaveLogId = true;
    envio.identificador = QStringLiteral("Update de Ponto de Referência Concluído");
    return EnviaRegistroRavex(AIdAPI, envio);
}

// The body comes from the current row of Q_ItemPedido, while the log texts and the row to update
// come from vSequencialProduto. The caller sets that member from the same row; if the two drifted
// apart, the id would be stored on another product.
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(qint64 AIdAPI, const QString &ARecurso) {
    const QString produto = QString::number(vSequencialProduto);
    exibirLog(QStringLiteral("Enviando Produto: ") + produto, clBlack);
    const data::TQuery &i = Q_ItemPedido;
    auto texto = [&i](const char *campo) { return JsonOrdenado::Texto(Campo(i, campo)); };
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("codigo"), texto("codigo_produto"))
                              .Add(QStringLiteral("descricao"), texto("descricao"))
                              .Add(QStringLiteral("unidade"), texto("unidade_medida_indea"))
                              .Add(QStringLiteral("pesoLiquido"), texto("peso_liquido"))
                              .Add(QStringLiteral("pesoBruto"), texto("peso_bruto"))
                              .ToString();
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("enviarProdutos"));
    EnvioRavex envio = EnvioRavex::De(ARecurso, QStringLiteral("enviarProdutos"),
                                      Campo(Q_ParametrosIntegracao, "recurso"), corpo,
                                      QStringLiteral("Envio de Produto Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio do Produto - %1, verifique no console de integração"));
    // Stored on the product, so later items and later orders with it find prod_integracao_ravex
    // filled and do not send it again.
    envio.grava = QStringLiteral("UPDATE vorna_ven.produto SET id_integracao_ravex = $1 WHERE codigo_produto = $2");
    envio.registro = vSequencialProduto;
    envio.linha = QStringLiteral("Produto: %1 enviado com sucesso!").arg(produto);
    envio.chaveLog = produto;
    envio.identificador = QStringLiteral("Envio de Produto Concluído");
    return EnviaRegistroRavex(AIdAPI, envio);
}

// Needs the client's Ravex id in Q_Pedido, so it comes after the reference point is sent and the
// queries are reopened. Its own id is in turn needed by the address of each item.
bool TF_IntegracaoMonitoramentoViagens::enviarPedido(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Enviando Pedido"), clBlack);
    // The query sums without GROUP BY, so it gives one row even for an order without items, with
    // the weight "0.00". A shipped item with 12.5 in quantidade_peso and an item of 4 units of 2.5
    // each give 12.5 + 10, sent as "22.50".
    AbreItensPedidoRavex(Q_Peso);
    const data::TQuery &p = Q_Pedido;
    auto texto = [&p](const char *campo) { return JsonOrdenado::Texto(Campo(p, campo)); };
    // the order's weight summed over its items, in both weights
    const QString peso = Campo(Q_Peso, "peso_bruto");
    // Weight and value were turned to text by the queries, with a decimal point whatever the
    // locale of this machine: the weight with two decimals, the value without trailing zeros.
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("numero"), texto("sequencial_pedido"))
                              .Add(QStringLiteral("estimativaEntrega"), texto("estimativa_entrega"))
                              .Add(QStringLiteral("dataPedido"), texto("data_pedido"))
                              .Add(QStringLiteral("pesoBruto"), peso)
                              .Add(QStringLiteral("pesoLiquido"), peso)
                              .Add(QStringLiteral("valorPedido"), texto("valor"))
                              .Add(QStringLiteral("observacoes"), texto("observacao"))
                              .Add(QStringLiteral("unidadeId"), Campo(Q_Parametros, "id_empresa_ravex"))
                              .Add(QStringLiteral("pontoReferenciaId"), texto("ponto_referencia_id"))
                              .ToString();
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("enviarPedido"));
    EnvioRavex envio = EnvioRavex::De(ARecurso, QStringLiteral("enviarPedido"),
                                      Campo(Q_ParametrosIntegracao, "recurso"), corpo,
                                      QStringLiteral("Envio de Pedido Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio do Pedido - %1, verique no console de integração"));
    // This id is what marks the order as known to Ravex. If an item fails later, the next run sees
    // it filled, skips the order and goes on with its items.
    envio.grava = QStringLiteral("UPDATE vorna_ven.pedido SET id_integracao_ravex = $1 WHERE sequencial_pedido = $2");
    envio.registro = vSequencialPedido;
    envio.chaveLogId = true;
    envio.identificador = QStringLiteral("Confirmação de Envio do Pedido Concluído");
    return EnviaRegistroRavex(AIdAPI, envio);
}

// Sends the current row of Q_ItemPedido. The product's and the order's Ravex ids are both read
// from that row, so the query has to be reopened after those two were sent and before the first
// item goes.
bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(qint64 AIdAPI, const QString &ARecurso) {
    const QString item = QString::number(vSequencialItemPedido);
    exibirLog(QStringLiteral("Enviando Item: ") + item, clBlack);
    const data::TQuery &i = Q_ItemPedido;
    const QString corpo = JsonOrdenado::Objeto()
                              .Add(QStringLiteral("quantidade"), Campo(i, "quantidade"))
                              .Add(QStringLiteral("valorUnitario"), Campo(i, "valor_unitario"))
                              .Add(QStringLiteral("produtoId"), Campo(i, "prod_integracao_ravex"))
                              .ToString();
    VerificaRecurso(AIdAPI, ARecurso, QStringLiteral("enviarItensPedido"));
    EnvioRavex envio = EnvioRavex::De(ARecurso, QStringLiteral("enviarItensPedido"),
                                      Campo(Q_ParametrosIntegracao, "recurso"), corpo,
                                      QStringLiteral("Envio de Itens do Pedido Pendente"),
                                      QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração"));
    // The resource holds a placeholder for the order's Ravex id, filled in on the address already
    // placed in the envelope.
    envio.endereco.replace(QStringLiteral(":id_pedido"), Segmento(Campo(i, "ped_integracao_ravex")));
    // an item refused with status 200 ends the send without a message
    envio.recusa = EnvioRavex::Recusa::Calada;
    // The id is stored item by item, which gives the resume its grain: when the third of five
    // items fails, the first two keep their ids and the next run starts at the third.
    envio.grava = QStringLiteral("UPDATE vorna_ven.item_pedido SET id_integracao_ravex = $1 WHERE sequencial_item_pedido = $2");
    envio.registro = vSequencialItemPedido;
    envio.linha = QStringLiteral("Itens do Pedido: %1 enviado com sucesso...").arg(item);
    envio.chaveLog = item;
    envio.identificador = QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído");
    return EnviaRegistroRavex(AIdAPI, envio);
}

// ---------------------------------------------------------------- state and city

bool TF_IntegracaoMonitoramentoViagens::ObtemLocalRavex(qint64 AIdAPI, const QString &ARecurso, bool estado) {
    // One name serves as the resource looked up, as part of the failure messages and as the
    // identifier of the log row.
    const QString nome = estado ? QStringLiteral("ObterEstado") : QStringLiteral("ObterCidade");
    if (estado) exibirLog(QStringLiteral("Buscando Estado..."), clBlack);
    // Unlike VerificaRecurso in the sends, the outcome comes back as a value here. False goes up
    // to EnviaPedidosRavex, which then ends the run.
    const bool result = VerificaRecursoSemParar(AIdAPI, ARecurso, nome);
    if (!estado) exibirLog(QStringLiteral("Buscando Cidade..."), clBlack);
    if (!result) return false;
    QString endereco = Campo(Q_ParametrosIntegracao, "recurso");
    // The state is looked up by its abbreviation, the city by its name within the state's Ravex
    // id, so the state must be stored and Q_Pedido reopened before the city is asked for. Encoding
    // turns ":" into %3A, so a value filled in first cannot be taken for the second placeholder.
    if (estado)
        endereco.replace(QStringLiteral(":sigla"), Segmento(Campo(Q_Pedido, "uf")))
            .replace(QStringLiteral(":pais"), QStringLiteral("Brasil"));
    else
        endereco.replace(QStringLiteral(":estadoId"), Segmento(Campo(Q_Pedido, "id_uf_ravex")))
            .replace(QStringLiteral(":nome"), Segmento(Campo(Q_Pedido, "cidade")));
    const QString envio = QStringLiteral("{}");
    // Three outcomes: a failed request gives back what FalhaRavex returns, a refused one means the
    // place was not found, and a success goes on below to store the id.
    switch (PedidoRavex(endereco, "GET", envio, QStringLiteral("id"))) {
    case RespostaRavex::Falha:
        return FalhaRavex(nome, envio, QStringLiteral("Localiza %1 Pendente").arg(nome),
                          QStringLiteral("Atenção! Falha no %1 - ").arg(nome) + Motivo() +
                              QStringLiteral(", verifique no console de integração"),
                          true);
    case RespostaRavex::Recusada:
        exibirLog(estado ? QStringLiteral("Estado não encontrada") : QStringLiteral("Cidade não encontrada"),
                  clHighlight);
        // Not found does not end the run: true is returned with nothing stored, so the order goes
        // on, and the column stays empty and is looked up again at the next send.
        return true;
    case RespostaRavex::Sucesso: break;
    }
    vStatusCode = 200;
    const QString id = integracoes::getCamposJsonString(restResponse.Content, QStringLiteral("id"));
    // A column name cannot be a bound parameter, so it is put into the SQL text with arg, from
    // these two literals. The values themselves stay bound as $1 and $2.
    const QString coluna = estado ? QStringLiteral("id_uf_ravex") : QStringLiteral("id_cidade_ravex");
    // Follows the choice made by the order's query, so the id is written to the row it will be
    // read from. An order whose delivery place has a blank state takes state and city from the
    // client, and the id goes to the client's row; stored on the place, it would not be seen on
    // reopening.
    const bool local = Campo(Q_Pedido, "identifica_uf") == "localEntrega" && !Campo(Q_Pedido, "sequencial_local_entrega").isEmpty();
    if (local)
        Grava(QStringLiteral("UPDATE vorna_fin.local_entrega SET %1 = $1 WHERE sequencial_local_entrega = $2")
                            .arg(coluna),
                        {id, Chave(Q_Pedido, "sequencial_local_entrega")});
    else
        Grava(QStringLiteral("UPDATE vorna_fin.cliente SET %1 = $1 WHERE codigo_cliente = $2").arg(coluna),
                        {id, Chave(Q_Pedido, "codigo_cliente")});
    exibirLog(estado ? QStringLiteral("Estado encontrado com sucesso...") : QStringLiteral("Cidade encontrado com sucesso..."),
              clGreen);
    // Logged under the order's number, with the whole reply.
    RegistrarLogIntegracao(ARecurso, 0, AIdAPI, 200, Campo(Q_Pedido, "sequencial_pedido"), envio, restResponse.Content,
                           nome);
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(qint64 AIdAPI, const QString &ARecurso) {
    return ObtemLocalRavex(AIdAPI, ARecurso, true);
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(qint64 AIdAPI, const QString &ARecurso) {
    return ObtemLocalRavex(AIdAPI, ARecurso, false);
}

// ---------------------------------------------------------------- the send

void TF_IntegracaoMonitoramentoViagens::EnviaPedidosRavex(qint64 AIdAPI) {
    data::TQuery pedidos;
    // The list is filled before this call, as rows of CLAUSULA_IN with key 1. An empty list means
    // no order and nothing sent.
    pedidos.SetSQLText(QStringLiteral(
        "SELECT SEQUENCIAL_PEDIDO FROM VORNA_VEN.PEDIDO\n"
        " WHERE EXISTS (SELECT 1 FROM VORNA.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) "
        "ORDER BY SEQUENCIAL_PEDIDO"));
    pedidos.Open();
    // the orders read whole before the sends write
    QList<qint64> escolhidos;
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) escolhidos << pedidos.Fields(0)->AsLargeInt();
    pedidos.Close();
    const QString pedidoRavex = QStringLiteral("EnviaPedidoRavex");
    for (const qint64 escolhido : escolhidos) {
        // Set before the queries are opened, since AbrePedidoRavex binds this member as the order
        // to read.
        vSequencialPedido = escolhido;
        const QString pedido = QString::number(vSequencialPedido);
        exibirLog(QStringLiteral("Integrando Pedido %1...").arg(pedido), clBlack);
        openQuerys(pedidoRavex);
        if (Campo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex").isEmpty())
            enviarGrupoReferencia(AIdAPI, QStringLiteral("enviarGrupoReferencia"));
        // Q_Pedido carries the type's id as grupo_referencia_id, so it is read again after the
        // type may have been sent.
        openQuerys(pedidoRavex);
        // The city's id decides: when it is there, the state is not looked up even if its id is
        // empty. With the state stored and the city missing, just the city is asked for.
        if (Campo(Q_Pedido, "id_cidade_ravex").isEmpty()) {
            if (Campo(Q_Pedido, "id_uf_ravex").isEmpty()) {
                // Leaves the whole run, not just this order: the orders after it in the list are
                // not sent. The returns further down do the same.
                if (!ObterEstado(AIdAPI, QStringLiteral("obterEstado"))) return;
                // the city is looked up in the state just stored
                openQuerys(pedidoRavex);
            }
            // Tested again because the queries may have been reopened since the first test.
            if (Campo(Q_Pedido, "id_cidade_ravex").isEmpty() && !ObterCidade(AIdAPI, QStringLiteral("obterCidade")))
                return;
        } else {
            exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."), clBlack);
        }
        // The second order of the same client finds the id stored by the first one and skips this
        // step.
        if (Campo(Q_ValidaClienteRavex, "cliente_integracao_ravex").isEmpty()) {
            // Brings the city's id just found into Q_Pedido, since the body about to be built
            // sends it as cidadeId.
            openQuerys(pedidoRavex);
            enviarPontoReferencia(AIdAPI, QStringLiteral("enviarPontoReferencia"));
        }
        // a product of several items goes once
        AbreItensPedidoRavex(Q_ItemPedido);
        // Needed because the query is not reopened inside the loop: the id stored by the first
        // send does not show on rows already read. With items of products 7, 9 and 7, the third
        // row still looks unsent, and the set is what skips it.
        QSet<qint64> produtos;
        for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            // Set before the test below because both the test and enviarProdutos use it.
            vSequencialProduto = Chave(Q_ItemPedido, "sequencial_produto");
            if (!Campo(Q_ItemPedido, "prod_integracao_ravex").isEmpty() || produtos.contains(vSequencialProduto))
                continue;
            if (!enviarProdutos(AIdAPI, QStringLiteral("enviarProdutos"))) return;
            produtos.insert(vSequencialProduto);
        }
        // Picks up ponto_referencia_id, stored when the client was sent, for the order's body.
        openQuerys(pedidoRavex);
        if (Campo(Q_Pedido, "ped_integracao_ravex").isEmpty() && !enviarPedido(AIdAPI, QStringLiteral("enviarPedido")))
            return;
        // Read again because the rows of the product loop were opened before the products and the
        // order had their ids. Without this, an item would go with an empty produtoId to an
        // address without the order's id.
        AbreItensPedidoRavex(Q_ItemPedido);
        qint64 itens = 0;
        for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            vSequencialItemPedido = Chave(Q_ItemPedido, "sequencial_item_pedido");
            // An item that already has its id is not sent again but is still counted below, so a
            // resumed run can also reach the full count.
            if (Campo(Q_ItemPedido, "item_integracao_ravex").isEmpty() &&
                !enviarItensPedido(AIdAPI, QStringLiteral("enviarItensPedido")))
                return;
            ++itens;
        }
        // The loop has gone past the last row, but total_registro is the same on every row, so it
        // does not matter where the query stands. The order is marked once the items gone through
        // match that count.
        if (itens == Chave(Q_ItemPedido, "total_registro")) {
            // IS DISTINCT FROM also matches a null status, which <> would leave out, and a row
            // already at 'E' is not written again.
            Grava(QStringLiteral("UPDATE vorna_ven.pedido_integracao SET situacao_integracao = 'E'"
                                      " WHERE sequencial_pedido = $1 AND situacao_integracao IS DISTINCT FROM 'E'"),
                       {vSequencialPedido});
            // Completes the update above: it inserts a row just when the order has none. The order
            // matters little for the result, but after the pair at least one row of the order
            // stands at 'E'.
            Grava(QStringLiteral("INSERT INTO vorna_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido,"
                                      " situacao_pedido, situacao_integracao, nome_arquivo)"
                                      " SELECT nextval('vorna_ven.sq_pedido_integracao'), $1, 'F', 'E', 'API'"
                                      " WHERE NOT EXISTS (SELECT 1 FROM vorna_ven.pedido_integracao"
                                      " WHERE sequencial_pedido = $1)"),
                       {vSequencialPedido});
            exibirLog(QStringLiteral("Pedido %1 integrado com sucesso...").arg(pedido), clGreen);
        }
        exibirLog(QStringLiteral("...................................."), clBlack);
    }
}
