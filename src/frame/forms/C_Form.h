// TF_Single_Form: the single-window base with the exit button and Esc.
#pragma once

#include "frame/forms/C_Global_Form.h"

// What both single-window bases (TF_Single_Form, TF_Single_Form5) add to
// their window base: the exit button, the popup menu whose Esc item clicks
// it, and the six handlers a derived screen overrides by name.
// Whether a window base has an exit handler of its own.
template <class Base>
constexpr bool HasExitHandler = requires(Base *b, ui::TObject *s) { b->Base::B_SairClick(s); };

template <class Base> class TSingleWindow : public Base {
public:
    ui::TSpeedButton *B_Sair;
    ui::TPopupMenu *PopupMenu3;
    ui::TMenuItem *Sair1;

    // One pass over the pending window messages.
    virtual void FormCreate(ui::TObject *Sender) { ui::Application->ProcessMessages(); }
    virtual void FormShow(ui::TObject *Sender) {}
    virtual void FormDestroy(ui::TObject *Sender) {}
    // Enter: next grid column or next control.
    virtual void FormKeyPress(ui::TObject *Sender, char &Key) { HandleEnterKey(this, Key, memoKeepsEnter_); }
    // Closes the window (through the window base's own handler where it has one).
    virtual void B_SairClick(ui::TObject *Sender) {
        if constexpr (HasExitHandler<Base>)
            Base::B_SairClick(Sender);
        else
            this->Close();
    }
    // Clicks B_Sair.
    virtual void Sair1Click(ui::TObject *Sender) { B_Sair->Click(); }

protected:
    TSingleWindow(ui::TComponent *AOwner, const char *exitHint, const char *exitItem, bool glyphAbove,
                  bool memoKeepsEnter)
        : Base(AOwner), memoKeepsEnter_(memoKeepsEnter) {
        using namespace ui;
        this->SetBorderStyle(bsSizeable);
        this->SetBorderIcons(biSystemMenu | biMinimize);
        this->Position = poScreenCenter;
        this->KeyPreview = true;

        B_Sair = NewToolButton(this, this->ToolBar1, "B_Sair", "&Sair", exitHint, glyphAbove);
        PopupMenu3 = Make<TPopupMenu>(this, "PopupMenu3");
        Sair1 = AddItem(this, PopupMenu3, "Sair1", exitItem, "Esc");
        this->PopupMenu = PopupMenu3;

        // Virtual handlers: a derived screen's override is the one that runs.
        this->OnCreate = [this](TObject *s) { FormCreate(s); };
        this->OnShow = [this](TObject *s) { FormShow(s); };
        this->OnDestroy = [this](TObject *s) { FormDestroy(s); };
        this->OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
        B_Sair->OnClick = [this](TObject *s) { B_SairClick(s); };
        Sair1->OnClick = [this](TObject *s) { Sair1Click(s); };
    }

private:
    bool memoKeepsEnter_;
};

class TF_Single_Form : public TSingleWindow<TF_Global_Form> {
    UI_CLASS(TF_Single_Form, TF_Global_Form)
public:
    // Enter in a memo moves on to the next control too.
    explicit TF_Single_Form(ui::TComponent *AOwner);
};
