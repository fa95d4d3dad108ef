/*
 * Reads one stored document with two SQL statements and hands it to the webhook connection as
 * JSON. ConsultasDoTipo picks a header and an item statement by kind, both over the same joins and
 * bound to the same key, and Itens gives the item statements one column layout whatever tables
 * feed them. Post_Reclassificacao then goes in a fixed order: check that the resource is enabled,
 * run the header, run the items, nest the items under the header's fields, wrap that in the
 * envelope and send. Each step can end the run early, and its outcome goes back to the caller as
 * text.
 */
#include "integrations/registry/Webhooks_API_Reclassificacao.h"

#include "integrations/registry/Webhooks_API_Conn.h"

namespace integracoes {

namespace {

const char *const kApi = "QuorvaneWebhooks";
const char *const kRecurso = "Reclassificacao";

// The item columns, in the order the document carries them; both addresses
// are a blank and the destination warehouse is the origin's.
QString Itens(const QString &origem, const QString &destino, const QString &almoxarifado, const QString &quantidade,
              const QString &peso, const QString &corpo) {
    // The condition on %1 and %2 is appended straight after corpo, so corpo must end inside an
    // open WHERE clause. It drops rows whose origin and destination are the same product, and also
    // those where either is NULL. The six-argument arg() replaces the markers in one pass, so text
    // brought in by corpo is not searched for markers again. ORDER BY 1, 4 counts output columns:
    // the origin product, then the destination product, so moving a column changes the sort.
    return QStringLiteral("SELECT %1 AS codigo_produto_origem, %3 AS codigo_almoxarifado_origem,"
                          "       ' ' AS id_endereco_origem, %2 AS codigo_produto_destino,"
                          "       %3 AS codigo_almoxarifado_destino, ' ' AS id_endereco_destino,"
                          "       %4 AS quantidade, %5 AS peso %6"
                          "   AND %1 <> %2"
                          " GROUP BY %1, %2, %3 ORDER BY 1, 4")
        .arg(origem, destino, almoxarifado, quantidade, peso, corpo);
}

// Both texts bind the same key. An empty cabecalho means that the kind is unknown.
struct Consultas {
    QString cabecalho, itens;
};

// The statements of each kind of document (the kind only picks one of these
// texts); the key is the parameter :id_reclassificacao.
Consultas ConsultasDoTipo(const QString &tipo) {
    // a product whose material has an item type in the EFD books
    const QString comEfd = QStringLiteral(
        "JOIN vorna_ven.produto %1 ON %1.codigo_produto = %2"
        " JOIN vorna_mat.material %1m ON %1m.codigo_material = %1.codigo_material AND %1m.tipo_item_efd IS NOT NULL");
    // The key is a production table here, and only one whose operacao is 'C' qualifies. The alias
    // pl also yields plm for the material, since comEfd appends an m to the alias it is given.
    if (tipo == "OP") {
        const QString origem = QStringLiteral(
            " FROM vorna_pcp.tabela_pcp t"
            " JOIN vorna_pcp.ordem_producao o ON o.id_ordem_producao = t.id_ordem_producao"
            " JOIN vorna_pcp.tabela_pcp_item i ON i.id_tabela_pcp = t.id_tabela_pcp"
            " JOIN vorna_pcp.lote l ON l.id_tabela_pcp_item = i.id_tabela_pcp_item ") +
                               comEfd.arg("pl", "l.codigo_produto") +
                               QStringLiteral(" WHERE t.id_tabela_pcp = :id_reclassificacao AND t.operacao = 'C'");
        // The joins give a row per lot; DISTINCT folds them back into the document, so key 123
        // gives "OP123". The item statement keeps the lots apart until its GROUP BY, which makes
        // COUNT(*) the number of lots and SUM(l.peso) their weight.
        return {QStringLiteral("SELECT DISTINCT t.codigo_empresa, t.data_criacao AS data,"
                               "       'OP' || t.id_tabela_pcp AS documento") +
                    origem + QStringLiteral(" ORDER BY data, documento"),
                Itens("o.codigo_produto", "i.codigo_produto", "l.codigo_almoxarifado", "COUNT(*)", "SUM(l.peso)",
                      origem)};
    }
    if (tipo == "FAT") {
        // Here the key is the load manifest, which may gather several orders. The item's entry
        // movement supplies the destination product and the lot supplies the origin.
        const QString origem =
            QStringLiteral(" FROM vorna_ven.pedido pe"
                           " JOIN vorna_ven.item_pedido ip ON ip.sequencial_pedido = pe.sequencial_pedido"
                           " JOIN vorna_mat.movimento_estoque me ON me.id_movimento_estoque = ip.id_movimento_entrada ") +
            comEfd.arg("pm", "me.codigo_produto") +
            QStringLiteral(" JOIN vorna_pcp.lote l ON l.id_item_pedido = ip.sequencial_item_pedido"
                           " WHERE pe.sequencial_romaneio = :id_reclassificacao");
        // Orders of one manifest with different issue dates remain separate rows after DISTINCT.
        // Post_Reclassificacao never advances the header, so the ORDER BY decides which date is
        // sent: the earliest.
        return {QStringLiteral("SELECT DISTINCT pe.codigo_empresa, pe.data_emissao AS data,"
                               "       'ROM' || pe.sequencial_romaneio AS documento") +
                    origem + QStringLiteral(" ORDER BY data, documento"),
                Itens("l.codigo_produto", "me.codigo_produto", "l.codigo_almoxarifado", "COUNT(*)", "SUM(l.peso)",
                      origem)};
    }
    if (tipo == "NF") {
        // each reception item of the invoice with the largest material, among
        // the invoice's items, of its composition parents or of itself
        const QString recebido = QStringLiteral(
            "SELECT ri.*, p.codigo_material AS material_recebido, p.conta_por_composicao,"
            "       (SELECT MAX(pp.codigo_material)"
            "          FROM vorna_ven.produto pp"
            "          JOIN vorna_mat.item_entrada ie ON ie.sequencial_nota_entrada = n.sequencial_nota_entrada"
            "                                        AND ie.codigo_material = pp.codigo_material"
            "         WHERE pp.codigo_produto = ri.codigo_produto"
            "            OR pp.codigo_produto IN (SELECT c.codigo_produto_pai FROM vorna_ven.composicao_produto c"
            "                                      WHERE c.codigo_produto_filho = ri.codigo_produto)) AS material_pai,"
            "       n.codigo_empresa, n.data_entrada, n.sequencial_nota_entrada"
            "  FROM vorna_mat.nota_entrada n"
            "  JOIN vorna_mat.recepcao_produto r ON r.nota_entrada = n.nota_entrada AND r.serie = n.serie"
            "                                   AND r.codigo_fornecedor = n.codigo_fornecedor"
            "  JOIN vorna_mat.recepcao_produto_item ri ON ri.id_recepcao_produto = r.id_recepcao_produto"
            "  JOIN vorna_ven.produto p ON p.codigo_produto = ri.codigo_produto"
            " WHERE n.sequencial_nota_entrada = :id_reclassificacao");
        // A product counted by composition contributes the sum of its components' quantities, or 0
        // without any. Other rows contribute their own quantity, but 1 when it is zero or NULL, or
        // when the configuration flag is 0; a missing configuration row counts as flag 1. Rows of
        // 5, 0 and NULL therefore give 5 + 1 + 1 = 7 with the flag at 1, and 3 with it at 0.
        const QString quantidade = QStringLiteral(
            "SUM(CASE WHEN x.conta_por_composicao = 1 THEN"
            "           (SELECT COALESCE(SUM(c.quantidade), 0) FROM vorna_ven.composicao_produto c"
            "             WHERE c.codigo_produto_pai = x.codigo_produto)"
            "         WHEN COALESCE((SELECT conta_quantidade_expedicao FROM vorna.config_vorna LIMIT 1), 1) = 0"
            "           OR COALESCE(x.quantidade, 0) = 0 THEN 1"
            "         ELSE x.quantidade END)");
        // The header asks only for a material_pai, while the items also need it to differ from the
        // received material. An invoice whose materials all match therefore has a header but no
        // items.
        return {QStringLiteral("SELECT DISTINCT x.codigo_empresa, x.data_entrada AS data,"
                               "       'NE' || x.sequencial_nota_entrada AS documento FROM (") +
                    recebido + QStringLiteral(") x WHERE x.material_pai IS NOT NULL ORDER BY data, documento"),
                Itens("x.material_pai", "x.material_recebido", "x.codigo_almoxarifado", quantidade, "SUM(x.peso)",
                      " FROM (" + recebido + ") x WHERE x.material_pai IS NOT NULL")};
    }
    if (tipo == "EP") {
        const QString origem = QStringLiteral(
            " FROM vorna_pcp.tabela_pcp t"
            " JOIN vorna_pcp.ordem_producao o ON o.id_tabela_pcp = t.id_tabela_pcp"
            " JOIN vorna_ven.produto po ON po.codigo_produto = o.codigo_produto"
            " JOIN vorna_ven.composicao_produto c ON c.codigo_produto_pai = o.codigo_produto"
            " JOIN vorna_ven.produto pf ON pf.codigo_produto = c.codigo_produto_filho"
            " JOIN vorna_pcp.pesagem_desossa d ON d.id_ordem_producao = o.id_ordem_producao"
            "                                 AND d.codigo_produto = c.codigo_produto_filho"
            " WHERE t.id_tabela_pcp = :id_reclassificacao");
        // EXISTS instead of a join keeps one row per weighing: with two matching movements a join
        // would double both COUNT(*) and SUM(d.peso). The condition is added to the items only, so
        // a document without such a movement still passes the header and ends in the message about
        // missing items.
        const QString movimento = QStringLiteral(
            " AND EXISTS (SELECT 1 FROM vorna_mat.movimento_estoque me"
            "               JOIN vorna_mat.tipo_movimento_estoque tm"
            "                 ON tm.id_tipo_movimento_estoque = me.id_tipo_movimento_estoque"
            "              WHERE tm.classificacao = 'R' AND me.operacao = 'S'"
            "                AND me.quantidade > 0 AND me.quantidade_secundaria > 0"
            "                AND me.codigo_produto = c.codigo_produto_filho"
            "                AND me.id_pesagem_desossa = d.id_pesagem_desossa)");
        return {QStringLiteral("SELECT DISTINCT t.codigo_empresa, t.data_criacao AS data,"
                               "       'EP' || t.id_tabela_pcp AS documento") +
                    origem + QStringLiteral(" ORDER BY data, documento"),
                Itens("pf.codigo_material", "o.codigo_produto", "po.codigo_almoxarifado", "COUNT(*)", "SUM(d.peso)",
                      origem + movimento)};
    }
    // An unknown kind gives empty statements, which Post_Reclassificacao answers with "OK" without
    // querying.
    return {};
}

} // namespace

QString TReclassificacao::Post_Reclassificacao(const QString &AId_Reclassificacao, const QString &AOperacao,
                                               const QString &ATipoReclassificacao, const QString &AJsonRetorno) {
    // The connection is created inside the try because its constructor raises when it cannot open.
    try {
        TConexao conexao;
        if (!conexao.RecursoHabilitado(kApi, kRecurso)) return QStringLiteral("OK");
        const Consultas sql = ConsultasDoTipo(ATipoReclassificacao);
        if (sql.cabecalho.isEmpty()) return QStringLiteral("OK");
        // Surrounding blanks are accepted, so " 123 " binds 123. A key that is not a number, such
        // as "12A", binds 0 and goes through the same header lookup.
        bool numero = false;
        const qlonglong chave = AId_Reclassificacao.trimmed().toLongLong(&numero);

        data::TQuery cabecalho;
        cabecalho.SetSQLText(sql.cabecalho);
        cabecalho.ParamByName("id_reclassificacao").SetValue(numero ? chave : 0);
        cabecalho.Open();
        // No header means nothing to send and counts as success, whereas a header without items is
        // reported as an error further down.
        if (cabecalho.IsEmpty()) return QStringLiteral("OK");

        data::TQuery itens;
        itens.SetSQLText(sql.itens);
        itens.ParamByName("id_reclassificacao").SetValue(numero ? chave : 0);
        itens.Open();
        if (itens.IsEmpty())
            return QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") +
                   AId_Reclassificacao;

        // Without a registered path this is "Reclassificacao" itself.
        const QString servico = conexao.RetornaNomeServico(kApi, kRecurso);
        JsonOrdenado dados = JsonDaLinha(cabecalho);
        JsonOrdenado lista = JsonOrdenado::Lista();
        for (itens.First(); !itens.Eof(); itens.Next())
            lista.Append(JsonDaLinha(itens));
        // The list is attached after the loop has filled it, next to the company, date and
        // document number taken from the header row.
        dados.Add("itens", lista);
        JsonOrdenado documento =
            conexao.RetornaHeadJson("Reclassificacao", conexao.RetornaOperacao(AOperacao), AId_Reclassificacao);
        documento.Add("dados", dados);

        int status = 0;
        // The fixed "I" selects the HTTP method, so updates and deletions go out by the same
        // method as insertions. The real operation travels in the envelope and, as AOperacao, in
        // the log. The HTTP status is not passed on; the caller has only the returned text to go
        // by.
        return conexao.RequestJson(kApi, "I", servico, AId_Reclassificacao, documento, status, AOperacao,
                                   AJsonRetorno);
    } catch (const data::Exception &e) {
        // RequestJson has already logged its own failures when they arrive here. Failures of the
        // connection or of the two queries come back the same way, as plain text.
        return e.Message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace integracoes
