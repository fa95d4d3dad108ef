/*
 * Wraps Qt widgets as the standard controls: edits, masks, memos, labels, buttons, lists,
 * containers, pages, bars, timers and dates. User actions arrive as Qt signals and pass through
 * Dispatcher::Run to methods that call the screens' handlers. Values set by code go to the widget
 * with its signals blocked or a syncing flag raised, so they are not taken for user input; the
 * setter itself decides which handlers run. Several controls keep their own state beside the
 * widget's, and that state is the one put back when Qt has already moved ahead.
 */
#include "platform/ui/StdCtrls.h"

#include "platform/ui/Forms.h"
#include "platform/ui/UiPrivate.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace ui {

using detail::StripAmpersand;

// ---------------------------------------------------------------- edits

TCustomEdit::TCustomEdit(TComponent *AOwner, QWidget *w) : TWinControl(AOwner, w) {
    SetColor(clWindow);
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        le->resize(121, 21);
        // textEdited comes from editing and not from setText(), so SetTextValue has to call
        // Change() itself.
        QObject::connect(le, &QLineEdit::textEdited, le, [this] {
            Dispatcher::Run(this, [this] { UserEdited(); });
        });
    }
}

// Null for a memo, whose widget is a QPlainTextEdit; the methods below test for this and then try
// the other type.
QLineEdit *TCustomEdit::LineEdit() const { return qobject_cast<QLineEdit *>(widget_.data()); }

void TCustomEdit::SetReadOnly(bool r) {
    readOnly_ = r;
    if (auto *le = LineEdit()) le->setReadOnly(r);
    ApplyStyle();
}
void TCustomEdit::SetMaxLength(int m) {
    maxLength_ = m;
    // Zero or less means no limit, which for Qt is its default of 32767.
    if (auto *le = LineEdit()) le->setMaxLength(m > 0 ? m : 32767);
}
void TCustomEdit::SetCharCase(TEditCharCase c) {
    charCase_ = c;
    // The text already there is recast at once, with Change() only if it differs. Going back to
    // ecNormal leaves it as it stands.
    if (c != ecNormal) SetTextValue(GetText());
}
void TCustomEdit::SetPasswordChar(QChar c) {
    PasswordChar = c;
    // Only whether the character is null matters to the widget; Qt picks the sign it draws.
    if (auto *le = LineEdit()) le->setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}
void TCustomEdit::SetAlignment(TAlignment a) {
    alignment_ = a;
    if (auto *le = LineEdit())
        le->setAlignment(a == taRightJustify ? Qt::AlignRight | Qt::AlignVCenter
                         : a == taCenter     ? Qt::AlignHCenter | Qt::AlignVCenter
                                             : Qt::AlignLeft | Qt::AlignVCenter);
}

void TCustomEdit::SelectAll() {
    if (auto *le = LineEdit()) le->selectAll();
    else if (auto *te = qobject_cast<QPlainTextEdit *>(widget_.data())) te->selectAll();
}
int TCustomEdit::SelStart() const {
    // With a selection the cursor may stand at either end, so the start is asked for. Characters 1
    // to 4 selected in either direction give 1.
    if (auto *le = LineEdit()) return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
    if (auto *te = qobject_cast<QPlainTextEdit *>(widget_.data())) return te->textCursor().selectionStart();
    return 0;
}
void TCustomEdit::SetSelStart(int s) {
    // Moving the cursor drops any selection, so a caller sets the start first and the length after
    // it.
    if (auto *le = LineEdit()) le->setCursorPosition(s);
    else if (auto *te = qobject_cast<QPlainTextEdit *>(widget_.data())) {
        QTextCursor c = te->textCursor();
        c.setPosition(s);
        te->setTextCursor(c);
    }
}
int TCustomEdit::SelLength() const {
    if (auto *le = LineEdit()) return le->hasSelectedText() ? int(le->selectedText().size()) : 0;
    if (auto *te = qobject_cast<QPlainTextEdit *>(widget_.data()))
        return te->textCursor().selectionEnd() - te->textCursor().selectionStart();
    return 0;
}
void TCustomEdit::SetSelLength(int l) {
    // The start is read before the selection changes. With the cursor at 2 and a length of 3,
    // positions 2 to 5 are selected.
    int s = SelStart();
    if (auto *le = LineEdit()) le->setSelection(s, l);
    else if (auto *te = qobject_cast<QPlainTextEdit *>(widget_.data())) {
        QTextCursor c = te->textCursor();
        c.setPosition(s);
        // KeepAnchor leaves the anchor at s and moves only the cursor, which is what makes the
        // selection.
        c.setPosition(s + l, QTextCursor::KeepAnchor);
        te->setTextCursor(c);
    }
}
QString TCustomEdit::SelText() const {
    if (auto *le = LineEdit()) return le->selectedText();
    if (auto *te = qobject_cast<QPlainTextEdit *>(widget_.data())) return te->textCursor().selectedText();
    return {};
}
void TCustomEdit::SetSelText(const QString &t) {
    if (auto *le = LineEdit()) {
        // Replaces the selection, or inserts at the cursor when nothing is selected.
        le->insert(t);
        Modified = true;
        Change();
    } else if (auto *te = qobject_cast<QPlainTextEdit *>(widget_.data())) {
        // The memo's textChanged handler sets Modified and calls Change() for this, so neither is
        // done here.
        te->insertPlainText(t);
    }
}

QString TCustomEdit::GetText() const {
    if (auto *le = LineEdit()) return le->text();
    return {};
}

void TCustomEdit::SetTextValue(const QString &t) {
    // The case is applied before the comparison: with ecUpperCase, setting "abc" over "ABC"
    // changes nothing and runs no OnChange. Modified is left alone, as it marks edits and not
    // assignments.
    QString v = charCase_ == ecUpperCase ? t.toUpper() : charCase_ == ecLowerCase ? t.toLower() : t;
    auto *le = LineEdit();
    if (!le) return;
    if (le->text() == v) return;
    le->setText(v);
    // A text shown, not typed (a read-only description), reads from its start
    // where it is longer than the edit.
    if (ReadOnly() || !Enabled()) le->setCursorPosition(0);
    Change();
}

void TCustomEdit::Change() {
    if (OnChange) OnChange(this);
}

