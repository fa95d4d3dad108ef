/*
 * Turns an exception that reached the application's handler into a modal message. Translate reads
 * the text and either runs the accounting routine or passes the message to MostraMensagem, which
 * lets one dialog show at a time and queues the rest for Exibe. Exibe asks the database for a
 * readable wording, falls back on the raw text, and fills the memo before ShowModal.
 * sMensagemTecnica holds the technical text of the message on show, and origem_ the form whose
 * labels may replace a field name in it.
 */
#include "frame/forms/U_Erro.h"

#include "frame/K40213_QV52704.h"
#include "frame/forms/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/data/Data.h"
#include "platform/ui/Labels.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QIcon>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
#include <memory>

// Null until the registered creation step runs and again after FreeAndNil, so code that can run at
// either end must test it.
TF_Erro *F_Erro = nullptr;

namespace {

// Created at start-up after the lookup dialogs, freed by LibExit; the
// hand-over then routes the screens' unhandled exceptions to it.
[[maybe_unused]] const bool registrado = frame::RegistraObjetoGlobal(
    frame::OrdemErro, "F_Erro",
    [] {
        F_Erro = new TF_Erro(ui::Application);
        // This only stores the function that installs the handler; OnException is not set until
        // InstalaTratadorDeErros is called.
        frame::InstalaTratadorDeErros = [] {
            ui::Application->OnException = [](ui::TObject *Sender, const std::exception &E) {
                // The test is made at each exception because the handler can outlive the dialog;
                // once F_Erro is null the application's own ShowException takes over.
                if (F_Erro) F_Erro->Translate(Sender, E);
                else ui::Application->ShowException(E);
            };
        };
    },
    [] { ui::FreeAndNil(F_Erro); });

// Draws the style's standard icon and encodes it as PNG in memory, the form in which LoadFromData
// receives it. It needs a running QApplication, since the icon comes from its style.
QByteArray IconePng(QStyle::StandardPixmap which, int size) {
    QPixmap pm = QApplication::style()->standardIcon(which).pixmap(size, size);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    pm.save(&buf, "PNG");
    return bytes;
}

} // namespace

TF_Erro::TF_Erro(ui::TComponent *AOwner) : ui::TForm(AOwner) {
    SetName("F_Erro");
    SetCaption("Mensagem");
    SetBorderStyle(ui::bsNone);
    SetColor(ui::clWhite);
    SetWidth(479);
    SetHeight(208);
    Position = ui::poScreenCenter;

    Image1 = ui::Make<ui::TImage>(this, "Image1", this);
    Image1->SetAlign(ui::alClient);
    Image1->Stretch = true;
    // The image fills the whole client area, so it has to lie behind the icon, the memo and the
    // button.
    Image1->SendToBack();

    Image2 = ui::Make<ui::TImage>(this, "Image2", this);
    Image2->SetBounds(16, 20, 48, 48);
    Image2->LoadFromData(IconePng(QStyle::SP_MessageBoxWarning, 48));

    PopupMenu1 = ui::Make<ui::TPopupMenu>(this, "PopupMenu1");
    Copiarinformaestcnicas1 = ui::AddItem(this, PopupMenu1, "Copiarinformaestcnicas1", "Copiar informações técnicas");
    Fechar1 = ui::AddItem(this, PopupMenu1, "Fechar1", "Fechar", "Enter");

    Memo1 = ui::Make<ui::TMemo>(this, "Memo1", this);
    Memo1->SetBounds(76, 20, 387, 136);
    Memo1->SetReadOnly(true);
    Memo1->BorderStyle = ui::bsNoneBorder;
    Memo1->SetColor(ui::clWhite);
    Memo1->Font()->SetColor(ui::clNavy);
    Memo1->PopupMenu = PopupMenu1;

    SpeedButton1 = ui::Make<ui::TSpeedButton>(this, "SpeedButton1", this);
    SpeedButton1->SetCaption("&OK");
    SpeedButton1->Flat = true;
    SpeedButton1->Font()->SetStyle(ui::fsBold);
    SpeedButton1->Font()->SetColor(ui::clNavy);
    SpeedButton1->SetBounds(383, 170, 80, 26);

    // The window has no border and so no close box: the button and the Fechar item share one
    // handler that ends the modal loop.
    SpeedButton1->OnClick = [this](ui::TObject *s) { SpeedButton1Click(s); };
    Fechar1->OnClick = [this](ui::TObject *s) { SpeedButton1Click(s); };
    Copiarinformaestcnicas1->OnClick = [this](ui::TObject *s) { Copiarinformaestcnicas1Click(s); };
}

// The data layer's exceptions carry their text in Message(), which is preferred; what() of any
// other exception is read as UTF-8.
QString TF_Erro::MensagemDe(const std::exception &E) {
    if (auto *d = dynamic_cast<const data::Exception *>(&E)) return d->Message();
    return QString::fromUtf8(E.what());
}

