/*
 * Lists incoming invoices by company, book date and situation, and opens one of them in the detail
 * form. The query's BeforeOpen handler copies the filter controls into the parameters, so whoever
 * wants fresh rows closes and reopens the query. Edits stay in the query's cache, with an update
 * statement built from a column table as their way back. Columns worked out by the query, such as
 * HISTORICO and CCE, are refreshed in the cache alone. The openers at the end build a hidden list,
 * narrow it to one invoice and go straight to its detail.
 */
#include "incoming/U_NotasEntrada.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDocumentos.h"
#include "payables/approval/U_AprovacaoTituloPagar.h"
#include "payables/approval/U_Aprovacao_Consultas.h"

#include <QScopeGuard>

using namespace ui;

// Points to the list whose FormCreate ran last. AbreNotaEntrada saves and restores it around its
// own list.
TF_NotasEntrada *F_NotasEntrada = nullptr;

namespace notasentrada {

namespace {

// One of the two selections: invoices that are not the entry of a customer
// return (origins M, D, R, F, E, A in situations F, D, C, R), or those that
// are (origins M, D, R, F, any situation).
QStringList Selecao(bool devolucao) {
    // The state comes from the customer when the invoice carries no supplier CGC, else from the
    // supplier's data on the invoice. Outside returns, the state of the rural property's city
    // comes first when there is one.
    const QString uf =
        devolucao ? QStringLiteral("CASE WHEN N.CGC_FORNECEDOR IS NULL THEN CLI.UF ELSE N.UF_FORNECEDOR END")
                  : QStringLiteral("COALESCE(CPR.UF, CASE WHEN N.CGC_FORNECEDOR IS NULL THEN CLI.UF ELSE "
                                   "N.UF_FORNECEDOR END)");
    QStringList l;
    // Both selections are joined by UNION ALL, so they must give the same columns in the same
    // order and of matching types. That is why the branches for DESC_ORIGEM and
    // ID_DEVOLUCAO_CLIENTE cast even their fixed null and zero; a column added to one branch must
    // be added to the other. The inner joins on INDICE, CATEGORIA_NOTA_ENTRADA and EMPRESA drop an
    // invoice that lacks one of them, while the left joins only leave their columns empty.
    l << QStringLiteral("SELECT N.*,")
      << QStringLiteral("  CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA' ELSE CASE N.SITUACAO")
      << QStringLiteral("    WHEN 'A' THEN 'ABERTA' WHEN 'C' THEN 'CANCELADA' WHEN 'R' THEN 'DENEGADA'")
      << QStringLiteral("    WHEN 'D' THEN 'DIVERGÊNCIAS' WHEN 'V' THEN 'ADVERTÊNCIAS' ELSE 'FECHADA' END END AS "
                        "DESCRICAO_SITUACAO,")
      << QStringLiteral("  CLI.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, CLI.CGC AS CGC_CLIENTE,")
      << QStringLiteral("  CASE WHEN EXISTS (SELECT 1 FROM VORNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H")
      << QStringLiteral("                     WHERE H.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) THEN 1 ELSE 0 "
                        "END AS HISTORICO,")
      << QStringLiteral("  ") + uf + QStringLiteral(" AS UF_CLIENTE_FORNECEDOR,")
      << QStringLiteral("  CASE WHEN N.CGC_FORNECEDOR IS NULL THEN N.CODIGO_CLIENTE ELSE N.CODIGO_FORNECEDOR END AS "
                        "CODIGO_CLIENTE_FORNECEDOR,")
      << QStringLiteral("  CASE WHEN N.CGC_FORNECEDOR IS NULL THEN CLI.RAZAO_SOCIAL ELSE N.RAZAO_SOCIAL_FORNECEDOR END "
                        "AS NOME_CLIENTE_FORNECEDOR,")
      << QStringLiteral("  (SELECT COUNT(*) FROM VORNA_MAT.ENTRADA_TRANSFERENCIA ET")
      << QStringLiteral("    WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) AS TRANSFERENCIA,")
      << QStringLiteral("  CASE WHEN EXISTS (SELECT 1 FROM VORNA_PEC.ITEM_ESPECIE_NOTA IE")
      << QStringLiteral("                     WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) THEN 1 ELSE 0 "
                        "END AS AUTOMATICA,")
      << QStringLiteral("  I.DESCRICAO AS DESCRICAO_INDICE, FORN.ID_ENTIDADE, PR.DESCRICAO AS PROPRIEDADE_RURAL,")
      << QStringLiteral("  T.RAZAO_SOCIAL AS RAZAO_SOCIAL_TRANSPORTADORA, UF.NOME AS DESCRICAO_UF,")
      << QStringLiteral("  N.USUARIO_BAIXA_AJUSTE || ' - ' || TO_CHAR(N.DATA_BAIXA_AJUSTE, 'DD/MM/YYYY HH24:MI:SS') AS "
                        "AJUSTE,")
      << (devolucao ? QStringLiteral("  CAST('DEVOLUCAO' AS varchar(20)) AS DESC_ORIGEM,")
                    : QStringLiteral("  CAST(NULL AS varchar(20)) AS DESC_ORIGEM,"))
      << (devolucao ? QStringLiteral("  (SELECT MIN(DV.ID_DEVOLUCAO_CLIENTE) FROM VORNA_VEN.DEVOLUCAO_CLIENTE DV")
                          + QStringLiteral("    WHERE DV.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) AS ID_DEVOLUCAO_CLIENTE,")
                    : QStringLiteral("  CAST(0 AS numeric) AS ID_DEVOLUCAO_CLIENTE,"))
      << QStringLiteral("  COALESCE(CLI.BENEFICIO_PIS_COFINS, 0) AS BENEFICIO_PIS_COFINS, CLI.SUFRAMA,")
      << QStringLiteral("  CLI.DATA_VALIDADE_SUFRAMA, CLI.ORGAO_PUBLICO, EMP.INCIDE_IPI, NFS.SITUACAO AS SITUACAO_NFE,")
      << QStringLiteral("  MT.CODIGO_MODALIDADE_TRANSPORTE, MT.DESCRICAO AS DESCRICAO_MODALIDADE_TRANSP, MT.UTILIZA_PLACA,")
      << QStringLiteral("  CAT.IMPRIME_NOTA_DEVOLUCAO AS IMPRIME_NOTA,")
      << QStringLiteral("  COALESCE(MD.CODIGO, MDC.CODIGO) AS CODIGO_MODELO_DOCUMENTO, MD.DESCRICAO AS "
                        "DESCRICAO_MODELO_DOCUMENTO,")
      << QStringLiteral("  CT.NUMERO_TIMBRADO, CT.DATA_VALIDADE, TL.DESCRICAO AS DESC_TIPO_LIGACAO, GT.DESCRICAO AS "
                        "DESC_GRUPO_TENSAO,")
      << QStringLiteral("  CO.DESCRICAO AS CID_ORIG_DESC, CD.DESCRICAO AS CID_DEST_DESC,")
      << QStringLiteral("  COALESCE(FORN.FORMA_CALCULO_DIFAL, 'U') AS FORMA_CALCULO_DIFAL,")
      << QStringLiteral("  COALESCE(CAT.SOLICITAR_BOLETIM_OCORRENCIA, 0) AS SOLICITAR_BOLETIM_OCORRENCIA,")
      << QStringLiteral("  COALESCE(FORN.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) AS LIMINAR_EXCLUIR_ICMS_BASE_PIS,")
      << QStringLiteral("  COALESCE(FORN.NATUREZA_ESTABELECIMENTO, 0) AS NATUREZA_ESTABELECIMENTO,")
      << QStringLiteral("  COALESCE(EMP.DEDUZ_ICMS_PIS, 0) AS DEDUZ_ICMS_PIS, COALESCE(EMP.DEDUZ_ICMS_COFINS, 0) AS "
                        "DEDUZ_ICMS_COFINS,")
      << QStringLiteral("  COALESCE(EMP.DEDUZ_FECP_BASE_PIS, 0) AS DEDUZ_FECP_BASE_PIS,")
      << QStringLiteral("  COALESCE(EMP.DEDUZ_FECP_BASE_COFINS, 0) AS DEDUZ_FECP_BASE_COFINS,")
      << QStringLiteral("  COALESCE(EMP.EXIGE_BENEFICIO_FISCAL_ICMS, 0) AS EXIGE_BENEFICIO_FISCAL_ICMS,")
      << QStringLiteral("  CASE WHEN CAT.DEVOLUCAO = 1 THEN")
      << QStringLiteral("         CASE WHEN ECLI.SIMPLES_NACIONAL = 1 THEN 2 WHEN CLI.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END")
      << QStringLiteral("       ELSE CASE WHEN EFOR.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END END AS ENQUADRAMENTO")
      << QStringLiteral("  FROM VORNA_MAT.V_NOTA_ENTRADA N")
      << QStringLiteral("  JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE")
      << QStringLiteral("  JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = "
                        "N.SEQUENCIAL_CATEGORIA_ENTRADA")
      << QStringLiteral("  JOIN VORNA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = N.CODIGO_EMPRESA")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE")
      << QStringLiteral("  LEFT JOIN VORNA_VEN.ENTIDADE ECLI ON ECLI.ID_ENTIDADE = CLI.ID_ENTIDADE")
      << QStringLiteral("  LEFT JOIN VORNA_MAT.FORNECEDOR FORN ON FORN.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR")
      << QStringLiteral("  LEFT JOIN VORNA_VEN.ENTIDADE EFOR ON EFOR.ID_ENTIDADE = FORN.ID_ENTIDADE")
      << QStringLiteral("  LEFT JOIN VORNA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CEP CEP ON CEP.CEP = PR.CEP")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CIDADE CPR ON CPR.ID_CIDADE = CEP.CODIGO_CIDADE")
      << QStringLiteral("  LEFT JOIN VORNA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA")
      << QStringLiteral("  LEFT JOIN VORNA_MAT.ESTADO UF ON UF.UF = N.UF")
      << QStringLiteral("  LEFT JOIN VORNA_NFE.NOTA_FISCAL NFS ON NFS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL")
      << QStringLiteral("  LEFT JOIN VORNA_MAT.MODALIDADE_TRANSPORTE MT ON MT.ID_MODALIDADE_TRANSPORTE = "
                        "N.ID_MODALIDADE_TRANSPORTE")
      << QStringLiteral("  LEFT JOIN VORNA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = "
                        "N.ID_MODELO_DOCUMENTO_EFD")
      << QStringLiteral("  LEFT JOIN VORNA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.ID_MODELO_DOCUMENTO_EFD = "
                        "CAT.ID_MODELO_DOCUMENTO_EFD")
      << QStringLiteral("  LEFT JOIN VORNA_FIS.CONTROLE_TIMBRADO CT ON CT.ID_CONTROLE_TIMBRADO = N.ID_CONTROLE_TIMBRADO")
      << QStringLiteral("  LEFT JOIN VORNA_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO = N.CODIGO_TIPO_LIGACAO")
      << QStringLiteral("  LEFT JOIN VORNA_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO = N.CODIGO_GRUPO_TENSAO")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CIDADE CO ON CO.ID_CIDADE = N.ORIGEM_FRETE")
      << QStringLiteral("  LEFT JOIN VORNA_FIN.CIDADE CD ON CD.ID_CIDADE = N.DESTINO_FRETE")
      << QStringLiteral(" WHERE ") + QString(devolucao ? QString() : QStringLiteral("NOT ")) +
             QStringLiteral("EXISTS (SELECT 1 FROM VORNA_VEN.DEVOLUCAO_CLIENTE DV")
      << QStringLiteral("                WHERE DV.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)")
      << (devolucao ? QStringLiteral("   AND N.ORIGEM IN ('M', 'D', 'R', 'F')")
                    : QStringLiteral("   AND N.ORIGEM IN ('M', 'D', 'R', 'F', 'E', 'A') AND N.SITUACAO IN ('F', 'D', "
                                     "'C', 'R')"))
      << QStringLiteral("   AND (COALESCE(CAST(:CODIGO_EMPRESA AS numeric), 0) = 0 OR N.CODIGO_EMPRESA = "
                        "CAST(:CODIGO_EMPRESA AS numeric))")
      << QStringLiteral("   AND N.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS P)")
      << QStringLiteral("   AND N.DATA_LIVRO BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)")
      << QStringLiteral("   AND (COALESCE(CAST(:CHAVE AS numeric), 0) = 0 OR N.SEQUENCIAL_NOTA_ENTRADA = CAST(:CHAVE AS "
                        "numeric))")
      << QStringLiteral("   AND (COALESCE(CAT.UTILIZA_PERMISSAO_USUARIO, 0) = 0 OR (CAT.UTILIZA_PERMISSAO_USUARIO = 1 AND")
      << QStringLiteral("        EXISTS (SELECT 1 FROM VORNA_MAT.CATEGORIA_ENTRADA_USUARIO CU")
      << QStringLiteral("                 WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = CAT.SEQUENCIAL_CATEGORIA_ENTRADA")
      << QStringLiteral("                   AND UPPER(CU.USUARIO) = UPPER(CURRENT_USER))))")
      // the invoice of the list's row (K, below) whose columns this selection gives
      << QStringLiteral("   AND N.SEQUENCIAL_NOTA_ENTRADA = K.CHAVE_LISTA");
    // The text is no statement by itself: K exists only inside the lateral join that TextoConsulta
    // builds around it. The company, date and key conditions are repeated here and in K under the
    // same parameter names, so a change to one of them belongs in both places.
    return l;
}

// The columns the write-back sets, in order, with how an empty value is stored.
struct Coluna {
    // The name serves twice, as the parameter bound from the query's field and, except for the
    // category key, as the column that is set.
    const char *nome;
    const char *tipo;   // the cast of the bound value
    // This goes into the SQL as it stands, so a text default carries its own quotes, as 'N' does
    // for CONFERIDA.
    const char *vazio;  // stored in place of an empty value (nullptr: empty)
};
// A column absent from this table is never written back, even if the detail form edits it. The
// derived columns of the query, such as HISTORICO or CCE, must stay out, since the statement
// updates the bare NOTA_ENTRADA table.
const Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "numeric", nullptr}, {"NOTA_ENTRADA", "numeric", nullptr},
    {"SERIE", "varchar", nullptr}, {"ESPECIE", "varchar", nullptr}, {"DATA_EMISSAO", "date", nullptr},
    {"DATA_ENTRADA", "date", nullptr}, {"USUARIO_BAIXA_DIVERGENCIA", "varchar", nullptr},
    {"DATA_BAIXA_DIVERGENCIA", "timestamp", nullptr}, {"JUSTIFICATIVA_BAIXA_DIVERGEN", "varchar", nullptr},
    {"DESPESAS_ACESSORIAS", "numeric", "0"}, {"VALOR_TOTAL", "numeric", "0"}, {"DESCONTOS", "numeric", "0"},
    {"TOTAL_PRODUTOS", "numeric", "0"}, {"NOTA_SAIDA", "numeric", nullptr}, {"ORIGEM", "varchar", nullptr},
    {"CONFERIDA", "varchar", "'N'"}, {"VALOR_IPI", "numeric", "0"}, {"OBSERVACOES", "varchar", nullptr},
    {"FRETE", "numeric", "0"}, {"SITUACAO", "varchar", nullptr}, {"CODIGO_OBJETO_CUSTO", "numeric", nullptr},
    {"CODIGO_EMPENHO", "numeric", nullptr}, {"SEQUENCIAL_CATEGORIA_ENTRADA", "numeric", nullptr},
    {"DOCUMENTO", "varchar", nullptr}, {"SUBSTITUICAO_ICMS", "numeric", "0"}, {"CODIGO_CLIENTE", "numeric", nullptr},
    {"SEQUENCIAL_TRANSPORTADORA", "numeric", nullptr}, {"CODIGO_FORNECEDOR", "numeric", nullptr},
    {"VALOR_SERVICO", "numeric", "0"}, {"NUMERO_COMPLEMENTO", "varchar", nullptr}, {"CODIGO_INDICE", "numeric", nullptr},
    {"ID_PROPRIEDADE_RURAL", "numeric", nullptr}, {"ID_ORDEM_COMPRA_GADO", "numeric", nullptr},
    {"ESPECIE_VOLUMES", "varchar", nullptr}, {"PLACA_VEICULO", "varchar", nullptr}, {"PESO_BRUTO", "numeric", nullptr},
    {"PESO_LIQUIDO", "numeric", nullptr}, {"UF", "varchar", nullptr}, {"DATA_BAIXA_AJUSTE", "timestamp", nullptr},
    {"USUARIO_BAIXA_AJUSTE", "varchar", nullptr}, {"TIPO_FRETE", "varchar", nullptr},
    {"CHAVE_ACESSO_NFE", "varchar", nullptr}, {"UF_DESTINO", "varchar", nullptr}, {"UF_PLACA", "varchar", nullptr},
    {"ID_MODALIDADE_TRANSPORTE", "numeric", nullptr}, {"ID_MODELO_DOCUMENTO_EFD", "numeric", nullptr},
    {"OBSERVACAO_MANUAL_LIVRO", "varchar", nullptr}, {"ID_CONTROLE_TIMBRADO", "numeric", nullptr},
    {"FORMA_PAGAMENTO", "varchar", nullptr}, {"CODIGO_TIPO_LIGACAO", "varchar", nullptr},
    {"CODIGO_GRUPO_TENSAO", "varchar", nullptr}, {"ORIGEM_FRETE", "numeric", nullptr},
    {"DESTINO_FRETE", "numeric", nullptr}};

} // namespace

