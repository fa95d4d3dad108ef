/*
 * Lists the offers made for one material of one purchase process, merging proposals and quotations
 * into a single result. The constructor hands the base class the SQL and adds a top strip for the
 * material's name, but binds no parameter. FormShow takes the process and the material from the
 * queries of F_Aprovar_Compra_Detalhes_Novo, reopens the offers and fills the label, so those two
 * queries must already stand on the order and item wanted.
 */
#include "payables/approval/U_Cotacao_Novo.h"

#include "payables/approval/U_Aprovar_Compra_Detalhes_Novo.h"

TF_Cotacao_Novo *F_Cotacao_Novo = nullptr;

// UNION ALL matches columns by position and takes their names from the first SELECT, so a column
// added to one half needs its counterpart at the same place in the other; quotations supply 0 for
// the IPI and NULL for the brand. VALOR_UNITARIO <> 0 drops offers with a zero or null price. LPAD
// pads the supplier code to the longest one in FORNECEDOR: if that has five digits, 42 shows as
// 00042. The left join keeps offers whose supplier has no participant row, with a null seller
// name.
TF_Cotacao_Novo::TF_Cotacao_Novo(ui::TComponent *AOwner)
    : TF_Aprovacao_Consulta(
          AOwner, "Cotação",
          "SELECT X.VENCEDOR AS \"Vencedor\",\n"
          "       LPAD(X.CODIGO_FORNECEDOR::TEXT, (SELECT MAX(LENGTH(F2.CODIGO_FORNECEDOR::TEXT))\n"
          "                                        FROM VORNA_MAT.FORNECEDOR F2), '0') || ' - ' || "
          "F.RAZAO_SOCIAL\n"
          "         AS \"Fornecedor\",\n"
          "       X.MARCA AS \"Marca\", TO_CHAR(X.QUANTIDADE, 'FM999G999G990D00') AS \"Quantidade\",\n"
          "       X.PRAZO_ENTREGA AS \"Prazo de Entrega\", TO_CHAR(X.VALOR_UNITARIO, 'FM999G999G990D00') AS "
          "\"Valor Unitário\",\n"
          "       TO_CHAR(X.VALOR_FRETE, 'FM999G999G990D00') AS \"Valor do Frete\",\n"
          "       TO_CHAR(X.PERCENTUAL_IPI, 'FM999G999G990D00') AS \"Percentual IPI\", X.JUSTIFICATIVA AS "
          "\"Justificativa\",\n"
          "       SUBSTR(X.FORMA_PAGAMENTO, 1, 100) AS \"Forma de Pagamento\", F.NOME_FANTASIA AS \"Nome "
          "Fantasia\",\n"
          "       PC.VENDEDOR AS \"Nome Vendedor\", F.CIDADE AS \"Cidade\", F.UF AS \"UF\", F.FONE AS "
          "\"Fone\",\n"
          "       SUBSTR(M.CODIGO_MATERIAL || ' - ' || M.NOME, 1, 100) AS CODIGO_NOME_MATERIAL,\n"
          "       X.SEQUENCIAL_PROPOSTA_COMPRA\n"
          "  FROM (SELECT P.ANO_PROCESSO, P.NUMERO_PROCESSO, P.CODIGO_MATERIAL, P.CODIGO_FORNECEDOR, "
          "P.QUANTIDADE,\n"
          "               P.QUANTIDADE_COMPRA, P.VALOR_UNITARIO, P.PRAZO_ENTREGA, P.VALOR_FRETE, "
          "P.PERCENTUAL_IPI,\n"
          "               P.MARCA, P.VENCEDOR, P.JUSTIFICATIVA, P.SEQUENCIAL_PROPOSTA_COMPRA,\n"
          "               VORNA_MAT.CONCATENA_PAGAMENTO_COMPRA(P.ANO_PROCESSO, P.NUMERO_PROCESSO, "
          "P.CODIGO_FORNECEDOR)\n"
          "                 AS FORMA_PAGAMENTO\n"
          "          FROM VORNA_MAT.PROPOSTA_COMPRA P\n"
          "         WHERE P.ANO_PROCESSO = CAST(:Ano AS NUMERIC) AND P.NUMERO_PROCESSO = CAST(:Numero AS "
          "NUMERIC)\n"
          "           AND P.CODIGO_MATERIAL = CAST(:Material AS NUMERIC) AND P.VALOR_UNITARIO <> 0\n"
          "        UNION ALL\n"
          "        SELECT C.ANO_PROCESSO, C.NUMERO_PROCESSO, CM.CODIGO_MATERIAL, CF.CODIGO_FORNECEDOR, "
          "CM.QUANTIDADE,\n"
          "               CM.QUANTIDADE_COMPRA, CM.VALOR_UNITARIO, CF.PRAZO_ENTREGA, CF.VALOR_FRETE, 0, "
          "NULL,\n"
          "               CF.VENCEDOR, CF.JUSTIFICATIVA, CF.ID_COTACAO_COMPRA_FORNECEDOR,\n"
          "               VORNA_MAT.CONCATENA_PAGAMENTO_COMPRA(C.ANO_PROCESSO, C.NUMERO_PROCESSO, "
          "CF.CODIGO_FORNECEDOR)\n"
          "          FROM VORNA_MAT.COTACAO_COMPRA C\n"
          "          JOIN VORNA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = "
          "C.ID_COTACAO_COMPRA\n"
          "          JOIN VORNA_MAT.COTACAO_COMPRA_MATERIAL CM\n"
          "            ON CM.ID_COTACAO_COMPRA_FORNECEDOR = CF.ID_COTACAO_COMPRA_FORNECEDOR\n"
          "         WHERE C.ANO_PROCESSO = CAST(:Ano AS NUMERIC) AND C.NUMERO_PROCESSO = CAST(:Numero AS "
          "NUMERIC)\n"
          "           AND CM.CODIGO_MATERIAL = CAST(:Material AS NUMERIC) AND CM.VALOR_UNITARIO <> 0) X\n"
          "  JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = X.CODIGO_FORNECEDOR\n"
          "  JOIN VORNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = X.CODIGO_MATERIAL\n"
          "  LEFT JOIN VORNA_MAT.PARTICIPANTE_COMPRA PC ON PC.ANO_PROCESSO = X.ANO_PROCESSO\n"
          "   AND PC.NUMERO_PROCESSO = X.NUMERO_PROCESSO AND PC.CODIGO_FORNECEDOR = X.CODIGO_FORNECEDOR\n"
          " ORDER BY X.VENCEDOR DESC, X.VALOR_UNITARIO") {
    SetName("F_Cotacao_Novo");
    // Both pointers name the same query, so closing or rebinding one affects the other.
    Q_Proposta = Q_Registro;
    Q_Proposta->Name = "Q_Proposta";
    auto *topo = ui::Make<ui::TPanel>(this, "Panel1", this);
    topo->SetAlign(ui::alTop);
    topo->SetHeight(28);
    Label1 = ui::Make<ui::TLabel>(this, "Label1", topo);
    Label1->SetCaption("Material");
    Label1->SetBounds(8, 6, 60, 16);
    lblMaterial = ui::Make<ui::TLabel>(this, "lblMaterial", topo);
    lblMaterial->SetBounds(72, 6, 600, 16);
}

