#include "frame/forms/C_Global_Form5.h"

using namespace ui;

TF_Global_Form5::TF_Global_Form5(TComponent *AOwner) : TForm(AOwner) {
    SetCaption(QStringLiteral("<Inserir um Título>"));
    SetBorderStyle(bsSingle);
    Position = poScreenCenter;
    KeyPreview = false;
    Build(this);
}