// Turns a colour text from the database into a colour: first by name, without regard to case, then
// as a hexadecimal number. Whatever fits neither form, an empty text included, gives padrao.
TColor CorPeloNome(const QString &nome, TColor padrao) {
    static const std::pair<const char *, TColor> nomes[] = {
        {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
        {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
        {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
        {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
        {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream}, {"clMedGray", clMedGray},
        {"clWindowText", clWindowText}, {"clWindow", clWindow}, {"clMenu", clMenu}, {"clMenuText", clMenuText},
        {"clBtnFace", clBtnFace}, {"clBtnText", clBtnText}, {"clGrayText", clGrayText},
        {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText}, {"clInfoText", clInfoText},
        {"clInfoBk", clInfoBk}, {"clCaptionText", clCaptionText}};
    const QString n = nome.trimmed();
    for (const auto &[texto, cor] : nomes)
        if (n.compare(QLatin1String(texto), Qt::CaseInsensitive) == 0) return cor;
    // "$00BBGGRR"
    if (n.startsWith(QLatin1Char('$')) && n.size() > 1 && n.size() <= 9) {
        bool ok = false;
        const uint v = n.mid(1).toUInt(&ok, 16);
        // The number holds blue, green and red from high to low, so $000000FF is 255, pure red. A
        // value with anything in the top byte, such as $FF000005, is refused and falls to padrao.
        if (ok && v <= 0xFFFFFF) return TColor(v);
    }
    return padrao;
}

TColor CorDaSituacao(const QString &situacao, bool divergenciaBaixada, TColor fechadas, TColor canceladas,
                     TColor denegadas, TColor grade) {
    // A written-off divergence wins over the situation letter, so a cancelled invoice with a
    // write-off date is painted as closed. The FECHADA condition of TextoConsulta counts such
    // invoices as closed too.
    if (situacao == QLatin1String("F") || divergenciaBaixada) return fechadas;
    if (situacao == QLatin1String("C")) return canceladas;
    if (situacao == QLatin1String("R")) return denegadas;
    return grade;
}

QStringList TextoConsulta() {
    QStringList l;
    // An invoice without an electronic document has no NF row. Its EMITENTE then becomes 1, which
    // b_EventosClick refuses, its DESC_FORMA_EMISSAO stays null, and its situation is described
    // from the invoice's own letter.
    l << QStringLiteral("SELECT X.*,")
      << QStringLiteral("  (SELECT COUNT(*) FROM VORNA_NFE.NOTA_FISCAL_CCE C WHERE C.ID_NOTA_FISCAL = X.ID_NOTA_FISCAL) AS "
                        "CCE,")
      << QStringLiteral("  SUBSTR(CASE WHEN NF.EMITENTE = 0 THEN VORNA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')")
      << QStringLiteral("              ELSE VORNA_NFE.DESCRICAO_SITUACAO(X.SITUACAO, 'NE') END, 1, 255) AS DESC_SITUACAO,")
      << QStringLiteral("  CASE WHEN NF.EMITENTE = 0 THEN SUBSTR(VORNA_NFE.DESCRICAO_FORMA_EMISSAO(COALESCE(NF.FORMA_EMISSAO, "
                        "1)), 1, 255) END AS DESC_FORMA_EMISSAO,")
      << QStringLiteral("  NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') AS CRIACAO,")
      << QStringLiteral("  COALESCE(NF.EMITENTE, 1) AS EMITENTE")
      // The invoices of the company and the period in the list's order, as
      // narrow rows; each row's columns are worked out only as the row is
      // read, so the first screenful does not wait for every invoice's
      // columns (nor their sort).
      << QStringLiteral("FROM (SELECT N0.SEQUENCIAL_NOTA_ENTRADA AS CHAVE_LISTA, N0.DATA_LIVRO AS DATA_LISTA")
      << QStringLiteral("        FROM VORNA_MAT.NOTA_ENTRADA N0")
      << QStringLiteral("       WHERE (COALESCE(CAST(:CODIGO_EMPRESA AS numeric), 0) = 0 OR N0.CODIGO_EMPRESA = "
                        "CAST(:CODIGO_EMPRESA AS numeric))")
      << QStringLiteral("         AND N0.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS P)")
      << QStringLiteral("         AND N0.DATA_LIVRO BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)")
      << QStringLiteral("         AND (COALESCE(CAST(:CHAVE AS numeric), 0) = 0 OR N0.SEQUENCIAL_NOTA_ENTRADA = "
                        "CAST(:CHAVE AS numeric))) K")
      << QStringLiteral("CROSS JOIN LATERAL (");
    // The two halves cannot give the same invoice twice, because one asks for a DEVOLUCAO_CLIENTE
    // row and the other for its absence. UNION ALL therefore needs no duplicate check, which would
    // have to compare the full rows.
    l << Selecao(false) << QStringLiteral("UNION ALL") << Selecao(true);
    // K only preselects by company, date and key. Origin, category permission and situation are
    // judged inside the lateral part and in the WHERE below, so a row of K may yield nothing. The
    // three box conditions are alternatives, and the last test drops situations A, D and V
    // whichever box is ticked. Ordering by the columns of K keeps the order of the book date, with
    // the key deciding between invoices of one day.
    l << QStringLiteral(") X")
      << QStringLiteral("  LEFT JOIN VORNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = X.ID_NOTA_FISCAL")
      << QStringLiteral(" WHERE ((CAST(:CANCELADA AS varchar) = 'S' AND X.SITUACAO = 'C')")
      << QStringLiteral("     OR (CAST(:DENEGADA AS varchar) = 'S' AND X.SITUACAO = 'R')")
      << QStringLiteral("     OR (CAST(:FECHADA AS varchar) = 'S' AND (X.SITUACAO = 'F' OR X.DATA_BAIXA_DIVERGENCIA IS NOT "
                        "NULL)))")
      << QStringLiteral("   AND COALESCE(X.SITUACAO, ' ') NOT IN ('A', 'D', 'V')")
      << QStringLiteral(" ORDER BY K.DATA_LISTA, K.CHAVE_LISTA");
    return l;
}

QStringList TextoAtualizacao() {
    // Each column of kColunas becomes one assignment. DESCONTOS, for example, comes out as
    // DESCONTOS = COALESCE(CAST(:DESCONTOS AS numeric), 0), while SERIE is just its cast. The
    // special cases below wrap the finished expression, so they must come after the COALESCE step.
    QStringList sets;
    for (const Coluna &c : kColunas) {
        const QString nome = QString::fromLatin1(c.nome);
        QString valor = QStringLiteral("CAST(:%1 AS %2)").arg(nome, QLatin1String(c.tipo));
        if (c.vazio) valor = QStringLiteral("COALESCE(%1, %2)").arg(valor, QLatin1String(c.vazio));
        QString coluna = nome;
        // A customer code of 0 is stored as null, so that it points to no customer.
        if (nome == QLatin1String("CODIGO_CLIENTE")) valor = QStringLiteral("NULLIF(%1, 0)").arg(valor);
        // the category's key column of the table
        if (nome == QLatin1String("SEQUENCIAL_CATEGORIA_ENTRADA")) coluna = QStringLiteral("ID_CATEGORIA_NOTA_ENTRADA");
        // the carrier of a stored origin "D" is kept (the SET reads the stored row)
        if (nome == QLatin1String("SEQUENCIAL_TRANSPORTADORA"))
            valor = QStringLiteral("CASE WHEN ORIGEM = 'D' THEN SEQUENCIAL_TRANSPORTADORA ELSE %1 END").arg(valor);
        sets << coluna + QStringLiteral(" = ") + valor;
    }
    // The row is found by the key's value from before the edit, which the OLD_ prefix of the
    // parameter asks for.
    return {QStringLiteral("UPDATE VORNA_MAT.NOTA_ENTRADA SET ") + sets.join(QStringLiteral(",\n  ")),
            QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:OLD_SEQUENCIAL_NOTA_ENTRADA AS numeric)")};
}

} // namespace notasentrada

// ---------------------------------------------------------------- the list

TF_NotasEntrada::TF_NotasEntrada(TComponent *AOwner) : TF_EntryGrid2(AOwner) {
    SetName(QStringLiteral("F_NotasEntrada"));
    SetCaption(QStringLiteral("Notas Entrada"));
    SetBounds(0, 0, 1100, 600);

    // These queries get no owner, so nothing frees them by itself. FormDestroy deletes each one,
    // and a query added here needs its line there.
    auto consulta = [](const char *nome) {
        auto *q = new data::TQuery();
        q->Name = QString::fromLatin1(nome);
        return q;
    };
    Q_Nota_Entrada = consulta("Q_Nota_Entrada");
    Q_Nota_Entrada->SQL() = notasentrada::TextoConsulta();
    // With cached updates a Post changes only the local cache; the statement in Upd_Nota_Entrada
    // serves when the cache is applied. AtualizaDerivada relies on this to change a row without
    // writing to the database.
    Q_Nota_Entrada->CachedUpdates = true;
    Upd_Nota_Entrada = new data::TUpdateSQL();
    Upd_Nota_Entrada->Name = QStringLiteral("Upd_Nota_Entrada");
    Upd_Nota_Entrada->ModifySQL = notasentrada::TextoAtualizacao();
    Q_Nota_Entrada->UpdateObject = Upd_Nota_Entrada;
    DS_Nota_Entrada = new data::TDataSource();
    DS_Nota_Entrada->Name = QStringLiteral("DS_Nota_Entrada");
    DS_Nota_Entrada->SetDataSet(Q_Nota_Entrada);
    // The open and scroll handlers form a chain: BeforeOpen loads the parameters, AfterOpen sets
    // masks and formats on the fields, and AfterScroll refreshes HISTORICO for the row reached.
    Q_Nota_Entrada->BeforeOpen = [this](data::TDataSet *d) { Q_Nota_EntradaBeforeOpen(d); };
    Q_Nota_Entrada->AfterOpen = [this](data::TDataSet *d) { Q_Nota_EntradaAfterOpen(d); };
    Q_Nota_Entrada->AfterScroll = [this](data::TDataSet *d) { Q_Nota_EntradaAfterScroll(d); };
    Q_Nota_Entrada->BeforePost = [this](data::TDataSet *d) { Q_Nota_EntradaBeforePost(d); };

    Q_Empresa = consulta("Q_Empresa");
    // The row with company 0 stands for all companies: the invoice query takes 0 as no company
    // filter, and EMPRESAS_PERMITIDAS still limits what is seen.
    Q_Empresa->SQL() << QStringLiteral("SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' ||")
                     << QStringLiteral("       RAZAO_SOCIAL AS RAZAO_SOCIAL, CNPJ AS CGC FROM VORNA_FIS.EMPRESA")
                     << QStringLiteral(" WHERE VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1")
                     << QStringLiteral("UNION SELECT 0, '<Todas>', NULL FROM DUAL ORDER BY 2");
    DS_Empresa = new data::TDataSource();
    DS_Empresa->SetDataSet(Q_Empresa);
    Q_ConfigVorna = consulta("Q_ConfigVorna");
    Q_ConfigVorna->SQL() << QStringLiteral("SELECT CODIGO_PAIS_EMPRESA FROM VORNA.CONFIG_VORNA");
    Q_Categoria = consulta("Q_Categoria");
    Q_Categoria->SQL() << QStringLiteral("SELECT ATUALIZA_ESTOQUE_ENTRADA FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA")
                       << QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:sequencial_categoria_entrada AS "
                                         "numeric)");
    Q_NotaEntradaParametro = consulta("Q_NotaEntradaParametro");
    Q_NotaEntradaParametro->SQL() << QStringLiteral("SELECT MASCARA_NUMERO_DOCUMENTO FROM VORNA_MAT.NOTA_ENTRADA_PARAMETROS")
                                  << QStringLiteral(" WHERE CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)");

    Panel1 = Make<TPanel>(this, QStringLiteral("Panel1"), this);
    Panel1->SetBounds(0, 37, 1100, 50);
    Panel1->SetAlign(alTop);
    Combo_Empresa = Make<TDBLookupComboBox>(this, QStringLiteral("Combo_Empresa"), Panel1);
    Combo_Empresa->SetListSource(DS_Empresa);
    Combo_Empresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    Combo_Empresa->SetBounds(8, 20, 300, 21);
    // the company chosen is the filter's row of the company list
    Combo_Empresa->OnCloseUp = [this](TObject *) {
        // Q_Nota_EntradaBeforeOpen reads the company from the current row of Q_Empresa and not
        // from the combo, so without this step a choice would leave the filter on the old company.
        if (Q_Empresa->Active() && Combo_Empresa->KeyValue().isValid())
            Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->KeyValue());
    };
    AdrockDateTimeEdit1 = Make<TDateTimePicker>(this, QStringLiteral("AdrockDateTimeEdit1"), Panel1);
    AdrockDateTimeEdit1->SetBounds(320, 20, 100, 21);
    AdrockDateTimeEdit2 = Make<TDateTimePicker>(this, QStringLiteral("AdrockDateTimeEdit2"), Panel1);
    AdrockDateTimeEdit2->SetBounds(430, 20, 100, 21);
    CkbCanceladas = Make<TCheckBox>(this, QStringLiteral("CkbCanceladas"), Panel1);
    CkbCanceladas->SetCaption(QStringLiteral("* Canceladas"));
    CkbDenegadas = Make<TCheckBox>(this, QStringLiteral("CkbDenegadas"), Panel1);
    CkbDenegadas->SetCaption(QStringLiteral("* Denegadas"));
    CkbFechadas = Make<TCheckBox>(this, QStringLiteral("CkbFechadas"), Panel1);
    CkbFechadas->SetCaption(QStringLiteral("* Fechadas"));
    int x = 545;
    for (TCheckBox *c : {CkbCanceladas, CkbDenegadas, CkbFechadas}) {
        // All three boxes start ticked. AbreNotaEntrada counts on it: it does not set them, yet
        // must find closed, cancelled and denied invoices alike.
        c->SetChecked(true);
        c->SetBounds(x, 22, 95, 17);
        x += 100;
    }
    b_executa = Make<TSpeedButton>(this, QStringLiteral("b_executa"), Panel1);
    b_executa->SetCaption(QStringLiteral("Executa"));
    b_executa->SetBounds(850, 16, 80, 25);
    // Closing first is what makes the filters count, since BeforeOpen runs only when the query
    // really opens. The CHAVE parameter is not touched here and keeps its last value.
    b_executa->OnClick = [this](TObject *) {
        Q_Nota_Entrada->Close();
        Q_Nota_Entrada->Open();
    };
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Nota_Entrada);
    DBGrid1->SetReadOnly(true);
    Grid = DBGrid1;
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {{"CODIGO_MODELO_DOCUMENTO", "Mod.", 35},     {"ESPECIE", "Esp.", 40},
                   {"SERIE", "Série", 40},                      {"NOTA_ENTRADA", "Documento", 75},
                   {"DESC_SITUACAO", "Situação", 110},          {"DESC_FORMA_EMISSAO", "Modo", 90},
                   {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 60}, {"CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70},
                   {"NOME_CLIENTE_FORNECEDOR", "Razão Social", 220}, {"DATA_EMISSAO", "Emissão", 75},
                   {"DATA_ENTRADA", "Entrada", 75},             {"VALOR_TOTAL", "Valor Total", 95},
                   {"CCE", "CCe", 35},                          {"CRIACAO", "Criação", 130}};
    for (const auto &c : colunas) {
        TColumn *col = notasentrada::ColunaGrade(DBGrid1, QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
        // The field names are plain ASCII, but the titles hold accents and so are read as UTF-8
        // above. Only the CCE column gets a colour of its own.
        if (QLatin1String(c.campo) == QLatin1String("CCE")) col->Color = TColor(13434363);
    }
    DBGrid1->OnDrawColumnCell = [this](TObject *s, TGridDrawCell &c) { DBGrid1DrawColumnCell(s, c); };
    DBGrid1->OnDblClick = [this](TObject *s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](TColumn *c) { OrdenaPelaColuna(DBGrid1, c); };

    // toolbar: no new nor delete; the listing, then the document's commands
    B_Novo->SetVisible(false);
    B_Exclui->SetVisible(false);
    B_Print->SetCaption(QStringLiteral("&Imprimir"));
    B_Print->SetEnabled(true);
    b_eDoc = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_eDoc"), QStringLiteral("e&Doc"),
                                   QStringLiteral("Abrir gerenciador eDoc"), 312);
    b_CartaCorrecao = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_CartaCorrecao"),
                                            QStringLiteral("&Carta Correção"),
                                            QStringLiteral("Impressão da Carta de Correção"), 374);
    b_CartaCorrecao->SetWidth(84);   // its caption is the longest
    // The widened button before this one starts at 374 and ends at 374 + 84 = 458, so this one
    // starts at 460. The next two follow in steps of 62, at 522 and 584; a new button or width
    // moves all that come after it.
    b_Historico = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_Historico"), QStringLiteral("&Histórico"),
                                        QStringLiteral("Exibir Histórico de Alteração"), 460);
    b_Eventos = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("b_Eventos"), QStringLiteral("E&ventos"), {},
                                      522);
    B_Sair->SetLeft(584);
    b_eDoc->OnClick = [this](TObject *s) { b_eDocClick(s); };
    b_CartaCorrecao->OnClick = [this](TObject *s) { b_CartaCorrecaoClick(s); };
    b_Historico->OnClick = [this](TObject *s) { b_HistoricoClick(s); };
    b_Eventos->OnClick = [this](TObject *s) { b_EventosClick(s); };

    // popup: the change with Ctrl+Enter, the listing and the four commands
    Novo1->SetVisible(false);
    Exclui1->SetVisible(false);
    Permisses1->SetVisible(false);
    Altera1->SetShortCut(TextToShortCut(QStringLiteral("Ctrl+Return")));
    Imprime1->SetCaption(QStringLiteral("&Imprimir"));
    eDoc1 = AddItem(this, PopupMenu1, QStringLiteral("eDoc1"), QStringLiteral("eDoc"), QStringLiteral("Ctrl+E"));
    CartaCorrecao1 = AddItem(this, PopupMenu1, QStringLiteral("CartaCorrecao1"), QStringLiteral("Carta Correção"),
                             QStringLiteral("Ctrl+R"));
    Historico1 = AddItem(this, PopupMenu1, QStringLiteral("Historico1"), QStringLiteral("Histórico"),
                         QStringLiteral("Ctrl+H"));
    ExecutaConsulta1 = AddItem(this, PopupMenu1, QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"),
                               QStringLiteral("F9"));
    const std::pair<TMenuItem *, TSpeedButton *> entradas[] = {
        {eDoc1, b_eDoc}, {CartaCorrecao1, b_CartaCorrecao}, {Historico1, b_Historico}, {Imprime1, B_Print}};
    // The menu items press the buttons instead of calling the handlers, so both ways run the same
    // code. The pointer is captured by value because entradas is gone once the constructor ends,
    // long before a click.
    for (const auto &[m, b] : entradas) m->OnClick = [b](TObject *) { b->Click(); };
    ExecutaConsulta1->OnClick = [this](TObject *) {
        if (b_executa->Enabled()) b_executa->Click();
    };
}

