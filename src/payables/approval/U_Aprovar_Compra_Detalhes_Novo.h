// TF_Aprovar_Compra_Detalhes_Novo: the approval desk of purchase orders: the
// orders waiting for the user's signature, their items and the requests
// behind each item; approve or reject an order or an item. Opened in a view
// mode from the payables approval for the orders an invoice delivered.
#pragma once

#include "frame/forms/C_Form.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "platform/data/Data.h"

#include <memory>

class TF_Aprovar_Compra_Detalhes_Novo : public TF_Single_Form {
    UI_CLASS(TF_Aprovar_Compra_Detalhes_Novo, TF_Single_Form)
public:
    explicit TF_Aprovar_Compra_Detalhes_Novo(ui::TComponent *AOwner);
    ~TF_Aprovar_Compra_Detalhes_Novo() override;

    bool aprovacao_titulo = false; // the view mode
    bool aprova_item = false;

    ui::TDBLookupComboBox *combo_empresas = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    ui::TDBMemo *DBMemo1 = nullptr;
    ui::TSpeedButton *B_AP_ORDEM = nullptr, *B_NA_ORDEM = nullptr, *b_cotacao = nullptr, *b1 = nullptr,
                     *b_NaoAprovarItens = nullptr, *b_AlteraQtde = nullptr;
    ui::TSpeedButton *b_fornecedor = nullptr, *b_legenda = nullptr, *SpeedButton1 = nullptr,
                     *b_forma_pagamento = nullptr;

    data::TQuery *Q_Ordem_Compra = nullptr, *Q_Item_Compra = nullptr, *Q_Solicitacao = nullptr,
                 *Q_Consulta_Fornecedor = nullptr, *Q_Empresa = nullptr, *Q_Parametros = nullptr;
    data::TDataSource *DS_Ordem_Compra = nullptr, *DS_Item_Compra = nullptr, *DS_Solicitacao = nullptr,
                      *DS_Empresa = nullptr;
    data::TUpdateSQL *Upd_ItemCompra = nullptr;

    void FormShow(ui::TObject *Sender) override;
    // Reloads the order list for the company (0 = all).
    void CarregaOrdens(double Empresa);
    void Q_Ordem_CompraAfterScroll(data::TDataSet *DataSet);
    void Q_Item_CompraAfterScroll(data::TDataSet *DataSet);
    void combo_empresasCloseUp(ui::TObject *Sender);
    void B_AP_ORDEMClick(ui::TObject *Sender);
    void B_NA_ORDEMClick(ui::TObject *Sender);
    void b_NaoAprovarItensClick(ui::TObject *Sender); // approves the item
    void b1Click(ui::TObject *Sender);                // rejects the item
    void b_fornecedorClick(ui::TObject *Sender);
    void b_legendaClick(ui::TObject *Sender);
    void b_cotacaoClick(ui::TObject *Sender);
    void b_forma_pagamentoClick(ui::TObject *Sender);
    void b_AlteraQtdeClick(ui::TObject *Sender);
    void SpeedButton1Click(ui::TObject *Sender); // purchase history of the item

    // The view mode: the orders with signatures that the invoice delivered.
    // False (with the notice shown) when there is none.
    bool AbreOrdensDaNota(double Empresa, double NotaEntrada);

private:
    // The password re-entry of the four approval buttons; the user's name or
    // empty when refused.
    QString ConfirmaUsuario();
    void HabilitaOrdem();
    void ReabreItens();
    // The signature (1) or rejection (0) of the focused order, or item.
    void AprovaOrdem(const QString &usuario, int flag);
    void AprovaItem(const QString &usuario, int flag);
    bool usaMinimo_ = false;
    aprovacao::Componentes componentes_;
    std::unique_ptr<data::TUpdateSQL> upd_;
};

extern TF_Aprovar_Compra_Detalhes_Novo *F_Aprovar_Compra_Detalhes_Novo;

// "Legenda" of the order and item colours.
class TF_Aprovar_Compra_Legenda : public TF_Single_Form {
    UI_CLASS(TF_Aprovar_Compra_Legenda, TF_Single_Form)
public:
    explicit TF_Aprovar_Compra_Legenda(ui::TComponent *AOwner);
};

extern TF_Aprovar_Compra_Legenda *F_Aprovar_Compra_Legenda;
