/*
 * Implements a numeric edit that shows a formatted number at rest and plain digits while it has
 * the focus. The text is the only store of the number: Value parses it on each call, from the
 * editor when focused and from plain_ otherwise. DoEnter and DoExit switch between the two forms,
 * writeText puts the right one in the editor, and KeyPress keeps typed input a valid number.
 */
#include "frame/forms/NumEdit.h"

#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>
#include <QTimer>

#include <cmath>
#include <cstdlib>

using namespace ui;

namespace {

QString plainText(long double v, int decimals) {
    // Fixed notation, at most 20 significant digits.
    QString s = QString::number(double(v), 'f', std::clamp(decimals, 0, 18));
    int digits = 0;
    for (QChar c : s)
        if (c.isDigit()) ++digits;
    // Falls back to 20 significant digits when the fixed form is longer, as with 12345 at 18
    // decimals, which has 23 digits.
    if (digits > 20) s = QString::number(double(v), 'g', 20);
    s.replace(QLatin1Char('.'), TNumEdit::DecimalSeparator());
    return s;
}

} // namespace

QChar TNumEdit::DecimalSeparator() { return FormatSettings().DecimalSeparator; }

TNumEdit::TNumEdit(TComponent *AOwner) : TEdit(AOwner) {
    TCustomEdit::SetAlignment(taRightJustify);
    plain_ = plainText(0, decimals_);
    writeText();
}

long double TNumEdit::Value() const {
    const QString text = GetText();
    const QChar sep = DecimalSeparator();
    // The leading 0 makes empty text, or a separator alone, read as zero. Other characters are
    // skipped, so with a decimal comma "-1.234,50" is collected as 01234.50 and then negated.
    QByteArray s("0");
    bool seenSep = false;
    for (QChar c : text) {
        if (c.isDigit() && c.unicode() < 128)
            s += char(c.unicode());
        else if (c == sep && !seenSep) {
            s += '.';
            seenSep = true;
        }
    }
    long double v = std::strtold(s.constData(), nullptr);
    if (v != 0 && text.startsWith(QLatin1Char('-'))) v = -v;
    return v;
}

void TNumEdit::SetValue(long double v) {
    setPlain(plainText(v, decimals_));
    if (focused_) SelectAll();
}

void TNumEdit::SetDecimals(int d) {
    long double v = Value();
    decimals_ = std::clamp(d, 0, 18);
    // The number is rounded into its text, so lost digits do not return: 1.26 at one decimal
    // becomes 1.3, and back at two it is 1.30.
    setPlain(plainText(v, decimals_));
    if (focused_) SelectAll();
}

void TNumEdit::SetShowSeparator(bool s) {
    showSeparator_ = s;
    writeText();
}

void TNumEdit::SetAlignment(TAlignment a) {
    TCustomEdit::SetAlignment(a);
    if (focused_) SelectAll();
}

QString TNumEdit::DisplayText() const {
    long double v = Value();
    QString digits = QString::number(double(std::fabs(double(v))), 'f', decimals_);
    QString intPart = digits.section(QLatin1Char('.'), 0, 0);
    QString frac = digits.section(QLatin1Char('.'), 1, 1);
    if (showSeparator_) {
        const QChar th = FormatSettings().ThousandSeparator;
        // Works from the right so that each insertion leaves the positions still to come valid:
        // 1234567 gets separators at 4, then at 1. The sign is added later and is not counted as a
        // digit.
        for (int i = int(intPart.size()) - 3; i > 0; i -= 3) intPart.insert(i, th);
    }
    QString out = intPart;
    if (decimals_ > 0) out += DecimalSeparator() + frac;
    if (v < 0) out.prepend(QLatin1Char('-'));
    return out;
}

QString TNumEdit::GetText() const {
    if (focused_ && LineEdit()) return LineEdit()->text();
    return plain_;
}

void TNumEdit::SetTextValue(const QString &t) { setPlain(t); }

// As writing an edit's text: OnChange only when the text is another, so a
// change handler that writes its own value back does not run again.
void TNumEdit::setPlain(const QString &t) {
    // Compared before plain_ is overwritten, because without the focus GetText returns plain_
    // itself.
    const bool changed = GetText() != t;
    plain_ = t;
    writeText();
    if (changed) Change();
}

void TNumEdit::writeText() {
    QLineEdit *le = LineEdit();
    if (!le) return;
    // Without the block, a mere change of format would signal an edit.
    QSignalBlocker block(le);
    le->setText(focused_ ? plain_ : DisplayText());
}

