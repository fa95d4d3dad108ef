/*
 * Stands in for the dialogs service, recording each request and answering it from queues filled
 * beforehand. An answer is used once, in order; when a queue is empty, a message takes its first
 * button and the other dialogs count as cancelled. Modal forms go to the OnModal hook, called
 * directly or, with RealWindows, from inside a Qt event loop. The object is the current service
 * from construction to destruction.
 */
#include "platform/ui/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace ui {

// The service in place before is kept and put back by the destructor, so nested instances must end
// in reverse order.
ScriptedDialogs::ScriptedDialogs() { previous_ = SetDialogs(this); }

ScriptedDialogs::~ScriptedDialogs() { SetDialogs(previous_); }

QStringList ScriptedDialogs::Texts() const {
    QStringList l;
    for (const auto &m : messages_) l << m.text;
    return l;
}

int ScriptedDialogs::Message(const DialogMessage &m) {
    messages_.push_back(m);
    if (OnMessage) OnMessage(m);
    int a = m.buttons.empty() ? int(mrOk) : int(ModalResultOf(m.buttons.front()));
    // A queued answer replaces the default, and is taken after OnMessage, so that hook can still
    // queue the answer for this message.
    if (!answers_.empty()) {
        a = answers_.front();
        answers_.pop_front();
    }
    if (!RealWindows) return a;
    // the box as the toolkit shows it, its button clicked once it is up
    QTimer::singleShot(0, qApp, [a] {
        // Queued before the box opens, because Message() below blocks; the box's own event loop
        // then runs this and finds it visible.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible()) continue;
            for (QAbstractButton *b : box->buttons())
                if (b->property("modalResult").toInt() == a) {
                    b->click();
                    return;
                }
            box->done(-1);   // an answer the box does not offer
            return;
        }
    });
    QtDialogs qt;
    return qt.Message(m);
}

bool ScriptedDialogs::Input(const QString &caption, const QString &prompt, QString &value) {
    DialogMessage m;
    m.kind = DialogMessage::InputBox;
    m.text = prompt;
    m.caption = caption;
    m.buttons = {mbOK, mbCancel};
    // Prompts are recorded among the messages too, so Texts() lists them in sequence with the
    // rest.
    messages_.push_back(m);
    InputPrompts.push_back(prompt);
    if (inputs_.empty()) return false;
    auto a = inputs_.front();
    inputs_.pop_front();
    // A refused input leaves the caller's value as it was.
    if (a.second) value = a.first;
    return a.second;
}

bool ScriptedDialogs::FileDialog(FileDialogRequest &r) {
    FileRequests.push_back(r);
    if (files_.empty()) return false;
    QString f = files_.front();
    files_.pop_front();
    // An empty name uses up its place in the queue and cancels, leaving the request untouched.
    if (f.isEmpty()) return false;
    r.fileName = f;
    r.files = QStringList{f};
    return true;
}

bool ScriptedDialogs::PrintDialog(QString &printer, int &copies) {
    if (prints_.empty()) return false;
    auto a = prints_.front();
    prints_.pop_front();
    if (a.second && !a.first.isEmpty()) printer = a.first;
    return a.second;
}

void ScriptedDialogs::RunModal(TCustomForm *form) {
    ModalForms.push_back(form);
    ModalFormNames.push_back(form->Name());
    Dispatcher::NestedLoop nested;
    if (RealWindows) {
        QEventLoop loop;
        // The hook may destroy the form, so its widget is watched and the form is not touched once
        // the widget is gone.
        QPointer<QWidget> alive = form->Widget();
        bool givenUp = false;
        form->ModalQuit = [&loop] { loop.quit(); };
        QTimer::singleShot(0, &loop, [&] {
            if (alive && OnModal) {
                try {
                    OnModal(form);
                } catch (...) {
                    // An exception must not pass through Qt's event loop, so it is reported here.
                    Dispatcher::Report(form, std::current_exception());
                }
            }
            // after what the hook's clicks posted
            QTimer::singleShot(0, &loop, [&] {
                // This second zero timer runs after events the hook posted, giving a posted close
                // the chance to end the form first.
                if (alive && !form->ModalEnded()) {
                    LeftOpen.push_back(form->Name());
                    givenUp = true;
                }
                loop.quit();
            });
        });
        while (alive && !form->ModalEnded() && !givenUp) loop.exec();
        // ModalQuit refers to the local loop and must not outlive it.
        if (alive) form->ModalQuit = nullptr;
        return;
    }
    // The hook plays the user: each click it makes is an event of its own.
    if (OnModal) OnModal(form);
    // A result set by the hook ends the form as the event loop would; a form
    // left open is closed as the window's close box does.
    if (!form->ModalEnded() && form->ModalResult() != mrNone)
        Dispatcher::Run(form, [&] { form->CheckModalEnd(); });
    // With no result set, the form is cancelled, and the end check runs through the Dispatcher
    // like an event.
    if (!form->ModalEnded()) {
        form->SetModalResult(mrCancel);
        Dispatcher::Run(form, [&] { form->CheckModalEnd(); });
    }
    if (!form->ModalEnded()) form->SetModalResult(mrCancel);
}

} // namespace ui