TF_NotasEntrada::~TF_NotasEntrada() = default;

// A second list created while one is open takes over F_NotasEntrada here, so its creator must put
// the old pointer back. v_AprovacaoTituloPagar is reset too, and a caller that wants the
// consultation mode must set it after creation.
void TF_NotasEntrada::FormCreate(TObject *Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    F_NotasEntrada = this;
    MainTable = Q_Nota_Entrada;
    v_AprovacaoTituloPagar = false;
    F_NotasEntradaDetalhe = CreateForm<TF_NotasEntradaDetalhe>(Application, this);
}

// Puts the list in its starting state: the current company, today's date at both ends, no invoice
// key and normal editing. Showing the form therefore undoes what an opener has set.
// AbreNotaEntrada for that reason leaves its list hidden and opens the query itself.
void TF_NotasEntrada::FormShow(TObject *Sender) {
    for (data::TQuery *q : {Q_ConfigVorna, Q_Empresa}) {
        q->Close();
        q->Open();
    }
    Combo_Empresa->SetKeyValue(EmpresaAtual());
    // Setting the combo's key does not replace this Locate: the filter is read from the query's
    // row, so both are set to the same company.
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());
    AdrockDateTimeEdit1->SetDate(QDate::currentDate());
    AdrockDateTimeEdit2->SetDate(QDate::currentDate());
    v_AprovacaoTituloPagar = false;
    Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(Q_Empresa->IsEmpty() ? QVariant(0) : Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Nota_Entrada->ParamByName(QStringLiteral("CHAVE")).SetValue(0);
    TF_EntryGrid2::FormShow(Sender);
    // the situations' captions and colours are the database's
    const std::pair<const char *, TCheckBox *> situacoes[] = {{"C", CkbCanceladas}, {"R", CkbDenegadas}, {"F", CkbFechadas}};
    for (const auto &[letra, caixa] : situacoes) {
        data::TQuery p;
        p.SQL() << QStringLiteral("SELECT SITUACAO, COR_LABEL FROM VORNA_NFE.DESCRICAO_SITUACAO_TELAS(CAST(:SITUACAO AS varchar))");
        p.ParamByName(QStringLiteral("SITUACAO")).SetAsString(QString::fromLatin1(letra));
        p.Open();
        caixa->SetCaption(p.FieldByName(QStringLiteral("SITUACAO")).AsString());
        // The font colour set here is more than decoration. DBGrid1DrawColumnCell reads it back
        // from the boxes to paint the invoices of each situation, so box and rows match. A text
        // that names no colour gives the grid's normal font colour.
        caixa->Font()->SetColor(
            notasentrada::CorPeloNome(p.FieldByName(QStringLiteral("COR_LABEL")).AsString(), DBGrid1->Font()->Color()));
    }
}

