#include "frame/forms/C_Form.h"

using namespace ui;

TF_Single_Form::TF_Single_Form(TComponent *AOwner) : TF_Global_Form(AOwner) {
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biSystemMenu | biMinimize);
    Position = poScreenCenter;
    KeyPreview = true;

    B_Sair = NewToolButton(this, ToolBar1, "B_Sair", "&Sair", "Cerra la pantalla");
    PopupMenu3 = Make<TPopupMenu>(this, "PopupMenu3");
    Sair1 = AddItem(this, PopupMenu3, "Sair1", "&Salir", "Esc");
    PopupMenu = PopupMenu3;

    // Virtual handlers: a derived screen's override is the one that runs.
    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
    B_Sair->OnClick = [this](TObject *s) { B_SairClick(s); };
    Sair1->OnClick = [this](TObject *s) { Sair1Click(s); };
}

void TF_Single_Form::FormCreate(TObject *Sender) { Application->ProcessMessages(); }
void TF_Single_Form::FormShow(TObject *Sender) {}
void TF_Single_Form::FormDestroy(TObject *Sender) {}
void TF_Single_Form::FormKeyPress(TObject *Sender, char &Key) { HandleEnterKey(this, Key, false); }
void TF_Single_Form::B_SairClick(TObject *Sender) { TF_Global_Form::B_SairClick(Sender); }
void TF_Single_Form::Sair1Click(TObject *Sender) { B_Sair->Click(); }
