// TCF_Global_Form7: window base with the toolbar strip, Enter handling and the
// provider-flag routines for screens that save through an update provider.
#pragma once

#include "frame/forms/C_Global_Form.h"

class TCF_Global_Form7 : public ui::TForm, public ToolbarStrip {
    UI_CLASS(TCF_Global_Form7, ui::TForm)
public:
    explicit TCF_Global_Form7(ui::TComponent *AOwner);

    // Enter: next grid column or next control; a memo loses the focus too.
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);

    // Every named field gets exactly `flags` and stops being required.
    void SetFlagField(data::TDataSet *DataSet, const QStringList &Fields, unsigned Flags);
    // Key fields get update, where and key; every other field loses the
    // where flag and keeps the rest.
    void SetFlagKey(data::TDataSet *DataSet, const QStringList &Keys);
};