void TF_NotasEntrada::FormDestroy(TObject *Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    Q_Nota_Entrada->Close();
    // The detail form goes before the queries and data sources that it works on.
    if (F_NotasEntradaDetalhe) FreeAndNil(F_NotasEntradaDetalhe);
    // The combo and the grid let go of their sources before these are deleted, otherwise they
    // would be left with pointers to freed objects. The data sources in turn go before the queries
    // they refer to.
    Combo_Empresa->SetListSource(nullptr);
    DBGrid1->SetDataSource(nullptr);
    delete DS_Nota_Entrada;
    delete DS_Empresa;
    delete Q_Nota_Entrada;
    delete Upd_Nota_Entrada;
    for (data::TQuery *q : {Q_Empresa, Q_ConfigVorna, Q_Categoria, Q_NotaEntradaParametro}) delete q;
    // Another list may have become the current one since, and its pointer must not be cleared.
    if (F_NotasEntrada == this) F_NotasEntrada = nullptr;
}

void TF_NotasEntrada::Q_Nota_EntradaBeforeOpen(data::TDataSet *) {
    // Without an open company list or a row in it, the filter falls back to 0, that is all
    // permitted companies. CHAVE is deliberately absent from this handler: it keeps the 0 from
    // FormShow or the key from AbreNotaEntrada through later reopenings.
    const QVariant empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                                 ? Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                 : QVariant(0);
    Q_Nota_Entrada->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    Q_Nota_Entrada->ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(AdrockDateTimeEdit1->Date());
    Q_Nota_Entrada->ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(AdrockDateTimeEdit2->Date());
    auto sn = [](TCheckBox *c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
    Q_Nota_Entrada->ParamByName(QStringLiteral("FECHADA")).SetAsString(sn(CkbFechadas));
    Q_Nota_Entrada->ParamByName(QStringLiteral("CANCELADA")).SetAsString(sn(CkbCanceladas));
    Q_Nota_Entrada->ParamByName(QStringLiteral("DENEGADA")).SetAsString(sn(CkbDenegadas));
}

void TF_NotasEntrada::Q_Nota_EntradaAfterOpen(data::TDataSet *) {
    qint64 empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty()
                         ? Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt()
                         : 0;
    // The number's mask is kept by company. With all companies chosen there is no single one to
    // ask for, so the mask of the current company is used.
    if (empresa <= 0) empresa = EmpresaAtual().toLongLong();
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    Q_NotaEntradaParametro->Open();
    if (!Q_ConfigVorna->Active()) Q_ConfigVorna->Open();
    if (!Q_ConfigVorna->IsEmpty() &&
        Q_ConfigVorna->FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsString().trimmed() == QLatin1String("5860")) {
        // A company without a parameter row gets an empty mask, which also clears a format left
        // from an earlier opening. In other countries the number field is not touched at all.
        const QString mascara = Q_NotaEntradaParametro->IsEmpty()
                                    ? QString()
                                    : Q_NotaEntradaParametro->FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString();
        data::TField &numero = Q_Nota_Entrada->FieldByName(QStringLiteral("NOTA_ENTRADA"));
        numero.DisplayFormat = mascara;
        numero.EditMask = mascara;
    }
    // These formats change only how the amounts are shown; the stored values keep their decimals.
    // A name that the query does not give would make FieldByName fail, so this list has to follow
    // the columns of the query.
    for (const char *c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                          "VALOR_SERVICO", "PESO_BRUTO", "PESO_LIQUIDO"})
        Q_Nota_Entrada->FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("###,###,##0.00");
    Q_Nota_Entrada->FieldByName(QStringLiteral("SUBSTITUICAO_ICMS")).DisplayFormat = QStringLiteral(",0.00");
    // The mask takes the 44 digits of an access key. The 0 in its second part keeps the dots,
    // dashes and slash out of the field's value, so the key is stored as bare digits, and the
    // underscore marks the places still empty.
    Q_Nota_Entrada->FieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).EditMask =
        QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
}

