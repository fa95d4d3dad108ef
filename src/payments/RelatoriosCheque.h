// The reports of the cheque printing screen: the list of cheques issued,
// grouped by supplier, and one receipt per cheque ("R E C I B O").
#pragma once

#include "frame/forms/C_Print_Form.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"

#include <QList>
#include <memory>

// A report with the query it prints.
struct RelatorioCheque {
    std::unique_ptr<data::TQuery> Q_Relatorio;
    std::unique_ptr<report::TReport> Relatorio;
};

// "Relação Cheques Emitidos" of the given cheques; `nomeBanco` heads it.
std::unique_ptr<RelatorioCheque> MontaRelacaoChequesEmitidos(const QList<qint64> &movimentos, const QString &nomeBanco);
// The receipts of the given cheques of the account, for the current company.
std::unique_ptr<RelatorioCheque> MontaRecibosCheque(const QList<qint64> &movimentos, qint64 seqConta);

// The list in the preview.
void ImprimeRelacaoChequesEmitidos(ui::TComponent *dono, const QList<qint64> &movimentos, const QString &nomeBanco);
// "Impressão de Recibos" for the selected cheques, shown modally.
void ImprimeRecibosCheque(ui::TComponent *dono, const QList<qint64> &movimentos, qint64 seqConta);

class TF_Relatorio_Recibo : public TF_Print_Form {
    UI_CLASS(TF_Relatorio_Recibo, TF_Print_Form)
public:
    TF_Relatorio_Recibo(ui::TComponent *AOwner, const QList<qint64> &movimentos, qint64 seqConta);
    // Previews for "&Visualiza", prints otherwise; each after the print dialog.
    void B_ImprimeClick(ui::TObject *Sender) override;
    void B_VisualizaClick(ui::TObject *Sender) override { B_ImprimeClick(Sender); }

private:
    QList<qint64> movimentos_;
    qint64 conta_ = 0;
};