void TCustomEdit::UserEdited() {
    if (charCase_ != ecNormal) {
        if (auto *le = LineEdit()) {
            // setText() sends the cursor to the end, so its place is kept. Typing "b" inside "AC"
            // gives "AbC" with the cursor at 2; the text becomes "ABC" and the cursor returns to
            // 2.
            int pos = le->cursorPosition();
            QString t = le->text();
            QString v = charCase_ == ecUpperCase ? t.toUpper() : t.toLower();
            if (v != t) {
                le->setText(v);
                le->setCursorPosition(pos);
            }
        }
    }
    Modified = true;
    Change();
}

void TCustomEdit::ApplyStyle() { TWinControl::ApplyStyle(); }

TEdit::TEdit(TComponent *AOwner) : TCustomEdit(AOwner, new QLineEdit) {}

// ---------------------------------------------------------------- masks

namespace {
// The platform's mask ("!99/99/9999;1;_") in Qt's input-mask form.
QString qtMask(const QString &mask, bool &saveLiterals) {
    // Literals count as part of the value unless the second field is "0"; a mask without that
    // field keeps them.
    saveLiterals = true;
    if (mask.isEmpty()) return {};
    QStringList parts = mask.split(QLatin1Char(';'));
    QString m = parts[0];
    if (parts.size() > 1) saveLiterals = parts[1] != QLatin1String("0");
    // A missing or empty third field gives the underscore as the blank.
    QChar blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2][0] : QLatin1Char('_');
    QString out;
    for (int i = 0; i < m.size(); ++i) {
        QChar c = m[i];
        switch (c.unicode()) {
        // The two notations swap these digits: here 0 is a required digit and 9 an optional one,
        // in Qt the reverse. So "!99/99/9999;1;_" becomes "00/00/0000;_".
        case '0': out += QLatin1Char('9'); break;
        case '9': out += QLatin1Char('0'); break;
        case '#': out += QLatin1Char('#'); break;
        case 'L': out += QLatin1Char('A'); break;
        case 'l': out += QLatin1Char('a'); break;
        case 'A': out += QLatin1Char('N'); break;
        case 'a': out += QLatin1Char('n'); break;
        case 'C': out += QLatin1Char('X'); break;
        case 'c': out += QLatin1Char('x'); break;
        case '>': out += QLatin1Char('>'); break;
        case '<': out += QLatin1Char('<'); break;
        // Dropped, because in Qt's notation this sign would switch case conversion off.
        case '!': break;
        case '\\':
            // An escaped character is copied with its backslash and skipped, so it is not read as
            // a mask sign; a backslash at the very end is left out.
            if (i + 1 < m.size()) out += QLatin1Char('\\') + m[++i];
            break;
        default:
            // A literal that Qt would read as a mask sign gets a backslash: "B-99" becomes
            // "\B-00".
            if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\").contains(c)) out += QLatin1Char('\\');
            out += c;
        }
    }
    return out + QLatin1Char(';') + blank;
}
bool isMaskChar(QChar c) { return QStringLiteral("09#LlAaCc").contains(c); }
} // namespace

void TCustomMaskEdit::SetEditMask(const QString &m) {
    editMask_ = m;
    // The conversion also sets saveLiterals_, which GetText() relies on; an empty mask removes the
    // one in force.
    if (auto *le = LineEdit()) le->setInputMask(qtMask(m, saveLiterals_));
}

QString TCustomMaskEdit::EditText() const {
    if (auto *le = LineEdit()) return le->displayText();
    return {};
}

QString TCustomMaskEdit::GetText() const {
    auto *le = LineEdit();
    if (!le) return {};
    // With literals saved, or with no mask, Qt's own text is the value.
    if (editMask_.isEmpty() || saveLiterals_) return le->text();
    // Only the characters typed into the mask's positions.
    QString m = editMask_.section(QLatin1Char(';'), 0, 0).remove(QLatin1Char('!'));
    // The displayed text still has its blanks, so it can be walked in step with the mask; text()
    // leaves them out and the positions would shift.
    QString shown = le->displayText();
    QString out;
    int j = 0;
    for (int i = 0; i < m.size() && j < shown.size(); ++i) {
        QChar c = m[i];
        // Case signs take no place on the screen, so only the mask index moves on.
        if (c == QLatin1Char('>') || c == QLatin1Char('<')) continue;
        if (c == QLatin1Char('\\')) {
            // An escaped literal is two characters in the mask but one on the screen.
            ++i;
            ++j;
            continue;
        }
        const QString blankPart = le->inputMask().section(QLatin1Char(';'), 1, 1);
        // When the Qt mask names no blank, a space counts as one.
        const QChar blank = blankPart.isEmpty() ? QLatin1Char(' ') : blankPart.at(0);
        // Keeps what was typed and drops literals and blanks. Under "99/99/9999;0;_", "01/02/2024"
        // gives "01022024", and a lone 1 followed by blanks gives "1".
        if (isMaskChar(c) && shown[j] != blank)
            out += shown[j];
        ++j;
    }
    return out.trimmed();
}

TMaskEdit::TMaskEdit(TComponent *AOwner) : TCustomMaskEdit(AOwner, new QLineEdit) {}

// ---------------------------------------------------------------- memos

TCustomMemo::TCustomMemo(TComponent *AOwner) : TCustomEdit(AOwner, new QPlainTextEdit) {
    auto *te = TextEdit();
    te->resize(185, 89);
    te->setTabChangesFocus(true);
    QObject::connect(te, &QPlainTextEdit::textChanged, te, [this] {
        // Qt sends textChanged for setPlainText() too, so the flag tells the memo's own writes
        // from the user's.
        if (syncing_) return;
        Dispatcher::Run(this, [this] {
            // The line list is refreshed first, so that OnChange handlers already read the new
            // lines.
            syncLines();
            UserEdited();
        });
    });
    // The other direction: a change made to the list is written to the widget, unless the list is
    // itself being filled from the widget.
    lines_.OnChange = [this] {
        if (syncing_) return;
        SetTextValue(lines_.List().join(QLatin1Char('\n')));
    };
}

QPlainTextEdit *TCustomMemo::TextEdit() const { return qobject_cast<QPlainTextEdit *>(widget_.data()); }

void TCustomMemo::SetReadOnly(bool r) {
    TCustomEdit::SetReadOnly(r);
    // The base class sets the flag and the style but finds no line edit here, so the memo's widget
    // is set separately.
    if (auto *te = TextEdit()) te->setReadOnly(r);
}

