/*
 * Implements forms, data modules, the application and screen objects, and the bridge that turns Qt
 * events into handler calls on controls. A filter on the QApplication finds the control behind a
 * widget and hands keys to its form, which decides between shortcuts, dialog keys and handlers.
 * Key, focus, resize and close handlers run inside Dispatcher::Run, whose outermost level reports
 * exceptions and then looks for modal forms that were given a result. Closing a modal form thus
 * takes two steps: a handler stores the result, and the close handlers run after it has returned.
 * The form list, dispatch depth and guard counters are shared without locks, so this code belongs
 * on the GUI thread.
 */
#include "platform/ui/Forms.h"

#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Saida.h"
#include "platform/ui/SiLang.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiPrivate.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <dlfcn.h>
#include <memory>
#include <unordered_map>

namespace ui {

namespace {
// A focus move under way on a form: the control it recorded as active and has
// not entered yet, and the move's number, so that a handler that moves the
// focus again can be told from the move it interrupts.
struct FocusMoves {
    // When this equals the form's active control, that control is recorded but its DoEnter has not
    // run, so it is owed no DoExit.
    TWinControl *heading = nullptr;
    unsigned long last = 0;
};
// An entry lasts from the start of a move until its target is about to be entered; a missing entry
// means that no move is pending on that form.
std::unordered_map<const TCustomForm *, FocusMoves> &focusMoves() {
    static std::unordered_map<const TCustomForm *, FocusMoves> m;
    return m;
}
// The controls whose exit handler runs now for a focus move, innermost last.
std::vector<const TWinControl *> &leaving() {
    // A stack rather than a single pointer, because an exit handler can move the focus on another
    // form and so start a second exit inside the first.
    static std::vector<const TWinControl *> l;
    return l;
}

} // namespace

// ---------------------------------------------------------------- dispatcher

namespace {
// Dispatch levels now on the stack. Zero means that the next Run is the outermost one and has to
// catch, report and check the modal forms.
int gDepth = 0;
bool gCheckingModal = false;

// Never destroyed: forms may still be freed while the process exits.
std::vector<TCustomForm *> &forms() {
    // Forms stand in creation order; DialogParent relies on this when it searches from the back
    // for the newest one.
    static auto *f = new std::vector<TCustomForm *>;
    return *f;
}

// OnDestroy of a form or data module, once. A destructor cannot pass the
// failure on: it is reported.
void runDestroyHandler(TObject *self, bool &destroyed, const TNotifyEvent &handler) {
    if (destroyed) return;
    // Set before the handler runs, so that a handler which leads back here does not start itself
    // again.
    destroyed = true;
    if (!handler) return;
    try {
        handler(self);
    } catch (...) {
        Dispatcher::Report(self, std::current_exception());
    }
}
} // namespace

const std::vector<TCustomForm *> &LiveForms() { return forms(); }

// Runs a handler and returns false if it was aborted or failed at the outermost level. For
// example, a click handler that triggers a second Run executes at depth 1 and 2 in effect, but the
// second call adds no catch: its exception unwinds both handlers and is reported once, by the
// first.
bool Dispatcher::Run(TObject *Sender, const std::function<void()> &handler) {
    if (gDepth > 0) {
        // Inside a handler: the outer level decides.
        handler();
        return true;
    }
    bool ok = true;
    std::exception_ptr ex;
    ++gDepth;
    try {
        handler();
    } catch (const data::EAbort &) {
        // EAbort is the silent way to give up: the caller sees false, but no message is shown.
        ok = false;
    } catch (...) {
        ok = false;
        ex = std::current_exception();
    }
    --gDepth;
    if (ex) Report(Sender, ex);
    // Comes last, at depth zero, so the handler that stored a modal result has fully returned
    // before OnCloseQuery and OnClose run.
    detail::CheckModalForms();
    return ok;
}

int Dispatcher::Depth() { return gDepth; }

// An event loop started inside a handler needs a fresh state. With the depth left above zero,
// handlers run by that loop would count as inner ones: their exceptions would unwind through the
// loop and modal results would not be looked at. With keyGuard left set, the key filter would let
// keys pass without calling any handler.
Dispatcher::NestedLoop::NestedLoop() : saved_(gDepth) {
    gDepth = 0;
    savedKey_ = detail::keyGuard;
    detail::keyGuard = 0;
}
Dispatcher::NestedLoop::~NestedLoop() {
    // Puts back the values of the interrupted handler, so its own level still counts as nested and
    // a key being re-sent stays guarded. Instances must end in reverse order of creation, as
    // scoped objects do.
    gDepth = saved_;
    detail::keyGuard = savedKey_;
}

// Rethrows the stored exception to sort it by type: EAbort is dropped, a standard exception goes
// to the application's handler, and anything else is replaced by a generic text. Failures of the
// handlers called here are swallowed, since callers include destruction code that cannot pass them
// on.
void Dispatcher::Report(TObject *Sender, std::exception_ptr e) {
    if (!e) return;
    try {
        std::rethrow_exception(e);
    } catch (const data::EAbort &) {
    } catch (const std::exception &ex) {
        try {
            Application->HandleException(Sender, ex);
        } catch (...) {
            // The handler itself failed: fall back to the plain box.
            try { Application->ShowException(ex); } catch (...) {}
        }
    } catch (...) {
        std::runtime_error unknown("Erro desconhecido");
        try { Application->HandleException(Sender, unknown); } catch (...) {}
    }
}

// Second half of ending a modal form: finds the forms whose result was set and lets each go
// through its close handlers. It is called when the outermost dispatch ends.
void detail::CheckModalForms() {
    if (gCheckingModal) return;
    gCheckingModal = true;
    // Works on a copy because close handlers may create or free forms, which would invalidate
    // iterators. The search in the live list then skips a form that was freed meanwhile, before
    // its pointer is used.
    auto list = forms();
    for (TCustomForm *f : list) {
        if (std::find(forms().begin(), forms().end(), f) == forms().end()) continue;
        if (f->Modal() && !f->ModalEnded() && f->ModalResult() != mrNone) {
            // Counts as a dispatch level, so a Run started by the close handlers stays nested and
            // its exceptions arrive in the catch below.
            ++gDepth;
            std::exception_ptr ex;
            try {
                f->CheckModalEnd();
            } catch (const data::EAbort &) {
            } catch (...) {
                ex = std::current_exception();
            }
            --gDepth;
            if (ex) Dispatcher::Report(f, ex);
        }
    }
    gCheckingModal = false;
}

// ---------------------------------------------------------------- the form window

class FormWindow : public QWidget {
public:
    TCustomForm *form = nullptr;
    QMenuBar *menuBar = nullptr;
    QWidget *client = nullptr;

