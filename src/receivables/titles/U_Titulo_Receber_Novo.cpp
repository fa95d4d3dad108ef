/*
 * Runs the list of receivable titles: it searches, sorts, ticks, prints and exports them, starts
 * slip generation for the ticked ones and checks a title before it is saved. One SQL template with
 * switchable regions feeds the list; a search restores it, and the BeforeOpen handler turns the
 * screen's criteria into active regions, comparison, order and parameter values. Ticks live in a
 * set of keys beside the dataset and are emptied at each open. Inserts and edits go through the
 * detail form on the same query. FormCreate must run before a search, since it saves the template.
 */
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include "frame/LeiturasDaRodada.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "payables/titles/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/ui/GridHeader.h"
#include "receivables/titles/BoletosTituloReceber.h"
#include "receivables/titles/AprovacaoTituloReceber.h"
#include "receivables/titles/RegrasTituloReceber.h"
#include "receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QFile>
#include <QScopeGuard>

#include <memory>

using namespace ui;

// Set by FormCreate and cleared by FormDestroy if it still points to that form, so it is null
// before the form is created and must be tested by code that can run without the screen.
TF_Titulo_Receber_Novo *F_Titulo_Receber_Novo = nullptr;

namespace {

// Hands back a query that has its text but is neither bound nor open; the caller sets the
// parameters and then calls Open or ExecSQL. The unique_ptr frees it at the end of the caller's
// scope, also when a check throws halfway.
std::unique_ptr<data::TQuery> Consulta(const QStringList &linhas) {
    auto q = std::make_unique<data::TQuery>();
    q->SQL() = linhas;
    return q;
}

// Goes through double because database numerics may arrive as text or floating values: "30.0"
// gives 30, while 7.9 is cut to 7. Null and invalid values give 0, which the callers here read as
// "not set" or "off".
int Inteiro(const QVariant &v) {
    return v.isValid() && !v.isNull() ? int(v.toDouble()) : 0;
}

QString Regiao(const QString &nome, const QString &condicao) {
    return QStringLiteral("/*%1(I)*/ %2 /*%1(F)*/").arg(nome, condicao);
}

// Names the 29 regions of the list's template: 00 to 21, then seven letters. BeforeOpen switches
// these off before it turns on the chosen ones, so a criterion added to the template must be added
// here too; otherwise its state from the text would carry over into the search.
QStringList TodasRegioes() {
    QStringList r;
    // The number is padded to two digits, so 7 becomes CRITERIO-07. BeforeOpen tells numbered
    // regions from lettered ones by that length, so a three-digit number would not be recognised
    // there.
    for (int i = 0; i <= 21; ++i)
        r << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const char *n : {"A", "B", "C", "D", "F", "U", "E"})
        r << QStringLiteral("CRITERIO-") + QString::fromLatin1(n);
    return r;
}

// The columns of VORNA_FIN.TITULO_RECEBER the write statements set, in order.
const char *const kColunasGravadas[] = {
    "SEQUENCIAL_COBRANCA", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPENHO", "CODIGO_CLIENTE",
    "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_TIPO_BAIXA", "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA",
    "SEQUENCIAL_TITULO_ANTERIOR", "SEQUENCIAL_BORDERO", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL",
    "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO",
    "VALOR_RECEBIDO", "ORIGEM", "JUSTIFICATIVA", "USUARIO_BAIXA", "COMISSAO", "TERMO_RESPONSABILIDADE",
    "USUARIO_REABERTURA", "DATA_REABERTURA", "DATA_COMISSAO", "DESPESAS", "NUMERO_COBRANCA",
    "NUMERO_RECNO_DATAFLEX", "CODIGO_REPRESENTANTE_BAIXA", "SEQUENCIAL_AD", "CODIGO_INDICE", "CODIGO_BANCO",
    "DATA_LUCRO_PERDA", "CODIGO_INDICE_LUCRO_PERDA", "VALOR_LUCRO_PERDA", "ID_ESPECIE_COBRANCA",
    "CODIGO_EMPRESA_LOCAL", "OBSERVACAO", "CODIGO_CLIENTE_EMITENTE", "CODIGO_CEDENTE", "CODIGO_OBJETO_CUSTO",
    "SEQUENCIAL_CONTA_CORRENTE", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "DATA_FECHAMENTO_CAMBIO",
    "VALOR_FECHAMENTO_CAMBIO"};

// A column's value as written: amounts 0 when null, dates cut to the day.
QString ValorGravado(const QString &n) {
    // Columns in this list are written as 0 when the screen leaves them empty, so sums and
    // subtractions over them do not turn null. ABATIMENTO is here for the insert statement; the
    // update does not write it.
    static const QStringList zeros = {
        QStringLiteral("VALOR"),       QStringLiteral("MULTA"),          QStringLiteral("MORA_DIARIA"),
        QStringLiteral("DESCONTO"),    QStringLiteral("VALOR_RECEBIDO"), QStringLiteral("COMISSAO"),
        QStringLiteral("TERMO_RESPONSABILIDADE"), QStringLiteral("DESPESAS"), QStringLiteral("NUMERO_COBRANCA"),
        QStringLiteral("VALOR_LUCRO_PERDA"), QStringLiteral("VALOR_FECHAMENTO_CAMBIO"), QStringLiteral("ABATIMENTO")};
    // Columns in this list lose their time of day when written, which keeps comparisons with a
    // plain date exact: a due date held as some day at 14:30 would otherwise not equal that day.
    // The other date columns, such as DATA_REABERTURA and DATA_COMISSAO, are bound as they come.
    static const QStringList datas = {QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                                      QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DATA_DESCONTO"),
                                      QStringLiteral("DATA_LUCRO_PERDA")};
    // For VALOR this yields COALESCE(CAST(:VALOR AS numeric), 0). The cast gives the parameter a
    // type even when it is bound as null. The amounts are tested before the dates; no name stands
    // in both lists.
    if (zeros.contains(n)) return QStringLiteral("COALESCE(CAST(:%1 AS numeric), 0)").arg(n);
    if (datas.contains(n)) return QStringLiteral("CAST(DATE_TRUNC('day', CAST(:%1 AS timestamp)) AS date)").arg(n);
    return QLatin1Char(':') + n;
}

