// TF_Recebimento_Titulo_Banco_Detalhe: one row of a settlement's work set
// (gross and net amount, two additions and two discounts with their ledger
// accounts, the receipt date and a remark), edited on the settlement
// screen's work query. Tag tells the caller the outcome: 1 confirmed, 0 left.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/ui/Ui.h"

class TF_Recebimento_Titulo_Banco_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Recebimento_Titulo_Banco_Detalhe, TF_DetailGrid2)
public:
    explicit TF_Recebimento_Titulo_Banco_Detalhe(ui::TComponent *AOwner);

    ui::TLabel *DBText1, *DBText2, *DBText3, *DBText4, *DBText5;   // kind, title, due date, value, open value
    ui::TDBEdit *DBEdit1;                            // VALOR_BRUTO
    ui::TDBEdit *DBEdit6;                            // VALOR_LIQUIDO
    ui::TDBEdit *DBEdit7, *DBEdit8, *DBEdit9, *DBEdit10;     // additions and discounts
    ui::TDBEdit *DBEdit11, *DBEdit12, *DBEdit13, *DBEdit14;  // their account numbers
    ui::TSpeedButton *b_conta[4];                    // b_ca1, b_ca2, b_cd1, b_cd2
    ui::TLabel *DescricaoConta[4];
    ui::TRadioButton *Radio_Bruto, *Radio_Liquido;
    ui::TDBDateEdit *AdrockDBDateTimeEdit1;          // DATA
    ui::TDBMemo *DBMemo1;                            // OBSERVACAO
    // Set by the caller that changes only the accounts of a recorded receipt.
    bool SoContas = false;
    // Set by a caller that holds the settlement's transaction: the row is
    // written into it and not committed (as in return mode).
    bool SemCommit = false;

    // The net from the gross ("Bruto") or the gross from the net ("Líquido").
    void Atualiza_Valor();
    void Verifica_Opcao();
    void ContaExit(int linha);
    void ContaClick(int linha);
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    // In return mode and for a caller holding the transaction the row is
    // written into it, never committed (also when closing asks to save).
    void Grava() override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;

private:
    bool EmDevolucao() const;
    qint64 Empresa() const;
    void MostraTitulo();
};

extern TF_Recebimento_Titulo_Banco_Detalhe *F_Recebimento_Titulo_Banco_Detalhe;