void TF_Erro::Translate(ui::TObject *Sender, const std::exception &E) {
    const QString mensagem = MensagemDe(E);
    // The marker may stand anywhere in the message. This test comes first, so such an error is not
    // shown as a message unless the accounting routine itself fails.
    if (mensagem.contains("CTB_ONLINE")) {
        TrataContabilizacao();
        return;
    }
    // A lost connection keeps the server's own words for the technical text.
    QString tecnica;
    auto *controle = dynamic_cast<ui::TControl *>(Sender);
    // A sender that is no control, or a control without a form, falls back on the form active now.
    // This must be settled before the dialog opens and becomes the active form itself.
    origem_ = controle && controle->ParentForm() ? controle->ParentForm() : ui::Screen->ActiveForm();
    // SQLSTATE class 08 is a connection exception and the 57P0x codes report a server shutting
    // down or not accepting connections. For 08006, for example, the copied text holds the
    // message, a line break and the server's detail; for other codes tecnica stays empty and Exibe
    // uses the message.
    if (auto *d = dynamic_cast<const data::EDatabaseError *>(&E))
        if (d->SqlState().startsWith("08") || d->SqlState().startsWith("57P0")) tecnica = mensagem + "\n" + d->Detail();
    MostraMensagem(mensagem, tecnica);
}

void TF_Erro::MostraMensagem(const QString &mensagem, const QString &tecnica) {
    // An error raised while the dialog is up is shown after it closes.
    if (mostrando_) {
        // ShowModal keeps processing events, so the handler can be entered again while a message
        // is on the screen.
        pendentes_.append({mensagem, tecnica});
        return;
    }
    mostrando_ = true;
    // The destructor lowers the flag even if Exibe throws; a flag left true would send every later
    // message to the queue and show none.
    struct Fim {
        bool &b;
        ~Fim() { b = false; }
    } fim{mostrando_};
    Exibe(mensagem, tecnica);
    // The queue is tested again after each dialog. If B and C arrive while A is open, B follows A
    // and C follows B, and an error raised during B goes behind C.
    while (!pendentes_.isEmpty()) {
        const auto p = pendentes_.takeFirst();
        Exibe(p.first, p.second);
    }
}

// Blocks until the user closes the dialog, which is what lets the loop in MostraMensagem show the
// messages one by one.
void TF_Erro::Exibe(const QString &mensagem, const QString &tecnica) {
    sMensagemTecnica = tecnica.isEmpty() ? mensagem : tecnica;
    QString legivel;
    try {
        auto q = std::make_unique<data::TQuery>();
        q->DatabaseName = "Data_Base";
        q->SQL().append("select pkg_erro.mensagem_erro(:MENSAGEM) mensagem from dual");
        q->ParamByName("MENSAGEM").SetAsString(mensagem);
        q->Open();
        legivel = q->FieldByName("mensagem").AsString();
    } catch (const std::exception &) {
        // Without the database (connection lost, transaction aborted) the
        // user still reads what went wrong.
        legivel = mensagem;
    }
    Memo1->Lines()->SetText(NomeiaCampo(legivel));
    ShowModal();
}

// "Campo obrigatório não informado: CODIGO_UNIDADE_MEDIDA." names the field
// by the label the screen shows for it.
QString TF_Erro::NomeiaCampo(const QString &legivel) const {
    static const QRegularExpression campo(QStringLiteral("^(Campo obrigatório não informado: )([A-Za-z0-9_]+)\\.$"));
    const QRegularExpressionMatch m = campo.match(legivel.trimmed());
    const auto &vivas = ui::LiveForms();
    // origem_ is a plain pointer and its form may have been destroyed since the error, so the
    // address is looked up among the live forms before it is used.
    if (!m.hasMatch() || !origem_ || std::find(vivas.begin(), vivas.end(), origem_) == vivas.end()) return legivel;
    const QString rotulo = ui::LabelOfField(origem_, m.captured(2));
    // With the label "Unidade" for CODIGO_UNIDADE_MEDIDA, the text becomes "Campo obrigatório não
    // informado: Unidade."; without a label the column name stays.
    return rotulo.isEmpty() ? legivel : m.captured(1) + rotulo + QLatin1Char('.');
}

void TF_Erro::TrataContabilizacao() {
    auto executa = [](const QString &sql) {
        auto q = std::make_unique<data::TQuery>();
        q->DatabaseName = "Data_Base";
        q->SQL().append(sql);
        q->ExecSQL();
    };
    // The first failure is kept and shown only after the clean-up, so an error in the report does
    // not leave this session's rows behind. EAbort counts as a silent cancel and also reaches the
    // clean-up.
    QString falha;
    try {
        executa("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
        MostraInconsistenciasContabeis();
    } catch (const data::EAbort &) {
    } catch (const std::exception &e) {
        falha = MensagemDe(e);
    }
    // Only this session's rows: other users may be looking at theirs.
    try {
        executa("SELECT pkg_inconsistencia_contabil.zera_inconsistencia()");
        executa("DELETE FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE SESSAO = vorna.sessao_atual()");
    } catch (const std::exception &e) {
        if (falha.isEmpty()) falha = MensagemDe(e);
    }
    // Goes straight to MostraMensagem and not through Translate: a failure text that contained
    // CTB_ONLINE would otherwise start this routine again.
    if (!falha.isEmpty()) MostraMensagem(falha);
}

void TF_Erro::SpeedButton1Click(ui::TObject *) { SetModalResult(ui::mrOk); }

// Takes the message from the memo, as the user read it, and sets the technical text below it under
// its own heading.
QString TF_Erro::InformacoesTecnicas() const {
    QStringList linhas;
    linhas << "****** Mensagem Exibida ******";
    linhas << Memo1->Lines()->List().join('\n');
    linhas << QString() << "****** Mensagem Técnica ******" << sMensagemTecnica;
    return linhas.join('\n');
}

void TF_Erro::Copiarinformaestcnicas1Click(ui::TObject *) {
    QGuiApplication::clipboard()->setText(InformacoesTecnicas());
}