// Builds an update that writes the whole column list, not just the fields that changed, so a
// column the row holds with a stale value is written back with it. The WHERE clause goes by
// OLD_CHAVE, the key as it was read, under the alias CHAVE that the list's SELECT gives it.
QStringList ModifyTitulo() {
    QStringList sets;
    for (const char *c : kColunasGravadas) {
        const QString n = QString::fromLatin1(c);
        sets << n + QStringLiteral(" = ") + ValorGravado(n);
    }
    return {QStringLiteral("UPDATE VORNA_FIN.TITULO_RECEBER SET ") + sets.join(QStringLiteral(", ")),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE")};
}

// Builds the column list and the value list side by side. Each step adds one entry to both, and
// that pairing is what keeps the values under their columns; adding to one list alone would shift
// or break the statement.
QStringList InsertTitulo() {
    QStringList cols{QStringLiteral("SEQUENCIAL_TITULO_RECEBER")}, vals{QStringLiteral(":CHAVE")};
    for (const char *c : kColunasGravadas) {
        cols << QString::fromLatin1(c);
        vals << ValorGravado(QString::fromLatin1(c));
    }
    // These six columns are written when the title is created and left out of ModifyTitulo. Saving
    // an edit therefore does not overwrite the settlement date or the approval state through this
    // path, even if the row on screen holds older values.
    for (const char *c : {"DATA_BAIXA", "ABATIMENTO", "ID_CONTRATO", "SEQUENCIAL_ROMANEIO", "NUMERO_TITULO_BANCO",
                          "SITUACAO_APROVACAO"}) {
        cols << QString::fromLatin1(c);
        vals << ValorGravado(QString::fromLatin1(c));
    }
    // MANUAL follows the origin: 'D' gives 1, anything else gives 0, null included, because the
    // comparison is then not true. BeforePost sets the same rule on the row, so the screen and the
    // stored value agree; change both together.
    cols << QStringLiteral("MANUAL");
    vals << QStringLiteral("CASE WHEN CAST(:ORIGEM AS varchar) = 'D' THEN 1 ELSE 0 END");
    return {QStringLiteral("INSERT INTO VORNA_FIN.TITULO_RECEBER (") + cols.join(QStringLiteral(", ")) +
                QStringLiteral(")"),
            QStringLiteral("VALUES (") + vals.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

// The gross "Gerado" of a title, as a condition can compare it.
const char *const kGerado =
    "CASE WHEN COALESCE(INC.QTDE, 0) = 0 AND COALESCE(BOL.QTDE, 0) > 0 THEN 'Sim' ELSE 'Não' END";
// A title in an index that is none of the configured currencies.
const char *const kOutroIndice =
    "(T.CODIGO_INDICE NOT IN (CFG.MOEDA_NACIONAL, COALESCE(CFG.MOEDA_ESTRANGEIRA1, -1), "
    "COALESCE(CFG.MOEDA_ESTRANGEIRA2, -1)))";

} // namespace

// Builds the template of the list, not a statement ready to run. The marked regions still have to
// be switched, " == " still has to become a real comparison and the last line still has to become
// the order; Q_Titulo_ReceberBeforeOpen does the three. The company restriction in the WHERE
// clause stands outside the regions, so it holds whatever the user picks.
QStringList TextoConsultaTituloReceber() {
    // An unset foreign currency counts as -1 in this condition. Left as null it would spoil the
    // test, because a NOT IN list with a null in it is not true for a value it does not contain,
    // and titles in other indexes would drop to the ELSE branches.
    const QString outro = QString::fromLatin1(kOutroIndice);
    // Read as UTF-8 because of the accent in 'Não'. The same expression serves the GERADO column
    // and CRITERIO-20, so a search on it compares with exactly what the list shows. With 2 slips
    // and 0 inconsistencies it is 'Sim'; with 2 slips and 1 inconsistency it is 'Não'.
    const QString gerado = QString::fromUtf8(kGerado);
    const QString liquidado =
        QStringLiteral("ROUND(PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE, T.CODIGO_INDICE), 2)");
    // Picks the exchange rate of a title: one of origin 'F' with a stored billing rate keeps that
    // rate, others take the index value on the issue date. VALOR_CONVERTIDO uses it for titles
    // outside the national currency, so 100 at a rate of 5.20 shows as 520, while a national title
    // stays at 100.
    const QString cambio = QStringLiteral(
        "CASE WHEN T.ORIGEM = 'F' AND T.VALOR_CAMBIO_FATURAMENTO IS NOT NULL THEN T.VALOR_CAMBIO_FATURAMENTO "
        "ELSE VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO) END");
    QStringList l;
    // The outer SELECT lets the order use column aliases such as GERADO or VALOR_ATUALIZADO by
    // name. Inside, the inconsistency, slip and export order joins are grouped by title first, so
    // they cannot multiply a title's rows. The currency settings come from aggregates without
    // GROUP BY, which return one row even from an empty table. The P_ columns echo the entry
    // parameters; ABERTO, LIQUIDADO and VENCIDO appear nowhere else in the text, and without them
    // there would be no parameter to carry the ticked statuses into BeforeOpen.
    l << QStringLiteral("SELECT X.* FROM (")
      << QStringLiteral("SELECT 0 AS \"check\", T.SEQUENCIAL_TITULO_RECEBER AS CHAVE, T.*,")
      << QStringLiteral("  EMI.RAZAO_SOCIAL AS EMITENTE, E.CODIGO_ESPECIE, E.DESCRICAO AS DESCRICAO_ESPECIE_TITULO,")
      << QStringLiteral("  SUBSTR(COALESCE(CLI.RAZAO_SOCIAL, G.DESCRICAO), 1, 40) AS DESCRICAO_TITULO,")
      << QStringLiteral("  SUBSTR(COALESCE(CLI.RAZAO_SOCIAL, G.DESCRICAO), 1, 40) AS FAVORECIDO,")
      << QStringLiteral("  CLI.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, CLI.NOME_FANTAZIA AS NOME_FANTASIA_CLIENTE,")
      << QStringLiteral("  CLI.ID_ENTIDADE, CLI.CGC AS CLIENTE_CNPJ, CED.RAZAO_SOCIAL AS RAZAO_SOCIAL_CEDENTE,")
      << QStringLiteral("  CLI.CIDADE AS CIDADE_CLIENTE, REP.RAZAO_SOCIAL AS RAZAO_SOCIAL_REPRESENTANTE,")
      << QStringLiteral("  G.DESCRICAO AS DESCRICAO_EMPENHO, LOC.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA_ORIGEM,")
      << QStringLiteral("  EMP.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, EMP.CNPJ AS CNPJ_EMPRESA,")
      << QStringLiteral("  I.DESCRICAO AS DESCRICAO_INDICE, I.MASCARA, I.CIFRA,")
      << QStringLiteral("  EC.DESCRICAO AS DESCRICAO_ESPECIE_COBRANCA, EC.TIPO AS TIPO_COBRANCA,")
      << QStringLiteral("  OC.DESCRICAO AS DESCRICAO_OBJETO_CUSTO,")
      << QStringLiteral("  CC.NUMERO_CONTA, CC.NOME AS NOME_CONTA_CORRENTE,")
      << QStringLiteral("  CCR.NUMERO_CONTA AS NUMERO_CONTA_CORRES, CCR.NOME AS NOME_CONTA_CORRES,")
      << QStringLiteral("  B.NOME AS NOME_BANCO, BC.NOME AS NOME_BANCO_CORRESPONDENTE,")
      << QStringLiteral("  NS.NUMERO_NOTA AS NOTA_SAIDA, NS.ESPECIE AS ESPECIE_NOTA, NS.SERIE AS SERIE_NOTA,")
      << QStringLiteral("  COALESCE(T.VALOR, 0) - COALESCE(T.VALOR_RECEBIDO, 0) AS VALOR_LIQUIDO,")
      << QStringLiteral("  ") + cambio + QStringLiteral(" AS VALOR_CAMBIO,")
      << QStringLiteral("  CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL THEN T.VALOR * (") + cambio +
             QStringLiteral(") ELSE T.VALOR END AS VALOR_CONVERTIDO,")
      << QStringLiteral("  T.VALOR AS VALOR_TOTAL_CONVERTIDO,")
      << QStringLiteral("  PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER) AS VALOR_CANCELADO,")
      // the package's amounts are in the title's own currency; in reais at today's rate
      << QStringLiteral("  CASE WHEN ") + outro + QStringLiteral(" THEN (T.VALOR - ") + liquidado +
             QStringLiteral(") * VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)")
      << QStringLiteral("       ELSE PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) *")
      << QStringLiteral("            VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END AS VALOR_ATUALIZADO,")
      << QStringLiteral("  CASE WHEN ") + outro + QStringLiteral(" THEN (T.VALOR - ") + liquidado +
             QStringLiteral(") * VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)")
      << QStringLiteral("       ELSE PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) *")
      << QStringLiteral("            VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END AS VALOR_ABERTO,")
      << QStringLiteral("  CASE WHEN ") + outro + QStringLiteral(" THEN T.VALOR - ") + liquidado
      << QStringLiteral("       ELSE PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) END AS "
                        "VALOR_ATUALIZADO_DOLAR,")
      << QStringLiteral("  CASE WHEN ") + outro + QStringLiteral(" THEN T.VALOR - ") + liquidado
      << QStringLiteral("       ELSE PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) END AS "
                        "VALOR_ABERTO_DOLAR,")
      // the list's own date: a clock read per row would have the server value
      // every row before it sorts and keeps the screenful
      << QStringLiteral("  PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) AS VALOR_RECEBIDO_GRID,")
      << QStringLiteral("  TO_CHAR(CAST(:HOJE AS date), 'DD/MM/YYYY') || ' - ' ||")
      << QStringLiteral("    REPLACE(TO_CHAR(VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 'FM9990.00000'), '.', ',') AS COTACAO_DIA,")
      << QStringLiteral("  TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') || ' - ' ||")
      << QStringLiteral("    REPLACE(TO_CHAR(VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO), 'FM9990.00000'), '.', ',') AS "
                        "COTACAO_EMISSAO,")
      << QStringLiteral("  COALESCE(NULLIF(VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 0),")
      << QStringLiteral("           VORNA_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS date) - 1)) AS COTACAO_HOJE,")
      << QStringLiteral("  (SELECT N.CIFRA FROM VORNA_FIN.INDICE N WHERE N.CODIGO_INDICE = CFG.MOEDA_NACIONAL) AS "
                        "CIFRA_MOEDA_NACIONAL,")
      << QStringLiteral("  CASE T.SITUACAO_APROVACAO WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação'")
      << QStringLiteral("       WHEN 'R' THEN 'Reprovado' ELSE 'Aprovado' END AS DESCRICAO_SITUACAO_APROVACAO,")
      << QStringLiteral("  COALESCE(T.SITUACAO_APROVACAO, 'A') AS SITUACAO_APROVA,")
      << QStringLiteral("  CASE WHEN T.SITUACAO_APROVACAO IS NULL THEN T.DATA_CRIACAO WHEN T.SITUACAO_APROVACAO = 'P' "
                        "THEN NULL")
      << QStringLiteral("       ELSE T.DATA_APROVACAO END AS DATA_APROVA,")
      << QStringLiteral("  CASE WHEN T.SITUACAO_APROVACAO IS NULL THEN T.USUARIO_CRIACAO WHEN T.SITUACAO_APROVACAO = "
                        "'P' THEN NULL")
      << QStringLiteral("       ELSE T.USUARIO_APROVACAO END AS USUARIO_APROVA,")
      << QStringLiteral("  ") + gerado + QStringLiteral(" AS GERADO,")
      << QStringLiteral("  COALESCE(INC.QTDE, 0) AS QTDE_INCONSISTENCIAS, COALESCE(BOL.QTDE, 0) AS QTDE_BOLETOS,")
      << QStringLiteral("  OV.NUMERO_INVOICE, OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, "
                        "OV.NUMERO_REFERENCIA_CLIENTE,")
      << QStringLiteral("  CAST(:ABERTO AS varchar) AS P_ABERTO, CAST(:LIQUIDADO AS varchar) AS P_LIQUIDADO,")
      << QStringLiteral("  CAST(:VENCIDO AS varchar) AS P_VENCIDO, CAST(:EMPRESA AS numeric) AS P_EMPRESA,")
      << QStringLiteral("  CAST(:CHAVE AS numeric) AS P_CHAVE, CAST(:HOJE AS date) AS P_HOJE, CAST(:USUARIO AS "
                        "varchar) AS P_USUARIO")
      << QStringLiteral("FROM VORNA_FIN.TITULO_RECEBER T")
      << QStringLiteral("  JOIN VORNA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA")
      << QStringLiteral("  JOIN VORNA_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL")
      << QStringLiteral("  JOIN VORNA_GER.EMPENHO G ON G.CODIGO_EMPENHO = T.CODIGO_EMPENHO")
      << QStringLiteral(
             "  JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO")
      << QStringLiteral("  CROSS JOIN (SELECT COALESCE(MAX(MOEDA_NACIONAL), 1) AS MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) "
                        "AS MOEDA_ESTRANGEIRA1,")
      << QStringLiteral("          MAX(MOEDA_ESTRANGEIRA2) AS MOEDA_ESTRANGEIRA2 FROM VORNA.CONFIG_VORNA) CFG")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = T.CODIGO_CLIENTE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CLIENTE EMI ON EMI.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CLIENTE CED ON CED.CODIGO_CLIENTE = T.CODIGO_CEDENTE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA")
      << QStringLiteral("  LEFT JOIN VORNA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
                        "T.SEQUENCIAL_CONTA_CORRENTE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = "
                        "T.SEQ_CONTA_CORRESPONDENTE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE")
      << QStringLiteral("  LEFT JOIN VORNA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA")
      << QStringLiteral("  LEFT JOIN (SELECT SEQUENCIAL_TITULO_RECEBER, COUNT(*) AS QTDE FROM "
                        "VORNA_FIN.TITULO_RECEB_INCONSISTENCIA")
      << QStringLiteral("              GROUP BY SEQUENCIAL_TITULO_RECEBER) INC ON INC.SEQUENCIAL_TITULO_RECEBER = "
                        "T.SEQUENCIAL_TITULO_RECEBER")
      << QStringLiteral("  LEFT JOIN (SELECT SEQUENCIAL_TITULO_RECEBER, COUNT(*) AS QTDE FROM "
                        "VORNA_FIN.TITULO_RECEBER_BOLETO")
      << QStringLiteral("              GROUP BY SEQUENCIAL_TITULO_RECEBER) BOL ON BOL.SEQUENCIAL_TITULO_RECEBER = "
                        "T.SEQUENCIAL_TITULO_RECEBER")
      // the export orders of the title's invoices, through their containers
      << QStringLiteral("  LEFT JOIN (SELECT R.SEQUENCIAL_TITULO_RECEBER,")
      << QStringLiteral("          STRING_AGG(DISTINCT INV.NUMERO_INVOICE, ', ') AS NUMERO_INVOICE,")
      << QStringLiteral("          STRING_AGG(DISTINCT O.NUMERO_ORDEM_VENDA, ', ') AS NUMERO_ORDEM_VENDA,")
      << QStringLiteral(
             "          STRING_AGG(DISTINCT O.NUMERO_REFERENCIA_FRIGORIFICO, ', ') AS NUMERO_REFERENCIA_FRIGORIFICO,")
      << QStringLiteral("          STRING_AGG(DISTINCT O.NUMERO_REFERENCIA_CLIENTE, ', ') AS NUMERO_REFERENCIA_CLIENTE")
      << QStringLiteral("        FROM VORNA_FIN.RELACIONAMENTO_TITULO_RECEBER R")
      << QStringLiteral("        LEFT JOIN VORNA_VEN.CONTAINER CT ON CT.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO")
      << QStringLiteral("        LEFT JOIN VORNA_VEN.INVOICE INV ON INV.ID_INVOICE = CT.ID_INVOICE")
      << QStringLiteral("        LEFT JOIN VORNA_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA")
      << QStringLiteral("       WHERE R.SEQUENCIAL_NOTA_SAIDA IS NOT NULL GROUP BY R.SEQUENCIAL_TITULO_RECEBER) OV")
      << QStringLiteral("    ON OV.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER")
      << QStringLiteral("WHERE T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS)")
      << Regiao("CRITERIO-A", "AND T.DATA_BAIXA IS NULL")
      << Regiao("CRITERIO-B", "AND T.DATA_VENCIMENTO >= CAST(:HOJE AS date)")
      << Regiao("CRITERIO-C", "AND T.DATA_VENCIMENTO < CAST(:HOJE AS date)")
      << Regiao("CRITERIO-D", "AND T.DATA_BAIXA > DATE '1500-01-01'")
      << Regiao("CRITERIO-F", "AND (T.DATA_VENCIMENTO >= CAST(:HOJE AS date) OR T.DATA_BAIXA IS NOT NULL)")
      << Regiao("CRITERIO-U", "AND T.USUARIO_CRIACAO = :USUARIO")
      << Regiao("CRITERIO-E", "AND T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)")
      << Regiao("CRITERIO-00", "AND T.NUMERO_TITULO == :NUMERO_TITULO")
      << Regiao("CRITERIO-01", "AND T.SEQUENCIAL_TITULO_RECEBER == CAST(:CHAVE AS numeric)")
      << Regiao("CRITERIO-02", "AND E.CODIGO_ESPECIE == :CODIGO_ESPECIE")
      << Regiao("CRITERIO-03", "AND T.NUMERO_TITULO_BANCO == :NUMERO_TITULO_BANCO")
      << Regiao("CRITERIO-04", "AND CLI.RAZAO_SOCIAL == :FAVORECIDO")
      << Regiao("CRITERIO-05", "AND CLI.NOME_FANTAZIA == :NOME_FANTASIA")
      << Regiao("CRITERIO-06", "AND NS.NUMERO_NOTA == CAST(:NOTA_SAIDA AS numeric)")
      << Regiao("CRITERIO-07", "AND T.DATA_EMISSAO == CAST(:DATA_EMISSAO AS date)")
      << Regiao("CRITERIO-08", "AND T.DATA_VENCIMENTO == CAST(:DATA_VENCIMENTO AS date)")
      << Regiao("CRITERIO-09", "AND T.DATA_VENCIMENTO_ORIGINAL == CAST(:VENCIMENTO_ORIGINAL AS date)")
      << Regiao("CRITERIO-10", "AND T.DATA_BAIXA == CAST(:DATA_BAIXA AS date)")
      << Regiao("CRITERIO-11", "AND T.VALOR == CAST(:VALOR AS numeric)")
      << Regiao("CRITERIO-12", "AND REP.RAZAO_SOCIAL == :AGENTE")
      << Regiao("CRITERIO-13", "AND G.DESCRICAO == :EMPENHO")
      << Regiao("CRITERIO-14", "AND T.SEQUENCIAL_BORDERO == CAST(:BORDERO AS numeric)")
      << Regiao("CRITERIO-15", "AND CAST(T.CODIGO_CLIENTE AS varchar) == :CODIGO_CLIENTE")
      << Regiao("CRITERIO-16", "AND OV.NUMERO_INVOICE == :INVOICE")
      << Regiao("CRITERIO-17", "AND OV.NUMERO_ORDEM_VENDA == CAST(:ORDEM_VENDA AS varchar)")
      << Regiao("CRITERIO-18", "AND OV.NUMERO_REFERENCIA_FRIGORIFICO == :REFERENCIA_FRIGORIFICO")
      << Regiao("CRITERIO-19", "AND OV.NUMERO_REFERENCIA_CLIENTE == :REFERENCIA_CLIENTE")
      << Regiao("CRITERIO-20", QStringLiteral("AND ") + gerado + QStringLiteral(" == :GERADO"))
      << Regiao("CRITERIO-21", "AND T.DATA_VENCIMENTO BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)")
      << QStringLiteral(") X")
      << QStringLiteral("/*ORDENACAO*/");
    return l;
}

// Goes to OrdenacaoColunas together with the clicked columns. It holds the grid's fields except
// "check", which is a constant 0 in the SQL and gives no order; the ticks are known only to the
// form. A new sortable grid column needs its name here as well.
QStringList ColunasConsultaTituloReceber() {
    // the names a grid column may sort by: those the list shows
    return {QStringLiteral("CODIGO_EMPRESA"),   QStringLiteral("CHAVE"),
            QStringLiteral("CODIGO_ESPECIE"),   QStringLiteral("NUMERO_TITULO"),
            QStringLiteral("CODIGO_CLIENTE"),   QStringLiteral("FAVORECIDO"),
            QStringLiteral("CIDADE_CLIENTE"),   QStringLiteral("DATA_VENCIMENTO"),
            QStringLiteral("CIFRA"),            QStringLiteral("VALOR"),
            QStringLiteral("GERADO"),           QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"),
            QStringLiteral("VALOR_CANCELADO"),  QStringLiteral("VALOR_RECEBIDO_GRID"),
            QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("DATA_EMISSAO"),
            QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("DESCRICAO_EMPENHO"),
            QStringLiteral("DATA_BAIXA"),       QStringLiteral("SEQUENCIAL_BORDERO"),
            QStringLiteral("NUMERO_ORDEM_VENDA"), QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO"),
            QStringLiteral("NUMERO_REFERENCIA_CLIENTE")};
}

// ---------------------------------------------------------------- screen

QStringList ConsultaEmpresasPermitidas() {
    // The UNION adds code 0 for all companies. Code 0 is not a real company for this screen: a
    // search passes it on as 0, and a new title made while it is chosen takes the current company
    // instead.
    return {QStringLiteral("SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' ||"),
            QStringLiteral("       RAZAO_SOCIAL AS DESCRICAO FROM VORNA_FIS.EMPRESA"),
            QStringLiteral(" WHERE VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
            QStringLiteral("UNION SELECT 0, '<Todas>' FROM DUAL ORDER BY 2")};
}

// Creates the queries, data sources and update object with plain new and no owner, so they last
// until FormDestroy deletes them. The visual controls belong to the form. Nothing is opened here:
// FormCreate opens the company list and FormShow starts the first search.
TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo"));
    SetCaption(QStringLiteral("Títulos a Receber"));
    SetBounds(0, 0, 1100, 650);
    SetWindowState(wsMaximized);

    Q_Titulo_Receber = new data::TQuery();
    Q_Titulo_Receber->Name = QStringLiteral("Q_Titulo_Receber");
    Q_Titulo_Receber->SQL() = TextoConsultaTituloReceber();
    // The list is a join full of computed columns, so changed rows are held in the cache and
    // written through Upd_Titulo_Receber, whose three statements touch the title table alone.
    Q_Titulo_Receber->CachedUpdates = true;
    Upd_Titulo_Receber = new data::TUpdateSQL();
    Upd_Titulo_Receber->Name = QStringLiteral("Upd_Titulo_Receber");
    Upd_Titulo_Receber->ModifySQL = ModifyTitulo();
    Upd_Titulo_Receber->InsertSQL = InsertTitulo();
    Upd_Titulo_Receber->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE");
    Q_Titulo_Receber->UpdateObject = Upd_Titulo_Receber;
    DS_Titulo_Receber = new data::TDataSource();
    DS_Titulo_Receber->Name = QStringLiteral("DS_Titulo_Receber");
    DS_Titulo_Receber->SetDataSet(Q_Titulo_Receber);

    Q_Empresa = new data::TQuery();
    Q_Empresa->Name = QStringLiteral("Q_Empresa");
    Q_Empresa->SQL() = ConsultaEmpresasPermitidas();
    DS_Empresa = new data::TDataSource();
    DS_Empresa->SetDataSet(Q_Empresa);

    Panel1 = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    Panel1->SetBounds(0, 37, 1100, 90);
    Panel1->SetAlign(alTop);   // the list fills what the criteria leave
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox1"), Panel1);
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox1->SetBounds(8, 20, 300, 21);
    CheckBox1 = Make<TCheckBox>(this, QStringLiteral("CheckBox1"), Panel1);
    CheckBox1->SetCaption(QStringLiteral("Abertos"));
    // One status starts ticked, which gives CheckBoxClick its starting point: that handler keeps
    // the rule that at least one of the three stays on, but it runs only on clicks.
    CheckBox1->SetChecked(true);
    CheckBox2 = Make<TCheckBox>(this, QStringLiteral("CheckBox2"), Panel1);
    CheckBox2->SetCaption(QStringLiteral("Liquidados"));
    CheckBox3 = Make<TCheckBox>(this, QStringLiteral("CheckBox3"), Panel1);
    CheckBox3->SetCaption(QStringLiteral("Vencidos"));
    int x = 320;
    for (TCheckBox *c : {CheckBox1, CheckBox2, CheckBox3}) {
        c->SetBounds(x, 20, 85, 17);
        x += 90;
    }
    ComboBox1 = Make<TComboBox>(this, QStringLiteral("ComboBox1"), Panel1);
    ComboBox1->SetStyle(csDropDownList);
    // The position of an item is the field's code throughout: it selects the operators and the
    // input type, and it goes to MontaPesquisa as campo. Position 20 is the yes/no field that two
    // handlers test by number, so moving or inserting items changes what a search means.
    ComboBox1->Items()->Assign(receber::CamposPesquisa);
    ComboBox1->SetBounds(8, 60, 200, 21);
    ComboBox2 = Make<TComboBox>(this, QStringLiteral("ComboBox2"), Panel1);
    ComboBox2->SetStyle(csDropDownList);
    ComboBox2->Items()->Assign(receber::OperadoresCampo(0));
    ComboBox2->SetBounds(216, 60, 100, 21);
    Word_Search = Make<TEdit>(this, QStringLiteral("Word_Search"), Panel1);
    Word_Search->SetBounds(324, 60, 220, 21);
    pnlPeriodo = Make<TPanel>(this, QStringLiteral("pnlPeriodo"), Panel1);
    pnlPeriodo->SetBounds(324, 56, 220, 28);
    // The period panel lies over Word_Search, both starting at 324 and 220 wide. ComboBox1Change
    // shows one and hides the other; the panel starts hidden to match the first field in the list.
    pnlPeriodo->SetVisible(false);
    edtDataInicial = Make<TDateTimePicker>(this, QStringLiteral("edtDataInicial"), pnlPeriodo);
    edtDataInicial->SetBounds(0, 4, 105, 21);
    edtDataFinal = Make<TDateTimePicker>(this, QStringLiteral("edtDataFinal"), pnlPeriodo);
    edtDataFinal->SetBounds(112, 4, 105, 21);
    // The ampersand in a caption marks the access key, and FocusControl says which input receives
    // the focus when it is pressed. A label without that link would have a shortcut that leads
    // nowhere.
    for (const auto &[nome, texto, campo, px, py] :
         std::initializer_list<std::tuple<const char *, const char *, TWinControl *, int, int>>{
             {"Label1", "E&mpresa", DBLookupComboBox1, 8, 4},
             {"Label2", "&Campo", ComboBox1, 8, 44},
             {"Label3", "&Operador", ComboBox2, 216, 44},
             {"Label4", "Co&nteúdo", Word_Search, 324, 44}}) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), Panel1);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(px, py, 120, 13);
        l->FocusControl = campo;
    }
    RadioMaiuscula = Make<TRadioButton>(this, QStringLiteral("RadioMaiuscula"), Panel1);
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = Make<TRadioButton>(this, QStringLiteral("RadioMinuscula"), Panel1);
    RadioMinuscula->SetCaption(QStringLiteral("Minúsc&ulas"));
    RadioIdentico = Make<TRadioButton>(this, QStringLiteral("RadioIdentico"), Panel1);
    RadioIdentico->SetCaption(QStringLiteral("I&dêntico"));
    x = 552;
    for (TRadioButton *r : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) {
        r->SetBounds(x, 62, 95, 17);
        x += 100;
    }
    B_Pesquisa = Make<TSpeedButton>(this, QStringLiteral("B_Pesquisa"), Panel1);
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisa"));
    B_Pesquisa->SetBounds(870, 56, 80, 28);
    b_exportar = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_exportar"), QStringLiteral("E&xportar"),
                                       QStringLiteral("Exportar"), 374);
    b_Boleto = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_Boleto"), QStringLiteral("&Boleto"),
                                     QStringLiteral("Gera os boletos dos títulos selecionados"), 436);
    B_Print->SetEnabled(true);
    ToggleSwitchFiltros = Make<TCheckBox>(this, QStringLiteral("ToggleSwitchFiltros"), Panel1);
    ToggleSwitchFiltros->SetCaption(QStringLiteral("Opções de filtragem"));
    ToggleSwitchFiltros->SetBounds(600, 20, 150, 17);
    x = 960;
    // The table holds the addresses of the member pointers, so the loop both creates a button and
    // stores it in the right field. The handlers attached further down rely on these three fields
    // being filled.
    for (auto [botao, nome, texto, dica] :
         std::initializer_list<std::tuple<TSpeedButton **, const char *, const char *, const char *>>{
             {&b_SelecionarTodos, "b_SelecionarTodos", "[X]", "Selecionar Todos"},
             {&b_DesmarcarTodos, "b_DesmarcarTodos", "[ ]", "Desmarcar Todos"},
             {&b_InverterSelecao, "b_InverterSelecao", "[/]", "Inverter Seleção"}}) {
        *botao = Make<TSpeedButton>(this, QString::fromLatin1(nome), Panel1);
        (*botao)->SetCaption(QString::fromLatin1(texto));
        (*botao)->SetHint(QString::fromUtf8(dica));
        (*botao)->SetBounds(x, 56, 40, 28);
        // Buttons are 40 wide and 4 apart: they start at 960, 1004 and 1048, so the last one ends
        // at 1088, inside the form's design width of 1100.
        x += 44;
    }
    // Despite its name this is a save dialog, owned by the form. It picks the target file of the
    // CSV export.
    OpenDialog1 = new TSaveDialog(this);
    OpenDialog1->Filter = QStringLiteral("Arquivos CSV (*.csv)|*.csv");

    grd_TituloReceber = Make<TDBGrid>(this, QStringLiteral("grd_TituloReceber"), this);
    grd_TituloReceber->SetAlign(alClient);
    grd_TituloReceber->SetDataSource(DS_Titulo_Receber);
    // The grid does not edit, so a click on "Gerar" is handled in grd_TituloReceberCellClick. The
    // rows highlighted through dgMultiSelect are separate from the ticks: slip generation reads
    // marcados_ and ignores the highlight.
    grd_TituloReceber->SetReadOnly(true);
    grd_TituloReceber->SetOptions(grd_TituloReceber->Options() | dgRowSelect | dgMultiSelect);
    const struct {
        const char *campo, *titulo;
    } colunas[] = {{"CODIGO_EMPRESA", "Empresa"},
                   {"CHAVE", "Chave"},
                   {"CODIGO_ESPECIE", "Esp."},
                   {"NUMERO_TITULO", "Número"},
                   {"CODIGO_CLIENTE", "Cliente"},
                   {"FAVORECIDO", "Favorecido"},
                   {"CIDADE_CLIENTE", "Cidade"},
                   {"DATA_VENCIMENTO", "Vencimento"},
                   {"CIFRA", "Moeda"},
                   {"VALOR", "Valor"},
                   {"check", "Gerar"},
                   {"GERADO", "Gerado"},
                   {"DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança"},
                   {"VALOR_CANCELADO", "Valor Cancelado"},
                   {"VALOR_RECEBIDO_GRID", "Valor Recebido"},
                   {"VALOR_ATUALIZADO", "Valor Atualizado"},
                   {"DATA_EMISSAO", "Emissão"},
                   {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
                   {"DESCRICAO_EMPENHO", "Empenho"},
                   {"DATA_BAIXA", "Liquidacao"},
                   {"SEQUENCIAL_BORDERO", "Borderô"},
                   {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
                   {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
                   {"NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente"}};
    // Columns are created in the table's order. Captions are read as UTF-8 for their accents,
    // while the field names are plain ASCII and must match the aliases of the list's SELECT.
    for (const auto &c : colunas) {
        TColumn *col = grd_TituloReceber->Columns()->Add();
        col->SetFieldName(QString::fromLatin1(c.campo));
        col->Title()->SetCaption(QString::fromUtf8(c.titulo));
    }
    // The bands name the same 24 fields in the same order as the column table above. A column
    // added or moved there has to be added or moved here too, so that it stays under its heading.
    SetGridBands(grd_TituloReceber,
                 {{QString(),
                   {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "CODIGO_CLIENTE", "FAVORECIDO",
                    "CIDADE_CLIENTE", "DATA_VENCIMENTO", "CIFRA", "VALOR"}},
                  {QStringLiteral("Boleto"), {"check", "GERADO", "DESCRICAO_ESPECIE_COBRANCA"}},
                  {QString(),
                   {"VALOR_CANCELADO", "VALOR_RECEBIDO_GRID", "VALOR_ATUALIZADO", "DATA_EMISSAO", "CODIGO_TIPO_BAIXA",
                    "DESCRICAO_EMPENHO", "DATA_BAIXA", "SEQUENCIAL_BORDERO"}},
                  {QStringLiteral("Ordem Venda"),
                   {"NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE"}}});
    // Tells the base form which grid and dataset are the main ones; FormCreate assigns MainTable
    // again after the base class has run its own FormCreate.
    Grid = grd_TituloReceber;
    MainTable = Q_Titulo_Receber;

    // Handlers are attached at the end, after the starting values of the controls are set, so
    // assigning those values above runs none of them.
    Q_Titulo_Receber->BeforeOpen = [this](data::TDataSet *d) { Q_Titulo_ReceberBeforeOpen(d); };
    Q_Titulo_Receber->AfterInsert = [this](data::TDataSet *d) { Q_Titulo_ReceberAfterInsert(d); };
    Q_Titulo_Receber->AfterEdit = [this](data::TDataSet *d) { Q_Titulo_ReceberAfterEdit(d); };
    Q_Titulo_Receber->BeforePost = [this](data::TDataSet *d) { Q_Titulo_ReceberBeforePost(d); };
    Q_Titulo_Receber->AfterPost = [this](data::TDataSet *d) { Q_Titulo_ReceberAfterPost(d); };
    // the record's commission lines and cancelled write-offs follow the rows read
    Q_Titulo_Receber->AfterOpen = [this](data::TDataSet *) {
        // The test matters because the list can be opened while there is no detail form:
        // FormCreate creates it after the constructor has attached this handler, and FormDestroy
        // sets the pointer back to null.
        if (F_Titulo_Receber_Novo_Detalhe) F_Titulo_Receber_Novo_Detalhe->AbreComissoes();
    };
    B_Pesquisa->OnClick = [this](TObject *s) { B_PesquisaClick(s); };
    DBLookupComboBox1->OnCloseUp = [this](TObject *s) { DBLookupComboBox1CloseUp(s); };
    ComboBox1->OnChange = [this](TObject *s) { ComboBox1Change(s); };
    Word_Search->OnExit = [this](TObject *s) { Word_SearchExit(s); };
    for (TCheckBox *c : {CheckBox1, CheckBox2, CheckBox3})
        c->OnClick = [this](TObject *s) { CheckBoxClick(s); };
    b_exportar->OnClick = [this](TObject *s) { b_exportarClick(s); };
    grd_TituloReceber->OnTitleClick = [this](TColumn *c) { grd_TituloReceberTitleClick(c); };
    grd_TituloReceber->OnDrawColumnCell = [this](TObject *s, TGridDrawCell &c) {
        grd_TituloReceberDrawColumnCell(s, c);
    };
    // Goes through the button rather than straight to B_AlteraClick, so a double click takes the
    // same path as pressing the edit button.
    grd_TituloReceber->OnDblClick = [this](TObject *) { B_Altera->Click(); };
    grd_TituloReceber->OnCellClick = [this](TColumn *c) { grd_TituloReceberCellClick(c); };
    b_Boleto->OnClick = [this](TObject *s) { b_BoletoClick(s); };
    b_SelecionarTodos->OnClick = [this](TObject *) { MarcaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](TObject *) { MarcaTodos(0); };
    b_InverterSelecao->OnClick = [this](TObject *) { MarcaTodos(-1); };
    ToggleSwitchFiltros->OnClick = [this](TObject *s) { ToggleSwitchFiltrosClick(s); };
    OnKeyDown = [this](TObject *s, Word &k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// Prepares what a search depends on, after the base class has done its own part: the detail form,
// the saved SQL template and the company list. The template must be saved here, before the first
// open, because BeforeOpen rewrites the query's text.
void TF_Titulo_Receber_Novo::FormCreate(TObject *Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    F_Titulo_Receber_Novo = this;
    consulta = false;
    ConsultaParametrosCobranca = false;
    AdiantamentoFornecedorDetalhe = false;
    id_adiantamento_fornecedor = 0;
    telaAdiantamentoFornecedor = 0;
    MainTable = Q_Titulo_Receber;
    // The member and the global of the same name both point to this one detail form. The inserts,
    // edits and deletes of the list go through it, and slip generation keeps its progress flags in
    // it.
    F_Titulo_Receber_Novo_Detalhe = CreateForm<TF_Titulo_Receber_Novo_Detalhe>(this, this);
    ::F_Titulo_Receber_Novo_Detalhe = F_Titulo_Receber_Novo_Detalhe;
    sql_anterior = Q_Titulo_Receber->SQLText();
    Q_Empresa->Close();
    Q_Empresa->Open();
    // Key 0 is the entry for all companies, so the first search is not limited to one.
    DBLookupComboBox1->SetKeyValue(0);
    LimpaClausulaIn(33);
}

// Frees what the constructor made with new. The detail form goes first because it works on the
// same title query; the data sources go before the queries they point to, and the title query
// before the update object it refers to.
void TF_Titulo_Receber_Novo::FormDestroy(TObject *Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Titulo_Receber_Novo_Detalhe) FreeAndNil(F_Titulo_Receber_Novo_Detalhe);
    Q_Titulo_Receber->Close();
    delete DS_Titulo_Receber;
    delete DS_Empresa;
    delete Q_Titulo_Receber;
    delete Upd_Titulo_Receber;
    delete Q_Empresa;
    // The global is cleared only if it still points here. If another instance of the form has
    // taken it over since, that one keeps it.
    if (F_Titulo_Receber_Novo == this) F_Titulo_Receber_Novo = nullptr;
}

// Resets the screen each time it is shown and runs a first search. The reset has to precede the
// search: an old sort order, field or filter option would otherwise shape the first list.
void TF_Titulo_Receber_Novo::FormShow(TObject *Sender) {
    vSelecao = false;
    consulta = false;
    ConsultaParametrosCobranca = false;
    OrdenacaoCxGrid.clear();
    colunasOrdenadas_.clear();
    ComboBox1->SetItemIndex(0);
    // Called by hand so that the operators, the input box and the dates fit field 0 whether or not
    // setting the index raised the change event.
    ComboBox1Change(ComboBox1);
    const QDate hoje = DataServidor().date();
    edtDataInicial->SetDate(hoje);
    edtDataFinal->SetDate(hoje);
    // Has to be off before the search below, because B_PesquisaClick applies this option at its
    // end, and with it on the whole list would be fetched.
    ToggleSwitchFiltros->SetChecked(false);
    B_Pesquisa->Click();
    TF_EntryGrid2::FormShow(Sender);
    ComboBox2->SetItemIndex(0);
    CALCULO_FATURAMENTO = LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    plano_contas_unificado = Inteiro(LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")));
    // Looks the column up by field name, so its place in the grid does not matter. With
    // PLANO_CONTAS_UNIFICADO at 1 it is headed as a ledger account, with 0, null or another number
    // as "Empenho".
    for (int i = 0; i < grd_TituloReceber->Columns()->Count(); ++i) {
        TColumn *c = grd_TituloReceber->Columns()->Items(i);
        if (c->FieldName() == QLatin1String("DESCRICAO_EMPENHO"))
            c->Title()->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                               : QStringLiteral("Empenho"));
    }
}

// Tells whether the user is limited in which titles they see; BeforeOpen passes the answer to
// MontaPesquisa. The limit is the default: a user without an employee row, or with a flag other
// than 1, is restricted, and the value 1 lifts it.
bool TF_Titulo_Receber_Novo::RestringeTitulosUsuario() {
    auto q = Consulta({QStringLiteral("SELECT VISUALIZAR_TITULO_RECEBER FROM VORNA_RH.FUNCIONARIO"),
                       QStringLiteral(" WHERE USERNAME = TRIM(:USUARIO)")});
    q->ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    q->Open();
    return q->IsEmpty() || q->FieldByName(QStringLiteral("VISUALIZAR_TITULO_RECEBER")).AsInteger() != 1;
}

// Starts a search from the screen. It puts the entry parameters into a restored template and opens
// the query; the open then runs Q_Titulo_ReceberBeforeOpen, which reads them back and adds the
// field, operator and text.
void TF_Titulo_Receber_Novo::B_PesquisaClick(TObject *) {
    // Repeats the work of Word_SearchExit because F9 starts a search while the cursor is still in
    // the box, before its exit event. An empty text is left alone here.
    if (!Word_Search->Text().trimmed().isEmpty() && ComboBox1->ItemIndex() == 20)
        Word_Search->SetText(receber::NormalizaSimNao(Word_Search->Text()));
    vSelecao = false;
    basecomum::Ampulheta a;
    Q_Titulo_Receber->Close();
    // Starts again from the template saved in FormCreate. The text of the last open has had its "
    // == " marks replaced, so a newly chosen operator would find no place to go.
    Q_Titulo_Receber->SetSQLText(sql_anterior);
    data::TParams &p = Q_Titulo_Receber->Params();
    // Sets a parameter if the current text has one of that name and skips it otherwise, so a
    // change to the template that drops a parameter does not stop the search.
    auto poe = [&](const char *nome, const QVariant &v) {
        if (data::TParam *x = p.FindParam(QString::fromLatin1(nome))) x->SetValue(v);
    };
    const QVariant empresa = DBLookupComboBox1->KeyValue();
    // No choice in the company box counts as 0, the same as the entry for all companies.
    poe("EMPRESA", empresa.isValid() && !empresa.isNull() ? empresa.toLongLong() : 0);
    poe("CHAVE", 0);
    poe("ABERTO", CheckBox1->Checked() ? "S" : "N");
    poe("LIQUIDADO", CheckBox2->Checked() ? "S" : "N");
    poe("VENCIDO", CheckBox3->Checked() ? "S" : "N");
    // Opening raises an exception if MontaPesquisa rejects the criteria. The list then stays
    // closed and the line below is not reached.
    Q_Titulo_Receber->Open();
    // Applied again after each search because the new result has to be fetched in full when grid
    // filtering is on; otherwise the filter would see just the rows loaded so far.
    ToggleSwitchFiltrosClick(ToggleSwitchFiltros);
}

void TF_Titulo_Receber_Novo::ToggleSwitchFiltrosClick(TObject *) {
    // the grid filters what it holds: with the option on it holds every row
    SetGridFiltering(grd_TituloReceber, ToggleSwitchFiltros->Checked());
    if (ToggleSwitchFiltros->Checked() && Q_Titulo_Receber->Active()) Q_Titulo_Receber->FetchAll();
}

void TF_Titulo_Receber_Novo::DBLookupComboBox1CloseUp(TObject *) {
    B_Pesquisa->Click();
}

// Turns the entry parameters and the screen's criteria into the final SQL. The order is fixed:
// read the parameter values, build the search, switch the regions, put in the comparison and the
// order, assign the text, then bind. It runs on each open, so a sort click or the reopening after
// slip generation passes through here too.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(data::TDataSet *) {
    // Ticks belong to one opening of the list. Sorting or searching again therefore starts with
    // nothing ticked, and a key from an earlier result cannot stay ticked unseen.
    marcados_.clear();
    data::TQuery *q = Q_Titulo_Receber;
    // the caller's values of the entry parameters, before the text changes
    auto valor = [&](const char *nome) -> QVariant {
        if (data::TParam *x = q->Params().FindParam(QString::fromLatin1(nome))) return x->Value;
        return {};
    };
    receber::Pesquisa p;
    p.empresa = valor("EMPRESA").toLongLong();
    p.chave = valor("CHAVE").toLongLong();
    p.aberto = valor("ABERTO").toString() == QLatin1String("S");
    p.liquidado = valor("LIQUIDADO").toString() == QLatin1String("S");
    p.vencido = valor("VENCIDO").toString() == QLatin1String("S");
    // Kept as the texts that came in, apart from the booleans above, so that the same values can
    // be bound again once the query has its new text.
    const QStringList entrada = {valor("ABERTO").toString(), valor("LIQUIDADO").toString(),
                                 valor("VENCIDO").toString()};
    p.restringeUsuario = RestringeTitulosUsuario();
    p.campo = ComboBox1->ItemIndex();
    p.operador = ComboBox2->Text();
    p.texto = Word_Search->Text();
    // The three radio buttons come down to one value; if neither upper nor lower case is checked,
    // the text is taken as typed.
    p.caixa = RadioMaiuscula->Checked()   ? receber::Caixa::Maiusculas
              : RadioMinuscula->Checked() ? receber::Caixa::Minusculas
                                          : receber::Caixa::Identico;
    p.dataInicial = edtDataInicial->Date();
    p.dataFinal = edtDataFinal->Date();
    const receber::Consulta c = receber::MontaPesquisa(p);
    // A criterion that cannot be used stops the open here, before the query's text or parameters
    // are touched. The message comes from MontaPesquisa.
    if (!c.erro.isEmpty()) throw data::Exception(c.erro);

    // The regions are first all switched off and then the chosen ones switched on. Without the
    // first step, a criterion left on by an earlier open would still narrow the list.
    QString texto = AtivaTrechoTexto(q->SQLText(), TodasRegioes(), false);
    texto = AtivaTrechoTexto(texto, c.regioes, true);
    // "==" of the chosen field's line: its comparison; every other line keeps "="
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // Works line by line because a region stands on one line of the template, with its marks. If
    // region 05 is on with operator LIKE, its line becomes "AND CLI.NOME_FANTAZIA LIKE
    // :NOME_FANTASIA". Lines of regions that are off get "=", so no " == " is left in the text.
    // The search is for the mark with its spaces, so a new criterion must be written that way.
    for (QString &l : linhas) {
        if (!l.contains(QStringLiteral(" == "))) continue;
        bool ligado = false;
        // The name length of 11 is "CRITERIO-" with its 9 characters plus two digits. Lettered
        // regions have 10 and are passed over: the statuses, the user and the company have their
        // comparisons written out in the template.
        for (const QString &r : c.regioes)
            if (r.startsWith(QStringLiteral("CRITERIO-")) && r.size() == 11 &&
                l.contains(QStringLiteral("/*%1(I)*/").arg(r)))
                ligado = true;
        l.replace(QStringLiteral(" == "), QLatin1Char(' ') + (ligado ? c.operadorSql : QStringLiteral("=")) +
                                              QLatin1Char(' '));
    }
    // the key closes every order: rows of equal values come back in the same
    // order each time the list reads on
    texto = receber::AplicaOrdenacao(linhas.join(QLatin1Char('\n')),
                                     OrdenacaoCxGrid.isEmpty() ? QStringLiteral("CHAVE")
                                                               : OrdenacaoCxGrid + QStringLiteral(", CHAVE"));
    // From here on the parameters are those of the new text, which is why the values were read
    // before and the binding comes after.
    q->SetSQLText(texto);

    data::TParams &ps = q->Params();
    auto poe = [&](const QString &nome, const QVariant &v) {
        if (data::TParam *x = ps.FindParam(nome)) x->SetValue(v);
    };
    // One server date is bound for the whole statement, so the balances, rates and due date
    // conditions of the rows refer to the same day, whatever the workstation's clock says.
    poe(QStringLiteral("HOJE"), DataServidor().date());
    poe(QStringLiteral("USUARIO"), UsuarioBanco().trimmed());
    poe(QStringLiteral("EMPRESA"), p.empresa);
    poe(QStringLiteral("CHAVE"), p.chave);
    poe(QStringLiteral("ABERTO"), entrada[0]);
    poe(QStringLiteral("LIQUIDADO"), entrada[1]);
    poe(QStringLiteral("VENCIDO"), entrada[2]);
    // The search's own values come last on purpose of order: CRITERIO-01 shares the name :CHAVE
    // with the entry parameter, so a value of that name in c.valores replaces the one bound above.
    for (const auto &[nome, v] : c.valores)
        poe(nome, v);
}

// Refits the criteria to the chosen field. The typed text is dropped because it may not suit the
// new field, and the operator list is replaced, since operators depend on the field.
void TF_Titulo_Receber_Novo::ComboBox1Change(TObject *) {
    // With nothing selected the index is -1; it is raised to 0, so the screen then behaves as for
    // the first field.
    const int campo = std::max(0, ComboBox1->ItemIndex());
    Word_Search->SetText(QString());
    const bool periodo = receber::TipoCampoPesquisa(campo) == receber::TipoCampo::Periodo;
    Word_Search->SetVisible(!periodo);
    pnlPeriodo->SetVisible(periodo);
    // A period starts as today to today, by the server's date, each time a period field is chosen;
    // earlier dates are not kept.
    if (periodo) {
        const QDate hoje = DataServidor().date();
        edtDataInicial->SetDate(hoje);
        edtDataFinal->SetDate(hoje);
    }
    ComboBox2->Items()->Assign(receber::OperadoresCampo(campo));
    // Needed after the items are replaced, because BeforeOpen reads the operator from the box's
    // text and there has to be a selected one.
    ComboBox2->SetItemIndex(0);
}

// Rewrites what was typed for the yes/no field when the cursor leaves the box, so the user sees
// the value that will be compared with the list's GERADO text.
void TF_Titulo_Receber_Novo::Word_SearchExit(TObject *) {
    if (ComboBox1->ItemIndex() == 20) Word_Search->SetText(receber::NormalizaSimNao(Word_Search->Text()));
}

void TF_Titulo_Receber_Novo::CheckBoxClick(TObject *Sender) {
    // at least one status stays ticked
    if (CheckBox1->Checked() || CheckBox2->Checked() || CheckBox3->Checked()) return;
    // Unticking the last status ticks another: if it was "Abertos", then "Liquidados" goes on,
    // otherwise "Abertos". Should setting the box raise its own click, that call finds a ticked
    // box and returns at once. The list is not searched again here.
    if (Sender == CheckBox1) CheckBox2->SetChecked(true);
    else CheckBox1->SetChecked(true);
}

// F9 works as the search button. Setting Key to 0 marks the key as used, so the focused control
// does not handle it as well.
void TF_Titulo_Receber_Novo::FormKeyDown(TObject *, Word &Key, TShiftState) {
    if (Key == VK_F9) {
        Key = 0;
        B_Pesquisa->Click();
    }
}

// Keeps the sort as one column with a direction flag. The first click on VALOR stores (VALOR,
// true), a second one (VALOR, false), and a click on another column starts over with true for that
// one.
void TF_Titulo_Receber_Novo::grd_TituloReceberTitleClick(TColumn *Column) {
    if (!Column) return;
    const QString campo = Column->FieldName();
    // a second click on the first sorted column turns its direction
    if (!colunasOrdenadas_.isEmpty() && colunasOrdenadas_.first().first == campo)
        colunasOrdenadas_.first().second = !colunasOrdenadas_.first().second;
    else
        colunasOrdenadas_ = {qMakePair(campo, true)};
    // The text is built from the column list, not from the grid's field name alone, and BeforeOpen
    // adds the key behind it. An empty text leaves the list in key order.
    OrdenacaoCxGrid = receber::OrdenacaoColunas(colunasOrdenadas_, ColunasConsultaTituloReceber());
    // The order is made by the server, so the query has to be opened again; as a side effect the
    // ticks are cleared.
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->Open();
}

// Decides the text and colours of a cell at paint time, changing nothing in the dataset. The
// colour rules are tried in order: focused selection, settled title, then due date.
void TF_Titulo_Receber_Novo::grd_TituloReceberDrawColumnCell(TObject *, TGridDrawCell &Cell) {
    const QString campo = Cell.Col ? Cell.Col->FieldName() : QString();
    // The field itself is a constant 0, so the tick is taken from the key set. This is why changes
    // to that set need a Repaint to be seen.
    if (campo == QLatin1String("check"))
        Cell.Text = Marcado(Cell.Value(QStringLiteral("CHAVE")).toLongLong()) ? QStringLiteral("[X]") : QStringLiteral("[ ]");
    else if (campo == QLatin1String("GERADO") && Cell.Value(QStringLiteral("QTDE_INCONSISTENCIAS")).toInt() > 0 &&
             Cell.Text == QStringLiteral("Não"))
        Cell.Text = QStringLiteral("Não  [...]");   // a click shows the inconsistencies
    // Returns before the status colours, because red or blue text on the navy bar would be hard to
    // read.
    if (Cell.Selected && Cell.Focused) {
        Cell.TextColor = clWhite;
        Cell.BrushColor = clNavy;
        return;
    }
    // A settled title is black however late it was paid, so this test must stand before the one on
    // the due date.
    const QVariant baixa = Cell.Value(QStringLiteral("DATA_BAIXA"));
    if (baixa.isValid() && !baixa.isNull()) {
        Cell.TextColor = clBlack;
        return;
    }
    const QDate venc = Cell.Value(QStringLiteral("DATA_VENCIMENTO")).toDate();
    // The comparison is strict: a title due today is still blue, and it turns red the day after.
    Cell.TextColor = DataServidor().date() > venc ? clRed : clBlue;
}

// Instalments can be made just from a new title: the button is enabled here and disabled again by
// B_AlteraClick. It is set before NovoRegistro, which takes over from there.
void TF_Titulo_Receber_Novo::B_NovoClick(TObject *) {
    F_Titulo_Receber_Novo_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Receber_Novo_Detalhe->NovoRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(TObject *) {
    // Without a current row there is nothing to edit, so a closed or empty list makes the button
    // do nothing. The delete button has the same test.
    if (!Q_Titulo_Receber->Active() || Q_Titulo_Receber->IsEmpty()) return;
    F_Titulo_Receber_Novo_Detalhe->b_parcela->SetEnabled(false);
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(TObject *) {
    if (!Q_Titulo_Receber->Active() || Q_Titulo_Receber->IsEmpty()) return;
    F_Titulo_Receber_Novo_Detalhe->ExcluiRegistro(Q_Titulo_Receber);
}

// ---------------------------------------------------------------- ticks and slips

void TF_Titulo_Receber_Novo::Marca(qint64 chave, bool marcado) {
    vSelecao = true;
    // Ticking a key twice or unticking one that is not in the set changes nothing, so callers need
    // not check first.
    if (marcado)
        marcados_.insert(chave);
    else
        marcados_.remove(chave);
    // The dataset does not change when a tick does, so the grid has to be told to draw again.
    grd_TituloReceber->Repaint();
}

// Gives the ticked keys in the order the list shows them, not in the order they were ticked,
// because it walks the rows and tests each against the set. Slips are therefore handled in list
// order. A ticked key that is no longer among the rows is left out.
QList<qint64> TF_Titulo_Receber_Novo::TitulosMarcados() {
    QList<qint64> r;
    data::TQuery *q = Q_Titulo_Receber;
    if (!q->Active() || marcados_.isEmpty()) return r;
    const data::TBookmark marca = q->GetBookmark();
    // Controls are off during the walk so the grid does not follow the moving row. The bookmark
    // brings the user back to where they were; it is tested first because it may not point to a
    // row.
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next())
        if (const qint64 k = q->FieldByName(QStringLiteral("CHAVE")).AsLargeInt(); marcados_.contains(k)) r << k;
    if (q->BookmarkValid(marca)) q->GotoBookmark(marca);
    q->EnableControls();
    return r;
}

// The mode says what to do: 1 ticks the rows, 0 clears them, -1 inverts them. With rows 10, 11 and
// 12 and 11 ticked, 1 gives 10, 11, 12; 0 gives nothing; -1 gives 10 and 12.
void TF_Titulo_Receber_Novo::MarcaTodos(int modo) {
    data::TQuery *q = Q_Titulo_Receber;
    vSelecao = true;
    if (!q->Active()) return;
    // Loads the rest of the result first, so the choice covers the whole search and not just the
    // rows scrolled into view so far.
    q->FetchAll();
    const data::TBookmark marca = q->GetBookmark();
    q->DisableControls();
    // Collected in a second set, because inverting has to test against the old ticks until the
    // last row is done.
    QSet<qint64> novos;
    for (q->First(); !q->Eof(); q->Next()) {
        const qint64 k = q->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
        if (modo == 1 || (modo == -1 && !marcados_.contains(k))) novos.insert(k);
    }
    marcados_ = novos;
    if (q->BookmarkValid(marca)) q->GotoBookmark(marca);
    q->EnableControls();
    grd_TituloReceber->Repaint();
}

// Handles the two clickable columns: "check" flips the tick, and GERADO opens the list of
// problems. The second reacts under the same condition by which the draw handler shows "[...]",
// but it compares the field's value, which is plain "Não" without that addition.
void TF_Titulo_Receber_Novo::grd_TituloReceberCellClick(TColumn *Column) {
    data::TQuery *q = Q_Titulo_Receber;
    if (!Column || !q->Active() || q->IsEmpty()) return;
    const qint64 chave = q->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
    if (Column->FieldName() == QLatin1String("check"))
        Marca(chave, !Marcado(chave));
    else if (Column->FieldName() == QLatin1String("GERADO") &&
             q->FieldByName(QStringLiteral("GERADO")).AsString() == QStringLiteral("Não") &&
             q->FieldByName(QStringLiteral("QTDE_INCONSISTENCIAS")).AsInteger() > 0)
        MostraInconsistencias(chave);
}

// The key is set before ShowModal because the dialog reads its rows as it shows. The guard frees
// the dialog when the method ends, also if showing it throws.
void TF_Titulo_Receber_Novo::MostraInconsistencias(qint64 chave) {
    auto *f = CreateForm<TF_Titulo_Receber_Inconsistencias>(this);
    auto libera = qScopeGuard([&] { FreeAndNil(f); });
    f->SequencialTituloReceber = chave;
    f->ShowModal();
}

// Generates or reprints slips for the ticked titles. Titles without a slip go to NovosBoletos in
// one call; those that have one are taken one by one, and a refusal or error is recorded against
// the title, so the rest still get their turn.
void TF_Titulo_Receber_Novo::b_BoletoClick(TObject *) {
    const QList<qint64> marcados = TitulosMarcados();
    if (marcados.isEmpty()) {
        MessageDlg(QStringLiteral("Nenhum título foi selecionado."), mtWarning, {mbOK});
        return;
    }
    // Carries the plural through the question: one title gives "do boleto do Título selecionado",
    // three give "dos boletos dos Títulos selecionados".
    const QString s = marcados.size() >= 2 ? QStringLiteral("s") : QString();
    if (MessageDlg(QStringLiteral("Confirma a geração do") + s + QStringLiteral(" boleto") + s + QStringLiteral(" do") + s +
                       QStringLiteral(" Título") + s + QStringLiteral(" selecionado") + s + QStringLiteral("?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    receber::ServicoBoletos *servico = receber::Boletos();
    // No service means slips are not available here. The test comes before the grid is disabled
    // and before old problems are deleted, so the method can leave with nothing to undo.
    if (!servico) {
        MessageDlg(QStringLiteral("A emissão de boletos não está disponível neste módulo."), mtInformation, {mbOK});
        return;
    }
    TF_Titulo_Receber_Novo_Detalhe *d = F_Titulo_Receber_Novo_Detalhe;
    data::TQuery *q = Q_Titulo_Receber;
    // The run reads the clock, the user and the settings once; the list's row
    // moves from title to title without the record's lists that follow it
    // (commissions, cancelled write-offs) being read for each.
    LeiturasDaRodada rodada;
    q->DisableControls();
    // Stays false until the run really begins. An exception while the rows are still being
    // collected then turns the controls back on without reopening the list.
    bool reabre = false;
    // Runs on each way out, errors included. It was declared after rodada and so runs before
    // rodada ends, which means that the reopening still takes place within the run. Opening the
    // list again also clears the ticks.
    auto fim = qScopeGuard([&] {
        q->EnableControls();
        if (!reabre) return;
        d->ImpressaoBoletoPelaTelaTituloReceber = false;
        // "Gerado" and the counts anew
        q->Close();
        q->Open();
        grd_TituloReceber->SetEnabled(true);
    });
    // the ticked rows as loaded, before any slip is made
    struct Linha {
        qint64 chave, empresa;
        int boletos;
        QString tipo;
        bool baixado;
    };
    // A copy of the needed fields, because the service may change slips while the run goes on: a
    // title that had none at the start must not be handled a second time as one that has some.
    QList<Linha> linhas;
    for (const qint64 k : marcados) {
        // Locate moves the list's row to the title, and the fields read below are those of that
        // row. A key that cannot be found is skipped.
        if (!q->Locate(QStringLiteral("CHAVE"), k)) continue;
        linhas << Linha{k, q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt(),
                        q->FieldByName(QStringLiteral("QTDE_BOLETOS")).AsInteger(),
                        q->FieldByName(QStringLiteral("TIPO_COBRANCA")).AsString().trimmed(),
                        !q->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()};
    }
    // The disabled grid takes no clicks or sort requests during the run; the guard enables it
    // again because reabre is set right after.
    grd_TituloReceber->SetEnabled(false);
    reabre = true;
    // Counts the titles without a slip. With five ticked and two of them without, this is 2: those
    // go to NovosBoletos, and the loop further down handles the other three.
    BoletosNovos = std::count_if(linhas.begin(), linhas.end(), [](const Linha &l) { return l.boletos == 0; });
    d->vMostrouTelaImpressaoBoleto = false;
    d->vErroHomologacao = false;
    if (BoletosNovos > 0) {
        d->ImpressaoBoletoPelaTelaTituloReceber = true;
        d->FormShow(d);
        // Cleared again after the detail form's FormShow, so that the test at the end of the run
        // depends on what the service did and not on that preparation.
        d->vErroHomologacao = false;
        servico->NovosBoletos(this);
        d->ImpressaoBoletoPelaTelaTituloReceber = false;
    }
    // every one of them is reached: their old problems go at once
    QList<qint64> comBoletos;
    for (const Linha &l : linhas)
        if (l.boletos != 0) comBoletos << l.chave;
    // Has to come before the loop, which inserts new problems for these same titles; deleting
    // later would remove them. Titles without a slip are not in this list.
    ApagaInconsistencias(comBoletos);
    for (const Linha &l : linhas) {
        if (l.boletos == 0) continue;
        try {
            // Refusals are stored as rows for the title instead of being shown, so a long run is
            // not held up by messages. The user finds them afterwards by clicking "Não  [...]" in
            // the list.
            if (l.tipo != QLatin1String("CO")) {
                InsereInconsistencia(QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança "
                                                    "do Tipo Cobrança!"),
                                     double(l.chave));
                continue;
            }
            if (l.baixado) {
                InsereInconsistencia(QStringLiteral("Não é permitido gerar boleto de títulos liquidados!"), double(l.chave));
                continue;
            }
            // The first title to get here opens the emission dialog and the following ones print
            // straight away. The flag is set after the dialog returns, so if the user aborts
            // there, the next title opens it again. NovosBoletos comes earlier and works on the
            // same detail form.
            if (d->vMostrouTelaImpressaoBoleto) {
                servico->ImprimeBoletoGerado(l.empresa, l.chave, ImprimeVisualiza == QLatin1String("V"));
            } else {
                servico->DialogoEmissao(this, l.chave, BoletosNovos > 0);
                d->vMostrouTelaImpressaoBoleto = true;
            }
        } catch (const data::EAbort &) {
            // stopped by the user on this title; the run goes on
        } catch (const std::exception &e) {
            // An exception of the data layer brings its message as QString; for others the what()
            // text is read as UTF-8. Both end up as a problem of this title, and the loop goes on.
            const auto *x = dynamic_cast<const data::Exception *>(&e);
            InsereInconsistencia(x ? x->Message() : QString::fromUtf8(e.what()), double(l.chave));
        }
    }
    // Shown once after the last title, however many of them raised the flag.
    if (d->vErroHomologacao) servico->RelatorioDivergencia(this);
}

namespace receber {
namespace {
ServicoBoletos *servicoBoletos = ServicoBoletosPadrao();
}
// Replaces the slip service and returns the previous one, so a caller can put it back later. The
// pointer is just stored: nothing is deleted here, and the registered object must outlive its use.
// Registering null makes the slip button answer that slips are not available.
ServicoBoletos *RegistraServicoBoletos(ServicoBoletos *servico) {
    ServicoBoletos *antes = servicoBoletos;
    servicoBoletos = servico;
    return antes;
}
ServicoBoletos *Boletos() {
    return servicoBoletos;
}
} // namespace receber

// Prints the rows of the current list with the ticked statuses and the company as its criteria.
// The grid is disabled meanwhile, and the guard enables it again even if the report throws.
void TF_Titulo_Receber_Novo::B_PrintClick(TObject *) {
    grd_TituloReceber->SetEnabled(false);
    auto volta = qScopeGuard([this] { grd_TituloReceber->SetEnabled(true); });
    // The columns are laid out one after another with a gap of one: 0 + 9 + 1 = 10 starts the
    // second, 10 + 14 + 1 = 25 the third. Widening one means moving those to its right. The last
    // flag is true for the three amounts.
    RelatorioListaTitulos(this, Q_Titulo_Receber, QStringLiteral("Listagem de Títulos a Receber"),
                          {qMakePair(QStringLiteral("Abertos"), CheckBox1->Checked()),
                           qMakePair(QStringLiteral("Liquidados"), CheckBox2->Checked()),
                           qMakePair(QStringLiteral("Vencidos"), CheckBox3->Checked())},
                          DBLookupComboBox1->DisplayText(),
                          {{"Emp.", "CODIGO_EMPRESA", 0, 9, false},
                           {"Chave", "CHAVE", 10, 14, false},
                           {"Esp.", "CODIGO_ESPECIE", 25, 9, false},
                           {"Número", "NUMERO_TITULO", 35, 20, false},
                           {"Favorecido", "FAVORECIDO", 56, 40, false},
                           {"Emissão", "DATA_EMISSAO", 97, 17, false},
                           {"Vencimento", "DATA_VENCIMENTO", 115, 17, false},
                           {"Vr. Original", "VALOR", 133, 18, true},
                           {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 152, 18, true},
                           {"Vr. Atualizado", "VALOR_ATUALIZADO", 171, 18, true}});
}

// ---------------------------------------------------------------- export

void TF_Titulo_Receber_Novo::b_exportarClick(TObject *) {
    // Emptied so the dialog does not open with the name of the previous export, which would make
    // it easy to overwrite that file.
    OpenDialog1->FileName.clear();
    if (!OpenDialog1->Execute()) return;
    ExportaCsv(OpenDialog1->FileName);
}

// Writes the rows of the current search to a CSV file. A blank name or an empty list gives a
// message and false, a file that cannot be opened raises an exception, and true comes after the
// closing message.
bool TF_Titulo_Receber_Novo::ExportaCsv(const QString &arquivo) {
    if (arquivo.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"), mtError, {mbOK});
        return false;
    }
    data::TQuery *q = Q_Titulo_Receber;
    if (!q->Active() || q->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há dados para serem gerados !"), mtInformation, {mbOK});
        return false;
    }
    QFile f(receber::NomeArquivoCsv(arquivo));
    // Opened before the rows are read, so a wrong path is reported at once and not after a long
    // walk. An existing file of that name is replaced.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + f.fileName() +
                              QStringLiteral(": ") + f.errorString());
    auto texto = [&](const char *n) { return q->FieldByName(QString::fromLatin1(n)).AsString(); };
    auto data = [&](const char *n) {
        const data::TField &c = q->FieldByName(QString::fromLatin1(n));
        // A null date becomes an empty field, as with DATA_BAIXA of an open title; without the
        // test it would have to be formatted from no value.
        return c.IsNull() ? QString() : c.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    };
    auto valor = [&](const char *n) { return receber::ValorCsv(q->FieldByName(QString::fromLatin1(n)).AsCurrency()); };
    // The text is gathered in memory as UTF-8 with CRLF line ends and written in one go after the
    // last row.
    QByteArray saida = receber::CabecalhoCsv().toUtf8() + "\r\n";
    q->DisableControls();
    auto volta = qScopeGuard([q] { q->EnableControls(); });
    for (q->First(); !q->Eof(); q->Next()) {
        // The 15 values must stay in the order of CabecalhoCsv, or the amounts end up under the
        // wrong headings. The amount received is the title's own VALOR_RECEBIDO column, while the
        // grid shows VALOR_RECEBIDO_GRID, which is computed for the day.
        saida += receber::LinhaCsv({texto("CODIGO_EMPRESA"), texto("CHAVE"), texto("CODIGO_ESPECIE"),
                                    texto("NUMERO_TITULO"), texto("DESCRICAO_TITULO"), texto("CODIGO_CLIENTE"),
                                    texto("CODIGO_EMPENHO"), data("DATA_EMISSAO"), data("DATA_VENCIMENTO"),
                                    data("DATA_VENCIMENTO_ORIGINAL"), valor("VALOR"), data("DATA_BAIXA"),
                                    valor("VALOR_RECEBIDO"), texto("CODIGO_TIPO_BAIXA"),
                                    texto("DESCRICAO_ESPECIE_COBRANCA")})
                     .toUtf8() +
                 "\r\n";
    }
    // The walk ended behind the last row, so the list is put on its first one; the row the user
    // was on before is not kept.
    q->First();
    f.write(saida);
    f.close();
    MessageDlg(QStringLiteral("Arquivo gerado !"), mtInformation, {mbOK});
    return true;
}

// ---------------------------------------------------------------- title rules

int TF_Titulo_Receber_Novo::DiasEmissaoAvulso() {
    const QVariant v = BuscaCampo(QStringLiteral("VORNA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                                  QStringLiteral("NOME"), {}, QStringLiteral("p$dias_emissao_titulo_avulso"));
    // A null parameter becomes 0 days, and habilitarDataEmissao takes 0 as "the issue date may not
    // be changed".
    return Inteiro(v);
}

// Tells whether the issue date can be chosen: for a new title of origin 'D' when the parameter
// allows at least one day. The parameter comes last in the condition, so it is read from the
// database only when the rest holds. BeforePost uses the same answer to decide whether the date
// window is checked.
bool TF_Titulo_Receber_Novo::habilitarDataEmissao(data::TDataSet *dataSet) {
    return dataSet && dataSet->State() == data::TDataSetState::dsInsert &&
           dataSet->FieldByName(QStringLiteral("ORIGEM")).AsString().startsWith(QLatin1Char('D')) &&
           DiasEmissaoAvulso() > 0;
}

// Makes the report of one title. With GeraArquivo at 1 the PDF is stored for approval and nothing
// is shown; with another value the report opens on screen.
void TF_Titulo_Receber_Novo::GeraRelatorio(double Chave, const QDate &Data, int GeraArquivo) {
    const qint64 chave = qint64(Chave);
    if (GeraArquivo == 1) {
        const QByteArray pdf = receber::RelatorioTituloPdf(chave, Data);
        if (pdf.isEmpty()) return;
        data::TDatabase *db = Q_Titulo_Receber->Database();
        // Starts a transaction only if none is open. Within a caller's transaction it neither
        // commits nor rolls back, so the stored report stands or falls with the caller's other
        // changes.
        const bool propria = !db->InTransaction();
        try {
            if (propria) db->StartTransaction();
            receber::GravaRelatorioAprovacao(chave, pdf);
            if (propria) db->Commit();
        } catch (...) {
            // Undoes its own transaction alone and passes the error on, so the caller learns that
            // the report was not stored.
            if (propria && db->InTransaction()) db->Rollback();
            throw;
        }
        return;
    }
    // The viewer gets the address of a part of this local object, so rel has to stay alive until
    // MostraRelatorio returns.
    receber::RelatorioTitulo rel;
    if (!rel.Abre(chave, Data)) {
        MessageDlg(QStringLiteral("Não Existe dados para ser impresso."), mtInformation, {mbOK});
        return;
    }
    MostraRelatorio(this, &rel.relatorio, true);
}

// Adds one problem to a title. The ids come from a sequence, and the inconsistency dialog sorts by
// them, so the messages appear in the order they were recorded. The row also turns the title's
// GERADO to 'Não' at the next opening of the list.
void TF_Titulo_Receber_Novo::InsereInconsistencia(const QString &msg, double sequencial_titulo_receber) {
    auto q = Consulta({QStringLiteral("INSERT INTO VORNA_FIN.TITULO_RECEB_INCONSISTENCIA"),
                       QStringLiteral("  (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)"),
                       QStringLiteral("VALUES (NEXTVAL('VORNA_FIN.SQ_TITULO_RECEB_INCONSISTENCIA'), "
                                      "CAST(:SEQ AS numeric), :MENSAGEM)")});
    q->ParamByName(QStringLiteral("SEQ")).SetValue(qint64(sequencial_titulo_receber));
    q->ParamByName(QStringLiteral("MENSAGEM")).SetAsString(msg);
    q->ExecSQL();
}

void TF_Titulo_Receber_Novo::ApagaInconsistencias(const QList<qint64> &titulos) {
    // With no titles there is nothing to delete, and no statement is sent.
    if (titulos.isEmpty()) return;
    auto q = Consulta({QStringLiteral("DELETE FROM VORNA_FIN.TITULO_RECEB_INCONSISTENCIA"),
                       QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = ANY(CAST(:CHAVES AS numeric[]))")});
    // The keys travel as one text that the statement casts to numeric[], so it must have the array
    // form, such as {101,102}. One statement then covers the whole list.
    q->ParamByName(QStringLiteral("CHAVES")).SetAsString(VetorChaves(titulos));
    q->ExecSQL();
}

// Fills a new title with its defaults. The row has not come from the SELECT, so the joined display
// fields such as company name, kind description and currency sign are looked up and set here by
// hand.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(data::TDataSet *DataSet) {
    data::TDataSet &d = *DataSet;
    auto f = [&](const char *n) -> data::TField & { return d.FieldByName(QString::fromLatin1(n)); };
    // The key is taken from the sequence at the start and not at the save. A new title that is
    // cancelled therefore leaves a gap in the numbers.
    f("CHAVE").SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_TITULO_RECEBER"))));
    const QVariant escolhida = DBLookupComboBox1->KeyValue();
    // The company chosen in the search box also owns the new title. With 0, all companies, or no
    // choice, the current company is used, so 0 does not get into the row.
    const qint64 empresa = escolhida.isValid() && escolhida.toLongLong() != 0 ? escolhida.toLongLong()
                                                                              : EmpresaAtual().toLongLong();
    f("CODIGO_EMPRESA").SetValue(empresa);
    f("CODIGO_EMPRESA_LOCAL").SetValue(empresa);
    if (!AdiantamentoFornecedorDetalhe) {
        const QVariant nome = BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
        f("RAZAO_SOCIAL_EMPRESA_ORIGEM").SetValue(nome);
        f("RAZAO_SOCIAL_EMPRESA").SetValue(nome);
    }
    // Origin 'D' makes the title manual and lets habilitarDataEmissao apply to it; approval starts
    // as 'P', pending. The insert statement writes this state, and the update statement leaves it
    // alone.
    f("ORIGEM").SetAsString(QStringLiteral("D"));
    f("MANUAL").SetValue(1);
    f("SITUACAO_APROVACAO").SetAsString(QStringLiteral("P"));
    f("DESCRICAO_SITUACAO_APROVACAO").SetAsString(receber::DescricaoSituacaoAprovacao(QStringLiteral("P")));
    f("CODIGO_INDICE").SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                           QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
    // the server's day: a workstation clock set wrong does not move the window
    f("DATA_EMISSAO").SetValue(DataServidor().date());
    // Proposes the kind with the highest code. Only the code and description are set; BeforePost
    // looks up the internal number from the code, so the user can still change it.
    auto esp = Consulta({QStringLiteral("SELECT CODIGO_ESPECIE, DESCRICAO FROM VORNA_FIN.ESPECIE_TITULO"),
                         QStringLiteral(" ORDER BY CODIGO_ESPECIE DESC LIMIT 1")});
    esp->Open();
    if (!esp->IsEmpty()) {
        f("CODIGO_ESPECIE").SetValue(esp->FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
        f("DESCRICAO_ESPECIE_TITULO").SetValue(esp->FieldByName(QStringLiteral("DESCRICAO")).Value());
    }
    f("VALOR_FECHAMENTO_CAMBIO").SetValue(0);
    auto cifra = Consulta({QStringLiteral("SELECT I.CIFRA FROM VORNA.CONFIG_VORNA C"),
                           QStringLiteral("  JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = C.MOEDA_NACIONAL LIMIT 1")});
    cifra->Open();
    if (!cifra->IsEmpty()) f("CIFRA_MOEDA_NACIONAL").SetValue(cifra->FieldByName(QStringLiteral("CIFRA")).Value());
    f("NUMERO_TITULO_BANCO").SetAsString(QStringLiteral("."));
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(data::TDataSet *) {}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(data::TDataSet *) {
    // The guard clears the flag after the method's return, so the test below still sees its value.
    // The advance id is forgotten after a real save but kept when the flag was set.
    auto limpa = qScopeGuard([this] { vSelecao = false; });
    if (vSelecao) return;
    id_adiantamento_fornecedor = 0;
}

namespace {

// Blank text counts as no value, so a field holding spaces is treated as empty. A zero does count:
// its text is "0". Checks that must exclude 0 have to compare the number, as the client test in
// ValidaEntidades does.
bool TemValor(const data::TField &f) {
    return !f.IsNull() && !f.AsString().trimmed().isEmpty();
}

// Shows the reason and then aborts, which ends the save by exception. Because it does not return,
// the checks that call it need no return of their own, and the lines after them can rely on the
// condition.
[[noreturn]] void Recusa(const QString &texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, {mbOK});
    data::Abort();
}

// One value of a one-row statement whose values are bound; null when no row.
QVariant Valor(const QStringList &sql, const QList<QPair<QString, QVariant>> &valores) {
    // Reads the first column of the first row. No row and a null value look the same to the
    // caller, so the checks built on it test for both through isValid and isNull.
    auto q = Consulta(sql);
    for (const auto &[n, v] : valores)
        q->ParamByName(n).SetValue(v);
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields(0)->Value();
}

} // namespace

// Completes and checks a title before it goes to the cache. Lookup fields are resolved first, then
// the account and cost object rules, the other validations, and last the due date. A failed check
// ends the save through Recusa or Abort, with fields already set so far left as they are in the
// row.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(data::TDataSet *DataSet) {
    data::TDataSet &d = *DataSet;
    auto f = [&](const char *n) -> data::TField & { return d.FieldByName(QString::fromLatin1(n)); };
    // ticking "Gerar" posts the tick alone
    if (vSelecao) return;
    // A changed tick on an existing row skips the checks. FindField comes first because the
    // dataset may have no such field, in which case the second test must not be reached.
    if (d.FindField(QStringLiteral("check")) && f("check").OldValue() != f("check").Value() &&
        d.State() == data::TDataSetState::dsEdit)
        return;
    const bool insercao = d.State() == data::TDataSetState::dsInsert;
    const QString origem = f("ORIGEM").AsString();
    const qint64 empresa = f("CODIGO_EMPRESA").Value().toLongLong();

    if (insercao) f("MANUAL").SetValue(origem == QLatin1String("D") ? 1 : 0);
    // The user picks the kind by its code, but the table stores its internal number, and that
    // number is what the write statements send. It is looked up on each save in case the code was
    // changed.
    f("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, f("CODIGO_ESPECIE").AsString()));
    // A company without a parameter row gives 0, so the cost object is then not compulsory by this
    // setting.
    const int objetoObrigatorio =
        Inteiro(Valor({QStringLiteral("SELECT OBRIGATORIO_OBJETO_CUSTO FROM VORNA_FIN.PARAMETROS"),
                       QStringLiteral(" WHERE CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)")},
                      {{QStringLiteral("EMPRESA"), empresa}}));
    // Titles of origin 'F' cannot be entered by hand, but they can be edited here, as the test is
    // limited to inserts.
    if (insercao && origem == QLatin1String("F"))
        Recusa(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"), mtInformation);

    const QVariant empenho = f("CODIGO_EMPENHO").Value();
    // Follows the rule of the list's SELECT: the client's name if there is one, otherwise the
    // description of the empenho. Setting it here keeps the row right on screen until the list is
    // read again.
    if (TemValor(f("CODIGO_CLIENTE")))
        f("DESCRICAO_TITULO").SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                  QStringLiteral("CODIGO_CLIENTE"), {}, f("CODIGO_CLIENTE").Value()));
    else
        f("DESCRICAO_TITULO").SetValue(BuscaCampo(QStringLiteral("VORNA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_EMPENHO"), {}, empenho));

    const bool unificado = Inteiro(LeConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO"))) == 1;
    const QVariant grupo = Valor({QStringLiteral("SELECT G.TIPO FROM VORNA_GER.EMPENHO E"),
                                  QStringLiteral("  JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO"),
                                  QStringLiteral(" WHERE E.CODIGO_EMPENHO = CAST(:EMPENHO AS numeric)")},
                                 {{QStringLiteral("EMPENHO"), empenho}});
    // The group must be of type 'R' or 'I'. Without an empenho, or without a group, the value is
    // null and its text empty, so the title is refused; an empenho is in effect compulsory. The
    // two wordings follow the heading the column has in the grid.
    if (grupo.toString() != QLatin1String("R") && grupo.toString() != QLatin1String("I"))
        Recusa(unificado ? QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não "
                                          "Operacionais' !")
                         : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não "
                                          "Operacionais' !"),
               mtError);

    if (unificado) {
        // the ledger account's one cost object is the title's
        if (F_Titulo_Receber_Novo_Detalhe && TemValor(f("CODIGO_EMPENHO")))
            F_Titulo_Receber_Novo_Detalhe->verifica_conta_contabil(f("CODIGO_EMPENHO").AsFloat());
        // the ledger account of the cost account, of the title's company or of the company it is a branch of
        auto q = Consulta(receber::ConsultaContaContabil());
        q->ParamByName(QStringLiteral("EMPENHO")).SetValue(empenho.toString());
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q->Open();
        // When no account is found, the code is null and both counters are 0. The object check is
        // then skipped, and the account check further down decides.
        const QVariant codigoConta = q->IsEmpty() ? QVariant() : q->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
        const int possuiObjeto = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
        const int possuiCentro = q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
        if (possuiObjeto >= 1) {
            if (insercao && objetoObrigatorio == 1 && !TemValor(f("CODIGO_OBJETO_CUSTO")))
                Recusa(QStringLiteral("Objeto de Custo Obrigatório"), mtError);
            // The object has to be active and linked to this account. An empty object matches no
            // row, so for an account with cost objects it is refused here as well, on edits and
            // even when the company's parameter does not demand one; the test before it only gives
            // new titles a clearer message.
            const QVariant permitido =
                Valor({QStringLiteral("SELECT 1 FROM VORNA_GER.OBJETO_CUSTO O"),
                       QStringLiteral("  JOIN VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C ON C.CODIGO_OBJETO_CUSTO = "
                                      "O.CODIGO_OBJETO_CUSTO"),
                       QStringLiteral(" WHERE O.CODIGO_OBJETO_CUSTO = CAST(:OBJETO AS numeric) AND O.ATIVO = 1"),
                       QStringLiteral("   AND C.CODIGO_CONTA_CONTABIL = CAST(:CONTA AS numeric)")},
                      {{QStringLiteral("OBJETO"), f("CODIGO_OBJETO_CUSTO").Value()},
                       {QStringLiteral("CONTA"), codigoConta}});
            if (!permitido.isValid() || permitido.isNull())
                Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
                                      "Rateio! "),
                       mtError);
        }
        if (possuiCentro == 0) f("CODIGO_OBJETO_CUSTO").Clear();
        if (TemValor(f("CODIGO_EMPENHO"))) {
            // The account must be active, of the financial type and without child accounts, and
            // belong to the title's company or to the company it is a branch of. If company 5 is a
            // branch of company 1, an account of company 1 is accepted for a title of company 5.
            const QVariant valida = Valor(
                {QStringLiteral("SELECT 1 FROM VORNA_GER.EMPENHO E JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CONTA = "
                                "CAST(E.CODIGO_EMPENHO AS varchar)"),
                 QStringLiteral(" WHERE E.CODIGO_EMPENHO = CAST(:EMPENHO AS numeric) AND E.ATIVO = 1 AND "
                                "E.TIPO_EMPENHO_FINANCEIRO = 1"),
                 QStringLiteral("   AND (C.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) OR C.CODIGO_EMPRESA IN"),
                 QStringLiteral("        (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F"),
                 QStringLiteral("          WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS numeric)))"),
                 QStringLiteral("   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 LIMIT 1")},
                {{QStringLiteral("EMPENHO"), empenho}, {QStringLiteral("EMPRESA"), empresa}});
            if (!valida.isValid() || valida.isNull())
                Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                      "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                       mtError);
        }
    } else if (insercao && objetoObrigatorio == 1 && !TemValor(f("CODIGO_OBJETO_CUSTO"))) {
        Recusa(QStringLiteral("Objeto de Custo Obrigatório"), mtError);
    }

    // Refreshed from the chosen collection kind, because the list's value came from a join made
    // before the change. Slip generation tests this field for "CO".
    f("TIPO_COBRANCA").SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                           QStringLiteral("ID_ESPECIE_COBRANCA"), {}, f("ID_ESPECIE_COBRANCA").Value()));
    // The detail form may not exist when a title is saved, so its account check and its panel are
    // used only if it does.
    if (F_Titulo_Receber_Novo_Detalhe) {
        F_Titulo_Receber_Novo_Detalhe->ValidaContaCorrente();
        F_Titulo_Receber_Novo_Detalhe->Panel8->SetVisible(TemValor(f("SEQ_CONTA_CORRESPONDENTE")));
    }

    // Both refuse by exception, so reaching the lines after them means the advance and the
    // entities were accepted.
    ValidaAdiantamento(d);
    ValidaEntidades(d);

    if (habilitarDataEmissao(&d)) {
        const int n = DiasEmissaoAvulso();
        const QDate hoje = DataServidor().date();
        // The number of days is greater than 0 here, since habilitarDataEmissao demands it. The
        // comparison uses the server's date, as the default issue date does.
        if (!receber::EmissaoNaJanela(f("DATA_EMISSAO").AsDateTime().date(), hoje, n)) {
            Application->MessageBox(receber::MensagemJanelaEmissao(hoje, n), QStringLiteral("Atenção"),
                                    MB_OK | MB_ICONWARNING);
            data::Abort();
        }
    }
    // For titles not coming from billing, an empty approver and approval date are shown as the
    // creator and creation date. These two fields are aliases of the list and are not in the write
    // statements, so this affects the display alone.
    if (origem != QLatin1String("F")) {
        if (!TemValor(f("USUARIO_APROVA")) && TemValor(f("USUARIO_CRIACAO")))
            f("USUARIO_APROVA").SetValue(f("USUARIO_CRIACAO").Value());
        if (!TemValor(f("DATA_APROVA")) && TemValor(f("DATA_CRIACAO")))
            f("DATA_APROVA").SetValue(f("DATA_CRIACAO").Value());
    }

    // a due date on a non-working day of the local company goes to the next
    // working day, written in this same save
    if (TemValor(f("DATA_VENCIMENTO"))) {
        const QVariant prorrogado = Valor(
            {QStringLiteral("SELECT PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(CAST(:EMPRESA AS numeric), CAST(:DATA AS date))")},
            {{QStringLiteral("EMPRESA"), f("CODIGO_EMPRESA_LOCAL").Value()},
             {QStringLiteral("DATA"), f("DATA_VENCIMENTO").AsDateTime().date()}});
        // Sets the field only when the day really differs, so an unchanged due date is not marked
        // as edited. A title due on a Saturday that is not a working day moves to the next working
        // day; DATA_VENCIMENTO_ORIGINAL is not touched. A null answer keeps the date.
        if (prorrogado.isValid() && !prorrogado.isNull() &&
            prorrogado.toDate() != f("DATA_VENCIMENTO").AsDateTime().date())
            f("DATA_VENCIMENTO").SetValue(prorrogado.toDate());
    }
}

// Checks a title that pays back a supplier advance: together with the payments and the other
// reimbursements it must not exceed the advance. A title without a row in the reimbursement table
// has no advance and passes.
void TF_Titulo_Receber_Novo::ValidaAdiantamento(data::TDataSet &d) {
    const QVariant chave = d.FieldByName(QStringLiteral("CHAVE")).Value();
    // The two sums are subqueries, so payments and reimbursements do not multiply each other as
    // they would in one join. OUTROS leaves this title out because its new amount comes from the
    // row: when 200 is changed to 250, the stored 200 must not count beside the 250.
    auto q = Consulta({QStringLiteral("SELECT A.DATA, A.VALOR_ADIANTAMENTO,"),
                       QStringLiteral("  (SELECT COALESCE(SUM(V.VALOR_PAGO), 0) FROM VORNA_FIN.TITULO_PAGAR P"),
                       QStringLiteral("     JOIN VORNA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = "
                                      "P.SEQUENCIAL_TITULO_PAGAR"),
                       QStringLiteral("    WHERE P.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR) AS PAGAMENTOS,"),
                       QStringLiteral("  (SELECT COALESCE(SUM(T.VALOR), 0) FROM VORNA_FIN.ADIANTAMENTO_RESARCIMENTO O"),
                       QStringLiteral("     JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = "
                                      "O.SEQUENCIAL_TITULO_RECEBER"),
                       QStringLiteral("    WHERE O.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR"),
                       QStringLiteral("      AND O.SEQUENCIAL_TITULO_RECEBER <> CAST(:CHAVE AS numeric)) AS OUTROS"),
                       QStringLiteral("  FROM VORNA_FIN.ADIANTAMENTO_RESARCIMENTO R"),
                       QStringLiteral("  JOIN VORNA_FIN.ADIANTAMENTO_FORNECEDOR A ON A.ID_ADIANTAMENTO_FORNECEDOR = "
                                      "R.ID_ADIANTAMENTO_FORNECEDOR"),
                       QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)")});
    q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    q->Open();
    if (q->IsEmpty()) return;
    const data::Currency valor = d.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    const data::Currency pagamentos = q->FieldByName(QStringLiteral("PAGAMENTOS")).AsCurrency();
    const data::Currency outros = q->FieldByName(QStringLiteral("OUTROS")).AsCurrency();
    const data::Currency adiantamento = q->FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsCurrency();
    if (!receber::ExcedeAdiantamento(valor, pagamentos, outros, adiantamento)) return;
    Recusa(receber::MensagemAdiantamento(q->FieldByName(QStringLiteral("DATA")).AsDateTime().date(), valor, pagamentos,
                                         outros, adiantamento),
           mtError);
}

// Refuses a title whose client, issuer or agent has been made inactive. The checks run in that
// order and the first failure ends the save, so the user sees one message at a time.
void TF_Titulo_Receber_Novo::ValidaEntidades(data::TDataSet &d) {
    auto f = [&](const char *n) -> data::TField & { return d.FieldByName(QString::fromLatin1(n)); };
    // A code that leads to no entity is not reported as inactive, since there is no state to ask
    // for; EntidadeAtiva is called only when an entity id was found.
    auto inativa = [](const QString &tabela, const QString &chave, const QVariant &codigo) {
        const QVariant entidade = BuscaCampo(tabela, QStringLiteral("ID_ENTIDADE"), chave, {}, codigo);
        return entidade.isValid() && !entidade.isNull() && EntidadeAtiva(entidade.toDouble()) == 0;
    };
    // Needs both a code above 0 and a name on the row, so a title without a client is passed over.
    // The issuer is looked up in the same client table, under its own code field.
    if (f("CODIGO_CLIENTE").Value().toLongLong() > 0 && TemValor(f("RAZAO_SOCIAL_CLIENTE")) &&
        inativa(QStringLiteral("VORNA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), f("CODIGO_CLIENTE").Value()))
        Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! "),
               mtError);
    if (TemValor(f("CODIGO_CLIENTE_EMITENTE")) && TemValor(f("EMITENTE")) &&
        inativa(QStringLiteral("VORNA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), f("CODIGO_CLIENTE_EMITENTE").Value()))
        Recusa(QStringLiteral("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! "),
               mtError);
    if (TemValor(f("CODIGO_REPRESENTANTE")) && TemValor(f("RAZAO_SOCIAL_REPRESENTANTE")) &&
        inativa(QStringLiteral("VORNA_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                f("CODIGO_REPRESENTANTE").Value()))
        Recusa(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de "
                              "Entidades! "),
               mtError);
}
