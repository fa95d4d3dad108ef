// Forms, the application object and the event dispatcher.
#pragma once

#include "platform/ui/Controls.h"

#include <exception>

namespace ui {

class TMainMenu;
class TPopupMenu;

// ---------------------------------------------------------------- results

enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
             mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11 };
using TModalResult = int;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter, poMainFormCenter,
                 poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

using TCloseEvent = std::function<void(TObject *Sender, TCloseAction &Action)>;
using TCloseQueryEvent = std::function<void(TObject *Sender, bool &CanClose)>;

// The "next dialog control" message of Perform.
constexpr unsigned WM_NEXTDLGCTL = 0x0028;

// ---------------------------------------------------------------- dispatcher

// Every handler that the system (a click, a key, a focus move, a timer)
// starts runs through Run: at the outermost level Abort ends the action
// silently and any other exception goes to Application->OnException (or the
// default error box). Handlers started from a handler's own code (Click(),
// SetFocus()) let exceptions reach that code, as the platform does.
class Dispatcher {
public:
    // True when the handler ended normally.
    static bool Run(TObject *Sender, const std::function<void()> &handler);
    // Nesting depth of handlers started by the system.
    static int Depth();
    // A nested event loop (modal form, dialog, ProcessMessages) starts a new
    // outermost level for the events it delivers.
    class NestedLoop {
    public:
        NestedLoop();
        ~NestedLoop();

    private:
        int saved_;
        int savedKey_;
    };
    // Reports an exception the way the outermost level would.
    static void Report(TObject *Sender, std::exception_ptr e);
};

// ---------------------------------------------------------------- forms

namespace detail {
void ForgetControl(TWinControl *c);
}

class TCustomForm : public TWinControl {
    UI_CLASS(TCustomForm, TWinControl)
public:
    explicit TCustomForm(TComponent *AOwner);
    ~TCustomForm() override;

    const TCustomForm *AsForm() const override { return this; }

    QString Caption() const override;
    void SetCaption(const QString &c) override;

    bool KeyPreview = false;
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle b);
    unsigned BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(unsigned icons);
    TPosition Position = poDesigned;
    TWindowState WindowState() const;
    void SetWindowState(TWindowState s);
    TFormStyle FormStyle = fsNormal;

    TMainMenu *Menu = nullptr;
    // Clicked by an Esc that neither the form nor the control took (a
    // list's Sair); without one, the form's Cancel button.
    TControl *EscapeButton = nullptr;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnPaint;

    // Runs OnCreate once; CreateForm<T>() calls it after the constructor.
    // Show/ShowModal call it when it has not run yet.
    void AfterConstruction();
    void BeforeDestruction() override;   // runs OnDestroy

    void Show();
    void Hide();
    void SetVisible(bool v) override;
    // Shows the form modally (through the dialogs service) and returns its
    // modal result when it closes.
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    TModalResult ModalResult() const { return modalResult_; }
    // Setting a result other than mrNone on a modal form ends it (OnCloseQuery
    // and OnClose may refuse, which puts the result back to mrNone).
    void SetModalResult(TModalResult r);
    void Close();
    bool CloseQuery();
    bool Active() const;
    void BringToFront();
    // Frees the form once the current handler has ended.
    void Release();

    // The control with the focus. Setting nullptr takes the focus off it: its
    // pending exit handler runs (and may stop it with Abort).
    TWinControl *ActiveControl() const { return activeControl_; }
    void SetActiveControl(TWinControl *c);
    // Focus to the next (or previous) control in tab order, as Tab does.
    void SelectNext(TWinControl *CurControl, bool GoForward, bool CheckTabStop);
    TWinControl *FindNextControl(TWinControl *CurControl, bool GoForward, bool CheckTabStop) const;
    // Perform(WM_NEXTDLGCTL, 0, 0): the next control in tab order.
    long Perform(unsigned msg, long wParam, long lParam);

    // A shortcut of the form's menus; true when an item ran.
    bool IsShortCut(Word Key, TShiftState Shift);

    // Key pipeline of the form: key preview, the control's handlers and the
    // control's own key handling. Returns false when the key was consumed.
    // The screens layer calls these for every key the user types; tests may
    // call them directly.
    bool HandleKeyDown(TWinControl *target, Word &Key, TShiftState Shift);
    bool HandleKeyPress(TWinControl *target, char &Key);

    // For the modal runners of the dialogs service: whether the modal run
    // has ended, the check that ends it when a result is set, and the call
    // that leaves a production event loop.
    bool ModalEnded() const { return modalEnded_; }
    void CheckModalEnd();
    std::function<void()> ModalQuit;

    // Called by the layer when the user moves the focus.
    void FocusMovedBySystem(TWinControl *now);
    // Moves the focus, running exit/enter handlers (exceptions reach caller).
    void FocusControl(TWinControl *c);

    QWidget *ClientWidget() const override;
    bool AcceptsFocus() const override { return false; }

