// TF_Relatorio_Solicitacao_Cheque: the cheque request of the titles selected
// in the list, printed, and the titles marked as requested.
#pragma once

#include "platform/report/Report.h"
#include "platform/ui/Ui.h"

#include <memory>

class TF_Relatorio_Solicitacao_Cheque {
public:
    TF_Relatorio_Solicitacao_Cheque();
    ~TF_Relatorio_Solicitacao_Cheque();
    data::TQuery *Q_Relatorio;
    std::unique_ptr<report::TReport> QuickRep1;
    // The titles of the request (the keys bound, never spliced).
    void Abre(const QList<qlonglong> &Chaves);
};

// Prints the request for the keys on the printer and, once printed, marks
// the titles with PEDIDO_CHEQUE = 1. A failed print marks nothing.
void SolicitaCheque(const QList<qlonglong> &Chaves, const QString &Impressora);
// PEDIDO_CHEQUE = 1 for the keys, in a statement of its own.
void MarcaPedidoCheque(const QList<qlonglong> &Chaves);

// Shows a report in the preview (owned by `Dono`, freed also when the report
// fails), or sends it to the default printer.
void MostraRelatorio(ui::TComponent *Dono, report::TReport *Relatorio, bool NaTela);
// The company logo at the top left of a band (42.9 x 14.8 mm, stretched); a
// logo that cannot be read leaves the picture empty.
report::TRImage *PoeLogotipo(report::TRBand *Banda);
