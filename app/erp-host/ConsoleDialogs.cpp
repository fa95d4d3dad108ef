/*
 * Stands in for the screen when the host runs without one: each dialog request becomes a line
 * through Say and gets an immediate answer, so the caller never waits. Messages and input prompts
 * are accepted, while file, print and modal windows are cancelled. ImprimeComDestino installs such
 * an object around a print body, then restores the previous dialogs and the printer setting.
 */
#include "erp-host/ConsoleDialogs.h"

#include "erp-host/HostCommands.h"

#include "platform/ui/StdCtrls.h"

namespace host {

namespace {
QString kindText(const ui::DialogMessage &m) {
    switch (m.type) {
    case ui::mtWarning:
        return "aviso";
    case ui::mtError:
        return "erro";
    case ui::mtInformation:
        return "informação";
    case ui::mtConfirmation:
        return "confirmação";
    default:
        return "mensagem";
    }
}
} // namespace

int ConsoleDialogs::Message(const ui::DialogMessage &m) {
    // An ErrorBox counts as an error whatever its type, and so does any other message typed
    // mtError; both raise Errors.
    const bool erro = m.kind == ui::DialogMessage::ErrorBox || m.type == ui::mtError;
    if (erro) ++Errors;
    QString texto = m.text;
    texto.replace("\r\n", "\n").replace('\r', '\n');
    Say(QString("[%1%2] %3")
            .arg(erro && m.kind == ui::DialogMessage::ErrorBox ? "erro" : kindText(m),
                 m.caption.isEmpty() ? QString() : " — " + m.caption, texto));
    if (m.kind == ui::DialogMessage::MessageBox) {
        // the first button of the flag's set, as an ID
        switch (m.flags & 0xF) {
        case ui::MB_OKCANCEL:
            return ui::IDOK;
        case ui::MB_ABORTRETRYIGNORE:
            return ui::IDABORT;
        case ui::MB_YESNOCANCEL:
        case ui::MB_YESNO:
            return ui::IDYES;
        case ui::MB_RETRYCANCEL:
            return ui::IDRETRY;
        default:
            return ui::IDOK;
        }
    }
    // Other kinds answer with a modal result instead of an ID; an empty button list counts as OK.
    const auto botoes = m.buttons;
    return botoes.empty() ? ui::mrOk : ui::ModalResultOf(botoes.front());
}

// Returning true with value untouched accepts the caller's default.
bool ConsoleDialogs::Input(const QString &caption, const QString &prompt, QString &value) {
    Say(QString("[entrada — %1] %2: %3").arg(caption, prompt, value));
    return true;
}

bool ConsoleDialogs::FileDialog(ui::FileDialogRequest &r) {
    Say(QString("[arquivo] %1: cancelado (sem tela)").arg(r.title));
    return false;
}

bool ConsoleDialogs::PrintDialog(QString &, int &) {
    Say("[impressão] cancelada (sem tela)");
    return false;
}

void ConsoleDialogs::RunModal(ui::TCustomForm *form) {
    // What the window says (an error dialog's message, a report's title).
    QStringList textos;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto *c = dynamic_cast<ui::TControl *>(form->Components(i));
        if (!c || !c->Visible()) continue;
        if (!dynamic_cast<ui::TCustomMemo *>(c) && !dynamic_cast<ui::TCustomLabel *>(c)) continue;
        const QString t = c->Text().trimmed();
        if (!t.isEmpty()) textos << t;
    }
    // An error window arrives as a form, not through Message, so it is counted here.
    if (form->ClassNameIs("TF_Erro")) ++Errors;
    Say(QString("[janela — %1] %2")
            .arg(form->Caption(), textos.isEmpty() ? "fechada (sem tela)" : textos.join(" / ")));
    form->SetModalResult(ui::mrCancel);
}

int ImprimeComDestino(const QString &Destino, const std::function<void()> &Corpo) {
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    const QByteArray ajuste = qgetenv("ERP_IMPRESSORA_MATRICIAL");
    // qgetenv gives an empty array for both an unset and an empty variable; this flag tells them
    // apart when restoring.
    const bool tinhaAjuste = qEnvironmentVariableIsSet("ERP_IMPRESSORA_MATRICIAL");
    if (!Destino.isEmpty()) qputenv("ERP_IMPRESSORA_MATRICIAL", Destino.toUtf8());
    int rc = 0;
    try {
        Corpo();
    } catch (const std::exception &e) {
        Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
        rc = 1;
    }
    if (tinhaAjuste) qputenv("ERP_IMPRESSORA_MATRICIAL", ajuste);
    else qunsetenv("ERP_IMPRESSORA_MATRICIAL");
    // dialogos dies on return, so the earlier pointer must be back before then.
    ui::SetDialogs(anterior);
    return rc;
}

} // namespace host
