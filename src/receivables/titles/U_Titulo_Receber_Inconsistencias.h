// TF_Titulo_Receber_Inconsistencias: the problems a batch slip run recorded
// for one receivable title, read-only, in the order they were recorded.
#pragma once

#include "frame/forms/C_DetailGrid7.h"
#include "platform/data/Data.h"

#include <memory>

class TF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
    UI_CLASS(TF_Titulo_Receber_Inconsistencias, TCF_DetailGrid7)
public:
    // Only "Sair" of the base's buttons.
    explicit TF_Titulo_Receber_Inconsistencias(ui::TComponent *AOwner);
    ~TF_Titulo_Receber_Inconsistencias() override;

    // The title whose rows the dialog reads when it shows.
    qint64 SequencialTituloReceber = 0;

    std::unique_ptr<data::TQuery> Q_Inconsistencias;
    std::unique_ptr<data::TDataSource> DS_Inconsistencias;
    ui::TDBGrid *view_Inconsistencias = nullptr;

    void FormShow(ui::TObject *Sender);
};
