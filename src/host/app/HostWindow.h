// The host's main window: what the session looks like to the library and a
// menu with the library's screen exports and the demonstration.
#pragma once

#include "host/app/Host.h"

#include <QMainWindow>

class QTextEdit;
class QAction;

namespace host {

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostWindow(Host &host, QWidget *parent = nullptr);
    void Refresh();

private:
    void openScreen(const QString &exportName);
    void runDemo();
    Host &host_;
    QTextEdit *panel_ = nullptr;
    QAction *modal_ = nullptr;
};

QString LanguageName(int language);

} // namespace host
