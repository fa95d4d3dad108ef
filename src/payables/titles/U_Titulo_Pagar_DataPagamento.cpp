/*
 * Asks for a payment date and builds the printed receipt of payable titles in one of six layouts.
 * The constructor writes the texts of seven queries and opens none of them. AbreRecibo opens the
 * rows to print, and the queries of a single payee are opened from inside the report, just before
 * that payee's band prints. The titles come from key list 0 of VORNA.CLAUSULA_IN, with lists 12
 * and 99 added in mode "S", so the lists must be filled before anything is opened. Relatorio lays
 * out items whose texts are mostly callbacks reading the current row at print time.
 */
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"

#include "frame/U_Rotinas_Banco.h"
#include "payables/titles/RegrasTituloPagar.h"

using namespace ui;
using data::Currency;

namespace {

// The query has no owner: whoever calls this must delete it, which the form's destructor does for
// those kept in its members. The text is set but nothing is opened, and parameters are bound by
// the methods that open the query.
data::TQuery *NovaQuery(const QStringList &linhas) {
    auto *q = new data::TQuery();
    q->SQL() = linhas;
    return q;
}

// The listed titles (key list 0) of one payee.
const char *const kTitulosDoFavorecido =
    "T.SEQUENCIAL_TITULO_PAGAR IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE C.CHAVE = 0)"
    " AND COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = CAST(:codigo_fornecedor AS numeric)";

// In mode "S" a source row counts only when its movement or bill payment was
// made by one of the payment transactions of key list 12.
QString DaTransacao(const char *coluna, const char *chave) {
    // In a mode other than "S" the first half of the OR is true and the condition filters nothing,
    // so the same text serves both modes. DaTransacao("ID_PAGAMENTO_FATURA",
    // "F.ID_PAGAMENTO_FATURA") ends in E.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA: the first
    // name is a column of the payment transaction, the second the key of the source row, alias
    // included.
    return QStringLiteral(
               " AND (CAST(:lista_valor_liquidado AS varchar) <> 'S' OR EXISTS (SELECT 1 FROM"
               " VORNA_FIN.TRANSACAO_PAGAR_EFETUADA E WHERE E.ID_TRANSACAO_PAGAMENTO IN (SELECT C.NUMERO FROM"
               " VORNA.CLAUSULA_IN C WHERE C.CHAVE = 12) AND E.%1 = %2))")
        .arg(QLatin1String(coluna), QLatin1String(chave));
}

// Four SELECTs meant to be joined by UNION ALL, so each must give description, date, document and
// amount in this order; the outer query names the columns through X(...). They are bank payments,
// invoice payments, reversals with the sign turned, and occurrences that changed the amount. The
// last source counts in mode "N" alone. None of them looks at the payment date, so a payee's sum
// covers all payments of the listed titles, unlike Q_HistoricoPagamento, which is tied to one day.
QStringList FontesPagamento() {
    const QString titulos = QString::fromLatin1(kTitulosDoFavorecido);
    return {
        QStringLiteral(
            "SELECT TB.DESCRICAO, P.DATA, '(' || COALESCE(MB.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' ||"
            " COALESCE(MB.DOCUMENTO, '0') AS DOCUMENTO, P.VALOR_LIQUIDO"
            " FROM VORNA_FIN.PAGAMENTO_TITULO P JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR ="
            " P.SEQUENCIAL_TITULO_PAGAR LEFT JOIN VORNA_FIN.MOVIMENTO_BANCARIO MB ON"
            " MB.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO LEFT JOIN "
            "VORNA_FIN.TIPO_BAIXA TB"
            " ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA WHERE ") +
            titulos + DaTransacao("SEQUENCIAL_MOVIMENTO_BANCARIO", "P.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral(
            "SELECT TB.DESCRICAO, F.DATA, '(' || E.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO, F.VALOR_LIQUIDO"
            " FROM VORNA_FIN.PAGAMENTO_FATURA F JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR ="
            " F.SEQUENCIAL_TITULO_PAGAR LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO ="
            " T.SEQUENCIAL_ESPECIE_TITULO LEFT JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA ="
            " F.CODIGO_TIPO_BAIXA WHERE ") +
            titulos + DaTransacao("ID_PAGAMENTO_FATURA", "F.ID_PAGAMENTO_FATURA"),
        // a reversal gives back what it reversed; in mode "S" it belongs to the
        // transaction whose movement it reversed
        QStringLiteral(
            "SELECT TB.DESCRICAO, EP.DATA, '(' || COALESCE(MB.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' ||"
            " COALESCE(MB.DOCUMENTO, '0'), -ET.VALOR_LIQUIDO FROM VORNA_FIN.ESTORNO_PAGAMENTO EP JOIN"
            " VORNA_FIN.ESTORNO_PAGAMENTO_TITULO ET ON ET.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO JOIN"
            " VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = ET.SEQUENCIAL_TITULO_PAGAR LEFT JOIN"
            " VORNA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO"
            " LEFT JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = ET.CODIGO_TIPO_BAIXA WHERE ") +
            titulos + DaTransacao("SEQUENCIAL_MOVIMENTO_BANCARIO", "EP.ID_MOVIMENTO_ESTORNADO"),
        QStringLiteral(
            "SELECT O.DESCRICAO, H.DATA, '(OCOR.)', CAST(NULLIF(TRIM(H.COMPLEMENTO), '') AS numeric)"
            " FROM VORNA_FIN.HISTORICO_OCORRENCIA H JOIN VORNA_FIN.OCORRENCIA_PAGAR O ON"
            " O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR JOIN VORNA_FIN.TITULO_PAGAR T ON"
            " T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR WHERE O.COMPLEMENTO = 1 AND"
            " O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'"
            " AND CAST(:lista_valor_liquidado AS varchar) = 'N' AND ") +
            titulos,
    };
}

} // namespace

// Months count from 1 and the list of names from 0, hence the minus one: month 3 takes the name at
// index 2. The day has no leading zero, so day 5 prints as "5 de ...". An invalid date gives an
// empty text, which leaves the place line of a receipt with the city and comma alone.
QString DataPorExtenso(const QDate &d) {
    if (!d.isValid()) return {};
    return QStringLiteral("%1 de %2 de %3")
        .arg(d.day())
        .arg(NomesDosMeses.value(d.month() - 1))
        .arg(d.year());
}