void TF_NotasEntrada::Q_Nota_EntradaAfterScroll(data::TDataSet *) {
    data::TQuery *q = Q_Nota_Entrada;
    if (!q->Active() || q->IsEmpty()) return;
    // HISTORICO was worked out when the row was read, so a 0 may be out of date while a 1 stays
    // true. Only rows at 0 cost a query on each visit; once a change is found, the cached 1 ends
    // the asking.
    if (q->FieldByName(QStringLiteral("HISTORICO")).AsInteger() != 0) return;
    data::TQuery h;
    h.SQL() << QStringLiteral("SELECT COUNT(1) AS QTDE FROM VORNA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA")
            << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL AS numeric)");
    h.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
    h.Open();
    if (h.FieldByName(QStringLiteral("QTDE")).AsInteger() <= 0) return;
    AtualizaDerivada(QStringLiteral("HISTORICO"), 1);
}

void TF_NotasEntrada::AtualizaDerivada(const QString &campo, const QVariant &valor) {
    // A derived column: set in the cache, neither checked nor written (a view
    // of the invoice writes nothing).
    data::TQuery *q = Q_Nota_Entrada;
    // A row already in edit belongs to whoever is editing it. The value is then only set, and
    // posting or cancelling is left to that edit.
    const bool editando = basecomum::EmEdicao(q);
    // This must be read before the Post below, because afterwards the derived change itself would
    // count as pending.
    const bool pendente = q->UpdatesPending();
    atualizandoDerivada_ = true;
    // The flag falls back on every way out, also when Edit, SetValue or Post throws. Left raised,
    // it would mark later ordinary posts as derived ones.
    auto fim = qScopeGuard([this] { atualizandoDerivada_ = false; });
    if (!editando) q->Edit();
    try {
        q->FieldByName(campo).SetValue(valor);
        if (editando) return;
        q->Post();
    } catch (...) {
        // a failed refresh leaves the row as it was
        if (!editando && basecomum::EmEdicao(q)) q->Cancel();
        throw;
    }
    // With nothing else waiting, the cache is marked as settled, so the derived value is not taken
    // for a change to write. With real changes waiting this is skipped, because CommitUpdates
    // would drop them from the cache as if they had been saved.
    if (!pendente) q->CommitUpdates();
}