    FormWindow() : QWidget(nullptr, Qt::Window) {
        // Controls live in this inner widget and not in the window itself, so their coordinates
        // start below the menu bar.
        client = new QWidget(this);
        client->setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    // Gives the menu bar its preferred height and the client the rest. With a bar 24 high in a 640
    // by 480 window, the client gets y 24 and height 456; without a visible bar it starts at 0.
    void layoutClient() {
        int top = 0;
        if (menuBar && menuBar->isVisible()) {
            menuBar->setGeometry(0, 0, width(), menuBar->sizeHint().height());
            top = menuBar->height();
        }
        client->setGeometry(0, top, width(), height() - top);
    }

protected:
    void resizeEvent(QResizeEvent *e) override {
        QWidget::resizeEvent(e);
        layoutClient();
    }
    void closeEvent(QCloseEvent *e) override {
        // Qt is not allowed to close the window by itself. The form runs its close handlers and
        // hides, minimizes or releases itself as they decide.
        e->ignore();
        if (!form) return;
        bool accept = false;
        form->windowCloseRequested(accept);
    }
    void changeEvent(QEvent *e) override {
        QWidget::changeEvent(e);
        // The form pointer is null until the form's constructor sets it and again once its
        // destructor has run, and Qt events can arrive in both phases.
        if (e->type() == QEvent::ActivationChange && form) form->windowActivated();
    }
};

// ---------------------------------------------------------------- forms

TCustomForm::TCustomForm(TComponent *AOwner) : TWinControl(AOwner, new FormWindow) {
    auto *w = static_cast<FormWindow *>(widget_.data());
    w->form = this;
    client_ = w->client;
    // The pointer is stored as a TControl pointer on purpose: readers cast the void pointer back
    // to exactly that type, and another base class pointer could have a different address.
    client_->setProperty(detail::ControlProperty(), QVariant::fromValue<void *>(static_cast<TControl *>(this)));
    w->resize(640, 480);
    // A new form starts hidden. The base version is called because the form's own SetVisible would
    // go through Hide.
    TControl::SetVisible(false);
    SetTabStop(false);
    forms().push_back(this);
    ApplyStyle();
}

TCustomForm::~TCustomForm() {
    auto &f = forms();
    f.erase(std::remove(f.begin(), f.end(), this), f.end());
    if (widget_) {
        // Cut before hiding, since hide can raise an activation change that would otherwise call
        // into a form already being destroyed.
        static_cast<FormWindow *>(widget_.data())->form = nullptr;
        widget_->hide();
    }
    activeControl_ = nullptr;
    // Also tells a moveFocus still on the stack that its form is gone: it looks the entry up again
    // and stops when it is missing.
    focusMoves().erase(this);
}

QWidget *TCustomForm::ClientWidget() const { return client_; }

QString TCustomForm::Caption() const { return widget_ ? widget_->windowTitle() : QString(); }
void TCustomForm::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    if (widget_) widget_->setWindowTitle(c);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle b) { borderStyle_ = b; }
void TCustomForm::SetBorderIcons(unsigned icons) {
    borderIcons_ = icons;
    if (!widget_) return;
    Qt::WindowFlags f = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (icons & biSystemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons & biMinimize) f |= Qt::WindowMinimizeButtonHint;
    if (icons & biMaximize) f |= Qt::WindowMaximizeButtonHint;
    // Changing the window flags hides a visible Qt window, so it has to be shown again afterwards.
    bool vis = widget_->isVisible();
    widget_->setWindowFlags(f);
    if (vis) widget_->show();
}

TWindowState TCustomForm::WindowState() const {
    if (!widget_) return wsNormal;
    if (widget_->windowState() & Qt::WindowMaximized) return wsMaximized;
    if (widget_->windowState() & Qt::WindowMinimized) return wsMinimized;
    return wsNormal;
}
void TCustomForm::SetWindowState(TWindowState s) {
    if (!widget_) return;
    // Both state bits are cleared first, which keeps maximized and minimized exclusive and makes
    // wsNormal simply the absence of both.
    Qt::WindowStates st = widget_->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (s == wsMaximized) st |= Qt::WindowMaximized;
    if (s == wsMinimized) st |= Qt::WindowMinimized;
    widget_->setWindowState(st);
}

void TCustomForm::AfterConstruction() {
    // Lets construction and DoShow both call this while OnCreate runs once. The flag is set first,
    // so a form shown from its own OnCreate does not start it again.
    if (created_) return;
    created_ = true;
    // The language tables put the active language's texts in place, as
    // loading the form does, before the form's own creation handler.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto *t = dynamic_cast<TsiLang *>(Components(i))) t->ApplyAll();
    if (OnCreate) OnCreate(this);
}

void TCustomForm::BeforeDestruction() { runDestroyHandler(this, destroyed_, OnDestroy); }

// Puts the form on screen in a fixed order: creation handler if still due, menu, position, window,
// layout, OnShow, initial focus, OnActivate. Handlers can therefore count on a laid-out window,
// and OnShow can still choose the control that gets the focus.
void TCustomForm::DoShow() {
    if (!created_) AfterConstruction();
    auto *w = static_cast<FormWindow *>(widget_.data());
    if (Menu) {
        if (!w->menuBar) w->menuBar = new QMenuBar(w);
        // The bar is rebuilt at each show, so items added or removed while the form was hidden
        // appear correctly and none is listed twice.
        w->menuBar->clear();
        for (int i = 0; i < Menu->Items()->Count(); ++i) {
            TMenuItem *it = Menu->Items()->Items(i);
            if (it->Count() > 0)
                w->menuBar->addMenu(it->SubMenu());
            else
                w->menuBar->addAction(it->Action());
        }
        w->menuBar->show();
    }
    if (Position == poScreenCenter || Position == poDesktopCenter || Position == poMainFormCenter ||
        Position == poOwnerFormCenter) {
        if (QScreen *s = QGuiApplication::primaryScreen()) {
            // All four centering modes use the primary screen without its panels. For an area of
            // 1920 by 1040 at the origin the center is (959, 519), and a 640 by 480 window goes to
            // (639, 279).
            QRect r = s->availableGeometry();
            w->move(r.center() - QPoint(w->width() / 2, w->height() / 2));
        }
    }
    TControl::SetVisible(true);
    shown_ = true;
    w->show();
    w->layoutClient();
    AlignControls();
    FitCaptions(this);
    if (OnShow) OnShow(this);
    // What the show handler put on the screen fits as well.
    FitCaptions(this);
    // The control to start in: the one set, or the first in tab order.
    if (!activeControl_) {
        // FocusControl records the control and runs its enter handler, as no control was active
        // before.
        if (TWinControl *first = FindNextControl(nullptr, true, true)) FocusControl(first);
    } else if (activeControl_->Widget()) {
        // This control was entered when it was made active, so just the Qt focus is placed and its
        // enter handler does not run a second time.
        detail::SetQtFocus(activeControl_->Widget());
    }
    if (!activeState_) {
        // Set before the handler and tested by windowActivated, so the activation event that Qt
        // sends for the same show does not run OnActivate twice.
        activeState_ = true;
        if (OnActivate) OnActivate(this);
    }
}

void TCustomForm::Show() {
    // A form already on screen is not shown anew: OnShow does not run again and the window is
    // merely raised.
    if (!Visible() || !widget_->isVisible()) DoShow();
    BringToFront();
}

void TCustomForm::Hide() {
    // Hiding a hidden form does nothing, so OnHide runs once for each time the form was shown.
    if (!Visible()) return;
    TControl::SetVisible(false);
    if (widget_) widget_->hide();
    activeState_ = false;
    if (OnHide) OnHide(this);
}

void TCustomForm::SetVisible(bool v) {
    if (v)
        Show();
    else
        Hide();
}

// Shows the form, runs the dialog loop until ModalQuit ends it, and returns the result. A form
// already modal is refused with an exception; one that is just visible is hidden first, because Qt
// applies a change of modality when the window is next shown.
TModalResult TCustomForm::ShowModal() {
    if (modal_) throw data::Exception(QStringLiteral("Não é possível tornar modal uma janela visível"));
    if (Visible()) Hide();
    modal_ = true;
    modalEnded_ = false;
    // A result left from an earlier run would end the new one at the first modal check.
    modalResult_ = mrNone;
    modalCloseAction_ = caHide;
    if (widget_) widget_->setWindowModality(Qt::ApplicationModal);
    // Shared by the normal and the exception path, so a failure in OnShow or in the loop does not
    // leave the form blocking the application.
    auto finish = [this] {
        modal_ = false;
        // Hidden while still modal, so Qt takes it off its modal stack.
        Hide();
        if (widget_) widget_->setWindowModality(Qt::NonModal);
    };
    try {
        DoShow();
        Dialogs().RunModal(this);
    } catch (...) {
        finish();
        throw;
    }
    finish();
    TModalResult r = modalResult_;
    // Freeing is put off to the event loop, and the result was already copied, so the caller gets
    // it in either case.
    if (modalCloseAction_ == caFree) Release();
    return r;
}

// Just records the value. The form closes after the running handler has returned, when the
// outermost dispatch calls CheckModalEnd, so code after the assignment still executes.
void TCustomForm::SetModalResult(TModalResult r) { modalResult_ = r; }

// Asks the close handlers whether the stored result may end the modal run. If a handler sets mrOk
// and OnCloseQuery then refuses, the result returns to mrNone and the form stays open until
// another result is set.
void TCustomForm::CheckModalEnd() {
    if (!modal_ || modalEnded_ || modalResult_ == mrNone) return;
    TCloseAction action = caHide;
    bool ok = false;
    try {
        ok = DoClose(action);
    } catch (...) {
        // Without this reset the failing close would be tried again, and reported again, after
        // every later event.
        modalResult_ = mrNone;
        throw;
    }
    if (!ok || action == caNone) {
        modalResult_ = mrNone;
        return;
    }
    // Kept for ShowModal, which acts on caFree once the loop has ended. The form is then marked as
    // ended before the loop is told to quit, so later checks skip it.
    modalCloseAction_ = action;
    modalEnded_ = true;
    if (ModalQuit) ModalQuit();
}

bool TCustomForm::CloseQuery() {
    bool can = true;
    if (OnCloseQuery) OnCloseQuery(this, can);
    return can;
}

// The query comes first, and OnClose does not run when it refuses. OnClose may change the action,
// which the caller has preset.
bool TCustomForm::DoClose(TCloseAction &action) {
    if (!CloseQuery()) return false;
    if (OnClose) OnClose(this, action);
    return true;
}

// For a modal form this is the same as answering mrCancel; the close handlers run later, from
// CheckModalEnd. Other forms run them here and carry out the chosen action at once.
void TCustomForm::Close() {
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    // A handler that calls Close again while it runs is ignored instead of recursing.
    if (closing_) return;
    closing_ = true;
    // Clears the flag on every way out, exceptions included. It refers to a member of the form,
    // which is one reason why caFree goes through the deferred Release and not a direct Free.
    struct Reset {
        bool &b;
        ~Reset() { b = false; }
    } reset{closing_};
    TCloseAction action = caHide;
    if (!DoClose(action)) return;
    switch (action) {
    case caHide: Hide(); break;
    case caFree: Hide(); Release(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caNone: break;
    }
}

void TCustomForm::windowCloseRequested(bool &accept) {
    // Stays false whatever the handlers decide, because the form hides its window itself.
    accept = false;
    Dispatcher::Run(this, [this] { Close(); });
}

// Compares the window's real state with the recorded one and runs a handler just when they differ,
// so repeated activation events stay silent. A form not yet marked visible is left to DoShow.
void TCustomForm::windowActivated() {
    if (!widget_) return;
    if (widget_->isActiveWindow()) {
        if (!activeState_ && Visible()) {
            activeState_ = true;
            Dispatcher::Run(this, [this] {
                if (OnActivate) OnActivate(this);
            });
        }
    } else if (activeState_) {
        activeState_ = false;
        Dispatcher::Run(this, [this] {
            if (OnDeactivate) OnDeactivate(this);
        });
    }
}

bool TCustomForm::Active() const { return activeState_; }

void TCustomForm::BringToFront() {
    if (widget_ && widget_->isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        widget_->raise();
        widget_->activateWindow();
    }
}

void TCustomForm::Release() {
    // Free waits for the event loop, so handlers of the form that are still on the stack can
    // finish with a live object. The guarded pointer turns null when the widget is deleted, in
    // which case the timer does nothing.
    QPointer<QWidget> alive = widget_;
    QTimer::singleShot(0, qApp, [this, alive] {
        if (alive) Free();
    });
}

// ---------------------------------------------------------------- focus

void TCustomForm::SetActiveControl(TWinControl *c) { FocusControl(c); }

namespace {
// The new control is recorded before the old one's exit handler runs, so a
// handler that moves the focus itself starts from there: the left control's
// exit runs once, the move made inside it stands, and the control this move
// was heading for is not entered. An exception of a handler that moved
// nothing keeps the focus where it was.
void moveFocus(TCustomForm *form, TWinControl *&active, TWinControl *c, bool qtMoved) {
    // Shared by all forms and never reset, so a number is not reused after an entry was erased and
    // created again for the same form.
    static unsigned long counter = 0;
    FocusMoves &m = focusMoves()[form];
    TWinControl *old = active;
    const bool exitPending = old && m.heading != old;
    active = c;
    m.heading = c;
    const unsigned long move = m.last = ++counter;
    // Looks the entry up afresh, as a nested move or the form's destructor may have erased it
    // while the exit handler ran. Only a true answer allows touching the active reference, which
    // is a member of the form.
    auto current = [&] {
        auto it = focusMoves().find(form);
        return it != focusMoves().end() && it->second.last == move;
    };
    if (exitPending) {
        try {
            leaving().push_back(old);
            // The guard pops the entry also when DoExit throws; otherwise SaidaEmCurso would go on
            // reporting the exit.
            auto done = qScopeGuard([] { leaving().pop_back(); });
            old->DoExit();
        } catch (...) {
            if (current()) {
                active = old;
                focusMoves().erase(form);
                // Needed just when Qt had already moved its focus before the handler refused. In a
                // move started by code the Qt focus has not left the old control yet.
                if (qtMoved && old->Widget()) detail::SetQtFocus(old->Widget());
            }
            throw;
        }
        if (!current()) return;
    }
    // Erased before DoEnter, so that if the enter handler moves the focus on, c counts as entered
    // and gets its exit.
    focusMoves().erase(form);
    if (c) {
        if (!qtMoved && c->Widget()) detail::SetQtFocus(c->Widget());
        c->DoEnter();
    } else if (old && old->Widget()) {
        // No control takes over, so the window itself receives the keys. The guard keeps the
        // focusChanged listener from treating these two steps as user moves.
        ++detail::focusGuard;
        old->Widget()->clearFocus();
        if (QWidget *w = form->Widget()) w->setFocus();
        --detail::focusGuard;
    }
}
} // namespace

// True while c's exit handler is running, at any nesting level.
bool SaidaEmCurso(const TWinControl *c) {
    return std::find(leaving().begin(), leaving().end(), c) != leaving().end();
}

// Moves the focus by program. Passing the form itself or null clears the active control, and a
// control of another form is ignored. The current one gets the Qt focus again without handlers,
// while a disabled or invisible one raises an exception before anything changes.
void TCustomForm::FocusControl(TWinControl *c) {
    if (c == this) c = nullptr;
    if (c && c->ParentForm() != this) return;
    if (c == activeControl_) {
        if (c && c->Widget()) detail::SetQtFocus(c->Widget());
        return;
    }
    if (c && !c->CanFocus())
        throw data::Exception(QStringLiteral("Não é possível focar uma janela desabilitada ou invisível"));
    moveFocus(this, activeControl_, c, false);
}

// Called after Qt has moved the focus, for instance by a mouse click. The equality test drops
// moves already recorded here, so handlers do not run twice.
void TCustomForm::FocusMovedBySystem(TWinControl *now) {
    if (now == this) now = nullptr;
    if (!now || now == activeControl_) return;
    moveFocus(this, activeControl_, now, true);
}

// Clears c wherever it is the active control of a live form or the target of a pending move,
// without running exit handlers.
void detail::ForgetControl(TWinControl *c) {
    for (TCustomForm *f : forms())
        if (f->activeControl_ == c) f->activeControl_ = nullptr;
    for (auto &[f, m] : focusMoves())
        if (m.heading == c) m.heading = nullptr;
}

TWinControl *TCustomForm::FindNextControl(TWinControl *CurControl, bool GoForward,
                                          bool CheckTabStop) const {
    std::vector<TWinControl *> list;
    GetTabOrderList(list);
    if (list.empty()) return nullptr;
    int n = int(list.size());
    auto it = std::find(list.begin(), list.end(), CurControl);
    // A control that is not in the list, null included, gets a start that makes the first step
    // land on an end. With three controls, forward starts at 2 and steps to 0; backward starts at
    // 0 and wraps to 2.
    int start = it == list.end() ? (GoForward ? n - 1 : 0) : int(it - list.begin());
    int i = start;
    do {
        if (GoForward) {
            if (++i == n) i = 0;
        } else {
            if (i == 0) i = n;
            --i;
        }
        TWinControl *c = list[size_t(i)];
        // The start is tested last, so the current control can be returned when no other
        // qualifies. Null results when a full round finds none.
        if (c->AcceptsFocus() && c->CanFocus() && (!CheckTabStop || c->TabStop())) return c;
    } while (i != start);
    return nullptr;
}

void TCustomForm::SelectNext(TWinControl *CurControl, bool GoForward, bool CheckTabStop) {
    if (TWinControl *c = FindNextControl(CurControl, GoForward, CheckTabStop)) c->SetFocus();
}

long TCustomForm::Perform(unsigned msg, long wParam, long lParam) {
    // With lParam zero, wParam zero moves to the next tab stop and any other value to the previous
    // one. Other messages are ignored and answered with 0.
    if (msg == WM_NEXTDLGCTL) {
        if (lParam != 0) {
            // wParam names the control itself.
            if (auto *c = reinterpret_cast<TWinControl *>(wParam)) c->SetFocus();
        } else {
            SelectNext(activeControl_, wParam == 0, true);
        }
    }
    return 0;
}

// ---------------------------------------------------------------- keys

bool TCustomForm::shortCutFrom(TWinControl *target, Word Key, TShiftState Shift) {
    // Popup menus are asked from the focused control outwards, so the innermost one wins over
    // those of its containers, and the form's main menu comes last.
    for (TControl *c = target; c; c = c->Parent()) {
        if (c->PopupMenu && c->PopupMenu->IsShortCut(Key, Shift)) return true;
        if (c == this) break;
    }
    if (PopupMenu && PopupMenu->IsShortCut(Key, Shift)) return true;
    if (Menu && Menu->IsShortCut(Key, Shift)) return true;
    return false;
}

bool TCustomForm::IsShortCut(Word Key, TShiftState Shift) {
    return shortCutFrom(activeControl_, Key, Shift);
}

namespace {
// Depth-first over the controls of a container.
template <class F> bool walkControls(TWinControl *w, F &&f) {
    // The function returns true to end the whole walk. A container is visited before its children,
    // and they are visited even if it returned false for the container itself.
    for (int i = 0; i < w->ControlCount(); ++i) {
        TControl *c = w->Controls(i);
        if (f(c)) return true;
        if (auto *wc = dynamic_cast<TWinControl *>(c))
            if (walkControls(wc, f)) return true;
    }
    return false;
}
} // namespace

bool TCustomForm::dialogChar(Word Key, TShiftState Shift) {
    // Ctrl together with Alt is left alone, as AltGr characters can arrive that way.
    if (!Shift.Contains(ssAlt) || Shift.Contains(ssCtrl)) return false;
    if (!((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9'))) return false;
    QChar k(Key);
    auto reachable = [this](TControl *c) {
        // A button is out of reach if any container up to the form is hidden or disabled, even
        // when its own flags are set.
        for (; c && c != this; c = c->Parent())
            if (!c->Visible() || !c->Enabled()) return false;
        return true;
    };
    return walkControls(this, [&](TControl *c) {
        if (!reachable(c)) return false;
        bool button = dynamic_cast<TSpeedButton *>(c) || dynamic_cast<TButtonControl *>(c);
        if (!button) return false;
        // Both sides are upper case: Alt+S gives 'S', and so does MnemonicOf for "&Salvar". A
        // caption without a mnemonic yields a null character, which no accepted key equals.
        if (detail::MnemonicOf(c->Caption()) != k) return false;
        if (auto *wc = dynamic_cast<TWinControl *>(c); wc && wc->CanFocus() &&
                                                       !dynamic_cast<TCustomCheckBox *>(c))
            wc->SetFocus();
        if (auto *cb = dynamic_cast<TCustomCheckBox *>(c))
            cb->SetChecked(!cb->Checked());
        else if (auto *rb = dynamic_cast<TRadioButton *>(c))
            rb->SetChecked(true);
        else
            c->Click();
        return true;
    });
}

namespace {
QString plainCaption(const TControl *c) { return detail::StripAmpersand(c->Caption()).trimmed(); }
bool usable(const TControl *c) { return c->Showing() && c->Enabled(); }

// The button that leaves a window: its Sair or Fechar, the Cancela of a
// dialog, a button that answers Cancel.
bool leaves(const TControl *c) {
    const bool button = dynamic_cast<const TSpeedButton *>(c) || dynamic_cast<const TButton *>(c);
    if (!button) return false;
    // Names are compared without regard to case, the captions further down exactly, after
    // ampersands and outer spaces are removed. "&Sair" therefore matches, while "SAIR" does not.
    const QString n = c->Name();
    if (n.compare(QLatin1String("B_Sair"), Qt::CaseInsensitive) == 0 ||
        n.compare(QLatin1String("B_Cancela"), Qt::CaseInsensitive) == 0 ||
        n.compare(QLatin1String("btnSair"), Qt::CaseInsensitive) == 0 ||
        n.compare(QLatin1String("btnCancelar"), Qt::CaseInsensitive) == 0 ||
        n.compare(QLatin1String("btnFechar"), Qt::CaseInsensitive) == 0)
        return true;
    if (auto *b = dynamic_cast<const TButton *>(c); b && b->ModalResult == mrCancel) return true;
    const QString t = plainCaption(c);
    return t == QLatin1String("Sair") || t == QLatin1String("Fechar");
}

// The button Enter presses: the one marked Default; on a modal dialog that
// marks none and does not take Enter for itself, its OK (or Sim).
TButton *defaultButton(TCustomForm *f) {
    TButton *marked = nullptr, *ok = nullptr;
    walkControls(f, [&](TControl *c) {
        auto *b = dynamic_cast<TButton *>(c);
        if (!b || !usable(b)) return false;
        // A marked button ends the walk. A button that merely looks like OK does not, since one
        // marked Default may still follow; the first such candidate is kept.
        if (b->Default) {
            marked = b;
            return true;
        }
        const QString t = plainCaption(b);
        if (!ok && (b->ModalResult == mrOk || b->ModalResult == mrYes || t.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0 ||
                    t == QLatin1String("Sim") || t == QLatin1String("Confirma") || t == QLatin1String("Confirmar")))
            ok = b;
        return false;
    });
    if (marked) return marked;
    if (f->Modal() && !(f->KeyPreview && f->OnKeyPress)) return ok;
    return nullptr;
}

bool enterClick(TCustomForm *f, TWinControl *target) {
    // These targets keep Enter for themselves: buttons, memos, grids and controls that want Tab.
    // The same holds when the form itself is the target.
    if (target == f || dynamic_cast<TButtonControl *>(target) || dynamic_cast<TCustomMemo *>(target) ||
        dynamic_cast<TCustomDBGrid *>(target) || target->WantsTab())
        return false;
    TButton *b = defaultButton(f);
    if (!b) return false;
    b->Click();
    return true;
}
} // namespace

// Decides what a pressed key does and returns false when it is used up, which makes the filter
// withhold it from the widget. Handlers get Key by reference and use it up by setting it to 0. The
// form's preview handler runs before the target's, so it can take or change the key first.
bool TCustomForm::HandleKeyDown(TWinControl *target, Word &Key, TShiftState Shift) {
    if (!target) target = this;
    // Menu shortcuts come first, then the dialog keys, then the handlers.
    if (shortCutFrom(target, Key, Shift)) return false;
    if (Key == VK_TAB && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt) && !target->WantsTab()) {
        // With the form as target the search starts from nothing, so Tab goes to the first tab
        // stop and Shift+Tab to the last.
        SelectNext(target == this ? nullptr : target, !Shift.Contains(ssShift), true);
        Key = 0;
        return false;
    }
    if (dialogChar(Key, Shift)) return false;
    if (KeyPreview && OnKeyDown) {
        OnKeyDown(this, Key, Shift);
        if (Key == 0) return false;
    }
    if (target != this) {
        target->KeyDown(Key, Shift);
        if (Key == 0) return false;
    }
    if (Key == VK_RETURN && !Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt) &&
        enterClick(this, target)) {
        Key = 0;
        return false;
    }
    return true;
}

// Same protocol as HandleKeyDown, for the character. Escape is looked at last, so a handler that
// sets Key to 0 keeps the window from closing.
bool TCustomForm::HandleKeyPress(TWinControl *target, char &Key) {
    if (!target) target = this;
    if (KeyPreview && OnKeyPress) {
        OnKeyPress(this, Key);
        if (Key == 0) return false;
    }
    if (target != this) {
        target->KeyPress(Key);
        if (Key == 0) return false;
    }
    if (Key == 27 && escapeClick()) {
        Key = 0;
        return false;
    }
    return true;
}

bool TCustomForm::escapeClick() {
    // An Esc in a grid's open cell editor cancels that edit.
    if (QWidget *fw = QApplication::focusWidget())
        if (fw->parentWidget() && qobject_cast<QAbstractItemView *>(fw->parentWidget()->parentWidget())) return false;
    TControl *b = EscapeButton;
    if (b && !usable(b)) b = nullptr;
    if (!b) {
        std::vector<TWinControl *> all;
        // Among several usable Cancel buttons, the first in tab order is taken.
        GetTabOrderList(all);
        for (TWinControl *c : all)
            if (auto *btn = dynamic_cast<TButton *>(c); btn && btn->Cancel && usable(btn)) {
                b = btn;
                break;
            }
    }
    // A modal window always leaves by Esc: through its own exit button, so
    // that what the screen does on leaving runs, or else as its close box.
    if (!b && modal_) walkControls(this, [&](TControl *c) {
        if (!leaves(c) || !usable(c)) return false;
        b = c;
        return true;
    });
    if (b) {
        b->Click();
        return true;
    }
    if (modal_) {
        // Stores mrCancel; the window closes when the dispatch of this key ends.
        Close();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- data module

void TDataModule::AfterConstruction() {
    if (created_) return;
    created_ = true;
    if (OnCreate) OnCreate(this);
}

void TDataModule::BeforeDestruction() { runDestroyHandler(this, destroyed_, OnDestroy); }

// ---------------------------------------------------------------- application

namespace {
// The application object outlives the process' static destruction: the
// forms it owns are not freed after the Qt application is gone.
TApplication &app() {
    // Created on first use, so static initializers of other source files can call it whatever
    // their order.
    static auto *a = new TApplication;
    return *a;
}
TScreen &screen() {
    static auto *s = new TScreen;
    return *s;
}
} // namespace

TApplication *Application = &app();

// Failures the dataset layer cannot throw reach the user as the dispatcher's do.
static const bool g_reporter = [] {
    // Registered during static initialization, before any form exists. There is no control to name
    // as sender, hence the null.
    data::SetErrorReporter([](std::exception_ptr e) { Dispatcher::Report(nullptr, e); });
    return true;
}();
TScreen *Screen = &screen();

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::HandleException(TObject *Sender, const std::exception &E) {
    // Tested here as well as in the dispatcher, because this method can be called directly with an
    // abort.
    if (dynamic_cast<const data::EAbort *>(&E)) return;
    if (OnException)
        OnException(Sender, E);
    else
        ShowException(E);
}

namespace {
QString messageOf(const std::exception &E) {
    if (auto *d = dynamic_cast<const data::Exception *>(&E)) return d->Message();
    return QString::fromUtf8(E.what());
}
} // namespace

void TApplication::ShowException(const std::exception &E) {
    QString msg = messageOf(E);
    // The platform ends the text with a full stop when it ends in a letter,
    // digit or the like.
    if (!msg.isEmpty() && msg.at(msg.size() - 1) > QLatin1Char('.')) msg += QLatin1Char('.');
    DialogMessage m;
    m.kind = DialogMessage::ErrorBox;
    m.text = msg;
    m.caption = Title.isEmpty() ? QFileInfo(ExeName()).completeBaseName() : Title;
    m.type = mtError;
    m.flags = MB_OK | MB_ICONSTOP;
    m.buttons = {mbOK};
    Dialogs().Message(m);
}

int TApplication::MessageBox(const QString &Text, const QString &Caption, unsigned Flags) {
    DialogMessage m;
    m.kind = DialogMessage::MessageBox;
    m.text = Text;
    m.caption = Caption;
    m.flags = Flags;
    // The flags pack two choices: the second hex digit selects the icon, the lowest the buttons.
    // MB_YESNO with MB_ICONQUESTION gives mtConfirmation with Yes and No. Unlisted values fall
    // back to mtCustom and a single OK.
    switch (Flags & 0xF0) {
    case MB_ICONSTOP: m.type = mtError; break;
    case MB_ICONQUESTION: m.type = mtConfirmation; break;
    case MB_ICONWARNING: m.type = mtWarning; break;
    case MB_ICONINFORMATION: m.type = mtInformation; break;
    default: m.type = mtCustom; break;
    }
    switch (Flags & 0x0F) {
    case MB_OKCANCEL: m.buttons = {mbOK, mbCancel}; break;
    case MB_ABORTRETRYIGNORE: m.buttons = {mbAbort, mbRetry, mbIgnore}; break;
    case MB_YESNOCANCEL: m.buttons = {mbYes, mbNo, mbCancel}; break;
    case MB_YESNO: m.buttons = {mbYes, mbNo}; break;
    case MB_RETRYCANCEL: m.buttons = {mbRetry, mbCancel}; break;
    default: m.buttons = {mbOK}; break;
    }
    return Dialogs().Message(m);
}

void TApplication::ProcessMessages() {
    // Makes handlers started by the pending events count as outermost, so their failures are
    // reported there and do not unwind into the caller.
    Dispatcher::NestedLoop nested;
    QCoreApplication::processEvents();
}

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

void TScreen::SetCursor(TCursor c) {
    if (c == cursor_) return;
    // Qt keeps override cursors on a stack. Removing ours before setting the next keeps at most
    // one entry: going from default to hourglass and back leaves the stack as it was.
    if (cursor_ != crDefault) QApplication::restoreOverrideCursor();
    cursor_ = c;
    if (c == crHourGlass || c == crSQLWait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (c == crHandPoint)
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
    else if (c != crDefault)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

TCustomForm *TScreen::ActiveForm() const {
    for (TCustomForm *f : forms())
        if (f->Active()) return f;
    return nullptr;
}
int TScreen::FormCount() const { return int(forms().size()); }
// An index outside 0 to FormCount() - 1 throws std::out_of_range.
TCustomForm *TScreen::Forms(int i) const { return forms().at(size_t(i)); }
TWinControl *TScreen::ActiveControl() const {
    TCustomForm *f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

// Picks the window a message should belong to: the newest open modal form, then the active form,
// then the newest visible form whose window is active, then whatever Qt holds active. Modal forms
// come first because they block input to the other windows.
QWidget *detail::DialogParent() {
    const auto &l = forms();
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        if ((*it)->Modal() && !(*it)->ModalEnded() && (*it)->Widget() && (*it)->Widget()->isVisible())
            return (*it)->Widget();
    if (TCustomForm *f = Screen->ActiveForm(); f && f->Widget() && f->Widget()->isVisible()) return f->Widget();
    for (auto it = l.rbegin(); it != l.rend(); ++it)
        if ((*it)->Widget() && (*it)->Widget()->isVisible() && (*it)->Widget()->isActiveWindow()) return (*it)->Widget();
    return QApplication::activeWindow();
}

QString detail::ModuleCaption() {
    if (!Application->Title.isEmpty()) return Application->Title;
    Dl_info info{};
    QString file;
    // Asks the loader which binary contains this very function. Inside a shared library that gives
    // the library's file and not the program's.
    if (dladdr(reinterpret_cast<void *>(&detail::ModuleCaption), &info) && info.dli_fname)
        file = QFile::decodeName(info.dli_fname);
    if (file.isEmpty()) file = Application->ExeName();
    QString name = QFileInfo(file).fileName();
    // "libK40213_QV52704.so" is the module "K40213_QV52704".
    if (name.endsWith(QLatin1String(".so")) || name.contains(QLatin1String(".so."))) {
        // Cuts at the first ".so", so a version suffix goes too: "libX.so.1" becomes "libX" and
        // then "X".
        name = name.left(name.indexOf(QLatin1String(".so")));
        if (name.startsWith(QLatin1String("lib"))) name = name.mid(3);
    } else {
        name = QFileInfo(name).completeBaseName();
    }
    return name;
}

// ---------------------------------------------------------------- glue

int detail::keyGuard = 0;
int detail::focusGuard = 0;

void detail::SetQtFocus(QWidget *w) {
    if (!w) return;
    // Marks the change as made by this layer, so the focusChanged listener ignores it. It is a
    // counter and not a flag because such calls can nest.
    ++focusGuard;
    w->setFocus(Qt::OtherFocusReason);
    --focusGuard;
}

void detail::SetMnemonicText(QAbstractButton *b, const QString &caption) {
    b->setText(caption);
    // Must follow setText, which creates a Qt shortcut from the ampersand. Removing it leaves
    // Alt+letter to dialogChar, so the button is not triggered by two paths.
    b->setShortcut(QKeySequence());
}

QString detail::StripAmpersand(const QString &s) {
    QString r;
    r.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        // A doubled ampersand stands for one real character and a single one is dropped: "P&&D
        // &Novo" becomes "P&D Novo".
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
                r += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        r += s[i];
    }
    return r;
}

QChar detail::MnemonicOf(const QString &s) {
    for (int i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            // Skips both characters of an escaped pair, so "P&&D &Novo" yields 'N' and not 'D'. An
            // ampersand at the very end has no letter after it and gives none.
            if (s[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return s[i + 1].toUpper();
        }
    }
    return QChar();
}

// Climbs from the widget that has the Qt focus, which may be an inner part of a control, to the
// nearest control that accepts focus. The search stops at a form, which is returned itself.
TWinControl *detail::FocusTargetOf(QWidget *w) {
    TControl *c = TControl::FromWidget(w);
    while (c) {
        if (auto *wc = dynamic_cast<TWinControl *>(c)) {
            if (dynamic_cast<TCustomForm *>(wc) || wc->AcceptsFocus()) return wc;
        }
        c = c->Parent();
    }
    return nullptr;
}

namespace {

TShiftState shiftOf(Qt::KeyboardModifiers m) {
    TShiftState s;
    if (m & Qt::ShiftModifier) s.bits |= ssShift;
    if (m & Qt::ControlModifier) s.bits |= ssCtrl;
    if (m & Qt::AltModifier) s.bits |= ssAlt;
    return s;
}

class Glue : public QObject {
public:
    // Sees events before the widgets do. Returning true withholds the event, which happens for
    // handled keys and for a context menu that was opened; double-clicks and resizes are observed
    // and passed on.
    bool eventFilter(QObject *o, QEvent *e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            // The copy re-sent by key() comes through here again, and also for each parent it
            // travels up to when ignored. The guard stops the handlers from running a second time.
            if (detail::keyGuard) return false;
            if (auto *w = qobject_cast<QWidget *>(o)) return key(w, static_cast<QKeyEvent *>(e));
            return false;
        case QEvent::MouseButtonDblClick:
            if (auto *w = qobject_cast<QWidget *>(o)) {
                TControl *c = TControl::FromWidget(w);
                // Inner widgets are skipped, so one double-click is not counted for both a part
                // and its control, and so are controls that deal with double-clicks themselves.
                if (c && !c->HandlesDblClick() && c->Widget() == w)
                    Dispatcher::Run(c, [c] { c->DblClick(); });
            }
            return false;
        case QEvent::ContextMenu:
            if (auto *w = qobject_cast<QWidget *>(o)) {
                for (TControl *c = TControl::FromWidget(w); c; c = c->Parent()) {
                    // The nearest control outwards with an automatic menu wins. PopupComponent is
                    // set before the menu opens, so its handlers can tell which control was
                    // clicked.
                    if (c->PopupMenu && c->PopupMenu->AutoPopup) {
                        auto *ce = static_cast<QContextMenuEvent *>(e);
                        TPopupMenu *pm = c->PopupMenu;
                        pm->PopupComponent = c;
                        pm->Popup(ce->globalPos().x(), ce->globalPos().y());
                        return true;
                    }
                }
            }
            return false;
        case QEvent::Resize:
            if (auto *w = qobject_cast<QWidget *>(o)) {
                QVariant v = w->property(detail::ControlProperty());
                if (v.isValid()) {
                    auto *c = static_cast<TControl *>(v.value<void *>());
                    if (auto *wc = dynamic_cast<TWinControl *>(c)) {
                        // A container can have an outer and a client widget that both lead to it.
                        // Aligning just for the client avoids doing it twice and uses the area
                        // where the children are.
                        if (wc->ClientWidget() == w) {
                            wc->AlignControls();
                            if (wc->OnResize)
                                Dispatcher::Run(wc, [wc] { if (wc->OnResize) wc->OnResize(wc); });
                        }
                    }
                }
            }
            return false;
        default: return false;
        }
    }

    // Runs the form's key handlers first and then gives the widget a copy of the key, possibly
    // with another character. It returns true once a form was found, as the original event has
    // then been replaced or used up.
    bool key(QWidget *w, QKeyEvent *ke) {
        TWinControl *target = detail::FocusTargetOf(w);
        if (!target) return false;
        TCustomForm *form = dynamic_cast<TCustomForm *>(target);
        if (!form) form = target->ParentForm();
        if (!form) return false;
        Word vk = VirtualKeyOf(ke->key());
        TShiftState sh = shiftOf(ke->modifiers());
        char ch = 0;
        QString t = ke->text();
        // Handlers take one byte, so characters above 255 skip the character handlers and reach
        // the widget unchanged. Tab is left out here and dealt with as a key code.
        if (t.size() == 1 && t[0].unicode() < 256 && t[0].unicode() != 9) ch = char(t[0].unicode());
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) ch = 13;
        if (ke->key() == Qt::Key_Escape) ch = 27;
        if (ke->key() == Qt::Key_Backspace) ch = 8;
        bool pass = true;
        char out = ch;
        QPointer<QWidget> alive = w;
        bool ok = Dispatcher::Run(target, [&] {
            if (vk) {
                Word k = vk;
                if (!form->HandleKeyDown(target, k, sh)) {
                    pass = false;
                    return;
                }
            }
            if (ch) {
                char k = ch;
                if (!form->HandleKeyPress(target, k)) {
                    pass = false;
                    return;
                }
                out = k;
            }
        });
        // A failed or aborted handler also uses up the key. The widget may have been deleted by a
        // handler, and then there is nothing to send to.
        if (!ok || !pass || !alive) return true;
        ++detail::keyGuard;
        if (out != ch) {
            QString text = QString(QChar(uchar(out)));
            // Qt key codes for letters are the upper case ones: 'b' is 98 and gives 66. The cast
            // to uchar keeps characters above 127 from turning negative.
            int k = (out >= 'a' && out <= 'z') ? out - 32 : uchar(out);
            QKeyEvent copy(QEvent::KeyPress, k, ke->modifiers(), text, ke->isAutoRepeat());
            QApplication::sendEvent(w, &copy);
        } else {
            std::unique_ptr<QEvent> copy(ke->clone());
            QApplication::sendEvent(w, copy.get());
        }
        --detail::keyGuard;
        return true;
    }
};

// A library that carries this layer can be unloaded while the application
// goes on: its filter leaves the application with it. At process exit the
// application is usually gone first and has freed the filter already.
struct GlueHolder {
    QPointer<Glue> glue;
    ~GlueHolder() {
        // Both tests are needed: the pointer is null if the application already deleted its child,
        // and without an application there is no filter to remove.
        if (glue && QCoreApplication::instance()) {
            QCoreApplication::instance()->removeEventFilter(glue);
            delete glue.data();
        }
    }
};

} // namespace

void detail::EnsureGlue() {
    static GlueHolder holder;
    // Can be called repeatedly, and does nothing before a QApplication exists. If the application
    // that owned the filter is gone and a new one was made, the pointer is null and a new filter
    // is installed.
    if (holder.glue || !qApp) return;
    auto *glue = new Glue;
    holder.glue = glue;
    glue->setParent(qApp);
    qApp->installEventFilter(glue);
    // Having the filter as context object ends the connection when it is deleted, so an unloaded
    // library is not called.
    QObject::connect(qApp, &QApplication::focusChanged, glue, [](QWidget *, QWidget *now) {
        // A null widget means that the focus left the application; the form keeps its active
        // control for the return.
        if (detail::focusGuard || !now) return;
        TWinControl *t = detail::FocusTargetOf(now);
        if (!t) return;
        TCustomForm *f = dynamic_cast<TCustomForm *>(t);
        // Focus on the bare window, as after clicking an empty area, does not count as leaving the
        // active control.
        if (f) return;
        f = t->ParentForm();
        if (!f) return;
        Dispatcher::Run(t, [f, t] { f->FocusMovedBySystem(t); });
    });
}

} // namespace ui
