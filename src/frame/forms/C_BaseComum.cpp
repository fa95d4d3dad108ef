#include "frame/forms/C_BaseComum.h"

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
    B_Cancela->SetBounds(64, 6, 60, 24);
}

void EnterComoTab(TCustomForm *form, char &Key, bool memoFicaComEnter) {
    if (Key != '\r') return;
    TWinControl *c = form->ActiveControl();
    if (!c) return;
    if (auto *g = dynamic_cast<TCustomDBGrid *>(c)) {
        const int n = g->Columns()->Count();
        if (n > 0) g->SetSelectedIndex((g->SelectedIndex() + 1) % n);
        return;
    }
    if (memoFicaComEnter && dynamic_cast<TCustomMemo *>(c)) return;
    Key = 0;
    form->SelectNext(c, true, true);
}

bool EmEdicao(const data::TDataSet *ds) {
    return ds && (ds->State() == data::TDataSetState::dsEdit || ds->State() == data::TDataSetState::dsInsert);
}

void CancelaEdicao(data::TDataSet *ds) {
    if (EmEdicao(ds)) ds->Cancel();
}

void ReabreCom(data::TQuery *q, const QStringList &linhas) {
    q->Close();
    q->SQL() = linhas;
    q->Open();
}

} // namespace basecomum
