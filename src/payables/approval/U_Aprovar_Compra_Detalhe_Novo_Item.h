// TF_Aprovar_Compra_Detalhe_Novo_Item: the quantity of one item of the
// purchase-order approval; saving recomputes the item's total.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Aprovar_Compra_Detalhes_Novo;

class TF_Aprovar_Compra_Detalhe_Novo_Item : public TF_DetailGrid2 {
    UI_CLASS(TF_Aprovar_Compra_Detalhe_Novo_Item, TF_DetailGrid2)
public:
    // Bound to the items of `Aprovacao`, its owner.
    explicit TF_Aprovar_Compra_Detalhe_Novo_Item(TF_Aprovar_Compra_Detalhes_Novo *Aprovacao);

    ui::TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr,
                *DBEdit5 = nullptr, *DBEdit6 = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;

private:
    TF_Aprovar_Compra_Detalhes_Novo *aprovacao_;
};

extern TF_Aprovar_Compra_Detalhe_Novo_Item *F_Aprovar_Compra_Detalhe_Novo_Item;
