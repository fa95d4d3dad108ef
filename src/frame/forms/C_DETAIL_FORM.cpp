#include "frame/forms/C_DETAIL_FORM.h"

using namespace ui;

TDetail_Form::TDetail_Form(TComponent *AOwner) : TForm(AOwner) {
    Build(this, QStringLiteral("Detail_Form"), bsSizeable, poDesigned, false);
    B_OK = NewToolButton(this, ToolBar1, "B_OK", "&OK", "Grava e insere um novo registro");
    B_Sair = NewToolButton(this, ToolBar1, "B_Sair", "&Cancela", "Fechar a tela");
    B_Sair->OnClick = [this](TObject *s) { B_SairClick(s); };
}

void TDetail_Form::B_SairClick(TObject *Sender) { Close(); }