QString TCustomMemo::GetText() const {
    auto *te = TextEdit();
    // Callers see lines parted by CR LF while Qt holds a plain LF; SetTextValue converts back.
    return te ? te->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")) : QString();
}

void TCustomMemo::SetTextValue(const QString &t) {
    auto *te = TextEdit();
    if (!te) return;
    QString v = t;
    v.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Compared after the line breaks are made alike, so writing back what GetText() returned does
    // not count as a change.
    if (te->toPlainText() == v) return;
    // The flag covers both the widget and the list, so neither handler answers and Change() runs
    // once, after the two agree.
    syncing_ = true;
    te->setPlainText(v);
    syncLines();
    syncing_ = false;
    Change();
}

void TCustomMemo::syncLines() {
    // The former value is kept because SetTextValue calls this with the flag already raised and
    // still needs it raised afterwards.
    bool was = syncing_;
    syncing_ = true;
    QString t = TextEdit()->toPlainText();
    // Splitting an empty text would give one empty line; an empty memo has none.
    QStringList l = t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    lines_.Assign(l);
    syncing_ = was;
}

void TCustomMemo::ApplyStyle() { TCustomEdit::ApplyStyle(); }

// ---------------------------------------------------------------- labels

TCustomLabel::TCustomLabel(TComponent *AOwner) : TGraphicControl(AOwner, new QLabel) {
    widget_->resize(65, 17);
    ParentColor = true;
}

void TCustomLabel::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    auto *l = static_cast<QLabel *>(widget_.data());
    l->setText(StripAmpersand(c));
    // WordWrap is read here, so a change to it reaches the widget with the next caption.
    l->setWordWrap(WordWrap);
    AdjustSize();
}

void TCustomLabel::AdjustSize() {
    auto *l = qobject_cast<QLabel *>(widget_.data());
    if (!l || !AutoSize || WordWrap) return;
    // At least one line of text high, so an empty caption does not flatten the label.
    QSize s = l->sizeHint().expandedTo(QSize(0, l->fontMetrics().height()));
    const QRect g = l->geometry();
    // An aligned label keeps the side its alignment gives it.
    if (Align() == alClient) return;
    if (Align() == alTop || Align() == alBottom) s.setWidth(g.width());
    if (Align() == alLeft || Align() == alRight) s.setHeight(g.height());
    // Stops here when nothing changes, so the parent is not asked to align its controls again
    // without need.
    if (s == g.size()) return;
    // A right-justified label grows to the left and keeps its right edge. QRect::right() is the
    // last pixel inside, hence the + 1: at left 100 and width 50, a new width of 30 gives 149 + 1
    // - 30 = 120.
    const int left = alignment_ == taRightJustify ? g.right() + 1 - s.width() : g.left();
    l->setGeometry(left, g.top(), s.width(), s.height());
    if (Align() != alNone && Parent()) Parent()->AlignControls();
}

void TCustomLabel::SetAlignment(TAlignment a) {
    alignment_ = a;
    static_cast<QLabel *>(widget_.data())
        ->setAlignment(a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
}

void TCustomLabel::ApplyStyle() {
    TControl::ApplyStyle();
    // The label paints its own background only when it is neither transparent nor taking its
    // parent's colour.
    if (widget_) widget_->setAutoFillBackground(!Transparent && !ParentColor);
    // A new font changes the room the text needs, so the size is worked out again.
    AdjustSize();
}

// ---------------------------------------------------------------- buttons

TButton::TButton(TComponent *AOwner) : TButtonControl(AOwner, new QPushButton) {
    auto *b = static_cast<QPushButton *>(widget_.data());
    b->resize(75, 25);
    // Keeps Qt from making a focused button the one that Enter presses in a dialog.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { Dispatcher::Run(this, [this] { Click(); }); });
}

void TButton::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    detail::SetMnemonicText(static_cast<QPushButton *>(widget_.data()), c);
}

void TButton::Click() {
    // The form's result is set before the click is carried out, so whatever the click runs can
    // still replace it, for instance to keep the form open.
    if (TCustomForm *f = ParentForm()) f->SetModalResult(ModalResult);
    TControl::Click();
}

void TBitBtn::SetGlyph(const QString &resourceOrFile) {
    static_cast<QPushButton *>(widget_.data())->setIcon(QIcon(resourceOrFile));
}

TSpeedButton::TSpeedButton(TComponent *AOwner) : TGraphicControl(AOwner, new QToolButton) {
    auto *b = static_cast<QToolButton *>(widget_.data());
    // A click leaves the focus in the control that had it.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->resize(23, 22);
    ParentColor = true;
    QObject::connect(b, &QToolButton::clicked, b, [this] { Dispatcher::Run(this, [this] { Click(); }); });
}

void TSpeedButton::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    detail::SetMnemonicText(static_cast<QToolButton *>(widget_.data()), c);
}

void TSpeedButton::SetDown(bool d) {
    down_ = d;
    auto *b = static_cast<QToolButton *>(widget_.data());
    // Qt ignores setChecked() on a button that is not checkable, so this comes first. A button
    // outside any group is checkable only while it is down.
    b->setCheckable(GroupIndex != 0 || d);
    b->setChecked(d);
}

