// Toolbar buttons of the host's own forms. Unlike the library's flat speed
// buttons they take the focus, so a clerk reaches every action with Tab.
#pragma once

#include "platform/ui/Ui.h"

ui::TBitBtn *NovoBotaoHost(ui::TComponent *owner, ui::TWinControl *toolbar, const QString &name,
                           const QString &caption, const QString &hint = {});

// The host form's exit as such a button, in the place of the base's flat
// "Sair" (which stays, hidden, for Esc): the first button of the toolbar.
template <class Form> ui::TBitBtn *SairHost(Form *form) {
    form->B_Sair->SetVisible(false);
    ui::TBitBtn *b = NovoBotaoHost(form, form->ToolBar1, QStringLiteral("B_SairHost"), QStringLiteral("&Sair"),
                                   form->B_Sair->Hint());
    b->OnClick = [form](ui::TObject *s) { form->B_SairClick(s); };
    return b;
}