void TNumEdit::ApplyStyle() { TEdit::ApplyStyle(); }

void TNumEdit::SetFocus() { TEdit::SetFocus(); }

void TNumEdit::DoEnter() {
    // Set first, so Value reads the editor, which still shows the grouped form; "1.234,50" is
    // parsed and rewritten as "1234,50".
    focused_ = true;
    plain_ = plainText(Value(), decimals_);
    writeText();
    SelectAll();
    // A click that brought the focus must not undo the selection.
    QPointer<QWidget> w = Widget();
    QTimer::singleShot(0, w, [this, w] {
        if (w && focused_) SelectAll();
    });
    TEdit::DoEnter();
}

void TNumEdit::DoExit() {
    long double v = Value();
    // Both limits at 0 mean no range check.
    bool ranged = !(MinValue == 0 && MaxValue == 0);
    // Checked before any state changes: the abort leaves the control in its focused form, with the
    // typed text, and the inherited exit does not run.
    if (ranged && (v < MinValue || v > MaxValue)) {
        if (OnOutOfRange)
            OnOutOfRange(this);
        else
            ui::Beep();
        SelectAll();
        // The focus stays here.
        data::Abort();
    }
    // The typed text is saved before writeText replaces it with the display form.
    if (LineEdit()) plain_ = LineEdit()->text();
    focused_ = false;
    writeText();
    TEdit::DoExit();
}

void TNumEdit::KeyPress(char &Key) {
    TEdit::KeyPress(Key);
    // The inherited call may already have consumed the key.
    if (Key == 0) return;
    QLineEdit *le = LineEdit();
    if (!le) return;
    const QChar sep = DecimalSeparator();
    const char sepKey = char(sep.toLatin1());
    auto refuse = [&] {
        Key = 0;
        ui::Beep();
    };
    // Changes the text from code and reports it as a user edit. It leaves Key alone, so unless the
    // caller clears it the editor still inserts the character afterwards.
    auto setText = [&](const QString &t, int caret) {
        le->setText(t);
        le->setCursorPosition(std::clamp(caret, 0, int(t.size())));
        plain_ = t;
        Modified = true;
        Change();
    };

    // Either character serves as the decimal key, whatever the configured separator is.
    if (Key == ',' || Key == '.') Key = sepKey;
    const bool accepted = (Key >= '0' && Key <= '9') || Key == '-' || Key == sepKey || Key == 8 ||
                          Key == 3 || Key == 22 || Key == 24;
    if (!accepted) return refuse();

    const QString text = le->text();
    const int len = int(text.size());
    const int selLen = le->hasSelectedText() ? int(le->selectedText().size()) : 0;
    const int caret = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
    const bool allSelected = len > 0 && selLen == len;

    // A digit would land before the sign.
    if (Value() < 0 && caret == 0 && selLen == 0 && Key != '-') return refuse();
    if (Key == sepKey && decimals_ == 0) return refuse();

    // The minus key toggles the sign wherever the caret is: "12,50" becomes "-12,50", and pressing
    // again removes it. A zero value stays as it is.
    if (Key == '-') {
        if (allSelected) return;   // replaces the whole text
        if (text.startsWith(QLatin1Char('-')))
            setText(text.mid(1), caret - 1);
        else if (Value() != 0)
            setText(QLatin1Char('-') + text, caret + 1);
        Key = 0;
        return;
    }

    const int sepPos = int(text.indexOf(sep));
    if (Key == sepKey) {
        // A second separator is not inserted; the caret just jumps behind the existing one.
        if (sepPos >= 0 && !allSelected) {
            le->deselect();
            le->setCursorPosition(sepPos + 1);
            Key = 0;
        } else if (sepPos < 0) {
            // The new decimal part keeps at most Decimals digits.
            QString right = text.mid(caret + selLen);
            // With two decimals and the caret after "12" in "12345", the text is cut to "1234" and
            // the key then makes it "12,34".
            if (right.size() > decimals_) {
                QString left = text.left(caret);
                setText(left + right.left(decimals_), caret);
            }
        }
        return;
    }

    // With the decimals full, a digit typed inside them pushes out the last one: 7 typed right
    // after the comma in "1,25" gives "1,72". At the end of the text there is no room, so the
    // digit is refused.
    if (sepPos >= 0 && caret > sepPos && selLen == 0 && len - sepPos - 1 >= decimals_) {
        if (caret < len) {
            setText(text.left(len - 1), caret);
        } else if (Key != 8) {
            return refuse();
        }
    }
}