void TSpeedButton::SetLayout(TButtonLayout l) {
    layout_ = l;
    auto *b = static_cast<QToolButton *>(widget_.data());
    // Without an icon only the text is drawn, whatever the layout. Top and bottom glyphs both give
    // text under the icon, and the side layouts give text beside it.
    if (b->icon().isNull())
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else
        b->setToolButtonStyle(l == blGlyphTop || l == blGlyphBottom ? Qt::ToolButtonTextUnderIcon
                                                                    : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetGlyph(const QString &resourceOrFile) {
    static_cast<QToolButton *>(widget_.data())->setIcon(QIcon(resourceOrFile));
    // The button style depends on whether there is an icon, so the stored layout is applied again.
    SetLayout(layout_);
}

void TSpeedButton::Click() {
    // A disabled button does not click, even from a shortcut.
    if (!Enabled()) return;
    TControl::Click();
}

// ---------------------------------------------------------------- checks

TCustomCheckBox::TCustomCheckBox(TComponent *AOwner) : TButtonControl(AOwner, new QCheckBox) {
    auto *b = static_cast<QCheckBox *>(widget_.data());
    b->resize(97, 17);
    ParentColor = true;
    QObject::connect(b, &QCheckBox::clicked, b, [this, b](bool on) {
        // Qt has already flipped the box when this signal arrives, so a read-only box is redrawn
        // from state_.
        if (readOnly_) {
            showState();
            return;
        }
        // The state is stored before Toggled(), so handlers read the new value. SetState is not
        // used here, as it would call Click() itself.
        state_ = on ? cbChecked : cbUnchecked;
        (void)b;
        Dispatcher::Run(this, [this] { Toggled(); });
    });
}

void TCustomCheckBox::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    detail::SetMnemonicText(static_cast<QCheckBox *>(widget_.data()), c);
}

void TCustomCheckBox::showState() {
    auto *b = static_cast<QCheckBox *>(widget_.data());
    // Copies state_ to the widget without signals; callers decide whether a click follows.
    QSignalBlocker block(b);
    // Grey needs the third state, so it is switched on while the box is grey even when AllowGrayed
    // is off.
    b->setTristate(AllowGrayed || state_ == cbGrayed);
    b->setCheckState(state_ == cbChecked ? Qt::Checked : state_ == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TCustomCheckBox::SetChecked(bool c) { SetState(c ? cbChecked : cbUnchecked); }

void TCustomCheckBox::SetState(TCheckBoxState s) {
    // An unchanged state does nothing; a changed one runs Click() even when set from code, just as
    // a user's click does.
    if (state_ == s) return;
    state_ = s;
    showState();
    Click();
}

void TCustomCheckBox::Toggled() { Click(); }

TRadioButton::TRadioButton(TComponent *AOwner) : TButtonControl(AOwner, new QRadioButton) {
    auto *b = static_cast<QRadioButton *>(widget_.data());
    b->resize(113, 17);
    // Qt's own exclusion is off, because SetChecked unchecks the siblings and has to keep their
    // checked_ in step.
    b->setAutoExclusive(false);
    ParentColor = true;
    QObject::connect(b, &QRadioButton::clicked, b, [this, b] {
        QSignalBlocker block(b);
        // Without that exclusion, a click on a checked button would uncheck it, so the mark is put
        // back. If it was already checked the click ends here and no handler runs.
        b->setChecked(true);
        if (checked_) return;
        Dispatcher::Run(this, [this] { SetChecked(true); });
    });
}

void TRadioButton::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    detail::SetMnemonicText(static_cast<QRadioButton *>(widget_.data()), c);
}

void TRadioButton::SetChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    {
        auto *b = static_cast<QRadioButton *>(widget_.data());
        QSignalBlocker block(b);
        b->setChecked(c);
    }
    // A button being unchecked stops here, so the loop below goes one level deep and only the
    // newly checked button clicks.
    if (!c) return;
    // The group is made of the radio buttons directly on the same parent; buttons in another
    // container are independent.
    if (TWinControl *p = Parent()) {
        for (int i = 0; i < p->ControlCount(); ++i)
            if (auto *r = dynamic_cast<TRadioButton *>(p->Controls(i)); r && r != this) r->SetChecked(false);
    }
    // Runs last, when the siblings are already unchecked and handlers see a single choice.
    Click();
}

// ---------------------------------------------------------------- combos

TCustomComboBox::TCustomComboBox(TComponent *AOwner) : TWinControl(AOwner, new QComboBox) {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    cb->resize(145, 21);
    cb->setEditable(true);
    // Pressing Enter in the edit part must not add the typed text to the list.
    cb->setInsertPolicy(QComboBox::NoInsert);
    SetColor(clWindow);
    items_.OnChange = [this] { syncItems(); };
    // activated comes only from a user's choice, and also when the same item is chosen again.
    QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, [this](int) {
        Dispatcher::Run(this, [this] { UserSelected(); });
    });
    if (cb->lineEdit())
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [this] {
            Dispatcher::Run(this, [this] { UserTyped(); });
        });
}

void TCustomComboBox::syncItems() {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    // Refilling the list loses both the text and the index, so they are read first.
    QString text = cb->currentText();
    int idx = cb->currentIndex();
    QSignalBlocker block(cb);
    // The same items again (a list filled on every open) stay as they are.
    const QStringList &lista = items_.List();
    // With ItemGrey set the list is always refilled, so that grey marks from an earlier fill do
    // not stay on items that no longer have them.
    bool iguais = !ItemGrey && cb->count() == lista.size();
    for (int i = 0; iguais && i < lista.size(); ++i)
        iguais = cb->itemText(i) == lista.at(i);
    if (!iguais) {
        cb->clear();
        cb->addItems(lista);
    }
    // an owner-drawn list paints the items its screen names in grey
    if (ItemGrey)
        for (int i = 0; i < items_.Count(); ++i)
            if (ItemGrey(i)) cb->setItemData(i, QColor(Qt::gray), Qt::ForegroundRole);
    if (style_ == csDropDownList) {
        // The choice is kept by position: index 4 becomes no choice when the new list has three
        // items.
        cb->setCurrentIndex(idx < items_.Count() ? idx : -1);
    } else {
        // Clearing the index empties the edit part, so the user's text is put back after it.
        cb->setCurrentIndex(-1);
        cb->setEditText(text);
    }
}

bool TCustomComboBox::ItemShownGrey(int i) const {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    return cb->itemData(i, Qt::ForegroundRole).value<QColor>() == QColor(Qt::gray);
}