void TF_NotasEntrada::AtualizaNotaEntrada() {
    const qint64 chave = Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsLargeInt();
    if (chave == 0) return;
    data::TQuery p;
    // The work is done by a database function called within a SELECT, so opening the query is what
    // runs it; the result is not read. A key of 0 means there is no stored invoice to update.
    p.SQL() << QStringLiteral("SELECT VORNA_MAT.ATUALIZA_NOTA_ENTRADA(CAST(:SEQUENCIAL AS numeric))");
    p.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(chave);
    p.Open();
}

void TF_NotasEntrada::B_AlteraClick(TObject *Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("sequencial_categoria_entrada"))
        .SetValue(Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    Q_Categoria->Open();
    // The company is locked in consultation mode and for a category whose ATUALIZA_ESTOQUE_ENTRADA
    // is N. A category that is not found locks nothing. Both controls are set on every call, since
    // the detail form is reused and would otherwise keep the state of the previous invoice.
    const bool travaEmpresa =
        v_AprovacaoTituloPagar ||
        (!Q_Categoria->IsEmpty() &&
         Q_Categoria->FieldByName(QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA")).AsString().trimmed() == QLatin1String("N"));
    F_NotasEntradaDetalhe->DBEdit5->SetEnabled(!travaEmpresa);
    F_NotasEntradaDetalhe->b_empresa->SetEnabled(!travaEmpresa);
    // The detail form works on this same query and may move it, so the place is noted first.
    const data::TBookmark marca = Q_Nota_Entrada->GetBookmark();
    if (v_AprovacaoTituloPagar)
        F_NotasEntradaDetalhe->ConsultaRegistro(Q_Nota_Entrada);
    else
        F_NotasEntradaDetalhe->AlteraRegistro(Q_Nota_Entrada);
    // Called by hand because closing the detail need not scroll the list: a change just recorded
    // in the history shows up in HISTORICO this way. It must come before the bookmark is restored,
    // while the edited invoice may still be the current row.
    Q_Nota_EntradaAfterScroll(Q_Nota_Entrada);
    if (!F_AprovacaoTituloPagar && Q_Nota_Entrada->BookmarkValid(marca)) Q_Nota_Entrada->GotoBookmark(marca);
}

void TF_NotasEntrada::DBGrid1DrawColumnCell(TObject *, TGridDrawCell &Cell) {
    // The focused selection is drawn in white whatever the situation. Once the grid loses the
    // focus, the selected row goes back to the colour of its situation.
    if (Cell.Selected && DBGrid1->Focused()) {
        Cell.TextColor = clWhite;
        return;
    }
    Cell.TextColor = notasentrada::CorDaSituacao(Cell.Value(QStringLiteral("SITUACAO")).toString().trimmed(),
                                                 !Cell.Value(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).isNull(),
                                                 CkbFechadas->Font()->Color(), CkbCanceladas->Font()->Color(),
                                                 CkbDenegadas->Font()->Color(), DBGrid1->Font()->Color());
}

void TF_NotasEntrada::B_PrintClick(TObject *Sender) {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_NotasEntrada::b_eDocClick(TObject *) {
    // An invoice without ID_NOTA_FISCAL has no electronic document to manage, so it is refused in
    // the same way as an empty list. Abort ends the command silently after the message.
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty() ||
        Q_Nota_Entrada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).IsNull()) {
        MessageDlg(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
                   mtInformation, {mbOK});
        data::Abort();
    }
    notasentrada::GerenciaNFe(this, Q_Nota_Entrada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt(),
                              QStringLiteral("Ex_F_Nota_Entrada_Novo"));
    // The manager may have changed the document's situation, which the open rows would not show.
    // Reopening also takes over the filters as they stand now on the screen.
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->Open();
}

void TF_NotasEntrada::b_CartaCorrecaoClick(TObject *) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    auto *f = new TF_CartaCorrecaoEletronica(this);
    // The form is freed on every way out, also when gerenciarCCE ends the command with an
    // exception. The history and events commands follow the same pattern.
    auto libera = qScopeGuard([f] { f->Free(); });
    qint16 quantidade = 0;
    // a refused document ends the command with the screen's own message
    f->gerenciarCCE(Q_Nota_Entrada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt(), quantidade);
    // the count, also when unchanged, without the save checks
    try {
        // Only this refresh stands inside the try. If it fails, the user gets a warning and the
        // command ends normally, since the correction letters have been dealt with by then.
        AtualizaDerivada(QStringLiteral("CCE"), quantidade);
    } catch (const std::exception &e) {
        Application->MessageBox(QStringLiteral("Problemas ao atualizar a quantidade de CCe´s!\n") + QString::fromUtf8(e.what()),
                   QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    }
}

void TF_NotasEntrada::b_HistoricoClick(TObject *) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    auto *f = new TF_HistoricoAlteracaoNFEntrada(this);
    auto libera = qScopeGuard([f] { f->Free(); });
    f->SequencialNota = Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
    f->ShowModal();
}

