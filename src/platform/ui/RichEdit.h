// TRichEdit: a read-only rich-text log (progress logs, coupon tapes): each
// line in a colour, bold or regular; the whole text is also kept as plain
// text for whoever stores the log.
#pragma once

#include "platform/ui/Controls.h"

class QTextEdit;

namespace ui {

class TRichEdit : public TWinControl {
    UI_CLASS(TRichEdit, TWinControl)
public:
    explicit TRichEdit(TComponent *AOwner);

    // Appends one line in the colour; bold or regular.
    void AddLine(const QString &text, TColor color = clBlack, bool bold = false);
    void Clear();
    int LineCount() const;
    // The whole content as plain text, lines ended by "\r\n" (empty when there is none).
    QString PlainText() const;
    // Colour and weight of line i (for the checks of what was painted).
    TColor LineColor(int i) const;
    bool LineBold(int i) const;

    QTextEdit *TextEdit() const;

private:
    struct Linha {
        QString texto;
        TColor cor;
        bool negrito;
    };
    std::vector<Linha> linhas_;
};

} // namespace ui
