/*
 * Shows the payable titles in a filtered grid and holds the rules for creating, changing, deleting
 * and printing them. One table of columns yields the select, insert and update statements, and the
 * select carries tagged conditions that are switched on or off just before each open. The filter
 * controls set parameters, the before-open handler turns them into active conditions, and the grid
 * shows the result. New, change and delete hand the same dataset to the detail form, so edits made
 * there come back through the dataset handlers here. Receipts and the printed list read the open
 * dataset and put its cursor back afterwards.
 */
#include "payables/titles/U_Titulo_Pagar.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/Consultas.h"
#include "frame/forms/C_BaseComum.h"
#include "payables/titles/RegrasTituloPagar.h"
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "platform/report/Report.h"

#include <QScopeGuard>

#include <memory>

using namespace ui;
using data::Currency;
using titulos::Consulta;
using titulos::Inteiro;

// Null until FormCreate sets it, and null again once the form it points to is destroyed.
TF_Titulo_Pagar *F_Titulo_Pagar = nullptr;

namespace {

// Stored columns of the title: whether the insert and the update write them.
struct Coluna {
    // The name serves as column of TITULO_PAGAR, as field of the list and, after a colon, as
    // parameter of the statements, so all three must stay spelled alike.
    const char *nome;
    // Both false means the column is read into the list but no save from here writes it, as with
    // DATA_BAIXA and VALOR_PAGO.
    bool insere, altera;
};
// The select reads all rows of this table, the insert and the update take those with their flag
// set. A key such as SEQUENCIAL_NOTA_ENTRADA has true and false: it is given once, when the title
// is created, and a later change leaves it alone. A further stored column needs a row here, and a
// flag for each statement that is to write it.
const Coluna kColunas[] = {
    {"SEQUENCIAL_TITULO_PAGAR", true, false},
    {"CODIGO_EMPRESA", true, true},
    {"CODIGO_EMPRESA_LOCAL", true, true},
    {"CODIGO_FORNECEDOR", true, true},
    {"CODIGO_CLIENTE", false, false},
    {"CODIGO_FAVORECIDO", true, true},
    {"ID_CONTA_CORRENTE_ENTIDADE", true, true},
    {"RAZAO_SOCIAL_FAVORECIDO", true, true},
    {"TIPO_PESSOA_FAVORECIDO", true, true},
    {"CNPJ_CPF_FAVORECIDO", true, true},
    {"CODIGO_REPRESENTANTE", false, false},
    {"NUMERO_TITULO", true, true},
    {"NUMERO_TITULO_BANCO", true, true},
    {"SEQUENCIAL_ESPECIE_TITULO", true, true},
    {"ORIGEM", true, true},
    {"DOCUMENTO", true, true},
    {"ID_CONTRATO", true, true},
    {"ID_CONTRATO_CAMBIO", true, true},
    {"DATA_EMISSAO", true, true},
    {"DATA_VENCIMENTO_ORIGINAL", true, true},
    {"DATA_VENCIMENTO", true, true},
    {"DATA_DESCONTO", true, true},
    {"VALOR", true, true},
    {"CODIGO_INDICE", true, true},
    {"MULTA", true, true},
    {"JUROS_MULTA", true, true},
    {"MORA_DIARIA", true, true},
    {"JUROS_MORA", true, true},
    {"VALOR_JUROS", true, true},
    {"DESCONTO", true, true},
    {"TIPO_DESCONTO", true, true},
    {"DESCONTO_DIARIO", true, true},
    {"ABATIMENTO", true, true},
    {"DESPESAS", true, true},
    {"TAXA_BOLETO", true, true},
    {"VALOR_CARTEIRA", true, true},
    {"CODIGO_BANCO", true, true},
    {"CODIGO_OBJETO_CUSTO", true, true},
    {"CODIGO_EMPENHO", true, true},
    {"OBSERVACAO", true, true},
    {"OBSERVACAO_PAGFOR", true, true},
    {"MODALIDADE_PAGAMENTO", true, true},
    {"CODIGO_BANCO_FORNECEDOR", true, true},
    {"CODIGO_AGENCIA_FORNECEDOR", true, true},
    {"DIGITO_AGENCIA_FORNECEDOR", true, true},
    {"CONTA_CORRENTE_FORNECEDOR", true, true},
    {"DIGITO_CONTA_FORNECEDOR", true, true},
    {"TIPO_CONTA", true, true},
    {"TIPO_DOCUMENTO", true, true},
    {"FINALIDADE_DOC", true, true},
    {"INSTRUCAO", true, true},
    {"NOSSO_NUMERO", true, true},
    {"CARTEIRA", true, true},
    {"FATOR_VENCIMENTO", true, true},
    {"VALOR_DOCUMENTO", true, true},
    {"CAMPO_LIVRE", true, true},
    {"DIGITO_CODIGO_BARRA", true, true},
    {"ANO_NOSSO_NUMERO", false, false},
    {"DATA_FECHAMENTO_CAMBIO", true, true},
    {"VALOR_FECHAMENTO_CAMBIO", true, true},
    {"SEQUENCIAL_NOTA_ENTRADA", true, false},
    {"ID_ADIANTAMENTO_FORNECEDOR", true, false},
    {"SEQUENCIAL_ROMANEIO", true, false},
    {"CODIGO_USUARIO", true, false},
    {"USUARIO_CRIACAO", true, true},
    {"COMPRA_GADO_APROVADA", true, true},
    {"ID_BOLETIM_OCORRENCIA_DEV", true, true},
    {"ID_BOLETIM_OCORRENCIA_GNRE", true, true},
    {"SEQUENCIAL_TRIBUTACAO_ENTRADA", true, true},
    {"ID_CTE_VIAGEM", true, true},
    {"DATA_BAIXA", false, false},
    {"VALOR_PAGO", false, false},
    {"USUARIO_BAIXA", false, false},
    {"CODIGO_TIPO_BAIXA", false, false},
    {"SITUACAO_APROVACAO", false, false},
    {"USUARIO_APROVACAO_PAGTO", false, false},
    {"DATA_APROVACAO_PAGTO", false, false},
    {"USUARIO_REDIRECIONAMENTO", false, false},
    {"DATA_REDIRECIONAMENTO", false, false},
    {"STATUS_PAGFOR", false, false},
    {"DATA_BAIXA_PAGFOR", false, false},
    {"PEDIDO_CHEQUE", false, false},
    {"FINALIDADE_CHEQUE", false, false},
    {"FINALIDADE_TITULO", false, false},
    {"JUSTIFICATIVA", false, false},
    {"DATA_CRIACAO", false, false},
    {"DATA_INTEGRACAO", false, false},
    {"DATA_ENVIO", false, false},
    {"EXCLUIR_FLUXO_CAIXA", false, false},
    {"TITULO_ICMS_FRETE", false, false},
    {"PAGAMENTO_ANTECIPADO_LIBERADO", false, false},
    {"ID_INTEGRACAO_CONTABIL", false, false},
    {"NUMERO_RECNO_DATAFLEX", false, false},
};

// Picks out the date columns that are cast to a plain date, so a time part in the field does not
// reach the statement. Other date columns, such as DATA_FECHAMENTO_CAMBIO, pass as bound.
bool EDatas(const QString &c) {
    return c == QLatin1String("DATA_EMISSAO") || c == QLatin1String("DATA_VENCIMENTO_ORIGINAL") ||
           c == QLatin1String("DATA_VENCIMENTO") || c == QLatin1String("DATA_DESCONTO");
}
// Charges stored as 0 when empty.
bool ZeroQuandoVazio(const QString &c) {
    // Holds for insert and update alike: clearing MULTA on the screen stores 0, not null, so sums
    // and comparisons on these columns meet no null coming from here.
    static const QStringList z = {"MULTA",           "MORA_DIARIA", "ABATIMENTO", "DESPESAS",
                                  "DESCONTO_DIARIO", "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS"};
    return z.contains(c);
}

// The value an insert or update statement writes for a column.
QString Valor(const QString &c, bool insercao) {
    // The first matching rule wins and the plain parameter is what remains. DATA_EMISSAO gives
    // CAST(:DATA_EMISSAO AS date), MULTA gives COALESCE(CAST(:MULTA AS numeric), 0), and DOCUMENTO
    // gives just :DOCUMENTO.
    const QString p = QLatin1Char(':') + c;
    if (EDatas(c)) return QStringLiteral("CAST(%1 AS date)").arg(p);
    if (ZeroQuandoVazio(c)) return QStringLiteral("COALESCE(CAST(%1 AS numeric), 0)").arg(p);
    // An empty bank number is stored as a single dot, so a search for titles without one has to
    // look for the dot and not for null.
    if (c == QLatin1String("NUMERO_TITULO_BANCO"))
        return QStringLiteral("COALESCE(CAST(%1 AS varchar), '.')").arg(p);
    // Zero replaces null only when the title is inserted; an update writes null when the field is
    // empty.
    if (insercao && c == QLatin1String("VALOR_DOCUMENTO"))
        return QStringLiteral("COALESCE(CAST(%1 AS numeric), 0)").arg(p);
    // The reverse case: an update turns an empty value into 0, while an insert passes it as it is.
    // Q_TituloPagarAfterInsert has already put zero in the field of a new title.
    if (!insercao && c == QLatin1String("VALOR_FECHAMENTO_CAMBIO"))
        return QStringLiteral("COALESCE(CAST(%1 AS numeric), 0)").arg(p);
    return p;
}

// Returns the statement as two lines. Names and values are gathered in the same pass over
// kColunas, so the nth value always belongs to the nth column.
QStringList InsertTitulo() {
    QStringList cols, vals;
    for (const Coluna &c : kColunas)
        if (c.insere) {
            cols << QString::fromLatin1(c.nome);
            vals << Valor(QString::fromLatin1(c.nome), true);
        }
    return {QStringLiteral("INSERT INTO VORNA_FIN.TITULO_PAGAR (") + cols.join(QStringLiteral(", ")) +
                QStringLiteral(")"),
            QStringLiteral("VALUES (") + vals.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

// Builds one assignment per column flagged for update. All of them are written on each save,
// changed or not, which is why Q_TituloPagarAfterEdit first refreshes the due date from the table.
QStringList UpdateTitulo() {
    QStringList sets;
    for (const Coluna &c : kColunas) {
        if (!c.altera) continue;
        const QString n = QString::fromLatin1(c.nome);
        if (n == QLatin1String("OBSERVACAO"))
            // the list holds the first 255 characters: the column is written
            // only when the remark was changed, so a longer one stays whole
            sets << QStringLiteral("OBSERVACAO = CASE WHEN CAST(:OBSERVACAO AS varchar) IS DISTINCT FROM "
                                   "CAST(:OLD_OBSERVACAO AS varchar) THEN CAST(:OBSERVACAO AS varchar) ELSE "
                                   "OBSERVACAO END");
        else
            sets << n + QStringLiteral(" = ") + Valor(n, false);
    }
    // The OLD_ parameter carries the key the row had when it was read, so the statement finds the
    // stored row by it. The key itself is not among the assigned columns.
    return {QStringLiteral("UPDATE VORNA_FIN.TITULO_PAGAR SET ") + sets.join(QStringLiteral(", ")),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}

QString Regiao(const QString &nome, const QString &condicao) {
    return QStringLiteral("/*%1(I)*/ %2 /*%1(F)*/").arg(nome, condicao);
}

// Names every region of the query, CRITERIO-00 to CRITERIO-13 for the search fields and the
// lettered ones for the other filters. A region added to the text must be added here too:
// otherwise it is not switched off before an open and goes on filtering.
QStringList TodasRegioes() {
    QStringList r;
    for (int i = 0; i <= 13; ++i)
        r << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const char *n : {"A", "B", "C", "D", "E", "U", "U2", "R", "F"})
        r << QStringLiteral("CRITERIO-") + QString::fromLatin1(n);
    return r;
}

// Text made of blanks counts as no value, like null.
bool TemValor(const data::TField &f) {
    return !f.IsNull() && !f.AsString().trimmed().isEmpty();
}

} // namespace

// Builds the list's SELECT as lines of text: the stored columns from kColunas, the derived
// columns, the joins, and then the tagged conditions. The constructor loads it into the query and
// FormCreate keeps a copy as the starting text of each search. The text is not meant to run as
// returned: with every region live, A wants an open title and D a settled one, so no row would
// match.
QStringList TextoConsultaTituloPagar() {
    QStringList colunas;
    for (const Coluna &c : kColunas) {
        const QString n = QString::fromLatin1(c.nome);
        // Only the start of the remark is read. UpdateTitulo relies on this cut when it compares
        // the old and the new text.
        colunas << (n == QLatin1String("OBSERVACAO")
                        ? QStringLiteral("SUBSTR(T.OBSERVACAO, 1, 255) AS OBSERVACAO")
                        : QStringLiteral("T.") + n);
    }
    // The joined subselects are grouped by title key, so each adds at most one row and a title
    // appears once. Dropping a GROUP BY, or joining the child tables directly, would repeat titles
    // and inflate the printed totals. Index, kind and both companies are inner joins: a title
    // without a match in one of them is not listed. Supplier, client, bank and the rest are left
    // joins and may be missing.
    QStringList l;
    // VALOR_ABERTO is the value less rebate and settlements counted up to :HOJE, never below zero:
    // 1000.00 with a rebate of 50.00 and 300.00 settled leaves 650.00, and a title with DATA_BAIXA
    // shows 0. VALOR_TITULO multiplies a title in another currency by its contract rate, or by the
    // index rate when there is none: 100.00 at 5.20 gives 520.00. The client's name and document
    // come before the supplier's when the title has a client.
    l << QStringLiteral("SELECT /*PRG #4043*/ ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(",")
      << QStringLiteral("  E.CODIGO_ESPECIE, E.DESCRICAO AS DESCRICAO_ESPECIE_TITULO,")
      << QStringLiteral("  COALESCE(CLI.RAZAO_SOCIAL, F.RAZAO_SOCIAL) AS RAZAO_SOCIAL_FORNECEDOR,")
      << QStringLiteral("  COALESCE(CLI.CGC, F.CGC) AS CGC_FORNECEDOR,")
      << QStringLiteral("  COALESCE(CLI.TIPO_PESSOA, F.TIPO_PESSOA) AS TIPO_PESSOA_FORNECEDOR,")
      << QStringLiteral("  COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) AS CODIGO_CLIENTE_FORNECEDOR,")
      << QStringLiteral("  F.NOME_FANTASIA AS NOME_FANTASIA_FORNECEDOR,")
      << QStringLiteral("  SUBSTR(COALESCE(CLI.RAZAO_SOCIAL, F.RAZAO_SOCIAL), 1, 40) AS FAVORECIDO,")
      << QStringLiteral("  FAV.RAZAO_SOCIAL AS RAZAO_FAVORECIDO, EMP.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,")
      << QStringLiteral("  LOC.RAZAO_SOCIAL AS RAZAO_SOCIAL_LOCAL, B.NOME AS NOME_BANCO,")
      << QStringLiteral("  I.MASCARA, I.CIFRA, I.DESCRICAO AS DESCRICAO_INDICE,")
      << QStringLiteral("  F.CODIGO_BANCO AS CODIGO_BANCO_F, F.CODIGO_AGENCIA AS CODIGO_AGENCIA_F,")
      << QStringLiteral(
             "  F.DIGITO_AGENCIA AS DIGITO_AGENCIA_F, F.CONTA_CORRENTE_FORNECEDOR AS CONTA_CORRENTE_F,")
      << QStringLiteral("  F.DIGITO_CONTA_CORRENTE AS DIGITO_CONTA_CORRENTE_F,")
      << QStringLiteral("  CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado'")
      << QStringLiteral("       WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END AS SITUACAO,")
      << QStringLiteral("  CASE WHEN T.TIPO_DESCONTO = 'V' THEN '$' ELSE '%' END AS DESC_TIPO_DESCONTO,")
      << QStringLiteral("  CASE WHEN T.ID_CONTRATO_CAMBIO IS NULL THEN 0 ELSE 1 END AS CONTRATO_CAMBIO,")
      << QStringLiteral("  COALESCE(CC.VALOR_CAMBIO, I.COTACAO) AS VALOR_CAMBIO,")
      << QStringLiteral("  I.COTACAO AS COTACAO_HOJE,")
      << QStringLiteral("  TO_CHAR(CAST(:HOJE AS date), 'DD/MM/YYYY') || ' - ' ||")
      << QStringLiteral("    TO_CHAR(I.COTACAO, 'FM9999990D000') AS COTACAO_DIA,")
      << QStringLiteral("  CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL")
      << QStringLiteral("       THEN T.VALOR * COALESCE(CC.VALOR_CAMBIO, I.COTACAO)")
      << QStringLiteral("       ELSE T.VALOR END AS VALOR_TITULO,")
      << QStringLiteral("  VA.VALOR AS VALOR_LIQUIDO,")
      << QStringLiteral("  CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 0")
      << QStringLiteral(
             "       ELSE GREATEST(T.VALOR - COALESCE(T.ABATIMENTO, 0) - COALESCE(BX.BAIXADO_DATA, 0), 0)")
      << QStringLiteral("  END AS VALOR_ABERTO,")
      << QStringLiteral("  CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL")
      << QStringLiteral(
             "       THEN ROUND(T.VALOR - ROUND(COALESCE(BX.LIQUIDADO_DATA, 0), 2) * I.COTACAO, 2)")
      << QStringLiteral("       ELSE VA.VALOR END AS VALOR_ATUALIZADO,")
      << QStringLiteral("  CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL")
      << QStringLiteral("       THEN T.VALOR - ROUND(COALESCE(BX.LIQUIDADO_DATA, 0), 2)")
      << QStringLiteral(
             "       ELSE ROUND(VA.VALOR / NULLIF(I.COTACAO, 0), 2) END AS VALOR_ATUALIZADO_DOLAR,")
      << QStringLiteral("  ROUND(COALESCE(BX.LIQUIDADO_DATA, 0), 2) AS VALOR_LIQUIDO_DOLAR,")
      << QStringLiteral("  T.VALOR AS VALOR_TOTAL,")
      << QStringLiteral("  AP.USUARIO_VISTO, TO_CHAR(AP.DATA_VISTO, 'DD/MM/YYYY HH24:MI:SS') AS DATA_VISTO,")
      << QStringLiteral(
             "  AP.USUARIO_APROVACAO, TO_CHAR(AP.DATA_APROVACAO, 'DD/MM/YYYY HH24:MI:SS') AS DATA_APROVACAO,")
      << QStringLiteral("  COALESCE(AP.EXISTE_VISTO, 0) AS EXISTE_VISTO, COALESCE(AP.EXISTE_APROVACAO, 0) AS "
                        "EXISTE_APROVACAO,")
      << QStringLiteral(
             "  TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') AS DATA_HORA_REDIRECIONAMENTO,")
      << QStringLiteral("  CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM "
                        "VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE")
      << QStringLiteral(
             "    WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)")
      << QStringLiteral("    THEN 1 ELSE 0 END AS RETORNO,")
      << QStringLiteral(
             "  MO.DESCRICAO_MODALIDADE_PAGAMENTO, PG.CODIGO_BANCO_PAGAMENTO, PG.CODIGO_AGENCIA_PAGAMENTO,")
      << QStringLiteral("  PG.NUMERO_CONTA_PAGAMENTO, PG.DOCUMENTO_PAGAMENTO,")
      << QStringLiteral(
             "  OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE,")
      << QStringLiteral("  FAV.CGC AS CGC_FAVORECIDO,")
      << QStringLiteral("  COALESCE(CAST(CCE.CODIGO_BANCO AS varchar), FAV.CODIGO_BANCO) || '-' || "
                        "COALESCE(BF.NOME, '') AS BANCO_FAV,")
      << QStringLiteral("  COALESCE(CCE.AGENCIA, FAV.CODIGO_AGENCIA) || '-' || COALESCE(CCE.DIGITO_AGENCIA, "
                        "FAV.DIGITO_AGENCIA, '')")
      << QStringLiteral("    AS CODIGO_AGENCIA_FAV,")
      << QStringLiteral(
             "  COALESCE(CCE.CONTA, FAV.CONTA_CORRENTE_FORNECEDOR) || '-' || COALESCE(CCE.DIGITO_CONTA,")
      << QStringLiteral("    FAV.DIGITO_CONTA_CORRENTE, '') AS CONTA_CORRENTE_FAV,")
      << QStringLiteral(
             "  COALESCE(CCE.TIPO_PESSOA_FAVORECIDO, FAV.TIPO_PESSOA) AS TIPO_PESSOA_FAVORECIDO_CCE,")
      << QStringLiteral("  COALESCE(CAST(CCE.CODIGO_BANCO AS varchar), FAV.CODIGO_BANCO) AS "
                        "CODIGO_BANCO_FAVORECIDO_CCE,")
      << QStringLiteral("  COALESCE(CCE.CONTA, FAV.CONTA_CORRENTE_FORNECEDOR) AS CONTA_FAVORECIDO_CCE,")
      << QStringLiteral(
             "  COALESCE(CCE.DIGITO_CONTA, FAV.DIGITO_CONTA_CORRENTE) AS DIGITO_CONTA_FAVORECIDO_CCE,")
      << QStringLiteral("  COALESCE(CCE.AGENCIA, FAV.CODIGO_AGENCIA) AS AGENCIA_FAVORECIDO_CCE,")
      << QStringLiteral("  COALESCE(CCE.DIGITO_AGENCIA, FAV.DIGITO_AGENCIA) AS DIGITO_AGENCIA_CCE,")
      << QStringLiteral("  CAST(:ABERTO AS varchar) AS P_ABERTO, CAST(:VENCIDO AS varchar) AS P_VENCIDO,")
      << QStringLiteral("  CAST(:LIQUIDADO AS varchar) AS P_LIQUIDADO, CAST(:CHAVE AS numeric) AS P_CHAVE,")
      << QStringLiteral("  CAST(:HOJE AS date) AS P_HOJE, CAST(:USUARIO AS varchar) AS USUARIO")
      << QStringLiteral("FROM VORNA_FIN.TITULO_PAGAR T")
      // the rate of each index once, not once per title
      << QStringLiteral("  JOIN (SELECT X.CODIGO_INDICE, X.DESCRICAO, X.MASCARA, X.CIFRA,")
      << QStringLiteral("          VORNA_FIN.VALOR_INDICE(X.CODIGO_INDICE, :HOJE) AS COTACAO")
      << QStringLiteral("          FROM VORNA_FIN.INDICE X OFFSET 0) I ON I.CODIGO_INDICE = T.CODIGO_INDICE")
      << QStringLiteral(
             "  JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO")
      << QStringLiteral("  JOIN VORNA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA")
      << QStringLiteral("  JOIN VORNA_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL")
      << QStringLiteral("  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) AS MOEDA_NACIONAL FROM "
                        "VORNA.CONFIG_VORNA) CFG")
      << QStringLiteral("  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = T.CODIGO_CLIENTE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO")
      << QStringLiteral("  LEFT JOIN VORNA_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO")
      << QStringLiteral(
             "  LEFT JOIN VORNA_FIN.CONTRATO_CAMBIO CC ON CC.ID_CONTRATO_CAMBIO = T.ID_CONTRATO_CAMBIO")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE "
                        "= T.ID_CONTA_CORRENTE_ENTIDADE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO BF ON BF.CODIGO_BANCO = COALESCE(CCE.CODIGO_BANCO, "
                        "CAST(NULLIF(FAV.CODIGO_BANCO, '') AS numeric))")
      // the child rows summed per title in one pass each
      << QStringLiteral("  LEFT JOIN (SELECT B.SEQUENCIAL_TITULO_PAGAR,")
      << QStringLiteral("          SUM(B.VALOR_BRUTO) FILTER (WHERE PKG_TITULO_PAGAR.BAIXA_CONTA(NULL, B.DATA, "
                        "B.ESTORNO, B.ATE)) AS BAIXADO,")
      << QStringLiteral("          SUM(B.VALOR_BRUTO) FILTER (WHERE PKG_TITULO_PAGAR.BAIXA_CONTA(:HOJE, B.DATA, "
                        "B.ESTORNO, B.ATE)) AS BAIXADO_DATA,")
      << QStringLiteral("          SUM(B.VALOR_LIQUIDO) FILTER (WHERE B.DATA <= :HOJE AND "
                        "PKG_TITULO_PAGAR.BAIXA_CONTA(:HOJE, B.DATA, B.ESTORNO, B.ATE)) AS LIQUIDADO_DATA")
      << QStringLiteral("        FROM PKG_TITULO_PAGAR.BAIXA_TITULO B GROUP BY B.SEQUENCIAL_TITULO_PAGAR) BX")
      << QStringLiteral("    ON BX.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("  LEFT JOIN LATERAL (SELECT PKG_TITULO_PAGAR.VALOR_ATUALIZADO_TITULO(T, :HOJE, "
                        "COALESCE(BX.BAIXADO, 0)) AS VALOR OFFSET 0) VA ON TRUE")
      << QStringLiteral("  LEFT JOIN (SELECT A.SEQUENCIAL_TITULO_PAGAR,")
      << QStringLiteral("          (ARRAY_AGG(A.USUARIO ORDER BY A.DATA DESC) FILTER (WHERE A.TIPO = "
                        "'V'))[1] AS USUARIO_VISTO,")
      << QStringLiteral("          MAX(A.DATA) FILTER (WHERE A.TIPO = 'V') AS DATA_VISTO,")
      << QStringLiteral("          (ARRAY_AGG(A.USUARIO ORDER BY A.DATA DESC) FILTER (WHERE A.TIPO = "
                        "'A'))[1] AS USUARIO_APROVACAO,")
      << QStringLiteral("          MAX(A.DATA) FILTER (WHERE A.TIPO = 'A') AS DATA_APROVACAO,")
      << QStringLiteral("          COUNT(*) FILTER (WHERE A.TIPO = 'V') AS EXISTE_VISTO,")
      << QStringLiteral("          COUNT(*) FILTER (WHERE A.TIPO = 'A') AS EXISTE_APROVACAO")
      << QStringLiteral(
             "        FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR IS NOT NULL")
      << QStringLiteral("       GROUP BY A.SEQUENCIAL_TITULO_PAGAR) AP ON AP.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("  LEFT JOIN (SELECT M.SEQUENCIAL_TITULO_PAGAR,")
      << QStringLiteral("          CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS'")
      << QStringLiteral(
             "               ELSE MAX(M.DESCRICAO_MODALIDADE) END AS DESCRICAO_MODALIDADE_PAGAMENTO")
      << QStringLiteral(
             "        FROM VORNA_FIN.TITULO_PAGAR_MODALIDADE M GROUP BY M.SEQUENCIAL_TITULO_PAGAR) MO")
      << QStringLiteral("    ON MO.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
      // bank, branch and account of the payments' movements ("DIVERSOS"/"DIVERSAS" when several)
      << QStringLiteral("  LEFT JOIN (SELECT PT.SEQUENCIAL_TITULO_PAGAR,")
      << QStringLiteral(
             "          CASE WHEN COUNT(DISTINCT COALESCE(AG.CODIGO_BANCO, 0)) > 1 THEN 'DIVERSOS' ELSE")
      << QStringLiteral(
             "            CAST(MAX(COALESCE(AG.CODIGO_BANCO, 0)) AS varchar) END AS CODIGO_BANCO_PAGAMENTO,")
      << QStringLiteral(
             "          CASE WHEN COUNT(DISTINCT COALESCE(AG.CODIGO_AGENCIA, '0')) > 1 THEN 'DIVERSAS' ELSE")
      << QStringLiteral("            MAX(COALESCE(AG.CODIGO_AGENCIA, '0')) END AS CODIGO_AGENCIA_PAGAMENTO,")
      << QStringLiteral(
             "          CASE WHEN COUNT(DISTINCT COALESCE(CC.NUMERO_CONTA, '0')) > 1 THEN 'DIVERSAS' ELSE")
      << QStringLiteral("            MAX(COALESCE(CC.NUMERO_CONTA, '0')) END AS NUMERO_CONTA_PAGAMENTO,")
      << QStringLiteral("          CASE WHEN COUNT(DISTINCT MB.DOCUMENTO) > 1 THEN 'DIVERSOS' ELSE")
      << QStringLiteral(
             "            MAX('(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || COALESCE(MB.DOCUMENTO, '0')) END")
      << QStringLiteral("            AS DOCUMENTO_PAGAMENTO")
      << QStringLiteral("        FROM VORNA_FIN.PAGAMENTO_TITULO PT JOIN VORNA_FIN.MOVIMENTO_BANCARIO MB")
      << QStringLiteral("          ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO")
      << QStringLiteral("        LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
                        "MB.SEQUENCIAL_CONTA_CORRENTE")
      << QStringLiteral(
             "        LEFT JOIN VORNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA")
      << QStringLiteral("       GROUP BY PT.SEQUENCIAL_TITULO_PAGAR) PG ON PG.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR")
      // the sales orders of the title's entry note and of the notes it pays
      << QStringLiteral("  LEFT JOIN (SELECT X.SEQUENCIAL_TITULO_PAGAR,")
      << QStringLiteral(
             "      SUBSTR(STRING_AGG(DISTINCT O.NUMERO_ORDEM_VENDA, ', '), 1, 100) AS NUMERO_ORDEM_VENDA,")
      << QStringLiteral("      SUBSTR(STRING_AGG(DISTINCT O.NUMERO_REFERENCIA_FRIGORIFICO, ', '), 1, 100) AS "
                        "NUMERO_REFERENCIA_FRIGORIFICO,")
      << QStringLiteral("      SUBSTR(STRING_AGG(DISTINCT O.NUMERO_REFERENCIA_CLIENTE, ', '), 1, 100) AS "
                        "NUMERO_REFERENCIA_CLIENTE")
      << QStringLiteral("    FROM (SELECT TN.SEQUENCIAL_TITULO_PAGAR, TN.SEQUENCIAL_NOTA_ENTRADA FROM "
                        "VORNA_FIN.TITULO_PAGAR TN")
      << QStringLiteral("           WHERE TN.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL")
      << QStringLiteral("          UNION ALL SELECT VN.SEQUENCIAL_TITULO_PAGAR, VN.SEQUENCIAL_NOTA_ENTRADA FROM "
                        "VORNA_MAT.VENCIMENTOS_NOTA VN) X")
      << QStringLiteral("    JOIN VORNA_MAT.NOTA_ENTRADA_INVOICE NEI ON NEI.SEQUENCIAL_NOTA_ENTRADA = "
                        "X.SEQUENCIAL_NOTA_ENTRADA")
      << QStringLiteral("    JOIN VORNA_VEN.INVOICE INV ON INV.ID_INVOICE = NEI.ID_INVOICE")
      << QStringLiteral("    JOIN VORNA_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA")
      << QStringLiteral("   GROUP BY X.SEQUENCIAL_TITULO_PAGAR) OV ON OV.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("WHERE T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS)")
      << QStringLiteral(
             "  AND T.CODIGO_EMPRESA_LOCAL IN (SELECT CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS)")
      << Regiao("CRITERIO-A", "AND T.DATA_BAIXA IS NULL")
      << Regiao("CRITERIO-B", "AND T.DATA_VENCIMENTO >= :HOJE")
      << Regiao("CRITERIO-C", "AND T.DATA_VENCIMENTO < :HOJE")
      << Regiao("CRITERIO-D", "AND T.DATA_BAIXA > DATE '1500-01-01'")
      << Regiao("CRITERIO-F", "AND (T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA IS NOT NULL)")
      << Regiao("CRITERIO-U", "AND T.USUARIO_CRIACAO = :USUARIO")
      << Regiao("CRITERIO-U2",
                "AND EXISTS (SELECT 1 FROM VORNA_FIN.ESPECIE_TITULO_USUARIO ETU WHERE "
                "ETU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND ETU.USUARIO = :USUARIO)")
      << Regiao("CRITERIO-E", "AND T.CODIGO_EMPRESA = :EMPRESA")
      << Regiao("CRITERIO-R", "AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM "
                              "VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO IPR WHERE IPR.SEQUENCIAL_TITULO_PAGAR = "
                              "T.SEQUENCIAL_TITULO_PAGAR AND IPR.RETORNO IS NULL)")
      << Regiao("CRITERIO-00", "AND T.NUMERO_TITULO = :NUMERO_TITULO")
      << Regiao("CRITERIO-01", "AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE")
      << Regiao("CRITERIO-02", "AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE")
      << Regiao("CRITERIO-03", "AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO")
      << Regiao("CRITERIO-04", "AND COALESCE(CLI.RAZAO_SOCIAL, F.RAZAO_SOCIAL) = :FAVORECIDO")
      << Regiao("CRITERIO-05", "AND F.NOME_FANTASIA = :NOME_FANTASIA")
      << Regiao("CRITERIO-06", "AND T.DATA_EMISSAO = :DATA_EMISSAO")
      << Regiao("CRITERIO-07", "AND T.DATA_VENCIMENTO = :DATA_VENCIMENTO")
      << Regiao("CRITERIO-08", "AND T.DATA_BAIXA = :DATA_BAIXA")
      << Regiao("CRITERIO-09", "AND T.VALOR = :VALOR")
      << Regiao("CRITERIO-10", "AND CAST(T.CODIGO_FORNECEDOR AS varchar) = :CODIGO_FORNECEDOR")
      << Regiao("CRITERIO-11", "AND OV.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA")
      << Regiao("CRITERIO-12", "AND OV.NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO")
      << Regiao("CRITERIO-13", "AND OV.NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE")
      << QStringLiteral("/* Clausula ORDER BY */")
      << QStringLiteral("ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
    // The WHERE clause opens with two fixed company conditions, so each region can begin with AND
    // whichever others are active. Those two are outside the tags and cannot be switched off: both
    // the title's company and its collection place must be among the permitted ones.
    return l;
}

// ---------------------------------------------------------------- screen

TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
    // Creates queries, controls and handlers in code, without opening anything. The datasets are
    // plain allocations that FormDestroy deletes, while the controls are made with the form as
    // their owner.
    SetName(QStringLiteral("F_Titulo_Pagar"));
    SetCaption(QStringLiteral("Título a Pagar"));
    SetBounds(0, 0, 1000, 600);

    Q_TituloPagar = new data::TQuery();
    Q_TituloPagar->Name = QStringLiteral("Q_TituloPagar");
    Q_TituloPagar->SQL() = TextoConsultaTituloPagar();
    // The list joins many tables, so its rows are saved through the statements of UpdateSQL1,
    // which name TITULO_PAGAR alone.
    Q_TituloPagar->CachedUpdates = true;
    UpdateSQL1 = new data::TUpdateSQL();
    UpdateSQL1->Name = QStringLiteral("UpdateSQL1");
    UpdateSQL1->InsertSQL = InsertTitulo();
    UpdateSQL1->ModifySQL = UpdateTitulo();
    UpdateSQL1->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    Q_TituloPagar->UpdateObject = UpdateSQL1;
    DS_TituloPagar = new data::TDataSource();
    DS_TituloPagar->Name = QStringLiteral("DS_TituloPagar");
    DS_TituloPagar->SetDataSet(Q_TituloPagar);

    Q_Empresa = new data::TQuery();
    Q_Empresa->Name = QStringLiteral("Q_Empresa");
    // The union adds key 0 as the choice for all companies. Zero is the value the before-open
    // handler takes as no company filter, so the two must stay in step.
    Q_Empresa->SQL()
        << QStringLiteral(
               "SELECT /*PRG #4043*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'S09') || ') ' ||")
        << QStringLiteral("       RAZAO_SOCIAL AS DESCRICAO FROM VORNA_FIS.EMPRESA")
        << QStringLiteral(" WHERE VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1")
        << QStringLiteral("UNION SELECT 0, '<Todas>' FROM DUAL ORDER BY 2");
    DSEmpresa = new data::TDataSource();
    DSEmpresa->SetDataSet(Q_Empresa);
    // Tells whether a company lets titles that are already seen or approved be changed.
    // B_AlteraClick opens it again for the company of the chosen title.
    Q_BloqueiaAlteracaoTitulo = new data::TQuery();
    Q_BloqueiaAlteracaoTitulo->SQL()
        << QStringLiteral("SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM VORNA_FIN.PARAMETROS")
        << QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

    Panel1 = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    Panel1->SetBounds(0, 37, 1000, 90);
    Panel1->SetAlign(alTop);   // the list fills what the criteria leave
    Combo_Empresa = Make<TDBLookupComboBox>(this, QStringLiteral("Combo_Empresa"), Panel1);
    Combo_Empresa->SetListSource(DSEmpresa);
    Combo_Empresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->ListField = QStringLiteral("DESCRICAO");
    Combo_Empresa->SetBounds(8, 20, 300, 21);
    CheckBox1 = Make<TCheckBox>(this, QStringLiteral("CheckBox1"), Panel1);
    CheckBox1->SetCaption(QStringLiteral("Abertos"));
    // Only the open titles are asked for at first; FormShow runs the first search with these
    // defaults.
    CheckBox1->SetChecked(true);
    CheckBox2 = Make<TCheckBox>(this, QStringLiteral("CheckBox2"), Panel1);
    CheckBox2->SetCaption(QStringLiteral("Liquidados"));
    CheckBox3 = Make<TCheckBox>(this, QStringLiteral("CheckBox3"), Panel1);
    CheckBox3->SetCaption(QStringLiteral("Vencidos"));
    CheckBox4 = Make<TCheckBox>(this, QStringLiteral("CheckBox4"), Panel1);
    CheckBox4->SetCaption(QStringLiteral("PagFor"));
    int x = 320;
    for (TCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        c->SetBounds(x, 20, 80, 17);
        x += 85;
    }
    ComboBox1 = Make<TComboBox>(this, QStringLiteral("ComboBox1"), Panel1);
    ComboBox1->SetStyle(csDropDownList);
    // The position in this box is the number of the search region and the index into
    // titulos::ParametrosPesquisa. Reordering the fields means reordering the CRITERIO-00 to
    // CRITERIO-13 lines and the parameter names as well.
    ComboBox1->Items()->Assign(titulos::CamposPesquisa);
    ComboBox1->SetBounds(8, 60, 180, 21);
    ComboBox2 = Make<TComboBox>(this, QStringLiteral("ComboBox2"), Panel1);
    ComboBox2->SetStyle(csDropDownList);
    // Starts with the operators of field 0; ComboBox1Change reloads the box whenever the field
    // changes.
    ComboBox2->Items()->Assign(titulos::OperadoresCampo(0));
    ComboBox2->SetBounds(196, 60, 100, 21);
    Word_Search = Make<TEdit>(this, QStringLiteral("Word_Search"), Panel1);
    Word_Search->SetBounds(304, 60, 200, 21);
    // the captions of the filter fields, each taking its field's accelerator
    for (const auto &[nome, texto, campo, px, py] :
         std::initializer_list<std::tuple<const char *, const char *, TWinControl *, int, int>>{
             {"Label1", "E&mpresa", Combo_Empresa, 8, 4},
             {"Label2", "&Campo", ComboBox1, 8, 44},
             {"Label3", "&Operador", ComboBox2, 196, 44},
             {"Label4", "Co&nteúdo", Word_Search, 304, 44}}) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), Panel1);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(px, py, 120, 13);
        l->FocusControl = campo;
    }
    RadioMaiuscula = Make<TRadioButton>(this, QStringLiteral("RadioMaiuscula"), Panel1);
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    // The three buttons set the case given to the search text before it is bound, not how the
    // database compares it.
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = Make<TRadioButton>(this, QStringLiteral("RadioMinuscula"), Panel1);
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioIdentico = Make<TRadioButton>(this, QStringLiteral("RadioIdentico"), Panel1);
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    x = 512;
    for (TRadioButton *r : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) {
        r->SetBounds(x, 62, 90, 17);
        x += 95;
    }
    B_Pesquisa = Make<TSpeedButton>(this, QStringLiteral("B_Pesquisa"), Panel1);
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisa"));
    B_Pesquisa->SetBounds(800, 56, 80, 28);
    B_Recibo =
        basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"),
                              QStringLiteral("Imprime o recibo de pagamento"), 374);
    b_solicitacao = Make<TSpeedButton>(this, QStringLiteral("b_solicitacao"), Panel_ToolBar);
    b_solicitacao->SetCaption(QStringLiteral("Solicitação de C&heque"));
    b_solicitacao->SetBounds(436, 2, 2, 32);
    b_solicitacao->SetVisible(false); // kept hidden by design

    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_TituloPagar);
    // Titles are changed in the detail form, not in the grid. Several rows can be marked, which is
    // what Selecionados collects for receipts and cheque requests.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
    // The field names must be output names of TextoConsultaTituloPagar, derived ones such as
    // SITUACAO and RETORNO included. The order here is the order on the screen.
    const struct {
        const char *campo, *titulo;
    } colunas[] = {{"CODIGO_EMPRESA", "Empresa"},
                   {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                   {"CODIGO_ESPECIE", "Espécie"},
                   {"NUMERO_TITULO", "Número"},
                   {"CODIGO_FORNECEDOR", "Fornecedor"},
                   {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido"},
                   {"DATA_VENCIMENTO", "Vencimento"},
                   {"CIFRA", "Moeda"},
                   {"VALOR", "Valor"},
                   {"SITUACAO", "Situação"},
                   {"RETORNO", "PagFor"},
                   {"VALOR_ATUALIZADO", "Valor Atualizado"},
                   {"VALOR_PAGO", "Valor Pago"},
                   {"NUMERO_TITULO_BANCO", "Nº Título Banco"},
                   {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original"},
                   {"DATA_BAIXA", "Liquidação"},
                   {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
                   {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento"},
                   {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento"},
                   {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento"},
                   {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento"},
                   {"DOCUMENTO_PAGAMENTO", "Documento Pagamento"},
                   {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
                   {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
                   {"NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente"}};
    for (const auto &c : colunas) {
        TColumn *col = DBGrid1->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
        if (QLatin1String(c.campo) == QLatin1String("RETORNO")) col->SetWidth(40);
    }
    // The base form and the button handlers work through these two, so they must point at this
    // list's grid and query before the form is used.
    Grid = DBGrid1;
    MainTable = Q_TituloPagar;

    if (Permisses1) {
        Permisses1->SetVisible(false);
        Permisses1->SetEnabled(false);
    }

    // BeforeOpen is the handler the list cannot do without: it switches the query's regions. The
    // others apply the title rules, whichever form is editing the dataset, since the detail form
    // shares it.
    Q_TituloPagar->AfterInsert = [this](data::TDataSet *d) { Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar->BeforePost = [this](data::TDataSet *d) { Q_TituloPagarBeforePost(d); };
    Q_TituloPagar->AfterEdit = [this](data::TDataSet *d) { Q_TituloPagarAfterEdit(d); };
    Q_TituloPagar->AfterPost = [this](data::TDataSet *d) { Q_TituloPagarAfterPost(d); };
    Q_TituloPagar->BeforeDelete = [this](data::TDataSet *d) { Q_TituloPagarBeforeDelete(d); };
    Q_TituloPagar->BeforeOpen = [this](data::TDataSet *d) { Q_TituloPagarBeforeOpen(d); };
    B_Pesquisa->OnClick = [this](TObject *s) { B_PesquisaClick(s); };
    Combo_Empresa->OnCloseUp = [this](TObject *s) { Combo_EmpresaCloseUp(s); };
    ComboBox1->OnChange = [this](TObject *s) { ComboBox1Change(s); };
    CheckBox2->OnClick = [this](TObject *s) { CheckBox2Click(s); };
    CheckBox4->OnClick = [this](TObject *s) { CheckBox4Click(s); };
    OnKeyDown = [this](TObject *s, Word &k, TShiftState sh) { FormKeyDown(s, k, sh); };
    DBGrid1->OnDrawColumnCell = [this](TObject *s, TGridDrawCell &c) { DBGrid1DrawColumnCell(s, c); };
    // A double click goes through the button and so takes the same check for seen or approved
    // titles as B_AlteraClick.
    DBGrid1->OnDblClick = [this](TObject *) { B_Altera->Click(); };
    B_Recibo->OnClick = [this](TObject *s) { B_ReciboClick(s); };
    b_solicitacao->OnClick = [this](TObject *s) { b_solicitacaoClick(s); };
}

// Creates the detail and payment date forms along with the list, so later handlers can use them at
// once. The detail gets this list's query as its main table: both forms stand on the same row, and
// a post in the detail runs the handlers of this class.
void TF_Titulo_Pagar::FormCreate(TObject *Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    F_Titulo_Pagar = this;
    detalhe_ = CreateForm<TF_Titulo_Pagar_Detalhe>(this);
    detalhe_->Lista = this;
    detalhe_->MainTable = Q_TituloPagar;
    F_Titulo_Pagar_DataPagamento = CreateForm<TF_Titulo_Pagar_DataPagamento>(this);
    // With this origin Q_TituloPagarBeforeDelete does not refuse titles by where they came from.
    // FormShow replaces it, so it holds for a list that was created but not shown.
    v_origem = QStringLiteral("O");
    vCapitalGiro = false;
    // Kept before the first open changes the text. Each search starts again from this copy, with
    // all regions live and their operators still written as an equals sign.
    sql_titulo_pagar = Q_TituloPagar->SQLText();
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo->Open();
}

// The detail form still points at Q_TituloPagar as its main table, so both child forms are freed
// before the query is closed and deleted.
void TF_Titulo_Pagar::FormDestroy(TObject *Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (detalhe_) FreeAndNil(detalhe_);
    if (F_Titulo_Pagar_DataPagamento) FreeAndNil(F_Titulo_Pagar_DataPagamento);
    Q_TituloPagar->Close();
    // The data sources go before the queries they point to, so none is left holding a deleted
    // dataset.
    delete DS_TituloPagar;
    delete DSEmpresa;
    delete Q_TituloPagar;
    delete UpdateSQL1;
    delete Q_Empresa;
    delete Q_BloqueiaAlteracaoTitulo;
    // The test keeps a second list, created later, from losing the global when this one closes.
    if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

// Prepares the filter and runs a first search each time the form is shown. The order counts:
// company and search field are set before the click on the search button, because the search reads
// them.
void TF_Titulo_Pagar::FormShow(TObject *Sender) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    // Selects the row for all companies, so the first list is limited only by the companies the
    // user is permitted.
    Combo_Empresa->SetKeyValue(0);
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    B_Pesquisa->Click();
    // The receipt button appears only where the setting has the value 1.
    B_Recibo->SetVisible(Inteiro(LeConfiguracao(QStringLiteral("Recibo_Titulo_Pagar"))) == 1);
    titulo = false;
    utiliza_devolucao = 0;
    v_CadastroContrato = false;
    // From here on the list refuses to delete titles of origin M, T, A or O, see
    // Q_TituloPagarBeforeDelete.
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow(Sender);
    B_Print->SetEnabled(true);
}

// Copies the filter controls into the query's parameters. Q_TituloPagarBeforeOpen then reads those
// parameters and not the boxes, so a caller that sets them directly and opens the query gets the
// same treatment. Names absent from the text are skipped.
void TF_Titulo_Pagar::PoeParametrosSituacao() {
    data::TParams &p = Q_TituloPagar->Params();
    auto poe = [&](const char *nome, const QVariant &v) {
        if (data::TParam *x = p.FindParam(QString::fromLatin1(nome))) x->SetValue(v);
    };
    // No chosen company counts as 0, which means all of them.
    poe("EMPRESA", Combo_Empresa->KeyValue().isValid() ? Combo_Empresa->KeyValue().toLongLong() : 0);
    poe("USUARIO", UsuarioBanco().trimmed());
    // Clears the key a caller may have set before. With a key left in place the next open would
    // show that single title and ignore the status boxes and the search text.
    poe("CHAVE", 0);
    // S and N are the values the before-open handler compares with; anything other than S counts
    // as unchecked.
    poe("ABERTO", CheckBox1->Checked() ? "S" : "N");
    poe("LIQUIDADO", CheckBox2->Checked() ? "S" : "N");
    poe("VENCIDO", CheckBox3->Checked() ? "S" : "N");
}

// Runs the search: restore the text, set the parameters, open. The open fires
// Q_TituloPagarBeforeOpen, which does the real work on the conditions.
void TF_Titulo_Pagar::B_PesquisaClick(TObject *) {
    basecomum::Ampulheta a;
    Q_TituloPagar->Close();
    // The previous open may have written another operator into a search line. Starting from the
    // kept text puts the equals sign back, which the next replacement looks for.
    Q_TituloPagar->SetSQLText(sql_titulo_pagar);
    PoeParametrosSituacao();
    if (data::TParam *x = Q_TituloPagar->Params().FindParam(QStringLiteral("RETORNO_PAGFOR")))
        x->SetValue(CheckBox4->Checked() ? 1 : 0);
    // Must be stored before the open, since the before-open handler reads this field to decide on
    // CRITERIO-R.
    pagfor_ = CheckBox4->Checked();
    Q_TituloPagar->Open();
}

// Choosing a company refreshes the list at once, without the search button. The new company
// reaches the query as a parameter, and the before-open handler switches CRITERIO-E on or off to
// suit it.
void TF_Titulo_Pagar::Combo_EmpresaCloseUp(TObject *) {
    Q_TituloPagar->Close();
    PoeParametrosSituacao();
    Q_TituloPagar->Open();
}

// Turns the parameters and the search controls into active conditions just before the query opens.
// It saves the caller's values, switches all regions off, switches the needed ones on, writes the
// operator, and fills the parameters last. An exception raised here, as for a search text that is
// no valid date, stops the open.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(data::TDataSet *) {
    data::TQuery *q = Q_TituloPagar;
    // the caller's values of the switchable parameters, before the text changes
    auto valor = [&](const char *nome) -> QVariant {
        if (data::TParam *x = q->Params().FindParam(QString::fromLatin1(nome))) return x->Value;
        return {};
    };
    // An invalid value means the parameter is not in the text. It is then treated like zero, so
    // neither the company nor the key limits the list.
    const QVariant empresa = valor("EMPRESA"), chave = valor("CHAVE");
    const QString aberto = valor("ABERTO").toString(), liquidado = valor("LIQUIDADO").toString(),
                  vencido = valor("VENCIDO").toString();

    // Starting from all off makes the result independent of what the previous open had active.
    AtivaTrechoSQL(q, TodasRegioes(), false);
    QStringList ligar;
    // Users held to their own titles see only those they created.
    if (RestringeTitulosUsuario()) ligar << QStringLiteral("CRITERIO-U");
    // Applies to everyone: a title is listed only if its kind is granted to the user.
    ligar << QStringLiteral("CRITERIO-U2");
    if (empresa.isValid() && empresa.toLongLong() != 0) ligar << QStringLiteral("CRITERIO-E");
    if (pagfor_) ligar << QStringLiteral("CRITERIO-R");
    // A key other than zero asks for one title, for instance from another form. Status boxes and
    // search text are then left out, so the title is found whether open or settled, but the
    // conditions on user and kind still apply.
    const bool porChave = chave.isValid() && chave.toLongLong() != 0;
    int campo = -1;
    if (porChave) {
        ligar << QStringLiteral("CRITERIO-01");
    } else {
        for (const QString &r :
             titulos::RegioesSituacao(aberto == QLatin1String("S"), liquidado == QLatin1String("S"),
                                      vencido == QLatin1String("S")))
            ligar << QStringLiteral("CRITERIO-") + r;
        // Blank text means no search, and campo stays at -1, which later skips both the operator
        // and the value.
        if (!Word_Search->Text().trimmed().isEmpty()) {
            // With nothing selected the index is -1 and is raised to 0. The number is written with
            // two digits, so field 7 switches on CRITERIO-07, the due date.
            campo = std::max(0, ComboBox1->ItemIndex());
            ligar << QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
        }
    }
    AtivaTrechoSQL(q, ligar, true);
    if (campo >= 0) {
        // the operator comes from the fixed list of the operator box
        const QString op = titulos::OperadorSql(ComboBox2->Text());
        // Only the start tag identifies the line, so the same text elsewhere in the query is not
        // touched.
        const QString tag = QStringLiteral("/*CRITERIO-%1(I)*/").arg(campo, 2, 10, QLatin1Char('0'));
        QStringList linhas = q->SQL();
        // For field 9 and the operator >=, the line AND T.VALOR = :VALOR becomes AND T.VALOR >=
        // :VALOR. The match needs a blank on both sides and replaces every one on the line, so a
        // search region must hold exactly one comparison written that way. An operator that is
        // empty or already an equals sign changes nothing.
        for (QString &l : linhas)
            if (l.contains(tag) && !op.isEmpty() && op != QLatin1String("="))
                l.replace(QStringLiteral(" = "), QLatin1Char(' ') + op + QLatin1Char(' '));
        q->SQL() = linhas;
    }

    // Taken only after the last change to the text, so the values go to the parameters of the text
    // that will run.
    data::TParams &p = q->Params();
    auto poe = [&](const QString &nome, const QVariant &v) {
        if (data::TParam *x = p.FindParam(nome)) x->SetValue(v);
    };
    // The server's date, not the workstation's, decides what is overdue and which rate and
    // settlements count.
    poe(QStringLiteral("HOJE"), DataServidor().date());
    poe(QStringLiteral("USUARIO"), UsuarioBanco().trimmed());
    // Puts back the values saved at the top, which a change of the text can lose.
    if (!porChave) {
        poe(QStringLiteral("EMPRESA"), empresa);
        poe(QStringLiteral("ABERTO"), aberto);
        poe(QStringLiteral("LIQUIDADO"), liquidado);
        poe(QStringLiteral("VENCIDO"), vencido);
    }
    // The key is always given a value, since the select list returns it as P_CHAVE even when
    // CRITERIO-01 is off.
    poe(QStringLiteral("CHAVE"), chave.isValid() ? chave : QVariant(0));
    if (campo < 0) return;
    // With neither of the first two buttons checked the text is searched as typed.
    const titulos::Caixa caixa = RadioMaiuscula->Checked()   ? titulos::Caixa::Maiusculas
                                 : RadioMinuscula->Checked() ? titulos::Caixa::Minusculas
                                                             : titulos::Caixa::Identico;
    const QString texto = titulos::TextoPesquisa(Word_Search->Text(), caixa, ComboBox2->Text());
    QVariant v = texto;
    // The value is bound with the type of its column: numbers and dates are parsed here, so bad
    // input gives a readable message instead of a database error.
    switch (titulos::TipoCampoPesquisa(campo)) {
    case titulos::TipoCampo::Numero: {
        data::Currency n;
        QString t = texto;
        // Reads the number in Brazilian notation: the dots go first as thousands separators, then
        // the comma becomes the decimal point, so 1.234,56 turns into 1234.56. In the other order
        // the new decimal point would be removed too. A typed 10.5 is therefore read as 105.
        t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
        if (!Currency::TryParse(t, n))
            throw data::Exception(QStringLiteral("'%1' não é um número válido").arg(texto));
        v = n.ToText();
        break;
    }
    case titulos::TipoCampo::Data: {
        // The text must be a real day written as day, month and year: 28/02/2023 passes and
        // 31/02/2023 is refused.
        const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw data::Exception(QStringLiteral("'%1' não é uma data válida").arg(texto));
        v = d;
        break;
    }
    case titulos::TipoCampo::Texto:
        break;
    }
    // The same index picks the region and the parameter name, so the value reaches the condition
    // that was just switched on.
    poe(titulos::ParametrosPesquisa.at(campo), v);
}

// Tells whether the user sees only titles he created. The stricter answer is the default: a user
// with no employee record, or with the setting at 0 or null, is restricted, and only another
// number lifts the limit. It is read again at every open of the list.
bool TF_Titulo_Pagar::RestringeTitulosUsuario() {
    auto q =
        Consulta({QStringLiteral("SELECT /*PRG #4043*/ VISUALIZAR_TITULO_PAGAR FROM VORNA_RH.FUNCIONARIO"),
                  QStringLiteral(" WHERE UPPER(USERNAME) = UPPER(:USUARIO)")});
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q->Open();
    return q->IsEmpty() || q->FieldByName(QStringLiteral("VISUALIZAR_TITULO_PAGAR")).AsInteger() == 0;
}

// Offers only the operators that suit the chosen field and selects the first, so an operator of
// the previous field cannot stay selected. An index of -1 counts as field 0.
void TF_Titulo_Pagar::ComboBox1Change(TObject *) {
    ComboBox2->Items()->Assign(titulos::OperadoresCampo(std::max(0, ComboBox1->ItemIndex())));
    ComboBox2->SetItemIndex(0);
}

// Electronic payments awaiting their return belong to open titles, as CRITERIO-R demands, so
// checking this box also asks for open and overdue titles and drops the settled ones. Unchecking
// it leaves the other boxes as they are.
void TF_Titulo_Pagar::CheckBox4Click(TObject *) {
    if (!CheckBox4->Checked()) return;
    CheckBox1->SetChecked(true);
    CheckBox3->SetChecked(true);
    CheckBox2->SetChecked(false);
}

// Counterpart of CheckBox4Click: settled titles and pending electronic payments exclude each
// other, and the box checked last wins. Each handler acts only when its own box is checked, so the
// two do not set each other off in a loop.
void TF_Titulo_Pagar::CheckBox2Click(TObject *) {
    if (CheckBox2->Checked() && CheckBox4->Checked()) CheckBox4->SetChecked(false);
}

void TF_Titulo_Pagar::FormKeyDown(TObject *, Word &Key, TShiftState) {
    if (Key == VK_F9) {
        // The key is used up here, so no other control handles it after the search.
        Key = 0;
        B_Pesquisa->Click();
    }
}

// An unsettled title is red when its due date is before the server's date and blue otherwise, so
// one due today is still blue. A settled title keeps the grid's normal colour. The focused
// selected cell is white whatever its state, to stay readable on the highlight.
void TF_Titulo_Pagar::DBGrid1DrawColumnCell(TObject *, TGridDrawCell &Cell) {
    if (Cell.Selected && Cell.Focused) {
        Cell.TextColor = clWhite;
        return;
    }
    const QVariant baixa = Cell.Value(QStringLiteral("DATA_BAIXA"));
    const QDate venc = Cell.Value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    if (baixa.isNull() || !baixa.isValid()) Cell.TextColor = venc < DataServidor().date() ? clRed : clBlue;
}

// ---------------------------------------------------------------- list buttons

void TF_Titulo_Pagar::B_NovoClick(TObject *) {
    // Set before NovoRegistro, so the detail form opens ready for input. Instalments can be
    // generated for a new title, while B_AlteraClick turns that button off.
    detalhe_->AtivaOuDesativa = true;
    detalhe_->b_parcela->SetEnabled(true);
    detalhe_->NovoRegistro(MainTable);
}

// Opens the chosen title for change or only for viewing. A title neither seen nor approved can be
// changed; otherwise the parameter of the title's own company decides, and a company without a
// parameter row counts as a refusal.
void TF_Titulo_Pagar::B_AlteraClick(TObject *) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // Both figures are counts of approval rows delivered by the list query, as of its last open.
    const bool livre = MainTable->FieldByName(QStringLiteral("EXISTE_APROVACAO")).AsInteger() <= 0 &&
                       MainTable->FieldByName(QStringLiteral("EXISTE_VISTO")).AsInteger() <= 0;
    bool altera = livre;
    if (!livre) {
        // Opened again for the title's company, because FormCreate loaded the parameter of the
        // current company and the list can mix several.
        Q_BloqueiaAlteracaoTitulo->Close();
        Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        Q_BloqueiaAlteracaoTitulo->Open();
        altera =
            !Q_BloqueiaAlteracaoTitulo->IsEmpty() &&
            Q_BloqueiaAlteracaoTitulo->FieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).AsInteger() != 0;
    }
    if (altera) {
        detalhe_->AtivaOuDesativa = true;
        // Taken before the detail opens, so the audit text holds the values from before the
        // change.
        Log = DescricaoLog(false);
        detalhe_->b_parcela->SetEnabled(false);
        detalhe_->AlteraRegistro(MainTable);
    } else {
        // only shown: the title stays as it is
        detalhe_->AtivaOuDesativa = false;
        detalhe_->ConsultaRegistro(MainTable);
    }
    // Done on both paths, so the detail's total belongs to this title also when it is only shown.
    detalhe_->ReabreTotal();
}

// Does not check approvals itself; Q_TituloPagarBeforeDelete refuses the deletion when origin or
// approval forbids it.
void TF_Titulo_Pagar::B_ExcluiClick(TObject *) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    detalhe_->AtivaOuDesativa = true;
    // Must be built while the row still exists, since its fields are gone once it is deleted.
    Log = DescricaoLog(true);
    detalhe_->ExcluiRegistro(MainTable);
}

// Writes the current row as one line for the audit log. The deletion text begins with the title's
// number, while the change text leaves that out and ends with the collection place. Both share the
// part from the key to the amount paid.
QString TF_Titulo_Pagar::DescricaoLog(bool exclusao) const {
    data::TQuery *q = Q_TituloPagar;
    auto campo = [&](const char *n) { return q->FieldByName(QString::fromLatin1(n)).DisplayText(); };
    // Amounts go through FormataValor, so the log shows them in the same form as the reports.
    auto valor = [&](const char *n) {
        return titulos::FormataValor(q->FieldByName(QString::fromLatin1(n)).AsCurrency());
    };
    QString s;
    if (exclusao) s = QStringLiteral("Número: ") + campo("NUMERO_TITULO") + QStringLiteral("; ");
    s += QStringLiteral("Chave: ") + campo("SEQUENCIAL_TITULO_PAGAR") + QStringLiteral("; Emissao: ") +
         campo("DATA_EMISSAO") + QStringLiteral("; Vencimento: ") + campo("DATA_VENCIMENTO") +
         QStringLiteral("; Valor: ") + valor("VALOR") + QStringLiteral("; Baixa: ") + campo("DATA_BAIXA") +
         QStringLiteral("; Valor Pago: ") + valor("VALOR_PAGO");
    if (!exclusao) s += QStringLiteral("; Local de cobrança: ") + campo("CODIGO_EMPRESA_LOCAL");
    return s;
}

void TF_Titulo_Pagar::Registra_Log_Vorna(QString &Texto, const QString &Acao, const QString &Formulario) {
    // inside the caller's save: a cancelled save leaves no audit row
    RegistraLogAuditoria(Texto, Acao, Formulario);
    // Emptied through the reference, so the caller's next save does not log the same text again.
    Texto.clear();
}

// ---------------------------------------------------------------- record rules

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(data::TDataSet *DataSet) {
    // Fills a new title with its defaults before the user sees it. Code and description are set
    // side by side, because the descriptions come from joined tables and a row not yet stored has
    // nothing to join.
    data::TDataSet &d = *DataSet;
    auto f = [&](const char *n) -> data::TField & { return d.FieldByName(QString::fromLatin1(n)); };
    // The key is drawn now and not at the save, so cost lines and other child rows can refer to it
    // while the title is still being typed.
    f("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(qlonglong(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_TITULO_PAGAR"))));
    const QVariant escolhida = Combo_Empresa->KeyValue();
    // The company chosen in the filter is proposed. With all companies selected, key 0, the
    // current company takes its place, since 0 is no real company.
    const QVariant empresa = escolhida.isValid() && escolhida.toLongLong() != 0 ? escolhida : EmpresaAtual();
    f("CODIGO_EMPRESA").SetValue(empresa);
    f("RAZAO_SOCIAL_EMPRESA")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
    // the collection place comes from the current company's parameters
    QVariant local =
        BuscaCampo(QStringLiteral("VORNA_FIN.PARAMETROS"), QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                   QStringLiteral("CODIGO_EMPRESA"), {}, EmpresaAtual());
    // A company without a configured collection place collects at itself.
    if (!local.isValid() || local.isNull()) local = EmpresaAtual();
    f("CODIGO_EMPRESA_LOCAL").SetValue(local);
    f("RAZAO_SOCIAL_LOCAL")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), {}, local));
    f("CODIGO_USUARIO").SetValue(CodigoUsuarioBanco());
    // The origin of a title entered by hand. habilitarDataEmissao looks for this letter when it
    // decides whether the issue date may be chosen.
    f("ORIGEM").SetAsString(QStringLiteral("D"));
    f("USUARIO_CRIACAO").SetAsString(UsuarioBanco());
    f("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    // Amounts start at zero and not at null, so calculations and comparisons on the new row have a
    // number to work with.
    for (const char *n : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO",
                          "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
                          "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        f(n).SetAsCurrency(Currency());
    // The letter and the sign must agree: the screen changes the sign, and Q_TituloPagarBeforePost
    // derives the letter from it again.
    f("TIPO_DESCONTO").SetAsString(QStringLiteral("P"));
    f("DESC_TIPO_DESCONTO").SetAsString(QStringLiteral("%"));

    // the first kind granted to the user: DUP, then TIT, then any other
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO"),
         QStringLiteral("  FROM VORNA_FIN.ESPECIE_TITULO E JOIN VORNA_FIN.ESPECIE_TITULO_USUARIO U"),
         QStringLiteral("    ON U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"),
         QStringLiteral(" WHERE U.USUARIO = UPPER(TRIM(:USUARIO))"),
         QStringLiteral(" ORDER BY CASE E.CODIGO_ESPECIE WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END,"),
         QStringLiteral("          E.CODIGO_ESPECIE LIMIT 1")});
    // The query trims the name and puts it in upper case, so the grant is found however the login
    // was typed.
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q->Open();
    // A user without any granted kind gets none proposed, and the post later refuses the title
    // until a permitted one is given.
    if (!q->IsEmpty()) {
        f("SEQUENCIAL_ESPECIE_TITULO")
            .SetValue(q->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
        f("CODIGO_ESPECIE").SetValue(q->FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
        f("DESCRICAO_ESPECIE_TITULO").SetValue(q->FieldByName(QStringLiteral("DESCRICAO")).Value());
    }
    // The title takes the currency index of its own company, not of the collection place. Without
    // one the field stays empty.
    const QVariant indice = BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                       QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
    if (indice.isValid() && !indice.isNull()) {
        f("CODIGO_INDICE").SetValue(indice);
        f("DESCRICAO_INDICE")
            .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_INDICE"), {}, indice));
    }
    // Today by the server, which always lies inside the window ValidaDataEmissao accepts.
    f("DATA_EMISSAO").SetValue(DataServidor().date());
}

// Checks and completes the title before it is posted, whether new or changed. Checks that fail
// show a message and abort, or throw, and the row stays in edit with what was typed. Derived
// fields are set between the checks, so a refused post can already have changed some of them; the
// next attempt computes them again.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(data::TDataSet *DataSet) {
    data::TDataSet &d = *DataSet;
    auto f = [&](const char *n) -> data::TField & { return d.FieldByName(QString::fromLatin1(n)); };
    // Does not return: the abort leaves the whole handler, and the lines after a call count on
    // that.
    auto recusa = [](const QString &texto, TMsgDlgType tipo) {
        MessageDlg(texto, tipo, {mbOK});
        data::Abort();
    };
    // A control that is hidden or disabled cannot take the focus, so it is asked first.
    auto foca = [](TWinControl *c) {
        if (c && c->CanFocus()) c->SetFocus();
    };
    // Needed at the end, where an approved title is protected only when it is being changed; a new
    // one has no earlier payee to compare.
    const bool insercao = d.State() == data::TDataSetState::dsInsert;

    // Restores the default of a new title when the user has emptied the field.
    if (!TemValor(f("MODALIDADE_PAGAMENTO"))) f("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    // The name is filled when a supplier or client is found, so an empty name means the code typed
    // matched nothing.
    if (!TemValor(f("RAZAO_SOCIAL_FORNECEDOR")))
        recusa(QStringLiteral("Fornecedor inexistente ou inativo!"), mtError);

    // The user types the code, the table stores the key. The key is looked up again here, so it
    // cannot lag behind a code that was changed afterwards.
    const QVariant especie =
        BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                   QStringLiteral("CODIGO_ESPECIE"), {}, f("CODIGO_ESPECIE").AsString());
    if (!especie.isValid() || especie.isNull())
        throw data::Exception(QStringLiteral("Espécie de título inexistente: ") +
                              f("CODIGO_ESPECIE").AsString());
    f("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
    {
        // who the title pays: its client, else its supplier
        auto q = Consulta(
            {QStringLiteral(
                 "SELECT /*PRG #4043*/ SUBSTR(COALESCE((SELECT C.RAZAO_SOCIAL FROM VORNA_FIN.CLIENTE C"),
             QStringLiteral("  WHERE C.CODIGO_CLIENTE = CAST(:CLIENTE AS numeric)), (SELECT F.RAZAO_SOCIAL"),
             QStringLiteral("  FROM VORNA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS "
                            "numeric))), 1, 40)"),
             QStringLiteral("  AS FAVORECIDO FROM DUAL")});
        q->ParamByName(QStringLiteral("CLIENTE")).SetValue(f("CODIGO_CLIENTE").Value());
        q->ParamByName(QStringLiteral("FORNECEDOR")).SetValue(f("CODIGO_FORNECEDOR").Value());
        q->Open();
        // Cut to 40 characters like the same column in the list query, so the row looks the same
        // before and after a reopen.
        f("FAVORECIDO").SetValue(q->FieldByName(QStringLiteral("FAVORECIDO")).Value());
    }

    // For this origin the document field holds an enrolment number, and the enrolment's course
    // must belong to the title's company.
    if (f("ORIGEM").AsString() == QLatin1String("C")) {
        bool inteiro = false;
        // Blanks around the number are accepted. An empty field or text such as 12A is not a whole
        // number and throws before the query runs.
        const qlonglong matricula = f("DOCUMENTO").AsString().trimmed().toLongLong(&inteiro);
        if (!inteiro)
            throw data::Exception(
                QStringLiteral("'%1' não é um número de matrícula válido").arg(f("DOCUMENTO").AsString()));
        auto q =
            Consulta({QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) AS N FROM VORNA_ACAD.MATRICULA M"),
                      QStringLiteral("  JOIN VORNA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"),
                      QStringLiteral("  JOIN VORNA_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"),
                      QStringLiteral(" WHERE M.ID_MATRICULA = :MATRICULA AND C.CODIGO_EMPRESA = :EMPRESA")});
        q->ParamByName(QStringLiteral("MATRICULA")).SetValue(matricula);
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(f("CODIGO_EMPRESA").Value());
        q->Open();
        if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
            recusa(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), mtError);
    }

    // The limit on distant due dates applies only while the detail has cost lines loaded.
    if (detalhe_ && detalhe_->Q_Custo_Titulo_Pagar->Active() && !detalhe_->Q_Custo_Titulo_Pagar->IsEmpty()) {
        const int dias = Inteiro(
            BuscaCampo(QStringLiteral("VORNA_FIN.PARAMETROS"), QStringLiteral("DIAS_VENCIMENTO_FUTURO_PAGAR"),
                       QStringLiteral("CODIGO_EMPRESA"), {}, f("CODIGO_EMPRESA_LOCAL").Value()));
        const QDate emissao = f("DATA_EMISSAO").AsDateTime().date(),
                    venc = f("DATA_VENCIMENTO").AsDateTime().date();
        // Counted in days from issue to due date, with the limit itself allowed: at 30 days, an
        // issue on 1 March may fall due on 31 March but not on 1 April. A limit of zero or less,
        // or a missing date, skips the check.
        if (dias > 0 && emissao.isValid() && venc.isValid() && emissao.daysTo(venc) > dias)
            recusa(QStringLiteral("Data vencimento maior que %1 dias!").arg(dias), mtInformation);
    }

    {
        auto q =
            Consulta({QStringLiteral("SELECT /*PRG #4043*/ SITUACAO, ID_ENTIDADE FROM VORNA_MAT.FORNECEDOR"),
                      QStringLiteral(" WHERE CODIGO_FORNECEDOR = :CODIGO")});
        q->ParamByName(QStringLiteral("CODIGO")).SetValue(f("CODIGO_FORNECEDOR").Value());
        q->Open();
        // A code without a supplier row passes here, as the presence of a name was checked above.
        // An existing supplier must be active itself and, when linked to an entity, so must the
        // entity.
        if (!q->IsEmpty()) {
            if (q->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I"))
                recusa(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"), mtError);
            if (!q->FieldByName(QStringLiteral("ID_ENTIDADE")).IsNull() &&
                EntidadeAtiva(q->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()) == 0)
                recusa(
                    QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                                   "Cadastro de Entidades! "),
                    mtError);
        }
    }

    // Origin T needs a contract unless the title is tied to an exchange contract, be it through
    // the list's flag or through the key typed now. The flag alone would not do, since the query
    // computes it and it does not follow an edit.
    if (f("ORIGEM").AsString() == QLatin1String("T") && f("CONTRATO_CAMBIO").AsInteger() == 0 &&
        f("ID_CONTRATO_CAMBIO").AsFloat() == 0) {
        if (f("ID_CONTRATO").AsFloat() == 0)
            recusa(QStringLiteral("É necessário informar o contrato !"), mtWarning);
        auto q = Consulta(
            {QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) AS N FROM VORNA_FIN.CONTRATO C"),
             QStringLiteral("  JOIN VORNA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"),
             QStringLiteral(" WHERE C.ID_CONTRATO = :CONTRATO AND TC.TIPO IN ('FO', 'DP', 'CG')"),
             QStringLiteral("   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)")});
        // The contract must be of type FO, DP or CG and either name this supplier or name none;
        // one without a supplier fits any title.
        q->ParamByName(QStringLiteral("CONTRATO")).SetValue(f("ID_CONTRATO").Value());
        q->ParamByName(QStringLiteral("FORNECEDOR")).SetValue(f("CODIGO_FORNECEDOR").Value());
        q->Open();
        if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0)
            recusa(QStringLiteral("Este contrato não pertence a este fornecedor !"), mtWarning);
    }

    {
        // the rebate is what the title's rebate occurrences grant
        auto q = Consulta(
            {QStringLiteral("SELECT /*PRG #4043*/ COALESCE(SUM(CAST(NULLIF(TRIM(H.COMPLEMENTO), '') AS "
                            "numeric)), 0) AS S"),
             QStringLiteral("  FROM VORNA_FIN.HISTORICO_OCORRENCIA H"),
             QStringLiteral(
                 "  JOIN VORNA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
             QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND O.TIPO_COMPLEMENTO = 'N'"),
             QStringLiteral(
                 "   AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1")});
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(f("SEQUENCIAL_TITULO_PAGAR").Value());
        q->Open();
        const Currency soma = q->FieldByName(QStringLiteral("S")).AsCurrency();
        // The occurrences decide, so a rebate typed by hand is replaced here. Rows of 10.00, blank
        // and 5.50 give 15.50, because a blank text is turned into null and the sum skips it. The
        // field is written only when the amount differs.
        if (f("ABATIMENTO").AsCurrency() != soma) f("ABATIMENTO").SetAsCurrency(soma);
    }

    // The lookup asks the permitted companies for the very code it is given, so a null answer
    // means the company is not among them.
    auto permitida = [](const QVariant &empresa) {
        return !BuscaCampo(QStringLiteral("VORNA.EMPRESAS_PERMITIDAS"), QStringLiteral("CODIGO_EMPRESA"),
                           QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
                    .isNull();
    };
    if (!permitida(f("CODIGO_EMPRESA").Value()))
        recusa(QStringLiteral("Empresa não permitida para este usuário! "), mtError);
    // Both companies are checked, matching the two fixed conditions of the list query: a title
    // failing either of them would disappear from the list after the save.
    if (!permitida(f("CODIGO_EMPRESA_LOCAL").Value()))
        recusa(QStringLiteral("Local de Cobrança não permitido para este usuário! "), mtError);

    // A discount without its last valid day cannot be applied, so the user is sent to that date
    // field before the post is aborted.
    if (!f("DESCONTO").AsCurrency().IsZero() && f("DATA_DESCONTO").IsNull()) {
        MessageDlg(
            QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do "
                           "Desconto. Por favor, verifique!"),
            mtError, {mbOK});
        if (detalhe_) foca(detalhe_->DBDateEdit4);
        data::Abort();
    }

    {
        auto q = Consulta(
            {QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) AS N FROM VORNA_FIN.ESPECIE_TITULO_USUARIO"),
             QStringLiteral(" WHERE ID_ESPECIE_TITULO = :ESPECIE AND USUARIO = UPPER(TRIM(:USUARIO))")});
        // Uses the key found above from the typed code, not the one the row arrived with. The list
        // shows only granted kinds, and this keeps a title from being saved under another one.
        q->ParamByName(QStringLiteral("ESPECIE")).SetValue(especie);
        q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q->Open();
        if (q->FieldByName(QStringLiteral("N")).AsInteger() == 0) {
            MessageDlg(
                QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                mtError, {mbOK});
            if (detalhe_) foca(detalhe_->DBEdit15);
            data::Abort();
        }
    }

    // The percent sign gives P and any other text gives V. This mirrors the list query, which
    // shows V as $ and the rest as %.
    f("TIPO_DESCONTO")
        .SetAsString(f("DESC_TIPO_DESCONTO").AsString() == QLatin1String("%") ? QStringLiteral("P")
                                                                              : QStringLiteral("V"));
    // The function has already told the user which dates are allowed, so the abort adds no
    // message.
    if (!ValidaDataEmissao()) data::Abort();

    // Without a payee of its own the title can have no payee account, so a leftover from an
    // earlier choice is removed.
    if (f("CODIGO_FAVORECIDO").AsFloat() <= 0) {
        f("ID_CONTA_CORRENTE_ENTIDADE").Clear();
    } else {
        auto q = Consulta(
            {QStringLiteral("SELECT /*PRG #4043*/ CCE.ID_CONTA_CORRENTE_ENTIDADE"),
             QStringLiteral("  FROM VORNA_FIN.CONTA_CORRENTE_ENTIDADE CCE"),
             QStringLiteral("  JOIN VORNA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE"),
             QStringLiteral("  JOIN VORNA_MAT.FORNECEDOR F2 ON F2.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"),
             QStringLiteral(
                 " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND F2.CODIGO_FORNECEDOR = :FAVORECIDO"),
             QStringLiteral(" ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1")});
        // Finds the account that the supplier's entity registered for the payee's entity; of
        // several, the lowest key is taken. No match clears the field. It runs at every post, so
        // an account chosen earlier is replaced by this result.
        q->ParamByName(QStringLiteral("FORNECEDOR")).SetValue(f("CODIGO_FORNECEDOR").Value());
        q->ParamByName(QStringLiteral("FAVORECIDO")).SetValue(f("CODIGO_FAVORECIDO").Value());
        q->Open();
        if (q->IsEmpty())
            f("ID_CONTA_CORRENTE_ENTIDADE").Clear();
        else
            f("ID_CONTA_CORRENTE_ENTIDADE")
                .SetValue(q->FieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).Value());
        // The payee of an approved title is fixed. The approval state is read from the table and
        // not from the row, because someone may have approved the title since the list was opened.
        if (!insercao && f("CODIGO_FAVORECIDO").Value() != f("CODIGO_FAVORECIDO").OldValue()) {
            const QVariant situacao = BuscaCampo(
                QStringLiteral("VORNA_FIN.TITULO_PAGAR"), QStringLiteral("SITUACAO_APROVACAO"),
                QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {}, f("SEQUENCIAL_TITULO_PAGAR").Value());
            if (situacao.toString() == QLatin1String("A"))
                recusa(
                    QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
                                   "necessário desfaça o processo de aprovação!"),
                    mtError);
        }
    }
}

