// TF_Titulo_Receber_Novo_Detalhe: the record of one receivable title. It
// edits the current row of the list's title query (the list's rules give
// the defaults and checks of a save), locks its controls by the title's
// state, computes the late charge and fine from the collection kind, checks
// the title's bank account, sends a manual title to approval and makes its
// instalments.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Titulo_Receber_Novo;
class TF_GerarParcelasContasReceber;

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Titulo_Receber_Novo_Detalhe, TF_DetailGrid2)
public:
    TF_Titulo_Receber_Novo_Detalhe(ui::TComponent *AOwner, TF_Titulo_Receber_Novo *Lista);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    TF_Titulo_Receber_Novo *Lista;
    ui::TDBEdit *DBEdit11, *DBEdit30, *DBEdit12, *DBEdit1, *DBEdit2, *DBEdit14, *DBEdit16, *DBEdit3, *DBEdit15,
        *DBEdit8, *DBEdit27, *DBEdit17, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit9, *DBEdit10, *DBEdit13;
    ui::TDBDateEdit *AdrockDBDateTimeEdit1, *AdrockDBDateTimeEdit2, *AdrockDBDateTimeEdit3, *DBDateEdit4;
    ui::TDBMemo *DBMemo1;
    ui::TDBRadioGroup *AdrockDBRadioGroup1;
    ui::TDBText *DBText1;
    ui::TLabel *pnlSituacaoAprovacao, *Label32;
    ui::TPanel *Panel8;
    ui::TSpeedButton *B_EnviarAprovacao, *b_parcela;
    TF_GerarParcelasContasReceber *F_GerarParcelasContasReceber = nullptr;

    // state other screens read
    bool ImpressaoBoletoPelaTelaTituloReceber = false, vErroHomologacao = false, vMostrouTelaImpressaoBoleto = false;
    bool gerou_parcela = false;
    data::Currency mora, multa;   // the collection kind's percentages
    qint64 old_banco = 0, new_banco = 0, old_conta = 0, new_conta = 0;
    bool PesquisarConta = false;

    // Checks the bank account of the list's current row against its bank and
    // local company and moves a correspondent bank's title to the
    // correspondent account; refuses with its message (silent abort after).
    void ValidaContaCorrente();

    void FormShow(ui::TObject *Sender) override;
    void DBEdit4Exit(ui::TObject *Sender);
    void B_EnviarAprovacaoClick(ui::TObject *Sender);
    void b_parcelaClick(ui::TObject *Sender);

    // The locks of the row as it is shown, applied to the controls.
    void AplicaTravas();
    // "Enviar Aprovação" / "Retornar Edição" and the situation text, shown
    // for manual titles of a company that approves them.
    void RegraBotaoAprovacao();
};

extern TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe;
