/*
 * Builds the white toolbar strip for window bases, adds buttons to it and handles Enter in windows
 * that preview keys. A base's constructor calls the longer Build, which sets the window properties
 * and then has the shorter one fill the four control pointers. NewToolButton comes after that, as
 * it needs the toolbar for its parent and measures what already stands there.
 */
#include "frame/forms/C_Global_Form.h"
#include "frame/forms/EnterPesquisa.h"

using namespace ui;

void ToolbarStrip::Build(TCustomForm *form) {
    Panel_ToolBar = Make<TPanel>(form, "Panel_ToolBar", form);
    Panel_ToolBar->SetBevelOuter(bvNone);
    Panel_ToolBar->SetColor(clWhite);
    Panel_ToolBar->SetHeight(37);
    Panel_ToolBar->SetAlign(alTop);

    Panel_TopToolBar = Make<TPanel>(form, "Panel_TopToolBar", Panel_ToolBar);
    Panel_TopToolBar->SetBevelOuter(bvNone);
    Panel_TopToolBar->SetColor(clWhite);
    Panel_TopToolBar->SetHeight(5);
    Panel_TopToolBar->SetAlign(alTop);

    ToolBar1 = Make<TToolBar>(form, "ToolBar1", Panel_ToolBar);
    ToolBar1->SetColor(clWhite);
    ToolBar1->SetHeight(30);
    ToolBar1->ButtonHeight = 26;
    ToolBar1->SetAlign(alTop);

    Bevel_Panel = Make<TBevel>(form, "Bevel_Panel", Panel_ToolBar);
    Bevel_Panel->Shape = bsBottomLine;
    Bevel_Panel->SetHeight(3);
    Bevel_Panel->SetAlign(alBottom);
}

void ToolbarStrip::Build(TCustomForm *form, const QString &caption, TFormBorderStyle border,
                         TPosition position, bool keyPreview) {
    form->SetCaption(caption);
    form->SetBorderStyle(border);
    form->Position = position;
    form->KeyPreview = keyPreview;
    Build(form);
}

// The button starts at the right edge of the visible controls: with two of them spanning 0 to 60
// and 60 to 110, left is 110. Hidden controls are skipped, so their place can be taken.
TSpeedButton *NewToolButton(TComponent *owner, TWinControl *toolbar, const QString &name,
                            const QString &caption, const QString &hint, bool glyphAbove) {
    int left = 0;
    for (int i = 0; i < toolbar->ControlCount(); ++i) {
        TControl *c = toolbar->Controls(i);
        if (c->Visible()) left = std::max(left, c->Left() + c->Width());
    }
    auto *b = Make<TSpeedButton>(owner, name, toolbar);
    b->Flat = true;
    b->Font()->SetColor(clNavy);
    b->Font()->SetStyle(fsBold);
    b->SetCaption(caption);
    if (!hint.isEmpty()) {
        b->SetHint(hint);
        b->ShowHint = true;
    }
    if (glyphAbove) b->SetLayout(blGlyphTop);
    int height = 26;
    if (auto *tb = dynamic_cast<TToolBar *>(toolbar)) height = tb->ButtonHeight;
    // Measured only now because the size hint depends on the caption, font and glyph layout set
    // above. A hint of 10 gives 18 and is raised to 23; a hint of 50 gives 58.
    int width = std::max(23, b->Widget()->sizeHint().width() + 8);
    b->SetBounds(left, 0, width, height);
    return b;
}

TF_Global_Form::TF_Global_Form(TComponent *AOwner) : TForm(AOwner) {
    Build(this, QStringLiteral("<Inserir um Título>"), bsSingle, poScreenCenter, false);
}

void TF_Global_Form::B_SairClick(TObject *Sender) { Close(); }

void HandleEnterKey(TCustomForm *form, char &Key, bool memoKeepsEnter) {
    if (Key != 13) return;
    // The search hook sees Enter first; when it returns true, neither the grid nor the focus
    // moves.
    if (basecomum::EnterPesquisa(form, Key)) return;
    TWinControl *c = form->ActiveControl();
    if (c && c->InheritsFrom(QStringLiteral("TCustomDBGrid"))) {
        // Next column, back to the first after the last; the grid gets the key too.
        auto *g = static_cast<TCustomDBGrid *>(c);
        // With four columns, index 2 moves to 3 and index 3 goes back to 0.
        if (g->SelectedIndex() < g->FieldCount() - 1)
            g->SetSelectedIndex(g->SelectedIndex() + 1);
        else
            g->SetSelectedIndex(0);
        return;
    }
    if (c && memoKeepsEnter && c->InheritsFrom(QStringLiteral("TCustomMemo"))) return;
    Key = 0;
    form->Perform(WM_NEXTDLGCTL, 0, 0);
}
