/*
 * Builds a small dialog around one memo and closes it with OK or cancel. The memo cuts its own
 * text while it changes, and OK is refused until the text holds more than blanks.
 */
#include "incoming/U_Consulta_Divergencia_Baixar.h"

using namespace ui;

TF_Consulta_Divergencia_Baixar *F_Consulta_Divergencia_Baixar = nullptr;

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Consulta_Divergencia_Baixar"));
    SetCaption(QStringLiteral("Informe uma Justificativa..."));
    SetBounds(0, 0, 420, 200);
    Memo1 = Make<TMemo>(this, QStringLiteral("Memo1"), this);
    Memo1->SetAlign(alClient);
    Memo1->SetMaxLength(250);
    // a memo takes no length of its own: what passes the limit is cut
    Memo1->OnChange = [this](TObject *) {
        const QString t = Memo1->Text();
        // Setting the text may raise OnChange again; by then the length fits, so the second call
        // changes nothing.
        if (t.size() > Memo1->MaxLength()) Memo1->SetText(t.left(Memo1->MaxLength()));
    };
    PopupMenu1 = Make<TPopupMenu>(this, QStringLiteral("PopupMenu1"));
    Cancela1 = AddItem(this, PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("&Cancela"), QStringLiteral("Esc"));
    // The item is there for its Esc shortcut, not to be seen.
    Cancela1->SetVisible(false);
    Cancela1->OnClick = [this](TObject *s) { B_CancelaClick(s); };
    PopupMenu = PopupMenu1;
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(TObject *Sender) {
    // a text of blanks justifies nothing
    if (Memo1->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Justificativa inválida !"), mtError, {mbOK});
        if (Memo1->CanFocus()) Memo1->SetFocus();
        data::Abort();
    }
    // Reached only with a valid text, because Abort above leaves the handler before the result is
    // set.
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(TObject *Sender) {
    SetModalResult(mrCancel);
    TFilter::B_CancelaClick(Sender);
}
