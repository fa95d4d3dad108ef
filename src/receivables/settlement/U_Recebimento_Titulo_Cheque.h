// TF_Recebimento_Titulo_Cheque: settles the settlement screen's work set of
// a post-dated cheque write-off with the cheques entered for it. The whole
// settlement (cheques, a receipt row per title and its links to the
// cheques) is one transaction, committed by OK and rolled back by Cancel.
#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Recebimento_Titulo_Banco_Detalhe;
class TF_Recebimento_Titulo_Cheque_Detalhe;

class TF_Recebimento_Titulo_Cheque : public TFilter {
    UI_CLASS(TF_Recebimento_Titulo_Cheque, TFilter)
public:
    explicit TF_Recebimento_Titulo_Cheque(ui::TComponent *AOwner);
    ~TF_Recebimento_Titulo_Cheque() override;

    ui::TEdit *Edit3;                        // bank account number
    ui::TSpeedButton *b_conta;
    ui::TLabel *Label_NomeConta, *Label_Banco, *Label_Agencia, *Label_NomeBanco, *Label_NomeAgencia;
    ui::TDBGrid *DBGrid1;                    // the titles
    ui::TSpeedButton *b_modifica, *b_exclui;
    ui::TLabel *Label_Total;                 // net amounts of the titles
    ui::TDBGrid *DBGrid2;                    // "Cheques"
    ui::TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;   // Adiciona, Modifica, Exclui
    ui::TLabel *lbTotalCheque;
    TF_Recebimento_Titulo_Banco_Detalhe *Detalhe = nullptr;
    TF_Recebimento_Titulo_Cheque_Detalhe *DetalheCheque = nullptr;

    bool NovoRecebimento = true;
    // The cheque being entered is new (not a change).
    bool NovoCheque = false;
    // The first cheque starts with the sum of the titles' net amounts.
    bool Preenche = false;
    // The account the check resolved (0: none).
    qint64 sequencial_conta = 0;

    void FormShow(ui::TObject *Sender);
    bool Edit3Exit(ui::TObject *Sender);
    void b_contaClick(ui::TObject *Sender);
    void b_modificaClick(ui::TObject *Sender);
    void b_excluiClick(ui::TObject *Sender);
    void SpeedButton1Click(ui::TObject *Sender);
    void SpeedButton2Click(ui::TObject *Sender);
    void SpeedButton3Click(ui::TObject *Sender);
    // With several titles exactly one cheque; with one title any number.
    void RegraUmCheque();
    void AtualizaTotais();
    void B_OKClick(ui::TObject *Sender) override;
    void B_CancelaClick(ui::TObject *Sender) override;

private:
    bool transacao_ = false;
    void Termina(bool grava);
};

extern TF_Recebimento_Titulo_Cheque *F_Recebimento_Titulo_Cheque;
