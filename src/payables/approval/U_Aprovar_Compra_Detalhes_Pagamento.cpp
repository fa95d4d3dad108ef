/*
 * Lists the payment terms of one purchase order by handing a caption and an SQL text to the base
 * query form; the caller binds ano_ordem and numero_ordem and opens the query.
 */
#include "payables/approval/U_Aprovar_Compra_Detalhes_Pagamento.h"

TF_Aprovar_Compra_Detalhes_Pagamento *F_Aprovar_Compra_Detalhes_Pagamento = nullptr;

// A payment with a fixed date shows that date as its description; otherwise the name of the
// payment form is used.
TF_Aprovar_Compra_Detalhes_Pagamento::TF_Aprovar_Compra_Detalhes_Pagamento(ui::TComponent *AOwner)
    : TF_Aprovacao_Consulta(
          AOwner, "Formas Pagamento",
          "SELECT /*PRG #1478*/ P.CODIGO_FORMA_PAGAMENTO AS \"Forma Pagamento\",\n"
          "       CASE WHEN P.DATA IS NOT NULL THEN TO_CHAR(P.DATA, 'DD/MM/YYYY') ELSE F.DESCRICAO END AS "
          "\"Descrição\",\n"
          "       P.PERCENTUAL_PAGAMENTO AS \"Percentual\"\n"
          "  FROM VORNA_MAT.ORDEM_COMPRA O\n"
          "  JOIN VORNA_MAT.PAGAMENTO_COMPRA P ON P.ANO_PROCESSO = O.ANO_PROCESSO\n"
          "   AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND P.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
          "  LEFT JOIN VORNA_MAT.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = P.CODIGO_FORMA_PAGAMENTO\n"
          " WHERE O.ANO_ORDEM_COMPRA = CAST(:ano_ordem AS NUMERIC) AND O.NUMERO_ORDEM_COMPRA = "
          "CAST(:numero_ordem AS NUMERIC)\n"
          " ORDER BY P.DATA, P.ID_PAGAMENTO_COMPRA") {
    SetName("F_Aprovar_Compra_Detalhes_Pagamento");
    // Q_Pagamento is a second name for the base form's query, not another dataset.
    Q_Pagamento = Q_Registro;
    Q_Pagamento->Name = "Q_Pagamento";
    Q_Pagamento->AfterOpen = [](data::TDataSet *ds) {
        // The field name must match the quoted alias in the SQL.
        ds->FieldByName("Percentual").DisplayFormat = ",0.00 %";
    };
}