// Builds the small date dialog and the query texts. It touches no data, so the form can be created
// before the key lists are filled or the company is known.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    SetCaption(QStringLiteral("Informe a data"));
    SetBounds(0, 0, 260, 130);
    auto *l = Make<TLabel>(this, QStringLiteral("Label1"), this);
    l->SetCaption(QStringLiteral("Data Pagamento"));
    l->SetBounds(8, 52, 100, 13);
    data_pagamento = Make<TMaskEdit>(this, QStringLiteral("data_pagamento"), this);
    // The 1 in the mask keeps the slashes in the text, which Data() needs because it parses day,
    // month and year with them. A field left blank or half filled does not parse and so counts as
    // no date.
    data_pagamento->SetEditMask(QStringLiteral("!99/99/0000;1;_"));
    data_pagamento->SetBounds(110, 48, 90, 21);
    Extenso1 = Make<TExtenso>(this, QStringLiteral("Extenso1"));

    // Feeds the header of layouts B to F. Relatorio reads this query and Q_Firma without opening
    // them, so both must be bound to a company and open before a band prints. The quoted alias
    // "Filial" is read by that very name and holds the street and number. A company without a
    // person type is formatted as a CNPJ, the same as type 'J'.
    Q_Empresa_Report = NovaQuery(
        {QStringLiteral("SELECT /*PRG #4045*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF,"),
         QStringLiteral("  COALESCE(E.ENDERECO, '') || ' ' || COALESCE(E.NUMERO, '') AS \"Filial\","),
         QStringLiteral("  COALESCE(E.CIDADE, '') || '-' || COALESCE(E.CEP, '') AS \"Endereço\", E.CIDADE,"),
         QStringLiteral(
             "  COALESCE(E.CIDADE, '') || ' - ' || COALESCE(E.UF, '') AS CIDADE_UF, E.CNPJ AS CGC,"),
         QStringLiteral(
             "  CASE WHEN COALESCE(E.TIPO_PESSOA, 'J') = 'J' THEN VORNA.FORMATA_CNPJ(E.CNPJ) ELSE"),
         QStringLiteral("    VORNA.FORMATA_CPF(E.CNPJ) END AS CGC_FORMATADO"),
         QStringLiteral("  FROM VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    // Names the company in the declaration sentence and gives the city of the place and date line.
    // It is kept apart from Q_Empresa_Report, which fills the header, so the two can be bound to
    // different companies.
    Q_Firma =
        NovaQuery({QStringLiteral("SELECT /*PRG #4045*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.CIDADE, E.UF"),
                   QStringLiteral("  FROM VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    // one row per payee (and settled or not) of the listed titles; in mode
    // "S" one row per title, with the net of this payment's lines
    Q_Recibo = NovaQuery(
        {QStringLiteral("SELECT /*PRG #4045*/ R.*, "
                        "PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(R.CODIGO_FORNECEDOR, CAST(:data AS date))"),
         QStringLiteral("    AS NUMERO_TITULO,"),
         QStringLiteral("  TRIM(PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO(R.CODIGO_FORNECEDOR, CAST(:data AS "
                        "date))) AS EMISSAO,"),
         QStringLiteral("  PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO(R.CODIGO_FORNECEDOR, CAST(:data AS "
                        "date)) AS VENCIMENTO,"),
         QStringLiteral("  TRIM(PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO(R.CODIGO_FORNECEDOR, CAST(:data "
                        "AS date))) AS OBSERVACAO,"),
         QStringLiteral("  CASE WHEN CAST(:lista_valor_liquidado AS varchar) = 'S' THEN R.VALOR_LIQUIDO"),
         QStringLiteral(
             "    ELSE SUM(R.VALOR_TOTAL) OVER (PARTITION BY R.CODIGO_FORNECEDOR) END AS VALOR_TITULO,"),
         QStringLiteral("  CASE WHEN R.TIPO_PESSOA = 'J' THEN VORNA.FORMATA_CNPJ(R.CGC_NUMERO) ELSE "
                        "VORNA.FORMATA_CPF(R.CGC_NUMERO) END AS CGC"),
         QStringLiteral("FROM (SELECT COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) AS CODIGO_FORNECEDOR,"),
         QStringLiteral("    COALESCE(C.TIPO_PESSOA, F.TIPO_PESSOA) AS TIPO_PESSOA, COALESCE(C.RAZAO_SOCIAL, "
                        "F.RAZAO_SOCIAL) AS RAZAO_SOCIAL,"),
         QStringLiteral(
             "    COALESCE(C.ENDERECO, F.ENDERECO) || ' ' || COALESCE(C.NUMERO, F.NUMERO, '') AS ENDERECO,"),
         QStringLiteral("    COALESCE(C.UF, F.UF) AS UF, COALESCE(C.CIDADE, F.CIDADE) AS CIDADE,"),
         QStringLiteral("    REGEXP_REPLACE(COALESCE(C.CGC, F.CGC, ''), '[^0-9A-Z]', '', 'g') AS CGC_NUMERO, "
                        "COALESCE(C.FONE, F.FONE) AS FONE,"),
         QStringLiteral("    EMP.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, EMP.CIDADE AS CIDADE_EMPRESA,"),
         QStringLiteral("    CASE WHEN T.DATA_BAIXA IS NULL THEN 0 ELSE 1 END AS BAIXA_LIQUIDADA,"),
         QStringLiteral(
             "    CASE WHEN CAST(:lista_valor_liquidado AS varchar) = 'S' THEN T.SEQUENCIAL_TITULO_PAGAR "
             "ELSE 0 END AS CHAVE_GRUPO,"),
         QStringLiteral(
             "    SUM(CASE WHEN CAST(:lista_valor_liquidado AS varchar) = 'S' THEN L.VALOR_LIQUIDO"),
         QStringLiteral(
             "        ELSE VORNA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) END) AS VALOR_LIQUIDO,"),
         QStringLiteral("    SUM(COALESCE(T.MULTA, 0) + COALESCE(T.VALOR_JUROS, 0)) AS ACRESCIMOS,"),
         QStringLiteral("    SUM(COALESCE(T.ABATIMENTO, 0)) AS DESCONTOS, SUM(T.VALOR) AS VALOR_TOTAL"),
         QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR T"),
         QStringLiteral("  JOIN VORNA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
         QStringLiteral("  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
         // The title's lines of key list 99: the work row while it is there,
         // else the stored write-off line it became (same key).
         QStringLiteral(
             "  LEFT JOIN LATERAL (SELECT SUM(COALESCE(W.VALOR_LIQUIDO, S.VALOR_LIQUIDO)) AS VALOR_LIQUIDO"),
         QStringLiteral("    FROM (SELECT DISTINCT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = 99) K"),
         QStringLiteral(
             "    LEFT JOIN VORNA_FIN.TEMP_TRANSACAO_TITULO_PAGAR W ON W.ID_TRANSACAO_TITULO_PAGAR = "
             "K.NUMERO"),
         QStringLiteral(
             "    LEFT JOIN VORNA_FIN.TRANSACAO_TITULO_PAGAR S ON S.ID_TRANSACAO_TITULO_PAGAR = K.NUMERO"),
         QStringLiteral("   WHERE CAST(:lista_valor_liquidado AS varchar) = 'S'"),
         QStringLiteral("     AND COALESCE(W.SEQUENCIAL_TITULO_PAGAR, S.SEQUENCIAL_TITULO_PAGAR) = "
                        "T.SEQUENCIAL_TITULO_PAGAR) L ON TRUE"),
         QStringLiteral(
             " WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 0)"),
         QStringLiteral("   AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS)"),
         QStringLiteral("   AND (COALESCE((SELECT MAX(IMPRIME_RECIBO_PAGAR) FROM VORNA.CONFIG_VORNA), '') "
                        "NOT IN ('LAYOUT_C', 'LAYOUT_D')"),
         QStringLiteral("        OR EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_TITULO P WHERE "
                        "P.SEQUENCIAL_TITULO_PAGAR ="),
         QStringLiteral("                   T.SEQUENCIAL_TITULO_PAGAR AND P.DATA = CAST(:data AS date)))"),
         // a title without a line in this payment has nothing to declare
         QStringLiteral(
             "   AND (CAST(:lista_valor_liquidado AS varchar) <> 'S' OR L.VALOR_LIQUIDO IS NOT NULL)"),
         QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12) R ORDER BY R.CODIGO_FORNECEDOR, "
                        "R.BAIXA_LIQUIDADA, R.CHAVE_GRUPO")});
    // One list feeds both the sum and the printed lines, so that they are drawn from the same
    // rows. A source added to only one of the two queries would print lines that do not add up to
    // the amount received.
    const QStringList fontes = FontesPagamento();
    // A sum without GROUP BY gives one row even when no payment matches, and COALESCE turns its
    // null into 0. That is why the report can read VALOR_PAGO without testing for an empty result.
    Q_Pagamento = NovaQuery(
        {QStringLiteral("SELECT /*PRG #4045*/ COALESCE(SUM(X.VALOR_LIQUIDO), 0) AS VALOR_PAGO FROM ("),
         fontes.join(QStringLiteral(" UNION ALL ")),
         QStringLiteral(") X(DESCRICAO, DATA, DOCUMENTO, VALOR_LIQUIDO)")});
    // Builds each payment as one finished text line. TO_CHAR writes 1234.5 as 1,234.50 and
    // TRANSLATE swaps the two marks, giving 1.234,50. The COALESCE calls matter because one null
    // in a chain of || makes the whole line null. RPAD lines up the columns and also cuts longer
    // texts, at 30 characters for the type and 35 for the document. Reversals appear with their
    // negative amount.
    Q_FormaPagamento = NovaQuery(
        {QStringLiteral(
             "SELECT /*PRG #4045*/ 'Tipo: ' || RPAD(COALESCE(X.DESCRICAO, ''), 30) || ' Documento: ' ||"),
         QStringLiteral("  RPAD(COALESCE(X.DOCUMENTO, ''), 35) || ' Data: ' || TO_CHAR(X.DATA, 'DD/MM/YYYY') "
                        "|| ' Valor : ' ||"),
         QStringLiteral(
             "  TRANSLATE(TO_CHAR(X.VALOR_LIQUIDO, 'FM999,999,999,990.00'), ',.', '.,') AS LINHA FROM ("),
         fontes.join(QStringLiteral(" UNION ALL ")),
         QStringLiteral(") X(DESCRICAO, DATA, DOCUMENTO, VALOR_LIQUIDO) ORDER BY X.DATA")});
    // The write-offs of one payee on one day, from bank payments and from invoice payments.
    // TOTAL_VALOR_LIQUIDO repeats the day's sum on every row, and NO_DIA tells how many rows the
    // same title has that day. QTD_BAIXAS is different: it counts the title's write-offs on all
    // dates, and the invoice half gives 0 there. Both halves must keep their columns in the same
    // order. The final ORDER BY keeps the rows of a title together, on which LeHistorico relies to
    // print the title's number once.
    Q_HistoricoPagamento = NovaQuery(
        {QStringLiteral("SELECT /*PRG #4045*/ X.*, SUM(X.VALOR) OVER () AS TOTAL_VALOR_LIQUIDO,"),
         QStringLiteral("  COUNT(*) OVER (PARTITION BY X.SEQUENCIAL_TITULO_PAGAR) AS NO_DIA FROM ("),
         QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, P.DATA AS DATA_PAGAMENTO, T.DATA_BAIXA, "
                        "P.VALOR_LIQUIDO AS VALOR,"),
         QStringLiteral("  'Título No. ' || T.NUMERO_TITULO || ': ' AS NUMERO_TITULO, P.OBSERVACAO, "
                        "TB.CODIGO_TIPO_BAIXA,"),
         QStringLiteral("  TB.DESCRICAO AS TIPO, COALESCE(MB.DOCUMENTO, '') AS DOCUMENTO, "
                        "CAST(B.CODIGO_BANCO AS varchar) AS BANCO,"),
         QStringLiteral("  COALESCE(B.NOME, '') AS NOME_BANCO, I.CIFRA, 0 AS FATURA, P.DATA_CRIACAO,"),
         QStringLiteral("  (SELECT COUNT(*) FROM VORNA_FIN.PAGAMENTO_TITULO P2 JOIN VORNA_FIN.TIPO_BAIXA T2 "
                        "ON T2.CODIGO_TIPO_BAIXA ="),
         QStringLiteral("     P2.CODIGO_TIPO_BAIXA WHERE P2.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR AND T2.PAGAR = 1 AND"),
         QStringLiteral("     T2.TIPO IN ('B', 'C', 'D')) + (SELECT COUNT(*) FROM VORNA_FIN.PAGAMENTO_FATURA "
                        "F2 JOIN VORNA_FIN.TIPO_BAIXA"),
         QStringLiteral("     T3 ON T3.CODIGO_TIPO_BAIXA = F2.CODIGO_TIPO_BAIXA WHERE "
                        "F2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("     AND T3.PAGAR = 1 AND T3.TIPO IN ('B', 'C', 'D')) AS QTD_BAIXAS"),
         QStringLiteral("  FROM VORNA_FIN.PAGAMENTO_TITULO P JOIN VORNA_FIN.TITULO_PAGAR T ON "
                        "T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("  JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = "
                        "P.SEQUENCIAL_MOVIMENTO_BANCARIO"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
                        "MB.SEQUENCIAL_CONTA_CORRENTE"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
         QStringLiteral(
             " WHERE TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D') AND P.DATA = CAST(:Data AS date)"),
         QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE "
                        "C.CHAVE = 0)"),
         QStringLiteral(
             "   AND COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = CAST(:CODIGO_FORNECEDOR AS numeric)"),
         QStringLiteral("UNION ALL"),
         QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR, F.DATA, T.DATA_BAIXA, F.VALOR_LIQUIDO, 'Título "
                        "No. ' || T.NUMERO_TITULO || ': ',"),
         QStringLiteral("  F.OBSERVACAO, TB.CODIGO_TIPO_BAIXA, TB.DESCRICAO, '(' || E.CODIGO_ESPECIE || ') ' "
                        "|| T.NUMERO_TITULO, '0', '',"),
         QStringLiteral("  I.CIFRA, 1, F.DATA_CRIACAO, 0"),
         QStringLiteral("  FROM VORNA_FIN.PAGAMENTO_FATURA F JOIN VORNA_FIN.TITULO_PAGAR T ON "
                        "T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("  JOIN VORNA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
                        "T.SEQUENCIAL_ESPECIE_TITULO"),
         QStringLiteral("  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"),
         QStringLiteral(
             " WHERE TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D') AND F.DATA = CAST(:Data AS date)"),
         QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE "
                        "C.CHAVE = 0)"),
         QStringLiteral(
             "   AND COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = CAST(:CODIGO_FORNECEDOR AS numeric)"),
         QStringLiteral(") X ORDER BY X.SEQUENCIAL_TITULO_PAGAR, X.DATA_CRIACAO")});
    // One row per title, used by layout A alone. ACRESCIMOS is worked back from the net: with a
    // value of 100, a rebate of 10 and a net of 105 it is 105 - 100 + 10 = 15, and DESCONTOS is 10
    // when there is no daily discount. GREATEST stops the additions from printing below zero. The
    // query has no parameters; the titles come from key list 0 alone.
    Q_Recibo_layoutA = NovaQuery(
        {QStringLiteral("SELECT /*PRG #4045*/ V.VALOR, V.NUMERO_TITULO, V.VALOR_JUROS, V.ABATIMENTO, "
                        "V.DESCONTO_DIARIO,"),
         QStringLiteral("  V.DATA_VENCIMENTO, V.VALOR_LIQUIDO, V.RAZAO_SOCIAL_FORNECEDOR, "
                        "V.ENDERECO_FORNECEDOR, V.CIDADE_FORNECEDOR,"),
         QStringLiteral("  V.UF_FORNECEDOR, V.FONE_FORNECEDOR, V.CODIGO_BANCO_F, V.CODIGO_AGENCIA_F, "
                        "V.CONTA_CORRENTE_F,"),
         QStringLiteral("  V.RAZAO_SOCIAL_EMPRESA, V.CIDADE_EMPRESA,"),
         QStringLiteral("  CASE WHEN V.TIPO_PESSOA_FORNECEDOR = 'J' THEN "
                        "VORNA.FORMATA_CNPJ(REGEXP_REPLACE(COALESCE(V.CGC_FORNECEDOR, ''),"),
         QStringLiteral(
             "    '[^0-9A-Z]', '', 'g')) ELSE VORNA.FORMATA_CPF(REGEXP_REPLACE(COALESCE(V.CGC_FORNECEDOR, "
             "''), '[^0-9A-Z]', '', 'g'))"),
         QStringLiteral("    END AS CGC,"),
         QStringLiteral("  'Recebemos de ' || UPPER(V.RAZAO_SOCIAL_EMPRESA) AS RECEBEMOS_DE,"),
         QStringLiteral(
             "  GREATEST(V.VALOR_LIQUIDO - V.VALOR + COALESCE(V.ABATIMENTO, 0), 0) AS ACRESCIMOS,"),
         QStringLiteral("  COALESCE(V.ABATIMENTO, 0) + COALESCE(V.DESCONTO_DIARIO, 0) AS DESCONTOS"),
         QStringLiteral("  FROM VORNA_FIN.V_TITULO_PAGAR V"),
         QStringLiteral(
             " WHERE V.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM VORNA.CLAUSULA_IN WHERE CHAVE = 0)"),
         QStringLiteral(" ORDER BY V.NUMERO_TITULO")});
}

// The queries were created without an owner, so nothing else deletes them. A query added to the
// constructor has to be added to this list too.
TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() {
    for (data::TQuery *q : {Q_Empresa_Report, Q_Firma, Q_Recibo, Q_Pagamento, Q_FormaPagamento,
                            Q_HistoricoPagamento, Q_Recibo_layoutA})
        delete q;
}

// Returns an invalid QDate when the text is incomplete or names a day that does not exist, such as
// day 31 of month 2. Callers test isValid() and turn an invalid date into a null parameter or into
// the server's date, so the check in B_OKClick is not the only guard when the date is set by code.
QDate TF_Titulo_Pagar_DataPagamento::Data() const {
    return QDate::fromString(data_pagamento->Text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// Writes the date in the same format that Data() parses; the two must change together. An invalid
// date empties the field.
void TF_Titulo_Pagar_DataPagamento::SetData(const QDate &d) {
    data_pagamento->SetText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// The date is checked before the modal result is set. With an invalid one the handler returns
// early, so the dialog keeps no OK result, the base handler is not run and the user goes back to
// the field.
void TF_Titulo_Pagar_DataPagamento::B_OKClick(TObject *Sender) {
    if (!Data().isValid()) {
        MessageDlg(QStringLiteral("Informe uma data válida !"), mtError, {mbOK});
        if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
        return;
    }
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

// Opens the rows that layouts B to F print, one band a row. Outside mode "S" a row is a payee's
// settled or open titles, and also splits by company name, since the query groups by its first 12
// columns; a column added among them means changing that ordinal list. In mode "S" each title is
// its own row and its net comes from the lines of key list 99. Titles without such a line drop
// out.
void TF_Titulo_Pagar_DataPagamento::AbreRecibo() {
    const QDate d = Data();
    const QDate hoje = DataServidor().date();
    // Accepts dates from 1970 to 3650 days after the server's date, so a mistyped year does not
    // reach the database. Outside that range, or with no date, the parameter is null. The query
    // still opens then, but with LAYOUT_C or LAYOUT_D configured it returns nothing, because no
    // payment date equals null.
    const bool vale = d.isValid() && d >= QDate(1970, 1, 1) && d <= hoje.addDays(3650);
    Q_Recibo->Close();
    Q_Recibo->ParamByName(QStringLiteral("data")).SetValue(vale ? QVariant(d) : QVariant());
    // The mode also decides VALOR_TITULO. Outside "S" it is a sum over all rows of the payee: with
    // 100 in settled titles and 50 in open ones, both rows carry 150. In "S" it is the net of that
    // title's own lines.
    Q_Recibo->ParamByName(QStringLiteral("lista_valor_liquidado")).SetAsString(v_lista_valor_liquidado);
    Q_Recibo->Open();
}

// Opens the sum and the lines for one payee with the same two values, so both describe the same
// payments. The report calls it again for each row, and closing first makes the new payee take
// effect. The chosen date plays no part here.
void TF_Titulo_Pagar_DataPagamento::AbrePagamento(const QVariant &Fornecedor) {
    for (data::TQuery *q : {Q_Pagamento, Q_FormaPagamento}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(Fornecedor);
        q->ParamByName(QStringLiteral("lista_valor_liquidado")).SetAsString(v_lista_valor_liquidado);
        q->Open();
    }
}

// Rounds to two places before taking the cents, because the words are built from a whole number of
// cents: 10.50 is passed on as 1050. The parentheses are part of the result, so callers add none.
QString TF_Titulo_Pagar_DataPagamento::Extenso(Currency v) const {
    return QStringLiteral("(") + Extenso1->Texto(v.ArredondaMeioAcima(2).Cents()) + QStringLiteral(")");
}

// Turns the day's write-offs of a payee into the texts of layouts C and D. A maximo of zero or
// less means no limit; otherwise it caps lines and remarks separately. The total is not affected
// by the cap, so a receipt can show four lines and still the sum of six.
TF_Titulo_Pagar_DataPagamento::Historico
TF_Titulo_Pagar_DataPagamento::LeHistorico(const QVariant &Fornecedor, int maximo) {
    Historico h;
    data::TQuery *q = Q_HistoricoPagamento;
    q->Close();
    // Without a valid date the parameter is null, no row matches, and the result comes back empty.
    // The caller then keeps its own general wording.
    q->ParamByName(QStringLiteral("Data")).SetValue(Data().isValid() ? QVariant(Data()) : QVariant());
    q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(Fornecedor);
    q->Open();
    if (q->IsEmpty()) return h;
    q->First();
    // The wording is decided from the first row, meaning the title with the lowest key and its
    // earliest write-off of the day. The other rows add lines, remarks and their share of the
    // total, but do not change the phrase.
    const int baixas = q->FieldByName(QStringLiteral("QTD_BAIXAS")).AsInteger();
    const QDate pagamento = q->FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime().date();
    const QDate baixa = q->FieldByName(QStringLiteral("DATA_BAIXA")).AsDateTime().date();
    // True when the title was settled on the very day of this payment. An open title has no
    // settlement date, and the isValid() test keeps it from matching.
    const bool mesmaData = baixa.isValid() && baixa == pagamento;
    // One write-off that settled the title is a total payment; the last of several is the final
    // one; anything else is partial. For a title of 300 paid as 100 and later 200, the count is 2
    // on both receipts: the first day differs from the settlement date and prints "parcial", the
    // second matches and prints "final". A count of 0, as invoice rows carry, leaves the phrase
    // empty.
    if (baixas == 1)
        h.finalidade = mesmaData ? QStringLiteral("referente ao pagamento total do(s):")
                                 : QStringLiteral("referente ao pagamento parcial do(s):");
    else if (baixas > 1)
        h.finalidade = mesmaData ? QStringLiteral("referente ao pagamento final do(s):")
                                 : QStringLiteral("referente ao pagamento parcial do(s):");
    // The window sum is the same on every row, so reading it on the first one is enough.
    h.total = q->FieldByName(QStringLiteral("TOTAL_VALOR_LIQUIDO")).AsCurrency();
    // No title yet, so the first remark prints its title's number. The two counters are separate
    // because a row always has a payment line but not always a remark.
    qlonglong tituloAnterior = -1;
    int n = 0, obs = 0;
    for (; !q->Eof(); q->Next()) {
        QString d = q->FieldByName(QStringLiteral("TIPO")).AsString();
        // Write-off type 29 prints no document number; all other types do.
        if (q->FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).AsInteger() != 29)
            d += QStringLiteral(" Nº ") + q->FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        d += QStringLiteral(" do Banco ") + q->FieldByName(QStringLiteral("BANCO")).AsString() +
             QStringLiteral(" - ") + q->FieldByName(QStringLiteral("NOME_BANCO")).AsString();
        // The amount is spelled out only where the total does not already tell it for the title:
        // when the title has several write-offs that day, or when the row is an invoice payment. A
        // title with a single bank payment gets its line without an amount.
        if (q->FieldByName(QStringLiteral("NO_DIA")).AsInteger() > 1 ||
            q->FieldByName(QStringLiteral("FATURA")).AsInteger() == 1)
            d += QStringLiteral(" no valor de ") + q->FieldByName(QStringLiteral("CIFRA")).AsString() +
                 titulos::FormataValor(q->FieldByName(QStringLiteral("VALOR")).AsCurrency());
        if (maximo <= 0 || n < maximo) h.linhas << d;
        ++n;
        const QString o = q->FieldByName(QStringLiteral("OBSERVACAO")).AsString().trimmed();
        // Blank remarks are skipped and use up no place under the cap.
        if (!o.isEmpty() && (maximo <= 0 || obs < maximo)) {
            const qlonglong t = q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
            // The title's number goes before a remark only when the title differs from that of the
            // last remark kept. Remarks x and y on title A and z on title B print as "Título No.
            // A: x", "y" and "Título No. B: z". The previous title is updated only here, so a
            // title whose first row has no remark still gets its number on the first one it has.
            h.observacoes << (t != tituloAnterior ? q->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                                                  : QString()) +
                                 o;
            tituloAnterior = t;
            ++obs;
        }
    }
    return h;
}

// Returns a report that the caller owns. Its callbacks hold this form and its queries by pointer,
// so the form must outlive the report. Opening the main query is left to the caller: Q_Recibo
// through AbreRecibo for layouts B to F, Q_Recibo_layoutA directly for layout A.
std::unique_ptr<report::TReport> TF_Titulo_Pagar_DataPagamento::Relatorio(const QString &Layout) {
    using namespace report;
    auto r = std::make_unique<TReport>();
    r->Page.LeftMargin = r->Page.RightMargin = r->Page.TopMargin = r->Page.BottomMargin = 10;
    const QString l = Layout.trimmed().toUpper();
    // Reduces the configured name to one letter. "layout_c " is trimmed and raised to LAYOUT_C,
    // which has 8 characters and gives C. An empty name, LAYOUT_A, a letter outside B to F or any
    // longer text falls back to A, so every setting prints something.
    const QChar tipo =
        l.startsWith(QLatin1String("LAYOUT_")) && l.size() == 8 && QStringLiteral("BCDEF").contains(l.at(7))
            ? l.at(7)
            : QLatin1Char('A');
    const double largura = r->BandWidth();

    // Layout A is complete in this block and returns at its end. It uses none of the per-payee
    // work below: each band is one title, read straight from its row, and no page break is forced
    // between titles.
    if (tipo == QLatin1Char('A')) {
        r->Name = QStringLiteral("ppReport4");
        r->DataSet = Q_Recibo_layoutA;
        data::TQuery *q = Q_Recibo_layoutA;
        TRBand *b = r->AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
        b->Height = 120;
        b->ForceNewPage = false;
        b->AddLabel(QStringLiteral("Titulo"), QStringLiteral("R E C I B O"), 80, 2);
        double y = 14;
        // Each pair is a printed caption and the field that fills it. The field name also names
        // the items, with _R for the caption and _S for the currency sign. The captions contain
        // accents and are read as UTF-8, while the field names are plain ASCII. The four lines
        // fall at 14, 19, 24 and 29, which leaves room before the next text at 40.
        for (auto [rotulo, campo] : {std::pair{"VALOR .....................", "VALOR"},
                                     {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                     {"DESCONTOS...........", "DESCONTOS"},
                                     {"LÍQUIDO...................", "VALOR_LIQUIDO"}}) {
            b->AddLabel(QString::fromLatin1(campo) + QStringLiteral("_R"), QString::fromUtf8(rotulo), 120, y);
            b->AddLabel(QString::fromLatin1(campo) + QStringLiteral("_S"), QStringLiteral("R$"), 160, y);
            auto *v = b->AddLabel(QString::fromLatin1(campo), QString(), 168, y, 25);
            const QString c = QString::fromLatin1(campo);
            // Runs when the band prints, long after this loop has ended, so it keeps its own copy
            // of the field name instead of referring to the loop's variable.
            v->OnPrint = [q, c](TRItem *, QString &t) {
                t = titulos::FormataValor(q->FieldByName(c).AsCurrency());
            };
            y += 5;
        }
        auto *rec = b->AddLabel(QStringLiteral("RECEBEMOS_DE"), QString(), 5, 40, 180);
        rec->OnPrint = [q](TRItem *, QString &t) {
            t = q->FieldByName(QStringLiteral("RECEBEMOS_DE")).AsString();
        };
        b->AddLabel(QStringLiteral("Importancia"), QStringLiteral("A Importância de :"), 5, 48);
        auto *ext = b->AddLabel(QStringLiteral("Extenso"), QString(), 40, 48, 150);
        ext->OnPrint = [this, q](TRItem *, QString &t) {
            t = Extenso(q->FieldByName(QStringLiteral("VALOR")).AsCurrency());
        };
        auto *ref = b->AddLabel(QStringLiteral("Referente"), QString(), 5, 56, 180);
        ref->OnPrint = [q](TRItem *, QString &t) {
            t = QStringLiteral("Referente a: ") + q->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        };
        auto *banco = b->AddLabel(QStringLiteral("Banco"), QString(), 5, 64, 180);
        banco->OnPrint = [q](TRItem *, QString &t) {
            t = QStringLiteral("BANCO ") + q->FieldByName(QStringLiteral("CODIGO_BANCO_F")).AsString() +
                QStringLiteral("  AGENCIA ") + q->FieldByName(QStringLiteral("CODIGO_AGENCIA_F")).AsString() +
                QStringLiteral("  C/ CORRENTE ") +
                q->FieldByName(QStringLiteral("CONTA_CORRENTE_F")).AsString();
        };
        auto *fav = b->AddLabel(QStringLiteral("Favorecido"), QString(), 5, 76, 180);
        fav->OnPrint = [q](TRItem *, QString &t) {
            t = q->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString() +
                QStringLiteral("  CNPJ/CPF: ") + q->FieldByName(QStringLiteral("CGC")).AsString() +
                QStringLiteral("  FONE: ") + q->FieldByName(QStringLiteral("FONE_FORNECEDOR")).AsString();
        };
        auto *data = b->AddLabel(QStringLiteral("DATA_VENCIMENTO_DESC"), QString(), 5, 88, 180);
        // Layout A is dated with the title's due date, not with the date typed in the dialog.
        data->OnPrint = [q](TRItem *, QString &t) {
            t = q->FieldByName(QStringLiteral("CIDADE_EMPRESA")).AsString().toUpper() + QStringLiteral(", ") +
                DataPorExtenso(q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date());
        };
        return r;
    }

    // The names follow the order of the letters in "BCDEF", and the position of the letter picks
    // one: E is at index 3 and gives ppReport5. A new layout letter needs its name at the same
    // position here, as well as a place in the check above that accepts it.
    static const char *const nomes[] = {"ppReport1", "ppReport2", "ppReport3", "ppReport5", "ppRLayout_F"};
    r->Name = QString::fromLatin1(nomes[QStringLiteral("BCDEF").indexOf(tipo)]);
    r->DataSet = Q_Recibo;
    data::TQuery *q = Q_Recibo;
    // what each payee's receipt prints, worked out before its band
    struct Estado {
        Currency valor;
        QString finalidade, fechamento;
        QStringList linhas, observacoes;
    };
    // Shared between the band's BeforePrint, which fills it, and the items' OnPrint callbacks,
    // which read it after this method has returned. Capturing a plain Estado by value would give
    // each callback its own copy, and the items would not see what BeforePrint worked out.
    auto estado = std::make_shared<Estado>();
    TRBand *b = r->AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    // Room for two copies of 135 each. With the forced page break, every row of Q_Recibo gets a
    // sheet of its own.
    b->Height = 270;
    b->ForceNewPage = true;
    // Depends on Q_Recibo standing on the row about to print, whose payee selects the payments.
    // The state is reset first, so that lines and remarks of the previous payee do not carry over.
    b->BeforePrint = [this, q, tipo, estado](TRBand *, bool &) {
        const QVariant fornecedor = q->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        *estado = Estado();
        // The general wording, kept by B, E and F, and by C and D when the history has no phrase
        // of its own.
        estado->finalidade = QStringLiteral("referente ao pagamento do(s):");
        estado->fechamento =
            QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                           "quitação, nada mais tendo a receber. ");
        if (tipo == QLatin1Char('C') || tipo == QLatin1Char('D')) {
            // Layout C has a fixed space and takes at most 4 lines and 4 remarks; layout D takes
            // every line.
            const Historico h = LeHistorico(fornecedor, tipo == QLatin1Char('C') ? 4 : 0);
            // Also left in the form's member, which therefore holds the total of the last payee
            // worked out for layout C or D.
            v_valor_titulo = h.total;
            estado->valor = h.total;
            if (!h.finalidade.isEmpty()) estado->finalidade = h.finalidade;
            estado->linhas = h.linhas;
            if (tipo == QLatin1Char('C')) estado->observacoes = h.observacoes;
        } else {
            AbrePagamento(fornecedor);
            // Needs no test for an empty result, as the query gives one row even for a payee
            // without payments.
            estado->valor = Q_Pagamento->FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency();
            if (tipo == QLatin1Char('F')) {
                // BAIXA_LIQUIDADA is 0 for a row of open titles. The full and irrevocable
                // discharge would be untrue for them, so layout F signs only for the receipt
                // itself.
                if (q->FieldByName(QStringLiteral("BAIXA_LIQUIDADA")).AsString() == QLatin1String("0"))
                    estado->fechamento = QStringLiteral("Por ser verdade, firmo o presente recibo. ");
                for (Q_FormaPagamento->First(); !Q_FormaPagamento->Eof(); Q_FormaPagamento->Next())
                    estado->linhas << Q_FormaPagamento->FieldByName(QStringLiteral("LINHA")).AsString();
            }
        }
    };
    const bool f = tipo == QLatin1Char('F');
    auto campo = [q](const char *n) { return q->FieldByName(QString::fromLatin1(n)).AsString(); };
    // Prints the same receipt twice on the sheet, the second copy 135 lower. The copy number is
    // added to each item's name, which keeps the names distinct within the band.
    for (int via = 0; via < 2; ++via) {
        const double y0 = via * 135;
        const QString s = QString::number(via + 1);
        // Fixed text placed relative to the top of the current copy. It captures by reference,
        // which holds because it is called only within this turn of the loop.
        auto rotulo = [&](const QString &nome, const QString &texto, double x, double y, double w = 0) {
            return b->AddLabel(nome + s, texto, x, y0 + y, w);
        };
        // Text worked out at print time. The function given is copied into the callback and runs
        // after the loop is over, so the lambdas passed here must capture by value, as they do,
        // and never refer to y0, s or other locals of the loop.
        auto texto = [&](const QString &nome, double x, double y, double w, std::function<QString()> fn) {
            auto *item = b->AddLabel(nome + s, QString(), x, y0 + y, w);
            item->OnPrint = [fn](TRItem *, QString &t) { t = fn(); };
            return item;
        };
        rotulo(QStringLiteral("Recibo"), QStringLiteral("  Recibo"), 5, 2);
        rotulo(QStringLiteral("ValorRecebido"), QStringLiteral("Valor Recebido"), 140, 2);
        rotulo(QStringLiteral("RS"), QStringLiteral("R$"), 140, 8);
        texto(QStringLiteral("Valor"), 150, 8, 40, [estado] { return titulos::FormataValor(estado->valor); });
        texto(QStringLiteral("Empresa"), 5, 12, 130, [this] {
            return QStringLiteral("Empresa ") +
                   Q_Empresa_Report->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        });
        texto(QStringLiteral("Filial"), 5, 17, 130, [this] {
            return QStringLiteral("Filial ") +
                   Q_Empresa_Report->FieldByName(QStringLiteral("Filial")).AsString();
        });
        rotulo(QStringLiteral("Fone"), QStringLiteral("Fone/Fax"), 5, 22);
        rotulo(QStringLiteral("Inscr"),
               f ? QStringLiteral("Inscrição Estadual") : QStringLiteral("Inscr. Est."), 60, 22);
        texto(QStringLiteral("CNPJ"), 110, 22, 80, [this] {
            return QStringLiteral("CNPJ ") +
                   Q_Empresa_Report->FieldByName(QStringLiteral("CGC_FORMATADO")).AsString();
        });
        texto(QStringLiteral("Declaro"), 5, 30, largura - 10, [this, f] {
            return (f ? QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
                      : QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma ")) +
                   Q_Firma->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
        });
        // The figure comes from the state worked out for this payee. In layouts C and D the words
        // are built from that same total.
        texto(QStringLiteral("Importancia"), 5, 36, largura - 10, [this, q, estado, tipo] {
            const Currency v = tipo == QLatin1Char('C') || tipo == QLatin1Char('D')
                                   ? estado->valor
                                   : q->FieldByName(QStringLiteral("VALOR_TITULO")).AsCurrency();
            return QStringLiteral("a importância líquida de R$ ") + titulos::FormataValor(estado->valor) +
                   QLatin1Char(' ') + Extenso(v);
        });
        texto(QStringLiteral("Referente"), 5, 42, 150, [estado] { return estado->finalidade; });
        texto(QStringLiteral("Titulos"), 5, 48, largura - 10,
              [campo] { return QStringLiteral("Título(s): ") + campo("NUMERO_TITULO"); });
        texto(QStringLiteral("Emissoes"), 5, 53, largura - 10, [campo, f] {
            return (f ? QStringLiteral("Data de Emissão: ") : QStringLiteral("Emissão(ões): ")) +
                   campo("EMISSAO");
        });
        // From here down the position is a running one, since the optional blocks push the closing
        // lines. C and F reach furthest: 58 + 26 + 11 = 95, and the copy number lands at 95 + 38 =
        // 133, inside the 135 of a copy. A taller block would make the first copy run into the
        // second.
        double y = 58;
        if (tipo == QLatin1Char('E')) {
            texto(QStringLiteral("Vencimentos"), 5, y, largura - 10,
                  [campo] { return QStringLiteral("Vencimento(s): ") + campo("VENCIMENTO"); });
            y += 5;
        }
        // Caption and memo take 26 together: 5 for the caption, 20 for the memo and 1 of space.
        // The memo does not set itself to grow, so its height is what the layout counts on.
        if (tipo == QLatin1Char('C') || tipo == QLatin1Char('D') || f) {
            rotulo(QStringLiteral("Formas"),
                   f ? QStringLiteral("Através das formas de Pagamento:")
                     : QStringLiteral("Através das formas de pagamento:"),
                   5, y);
            auto *m = b->Add<TRMemo>(QStringLiteral("Pagamentos") + s);
            m->Left = 5;
            m->Top = y0 + y + 5;
            m->Width = largura - 10;
            m->Height = 20;
            m->OnPrint = [estado](TRItem *, QString &t) { t = estado->linhas.join(QLatin1Char('\n')); };
            y += 26;
        }
        // The caption and its memo share one line, the memo starting at 30. Layout C shows the
        // remarks collected from the day's payments, while F shows the OBSERVACAO that Q_Recibo
        // already brings joined for the payee.
        if (tipo == QLatin1Char('C') || f) {
            rotulo(QStringLiteral("Observacoes"),
                   f ? QStringLiteral("Observação:") : QStringLiteral("Observações:"), 5, y);
            auto *m = b->Add<TRMemo>(QStringLiteral("Obs") + s);
            m->Left = 30;
            m->Top = y0 + y;
            m->Width = largura - 35;
            m->Height = 10;
            m->OnPrint = [estado, campo, f](TRItem *, QString &t) {
                t = f ? campo("OBSERVACAO") : estado->observacoes.join(QLatin1Char('\n'));
            };
            y += 11;
        }
        texto(QStringLiteral("Fechamento"), 5, y, largura - 10, [estado] { return estado->fechamento; });
        // Dated with the day typed in the dialog or, when there is none, with the server's date,
        // so a wrong clock on the workstation does not reach the receipt.
        texto(QStringLiteral("Local"), 5, y + 8, largura - 10, [this, campo] {
            return Q_Firma->FieldByName(QStringLiteral("CIDADE")).AsString() + QStringLiteral(", ") +
                   DataPorExtenso(Data().isValid() ? Data() : DataServidor().date());
        });
        rotulo(QStringLiteral("Assinatura"), QStringLiteral("Assinatura"), 5, y + 18);
        texto(QStringLiteral("Nome"), 5, y + 23, largura - 10,
              [campo] { return QStringLiteral("Nome ") + campo("RAZAO_SOCIAL"); });
        texto(QStringLiteral("Endereco"), 5, y + 28, largura - 10,
              [campo] { return QStringLiteral("Endereço ") + campo("ENDERECO"); });
        texto(QStringLiteral("Cidade"), 5, y + 33, 120,
              [campo] { return QStringLiteral("Cidade ") + campo("CIDADE"); });
        texto(QStringLiteral("Documento"), 120, y + 33, 70,
              [campo] { return QStringLiteral("CPF/CNPJ: ") + campo("CGC"); });
        rotulo(QStringLiteral("Via"), via == 0 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"), 170,
               y + 38);
    }
    return r;
}
