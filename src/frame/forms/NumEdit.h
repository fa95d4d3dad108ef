// TNumEdit: an edit for numbers. It shows its value formatted ("1.234,50")
// when it is not focused, plain while it is, and accepts only what can form a
// number.
#pragma once

#include "platform/ui/StdCtrls.h"

class TNumEdit : public ui::TEdit {
    UI_CLASS(TNumEdit, ui::TEdit)
public:
    explicit TNumEdit(ui::TComponent *AOwner);

    long double Value() const;
    void SetValue(long double v);
    int Decimals() const { return decimals_; }
    void SetDecimals(int d);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool s);
    void SetAlignment(ui::TAlignment a) override;
    long double MinValue = 0;
    long double MaxValue = 0;
    // Called when the focus leaves with a value out of range.
    ui::TNotifyEvent OnOutOfRange;

    // The text shown while not focused.
    QString DisplayText() const;
    // The decimal separator of the user's locale.
    static QChar DecimalSeparator();

    void DoEnter() override;
    void DoExit() override;
    void KeyPress(char &Key) override;
    void SetFocus() override;

protected:
    void ApplyStyle() override;
    void SetTextValue(const QString &t) override;
    QString GetText() const override;

private:
    void setPlain(const QString &t);
    void writeText();
    void showFormatted();
    QString plain_;   // the plain text (the edit's text while focused)
    int decimals_ = 2;
    bool showSeparator_ = true;
    bool focused_ = false;
};