void TF_Cotacao_Novo::FormShow(ui::TObject *Sender) {
    TF_Aprovacao_Consulta::FormShow(Sender);
    TF_Aprovar_Compra_Detalhes_Novo *a = F_Aprovar_Compra_Detalhes_Novo;
    // Without the approval form there is no process or material to bind, so the parameters and the
    // label stay as they were.
    if (!a) return;
    // The query may still hold the offers of an item shown earlier; the values set below take
    // effect with the Open that follows them.
    Q_Proposta->Close();
    Q_Proposta->ParamByName("Ano").SetAsInteger(a->Q_Ordem_Compra->FieldByName("ANO_PROCESSO").AsInteger());
    Q_Proposta->ParamByName("Numero").SetAsInteger(
        a->Q_Ordem_Compra->FieldByName("NUMERO_PROCESSO").AsInteger());
    Q_Proposta->ParamByName("Material")
        .SetAsInteger(a->Q_Item_Compra->FieldByName("CODIGO_MATERIAL").AsInteger());
    Q_Proposta->Open();
    // An item without offers gives no row to read a name from, so the label falls back to the name
    // on the purchase item. With offers any row would do, since the query is bound to a single
    // material and they all carry the same code and name.
    lblMaterial->SetCaption(Q_Proposta->IsEmpty()
                                ? a->Q_Item_Compra->FieldByName("NOME_MATERIAL").AsString()
                                : Q_Proposta->FieldByName("CODIGO_NOME_MATERIAL").AsString());
}
