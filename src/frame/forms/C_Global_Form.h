// TF_Global_Form: the oldest window base, a form with the toolbar strip.
#pragma once

#include "platform/ui/Ui.h"

// The toolbar strip every window base carries: a white panel 37 pixels high
// at the top, with a 5-pixel white strip, the 30-pixel toolbar (buttons 26
// high) and a 3-pixel line under it.
struct ToolbarStrip {
    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TPanel *Panel_TopToolBar = nullptr;
    ui::TToolBar *ToolBar1 = nullptr;
    ui::TBevel *Bevel_Panel = nullptr;
    // Builds the strip on the form.
    void Build(ui::TCustomForm *form);
    // The window properties of a base, then the strip.
    void Build(ui::TCustomForm *form, const QString &caption, ui::TFormBorderStyle border,
               ui::TPosition position, bool keyPreview);
};

// A flat toolbar button with a bold navy caption (glyph above the caption in
// the newer bases).
ui::TSpeedButton *NewToolButton(ui::TComponent *owner, ui::TWinControl *toolbar,
                                const QString &name, const QString &caption,
                                const QString &hint = {}, bool glyphAbove = false);

class TF_Global_Form : public ui::TForm, public ToolbarStrip {
    UI_CLASS(TF_Global_Form, ui::TForm)
public:
    explicit TF_Global_Form(ui::TComponent *AOwner);

    // Closes the window.
    virtual void B_SairClick(ui::TObject *Sender);
};

// Enter-key handling shared by the bases that preview keys: in a data grid
// the selected column moves right (wrapping to the first) and the key goes on
// to the grid; in a memo, when `memoKeepsEnter`, nothing happens; otherwise the
// key is consumed and the focus moves to the next control in tab order.
void HandleEnterKey(ui::TCustomForm *form, char &Key, bool memoKeepsEnter);