int TCustomComboBox::ItemIndex() const {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    if (style_ != csDropDownList) {
        // The text decides, as the platform's edit part does.
        int i = cb->findText(cb->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
        return i;
    }
    return cb->currentIndex();
}

void TCustomComboBox::SetItemIndex(int i) {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    // Setting the index from code runs none of the combo's handlers; those belong to UserSelected
    // and UserTyped.
    QSignalBlocker block(cb);
    // An index outside the list clears the choice and any edit text.
    if (i < 0 || i >= items_.Count()) {
        cb->setCurrentIndex(-1);
        if (cb->isEditable()) cb->setEditText(QString());
    } else {
        cb->setCurrentIndex(i);
        if (cb->isEditable()) cb->setEditText(items_[i]);
    }
}

void TCustomComboBox::SetStyle(TComboBoxStyle s) {
    style_ = s;
    auto *cb = static_cast<QComboBox *>(widget_.data());
    // Only the plain list and the two owner-drawn styles lose the edit part. Qt drops the line
    // edit when editing is turned off and makes a new one when it returns.
    cb->setEditable(s != csDropDownList && s != csOwnerDrawFixed && s != csOwnerDrawVariable);
    if (cb->lineEdit())
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [this] {
            Dispatcher::Run(this, [this] { UserTyped(); });
        }, Qt::UniqueConnection);
    // A newly made line edit starts with Qt's default length, so the stored limit is applied
    // again.
    if (cb->lineEdit()) cb->lineEdit()->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TCustomComboBox::SetMaxLength(int m) {
    maxLength_ = m;
    auto *cb = static_cast<QComboBox *>(widget_.data());
    if (cb->lineEdit()) cb->lineEdit()->setMaxLength(m > 0 ? m : 32767);
}

void TCustomComboBox::SetReadOnly(bool r) {
    readOnly_ = r;
    auto *cb = static_cast<QComboBox *>(widget_.data());
    if (cb->lineEdit()) cb->lineEdit()->setReadOnly(r);
    // A read-only edit part would still let the user pick from the list, so the whole combo is
    // disabled too.
    cb->setEnabled(Enabled() && !r);
}

bool TCustomComboBox::DroppedDown() const { return static_cast<QComboBox *>(widget_.data())->view()->isVisible(); }
void TCustomComboBox::SetDroppedDown(bool d) {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    if (d) cb->showPopup(); else cb->hidePopup();
}

void TCustomComboBox::Clear() {
    items_.Clear();
    // Emptying the items keeps the text of an editable combo, so this call is needed to clear it
    // as well.
    SetItemIndex(-1);
}

QString TCustomComboBox::GetText() const { return static_cast<QComboBox *>(widget_.data())->currentText(); }

void TCustomComboBox::SetTextValue(const QString &t) {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    QSignalBlocker block(cb);
    if (cb->isEditable()) {
        // Text that is not in the list gives index -1 but is still shown. The index goes first,
        // because setting it overwrites the edit part.
        int i = cb->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        cb->setCurrentIndex(i);
        cb->setEditText(t);
    } else {
        // With no edit part the text can only select an item, here ignoring case; a text not found
        // leaves nothing selected.
        cb->setCurrentIndex(cb->findText(t, Qt::MatchFixedString));
    }
}

void TCustomComboBox::Change() {
    if (OnChange) OnChange(this);
}

void TCustomComboBox::UserSelected() {
    // The order is Click, then OnSelect or, when that is not set, OnChange, then OnCloseUp. A
    // screen that sets OnSelect therefore gets no OnChange for a choice made in the list.
    Click();
    if (OnSelect)
        OnSelect(this);
    else
        Change();
    if (OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::UserTyped() { Change(); }

void TCustomComboBox::ApplyStyle() { TWinControl::ApplyStyle(); }

TListBox::TListBox(TComponent *AOwner) : TWinControl(AOwner, new QListWidget) {
    widget_->resize(121, 97);
    SetColor(clWindow);
    items_.OnChange = [this] { syncItems(); };
    auto *lw = static_cast<QListWidget *>(widget_.data());
    QObject::connect(lw, &QListWidget::itemClicked, lw, [this] { Dispatcher::Run(this, [this] { Click(); }); });
}
void TListBox::syncItems() {
    auto *lw = static_cast<QListWidget *>(widget_.data());
    // The list is rebuilt from nothing, so selection and current row are lost on any change of
    // items.
    lw->clear();
    lw->addItems(items_.List());
    // MultiSelect is read here, so it takes effect with the next change of the items.
    lw->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}
int TListBox::ItemIndex() const { return static_cast<QListWidget *>(widget_.data())->currentRow(); }
void TListBox::SetItemIndex(int i) { static_cast<QListWidget *>(widget_.data())->setCurrentRow(i); }
bool TListBox::Selected(int i) const {
    auto *it = static_cast<QListWidget *>(widget_.data())->item(i);
    // item() is null outside the list, which counts as not selected.
    return it && it->isSelected();
}
void TListBox::SetSelected(int i, bool s) {
    if (auto *it = static_cast<QListWidget *>(widget_.data())->item(i)) it->setSelected(s);
}

// ---------------------------------------------------------------- containers

TCustomPanel::TCustomPanel(TComponent *AOwner) : TCustomControl(AOwner, new QLabel) {
    auto *l = static_cast<QLabel *>(widget_.data());
    l->setAlignment(Qt::AlignCenter);
    l->resize(185, 41);
    l->setAutoFillBackground(true);
    SetTabStop(false);
    // A virtual call made in a constructor stays in this class, so a derived ApplyStyle does not
    // run yet.
    ApplyStyle();
}

void TCustomPanel::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    static_cast<QLabel *>(widget_.data())->setText(StripAmpersand(c));
}

void TCustomPanel::SetBevelOuter(TBevelCut b) {
    BevelOuter = b;
    ApplyStyle();
}

void TCustomPanel::ApplyStyle() {
    TControl::ApplyStyle();
    if (auto *l = qobject_cast<QLabel *>(widget_.data())) {
        l->setAutoFillBackground(true);
        // Only bvNone removes the frame; of the other values bvLowered looks sunken and the rest
        // raised.
        l->setFrameShape(BevelOuter == bvNone ? QFrame::NoFrame : QFrame::Panel);
        l->setFrameShadow(BevelOuter == bvLowered ? QFrame::Sunken : QFrame::Raised);
    }
}

TCustomGroupBox::TCustomGroupBox(TComponent *AOwner) : TCustomControl(AOwner, new QGroupBox) {
    widget_->resize(185, 105);
    SetTabStop(false);
    ParentColor = true;
}

void TCustomGroupBox::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    static_cast<QGroupBox *>(widget_.data())->setTitle(StripAmpersand(c));
    // The buttons of a radio group are placed under the title, so they are laid out again with it.
    if (auto *g = dynamic_cast<TCustomRadioGroup *>(this)) g->ArrangeButtons();
}

TCustomRadioGroup::TCustomRadioGroup(TComponent *AOwner) : TCustomGroupBox(AOwner) {
    SetTabStop(true);
    items_.OnChange = [this] { rebuild(); };
}

void TCustomRadioGroup::rebuild() {
    // Buttons are made anew on each change of items or columns, so pointers to them do not last.
    for (QWidget *b : buttons_) delete b;
    buttons_.clear();
    auto *g = static_cast<QGroupBox *>(widget_.data());
    int n = items_.Count();
    for (int i = 0; i < n; ++i) {
        auto *b = new QRadioButton(StripAmpersand(items_[i]), g);
        // Exclusion is handled through itemIndex_, which also allows a group with nothing chosen.
        b->setAutoExclusive(false);
        b->setChecked(i == itemIndex_);
        b->setEnabled(Enabled() && !readOnly_);
        b->show();
        QObject::connect(b, &QRadioButton::clicked, b, [this, i] {
            // Qt has already toggled the clicked button, so the marks are first put back to
            // itemIndex_. With item 0 chosen and a click on 2, item 0 is marked again and
            // UserPicked(2) then moves the choice; a read-only group stops in between.
            for (size_t k = 0; k < buttons_.size(); ++k) {
                QSignalBlocker block(buttons_[k]);
                static_cast<QRadioButton *>(buttons_[k])->setChecked(int(k) == itemIndex_);
            }
            if (readOnly_) return;
            Dispatcher::Run(this, [this, i] { UserPicked(i); });
        });
        buttons_.push_back(b);
    }
    // A choice past the end of the new list is dropped without running a handler.
    if (itemIndex_ >= n) itemIndex_ = -1;
    ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
    auto *g = static_cast<QGroupBox *>(widget_.data());
    const int n = int(buttons_.size());
    if (!g || !n) return;
    // As the platform arranges them: columns share the width inside the
    // frame, rows share the height under the title.
    const int cols = std::max(1, columns_);
    // Rounds up: five buttons in two columns give (5 + 2 - 1) / 2 = 3 rows, so the first column
    // takes three and the second two.
    const int rows = (n + cols - 1) / cols;
    const int text = g->fontMetrics().height();
    const int width = std::max(1, (g->width() - 10) / cols);
    // Never less than one pixel a row, however low the box is.
    const int room = std::max(rows, g->height() - text - 5);
    const int height = room / rows;
    // Pixels left over by the division are shared above and below. For a height of 105, a text
    // height of 13 and three rows: room 87, rows of 29, first row at 14.
    const int top = text + 1 + (room % rows) / 2;
    for (int i = 0; i < n; ++i)
        buttons_[size_t(i)]->setGeometry(8 + (i / rows) * width, top + (i % rows) * height, width, height);
}

void TCustomRadioGroup::SetItemIndex(int i) {
    // An index outside the list means no choice.
    if (i < -1 || i >= items_.Count()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    for (size_t k = 0; k < buttons_.size(); ++k) {
        QSignalBlocker block(buttons_[k]);
        static_cast<QRadioButton *>(buttons_[k])->setChecked(int(k) == i);
    }
    // OnChange also runs when the choice is cleared, Click() only when there is one. Both happen
    // for a choice made by code as well as by the user.
    if (OnChange) OnChange(this);
    if (i >= 0) Click();
}

void TCustomRadioGroup::UserPicked(int i) { SetItemIndex(i); }

void TCustomRadioGroup::SetColumns(int c) {
    columns_ = std::max(1, c);
    rebuild();
}

void TCustomRadioGroup::SetReadOnly(bool r) {
    readOnly_ = r;
    // Buttons made later get the same test in rebuild(), so the two must agree.
    for (QWidget *b : buttons_) b->setEnabled(Enabled() && !r);
}

TBevel::TBevel(TComponent *AOwner) : TGraphicControl(AOwner, new QFrame) {
    auto *f = static_cast<QFrame *>(widget_.data());
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->resize(50, 50);
}

TImage::TImage(TComponent *AOwner) : TGraphicControl(AOwner, new QLabel) {
    widget_->resize(105, 105);
    ParentColor = true;
}

bool TImage::LoadFromFile(const QString &file) {
    QPixmap p;
    // A file that cannot be read leaves the present picture in place.
    if (!p.load(file)) return false;
    auto *l = static_cast<QLabel *>(widget_.data());
    // Stretch is read when a picture is loaded; setting it later shows with the next one.
    l->setScaledContents(Stretch);
    l->setPixmap(p);
    return true;
}

bool TImage::LoadFromData(const QByteArray &bytes) {
    auto *l = static_cast<QLabel *>(widget_.data());
    // No bytes means no picture and counts as success, while bytes that are not an image return
    // false and leave the old picture.
    if (bytes.isEmpty()) {
        l->clear();
        return true;
    }
    QPixmap p;
    if (!p.loadFromData(bytes)) return false;
    l->setScaledContents(Stretch);
    l->setPixmap(p);
    return true;
}

void TImage::Clear() { static_cast<QLabel *>(widget_.data())->clear(); }
bool TImage::Empty() const { return static_cast<QLabel *>(widget_.data())->pixmap().isNull(); }
QByteArray TImage::SaveToData(const char *format) const {
    QByteArray out;
    QPixmap p = static_cast<QLabel *>(widget_.data())->pixmap();
    // Without a picture the result is an empty array, which LoadFromData in turn reads as no
    // picture.
    if (p.isNull()) return out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    p.save(&buf, format);
    return out;
}

// ---------------------------------------------------------------- pages

TTabSheet::TTabSheet(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
    SetTabStop(false);
    ParentColor = true;
}

TTabSheet::~TTabSheet() {
    if (pageControl_) pageControl_->removePage(this);
}

void TTabSheet::SetPageControl(TPageControl *p) {
    if (p == pageControl_) return;
    if (pageControl_) pageControl_->removePage(this);
    // Set before addPage(), because that may activate the sheet, and SetActivePage refuses a sheet
    // that does not point to its control.
    pageControl_ = p;
    if (p) p->addPage(this);
}

void TTabSheet::SetParent(TWinControl *parent) {
    // A page control as parent means joining its pages; any other parent first takes the sheet out
    // of them.
    if (auto *pc = dynamic_cast<TPageControl *>(parent)) {
        SetPageControl(pc);
        return;
    }
    if (pageControl_) SetPageControl(nullptr);
    TWinControl::SetParent(parent);
}

void TTabSheet::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    if (pageControl_) pageControl_->syncTabs();
}

void TTabSheet::SetTabVisible(bool v) {
    tabVisible_ = v;
    if (pageControl_) pageControl_->syncTabs();
}

int TTabSheet::PageIndex() const {
    if (!pageControl_) return -1;
    auto &l = pageControl_->pages_;
    return int(std::find(l.begin(), l.end(), this) - l.begin());
}

int TTabSheet::TabIndex() const {
    // Counts only the visible tabs before this one. With the second of three pages hidden, the
    // third has page index 2 and tab index 1; a hidden page gives -1.
    if (!pageControl_ || !tabVisible_) return -1;
    int n = 0;
    for (TTabSheet *p : pageControl_->pages_) {
        if (p == this) return n;
        if (p->tabVisible_) ++n;
    }
    return -1;
}

namespace {
// Tabs as wide as the platform draws them: the caption and five pixels each
// side (the toolkit's own style pads them more than twice as much).
class TabStyle : public QProxyStyle {
public:
    // Named rather than passed, so the proxy gets a base style of its own and does not take over
    // the application's.
    TabStyle() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override {
        if (m == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};
QStyle *tabStyle() {
    // One style serves all page controls. setStyle() does not take ownership, so the application
    // is its parent, and the guarded pointer turns null with it, so a later application gets a new
    // one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new TabStyle;
        style->setParent(qApp);
    }
    return style;
}
} // namespace

TPageControl::TPageControl(TComponent *AOwner) : TWinControl(AOwner, new QTabWidget) {
    auto *t = static_cast<QTabWidget *>(widget_.data());
    t->resize(289, 193);
    t->tabBar()->setStyle(tabStyle());
    QObject::connect(t, &QTabWidget::currentChanged, t, [this](int i) {
        // Qt also sends currentChanged while tabs are inserted, moved or selected by code; only
        // the user's choice goes on.
        if (syncing_) return;
        Dispatcher::Run(this, [this, i] { userChose(i); });
    });
}

TPageControl::~TPageControl() {
    // Sheets may outlive the control, and their destructors would otherwise call removePage() on
    // it.
    for (TTabSheet *p : pages_) p->pageControl_ = nullptr;
    pages_.clear();
    active_ = nullptr;
}

void TPageControl::addPage(TTabSheet *p) {
    pages_.push_back(p);
    // The sheet's widget lives in the tab widget, not as a plain child.
    if (p->Parent() != this) {
        // Qualified, because the sheet's own SetParent would lead back to SetPageControl.
        p->TControl::SetParent(this);
    }
    // The tab must exist before the sheet can be made current; the first sheet added becomes the
    // active one.
    syncTabs();
    if (!active_) SetActivePage(p);
}

void TPageControl::removePage(TTabSheet *p) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), p), pages_.end());
    // When the active sheet leaves, the first remaining one takes over, without OnHide or OnShow.
    if (active_ == p) active_ = pages_.empty() ? nullptr : pages_.front();
    syncTabs();
}

