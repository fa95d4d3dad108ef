/*
 * Turns Enter in a form's search box into a click on its search button. The active control is
 * first recognised as the search box, by name or by a label that points to it, and then the
 * control tree is searched for a usable button. When either is missing the key stays untouched for
 * the caller.
 */
#include "frame/forms/EnterPesquisa.h"

using namespace ui;

namespace basecomum {

namespace {
QString semAtalho(const QString &s) {
    QString r = s;
    r.remove(QLatin1Char('&'));
    return r.trimmed();
}

// Depth first, a control before its children; the first match wins.
template <class F> TControl *procura(TWinControl *w, F &&f) {
    for (int i = 0; i < w->ControlCount(); ++i) {
        TControl *c = w->Controls(i);
        if (f(c)) return c;
        if (auto *wc = dynamic_cast<TWinControl *>(c))
            if (TControl *x = procura(wc, f)) return x;
    }
    return nullptr;
}

bool caixaDePesquisa(TCustomForm *form, TWinControl *c) {
    // Memos are left out although they are edits too.
    if (!dynamic_cast<TCustomEdit *>(c) || dynamic_cast<TCustomMemo *>(c)) return false;
    if (c->Name().compare(QLatin1String("Word_Search"), Qt::CaseInsensitive) == 0) return true;
    return procura(form, [c](TControl *x) {
               auto *l = dynamic_cast<TCustomLabel *>(x);
               return l && l->FocusControl == c && semAtalho(l->Caption()).startsWith(QStringLiteral("Conteúdo"));
           }) != nullptr;
}
} // namespace

bool EnterPesquisa(TCustomForm *form, char &Key) {
    if (Key != '\r' || !form) return false;
    TWinControl *c = form->ActiveControl();
    if (!c || !caixaDePesquisa(form, c)) return false;
    TControl *botao = procura(form, [](TControl *x) {
        if (!dynamic_cast<TSpeedButton *>(x) && !dynamic_cast<TButton *>(x)) return false;
        // A hidden or disabled button is passed over and the search goes on.
        if (!x->Showing() || !x->Enabled()) return false;
        const QString t = semAtalho(x->Caption());
        return x->Name().compare(QLatin1String("B_Pesquisa"), Qt::CaseInsensitive) == 0 ||
               t == QLatin1String("Pesquisa") || t == QLatin1String("Pesquisar");
    });
    if (!botao) return false;
    // Cleared before the click, so the key stays consumed even if the handler throws.
    Key = 0;
    botao->Click();
    return true;
}

} // namespace basecomum
