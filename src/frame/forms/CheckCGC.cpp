#include "frame/forms/CheckCGC.h"

#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

using namespace ui;

TCheckCGC::TCheckCGC(TComponent *AOwner) : TComponent(AOwner) {}

TCheckCGC::~TCheckCGC() {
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
    QString digits;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char('/'))
            return false;
    }
    if (digits.isEmpty()) return true;
    if (digits.size() != 14) return false;
    // Modulo 11 with weights 2..9 from the right, for each of the two digits.
    auto dv = [&](int count) {
        int sum = 0, weight = 2;
        for (int i = count - 1; i >= 0; --i) {
            sum += digits[i].digitValue() * weight;
            weight = weight == 9 ? 2 : weight + 1;
        }
        int r = sum % 11;
        return r < 2 ? 0 : 11 - r;
    };
    return dv(12) == digits[12].digitValue() && dv(13) == digits[13].digitValue();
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
    if (savedExit_) savedExit_(Sender);
}

void TCheckCGC::Notification(TComponent *AComponent, bool removed) {
    if (removed && AComponent == focusControl_) {
        focusControl_ = nullptr;
        savedExit_ = nullptr;
    }
}
