// Internals shared by the screens layer's sources.
#pragma once

#include <QString>

class QWidget;

class QAbstractButton;

namespace ui {
class TControl;
class TWinControl;
class TCustomForm;
}

namespace ui::detail {

// The widget property under which this copy of the layer keeps a widget's
// control.
const char *ControlProperty();

// Installs, once, the application-wide filter that routes keys, double
// clicks, context menus and resizes to the controls, and the focus listener.
void EnsureGlue();
// > 0 while the layer passes a key on to the widget itself.
extern int keyGuard;
// > 0 while the layer moves the Qt focus itself.
extern int focusGuard;
void SetQtFocus(QWidget *w);
// "&Sair" -> "Sair" ("&&" keeps one "&").
QString StripAmpersand(const QString &s);
// A caption on a button with its "&" letter underlined; the letter is
// handled by the form's own mnemonic walk, never by a toolkit shortcut.
void SetMnemonicText(QAbstractButton *b, const QString &caption);
// The accelerator letter of a caption (upper case), or a null char.
QChar MnemonicOf(const QString &s);
// The focusable control a widget belongs to.
TWinControl *FocusTargetOf(QWidget *w);
// Called by the dispatcher after an outermost handler: ends modal forms
// whose result was set.
void CheckModalForms();
void ForgetControl(TWinControl *c);
// The window a message or dialog belongs over: the innermost modal form
// showing, else the active form, else the toolkit's active window.
QWidget *DialogParent();
// The caption of the module's own messages: the application's title, else
// the name of the module (the library, or the program) this layer is in.
QString ModuleCaption();

} // namespace ui::detail
