#include "payables/approval/AprovacaoLista.h"

#include <QStringList>

namespace aprovacao {
namespace {

const QString kUsuario = QStringLiteral("UPPER(SESSION_USER::TEXT)");

// One item kind as the blocks read it.
struct Tipo {
    QString codigo, descricao, chave, colunaAprovacao, criador, redirecionado, situacao, empresa;
    QString de;          // FROM and joins
    QString condicoes;   // kind's own conditions (after WHERE)
    QString fornecedor;  // supplier column of the region; empty: none
    QString colunas;     // the columns from ESPECIE to DATA_VENCIMENTO... (see Bloco)
    QString tabela;      // the kind's table and its key column, and what else
    QString colunaChave; // narrows its rows of a situation (after the situation)
    QString naSituacao;
    QString agregados;             // joins of what is summed per item (after the kind's joins)
    Forma forma = Forma::Agrupada; // how the block reads them
};

// The keys of the kind's items in the situation: what the sums of a block are
// taken over, once per statement instead of once per row.
QString DaSituacao(const Tipo &t, Situacao s) {
    return QStringLiteral("(SELECT S.%1 FROM %2 S WHERE S.SITUACAO_APROVACAO = '%3'%4)")
        .arg(t.colunaChave, t.tabela, CodigoSituacao(s), t.naSituacao);
}

// Users of the item's approval records, picked by id: the latest
// endorsement and approval, the first, second and (with more than two) last
// approval.
const QString kUsuariosDasAprovacoes = QStringLiteral(
    "      (ARRAY_AGG(A.USUARIO ORDER BY A.ID_TITULO_PAGAR_APROVACAO DESC) FILTER (WHERE A.TIPO = 'V'))[1]"
    " AS USUARIO_VISTO,\n"
    "      (ARRAY_AGG(A.USUARIO ORDER BY A.ID_TITULO_PAGAR_APROVACAO DESC) FILTER (WHERE A.TIPO = 'A'))[1]"
    " AS USUARIO_APROVACAO,\n"
    "      (ARRAY_AGG(A.USUARIO ORDER BY A.ID_TITULO_PAGAR_APROVACAO) FILTER (WHERE A.TIPO = 'A'))[1]"
    " AS APROVACAO1,\n"
    "      (ARRAY_AGG(A.USUARIO ORDER BY A.ID_TITULO_PAGAR_APROVACAO) FILTER (WHERE A.TIPO = 'A'))[2]"
    " AS APROVACAO2,\n"
    "      CASE WHEN COUNT(*) FILTER (WHERE A.TIPO = 'A') > 2 THEN\n"
    "        (ARRAY_AGG(A.USUARIO ORDER BY A.ID_TITULO_PAGAR_APROVACAO DESC) FILTER (WHERE A.TIPO = 'A'))[1]"
    " END AS APROVACAO3\n");

// Whether the current user is the first, second or (with more than two)
// last approval, over the item's records of approval only.
const QString kUsuarioAprovou =
    kUsuario +
    QStringLiteral(
        " IN ((ARRAY_AGG(A.USUARIO ORDER BY A.ID_TITULO_PAGAR_APROVACAO))[1],\n"
        "                          (ARRAY_AGG(A.USUARIO ORDER BY A.ID_TITULO_PAGAR_APROVACAO))[2],\n"
        "                          CASE WHEN COUNT(*) > 2 THEN (ARRAY_AGG(A.USUARIO ORDER BY "
        "A.ID_TITULO_PAGAR_APROVACAO DESC))[1] END)");

// The users above, grouped once over the records of the situation's items.
QString AprovacoesAgrupadas(const Tipo &t, Situacao s) {
    return ("  LEFT JOIN (SELECT A.%1 AS CHAVE_APROVACAO,\n" + kUsuariosDasAprovacoes +
            "    FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.%1 IN %3\n"
            "    GROUP BY A.%1) AP ON AP.CHAVE_APROVACAO = %2\n")
        .arg(t.colunaAprovacao, t.chave, DaSituacao(t, s));
}

// The same read for each item of the block by its key.
QString AprovacoesPorChave(const Tipo &t) {
    return ("  LEFT JOIN LATERAL (SELECT\n" + kUsuariosDasAprovacoes +
            "    FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.%1 = %2) AP ON TRUE\n")
        .arg(t.colunaAprovacao, t.chave);
}

// Leaves out an item the current user already approved: a condition on the
// item's key the planner can join, where one on the columns above would be
// guessed.
QString JaAprovadoAgrupado(const Tipo &t, Situacao s) {
    return ("  AND NOT EXISTS (SELECT 1 FROM (SELECT A.%1 FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A\n"
            "                    WHERE A.TIPO = 'A' AND A.%1 IN %3 GROUP BY A.%1\n"
            "                   HAVING " +
            kUsuarioAprovou +
            ") JA\n"
            "                  WHERE JA.%1 = %2)\n")
        .arg(t.colunaAprovacao, t.chave, DaSituacao(t, s));
}

// The same read by the item's key.
QString JaAprovadoPorChave(const Tipo &t) {
    return ("  AND (SELECT " + kUsuarioAprovou +
            "\n         FROM VORNA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.TIPO = 'A' AND A.%1 = %2) IS NOT "
            "TRUE\n")
        .arg(t.colunaAprovacao, t.chave);
}

enum class Origem { Usuario, Subordinados, Redirecionados };

// The date condition on the item's approval ("A") or rejection ("R") records.
QString CondicaoData(const Tipo &t, Situacao s, Origem o) {
    if (s == Situacao::Aprovados) {
        if (t.codigo == "O" && o == Origem::Usuario) return {};
        return QStringLiteral("  AND EXISTS (SELECT 1 FROM VORNA_FIN.TITULO_PAGAR_APROVACAO D WHERE D.%1 = "
                              "%2 AND D.TIPO = 'A'\n"
                              "              AND CAST(D.DATA AS DATE) BETWEEN CAST(:DATAINIC AS DATE) AND "
                              "CAST(:DATAFINA AS DATE))\n")
            .arg(t.colunaAprovacao, t.chave);
    }
    if (s == Situacao::NaoAprovados && t.codigo != "O")
        return QStringLiteral("  AND EXISTS (SELECT 1 FROM VORNA_FIN.TITULO_PAGAR_APROVACAO D WHERE D.%1 = "
                              "%2 AND D.TIPO = 'R'\n"
                              "              AND (CAST(:DATAINIC AS DATE) IS NULL OR CAST(D.DATA AS DATE) >= "
                              "CAST(:DATAINIC AS DATE))\n"
                              "              AND (CAST(:DATAFINA AS DATE) IS NULL OR CAST(D.DATA AS DATE) <= "
                              "CAST(:DATAFINA AS DATE)))\n")
            .arg(t.colunaAprovacao, t.chave);
    return {};
}

Tipo Titulos(Situacao s, Forma f) {
    Tipo t;
    t.codigo = "T";
    t.descricao = "TIT";
    t.chave = "T.SEQUENCIAL_TITULO_PAGAR";
    t.colunaAprovacao = "SEQUENCIAL_TITULO_PAGAR";
    t.criador = "T.USUARIO_CRIACAO";
    t.redirecionado = "T.USUARIO_REDIRECIONAMENTO";
    t.situacao = "T.SITUACAO_APROVACAO";
    t.empresa = "T.CODIGO_EMPRESA";
    t.fornecedor = "T.CODIGO_FORNECEDOR";
    t.de = "  FROM VORNA_FIN.TITULO_PAGAR T\n"
           "  JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
           "  LEFT JOIN VORNA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n";
    const QString empenho = s == Situacao::NaoAprovados ? " (EMPENHO:" : " (Empenho:";
    t.colunas =
        "T.CODIGO_EMPRESA, T.ORIGEM, T.USUARIO_REDIRECIONAMENTO, T.SEQUENCIAL_TITULO_PAGAR AS CHAVE,\n"
        "    CAST(0 AS NUMERIC) AS SEQUENCIAL_TITULO_RECEBER, T.SEQUENCIAL_NOTA_ENTRADA,\n"
        "    CONCAT(E.CODIGO_ESPECIE, ' - ', T.NUMERO_TITULO) AS ESPECIE,\n"
        "    T.CODIGO_FORNECEDOR, CAST(FO.RAZAO_SOCIAL AS TEXT) AS RAZAO_SOCIAL_FORNECEDOR,\n"
        "    CAST(T.DATA_EMISSAO AS DATE) AS DATA_EMISSAO_TITULO, CAST(T.DATA_VENCIMENTO AS DATE) AS "
        "DATA_VENCIMENTO,\n"
        // the amounts and the commitments' names read in the statement: a
        // routine called per row costs more than the rest of the list
        "    T.VALOR, PKG_TITULO_PAGAR.VALOR_ATUALIZADO_TITULO(T, CAST(LOCALTIMESTAMP AS DATE), "
        "COALESCE(PG.VALOR, "
        "0)) AS VALOR_ATUALIZADO,\n"
        "    AP.USUARIO_VISTO, AP.USUARIO_APROVACAO,\n"
        "    CASE WHEN T.SEQUENCIAL_NOTA_ENTRADA IS NULL THEN 0 ELSE (SELECT COUNT(*) FROM "
        "VORNA_MAT.ORDEM_COMPRA_ENTREGUE OCE\n"
        "      WHERE OCE.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA) END AS ORDEM_ENTREGUE,\n"
        "    T.USUARIO_CRIACAO AS CRIACAO, P.APROVACAO_MODO, P.APROVACAO_PAGAMENTO, T.SITUACAO_APROVACAO,\n"
        "    CAST(0 AS NUMERIC) AS SEQUENCIAL_CONTA_CORRENTE,\n"
        "    CONCAT(T.OBSERVACAO, '" +
        empenho +
        // one commitment for all the lines (the usual case): its name, read
        // once per title; several: their names, read for that title only
        "', CASE WHEN CU.MENOR = CU.MAIOR THEN BTRIM(EN.DESCRICAO) ELSE (\n"
        "       SELECT STRING_AGG(DISTINCT BTRIM(EC.DESCRICAO), ', ') FROM VORNA_FIN.CUSTO_TITULO_PAGAR CC\n"
        "         JOIN VORNA_GER.EMPENHO EC ON EC.CODIGO_EMPENHO = CC.CODIGO_EMPENHO\n"
        "        WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) END, ') ') AS OBSERVACAO,\n"
        "    COALESCE(OC.OCORRENCIAS, 0) AS OCORRENCIAS,\n"
        "    AP.APROVACAO1, AP.APROVACAO2, AP.APROVACAO3,\n"
        "    'T' AS TIPO, 'TIT' AS DESCRICAO_TIPO, CAST(0 AS NUMERIC) AS SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
        "    CAST(0 AS NUMERIC) AS SEQUENCIAL_INSTRUCAO_RECEBER, CAST(0 AS NUMERIC) AS "
        "ID_HISTORICO_OCORRENCIA\n";
    t.tabela = "VORNA_FIN.TITULO_PAGAR";
    t.colunaChave = "SEQUENCIAL_TITULO_PAGAR";
    t.naSituacao = " AND S.DATA_BAIXA IS NULL";
    // Read by the title's key: the same sums for each title of the block.
    if (f == Forma::PorChave) {
        t.agregados =
            "  JOIN LATERAL (SELECT MIN(C.CODIGO_EMPENHO) AS MENOR, MAX(C.CODIGO_EMPENHO) AS MAIOR\n"
            "    FROM VORNA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = "
            "T.SEQUENCIAL_TITULO_PAGAR\n"
            "   GROUP BY C.SEQUENCIAL_TITULO_PAGAR) CU ON TRUE\n"
            "  LEFT JOIN VORNA_GER.EMPENHO EN ON EN.CODIGO_EMPENHO = CU.MENOR\n"
            "  LEFT JOIN LATERAL (SELECT SUM(B.VALOR_BRUTO) AS VALOR FROM PKG_TITULO_PAGAR.BAIXA_TITULO B\n"
            "   WHERE NOT B.ESTORNO AND B.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) PG ON TRUE\n"
            "  LEFT JOIN LATERAL (SELECT COUNT(*) AS OCORRENCIAS FROM "
            "VORNA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA\n"
            "   WHERE OA.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) OC ON TRUE\n";
    } else {
        // Per title of the situation, once: the least and greatest commitment of
        // its cost lines (the inner join keeps the titles that have cost lines;
        // the name is read by the commitment afterwards, not for every line),
        // what was paid and the cancellation history's rows.
        const QString situacao = DaSituacao(t, s);
        t.agregados = "  JOIN (SELECT C.SEQUENCIAL_TITULO_PAGAR, MIN(C.CODIGO_EMPENHO) AS MENOR, "
                      "MAX(C.CODIGO_EMPENHO) AS "
                      "MAIOR\n"
                      "    FROM VORNA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR IN " +
                      situacao +
                      "\n"
                      "   GROUP BY C.SEQUENCIAL_TITULO_PAGAR) CU ON CU.SEQUENCIAL_TITULO_PAGAR = "
                      "T.SEQUENCIAL_TITULO_PAGAR\n"
                      "  LEFT JOIN VORNA_GER.EMPENHO EN ON EN.CODIGO_EMPENHO = CU.MENOR\n"
                      "  LEFT JOIN (SELECT B.SEQUENCIAL_TITULO_PAGAR, SUM(B.VALOR_BRUTO) AS VALOR FROM "
                      "PKG_TITULO_PAGAR.BAIXA_TITULO B\n"
                      "   WHERE NOT B.ESTORNO AND B.SEQUENCIAL_TITULO_PAGAR IN " +
                      situacao +
                      "\n"
                      "   GROUP BY B.SEQUENCIAL_TITULO_PAGAR) PG ON PG.SEQUENCIAL_TITULO_PAGAR = "
                      "T.SEQUENCIAL_TITULO_PAGAR\n"
                      "  LEFT JOIN (SELECT OA.SEQUENCIAL_TITULO_PAGAR, COUNT(*) AS OCORRENCIAS FROM "
                      "VORNA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA\n"
                      "   WHERE OA.SEQUENCIAL_TITULO_PAGAR IN " +
                      situacao +
                      "\n"
                      "   GROUP BY OA.SEQUENCIAL_TITULO_PAGAR) OC ON OC.SEQUENCIAL_TITULO_PAGAR = "
                      "T.SEQUENCIAL_TITULO_PAGAR\n";
    }
    // the open settlement's title itself and, apart, the origins of a
    // conversion into the title: two conditions the planner can join
    t.condicoes =
        "  AND T.ORIGEM IS DISTINCT FROM 'P'\n"
        "  AND T.DATA_BAIXA IS NULL\n"
        "  AND NOT EXISTS (SELECT 1 FROM VORNA_PEC.ACERTO_FORMA_PAGAMENTO AF\n"
        "                    JOIN VORNA_PEC.ACERTO AC ON AC.ID_ACERTO = AF.ID_ACERTO AND AC.ENCERRADO = 0\n"
        "                   WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
        "  AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.ITEM_CONVERSAO_PAGAR CD\n"
        "                    JOIN VORNA_FIN.ITEM_CONVERSAO_PAGAR O ON O.SEQUENCIAL_CONVERSAO = "
        "CD.SEQUENCIAL_CONVERSAO\n"
        "                    JOIN VORNA_PEC.ACERTO_FORMA_PAGAMENTO AF ON AF.SEQUENCIAL_TITULO_PAGAR = "
        "O.SEQUENCIAL_TITULO_ORIGEM\n"
        "                    JOIN VORNA_PEC.ACERTO AC ON AC.ID_ACERTO = AF.ID_ACERTO AND AC.ENCERRADO = 0\n"
        "                   WHERE CD.SEQUENCIAL_TITULO_DESTINO = T.SEQUENCIAL_TITULO_PAGAR)\n";
    return t;
}

Tipo Movimentos() {
    Tipo t;
    t.codigo = "M";
    t.descricao = "MOV";
    t.chave = "M.SEQUENCIAL_MOVIMENTO_BANCARIO";
    t.colunaAprovacao = "SEQUENCIAL_MOVIMENTO_BANCARIO";
    t.criador = "M.USUARIO_CRIACAO";
    t.redirecionado = "M.USUARIO_REDIRECIONAMENTO";
    t.situacao = "M.SITUACAO_APROVACAO";
    t.empresa = "M.CODIGO_EMPRESA";
    t.de = "  FROM VORNA_FIN.MOVIMENTO_BANCARIO M\n"
           "  JOIN VORNA_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
           "  LEFT JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = M.CODIGO_EMPENHO\n";
    t.colunas = "M.CODIGO_EMPRESA, 'X', M.USUARIO_REDIRECIONAMENTO, M.SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
                "    0, 0, CAST(M.DOCUMENTO AS TEXT), M.CODIGO_EMPENHO, CAST(EM.DESCRICAO AS TEXT),\n"
                "    CAST(M.DATA AS DATE), CAST(M.DATA AS DATE), M.VALOR, M.VALOR,\n"
                "    AP.USUARIO_VISTO, AP.USUARIO_APROVACAO, 0,\n"
                "    M.USUARIO_CRIACAO, P.APROVACAO_MODO, P.APROVACAO_PAGAMENTO, M.SITUACAO_APROVACAO,\n"
                "    M.SEQUENCIAL_CONTA_CORRENTE,\n"
                "    CONCAT(M.NOMINAL, ' (', EM.DESCRICAO, ') - ', M.COMPLEMENTO),\n"
                "    (SELECT COUNT(*) FROM VORNA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA\n"
                "      WHERE OA.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO),\n"
                "    AP.APROVACAO1, AP.APROVACAO2, AP.APROVACAO3,\n"
                "    'M', 'MOV', M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0, 0\n";
    t.tabela = "VORNA_FIN.MOVIMENTO_BANCARIO";
    t.colunaChave = "SEQUENCIAL_MOVIMENTO_BANCARIO";
    t.condicoes = "  AND M.CODIGO_ESPECIE_MOVIMENTO = 'DB'\n"
                  "  AND HB.SOLICITA_APROVACAO = 1\n";
    return t;
}

Tipo Instrucoes() {
    Tipo t;
    t.codigo = "I";
    t.descricao = "INST";
    t.chave = "I.SEQUENCIAL_INSTRUCAO_RECEBER";
    t.colunaAprovacao = "SEQUENCIAL_INSTRUCAO_RECEBER";
    t.criador = "I.USUARIO_CRIACAO";
    t.redirecionado = "I.USUARIO_REDIRECIONAMENTO";
    t.situacao = "I.SITUACAO_APROVACAO";
    t.empresa = "R.CODIGO_EMPRESA";
    t.de = "  FROM VORNA_FIN.INSTRUCAO_TITULO I\n"
           "  JOIN VORNA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER\n"
           "  JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = R.SEQUENCIAL_ESPECIE_TITULO\n"
           "  JOIN VORNA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = "
           "I.CODIGO_INSTRUCAO_COBRANCA\n";
    t.colunas = "R.CODIGO_EMPRESA, 'X', I.USUARIO_REDIRECIONAMENTO, I.SEQUENCIAL_INSTRUCAO_RECEBER,\n"
                "    I.SEQUENCIAL_TITULO_RECEBER, 0, CONCAT(E.CODIGO_ESPECIE, ' - ', R.NUMERO_TITULO),\n"
                "    I.CODIGO_INSTRUCAO_COBRANCA, CONCAT(IC.DESCRICAO, ' (', I.COMPLEMENTO, ')'),\n"
                "    CAST(I.DATA AS DATE), CAST(I.DATA AS DATE), 0, 0,\n"
                "    AP.USUARIO_VISTO, AP.USUARIO_APROVACAO, 0,\n"
                "    I.USUARIO_CRIACAO, P.APROVACAO_MODO, P.APROVACAO_PAGAMENTO, I.SITUACAO_APROVACAO,\n"
                "    0, CAST(I.OBSERVACAO AS TEXT),\n"
                "    (SELECT COUNT(*) FROM VORNA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA\n"
                "      WHERE OA.SEQUENCIAL_INSTRUCAO_RECEBER = I.SEQUENCIAL_INSTRUCAO_RECEBER),\n"
                "    AP.APROVACAO1, AP.APROVACAO2, AP.APROVACAO3,\n"
                "    'I', 'INST', 0, I.SEQUENCIAL_INSTRUCAO_RECEBER, 0\n";
    t.tabela = "VORNA_FIN.INSTRUCAO_TITULO";
    t.colunaChave = "SEQUENCIAL_INSTRUCAO_RECEBER";
    t.condicoes = "  AND IC.NECESSITA_APROVACAO = 1\n";
    return t;
}

Tipo Ocorrencias(Situacao s) {
    Tipo t;
    t.codigo = "O";
    t.descricao = "OCOR";
    t.chave = "H.ID_HISTORICO_OCORRENCIA";
    t.colunaAprovacao = "ID_HISTORICO_OCORRENCIA";
    t.criador = "H.USUARIO";
    t.redirecionado = "H.USUARIO_REDIRECIONAMENTO";
    t.situacao = "H.SITUACAO_APROVACAO";
    t.empresa = "T.CODIGO_EMPRESA";
    t.fornecedor = "T.CODIGO_FORNECEDOR";
    t.de = "  FROM VORNA_FIN.HISTORICO_OCORRENCIA H\n"
           "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR\n"
           "  JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
           "  JOIN VORNA_FIN.OCORRENCIA_PAGAR OP ON OP.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n";
    // The endorsed list shows the occurrence code's complement.
    const QString complemento = s == Situacao::Vistados ? "OP.COMPLEMENTO" : "H.COMPLEMENTO";
    t.colunas = "T.CODIGO_EMPRESA, T.ORIGEM, H.USUARIO_REDIRECIONAMENTO, H.ID_HISTORICO_OCORRENCIA,\n"
                "    H.SEQUENCIAL_TITULO_PAGAR, COALESCE(T.SEQUENCIAL_NOTA_ENTRADA, 0),\n"
                "    CONCAT(E.CODIGO_ESPECIE, ' - ', T.NUMERO_TITULO),\n"
                "    H.ID_OCORRENCIA_PAGAR, CONCAT(OP.DESCRICAO, ' (', " +
                complemento +
                ", ')'),\n"
                "    CAST(H.DATA AS DATE), CAST(H.DATA AS DATE), 0, 0,\n"
                "    AP.USUARIO_VISTO, AP.USUARIO_APROVACAO, 0,\n"
                "    H.USUARIO, P.APROVACAO_MODO, P.APROVACAO_PAGAMENTO, H.SITUACAO_APROVACAO,\n"
                "    0, CAST(H.OBSERVACAO AS TEXT),\n"
                "    (SELECT COUNT(*) FROM VORNA_FIN.OCORRENCIA_APROVACAO_PAGAMENTO OA\n"
                "      WHERE OA.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR),\n"
                "    AP.APROVACAO1, AP.APROVACAO2, AP.APROVACAO3,\n"
                "    'O', 'OCOR', 0, 0, H.ID_HISTORICO_OCORRENCIA\n";
    t.tabela = "VORNA_FIN.HISTORICO_OCORRENCIA";
    t.colunaChave = "ID_HISTORICO_OCORRENCIA";
    t.condicoes = "  AND T.DATA_BAIXA IS NULL\n"
                  "  AND OP.NECESSITA_APROVACAO = 1\n";
    return t;
}

QString Bloco(const Tipo &t, Situacao s, Origem o, const QString &titulo) {
    QString joins, fonte;
    switch (o) {
    case Origem::Usuario:
        joins = "  JOIN VORNA_RH.FUNCIONARIO P ON P.USERNAME = " + t.criador + "\n";
        fonte = "  AND " + t.criador + " = " + kUsuario + "\n" + "  AND (" + t.redirecionado +
                " IS NULL OR " + t.redirecionado + " <> " + kUsuario + ")\n";
        break;
    case Origem::Subordinados:
        joins = "  JOIN VORNA_RH.FUNCIONARIO P ON P.USERNAME = " + t.criador + "\n" +
                "  JOIN VORNA_RH.FUNCIONARIO_SUBORDINADO FS ON FS.CODIGO_SUBORDINADO = P.CODIGO_FUNCIONARIO\n"
                "   AND FS.APROVACAO_TITULO = 1\n"
                "  JOIN VORNA_RH.FUNCIONARIO U ON U.CODIGO_FUNCIONARIO = FS.CODIGO_FUNCIONARIO AND "
                "U.USERNAME = " +
                kUsuario + "\n";
        // A redirected title stays with the superiors; the other kinds leave them.
        fonte = t.codigo == "T" ? "  AND (" + t.redirecionado + " IS NULL OR " + t.redirecionado + " <> " +
                                      kUsuario + ")\n"
                                : "  AND " + t.redirecionado + " IS NULL\n";
        break;
    case Origem::Redirecionados:
        joins = "  JOIN VORNA_RH.FUNCIONARIO P ON P.USERNAME = " + kUsuario + "\n";
        fonte = "  AND " + t.redirecionado + " = " + kUsuario + "\n";
        break;
    }
    QString b = "/* " + titulo + " */\n";
    b += "SELECT " + t.colunas;
    b += t.de + t.agregados + joins +
         (t.forma == Forma::PorChave ? AprovacoesPorChave(t) : AprovacoesAgrupadas(t, s));
    b += " WHERE (CAST(:EMPRESA AS NUMERIC) = 0 OR " + t.empresa + " = CAST(:EMPRESA AS NUMERIC))\n";
    b += "  AND " + t.situacao + " = '" + CodigoSituacao(s) + "'\n";
    b += t.condicoes + fonte;
    if (!t.fornecedor.isEmpty())
        b +=
            "  /*CRITERIO-E(I)*/ AND " + t.fornecedor + " = CAST(:FORNECEDOR AS NUMERIC) /*CRITERIO-E(F)*/\n";
    b += CondicaoData(t, s, o);
    if (s != Situacao::Aprovados)
        b += t.forma == Forma::PorChave ? JaAprovadoPorChave(t) : JaAprovadoAgrupado(t, s);
    return b;
}

// The list's columns in their order: the blocks' own, then what the outer
// select adds to each row.
QString ColunasDaLista() {
    return QStringLiteral(
        "L.CODIGO_EMPRESA, L.ORIGEM, L.USUARIO_REDIRECIONAMENTO, L.CHAVE, L.SEQUENCIAL_TITULO_RECEBER,\n"
        "  L.SEQUENCIAL_NOTA_ENTRADA, L.ESPECIE, L.CODIGO_FORNECEDOR, L.RAZAO_SOCIAL_FORNECEDOR,\n"
        "  L.DATA_EMISSAO_TITULO, L.DATA_VENCIMENTO, L.VALOR, L.VALOR_ATUALIZADO, L.USUARIO_VISTO,\n"
        "  L.USUARIO_APROVACAO, L.ORDEM_ENTREGUE, L.CRIACAO, L.APROVACAO_MODO, L.APROVACAO_PAGAMENTO,\n"
        "  L.SITUACAO_APROVACAO, L.SEQUENCIAL_CONTA_CORRENTE, L.OBSERVACAO, L.OCORRENCIAS, L.APROVACAO1,\n"
        "  L.APROVACAO2, L.APROVACAO3, L.TIPO, L.DESCRICAO_TIPO, L.SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
        "  L.SEQUENCIAL_INSTRUCAO_RECEBER, L.ID_HISTORICO_OCORRENCIA, L.SITUACAO_FECHAMENTO, L.VALOR_TOTAL,\n"
        "  L.TOTAL_DE_ITENS, L.DATA_LIVRO_NOTA, L.CODIGO_EMPRESA_NOTA, L.TITULO_CONVERTIDO");
}

} // namespace

QString CodigoSituacao(Situacao s) {
    switch (s) {
    case Situacao::Pendentes:
        return QStringLiteral("N");
    case Situacao::Vistados:
        return QStringLiteral("V");
    case Situacao::Aprovados:
        return QStringLiteral("A");
    case Situacao::NaoAprovados:
        return QStringLiteral("R");
    }
    return QStringLiteral("N");
}

QString TextoLista(Situacao s, Forma f) {
    Tipo tit = Titulos(s, f), mov = Movimentos(), ins = Instrucoes(), oco = Ocorrencias(s);
    for (Tipo *k : {&tit, &mov, &ins, &oco})
        k->forma = f;
    const QStringList blocos{
        Bloco(tit, s, Origem::Usuario, "TITULOS DO USUÁRIO"),
        Bloco(tit, s, Origem::Subordinados, "TITULOS DOS SUBORDINADOS"),
        Bloco(tit, s, Origem::Redirecionados, "TITULOS REDIRECIONADOS"),
        Bloco(mov, s, Origem::Usuario, "MOVIMENTOS BANCARIOS DO USUARIO"),
        Bloco(mov, s, Origem::Subordinados, "MOVIMENTOS BANCARIOS DOS SUBORDINADOS"),
        Bloco(mov, s, Origem::Redirecionados, "MOVIMENTOS BANCARIOS REDIRECIONADOS"),
        Bloco(ins, s, Origem::Usuario, "INSTRUCOES DO USUARIO"),
        Bloco(ins, s, Origem::Subordinados, "INSTRUÇOES DOS SUBORDINADOS"),
        Bloco(ins, s, Origem::Redirecionados, "INSTRUCÕES REDIRECIONADAS"),
        Bloco(oco, s, Origem::Usuario, "OCORRENCIAS DO USUARIO"),
        Bloco(oco, s, Origem::Subordinados, "OCORRENCIAS DOS SUBORDINADOS"),
        Bloco(oco, s, Origem::Redirecionados, "OCORRENCIAS REDIRECIONADAS"),
    };
    // The rows are sorted on values put first in each row: the sort reads
    // them at every comparison, and behind the list's wide columns (texts,
    // amounts) reaching one means walking the row. They are numbers compared
    // as such: the day, the kind's letter as its code (one capital letter, so
    // the byte order every collation gives it) and the key as a 64-bit
    // integer, with the key itself after it for any tie. The outer select
    // gives the columns back in the list's own order; the rows come out of
    // the inner sort already in the order it asks for.
    QString t = "SELECT /*PRG# 3454*/ " + ColunasDaLista() +
                "\nFROM (\n"
                "SELECT X.DATA_VENCIMENTO AS ORDEM_VENCIMENTO, ASCII(X.TIPO) AS ORDEM_TIPO,\n"
                "  CAST(X.CHAVE AS BIGINT) AS ORDEM_NUMERO, X.CHAVE AS ORDEM_CHAVE, X.*,\n"
                // "S" when the company's accounting period of the item's date is closed
                "  CASE WHEN X.TIPO <> 'I' AND FE.PERIODOS @> CAST(X.DATA_EMISSAO_TITULO AS DATE)\n"
                "       THEN 'S' ELSE 'N' END AS SITUACAO_FECHAMENTO,\n"
                "  SUM(X.VALOR) OVER () AS VALOR_TOTAL, COUNT(*) OVER () AS TOTAL_DE_ITENS,\n"
                "  NE.DATA_LIVRO AS DATA_LIVRO_NOTA, NE.CODIGO_EMPRESA AS CODIGO_EMPRESA_NOTA,\n"
                "  CASE WHEN CV.SEQUENCIAL_TITULO_DESTINO IS NULL THEN 0 ELSE 1 END AS TITULO_CONVERTIDO\n"
                "FROM (\n";
    t += blocos.join("UNION ALL\n");
    // What each row looks up: the closed periods of each company as one set
    // of days (a period whose end comes before its start closes nothing),
    // read once per statement and joined; and the titles that are the
    // destination of a conversion that has origin titles, read once and
    // joined, or by the title's key for a list read by key.
    const QString convertidos =
        f == Forma::PorChave
            ? QStringLiteral(
                  "LEFT JOIN LATERAL (SELECT CD.SEQUENCIAL_TITULO_DESTINO FROM "
                  "VORNA_FIN.ITEM_CONVERSAO_PAGAR CD\n"
                  "             JOIN VORNA_FIN.ITEM_CONVERSAO_PAGAR CO ON CO.SEQUENCIAL_CONVERSAO = "
                  "CD.SEQUENCIAL_CONVERSAO\n"
                  "            WHERE CD.SEQUENCIAL_TITULO_DESTINO = X.CHAVE AND X.TIPO = 'T'\n"
                  "              AND CO.SEQUENCIAL_TITULO_ORIGEM IS NOT NULL LIMIT 1) CV ON TRUE\n")
            : QStringLiteral(
                  "LEFT JOIN (SELECT DISTINCT CD.SEQUENCIAL_TITULO_DESTINO FROM "
                  "VORNA_FIN.ITEM_CONVERSAO_PAGAR CD\n"
                  "             JOIN VORNA_FIN.ITEM_CONVERSAO_PAGAR CO ON CO.SEQUENCIAL_CONVERSAO = "
                  "CD.SEQUENCIAL_CONVERSAO\n"
                  "            WHERE CO.SEQUENCIAL_TITULO_ORIGEM IS NOT NULL) CV\n"
                  "  ON CV.SEQUENCIAL_TITULO_DESTINO = X.CHAVE AND X.TIPO = 'T'\n");
    t += ") X\n"
         "LEFT JOIN VORNA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = X.SEQUENCIAL_NOTA_ENTRADA\n"
         "LEFT JOIN (SELECT FC.CODIGO_EMPRESA,\n"
         "                  RANGE_AGG(DATERANGE(FC.DATA_INICIAL, FC.DATA_FINAL, '[]')) AS PERIODOS\n"
         "             FROM VORNA_FIS.FECHAMENTO_CONTABIL FC WHERE FC.DATA_INICIAL <= FC.DATA_FINAL\n"
         "            GROUP BY FC.CODIGO_EMPRESA) FE ON FE.CODIGO_EMPRESA = X.CODIGO_EMPRESA\n" +
         convertidos +
         "WHERE (X.ORIGEM IS DISTINCT FROM 'M' OR NE.SEQUENCIAL_NOTA_ENTRADA IS NULL OR NE.SITUACAO = 'F')\n";
    t += "ORDER BY 1, 2, 3, 4) L\n"
         "ORDER BY L.ORDEM_VENCIMENTO, L.ORDEM_TIPO, L.ORDEM_NUMERO, L.ORDEM_CHAVE";
    return t;
}

QString TextoItensNaSituacao(Situacao s) {
    QStringList contagens;
    for (const Tipo &t : {Titulos(s, Forma::Agrupada), Movimentos(), Instrucoes(), Ocorrencias(s)})
        contagens << QStringLiteral(
                         "(SELECT COUNT(*) FROM (SELECT 1 FROM %1 S WHERE S.SITUACAO_APROVACAO = '%2'%3 "
                         "LIMIT CAST(:LIMITE AS BIGINT)) %4)")
                         .arg(t.tabela, CodigoSituacao(s), t.naSituacao, t.codigo);
    return "SELECT " + contagens.join("\n     + ") + " AS ITENS";
}

QString TextoPermissao() {
    return QStringLiteral("SELECT /*PRG# 3454*/ F.APROVACAO_PAGAMENTO, F.APROVACAO_MODO\n"
                          "  FROM VORNA_RH.FUNCIONARIO F\n"
                          " WHERE F.USERNAME = UPPER(SESSION_USER::TEXT)");
}

QString TextoParametros() {
    return QStringLiteral(
        "SELECT COALESCE(MAX(COALESCE(P.QTDE_APROVACAO_FINANCEIRA, 1)), 1) AS QTDE_APROVACAO_FINANCEIRA\n"
        "  FROM VORNA_FIN.PARAMETROS P\n"
        " WHERE (CAST(:codigo_empresa AS NUMERIC) = 0 OR P.CODIGO_EMPRESA = CAST(:codigo_empresa AS "
        "NUMERIC))");
}

QString TextoHabilitaNaoAprovar() {
    return QStringLiteral(
        "SELECT /*PRG# 3454*/ LEAST(COALESCE((SELECT P.HABILITA_NAO_APROVAR FROM VORNA_FIN.PARAMETROS P\n"
        "        WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)), 1), 1) AS HABILITA_NAO_APROVAR\n"
        "  FROM DUAL");
}

QString TextoEmpresas() {
    return QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM (\n"
                          "  SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || "
                          "E.RAZAO_SOCIAL AS RAZAO_SOCIAL\n"
                          "    FROM VORNA_FIS.EMPRESA E WHERE VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                          "  UNION ALL\n"
                          "  SELECT 0, '<Todas>' FROM DUAL) X\n"
                          " ORDER BY RAZAO_SOCIAL");
}

QString TextoCustoTituloPagar() {
    return QStringLiteral(
        "SELECT C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, TO_CHAR(C.VALOR, 'FM999999999990D00') AS VALOR,\n"
        "       CASE WHEN C.CODIGO_OBJETO_CUSTO IS NULL THEN NULL\n"
        "            ELSE '(' || C.CODIGO_OBJETO_CUSTO || ') ' || BTRIM(OC.DESCRICAO) END AS "
        "DESCRICAO_OBJETO_CUSTO,\n"
        "       '(' || C.CODIGO_EMPENHO || ') ' || BTRIM(EM.DESCRICAO) AS DESCRICAO_EMPENHO,\n"
        "       H.DESCRICAO AS DESCRICAO_HISTORICO\n"
        "  FROM VORNA_FIN.CUSTO_TITULO_PAGAR C\n"
        "  JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
        "  LEFT JOIN VORNA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
        "  LEFT JOIN VORNA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO\n"
        " WHERE C.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS NUMERIC)\n"
        " ORDER BY C.CODIGO_OBJETO_CUSTO");
}

} // namespace aprovacao
