// TF_NotasEntradaDetalheItemObjetoCustoDetalhe ("Detalhes da Distribuição
// Financeira"): one line of an incoming item's cost split: commitment (a
// ledger account under the unified chart), cost object, amount, and for
// fuels the odometer. It edits the item editor's Q_Objeto_Custo_Empenho and
// shows the item's distributed and remaining amounts from its Q_Total_Custo.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_NotasEntradaDetalheItem;

class TF_NotasEntradaDetalheItemObjetoCustoDetalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_NotasEntradaDetalheItemObjetoCustoDetalhe, TF_DetailGrid2)
public:
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe(ui::TComponent *AOwner, TF_NotasEntradaDetalheItem *Item);
    ~TF_NotasEntradaDetalheItemObjetoCustoDetalhe() override;

    TF_NotasEntradaDetalheItem *ItemEditor;
    int plano_contas_unificado = 0;   // the setting, read at each show

    ui::TDBEdit *DBEdit3, *DBEdit2, *DBEdit1, *edtKMAtual;
    ui::TDBText *DBText3, *DBText4, *DBText2, *DBText1, *DBText5;
    ui::TLabel *Label2;
    ui::TSpeedButton *b_empenho, *b_objeto_custo;
    ui::TGroupBox *GroupBox1, *gpbFrotas;
    data::TQuery *Q_ContaContabil;

    void FormShow(ui::TObject *Sender) override;
    // Resolves the commitment's ledger account and sets the cost object by it.
    void verifica_conta_contabil(const QVariant &codigo_empenho);
    void b_empenhoClick(ui::TObject *Sender);
    void b_objeto_custoClick(ui::TObject *Sender);
    void DBEdit2Exit(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
    void DBEdit3Exit(ui::TObject *Sender);
    // The item's distributed and remaining amounts follow the line.
    void Atualiza_Valores();
    // The item's material is of the fuel group and family of its company.
    bool EhMaterialCombustivel();

    // the resolved account: takes a cost object at all, how many are linked
    int PossuiCentroCusto() const;
    int PossuiObjetoCusto() const;
    // the cost object is one of the database user's
    static bool ObjetoDoUsuario(const QVariant &objeto);

private:
    data::TQuery *Linha() const { return MainTable; }
    // a failed check: the warning, the focus back, the exit abandoned
    [[noreturn]] void Recusa(const QString &texto, ui::TWinControl *campo);
};
