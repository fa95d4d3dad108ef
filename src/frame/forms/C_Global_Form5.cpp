/*
 * Sets up the newer window base with its strip and no key preview.
 */
#include "frame/forms/C_Global_Form5.h"

using namespace ui;

TF_Global_Form5::TF_Global_Form5(TComponent *AOwner) : TForm(AOwner) {
    Build(this, QStringLiteral("<Inserir um Título>"), bsSingle, poScreenCenter, false);
}
