// TF_Titulo_Receber_Novo_Detalhe_Instrucao: one collection instruction of
// the title on the record's "Instruções" tab: date, instruction, complement
// and observation of a new one; of an existing one only the observation.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
    UI_CLASS(TF_Titulo_Receber_Novo_Detalhe_Instrucao, TF_DetailGrid2)
public:
    TF_Titulo_Receber_Novo_Detalhe_Instrucao(ui::TComponent *AOwner, TF_Titulo_Receber_Novo_Detalhe *Registro);

    TF_Titulo_Receber_Novo_Detalhe *Registro;
    ui::TDBDateEdit *AdrockDBDateTimeEdit1;
    ui::TDBEdit *DBEdit1, *DBEdit2;
    ui::TSpeedButton *b_instrucao;
    ui::TDBText *DBText3;
    ui::TDBMemo *DBMemo1;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    // The instruction code left: its complement prepared, its description copied.
    void DBEdit1Exit(ui::TObject *Sender);
    void b_instrucaoClick(ui::TObject *Sender);
};

extern TF_Titulo_Receber_Novo_Detalhe_Instrucao *F_Titulo_Receber_Novo_Detalhe_Instrucao;
