// What the register bases build and do alike, so that the older and newer
// base of each kind (browse, edit, filter, lookup) run one piece of code.
// Each base keeps its own class and members; these only fill and drive them.
#pragma once

#include "frame/K40213_QV52704.h"
#include "platform/ui/Ui.h"

#include <vector>

namespace basecomum {

// The hourglass while a query is rewritten and reopened; the cursor before
// it comes back also on error.
struct Ampulheta {
    ui::TCursor antes;
    Ampulheta() : antes(ui::Screen->Cursor()) { ui::Screen->SetCursor(ui::crHourGlass); }
    ~Ampulheta() { ui::Screen->SetCursor(antes); }
    Ampulheta(const Ampulheta &) = delete;
    Ampulheta &operator=(const Ampulheta &) = delete;
};

// The toolbar panel along the top of a register window (37 high).
ui::TPanel *BarraFerramentas(ui::TCustomForm *form);
// A toolbar button of the browse and edit bases: 60 x 32 at `x`, with its hint.
ui::TSpeedButton *BotaoBarra(ui::TComponent *owner, ui::TWinControl *parent, const QString &name,
                             const QString &caption, const QString &hint, int x);
// The OK and Cancela buttons of the dialogs' toolbar.
void BotoesOkCancela(ui::TComponent *owner, ui::TWinControl *barra, const QString &captionOk,
                     const QString &captionCancela, ui::TSpeedButton *&B_OK, ui::TSpeedButton *&B_Cancela);

// Enter as Tab: on a grid it moves to the next column; on a memo (when
// `memoFicaComEnter`) it stays a line break; elsewhere focus goes on.
void EnterComoTab(ui::TCustomForm *form, char &Key, bool memoFicaComEnter);

// The dataset is being edited or a row inserted.
bool EmEdicao(const data::TDataSet *ds);
// Cancels a pending edit or insert (no dataset: nothing).
void CancelaEdicao(data::TDataSet *ds);

// Rows typed into the grids of a form and not yet posted (the form's own
// record `exceto` aside): a cell still being edited gives its text to its
// field first. Their datasets, one each.
std::vector<data::TDataSet *> LinhasPendentes(ui::TComponent *form, const data::TDataSet *exceto);
// Posts those rows before the form saves or closes, so nothing typed is lost;
// a row its checks refuse stops the caller with their message.
void GravaLinhasPendentes(ui::TComponent *form, const data::TDataSet *exceto);

// Reopens `q` with the text `linhas`.
void ReabreCom(data::TQuery *q, const QStringList &linhas);

// The white toolbar of the browse bases with its first buttons: new, change
// and delete. `Tela` is one of the browse bases (TF_EntryGrid2, TF_EntryGrid5).
template <class Tela> void MontaBarraListagem(Tela *t) {
    t->Panel_ToolBar = BarraFerramentas(t);
    t->Panel_ToolBar->SetColor(ui::clWhite);
    t->B_Novo = BotaoBarra(t, t->Panel_ToolBar, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                           QStringLiteral("Cria um novo registro"), 2);
    t->B_Altera = BotaoBarra(t, t->Panel_ToolBar, QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                             QStringLiteral("Altera o registro corrente"), 64);
    t->B_Exclui = BotaoBarra(t, t->Panel_ToolBar, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                             QStringLiteral("Exclui o registro corrente"), 126);
}

// Runs `f` and closes `q` afterwards, also when `f` fails; returns what `f`
// returned.
template <class F> auto FechaDepois(data::TQuery *q, F &&f) {
    decltype(f()) r{};
    try {
        r = f();
    } catch (...) {
        q->Close();
        throw;
    }
    q->Close();
    return r;
}

// The browse bases' popup items, on the screen's PopupMenu1. `Tela` is one of
// the browse bases (TF_EntryGrid2, TF_EntryGrid5).
template <class Tela> void MontaMenuListagem(Tela *t) {
    using ui::AddItem;
    t->Novo1 =
        AddItem(t, t->PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), QStringLiteral("Ins"));
    t->Altera1 = AddItem(t, t->PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                         QStringLiteral("Alt+Enter"));
    t->Exclui1 = AddItem(t, t->PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                         QStringLiteral("Ctrl+Del"));
    t->Filtro1 = AddItem(t, t->PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"),
                         QStringLiteral("Ctrl+F"));
    t->Imprime1 = AddItem(t, t->PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                          QStringLiteral("Ctrl+P"));
    t->Sair1 =
        AddItem(t, t->PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), QStringLiteral("Alt+F4"));
}

// What the browse bases' toolbar, menu and form events run: each button its
// handler, each item its button, each event the form's handler.
template <class Tela> void LigaListagem(Tela *t) {
    using ui::TObject;
    t->B_Novo->OnClick = [t](TObject *s) { t->B_NovoClick(s); };
    t->B_Altera->OnClick = [t](TObject *s) { t->B_AlteraClick(s); };
    t->B_Exclui->OnClick = [t](TObject *s) { t->B_ExcluiClick(s); };
    t->B_Filtro->OnClick = [t](TObject *s) { t->B_FiltroClick(s); };
    t->B_Print->OnClick = [t](TObject *s) { t->B_PrintClick(s); };
    t->B_Sair->OnClick = [t](TObject *s) { t->B_SairClick(s); };
    t->Novo1->OnClick = [t](TObject *) { t->B_Novo->Click(); };
    t->Altera1->OnClick = [t](TObject *) { t->B_Altera->Click(); };
    t->Exclui1->OnClick = [t](TObject *) { t->B_Exclui->Click(); };
    t->Filtro1->OnClick = [t](TObject *) { t->B_Filtro->Click(); };
    t->Imprime1->OnClick = [t](TObject *) { t->B_Print->Click(); };
    t->Sair1->OnClick = [t](TObject *) { t->B_Sair->Click(); };

    t->OnCreate = [t](TObject *s) { t->FormCreate(s); };
    t->OnShow = [t](TObject *s) { t->FormShow(s); };
    t->OnDestroy = [t](TObject *s) { t->FormDestroy(s); };
    t->OnKeyPress = [t](TObject *s, char &k) { t->FormKeyPress(s, k); };
}

// `d` is still one of the application object's components (not yet freed
// with it).
inline bool DaAplicacao(const ui::TComponent *d) {
    if (!d || !ui::Application) return false;
    for (int i = 0; i < ui::Application->ComponentCount(); ++i)
        if (ui::Application->Components(i) == d) return true;
    return false;
}

// A dialog created once at start-up into `global`, owned by the application
// object. With `liberaNoFim` it is freed at the end of the hand-over; without,
// it goes with the application object, so a start-up after a LibExit takes
// the one still there instead of leaving it behind beside a new one.
template <class Dialogo>
bool RegistraDialogo(int ordem, const QString &nome, Dialogo *&global, bool liberaNoFim = true) {
    Dialogo **g = &global;
    std::function<void()> libera;
    if (liberaNoFim) libera = [g] { ui::FreeAndNil(*g); };
    auto cria = [g, liberaNoFim] {
        if (!liberaNoFim && DaAplicacao(*g)) return;
        *g = ui::CreateForm<Dialogo>(ui::Application);
    };
    return frame::RegistraObjetoGlobal(ordem, nome, std::move(cria), std::move(libera));
}

} // namespace basecomum