void TPageControl::syncTabs() {
    auto *t = static_cast<QTabWidget *>(widget_.data());
    syncing_ = true;
    // Brings the tabs into the order of pages_ from left to right, so the places before i are
    // already final. Tabs of removed sheets are pushed to the end, where the loop after this one
    // takes them off.
    for (size_t i = 0; i < pages_.size(); ++i) {
        QWidget *w = pages_[i]->Widget();
        int at = t->indexOf(w);
        if (at < 0) {
            t->insertTab(int(i), w, StripAmpersand(pages_[i]->Caption()));
        } else {
            if (at != int(i)) t->tabBar()->moveTab(at, int(i));
            t->setTabText(int(i), StripAmpersand(pages_[i]->Caption()));
        }
        t->setTabVisible(int(i), pages_[i]->TabVisible());
    }
    while (t->count() > int(pages_.size())) t->removeTab(t->count() - 1);
    // Inserting and removing may have changed the current tab, so the active sheet is selected
    // again before the flag drops.
    if (active_) t->setCurrentWidget(active_->Widget());
    syncing_ = false;
}

void TPageControl::SetActivePage(TTabSheet *p) {
    // A sheet of another control is ignored.
    if (p && p->pageControl_ != this) return;
    if (p == active_) return;
    TTabSheet *old = active_;
    // Stored before the handlers run, so OnHide and OnShow already see the new page. OnChanging
    // and OnChange are left to the callers that need them.
    active_ = p;
    auto *t = static_cast<QTabWidget *>(widget_.data());
    syncing_ = true;
    if (p) t->setCurrentWidget(p->Widget());
    syncing_ = false;
    if (old && old->OnHide) old->OnHide(old);
    if (p && p->OnShow) p->OnShow(p);
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int i) {
    // An index outside the list leaves no active page.
    SetActivePage(i >= 0 && i < PageCount() ? pages_[size_t(i)] : nullptr);
}

