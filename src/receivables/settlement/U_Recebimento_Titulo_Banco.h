// TF_Recebimento_Titulo_Banco: settles the settlement screen's work set of
// a bank write-off with one credit movement on a bank account and one
// receipt row (VORNA_FIN.RECEBIMENTO_TITULO) per title, in one transaction.
#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Recebimento_Titulo_Banco_Detalhe;

class TF_Recebimento_Titulo_Banco : public TFilter {
    UI_CLASS(TF_Recebimento_Titulo_Banco, TFilter)
public:
    explicit TF_Recebimento_Titulo_Banco(ui::TComponent *AOwner);
    ~TF_Recebimento_Titulo_Banco() override;

    ui::TEdit *Edit3;            // bank account number
    ui::TSpeedButton *b_conta;
    ui::TLabel *Label_NomeConta, *Label_Banco, *Label_Agencia, *Label_NomeBanco, *Label_NomeAgencia;
    ui::TEdit *Edit5;            // history
    ui::TSpeedButton *b_historico;
    ui::TLabel *Label_Historico;
    ui::TEdit *Edit6;            // movement kind
    ui::TSpeedButton *b_especie;
    ui::TEdit *Edit7;            // document
    ui::TcxDateEdit *DateEdit1;
    ui::TLabel *Label_Total, *Label_Moeda;
    ui::TDBGrid *DBGrid1;
    ui::TSpeedButton *b_modifica, *b_exclui;
    TF_Recebimento_Titulo_Banco_Detalhe *Detalhe = nullptr;

    // The only mode the settlement uses: a new movement.
    bool NovoMovimento = true;
    // The account the check resolved (0: none yet).
    qint64 sequencial_conta = 0;
    // The movement key drawn when the dialog showed (0: drawn at the save).
    qint64 movimento_sorteado = 0;
    // The movement this dialog stored (0 until its save commits).
    qint64 movimento_gravado = 0;

    void FormShow(ui::TObject *Sender);
    // The checks: with a null sender they stay silent (false on failure).
    bool Edit3Exit(ui::TObject *Sender);
    bool Edit5Exit(ui::TObject *Sender);
    bool Edit7Exit(ui::TObject *Sender);
    void b_contaClick(ui::TObject *Sender);
    void b_historicoClick(ui::TObject *Sender);
    void b_especieClick(ui::TObject *Sender);
    void b_modificaClick(ui::TObject *Sender);
    void b_excluiClick(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
    void B_CancelaClick(ui::TObject *Sender) override;

private:
    void AtualizaTotal();
    // Writes the movement and the receipts in one transaction.
    void Grava();
};

extern TF_Recebimento_Titulo_Banco *F_Recebimento_Titulo_Banco;
