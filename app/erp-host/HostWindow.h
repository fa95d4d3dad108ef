// The host's main window: what the session looks like to the library and a
// menu with the library's screen exports and the demonstration.
#pragma once

#include "erp-host/Host.h"

#include <QMainWindow>

class QTextEdit;
class QAction;

namespace host {

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostWindow(Host &host, QWidget *parent = nullptr);
    void Refresh();
    // Sessão → Reconectar: a new connection handed over to the library.
    void Reconnect();
    // Says once that the connection is gone and returns true; the status bar
    // keeps saying so until a new connection is handed over.
    bool SayIfConnectionLost();

private:
    void openScreen(const QString &exportName);
    void runDemo();
    Host &host_;
    QTextEdit *panel_ = nullptr;
    QAction *modal_ = nullptr;
    bool lostReported_ = false;
};

QString LanguageName(int language);

} // namespace host
