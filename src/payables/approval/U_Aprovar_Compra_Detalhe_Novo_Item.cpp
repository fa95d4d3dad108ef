/*
 * Edits the quantity of one purchase order item and brings the order list up to date after saving.
 * The fields are bound to the approval form's item data source, so edits go straight to its
 * current row. Saving recomputes the item total, lets the base form save, then rereads the order's
 * totals and copies them into the list.
 */
#include "payables/approval/U_Aprovar_Compra_Detalhe_Novo_Item.h"

#include "payables/approval/U_Aprovar_Compra_Detalhes_Novo.h"

using namespace ui;

TF_Aprovar_Compra_Detalhe_Novo_Item *F_Aprovar_Compra_Detalhe_Novo_Item = nullptr;

// Aprovacao must not be null and must outlive this form, since its data source is used here and
// its queries on saving.
TF_Aprovar_Compra_Detalhe_Novo_Item::TF_Aprovar_Compra_Detalhe_Novo_Item(
    TF_Aprovar_Compra_Detalhes_Novo *Aprovacao)
    : TF_DetailGrid2(Aprovacao), aprovacao_(Aprovacao) {
    SetName("F_Aprovar_Compra_Detalhe_Novo_Item");
    SetCaption("Detalhes do Item");
    SetWidth(520);
    SetHeight(220);
    B_Novo->SetVisible(false);
    // One layout row per field. The edit member is reached through its address, so the loop can
    // assign DBEdit1 to DBEdit6.
    struct Campo {
        TDBEdit **edit;
        const char *nome, *campo, *rotulo;
        int x, y, w;
        bool somenteLeitura;
    };
    const Campo campos[] = {{&DBEdit1, "DBEdit1", "CODIGO_MATERIAL", "Mateiral", 90, 50, 70, true},
                            {&DBEdit2, "DBEdit2", "NOME_MATERIAL", nullptr, 164, 50, 330, true},
                            {&DBEdit3, "DBEdit3", "VALOR_UNITARIO", "Unitário", 90, 80, 120, true},
                            {&DBEdit4, "DBEdit4", "QUANTIDADE", "Quantidade", 90, 110, 120, false},
                            {&DBEdit5, "DBEdit5", "UNIDADE_MEDIDA", nullptr, 214, 110, 40, true},
                            {&DBEdit6, "DBEdit6", "VALOR_TOTAL", "Total", 90, 140, 120, true}};
    int n = 0;
    for (const Campo &c : campos) {
        // Fields without a caption sit beside the previous one and use up no label number, so the
        // labels run from Label1 to Label4.
        if (c.rotulo) {
            auto *l = Make<TLabel>(this, QString("Label%1").arg(++n), this);
            l->SetCaption(c.rotulo);
            l->SetBounds(10, c.y + 3, 76, 16);
        }
        *c.edit = Make<TDBEdit>(this, c.nome, this);
        (*c.edit)->SetDataSource(Aprovacao->DS_Item_Compra);
        (*c.edit)->SetDataField(c.campo);
        (*c.edit)->SetBounds(c.x, c.y, c.w, 21);
        (*c.edit)->SetReadOnly(c.somenteLeitura);
    }
}

void TF_Aprovar_Compra_Detalhe_Novo_Item::FormShow(TObject *Sender) {
    // Set before the base FormShow, which runs next; DBEdit4, the quantity, is the only editable
    // field.
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Aprovar_Compra_Detalhe_Novo_Item::B_GravaClick(TObject *Sender) {
    data::TQuery *itens = aprovacao_->Q_Item_Compra;
    ExecutaOnExit();
    // The total must be in the row before the base class saves it: 10 units at 2.50 store 25.00.
    itens->FieldByName("VALOR_TOTAL")
        .SetAsFloat(itens->FieldByName("QUANTIDADE").AsFloat() *
                    itens->FieldByName("VALOR_UNITARIO").AsFloat());
    TF_DetailGrid2::B_GravaClick(Sender);
    // The order's totals as the database keeps them, into the order list's row.
    data::TQuery *ordens = aprovacao_->Q_Ordem_Compra;
    // The subtotal is worked back from the total: 1150 less freight 100, IPI 50 and surcharges 20,
    // plus discounts 30, gives 1010. Null surcharges or discounts count as 0.
    data::TQuery q;
    q.SetSQLText(
        "SELECT /*PRG #1478*/ VALOR_TOTAL - FRETE - IPI - COALESCE(VALOR_ACRESCIMOS, 0)\n"
        "       + COALESCE(VALOR_DESCONTOS, 0) AS SUBTOTAL, FRETE, IPI, VALOR_ACRESCIMOS, VALOR_DESCONTOS,\n"
        "       VALOR_TOTAL\n"
        "  FROM VORNA_MAT.ORDEM_COMPRA\n"
        " WHERE ANO_ORDEM_COMPRA = CAST(:ANO AS NUMERIC) AND NUMERO_ORDEM_COMPRA = CAST(:NUMERO AS NUMERIC)");
    q.ParamByName("ANO").SetAsFloat(ordens->FieldByName("ANO_ORDEM_COMPRA").AsFloat());
    q.ParamByName("NUMERO").SetAsFloat(ordens->FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
    q.Open();
    // If the order is not found, the list row keeps its earlier values.
    if (q.IsEmpty()) return;
    ordens->Edit();
    for (const char *f : {"SUBTOTAL", "FRETE", "IPI", "VALOR_ACRESCIMOS", "VALOR_DESCONTOS", "VALOR_TOTAL"})
        ordens->FieldByName(f).SetValue(q.FieldByName(f).Value());
    ordens->Post();
}
