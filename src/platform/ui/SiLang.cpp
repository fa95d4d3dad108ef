/*
 * Supplies the function that puts a translated text on a component, then attaches the object to
 * the main language dispatcher. Each entry is resolved by name through the owner and then by
 * property, so unknown names and unsupported properties are skipped without error.
 */
#include "platform/ui/SiLang.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

TsiLang::TsiLang(TComponent *AOwner) : TComponent(AOwner) {
    Apply = [this](const QString &component, const QString &property, const QString &text) {
        TComponent *owner = Owner();
        if (!owner) return;
        // The owner is compared by name first, ignoring case, because FindComponent is asked only
        // about the components it owns.
        TComponent *c = component.compare(owner->Name(), Qt::CaseInsensitive) == 0 ? owner
                                                                                   : owner->FindComponent(component);
        if (!c) return;
        const QString p = property.toLower();
        if (auto *ctl = dynamic_cast<TControl *>(c)) {
            if (p == QLatin1String("caption")) ctl->SetCaption(text);
            else if (p == QLatin1String("hint")) ctl->SetHint(text);
            else if (p == QLatin1String("text")) ctl->SetText(text);
            else if (p == QLatin1String("items")) {
                TStrings *items = nullptr;
                if (auto *cb = dynamic_cast<TCustomComboBox *>(c)) items = cb->Items();
                else if (auto *rg = dynamic_cast<TCustomRadioGroup *>(c)) items = rg->Items();
                if (items) {
                    // Keep the choice where the list allows it.
                    int keep = -1;
                    // The index is read before the list is replaced, since a rebuild with fewer
                    // items drops it.
                    if (auto *rg = dynamic_cast<TCustomRadioGroup *>(c)) keep = rg->ItemIndex();
                    items->SetText(text);
                    if (auto *rg = dynamic_cast<TCustomRadioGroup *>(c); rg && keep >= 0 && keep < items->Count()) {
                        auto click = rg->OnClick;
                        rg->OnClick = nullptr;
                        // SetItemIndex returns at once for an unchanged index, so the choice is
                        // cleared and then set again. OnClick is taken off meanwhile, because a
                        // translation is not a user's click.
                        rg->SetItemIndex(-1);
                        rg->SetItemIndex(keep);
                        rg->OnClick = click;
                    }
                }
            }
        } else if (auto *mi = dynamic_cast<TMenuItem *>(c)) {
            if (p == QLatin1String("caption")) mi->SetCaption(text);
            else if (p == QLatin1String("hint")) mi->Hint = text;
        }
    };
    // Apply is already in place when the dispatcher is attached.
    SetDispatcher(&lang::MainDispatcher());
}

} // namespace ui
