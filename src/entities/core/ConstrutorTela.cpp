/*
 * Creates the controls of a register's screen one at a time: each method makes a control under the
 * parent `pai` with `dono` as owner, sets its texts and position, and returns it for further
 * adjustment. Data controls also get `ds` and a field name, so they all work on the same data
 * source. No method keeps anything between calls, but a parent, and the edit given to `Pesquisa`,
 * must be built first.
 */
#include "entities/core/ConstrutorTela.h"

using namespace ui;

namespace entidade {

TLabel *Construtor::Rotulo(TWinControl *pai, const QString &texto, int x, int y, int w) const {
    // The name comes from the caption without its spaces, so "Data Final" gives lblDataFinal;
    // equal captions give equal names. `remove` edits in place, hence the copy of `texto`.
    auto *l = Make<TLabel>(dono, QStringLiteral("lbl") + QString(texto).remove(QLatin1Char(' ')), pai);
    l->SetCaption(texto);
    l->SetBounds(x, y, w, 15);
    return l;
}

TDBEdit *Construtor::Edit(TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w,
                          bool maiusculas) const {
    auto *e = Make<TDBEdit>(dono, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, w, 21);
    if (maiusculas) e->SetCharCase(ecUpperCase);
    return e;
}

TDBDateEdit *Construtor::Data(TWinControl *pai, const QString &nome, const QString &campo, int x, int y) const {
    auto *e = Make<TDBDateEdit>(dono, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, 110, 21);
    return e;
}

TDBCheckBox *Construtor::Caixa(TWinControl *pai, const QString &nome, const QString &texto, const QString &campo,
                               int x, int y, int w) const {
    auto *c = Make<TDBCheckBox>(dono, nome, pai);
    c->SetCaption(texto);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    c->SetBounds(x, y, w, 17);
    return c;
}

TDBRadioGroup *Construtor::Radios(TWinControl *pai, const QString &nome, const QString &texto,
                                  const QString &campo, const QStringList &itens, const QStringList &valores,
                                  int x, int y, int w, int h, int colunas) const {
    auto *r = Make<TDBRadioGroup>(dono, nome, pai);
    r->SetCaption(texto);
    for (const QString &i : itens)
        r->Items()->Add(i);
    // Captions and values pair by position, so both lists must have the same order and length;
    // nothing here checks it.
    for (const QString &v : valores)
        r->Values()->Add(v);
    r->SetColumns(colunas);
    r->SetDataSource(ds);
    r->SetDataField(campo);
    r->SetBounds(x, y, w, h);
    return r;
}

TDBLookupComboBox *Construtor::Lista(TWinControl *pai, const QString &nome, const QString &campo,
                                     data::TDataSource *fonte, int x, int y, int w) const {
    auto *c = Make<TDBLookupComboBox>(dono, nome, pai);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    // `ds` holds the field being edited, while `fonte` only supplies the rows to choose from and
    // must have both columns named below.
    c->SetListSource(fonte);
    c->KeyField = QStringLiteral("CODIGO");
    c->ListField = QStringLiteral("DESCRICAO");
    c->SetBounds(x, y, w, 21);
    return c;
}

TSpeedButton *Construtor::Pesquisa(TWinControl *pai, const QString &nome, TDBEdit *edit, int x, int y,
                                   const std::function<void()> &clique, bool soHabilitado) const {
    auto *b = Make<TSpeedButton>(dono, nome, pai);
    b->SetHint(QStringLiteral("Pesquisa (F3)"));
    b->SetBounds(x, y, 23, 22);
    // `clique` is captured by copy because the click comes after this call has returned.
    b->OnClick = [clique](TObject *) { clique(); };
    // This replaces any earlier OnKeyDown of the edit, so an edit serves one search button.
    edit->OnKeyDown = [b, soHabilitado](TObject *, Word &Key, TShiftState) {
        // Without `soHabilitado`, F3 calls Click even while the button is disabled.
        if (Key == VK_F3 && (!soHabilitado || b->Enabled())) b->Click();
    };
    return b;
}

// Pass the returned box as `pai` to place other controls inside it.
TGroupBox *Construtor::Grupo(TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w,
                             int h) const {
    auto *g = Make<TGroupBox>(dono, nome, pai);
    g->SetCaption(texto);
    g->SetBounds(x, y, w, h);
    return g;
}

} // namespace entidade
