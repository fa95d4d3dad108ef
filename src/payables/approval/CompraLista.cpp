/*
 * Builds the SQL texts of the purchase-order approval and computes colours and consumption from
 * values already read; no statement is run here. Colunas supplies the select list and joins, to
 * which Bloco and TextoOrdensEntregues append their own WHERE, so both order lists have the same
 * columns. TextoOrdens joins four such blocks and filters them by the user's limits. The columns
 * ORDEM, ITEM_APROVADO, ITEM_NAO_APROVADO and SITUACAO carry the values that CorOrdem takes as
 * arguments.
 */
#include "payables/approval/CompraLista.h"

#include "platform/data/Data.h"

#include <QStringList>

namespace compra {
namespace {

// The columns every order row carries, over ORDEM_COMPRA O and FORNECEDOR F.
QString Colunas(const QString &tipo, const QString &aprovado, int largura) {
    // Eight digits and " - " take 11 characters, so a width of 40 leaves 29 for the supplier's
    // name. Width 0 means uncut.
    const QString fornecedor = "TO_CHAR(O.CODIGO_FORNECEDOR, 'FM00000000') || ' - ' || F.RAZAO_SOCIAL";
    // The text ends after the joins with a line break, ready for a WHERE. SUBTOTAL works back from
    // the total: 1150 with freight 100, IPI 50, no additions and a discount of 20 gives 1020. An
    // undecided item (APROVADO null) counts in ITEM_APROVADO; only an explicit 0 counts as not
    // approved. SITUACAO comes from the newest approval row whose priority is not 1, or 'PE' if
    // there is none. The currency is a left join, so an order without an index still shows.
    return QStringLiteral(
               "SELECT '%1' AS TIPO,\n"
               "       O.ANO_ORDEM_COMPRA || '/' || TO_CHAR(O.NUMERO_ORDEM_COMPRA, 'FM00000000') AS "
               "ANO_NUMERO_ORDEM_COMPRA,\n"
               "       O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA,\n"
               "       CASE WHEN O.ANO_PROCESSO IS NULL THEN NULL\n"
               "            ELSE O.ANO_PROCESSO || '/' || TO_CHAR(O.NUMERO_PROCESSO, 'FM00000000') END AS "
               "ANO_NUMERO_PROCESSO,\n"
               "       O.ANO_PROCESSO, O.NUMERO_PROCESSO, O.DATA_EMISSAO,\n"
               "       O.VALOR_TOTAL - O.FRETE - O.IPI - COALESCE(O.VALOR_ACRESCIMOS, 0) + "
               "COALESCE(O.VALOR_DESCONTOS, 0) AS SUBTOTAL,\n"
               "       O.FRETE, O.IPI, O.VALOR_ACRESCIMOS, O.VALOR_DESCONTOS, O.VALOR_TOTAL, "
               "O.CODIGO_FORNECEDOR,\n"
               "       O.CODIGO_EMPRESA, F.RAZAO_SOCIAL, F.ID_ENTIDADE, '%2' AS APROVADO,\n"
               "       SUBSTR(VORNA_MAT.USUARIOS_APROVA_ORDEM_COMPRA(O.ANO_ORDEM_COMPRA, "
               "O.NUMERO_ORDEM_COMPRA), 1, 100) AS NOMES,\n"
               "       O.JUSTIFICATIVA_BAIXA, IX.DESCRICAO AS MOEDA,\n"
               "       VORNA_MAT.VALOR_PREVISTO_ORDEM_COMPRA(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) AS "
               "VALOR_TOTAL_PREVISTO,\n"
               "       SUBSTR(VORNA_MAT.FAMILIA_ORDEM_COMPRA(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA), 1, "
               "100) AS FAMILIA,\n"
               "       %3 AS CODIGO_NOME_FORNECEDOR,\n"
               // The colour of the row comes with it.
               "       O.APROVADO AS ORDEM,\n"
               "       (SELECT COUNT(*) FROM VORNA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = "
               "O.ANO_ORDEM_COMPRA\n"
               "           AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND COALESCE(I.APROVADO, 1) = "
               "1) AS ITEM_APROVADO,\n"
               "       (SELECT COUNT(*) FROM VORNA_MAT.ITEM_COMPRA I WHERE I.ANO_ORDEM_COMPRA = "
               "O.ANO_ORDEM_COMPRA\n"
               "           AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND I.APROVADO = 0) AS "
               "ITEM_NAO_APROVADO,\n"
               "       COALESCE((SELECT A.SITUACAO FROM VORNA_MAT.APROVACAO_ORDEM_COMPRA A\n"
               "                  WHERE A.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND A.NUMERO_ORDEM_COMPRA = "
               "O.NUMERO_ORDEM_COMPRA\n"
               "                    AND COALESCE(A.PRIORIDADE, 0) <> 1\n"
               "                  ORDER BY A.SEQUENCIAL_APROVACAO_ORDEM DESC LIMIT 1), 'PE') AS SITUACAO\n"
               "  FROM VORNA_MAT.ORDEM_COMPRA O\n"
               "  JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
               "  LEFT JOIN VORNA_FIN.INDICE IX ON IX.CODIGO_INDICE = O.CODIGO_INDICE\n")
        .arg(tipo, aprovado,
             largura > 0 ? "SUBSTR(" + fornecedor + ", 1, " + QString::number(largura) + ")" : fornecedor);
}

// The two flags pick opposite tests (process present or null, signatures above or equal to 0), so
// an order falls into one combination only. A null signature count is read as 0, that is, pending.
// O.APROVADO must be null, so in these blocks ORDEM is always empty. Company 0 turns the company
// filter off.
QString Bloco(const QString &tipo, bool processo, bool assinada) {
    return "/* " + tipo + (assinada ? " PARCIALMENTE APROVADAS" : " PENDENTES") + " */\n" +
           Colunas(tipo, assinada ? "PA" : "PE", 40) +
           " WHERE COALESCE(O.ENVIADA, 0) = 0 AND O.CODIGO_FORNECEDOR > 0\n"
           "   AND (CAST(:codigo_empresa AS NUMERIC) = 0 OR O.CODIGO_EMPRESA = CAST(:codigo_empresa AS "
           "NUMERIC))\n"
           "   AND O.APROVADO IS NULL AND VORNA.PERMISSAO_EMPRESA(O.CODIGO_EMPRESA) = 1 AND O.WORKFLOW = 1\n"
           "   AND O.ANO_PROCESSO IS " +
           QString(processo ? "NOT NULL" : "NULL") + "\n" +
           "   AND COALESCE(VORNA_MAT.ASSINATURAS_CONTIDAS(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA), 0) " +
           (assinada ? "> 0" : "= 0") + "\n";
}

} // namespace

QString TextoOrdens(bool minimo) {
    QString t = minimo ? "SELECT /*PRG #1478 */ X.* FROM (\n" : "SELECT /*PRG #1478*/ X.* FROM (\n";
    // All four flag combinations appear once and do not overlap, so UNION ALL repeats no order.
    // The union matches columns by position, which holds because each block takes them from
    // Colunas. Each block ends in a line break, which keeps the separator on its own line.
    t += QStringList{Bloco("PC", true, false), Bloco("DI", false, false), Bloco("DI", false, true),
                     Bloco("PC", true, true)}
             .join("UNION ALL\n");
    // The limit is tested outside the union because VALOR_TOTAL_PREVISTO is an alias of the inner
    // select, which a WHERE at that level cannot use. An order whose limit comes back null is left
    // out. This function is passed the number before the year, the reverse of the order functions
    // called in Colunas.
    t += ") X\n"
         "WHERE X.VALOR_TOTAL_PREVISTO <= VORNA_MAT.VALOR_LIMITE_ORDEM_COMPRA(X.NUMERO_ORDEM_COMPRA, "
         "X.ANO_ORDEM_COMPRA,\n"
         "                                                                  X.CODIGO_EMPRESA)\n";
    // Both bounds are inclusive: with a minimum of 1000 and a limit of 5000, orders of exactly
    // 1000 and 5000 stay and 999.99 goes.
    if (minimo) t += "  AND X.VALOR_TOTAL_PREVISTO >= PKG_ALCADA.VALOR_MINIMO(X.CODIGO_EMPRESA)\n";
    // Year and number after the date give orders issued on the same day a steady sequence.
    t += "ORDER BY X.DATA_EMISSAO, X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA";
    return t;
}

// Orders already decided or sent are not filtered out here, so ORDEM can be filled and CorOrdem
// then paints the row red. TIPO and APROVADO are the constants PC and PA for every row, with or
// without a process. EXISTS keeps an order to one row even when the invoice has several delivery
// records for it. The window count repeats the total on each row, so an empty result carries no
// total.
QString TextoOrdensEntregues() {
    return "SELECT /*PRG# 3454*/ X.*, COUNT(*) OVER () AS QUANTIDADE_REGISTROS FROM (\n" +
           Colunas("PC", "PA", 0) +
           " WHERE EXISTS (SELECT 1 FROM VORNA_MAT.ORDEM_COMPRA_ENTREGUE E\n"
           "                WHERE E.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND E.NUMERO_ORDEM_COMPRA = "
           "O.NUMERO_ORDEM_COMPRA\n"
           "                  AND E.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS NUMERIC))\n"
           "   AND (CAST(:codigo_empresa AS NUMERIC) = 0 OR O.CODIGO_EMPRESA = CAST(:codigo_empresa AS "
           "NUMERIC))\n"
           "   AND O.CODIGO_FORNECEDOR > 0\n"
           "   AND VORNA_MAT.ASSINATURAS_CONTIDAS(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) > 0\n"
           "   AND O.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS P)\n"
           ") X ORDER BY X.DATA_EMISSAO, X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA";
}

QString TextoItens() {
    // NOME_USUARIO is filled only while the user still exists as a database role; the name is
    // lowered because PostgreSQL stores unquoted role names that way. TOTAL_DESCONTO is the gap
    // between price and total: 10 at 12.50 with a total of 120 gives 5. CONTADOR counts the
    // distinct decisions in the whole order and ignores nulls: items with 1, 0 and null give 2,
    // and an order with no decision gives 0.
    return QStringLiteral(
        "SELECT /*PRG #1478*/ I.*,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM PG_ROLES R WHERE R.ROLNAME = LOWER(I.USUARIO)) THEN "
        "I.USUARIO END AS NOME_USUARIO,\n"
        "       I.QUANTIDADE * I.VALOR_UNITARIO - I.VALOR_TOTAL AS TOTAL_DESCONTO, M.NOME AS NOME_MATERIAL,\n"
        "       SUBSTR(VORNA_MAT.F_UNIDADE_CONVERSAO_COMPRA(I.CODIGO_MATERIAL, O.CODIGO_FORNECEDOR, "
        "O.ANO_PROCESSO,\n"
        "              O.NUMERO_PROCESSO), 1, 3) AS UNIDADE_MEDIDA,\n"
        "       CASE I.APROVADO WHEN 1 THEN 'S' WHEN 0 THEN 'N' END AS APROVA,\n"
        "       VORNA_MAT.ESTOQUE_ATUAL(I.CODIGO_MATERIAL, LOCALTIMESTAMP, O.CODIGO_EMPRESA) AS "
        "ESTOQUE_ATUAL,\n"
        "       (SELECT COUNT(DISTINCT C.APROVADO) FROM VORNA_MAT.ITEM_COMPRA C WHERE C.ANO_ORDEM_COMPRA = "
        "I.ANO_ORDEM_COMPRA\n"
        "           AND C.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA) AS CONTADOR\n"
        "  FROM VORNA_MAT.ITEM_COMPRA I\n"
        "  JOIN VORNA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA AND "
        "O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n"
        "  JOIN VORNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        " WHERE I.ANO_ORDEM_COMPRA = CAST(:ANO_ORDEM_COMPRA AS NUMERIC)\n"
        "   AND I.NUMERO_ORDEM_COMPRA = CAST(:NUMERO_ORDEM_COMPRA AS NUMERIC)\n"
        " ORDER BY I.ID_ITEM_COMPRA");
}

QString TextoSolicitacoes() {
    // Both notes are coalesced because joining text with a null would blank the whole OBS. The
    // left joins keep a request whose cost object, commitment or employee is missing. SOLICITANTES
    // is computed from material and process, the same keys the WHERE fixes, so it repeats on each
    // row.
    return QStringLiteral(
        "SELECT /*PRG #1478*/ S.NUMERO_SOLICITACAO, S.ANO_SOLICITACAO, S.QUANTIDADE, S.AUTORIZANTE,\n"
        "       'OBSERVAÇÃO: ' || COALESCE(S.OBSERVACAO, '') || '   ||   ' || COALESCE(S.USO_INTERNO, '') AS "
        "OBS,\n"
        "       S.CODIGO_OBJETO_CUSTO_ORCAMENTO AS CODIGO_OBJETO_CUSTO, OC.DESCRICAO AS "
        "DESCRICAO_OBJETO_CUSTO,\n"
        "       S.CODIGO_EMPENHO, EM.DESCRICAO AS DESCRICAO_EMPENHO, FU.NOME AS SOLICITANTE,\n"
        "       SUBSTR(VORNA_MAT.F_SOLICITANTES_COMPRAS(S.CODIGO_MATERIAL, S.ANO_PROCESSO, "
        "S.NUMERO_PROCESSO), 1, 100) AS SOLICITANTES\n"
        "  FROM VORNA_MAT.SOLICITACAO_COMPRA S\n"
        "  LEFT JOIN VORNA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO_ORCAMENTO\n"
        "  LEFT JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = S.CODIGO_EMPENHO\n"
        "  LEFT JOIN VORNA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO\n"
        " WHERE S.CODIGO_MATERIAL = CAST(:MATERIAL AS NUMERIC)\n"
        "   AND S.ANO_PROCESSO = CAST(:ANO AS NUMERIC) AND S.NUMERO_PROCESSO = CAST(:NUMERO AS NUMERIC)\n"
        " ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO");
}

// The tests run in order, and red is also the fallback. With an empty ordem and situation "S", 3
// approved and 0 refused items give blue, 3 and 1 give purple, and 0 and 4 fall through to red.
// Undecided items arrive counted as approved, so a fresh order at "PE" is black.
ui::TColor CorOrdem(const QString &ordem, qint64 itemAprovado, qint64 itemNaoAprovado,
                    const QString &situacao) {
    if (!ordem.trimmed().isEmpty()) return ui::clRed;
    if (itemAprovado > 0 && situacao == "S") return itemNaoAprovado == 0 ? ui::clBlue : ui::clPurple;
    if (itemAprovado > 0 && situacao == "PE") return ui::clBlack;
    return ui::clRed;
}

ui::TColor CorItem(const QVariant &aprovado) {
    return !aprovado.isNull() && aprovado.toDouble() == 0 ? ui::clRed : ui::clBlack;
}

Consumo ConsumoSeisMeses(const QList<QPair<QDate, double>> &meses, const QDate &hoje) {
    static const char *const nomes[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                        "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    Consumo c;
    double soma = 0;
    // Starts on the current month and steps back before each use, so that month itself is left
    // out. For 15 March 2024 the walk goes from FEV/2024 to SET/2023, with addMonths carrying the
    // year.
    QDate mes(hoje.year(), hoje.month(), 1);
    for (int i = 0; i < 6; ++i) {
        mes = mes.addMonths(-1);
        double q = 0;
        // Matches on year and month only, and adds up entries that fall in the same month. A month
        // without entries stays at 0 and is still written.
        for (const auto &m : meses)
            if (m.first.year() == mes.year() && m.first.month() == mes.month()) q += m.second;
        soma += q;
        // The separator follows each month, so the text also ends in " - ".
        c.texto += QStringLiteral("%1/%2: %3 - ")
                       .arg(QLatin1String(nomes[mes.month() - 1]))
                       .arg(mes.year())
                       .arg(data::FormatFloat("##,###,###,##0.00", q));
    }
    // The divisor is fixed at six, so empty months pull the average down: 60 in a single month
    // gives 10.
    c.media = soma / 6;
    return c;
}

} // namespace compra
