/*
 * Validates a CNPJ held as text and can hook an edit's exit event to enforce the same check.
 * Hooking saves the edit's own handler and puts guardedExit in its place; unhooking, by a new edit
 * or by the destructor, gives it back. The free notification keeps the stored pointer from
 * outliving the edit.
 */
#include "frame/forms/CheckCGC.h"

#include "frame/U_Rotinas_Formatacao.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

using namespace ui;

TCheckCGC::TCheckCGC(TComponent *AOwner) : TComponent(AOwner) {}

TCheckCGC::~TCheckCGC() {
    // The edit's handler captures this object, so it has to be replaced before the object goes.
    if (focusControl_) {
        focusControl_->OnExit = savedExit_;
        focusControl_->RemoveFreeNotification(this);
    }
}

void TCheckCGC::SetCGC(const QString &c) {
    cgc_ = c;
    valid_ = IsValid(c);
}

void TCheckCGC::SetValid(bool) { valid_ = IsValid(cgc_); }

bool TCheckCGC::IsValid(const QString &text) {
    // Nothing typed is accepted; anything else follows the register's one
    // rule (fourteen equal characters are no CNPJ).
    bool empty = true;
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char('/'))
            empty = false;
    return empty || CNPJValido(text);
}

void TCheckCGC::SetFocusControl(TCustomEdit *edit) {
    if (edit == focusControl_) return;
    if (focusControl_) {
        focusControl_->OnExit = savedExit_;
        focusControl_->RemoveFreeNotification(this);
    }
    savedExit_ = nullptr;
    focusControl_ = edit;
    if (edit) {
        savedExit_ = edit->OnExit;
        edit->OnExit = [this](TObject *s) { guardedExit(s); };
        edit->FreeNotification(this);
    }
}

void TCheckCGC::guardedExit(TObject *Sender) {
    if (!focusControl_) return;
    if (!IsValid(focusControl_->Text())) {
        if (OnError)
            OnError(focusControl_);
        else
            ui::Beep();
        focusControl_->SelectAll();
        // The focus goes back to the edit.
        data::Abort();
    }
    // Reached only with valid text, since Abort leaves by an exception.
    if (savedExit_) savedExit_(Sender);
}

void TCheckCGC::Notification(TComponent *AComponent, bool removed) {
    if (removed && AComponent == focusControl_) {
        // The edit is going away, so its handler is not restored; forgetting it keeps the
        // destructor from touching it.
        focusControl_ = nullptr;
        savedExit_ = nullptr;
    }
}
