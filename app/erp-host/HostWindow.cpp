/*
 * Builds the host's window over a session that is already open, and shows that session as the
 * library sees it. Menu actions first check that the connection is alive, then call a library
 * export, a registered opener or the demonstration, and most often end by rebuilding the panel.
 * The window only borrows the Host, which must outlive it. A lost connection is announced in one
 * dialog and then only in the status bar, until a reconnect succeeds.
 */
#include "erp-host/HostWindow.h"
#include "erp-host/Cmd_Remessa.h"
#include "erp-host/HostMenus.h"

#include "frame/K40213_QV52704.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/lang/Lang.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>

#include <libpq-fe.h>


namespace host {

// The menus are built from what is registered and exported at this moment; later registrations do
// not appear. Refresh comes last because it writes to the panel.
HostWindow::HostWindow(Host &host, QWidget *parent) : QMainWindow(parent), host_(host) {
    setWindowTitle("ERP — Módulo Financeiro (host de demonstração)");
    resize(900, 560);

    QMenu *fin = menuBar()->addMenu("&Financeiro");
    bool any = false;
    for (const auto &e : Host::ScreenExports()) {
        // A screen this build of the library lacks gets no entry.
        if (!host_.Context().Export(e.first.toLatin1().constData())) continue;
        any = true;
        // The action runs long after the loop's list is gone, so the lambda holds its own copy of
        // the name.
        const QString name = e.first;
        fin->addAction(e.second, this, [this, name] { openScreen(name); });
    }
    // Screens no export opens, reached through their openers' calls; the
    // subsystems' menus stand between Financeiro and the host's own Lotes.
    QMap<QString, QMenu *> menus{{"Financeiro", fin}};
    // A first pass creates just the menus, so that they stand in the order of their first entry.
    // "Lotes" is held back and made after them, even if entries for it were registered early.
    for (const MenuEntry &e : MenuEntries())
        if (!menus.contains(e.menu) && e.menu != "Lotes") menus[e.menu] = menuBar()->addMenu("&" + e.menu);
    QMenu *lotes = menuBar()->addMenu("&Lotes");
    menus["Lotes"] = lotes;
    lotes->addAction("&Demonstração", this, [this] { runDemo(); });
    lotes->addAction("&Enviar pagamento eletrônico...", this, [this] { AbreEnvioPagamentoEletronico(host_.Context()); });
    for (const MenuEntry &e : MenuEntries()) {
        QMenu *m = menus[e.menu];
        // A registered entry in Financeiro also counts, so the disabled placeholder below appears
        // only when that menu has neither exports nor entries.
        if (m == fin) any = true;
        const MenuEntryFn open = e.open;
        m->addAction(e.caption, this, [this, open] {
            if (SayIfConnectionLost()) return;
            // modal_ is still null while these actions are being made. It is read through the
            // window at the click, which also picks up the current state of the check mark.
            open(host_.Context(), modal_->isChecked());
            Refresh();
        });
    }
    if (!any) fin->addAction("(nenhuma tela da biblioteca disponível ainda)")->setEnabled(false);
    fin->addSeparator();
    modal_ = fin->addAction("Abrir telas em modo &modal");
    modal_->setCheckable(true);
    modal_->setChecked(true);


    QMenu *sessao = menuBar()->addMenu("&Sessão");
    sessao->addAction("&Atualizar", this, [this] { Refresh(); });
    sessao->addAction("&Reconectar", this, [this] { Reconnect(); });
    sessao->addSeparator();
    sessao->addAction("&Sair", this, [this] { close(); });

    panel_ = new QTextEdit(this);
    panel_->setReadOnly(true);
    setCentralWidget(panel_);
    Refresh();
}

namespace {
const char *const kConexaoPerdida = "A conexão com o banco de dados foi perdida.";
} // namespace

// Callers return at once on true, which keeps them from using a dead connection.
bool HostWindow::SayIfConnectionLost() {
    if (!host_.ConnectionLost()) return false;
    statusBar()->showMessage(QString("%1 Sessão → Reconectar abre uma nova.").arg(kConexaoPerdida));
    if (!lostReported_) {
        // Set before the dialog opens, so that a call arriving while it is shown only updates the
        // status bar.
        lostReported_ = true;
        ui::MessageDlg(QString("%1\nUse Sessão → Reconectar para abrir uma nova conexão.").arg(kConexaoPerdida),
                       ui::mtError, {ui::mbOK});
    }
    return true;
}

// On failure the flag stays as it was and the old connection remains in place, so the user can
// simply try again. On success it is cleared, and a later loss gets a dialog of its own.
void HostWindow::Reconnect() {
    if (!host_.Reconnect()) {
        ui::MessageDlg("Não foi possível abrir uma nova conexão com o banco de dados.\n"
                       "Verifique o servidor e tente de novo.",
                       ui::mtError, {ui::mbOK});
        return;
    }
    lostReported_ = false;
    Refresh();
}

void HostWindow::Refresh() {
    if (SayIfConnectionLost()) return;
    PGconn *c = host_.Context().conn;
    QString html = "<h2>Sessão entregue à biblioteca</h2><table cellpadding='4'>";
    // Both texts are escaped, because names and parameters from the database may contain
    // characters that HTML would take as markup.
    auto row = [&](const QString &k, const QString &v) {
        html += QString("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(k.toHtmlEscaped(), v.toHtmlEscaped());
    };
    row("Banco de dados", QString("%1 em %2").arg(QString::fromUtf8(PQdb(c)), QString::fromUtf8(PQhost(c))));
    // The shared routines query the database and may throw. The rows added so far stay, an error
    // row follows, and the rest of the table is still built.
    try {
        row("Usuário", UsuarioBanco());
        const QVariant empresa = EmpresaAtual();
        row("Empresa atual", QString("%1 — %2").arg(empresa.toInt()).arg(NomeEmpresa(empresa.toDouble())));
        row("Data/hora do servidor", DataServidor().toString("dd/MM/yyyy HH:mm:ss"));
    } catch (const std::exception &e) {
        row("Erro", QString::fromUtf8(e.what()));
    }
    const int idioma = lang::MainDispatcher().ActiveLanguage();
    row("Idioma", QString("%1 (%2)").arg(idioma).arg(LanguageName(idioma)));
    row("Biblioteca", host_.Context().libraryPath);
    if (DataModule_Library) row("Parâmetros", DataModule_Library->Database1->Params.join(" | "));
    row("Exportações", host_.AvailableExports().join(", "));
    QStringList cmds;
    for (const HostCommand &cmd : Commands()) cmds << cmd.name;
    row("Comandos de lote", "erp-host " + cmds.join(" | erp-host "));
    html += "</table>";
    panel_->setHtml(html);
    statusBar()->showMessage("Conectado — DBSync concluído");
}

// The export is looked up again at the click, and nothing is opened if it is not found. The check
// mark decides whether the screen is modal, and the panel is rebuilt afterwards because a screen
// may have changed the session.
void HostWindow::openScreen(const QString &exportName) {
    if (SayIfConnectionLost()) return;
    auto fn = reinterpret_cast<TExportacaoTela>(host_.Context().Export(exportName.toLatin1().constData()));
    if (fn) fn(nullptr, modal_->isChecked());
    Refresh();
}

void HostWindow::runDemo() {
    if (SayIfConnectionLost()) return;
    QStringList lines;
    // Collects the report lines for the panel. The hook refers to a local list, so the former one
    // must be back before this method returns.
    SayHook old = SetSayHook([&lines](const QString &l) { lines << l; });
    const HostCommand *demo = FindCommand("demo");
    // A missing "demo" command counts as a failed demonstration.
    const int rc = demo ? demo->run(host_.Context(), {}) : 1;
    SetSayHook(old);
    // The demonstration hands the session over again with rows of its own
    // (another language): give the library the window's session back whole.
    if (!host_.ConnectionLost() && host_.WriteSessionRows()) host_.HandOver();
    panel_->setPlainText(lines.join("\n"));
    statusBar()->showMessage(rc == 0 ? "Demonstração concluída" : "Demonstração com falhas");
}

} // namespace host
