// TCheckCGC: checks a CNPJ and can guard an edit so that the focus cannot
// leave it with an invalid number.
#pragma once

#include "platform/ui/StdCtrls.h"

class TCheckCGC : public ui::TComponent {
    UI_CLASS(TCheckCGC, ui::TComponent)
public:
    explicit TCheckCGC(ui::TComponent *AOwner);
    ~TCheckCGC() override;

    QString CGC() const { return cgc_; }
    void SetCGC(const QString &c);
    bool Valid() const { return valid_; }
    // Recomputes from CGC; the written value is ignored.
    void SetValid(bool);

    ui::TCustomEdit *FocusControl() const { return focusControl_; }
    // Guards the edit: its exit handler is kept and runs after the check.
    void SetFocusControl(ui::TCustomEdit *edit);
    // Called instead of the beep when the guarded edit holds an invalid number.
    ui::TNotifyEvent OnError;

    // Nothing but blanks, "-", ".", "/" is valid; anything else is valid
    // when CNPJValido accepts it.
    static bool IsValid(const QString &text);

    void Notification(ui::TComponent *AComponent, bool removed) override;

private:
    void guardedExit(ui::TObject *Sender);
    QString cgc_;
    bool valid_ = true;
    ui::TCustomEdit *focusControl_ = nullptr;
    ui::TNotifyEvent savedExit_;
};
