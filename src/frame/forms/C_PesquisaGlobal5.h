// TF_PesquisaGlobal5: the newer lookup dialog: as TF_PesquisaGlobal2 with a
// sort field, ROWID columns hidden and a search that finds exactly one row
// choosing it at once.
#pragma once

#include "frame/forms/C_PesquisaGlobal2.h"

class TF_PesquisaGlobal5 : public TPesquisaBase {
    UI_CLASS(TF_PesquisaGlobal5, ui::TForm)
public:
    explicit TF_PesquisaGlobal5(ui::TComponent *AOwner);

    ui::TSpeedButton *B_Localiza = nullptr;
    bool Pesquisando = false;

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField);
    // The same over a statement with :parameters, bound to `Valores` by name.
    QVariant Open(const QString &SQL, const QList<QPair<QString, QVariant>> &Valores, int ResultField,
                  int DefaultField, int DefaultOperator, pgStyle Style, const QString &OrderField);

    virtual void FormShow(ui::TObject *Sender);
    virtual void B_LocalizaClick(ui::TObject *Sender);
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;

// After a search: one row is chosen at once, two or more go to the first.
void EscolheLinhaUnica(ui::TCustomForm *form, data::TDataSet *ds);
