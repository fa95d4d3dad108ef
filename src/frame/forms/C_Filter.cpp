#include "frame/forms/C_Filter.h"

using namespace ui;

TFilter::TFilter(TComponent *AOwner) : TForm(AOwner) {
    Build(this, QStringLiteral("Filter"), bsSingle, poScreenCenter, true);
    B_OK = NewToolButton(this, ToolBar1, "B_OK", "&OK");
    B_Cancela = NewToolButton(this, ToolBar1, "B_Cancela", "&Cancela");
    B_OK->OnClick = [this](TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](TObject *s) { B_CancelaClick(s); };
    OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
}

// A result set by the derived handler ends the modal dialog with that result;
// closing would turn it into Cancel.
static void closeKeepingResult(TCustomForm *f) {
    if (f->Modal() && f->ModalResult() != mrNone) return;
    f->Close();
}

void TFilter::B_OKClick(TObject *Sender) { closeKeepingResult(this); }
void TFilter::B_CancelaClick(TObject *Sender) { closeKeepingResult(this); }
void TFilter::FormKeyPress(TObject *Sender, char &Key) { HandleEnterKey(this, Key, true); }
