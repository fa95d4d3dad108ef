/*
 * Builds the toolbar pieces shared by the register windows, turns Enter into a focus move and
 * settles rows left unposted in a form's grids. Before a save, LinhasPendentes searches the
 * component tree for grids, ends their open cell editors and collects the datasets still in edit
 * or insert state, which GravaLinhasPendentes then posts. Nothing is remembered between calls: the
 * answers come from the form, its grids and their datasets at that moment.
 */
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/EnterPesquisa.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>

#include <algorithm>

using namespace ui;

namespace basecomum {

TPanel *BarraFerramentas(TCustomForm *form) {
    auto *p = Make<TPanel>(form, QStringLiteral("Panel_ToolBar"), form);
    p->SetAlign(alTop);
    p->SetHeight(37);
    return p;
}

TSpeedButton *BotaoBarra(TComponent *owner, TWinControl *parent, const QString &name, const QString &caption,
                         const QString &hint, int x) {
    auto *b = Make<TSpeedButton>(owner, name, parent);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->ShowHint = true;
    b->SetBounds(x, 2, 60, 32);
    return b;
}

void BotoesOkCancela(TComponent *owner, TWinControl *barra, const QString &captionOk,
                     const QString &captionCancela, TSpeedButton *&B_OK, TSpeedButton *&B_Cancela) {
    B_OK = Make<TSpeedButton>(owner, QStringLiteral("B_OK"), barra);
    B_OK->SetCaption(captionOk);
    B_OK->SetBounds(2, 6, 60, 24);
    B_Cancela = Make<TSpeedButton>(owner, QStringLiteral("B_Cancela"), barra);
    B_Cancela->SetCaption(captionCancela);
    // Left edge 64 is the first button's 2 + 60 plus a gap of 2.
    B_Cancela->SetBounds(64, 6, 60, 24);
}

void EnterComoTab(TCustomForm *form, char &Key, bool memoFicaComEnter) {
    if (Key != '\r') return;
    // EnterPesquisa goes first; when it returns true, neither column nor focus moves here.
    if (EnterPesquisa(form, Key)) return;
    TWinControl *c = form->ActiveControl();
    if (!c) return;
    if (auto *g = dynamic_cast<TCustomDBGrid *>(c)) {
        const int n = g->Columns()->Count();
        // Wraps after the last column: with 4 columns, index 3 gives (3 + 1) % 4 = 0. The test on
        // n avoids a modulo by zero.
        if (n > 0) g->SetSelectedIndex((g->SelectedIndex() + 1) % n);
        return;
    }
    if (memoFicaComEnter && dynamic_cast<TCustomMemo *>(c)) return;
    // Consumes the key; the grid and memo exits above leave it as '\r'.
    Key = 0;
    form->SelectNext(c, true, true);
}

bool EmEdicao(const data::TDataSet *ds) {
    return ds && (ds->State() == data::TDataSetState::dsEdit || ds->State() == data::TDataSetState::dsInsert);
}

void CancelaEdicao(data::TDataSet *ds) {
    if (EmEdicao(ds)) ds->Cancel();
}

namespace {
// The cell editor open in a grid hands its text to the field, as leaving
// the cell does.
void TerminaEdicaoCelula(TCustomDBGrid *g) {
    QTableView *v = g->View();
    if (!v) return;
    // an open cell editor is a child of the view's viewport
    QWidget *editor = QApplication::focusWidget();
    // When focus is outside this grid, a viewport child that is not hidden counts as the editor;
    // among several, the last one found.
    if (!editor || !v->viewport()->isAncestorOf(editor)) {
        editor = nullptr;
        for (QWidget *w : v->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) editor = w;
    }
    if (!editor) return;
    // Commit must precede close, or the typed text is dropped. Both are protected slots of the
    // view, hence the call by name.
    QMetaObject::invokeMethod(v, "commitData", Q_ARG(QWidget *, editor));
    QMetaObject::invokeMethod(v, "closeEditor", Q_ARG(QWidget *, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

void Grades(TComponent *c, std::vector<TCustomDBGrid *> &r) {
    for (int i = 0; i < c->ComponentCount(); ++i) {
        TComponent *f = c->Components(i);
        if (auto *g = dynamic_cast<TCustomDBGrid *>(f)) r.push_back(g);
        // Recurses so that grids owned by nested components are found too.
        Grades(f, r);
    }
}
} // namespace

std::vector<data::TDataSet *> LinhasPendentes(TComponent *form, const data::TDataSet *exceto) {
    std::vector<TCustomDBGrid *> grades;
    Grades(form, grades);
    std::vector<data::TDataSet *> r;
    for (TCustomDBGrid *g : grades) {
        data::TDataSet *ds = g->DataSource() ? g->DataSource()->DataSet() : nullptr;
        if (!ds || ds == exceto || !ds->Active()) continue;
        // Must run before the state test, since committing the cell can itself put the dataset
        // into edit.
        TerminaEdicaoCelula(g);
        // Two grids may show one dataset; it is listed once.
        if (EmEdicao(ds) && std::find(r.begin(), r.end(), ds) == r.end()) r.push_back(ds);
    }
    return r;
}

void GravaLinhasPendentes(TComponent *form, const data::TDataSet *exceto) {
    // The state is tested again because an earlier Post may have changed a later dataset. If a
    // Post raises, the rows already posted stay posted.
    for (data::TDataSet *ds : LinhasPendentes(form, exceto))
        if (EmEdicao(ds)) ds->Post();
}

void ReabreCom(data::TQuery *q, const QStringList &linhas) {
    q->Close();
    q->SQL() = linhas;
    q->Open();
}

} // namespace basecomum
