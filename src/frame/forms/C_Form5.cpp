#include "frame/forms/C_Form5.h"

using namespace ui;

TF_Single_Form5::TF_Single_Form5(TComponent *AOwner) : TF_Global_Form5(AOwner) {
    SetBorderStyle(bsSizeable);
    SetBorderIcons(biSystemMenu | biMinimize);
    Position = poScreenCenter;
    KeyPreview = true;

    B_Sair = NewToolButton(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela", true);
    PopupMenu3 = Make<TPopupMenu>(this, "PopupMenu3");
    Sair1 = AddItem(this, PopupMenu3, "Sair1", "&Sair", "Esc");
    PopupMenu = PopupMenu3;

    OnCreate = [this](TObject *s) { FormCreate(s); };
    OnShow = [this](TObject *s) { FormShow(s); };
    OnDestroy = [this](TObject *s) { FormDestroy(s); };
    OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
    B_Sair->OnClick = [this](TObject *s) { B_SairClick(s); };
    Sair1->OnClick = [this](TObject *s) { Sair1Click(s); };
}

void TF_Single_Form5::FormCreate(TObject *Sender) { Application->ProcessMessages(); }
void TF_Single_Form5::FormShow(TObject *Sender) {}
void TF_Single_Form5::FormDestroy(TObject *Sender) {}
void TF_Single_Form5::FormKeyPress(TObject *Sender, char &Key) { HandleEnterKey(this, Key, true); }
void TF_Single_Form5::B_SairClick(TObject *Sender) { Close(); }
void TF_Single_Form5::Sair1Click(TObject *Sender) { B_Sair->Click(); }
