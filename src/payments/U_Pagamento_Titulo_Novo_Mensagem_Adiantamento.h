// TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento: before a write-off, the
// open advance balances of the suppliers being paid (key list 9), and the
// user's choice to go on ("&Prosseguir", modal result OK) or not.
#pragma once

#include "frame/forms/C_Form5.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento : public TF_Single_Form5 {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento, TF_Single_Form5)
public:
    explicit TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento(ui::TComponent *AOwner);

    ui::TLabel *lblMensagem;
    ui::TGroupBox *grpFornecedores;
    ui::TMemo *richAdiantamentos;
    ui::TSpeedButton *btnProsseguir;
    data::TQuery Q_SaldoFornecedorAdiantamento;

    void FormShow(ui::TObject *Sender) override;
    void btnProsseguirClick(ui::TObject *Sender);
};
