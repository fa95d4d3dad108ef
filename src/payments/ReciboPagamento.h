// The receipt of the titles a write-off just paid: the payables receipt in
// the installation's layout (IMPRIME_RECIBO_PAGAR), shown in the preview.
#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <memory>

class TF_Pagamento_Titulo_Novo;
class TF_Titulo_Pagar_DataPagamento;

// The receipt form with its queries open for the payment, and its report.
struct ReciboPagamento {
    ReciboPagamento();
    ~ReciboPagamento();
    TF_Titulo_Pagar_DataPagamento *Formulario = nullptr;   // never shown; freed with this
    QString Layout;
    std::unique_ptr<report::TReport> Relatorio;
};

// From the payment screen's lines and transaction rows (key lists 0, 99 and
// 12); null when there is nothing to show (a message said why).
std::unique_ptr<ReciboPagamento> MontaReciboPagamento(TF_Pagamento_Titulo_Novo *tela);
// The receipt in the preview, owned by the screen.
void ImprimeReciboPagamento(TF_Pagamento_Titulo_Novo *tela);
