// A dialogs service for tests: records every message, answers from a script,
// and hands each modal form to a hook that works on it and closes it.
//
//   ui::ScriptedDialogs dlg;            // installs itself; the destructor removes it
//   dlg.Answer(ui::mrYes);              // the next message answers Yes
//   dlg.OnModal = [](ui::TCustomForm *f) { f->SetModalResult(ui::mrOk); };
//   ... run the screen ...
//   EXPECT_EQ(dlg.Messages().at(0).text, "Deseja excluir registro?");
#pragma once

#include "platform/ui/Dialogs.h"

#include <deque>

namespace ui {

class ScriptedDialogs : public IDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers for the next messages, in order. Without a scripted answer a
    // message answers with its first button (OK, Yes...).
    void Answer(int result) { answers_.push_back(result); }
    // Answers for the next input boxes (std::nullopt-like: `cancel` true).
    void AnswerInput(const QString &value, bool accept = true) { inputs_.push_back({value, accept}); }
    // Answers for the next open/save dialogs; an empty name cancels.
    void AnswerFile(const QString &fileName) { files_.push_back(fileName); }
    void AnswerPrint(const QString &printer, bool accept = true) { prints_.push_back({printer, accept}); }

    // Called with each modal form after it is shown; it works on the form and
    // ends it (SetModalResult, Close, a click on its OK button). A form the
    // hook leaves open is closed with mrCancel.
    std::function<void(TCustomForm *form)> OnModal;
    // Called with each message as it is shown (before its answer is taken).
    std::function<void(const DialogMessage &m)> OnMessage;
    // The toolkit's own windows: a modal form runs in the toolkit's event
    // loop, the hook delivered from inside it as the user's first action, and
    // a message is the toolkit's message box, on which the scripted answer's
    // button is clicked. What the clicks set off runs as on the screen. A form
    // still open once the hook and what it set off have run is given up
    // (named in LeftOpen) instead of closed, so a test sees it and ends.
    bool RealWindows = false;
    std::vector<QString> LeftOpen;

    const std::vector<DialogMessage> &Messages() const { return messages_; }
    QStringList Texts() const;
    const DialogMessage &Last() const { return messages_.back(); }
    void ClearMessages() { messages_.clear(); }
    std::vector<QString> InputPrompts;
    std::vector<FileDialogRequest> FileRequests;
    std::vector<TCustomForm *> ModalForms;   // in order (pointers may be freed since)
    std::vector<QString> ModalFormNames;
    int Beeps = 0;

    int Message(const DialogMessage &m) override;
    bool Input(const QString &caption, const QString &prompt, QString &value) override;
    bool FileDialog(FileDialogRequest &r) override;
    bool PrintDialog(QString &printer, int &copies) override;
    void RunModal(TCustomForm *form) override;
    void Beep() override { ++Beeps; }

private:
    IDialogs *previous_;
    std::vector<DialogMessage> messages_;
    std::deque<int> answers_;
    std::deque<std::pair<QString, bool>> inputs_;
    std::deque<QString> files_;
    std::deque<std::pair<QString, bool>> prints_;
};

} // namespace ui
