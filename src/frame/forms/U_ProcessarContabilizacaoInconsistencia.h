// The accounting-inconsistency report: what a failed accounting posting
// recorded for this session, as a grid and as a printed list.
#pragma once

#include "frame/forms/C_Form5.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"

#include <memory>

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    UI_CLASS(TF_ProcessarContabilizacaoInconsistencia, TF_Single_Form5)
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(ui::TComponent *AOwner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    ui::TSpeedButton *B_Imprime = nullptr;
    data::TQuery *Q_Inconsistencia = nullptr;
    data::TDataSource *DS_Inconsistencia = nullptr;
    ui::TcxGrid *cxGrid1 = nullptr;
    ui::TcxGridDBTableView *cxGrid1DBTableView1 = nullptr;
    report::TReport *Relatorio = nullptr;
    report::TRLabel *pplbEmpresa = nullptr;
    report::TRLabel *pplbPeriodo = nullptr;
    QString sEmpresaContabil, sPeriodoContabil;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void B_ImprimeClick(ui::TObject *Sender);
    void RelatorioBeforePrint(report::TReport *Sender, bool &PrintReport);

private:
    void MontaRelatorio();
    std::unique_ptr<data::TQuery> query_;
    std::unique_ptr<data::TDataSource> source_;
    std::unique_ptr<report::TReport> report_;
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;

// The screen for one accounting error: created, its query reopened, shown
// modally when it has rows, released (also when that fails).
void MostraInconsistenciasContabeis();
