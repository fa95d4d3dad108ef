// TF_Titulo_Receber_Novo_Observacao_Instrucao shows the whole observation of
// a title's collection instruction, read-only.
#pragma once

#include "frame/forms/C_Filter.h"

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
    UI_CLASS(TF_Titulo_Receber_Novo_Observacao_Instrucao, TFilter)
public:
    TF_Titulo_Receber_Novo_Observacao_Instrucao(ui::TComponent *AOwner, data::TDataSource *Fonte);

    ui::TDBMemo *DBMemo1;
    // no scroll bars up to 500 characters, a vertical one beyond
    void FormShow(ui::TObject *Sender);
};

extern TF_Titulo_Receber_Novo_Observacao_Instrucao *F_Titulo_Receber_Novo_Observacao_Instrucao;
