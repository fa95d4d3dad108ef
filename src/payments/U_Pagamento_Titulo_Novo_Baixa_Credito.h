// TF_Pagamento_Titulo_Novo_Baixa_Credito: the pending credits of the
// suppliers being paid; "&Detalhes" shows one read-only on the credit
// identification's own detail.
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

class TF_Pagamento_Titulo_Novo_Baixa_Credito : public TF_Single_Form {
    UI_CLASS(TF_Pagamento_Titulo_Novo_Baixa_Credito, TF_Single_Form)
public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Credito(ui::TComponent *AOwner);

    data::TQuery Q_Credito;
    data::TDataSource DS_Credito;
    ui::TDBGrid *DBGrid1;
    ui::TSpeedButton *b_detalhes;

    void b_detalhesClick(ui::TObject *Sender);
};
