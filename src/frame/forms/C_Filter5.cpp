#include "frame/forms/C_Filter5.h"

using namespace ui;

TFilter5::TFilter5(TComponent *AOwner) : TForm(AOwner) {
    Build(this, QStringLiteral("Filter5"), bsSizeable, poDesigned, true);
    SpeedButton2 = NewToolButton(this, ToolBar1, "SpeedButton2", "&OK", {}, true);
    SpeedButton1 = NewToolButton(this, ToolBar1, "SpeedButton1", "&Cancela", {}, true);
    SpeedButton2->OnClick = [this](TObject *s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](TObject *s) { SpeedButton1Click(s); };
    OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
}

void TFilter5::SpeedButton2Click(TObject *Sender) {
    // The pending exit handler of the edit runs (and may stop here) before
    // the dialog ends, so its value reaches the dataset.
    SetActiveControl(nullptr);
    SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TObject *Sender) {
    SetActiveControl(nullptr);
    SetModalResult(mrCancel);
}

void TFilter5::FormKeyPress(TObject *Sender, char &Key) {
    if (Key != 13) return;
    TWinControl *c = ActiveControl();
    if (!c) return;
    if (c->InheritsFrom(QStringLiteral("TCustomDBGrid"))) {
        HandleEnterKey(this, Key, false);
        return;
    }
    try {
        Key = 0;
        Perform(WM_NEXTDLGCTL, 0, 0);
    } catch (...) {
        // A failure while moving the focus is ignored here.
    }
}