// Number of days an issue date may lie in the past. A missing parameter gives 0, and with 0
// habilitarDataEmissao keeps the date closed to the user.
int TF_Titulo_Pagar::DiasEmissaoAvulso() {
    const QVariant v = BuscaCampo(QStringLiteral("VORNA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                                  QStringLiteral("NOME"), {}, QStringLiteral("p$dias_emissao_titulo_avulso"));
    if (!v.isValid() || v.isNull()) return 0;
    return qint16(v.toDouble());
}

// The issue date is open only in a new title whose origin begins with D and only when a window of
// days is configured. A null dataset answers false, and the order of the tests keeps the parameter
// from being read when the others already fail.
bool TF_Titulo_Pagar::habilitarDataEmissao(data::TDataSet *DataSet) {
    return DataSet && DataSet->State() == data::TDataSetState::dsInsert &&
           DataSet->FieldByName(QStringLiteral("ORIGEM")).AsString().startsWith(QLatin1Char('D')) &&
           DiasEmissaoAvulso() > 0;
}

// Checks the issue date against the configured window. Where the user may not choose the date
// there is nothing to check, so titles being changed and those of other origins pass.
bool TF_Titulo_Pagar::ValidaDataEmissao() {
    if (!habilitarDataEmissao(Q_TituloPagar)) return true;
    const int n = DiasEmissaoAvulso();
    // Both ends are allowed: with 5 days and today the 20th, the dates from the 15th to the 20th
    // pass, and neither the 14th nor the 21st does.
    const QDate hoje = DataServidor().date(), primeiro = hoje.addDays(-n);
    const QDate emissao = Q_TituloPagar->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    if (emissao.isValid() && emissao >= primeiro && emissao <= hoje) {
        // Once accepted, the date is locked and greyed in the detail.
        if (detalhe_) {
            detalhe_->DBDateEdit1->SetEnabled(false);
            detalhe_->DBDateEdit1->SetColor(clBtnFace);
        }
        return true;
    }
    Application->MessageBox(QStringLiteral("Data de Emissão não permitida!\n Informe uma data entre ") +
                                primeiro.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") +
                                hoje.toString(QStringLiteral("dd/MM/yyyy")),
                            QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
}

// Brings the row up to date with the table as editing begins. The list may have been open for a
// while, and approval state or due date may have changed since.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(data::TDataSet *DataSet) {
    data::TDataSet &d = *DataSet;
    d.FieldByName(QStringLiteral("VALOR_LIQUIDO")).DisplayFormat = QStringLiteral("##,###,##0.00");
    if (detalhe_) detalhe_->EscolhasOrigem();
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG #4043*/ SITUACAO_APROVACAO, DATA_VENCIMENTO,"),
         QStringLiteral("  CASE SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado'"),
         QStringLiteral("   WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END AS SITUACAO"),
         QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")});
    q->ParamByName(QStringLiteral("CHAVE"))
        .SetValue(d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q->Open();
    // A row not found in the table keeps the values of the list.
    if (q->IsEmpty()) return;
    // For display and for checks only: the update statement does not write the approval state, so
    // this cannot alter it.
    d.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))
        .SetValue(q->FieldByName(QStringLiteral("SITUACAO_APROVACAO")).Value());
    d.FieldByName(QStringLiteral("SITUACAO")).SetValue(q->FieldByName(QStringLiteral("SITUACAO")).Value());
    const QVariant venc = q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value();
    // The update does write the due date. Without this step a save would put back the older date
    // still shown in the list.
    if (venc != d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value())
        d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(venc);
}

// Runs after each post, new or changed, and needs the detail form; without it there is nothing to
// do.
void TF_Titulo_Pagar::Q_TituloPagarAfterPost(data::TDataSet *DataSet) {
    if (!detalhe_) return;
    // Comes after the post, so the title's final company, value and other fields are already in
    // the row.
    detalhe_->GeraCustoTituloPagar();
    // With data replication switched on, the company cannot be changed any more once it has been
    // posted, so both its field and its search button are closed.
    if (Inteiro(LeConfiguracao(QStringLiteral("utiliza_replicacao_dados"))) == 1 &&
        !DataSet->FieldByName(QStringLiteral("CODIGO_EMPRESA")).IsNull()) {
        detalhe_->DBEdit20->SetReadOnly(true);
        detalhe_->DBEdit20->SetColor(clBtnFace);
        detalhe_->b_Empresa->SetEnabled(false);
    }
    detalhe_->EscolhasOrigem();
}

// Refuses a deletion for one of two reasons: the title belongs to another screen, or it has
// already been through approval. The abort leaves the row in place.
void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(data::TDataSet *DataSet) {
    const QString origem = DataSet->FieldByName(QStringLiteral("ORIGEM")).AsString();
    // Titles of these four origins are deleted where they were made. The exception is a list whose
    // v_origem is O, the value set by FormCreate, so code working with a list that was not shown
    // can still delete them.
    if (v_origem != QLatin1String("O") && QStringList({"M", "T", "A", "O"}).contains(origem)) {
        MessageDlg(
            QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                           "Adiantamentos e Conversão por suas respectivas Telas!"),
            mtInformation, {mbOK});
        data::Abort();
    }
    // Where payment approval is not in use, the approval rows are not looked at.
    if (Inteiro(LeConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"))) != 1) return;
    auto q = Consulta(
        {QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) FILTER (WHERE TIPO = 'A') AS A,"),
         QStringLiteral("  COUNT(*) FILTER (WHERE TIPO = 'V') AS V, COUNT(*) FILTER (WHERE TIPO = 'R') AS R"),
         QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE")});
    q->ParamByName(QStringLiteral("CHAVE"))
        .SetValue(DataSet->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q->Open();
    // Only the strongest reason is shown, approval before sight and sight before rejection: a
    // title with two V rows and one A row is reported as approved. No such row leaves the text
    // empty and lets the deletion go on.
    QString texto;
    if (q->FieldByName(QStringLiteral("A")).AsInteger() > 0)
        texto = QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!");
    else if (q->FieldByName(QStringLiteral("V")).AsInteger() > 0)
        texto = QStringLiteral("Atenção! Não é permitido excluir um título já vistado!");
    else if (q->FieldByName(QStringLiteral("R")).AsInteger() > 0)
        texto = QStringLiteral("Atenção! Não é permitido excluir um título reprovado!");
    if (texto.isEmpty()) return;
    MessageDlg(texto, mtInformation, {mbOK});
    data::Abort();
}

// Returns the keys of the marked rows in the order of the grid's selection list. The dataset has
// to stand on a row to read it, so the cursor is moved through the bookmarks and then put back.
// The query must be open; with nothing marked the list comes back empty.
QList<qlonglong> TF_Titulo_Pagar::Selecionados() {
    QList<qlonglong> r;
    data::TQuery *q = Q_TituloPagar;
    TBookmarkList *sel = DBGrid1->SelectedRows();
    const data::TBookmark atual = q->GetBookmark();
    for (int i = 0; i < sel->Count(); ++i) {
        q->GotoBookmark(sel->Items(i));
        r << q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
    }
    q->GotoBookmark(atual);
    return r;
}

// Prints one receipt for the marked titles in the configured layout. The steps are: store the
// keys, load the company, ask for a date if the layout needs one, open the matching queries, and
// show the report. Each early return leaves nothing printed.
void TF_Titulo_Pagar::B_ReciboClick(TObject *Sender) {
    data::TQuery *q = Q_TituloPagar;
    if (!q->Active() || q->IsEmpty()) return;
    TBookmarkList *sel = DBGrid1->SelectedRows();
    // The current row must itself be marked, because the company, the proposed payment date and
    // the number in the message below are taken from it.
    if (sel->Count() == 0 || !sel->CurrentRowSelected()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), mtInformation,
                   {mbOK});
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        return;
    }
    // Emptied before the marked keys go in, so titles of an earlier receipt do not stay in the
    // list.
    LimpaClausulaIn(0);
    for (qlonglong chave : Selecionados())
        InsereClausulaIn(0, chave);
    TF_Titulo_Pagar_DataPagamento *d = F_Titulo_Pagar_DataPagamento;
    const QVariant empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // Closed and opened again for the current row's company, since the previous receipt may have
    // been for another.
    for (data::TQuery *e : {d->Q_Empresa_Report, d->Q_Firma}) {
        e->Close();
        e->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        e->Open();
    }
    const QString layout =
        LeConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString().trimmed().toUpper();
    // Layouts C and D ask for a payment date and need a payment. Layouts B, E and F need a payment
    // but ask for no date. Any other setting, an empty one included, goes the way of layout A and
    // checks neither.
    const bool comData = layout == QLatin1String("LAYOUT_C") || layout == QLatin1String("LAYOUT_D");
    const bool comPagamento = comData || layout == QLatin1String("LAYOUT_B") ||
                              layout == QLatin1String("LAYOUT_E") || layout == QLatin1String("LAYOUT_F");
    if (comData) {
        // Finds the latest settlement of the current title among direct and invoice payments,
        // counting only the payable types B, C and D. The one value serves both places of $1. MAX
        // over no rows gives null, which the test below takes as no payment.
        const QVariant ultima = MainTable->Database()->ExecuteScalar(
            QStringLiteral(
                "SELECT MAX(X.DATA) FROM (SELECT P.DATA, P.CODIGO_TIPO_BAIXA FROM VORNA_FIN.PAGAMENTO_TITULO "
                "P"
                " WHERE P.SEQUENCIAL_TITULO_PAGAR = $1 UNION ALL SELECT F.DATA, F.CODIGO_TIPO_BAIXA FROM"
                " VORNA_FIN.PAGAMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_PAGAR = $1) X JOIN "
                "VORNA_FIN.TIPO_BAIXA TB"
                " ON TB.CODIGO_TIPO_BAIXA = X.CODIGO_TIPO_BAIXA WHERE TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', "
                "'D')"),
            {q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()});
        if (!ultima.isValid() || ultima.isNull()) {
            MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), mtWarning, {mbOK});
            return;
        }
        // The latest payment date is only a proposal that the user can change; leaving the dialog
        // without OK ends the receipt.
        d->SetData(ultima.toDate());
        if (d->ShowModal() != mrOk) return;
    }
    if (comPagamento) {
        d->AbreRecibo();
        // The payment query depends on the supplier of the receipt, so the receipt is opened
        // first. With no receipt row the supplier is passed as null.
        d->AbrePagamento(d->Q_Recibo->IsEmpty()
                             ? QVariant()
                             : d->Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        // Zero or less counts as no payment. It stops here, before a report with nothing paid is
        // built.
        if (d->Q_Pagamento->FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency() <= Currency()) {
            MessageDlg(QStringLiteral("Não existe pagamento para o título ") +
                           q->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral("!"),
                       mtWarning, {mbOK});
            return;
        }
    } else {
        // Reopened, as it may still hold the rows of the titles chosen last time.
        d->Q_Recibo_layoutA->Close();
        d->Q_Recibo_layoutA->Open();
    }
    // The report is owned here until the end of the handler, so it outlives the preview that shows
    // it.
    std::unique_ptr<report::TReport> r = d->Relatorio(layout);
    // A click on the button shows the preview. A call with another sender prints directly.
    MostraRelatorio(this, r.get(), Sender == B_Recibo);
}

// Prints the cheque request for the marked titles on the printer chosen in the dialog. The titles
// are marked as requested by SolicitaCheque once printed.
void TF_Titulo_Pagar::b_solicitacaoClick(TObject *) {
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
    // Cancelling the dialog ends the request before the selection is read or any title is touched.
    if (!PrintDialog1->Execute()) return;
    const QList<qlonglong> chaves = Selecionados();
    // Selecionados returns the cursor to where it was, and this then moves the list to its first
    // row, also when nothing was marked.
    Q_TituloPagar->First();
    if (chaves.isEmpty()) return;
    SolicitaCheque(chaves, PrintDialog1->PrinterName);
}

// ---------------------------------------------------------------- printed list

void TF_Titulo_Pagar::B_PrintClick(TObject *Sender) {
    // only the button prints, and a second click while printing is ignored
    if (Sender != B_Print || imprimindo_) return;
    // Set before the report is built and cleared by the guard below, so the flag covers the whole
    // time the preview is up.
    imprimindo_ = true;
    DBGrid1->SetEnabled(false);
    // The guard runs on every way out, an exception included. Without it a failed report would
    // leave the grid disabled and the button ignored for good.
    auto fim = qScopeGuard([this] {
        DBGrid1->SetEnabled(true);
        imprimindo_ = false;
    });
    ImprimeListaTitulos(this);
}

// Prints what the list shows at the moment. It gathers the states of the four boxes and the
// company's text for the heading and leaves the layout to RelatorioListaTitulos.
void ImprimeListaTitulos(TF_Titulo_Pagar *l) {
    QList<QPair<QString, bool>> marcas;
    for (const auto &[caixa, texto] : std::initializer_list<std::pair<TCheckBox *, const char *>>{
             {l->CheckBox1, "Abertos"}, {l->CheckBox2, "Liquidados"}, {l->CheckBox3, "Vencidos"},
             {l->CheckBox4, "PagFor"}})
        marcas << qMakePair(QString::fromLatin1(texto), caixa->Checked());
    // Each column gives heading, field, left edge, width and whether it is money. A left edge is
    // the previous edge plus its width and a gap of 1: the key starts at 10 and is 14 wide, so the
    // kind starts at 25. Widening one column means moving those after it.
    RelatorioListaTitulos(l, l->Q_TituloPagar, QStringLiteral("Listagem de Títulos a Pagar"), marcas,
                          l->Combo_Empresa->DisplayText(),
                          {{"Emp.", "CODIGO_EMPRESA", 0, 9, false},
                           {"Chave", "SEQUENCIAL_TITULO_PAGAR", 10, 14, false},
                           {"Esp.", "CODIGO_ESPECIE", 25, 9, false},
                           {"Número", "NUMERO_TITULO", 35, 20, false},
                           {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 56, 40, false},
                           {"Emissão", "DATA_EMISSAO", 97, 17, false},
                           {"Vencimento", "DATA_VENCIMENTO", 115, 17, false},
                           {"Vr. Original", "VALOR", 133, 16, true},
                           {"Vr. Aberto", "VALOR_ABERTO", 150, 16, true},
                           {"Vr. Atualizado", "VALOR_ATUALIZADO", 167, 16, true},
                           {"Vr.Pago", "VALOR_PAGO", 184, 14, true}});
}

// Lays out and shows a list report over a query that is already open, with the columns the caller
// passes. The heading carries logo, title, boxes and company, and the summary holds one total for
// each money column. The totals are worked out before printing by a pass over the rows.
void RelatorioListaTitulos(TComponent *Dono, data::TQuery *q, const QString &Titulo,
                           const QList<QPair<QString, bool>> &Marcas, const QString &Empresa,
                           const std::vector<ColunaListaTitulos> &colunas) {
    using namespace report;
    TReport r;
    r.Name = QStringLiteral("ppRelatorio");
    r.DataSet = q;
    const double largura = r.BandWidth();
    TRBand *cab = r.AddBand(TBandType::rbPageHeader, QStringLiteral("Cabecalho"));
    cab->Height = 34;
    PoeLogotipo(cab);
    cab->AddLabel(QStringLiteral("Titulo"), Titulo, 60, 2, 100);
    // The boxes stand side by side to the right of the logo, 30 apart: with four of them at 60,
    // 90, 120 and 150.
    double x = 60;
    for (const auto &[texto, marcada] : Marcas) {
        cab->AddLabel(QStringLiteral("Marca_") + texto, (marcada ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + texto,
                      x, 9, 28);
        x += 30;
    }
    cab->AddLabel(QStringLiteral("Empresa"), QStringLiteral("Empresa: ") + Empresa, 60, 15, 130);
    TRBand *col = r.AddBand(TBandType::rbColumnHeader, QStringLiteral("Colunas"));
    col->Height = 7;
    col->AddHorLine(QStringLiteral("LinhaColunas"), 6, largura);
    TRBand *det = r.AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    det->Height = 5;
    TRBand *sum = r.AddBand(TBandType::rbSummary, QStringLiteral("Total"));
    sum->Height = 8;
    sum->AddHorLine(QStringLiteral("LinhaTotal"), 0, largura);
    // The word has a fixed place, under the issue date in the columns of ImprimeListaTitulos,
    // whatever columns the caller passes.
    sum->AddLabel(QStringLiteral("RotuloTotal"), QStringLiteral("Total"), 97, 2);
    // the sums, in the money type over every row listed
    std::map<QString, Currency> total;
    if (q->Active()) {
        // The pass moves the cursor through all rows, so the position is kept and the controls are
        // cut off meanwhile; otherwise the grid would scroll along. The bookmark is tested before
        // use, since it may mark no row. The controls are connected again last, once the cursor is
        // back.
        const data::TBookmark marca = q->GetBookmark();
        q->DisableControls();
        for (q->First(); !q->Eof(); q->Next())
            for (const auto &c : colunas)
                if (c.valor) total[QString::fromLatin1(c.campo)] += q->FieldByName(QString::fromLatin1(c.campo)).AsCurrency();
        if (q->BookmarkValid(marca)) q->GotoBookmark(marca);
        q->EnableControls();
    }
    for (const auto &c : colunas) {
        const QString nome = QString::fromLatin1(c.campo);
        col->AddLabel(QStringLiteral("T_") + nome, QString::fromUtf8(c.titulo), c.x, 1, c.w);
        auto *item = det->AddLabel(nome, QString(), c.x, 0, c.w);
        const bool valor = c.valor;
        // Captures copies, because the report prints after this loop has ended and its local
        // variables are gone. The query pointer stays good, as the dataset belongs to the caller.
        // Amounts take the format of the totals, other fields their own display text.
        item->OnPrint = [q, nome, valor](TRItem *, QString &t) {
            t = valor ? titulos::FormataValor(q->FieldByName(nome).AsCurrency()) : q->FieldByName(nome).DisplayText();
        };
        if (c.valor) {
            item->Alignment = report::TAlignment::taRightJustify;
            // With an inactive query the map has no entry for the column; the lookup then creates
            // a zero amount, so the total prints as zero.
            auto *s = sum->AddLabel(QStringLiteral("S_") + nome, titulos::FormataValor(total[nome]), c.x, 2, c.w);
            s->Alignment = report::TAlignment::taRightJustify;
        }
    }
    TRBand *rod = r.AddBand(TBandType::rbPageFooter, QStringLiteral("Rodape"));
    rod->AddHorLine(QStringLiteral("LinhaRodape"), 0, largura);
    rod->AddLabel(QStringLiteral("Sistema"), QStringLiteral("VORNA - Sistemas Corporativos"), 0, 2);
    auto *em = rod->AddSysData(QStringLiteral("Emissao"), TSysDataType::qrsDateTime, 60, 2, 50);
    // The system item supplies date and time as text, and the caption is put in front of it as it
    // prints.
    em->OnPrint = [](TRItem *, QString &t) { t = QStringLiteral("Emissão: ") + t; };
    rod->AddSysData(QStringLiteral("Pagina"), TSysDataType::qrsPageNumber, 120, 2, 20);
    rod->AddLabel(QStringLiteral("Usuario"), QStringLiteral("Usuário: ") + UsuarioBanco(), largura - 50, 2, 50);
    // The report is a local object handed over by address, so the preview has to be finished with
    // it when this call returns.
    MostraRelatorio(Dono, &r, true);
}
