// TF_Entidade2_Cooperado: the cooperative member kind of the entity the
// entity record holds open: membership dates, registration book, share
// capital, how the member is paid and the member's ledger account.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Entidade2_Cooperado : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_Cooperado, TF_DetailGrid2)
public:
    explicit TF_Entidade2_Cooperado(ui::TComponent *AOwner);
    ~TF_Entidade2_Cooperado() override;

    std::unique_ptr<data::TQuery> QryCooperado;
    std::unique_ptr<data::TUpdateSQL> UpdCooperado;
    std::unique_ptr<data::TDataSource> DsCooperado;

    ui::TEdit *edtNome = nullptr, *edtCodigo = nullptr, *edtCPF = nullptr, *edtInscricao = nullptr;
    ui::TDBDateEdit *dbeDataAdmissao = nullptr, *dbeDataDesligamento = nullptr;
    ui::TDBEdit *dbeCodigoAntigo = nullptr, *dbeMatricula = nullptr, *dbeLivro = nullptr, *dbeFolha = nullptr,
                *dbeCotaCapital = nullptr, *dbeBanco = nullptr, *dbeNomeBanco = nullptr,
                *dbeCodigoAgencia = nullptr, *dbeAgencia = nullptr, *dbeContaCorrente = nullptr,
                *dbeContaContabil = nullptr, *dbeDescricaoConta = nullptr, *dbeFavorecido = nullptr;
    ui::TLabel *lblBanco = nullptr, *lblCodigoAgencia = nullptr, *lblAgencia = nullptr,
               *lblContaCorrente = nullptr;
    ui::TDBCheckBox *chkFornecedorNaoCooperado = nullptr;
    ui::TDBRadioGroup *dbrgFormaPagamento = nullptr, *dbrgTipoPessoa = nullptr;
    ui::TDBMemo *dbmObservacao = nullptr;
    ui::TSpeedButton *sbBanco = nullptr, *sbContaContabil = nullptr;

    // Saves the member row and its kind link; true, or raises.
    bool GravaCooperado();
    // The bank fields shown for a deposit or an NPR, hidden (and cleared
    // while editing) for any other payment form.
    void AplicaFormaPagamento();

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void sbBancoClick();
    void sbContaContabilClick();
    void dbeBancoExit(ui::TObject *Sender);
    void dbeContaContabilExit(ui::TObject *Sender);

private:
    bool editavel_ = true;
    bool Editando() const;
    // Puts the row into editing (inserting one when the entity has none).
    void Edita();
    void NovaLinha(data::TDataSet *d);
    void AntesDeGravar(data::TDataSet *d);
};

extern TF_Entidade2_Cooperado *F_Entidade2_Cooperado;
