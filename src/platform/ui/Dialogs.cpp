/*
 * Turns message, input, file, print and modal-form requests into calls on one replaceable dialog
 * service, with Qt dialogs behind it by default. The free functions and dialog components pack
 * their arguments into a request or pass references, and hand them to whatever Dialogs() returns
 * at that moment. QtDialogs translates the request into Qt terms, blocks in a nested event loop
 * and translates the answer back. A cancelled input, file or print dialog leaves the caller's
 * values as they were.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Layout.h"
#include "platform/ui/UiPrivate.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

namespace ui {

std::vector<TMsgDlgBtn> TMsgDlgButtons::List() const {
    // This array decides the order, not the caller: {mbNo, mbYes} still lists Yes before No. A
    // button added to the enum must be added here too, or it is silently dropped from the list.
    static const TMsgDlgBtn order[] = {mbYes, mbYesToAll, mbNo, mbNoToAll, mbOK, mbCancel,
                                       mbAbort, mbRetry, mbIgnore, mbAll, mbClose, mbHelp};
    std::vector<TMsgDlgBtn> l;
    for (TMsgDlgBtn b : order)
        if (Contains(b)) l.push_back(b);
    return l;
}

TModalResult ModalResultOf(TMsgDlgBtn b) {
    switch (b) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbClose: return mrClose;
    // Help has no closing result of its own, so it shares mrNone with the fallback.
    case mbHelp: return mrNone;
    }
    return mrNone;
}

namespace {
QtDialogs gQt;
// Never null: it points to gQt or to an installed service, which is not owned here and must
// outlive its use.
IDialogs *gDialogs = &gQt;

// Types without a title of their own, such as mtCustom, take the module's caption.
QString titleOf(TMsgDlgType t) {
    switch (t) {
    case mtWarning: return QStringLiteral("Aviso");
    case mtError: return QStringLiteral("Erro");
    case mtInformation: return QStringLiteral("Informação");
    case mtConfirmation: return QStringLiteral("Confirmação");
    default: break;
    }
    return detail::ModuleCaption();
}

// A box of the module: over the window that raised it, in the screen font.
void placeOver(QWidget &box) {
    box.setFont(ScreenFont());
    box.setWindowModality(Qt::ApplicationModal);
}

QString captionOf(TMsgDlgBtn b) {
    switch (b) {
    case mbYes: return QStringLiteral("&Sim");
    case mbNo: return QStringLiteral("&Não");
    case mbOK: return QStringLiteral("OK");
    case mbCancel: return QStringLiteral("Cancelar");
    case mbAbort: return QStringLiteral("&Abortar");
    case mbRetry: return QStringLiteral("&Repetir");
    case mbIgnore: return QStringLiteral("&Ignorar");
    case mbAll: return QStringLiteral("&Todos");
    case mbNoToAll: return QStringLiteral("Nã&o para Todos");
    case mbYesToAll: return QStringLiteral("Sim para &Todos");
    case mbHelp: return QStringLiteral("&Ajuda");
    case mbClose: return QStringLiteral("&Fechar");
    }
    return {};
}

// "Excel XLSX (*.xlsx)|*.XLSX|..." -> "Excel XLSX (*.XLSX *.xlsx);;..."
QStringList qtFilters(const QString &filter) {
    QStringList out;
    QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are read as description and pattern pairs. A trailing description without a pattern is
    // ignored, and an empty filter splits into one part, giving an empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        // The patterns are appended in parentheses below, so a parenthesised list already ending
        // the description would otherwise appear twice.
        desc.remove(QRegularExpression(QStringLiteral("\\s*\\([^)]*\\)\\s*$")));
        QStringList pats;
        for (const QString &p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            pats << p.trimmed();
            // The lowercase twin lets *.XLSX also match report.xlsx where file names are compared
            // case-sensitively.
            if (p.trimmed().toLower() != p.trimmed()) pats << p.trimmed().toLower();
        }
        out << desc + QStringLiteral(" (") + pats.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}
} // namespace

IDialogs &Dialogs() { return *gDialogs; }

// Reports the built-in service as nullptr, so a caller can hand the returned value back to
// SetDialogs to restore the earlier state.
IDialogs *SetDialogs(IDialogs *d) {
    IDialogs *old = gDialogs;
    gDialogs = d ? d : &gQt;
    return old == &gQt ? nullptr : old;
}

// ---------------------------------------------------------------- Qt dialogs

int QtDialogs::Message(const DialogMessage &m) {
    Dispatcher::NestedLoop nested;
    QMessageBox box(detail::DialogParent());
    placeOver(box);
    QString caption = m.caption;
    // Only a MessageDlg falls back to the title of its type; the other kinds get the module's
    // caption.
    if (caption.isEmpty()) caption = titleOf(m.kind == DialogMessage::MessageDlg ? m.type : mtCustom);
    box.setWindowTitle(caption);
    box.setText(m.text);
    switch (m.type) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    std::vector<std::pair<QAbstractButton *, TMsgDlgBtn>> buttons;
    std::vector<TMsgDlgBtn> list = m.buttons.empty() ? std::vector<TMsgDlgBtn>{mbOK} : m.buttons;
    int def = 0;
    // Bits 8 to 11 of the flags hold the zero-based index of the default button: 0x100 gives 1,
    // the second button. The other kinds keep the first.
    if (m.kind == DialogMessage::MessageBox) def = int((m.flags >> 8) & 0xF);
    for (size_t i = 0; i < list.size(); ++i) {
        // All buttons share one role, so the role cannot tell the answers apart; the pointer
        // stored in the buttons list does.
        QPushButton *b = box.addButton(detail::StripAmpersand(captionOf(list[i])),
                                       QMessageBox::AcceptRole);
        b->setProperty("modalResult", int(ModalResultOf(list[i])));
        buttons.push_back({b, list[i]});
        if (int(i) == def) box.setDefaultButton(b);
        // A box with a single button gives that button's result on Esc, so a plain OK box answers
        // mrOk.
        if (list[i] == mbCancel || (list.size() == 1)) box.setEscapeButton(b);
    }
    // Esc always answers: Cancel where there is one, else No.
    if (!box.escapeButton())
        for (auto &p : buttons)
            if (p.second == mbNo) box.setEscapeButton(p.first);
    box.exec();
    for (auto &p : buttons)
        if (p.first == box.clickedButton()) return ModalResultOf(p.second);
    // Reached when no listed button was clicked.
    return mrCancel;
}

bool QtDialogs::Input(const QString &caption, const QString &prompt, QString &value) {
    Dispatcher::NestedLoop nested;
    bool ok = false;
    QString v = QInputDialog::getText(detail::DialogParent(), caption, prompt,
                                      QLineEdit::Normal, value, &ok);
    // Accepting an empty text still counts as an answer: value becomes empty and the result is
    // true.
    if (ok) value = v;
    return ok;
}

QFileDialog::FileMode FileModeFor(const FileDialogRequest &r) {
    // Multiple selection is tested first and accepts existing files only, whatever mustExist says.
    if (r.multiSelect) return QFileDialog::ExistingFiles;
    return r.save || !r.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile;
}

bool QtDialogs::FileDialog(FileDialogRequest &r) {
    Dispatcher::NestedLoop nested;
    QFileDialog dlg(detail::DialogParent(), r.title, r.initialDir);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(FileModeFor(r));
    QStringList f = qtFilters(r.filter);
    if (!f.isEmpty()) {
        dlg.setNameFilters(f);
        // filterIndex counts from 1, so 2 selects f[1]; an index out of range leaves Qt's own
        // choice.
        if (r.filterIndex >= 1 && r.filterIndex <= f.size()) dlg.selectNameFilter(f[r.filterIndex - 1]);
    }
    if (!r.defaultExt.isEmpty()) dlg.setDefaultSuffix(r.defaultExt);
    if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
    // The module asks its own question about replacing a file.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dlg.exec() != QDialog::Accepted) return false;
    r.files = dlg.selectedFiles();
    r.fileName = r.files.value(0);
    // A filter not found gives -1 + 1 = 0, which is also the result when the request had no
    // filters.
    r.filterIndex = int(f.indexOf(dlg.selectedNameFilter())) + 1;
    return !r.fileName.isEmpty();
}

bool QtDialogs::PrintDialog(QString &printer, int &copies) {
    Dispatcher::NestedLoop nested;
    QPrinter p;
    // An empty name keeps the printer QPrinter picked by itself.
    if (!printer.isEmpty()) p.setPrinterName(printer);
    p.setCopyCount(copies);
    QPrintDialog dlg(&p, detail::DialogParent());
    if (dlg.exec() != QDialog::Accepted) return false;
    printer = p.printerName();
    // "print to file": the file is the destination, no queue is needed
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty()) {
        printer = QFileInfo(p.outputFileName()).absoluteFilePath();
        // The check ignores case: "report" becomes "report.pdf", while "REPORT.PDF" stays as it
        // is.
        if (!printer.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) printer += QLatin1String(".pdf");
    }
    copies = p.copyCount();
    return true;
}

void QtDialogs::RunModal(TCustomForm *form) {
    Dispatcher::NestedLoop nested;
    QEventLoop loop;
    // Becomes null when the form's widget is destroyed while the loop runs. It is tested before
    // each use of the form after that, since the form may be gone as well.
    QPointer<QWidget> alive = form->Widget();
    // Quitting only wakes the loop below, which runs again unless the form has really ended. A
    // form that ended beforehand never enters it.
    form->ModalQuit = [&loop] { loop.quit(); };
    while (alive && !form->ModalEnded()) loop.exec();
    // The callback refers to the local loop, so it must not outlive this call.
    if (alive) form->ModalQuit = nullptr;
}

void QtDialogs::Beep() { QApplication::beep(); }

// ---------------------------------------------------------------- functions

int MessageDlg(const QString &Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx) {
    DialogMessage m;
    m.kind = DialogMessage::MessageDlg;
    m.text = Msg;
    m.caption = titleOf(DlgType);
    m.type = DlgType;
    m.buttons = Buttons.List();
    m.helpContext = HelpCtx;
    return Dialogs().Message(m);
}

void ShowMessage(const QString &Msg) {
    DialogMessage m;
    m.kind = DialogMessage::ShowMessage;
    m.text = Msg;
    m.caption = titleOf(mtCustom);
    m.type = mtCustom;
    m.buttons = {mbOK};
    Dialogs().Message(m);
}

QString InputBox(const QString &ACaption, const QString &APrompt, const QString &ADefault) {
    // Works on a copy, so a cancelled box returns the default even if the service altered the
    // text. The caller cannot tell a cancel from an unchanged answer; InputQuery can.
    QString v = ADefault;
    if (!Dialogs().Input(ACaption, APrompt, v)) return ADefault;
    return v;
}

bool InputQuery(const QString &ACaption, const QString &APrompt, QString &Value) {
    return Dialogs().Input(ACaption, APrompt, Value);
}

void Beep() { Dialogs().Beep(); }

bool TOpenDialog::Execute() {
    FileDialogRequest r;
    r.save = save_;
    r.title = Title;
    r.filter = Filter;
    r.initialDir = InitialDir;
    r.defaultExt = DefaultExt;
    r.fileName = FileName;
    r.filterIndex = FilterIndex;
    r.multiSelect = AllowMultiSelect;
    r.mustExist = FileMustExist && !save_;
    if (!Dialogs().FileDialog(r)) return false;
    FileName = r.fileName;
    // Files holds at least the chosen name, even when the service fills in fileName alone.
    Files = r.files.isEmpty() ? QStringList{r.fileName} : r.files;
    FilterIndex = r.filterIndex;
    return true;
}

// The service writes straight into both members, so PrinterName may come back as a PDF path.
bool TPrintDialog::Execute() { return Dialogs().PrintDialog(PrinterName, Copies); }

} // namespace ui