int TPageControl::TabIndex() const { return active_ ? active_->TabIndex() : -1; }

void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible) {
    int n = PageCount();
    if (!n) return;
    int start = std::max(0, ActivePageIndex());
    for (int k = 1; k <= n; ++k) {
        // The second addition of n keeps the index positive when going back: with three pages and
        // start 0, -1 % 3 is -1, and -1 + 3 gives 2, the last page.
        int i = ((GoForward ? start + k : start - k) % n + n) % n;
        if (!CheckTabVisible || pages_[size_t(i)]->TabVisible()) {
            bool allow = true;
            // Asked once, for the first page that qualifies; a refusal ends the search instead of
            // trying the next.
            if (OnChanging) OnChanging(this, allow);
            if (!allow) return;
            SetActivePageIndex(i);
            if (OnChange) OnChange(this);
            return;
        }
    }
}

void TPageControl::userChose(int index) {
    auto *t = static_cast<QTabWidget *>(widget_.data());
    TTabSheet *p = nullptr;
    for (TTabSheet *s : pages_)
        if (s->Widget() == t->widget(index)) p = s;
    // Returns when the tab shown is the active page already, so no handler runs.
    if (p == active_) return;
    bool allow = true;
    try {
        if (OnChanging) OnChanging(this, allow);
    } catch (...) {
        allow = false;
        // Qt has already switched tabs, so they are put back to active_ before the exception goes
        // on to the Dispatcher; a plain refusal below does the same.
        syncTabs();
        throw;
    }
    if (!allow) {
        syncTabs();
        return;
    }
    SetActivePage(p);
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------- toolbar

TToolBar::TToolBar(TComponent *AOwner) : TWinControl(AOwner, new QWidget) {
    widget_->setAutoFillBackground(true);
    widget_->resize(150, 29);
    SetTabStop(false);
}

// ---------------------------------------------------------------- progress

TProgressBar::TProgressBar(TComponent *AOwner) : TWinControl(AOwner, new QProgressBar) {
    widget_->resize(150, 17);
    SetTabStop(false);
    show();
}
void TProgressBar::SetMin(int v) {
    min_ = v;
    // The upper end is pushed along so that min_ never exceeds max_, which std::clamp requires. In
    // a range of 0 to 100, SetMin(150) gives 150 to 150 and moves the position to 150.
    if (max_ < min_) max_ = min_;
    SetPosition(position_);
}
void TProgressBar::SetMax(int v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetPosition(position_);
}
void TProgressBar::SetPosition(int v) {
    // Values outside the range stop at its ends: 120 in 0 to 100 becomes 100.
    position_ = std::clamp(v, min_, max_);
    show();
}
void TProgressBar::show() {
    auto *p = static_cast<QProgressBar *>(widget_.data());
    p->setRange(min_, max_);
    p->setValue(position_);
}

TStatusBar::TStatusBar(TComponent *AOwner) : TWinControl(AOwner, new QLabel) {
    widget_->resize(200, 19);
    SetTabStop(false);
    SetAlign(alBottom);
}
void TStatusBar::SetSimpleText(const QString &t) {
    simpleText_ = t;
    show();
}
void TStatusBar::SetPanelCount(int n) {
    // A negative count is taken as zero; panels that remain keep their text.
    panels_.resize(size_t(std::max(0, n)));
    show();
}
void TStatusBar::SetPanelText(int i, const QString &t) {
    if (i < 0) return;
    // Writing past the end adds empty panels up to that one, so index 2 on an empty bar makes
    // three. A negative index is ignored.
    if (size_t(i) >= panels_.size()) panels_.resize(size_t(i) + 1);
    panels_[size_t(i)] = t;
    show();
}
void TStatusBar::show() {
    QString t = simpleText_;
    // The panels share one label, so "A" and "B" show as "A   |   B". SimplePanel is read here and
    // takes effect at the next redraw.
    if (!SimplePanel) {
        QStringList l;
        for (const QString &p : panels_) l << p;
        t = l.join(QStringLiteral("   |   "));
    }
    static_cast<QLabel *>(widget_.data())->setText(t);
}

// ---------------------------------------------------------------- timers

TTimer::TTimer(TComponent *AOwner) : TComponent(AOwner), timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Tick(); });
    restart();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::SetEnabled(bool e) {
    enabled_ = e;
    restart();
}
void TTimer::SetInterval(int ms) {
    interval_ = ms;
    restart();
}
void TTimer::restart() {
    timer_->stop();
    // Each change of setting starts the interval from the beginning. An interval of zero or less
    // keeps the timer stopped, where Qt would fire at every turn of the event loop.
    if (enabled_ && interval_ > 0) timer_->start(interval_);
}
void TTimer::Tick() {
    Dispatcher::Run(this, [this] {
        if (OnTimer) OnTimer(this);
    });
}

