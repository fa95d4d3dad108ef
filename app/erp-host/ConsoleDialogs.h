// The dialogs of a batch run without a display: every message is written to
// standard output and answered with its first button, as an operator who
// only confirms would; modal forms are closed with Cancel.
#pragma once

#include "platform/ui/Dialogs.h"

#include <functional>

namespace host {

class ConsoleDialogs : public ui::IDialogs {
public:
    int Message(const ui::DialogMessage &m) override;
    bool Input(const QString &caption, const QString &prompt, QString &value) override;
    bool FileDialog(ui::FileDialogRequest &r) override;
    bool PrintDialog(QString &printer, int &copies) override;
    void RunModal(ui::TCustomForm *form) override;
    void Beep() override {}

    // Error boxes shown so far (a failed export shows one).
    int Errors = 0;
};

// Runs a print command's body with the console's dialogs and, when Destino
// is given, the matrix printer's jobs sent there (the setting
// ERP_IMPRESSORA_MATRICIAL for the run, put back afterwards); an error is
// said. 0, or 1 after an error.
int ImprimeComDestino(const QString &Destino, const std::function<void()> &Corpo);

} // namespace host
