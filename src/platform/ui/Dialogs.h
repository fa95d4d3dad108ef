// Dialogs as a service: every message box, input box, file, print dialog and
// modal form goes through one interface. Production shows Qt dialogs; tests
// install a scripted responder (ScriptedDialogs.h).
#pragma once

#include "platform/ui/Forms.h"

#include <QFileDialog>

namespace ui {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
                  mbYesToAll, mbHelp, mbClose };

// A set of buttons: TMsgDlgButtons{mbYes, mbNo}.
struct TMsgDlgButtons {
    unsigned bits = 0;
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> l) { for (auto b : l) bits |= 1u << b; }
    bool Contains(TMsgDlgBtn b) const { return bits & (1u << b); }
    std::vector<TMsgDlgBtn> List() const;   // in the order the dialog shows them
};
inline const TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// The modal result a button gives (mbYes -> mrYes...).
TModalResult ModalResultOf(TMsgDlgBtn b);

// One message as the user sees it.
struct DialogMessage {
    enum Kind { MessageDlg, MessageBox, ShowMessage, InputBox, ErrorBox } kind = MessageDlg;
    QString text;
    QString caption;          // MessageBox and InputBox captions; empty otherwise
    TMsgDlgType type = mtCustom;   // MessageDlg; MessageBox maps its icon flag here
    unsigned flags = 0;       // MessageBox flags as given
    std::vector<TMsgDlgBtn> buttons;
    int helpContext = 0;
};

// An open or save dialog request; the answer is the chosen file name.
struct FileDialogRequest {
    bool save = false;
    bool mustExist = false;   // open: only a file that exists is accepted
    QString title, filter, initialDir, defaultExt, fileName;
    int filterIndex = 1;
    bool multiSelect = false;
    QStringList files;   // answer when multiSelect
};

// What the toolkit's file dialog accepts for a request.
QFileDialog::FileMode FileModeFor(const FileDialogRequest &r);

class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Shows a message; answers a modal result (mrYes...) for MessageDlg and
    // ShowMessage, an ID (IDYES...) for MessageBox.
    virtual int Message(const DialogMessage &m) = 0;
    // Input box: false when cancelled.
    virtual bool Input(const QString &caption, const QString &prompt, QString &value) = 0;
    // Open/save: false when cancelled; the chosen name lands in r.fileName.
    virtual bool FileDialog(FileDialogRequest &r) = 0;
    // Printer dialog: false when cancelled; the printer name in `printer`, or
    // the PDF file's path (ending in ".pdf") when the user prints to a file.
    virtual bool PrintDialog(QString &printer, int &copies) = 0;
    // Runs a modal form until it ends (its ModalResult is set or it closes).
    virtual void RunModal(TCustomForm *form) = 0;
    // The system beep (a refused key, an invalid number).
    virtual void Beep() = 0;
};

// The service in use (Qt dialogs unless a test installed its own).
IDialogs &Dialogs();
// Installs a service; nullptr puts the Qt dialogs back. Returns the former.
IDialogs *SetDialogs(IDialogs *d);

// The Qt implementation.
class QtDialogs : public IDialogs {
public:
    int Message(const DialogMessage &m) override;
    bool Input(const QString &caption, const QString &prompt, QString &value) override;
    bool FileDialog(FileDialogRequest &r) override;
    bool PrintDialog(QString &printer, int &copies) override;
    void RunModal(TCustomForm *form) override;
    void Beep() override;
};

int MessageDlg(const QString &Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
void ShowMessage(const QString &Msg);
QString InputBox(const QString &ACaption, const QString &APrompt, const QString &ADefault);
bool InputQuery(const QString &ACaption, const QString &APrompt, QString &Value);
void Beep();

// The file dialogs as components.
class TOpenDialog : public TComponent {
    UI_CLASS(TOpenDialog, TComponent)
public:
    explicit TOpenDialog(TComponent *AOwner = nullptr) : TComponent(AOwner) {}
    QString FileName, Filter, InitialDir, DefaultExt, Title;
    int FilterIndex = 1;
    bool AllowMultiSelect = false;
    // As the platform's dialog: a new name is accepted unless the file must
    // exist (ofFileMustExist in the dialog's options).
    bool FileMustExist = false;
    QStringList Files;
    virtual bool Execute();

protected:
    bool save_ = false;
};

class TSaveDialog : public TOpenDialog {
    UI_CLASS(TSaveDialog, TOpenDialog)
public:
    explicit TSaveDialog(TComponent *AOwner = nullptr) : TOpenDialog(AOwner) { save_ = true; }
};

class TPrintDialog : public TComponent {
    UI_CLASS(TPrintDialog, TComponent)
public:
    explicit TPrintDialog(TComponent *AOwner = nullptr) : TComponent(AOwner) {}
    QString PrinterName;
    int Copies = 1;
    bool Execute();
};

} // namespace ui