protected:
    // Closing sequence: OnCloseQuery, OnClose; false when refused.
    bool DoClose(TCloseAction &action);
    void DoShow();

private:
    friend class TApplication;
    friend class FormWindow;
    friend void detail::ForgetControl(TWinControl *c);
    void windowCloseRequested(bool &accept);
    void windowActivated();
    bool shortCutFrom(TWinControl *target, Word Key, TShiftState Shift);
    bool dialogChar(Word Key, TShiftState Shift);
    bool escapeClick();
    TCloseAction modalCloseAction_ = caHide;
    bool activeState_ = false;

    QWidget *client_ = nullptr;
    TWinControl *activeControl_ = nullptr;
    TModalResult modalResult_ = mrNone;
    TFormBorderStyle borderStyle_ = bsSizeable;
    unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    bool created_ = false;
    bool destroyed_ = false;
    bool modal_ = false;
    bool modalEnded_ = false;
    bool shown_ = false;
    bool closing_ = false;
};

class TForm : public TCustomForm {
    UI_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent *AOwner) : TCustomForm(AOwner) {}
};

// Creates a form and runs its OnCreate, as the platform's form creation does.
template <class T, class... A> T *CreateForm(A &&...args) {
    T *f = new T(std::forward<A>(args)...);
    try {
        f->AfterConstruction();
    } catch (...) {
        f->Free();
        throw;
    }
    return f;
}

// A data module: a component that holds non-visual components.
class TDataModule : public TComponent {
    UI_CLASS(TDataModule, TComponent)
public:
    explicit TDataModule(TComponent *AOwner) : TComponent(AOwner) {}
    TNotifyEvent OnCreate, OnDestroy;
    void AfterConstruction();
    void BeforeDestruction() override;

private:
    bool created_ = false, destroyed_ = false;
};

// ---------------------------------------------------------------- application

// Flags and answers of Application->MessageBox.
enum : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5,
    MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
    MB_APPLMODAL = 0x0, MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

using TExceptionEvent = std::function<void(TObject *Sender, const std::exception &E)>;

class TApplication : public TComponent {
    UI_CLASS(TApplication, TComponent)
public:
    TApplication();

    // Unhandled exceptions of the handlers; by default the message is shown
    // as an error box through the dialogs service.
    TExceptionEvent OnException;
    void HandleException(TObject *Sender, const std::exception &E);
    void ShowException(const std::exception &E);

    int MessageBox(const QString &Text, const QString &Caption, unsigned Flags = MB_OK);
    void ProcessMessages();
    QString Title;
    QString ExeName() const;
    bool Terminated() const { return false; }
    int HintHidePause = 2500;
    bool ShowHint = true;
};
extern TApplication *Application;

class TScreen {
public:
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    TCustomForm *ActiveForm() const;
    int FormCount() const;
    TCustomForm *Forms(int i) const;
    TWinControl *ActiveControl() const;

private:
    TCursor cursor_ = crDefault;
};
extern TScreen *Screen;

// The forms alive, in creation order (Screen->Forms).
const std::vector<TCustomForm *> &LiveForms();

} // namespace ui
