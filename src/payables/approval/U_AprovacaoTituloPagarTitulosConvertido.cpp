/*
 * Shows the titles from which a payable title was converted, and opens the incoming invoice of the
 * selected one. The query finds the conversions where the given title is the destination and lists
 * their origin titles. Scrolling and opening both refresh the invoice button, so its state follows
 * the current row.
 */
#include "payables/approval/U_AprovacaoTituloPagarTitulosConvertido.h"

using namespace ui;

// ITEM_CONVERSAO_PAGAR is joined to itself: D finds the conversion by destination, O its origins.
// DISTINCT is needed because the join repeats an origin for each matching pair; one origin matched
// by two D rows would otherwise appear twice.
TF_AprovacaoTituloPagarTitulosConvertido::TF_AprovacaoTituloPagarTitulosConvertido(TComponent *AOwner)
    : TF_Aprovacao_Consulta(
          AOwner, "Aprovação Financeiro - Títulos Origem",
          "SELECT DISTINCT T.CODIGO_EMPRESA AS \"Empresa\", E.CODIGO_ESPECIE AS \"Espécie\",\n"
          "       T.SEQUENCIAL_ESPECIE_TITULO, T.NUMERO_TITULO AS \"Número Título\",\n"
          "       T.SEQUENCIAL_TITULO_PAGAR AS \"Chave\", T.CODIGO_FORNECEDOR AS \"Favorecido\",\n"
          "       F.RAZAO_SOCIAL AS \"Razão Social\", VORNA.FORMATA_CNPJ(F.CGC) AS \"CNPJ\",\n"
          "       T.DATA_VENCIMENTO AS \"Vencimento\", T.VALOR AS \"Valor\", T.SEQUENCIAL_NOTA_ENTRADA,\n"
          "       N.CODIGO_EMPRESA AS CODIGO_EMPRESA_NOTA, N.DATA_LIVRO AS DATA_LIVRO_NOTA\n"
          "  FROM VORNA_FIN.ITEM_CONVERSAO_PAGAR D\n"
          "  JOIN VORNA_FIN.ITEM_CONVERSAO_PAGAR O ON O.SEQUENCIAL_CONVERSAO = D.SEQUENCIAL_CONVERSAO\n"
          "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = O.SEQUENCIAL_TITULO_ORIGEM\n"
          "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
          "T.SEQUENCIAL_ESPECIE_TITULO\n"
          "  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
          "  LEFT JOIN VORNA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
          " WHERE D.SEQUENCIAL_TITULO_DESTINO = CAST(:sequencial_titulo_pagar AS NUMERIC)\n"
          " ORDER BY \"Vencimento\", \"Chave\"") {
    SetName("F_AprovacaoTituloPagarTitulosConvertido");
    // An alias of the base form's query, which the base still owns.
    Q_TItulos = Q_Registro;
    Q_TItulos->Name = "Q_TItulos";
    B_NotaFiscal = NewToolButton(this, ToolBar1, "B_NotaFiscal", "&Nota Fiscal", "Detalhes da Nota Fiscal");
    B_NotaFiscal->SetEnabled(false);
    B_NotaFiscal->OnClick = [this](TObject *s) { B_NotaFiscalClick(s); };
    Q_TItulos->AfterScroll = [this](data::TDataSet *ds) { Q_TItulosAfterScroll(ds); };
    // Calls the scroll handler directly, so the button is also set for the first row and for an
    // empty result.
    Q_TItulos->AfterOpen = [this](data::TDataSet *ds) {
        if (data::TField *v = ds->FindField("Valor")) v->DisplayFormat = "##,###,##0.00";
        Q_TItulosAfterScroll(ds);
    };
    DBGrid1->OnDrawColumnCell = [](TObject *, TGridDrawCell &cell) {
        cell.TextColor = cell.Selected ? clWhite : clBlack;
        if (cell.Selected) cell.BrushColor = 0x006A240A;
    };
}

void TF_AprovacaoTituloPagarTitulosConvertido::Q_TItulosAfterScroll(data::TDataSet *ds) {
    // The emptiness test comes first, so the field is not read when there is no row.
    B_NotaFiscal->SetEnabled(!ds->IsEmpty() && ds->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() > 0);
}

void TF_AprovacaoTituloPagarTitulosConvertido::B_NotaFiscalClick(TObject *) {
    aprovacao::ConsultaNotaEntrada(this, qint64(Q_TItulos->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()));
}