// ---------------------------------------------------------------- dates

namespace {
// A click in a date selects the part under the pointer (day, month, year),
// so digits typed next replace it as they do after an arrow key.
class SectionOnClick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override {
        // Returning false lets the widget handle the event as usual; the filter only adds to it.
        if (e->type() != QEvent::MouseButtonRelease) return false;
        auto *d = qobject_cast<QDateTimeEdit *>(o);
        // The event may come from the line edit inside the date edit, so its parent is tried too.
        if (!d && o->parent()) d = qobject_cast<QDateTimeEdit *>(o->parent());
        if (!d) return false;
        // the press has put the cursor, and with it the current part, under the pointer
        auto *le = d->findChild<QLineEdit *>();
        const QDateTimeEdit::Section s = d->currentSection();
        // A selection the user has just dragged is left as it is.
        if (s != QDateTimeEdit::NoSection && !(le && le->hasSelectedText())) d->setSelectedSection(s);
        return false;
    }
};
} // namespace

TDateTimePicker::TDateTimePicker(TComponent *AOwner) : TWinControl(AOwner, new QDateTimeEdit) {
    auto *d = static_cast<QDateTimeEdit *>(widget_.data());
    // Child of the date edit, so it is destroyed with it.
    auto *clique = new SectionOnClick(d);
    d->installEventFilter(clique);
    // Clicks on the text reach the inner line edit and not the date edit, so both are watched.
    if (auto *le = d->findChild<QLineEdit *>()) le->installEventFilter(clique);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Set before the signal is connected, so the starting date does not count as a change.
    d->setDate(QDate::currentDate());
    d->resize(186, 21);
    SetColor(clWindow);
    QObject::connect(d, &QDateTimeEdit::dateTimeChanged, d, [this] {
        Dispatcher::Run(this, [this] {
            if (OnChange) OnChange(this);
        });
    });
}

QDateTime TDateTimePicker::DateTime() const { return static_cast<QDateTimeEdit *>(widget_.data())->dateTime(); }
void TDateTimePicker::SetDateTime(const QDateTime &v) {
    auto *d = static_cast<QDateTimeEdit *>(widget_.data());
    // dateTimeChanged also comes from setDateTime(), so it is blocked and OnChange stays for the
    // user's edits.
    QSignalBlocker block(d);
    d->setDateTime(v);
}
QDate TDateTimePicker::Date() const { return DateTime().date(); }
// The time part is carried over, as SetTime carries over the date.
void TDateTimePicker::SetDate(const QDate &v) { SetDateTime(QDateTime(v, Time())); }
QTime TDateTimePicker::Time() const { return DateTime().time(); }
void TDateTimePicker::SetTime(const QTime &v) { SetDateTime(QDateTime(Date(), v)); }
void TDateTimePicker::SetKind(TDateTimeKind k) {
    // Only the display format changes; any kind other than dtkDate shows the time.
    kind_ = k;
    static_cast<QDateTimeEdit *>(widget_.data())
        ->setDisplayFormat(k == dtkDate ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("HH:mm:ss"));
}

} // namespace ui