void TF_NotasEntrada::b_EventosClick(TObject *) {
    if (!Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty()) return;
    // EMITENTE is 0 for the company's own electronic documents. The query gives 1 when there is no
    // document at all, so this one test also stops an invoice whose ID_NOTA_FISCAL is empty.
    if (Q_Nota_Entrada->FieldByName(QStringLiteral("EMITENTE")).AsInteger() > 0) {
        MessageDlg(QStringLiteral("Atenção! somente é possível visualizar eventos de NF-e com emissão própria."),
                   mtWarning, {mbOK});
        data::Abort();
    }
    auto *f = new TF_Consultar_Eventos_NFe(this);
    auto libera = qScopeGuard([f] { f->Free(); });
    f->ConsultaEventosNFe(Q_Nota_Entrada->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsLargeInt());
}

// ---------------------------------------------------------------- openers

namespace notasentrada {

void AbreNotaEntrada(TComponent *Owner, qint64 empresa, const QDate &dataLivro, qint64 chave, bool consulta) {
    // FormCreate of the new list overwrites the global pointer, so the earlier value is kept here.
    // It is put back after Free, because FormDestroy sets the pointer to null.
    TF_NotasEntrada *anterior = F_NotasEntrada;
    auto *lista = CreateForm<TF_NotasEntrada>(Owner);
    auto libera = qScopeGuard([&] {
        lista->Free();
        F_NotasEntrada = anterior;
    });
    // Set after creation, since FormCreate resets it to false. B_AlteraClick reads it to choose
    // between consulting and changing, and to lock the company.
    lista->v_AprovacaoTituloPagar = consulta;
    lista->Q_ConfigVorna->Close();
    lista->Q_ConfigVorna->Open();
    lista->Q_Empresa->Close();
    lista->Q_Empresa->Open();
    // BeforeOpen takes the company from this row. If the company is not in the list, the row does
    // not move to it, and the query's permission condition still keeps the invoice out.
    lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), empresa);
    lista->Q_Nota_Entrada->Close();
    // Both ends of the period are the invoice's book date, which is the date the query filters by.
    // A wrong date gives an empty list even with the right key.
    lista->AdrockDateTimeEdit1->SetDate(dataLivro);
    lista->AdrockDateTimeEdit2->SetDate(dataLivro);
    lista->Q_Nota_Entrada->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    lista->Q_Nota_Entrada->Open();
    if (lista->Q_Nota_Entrada->IsEmpty()) {
        MessageDlg(QStringLiteral("Nota de entrada não encontrada, de empresa não permitida ou em situação que não "
                                  "pode ser consultada!"),
                   mtInformation, {mbOK});
        return;
    }
    TF_NotasEntradaDetalhe *d = lista->F_NotasEntradaDetalhe;
    if (consulta) {
        // The controls are switched off here and never switched on again. That costs nothing,
        // because this detail form belongs to the temporary list and goes with it.
        HabilitaControles(d->Panel1, false);
        HabilitaControles(d->PageControl1, false);
        d->Grava1->SetVisible(false);
        d->DBEdit_ChaveAcessoNFe->SetReadOnly(true);
        d->DBLookupComboBox1->SetEnabled(false);
        d->DBLookupComboBox2->SetEnabled(false);
        if (!basecomum::EmEdicao(lista->Q_Nota_Entrada)) lista->Q_Nota_Entrada->Edit();
    }
    // From here on the path is that of the list's own command: B_AlteraClick opens the detail for
    // the one invoice found. The guard frees the list when this returns.
    lista->B_Altera->Click();
}

bool ConsultaDaAprovacao(TComponent *Owner, qint64 chave) {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT CODIGO_EMPRESA, DATA_LIVRO FROM VORNA_MAT.NOTA_ENTRADA")
            << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:CHAVE AS numeric)");
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    q.Open();
    // False means only that no invoice has this key. An invoice that exists but may not be seen
    // still gives true, after the message shown by AbreNotaEntrada.
    if (q.IsEmpty()) return false;
    // The approval side knows just the key, while AbreNotaEntrada filters by company and book date
    // as well, hence the query above. The last argument asks for consultation.
    AbreNotaEntrada(Owner, q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt(),
                    q.FieldByName(QStringLiteral("DATA_LIVRO")).AsDateTime().date(), chave, true);
    return true;
}

namespace {
// The constant exists so that its initialiser runs when the program starts, before any form is
// created. The registration gives the approval code a function to call, so that it can open an
// invoice without knowing this form.
const bool registrado = aprovacao::RegistraConsultaNotaEntrada(ConsultaDaAprovacao);
} // namespace

} // namespace notasentrada
