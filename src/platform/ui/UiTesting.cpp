/*
 * Plays a user's input into the controls for tests. Keys are sent as press and release events to
 * the control's widget, and sendEvent delivers them before it returns, so a test can check the
 * outcome without waiting. Clicks go through Qt for button widgets and through the dispatcher for
 * other controls, and a focus move tells the form before the widget.
 */
#include "platform/ui/UiTesting.h"

#include "platform/ui/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui::user {

namespace {
QWidget *keyTarget(TControl *c) {
    QWidget *w = c->Widget();
    // An editable combo takes its typing in the inner line edit; one that is not editable has none
    // and gets the keys itself.
    if (auto *cb = qobject_cast<QComboBox *>(w); cb && cb->lineEdit()) return cb->lineEdit();
    return w;
}
} // namespace

void Key(TControl *c, int qtKey, Qt::KeyboardModifiers mods, const QString &text) {
    QWidget *w = keyTarget(c);
    if (!w) return;
    QString t = text;
    if (t.isEmpty()) {
        if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) t = QStringLiteral("\r");
        else if (qtKey == Qt::Key_Escape) t = QString(QChar(27));
        else if (qtKey == Qt::Key_Backspace) t = QString(QChar(8));
        else if (qtKey == Qt::Key_Tab) t = QStringLiteral("\t");
    }
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, t);
    QApplication::sendEvent(w, &press);
    QPointer<QWidget> alive = w;
    if (!alive) return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, t);
    QApplication::sendEvent(w, &release);
}

void Type(TControl *c, const QString &text) {
    for (QChar ch : text) {
        // Qt's codes for Latin letters and digits equal the upper-case character: 'a' becomes
        // 0x41, Qt::Key_A. The text still carries the character as typed.
        int key = ch.toUpper().unicode();
        if (ch == QLatin1Char('-')) key = Qt::Key_Minus;
        Key(c, key, Qt::NoModifier, QString(ch));
    }
}

void Click(TControl *c) {
    if (auto *b = qobject_cast<QAbstractButton *>(c->Widget())) {
        b->click();
        return;
    }
    Dispatcher::Run(c, [c] { c->Click(); });
}

void Focus(TWinControl *c) {
    TCustomForm *f = c->ParentForm();
    if (!f) return;
    Dispatcher::Run(c, [f, c] { f->FocusMovedBySystem(c); });
    if (c->Widget()) c->Widget()->setFocus();
}

} // namespace ui::user
