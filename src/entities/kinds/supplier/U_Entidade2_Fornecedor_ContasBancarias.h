// TF_Entidade2_Fornecedor_ContasBancarias: one bank account of the supplier
// (its own or a payee's), edited on the supplier screen's account query.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_Entidade2_Fornecedor_ContasBancarias : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_Fornecedor_ContasBancarias, TF_DetailGrid5)
public:
    TF_Entidade2_Fornecedor_ContasBancarias(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBCheckBox *chkTerceiro = nullptr;
    ui::TDBEdit *dbeFavorecido = nullptr, *dbeRazao = nullptr, *dbeCNPJ = nullptr, *dbeBanco = nullptr,
                *dbeNomeBanco = nullptr, *dbeAgencia = nullptr, *dbeDigitoAgencia = nullptr,
                *dbeConta = nullptr, *dbeDigitoConta = nullptr;
    ui::TDBRadioGroup *dbrgTipoFavorecido = nullptr, *dbrgAtiva = nullptr, *dbrgTipoConta = nullptr;
    ui::TLabel *lblCNPJ = nullptr;
    ui::TSpeedButton *sbFavorecido = nullptr, *sbBanco = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void RegraFavorecido();
    void setarMascara();
    void dbeFavorecidoExit(ui::TObject *Sender);
    void dbeBancoExit(ui::TObject *Sender);
    void sbFavorecidoClick(ui::TObject *Sender);
    void sbBancoClick(ui::TObject *Sender);
    void B_GravaClick(ui::TObject *Sender) override;
    // Posts, writes and commits the account; a refusal or a failed write
    // undoes only the account's own writes, never the screens' pending work.
    void GravaConta();

protected:
    void GravaVirtual() override { GravaConta(); }
};

extern TF_Entidade2_Fornecedor_ContasBancarias *F_Entidade2_Fornecedor_ContasBancarias;

class TF_PesquisaGlobal5;
namespace fornecedor {
// The payee lookup: the active suppliers by code and name, searched by name;
// the chosen supplier's code, or null.
QVariant PesquisaFavorecido(TF_PesquisaGlobal5 *pesquisa);
} // namespace fornecedor
