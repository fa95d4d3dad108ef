// TF_Acompanhamento_Titulo_Receber: one collection follow-up comment of a
// receivable title (its date, the next follow-up and the whole comment),
// over the record's comment query.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
    UI_CLASS(TF_Acompanhamento_Titulo_Receber, TF_DetailGrid5)
public:
    TF_Acompanhamento_Titulo_Receber(ui::TComponent *AOwner, data::TDataSource *Fonte);

    ui::TDBText *DBText1;
    ui::TDBDateEdit *AdrockDBDateTimeEdit1;
    ui::TDBMemo *DBMemo1;
    // "Próximo Acompanhamento em": the next follow-up's date is typed only
    // while it is ticked (unticking keeps the date)
    ui::TCheckBox *CheckBox1;

    void FormShow(ui::TObject *Sender) override;
    void CheckBox1Click(ui::TObject *Sender);
};

extern TF_Acompanhamento_Titulo_Receber *F_Acompanhamento_Titulo_Receber;
