// The host's confirmation dialog of a remittance: the file dialog, the CNPJ
// and CPF checks and the four counters that a generator keeps there for the
// file validator. Host and library share this declaration.
#pragma once

#include "frame/forms/C_Filter.h"
#include "frame/forms/CheckCGC.h"
#include "frame/forms/CheckCPF.h"
#include "platform/ui/Dialogs.h"

class TF_Enviar_Pagamento_Banco_Senha : public TFilter {
    UI_CLASS(TF_Enviar_Pagamento_Banco_Senha, TFilter)
public:
    explicit TF_Enviar_Pagamento_Banco_Senha(ui::TComponent *AOwner);

    ui::TOpenDialog *OpenDialog1; // default extension "REM"
    TCheckCGC *CheckCGC1;
    TCheckCPF *CheckCPF1;

    // Kept by the generator, read by the validator.
    double ValorTotalGerado = 0;      // sum of the item values written
    double ValorTotalPagar = 0;       // the batch total expected
    double QtdeRegistrosControle = 0; // file/lote headers and trailers written
    double QtdeRegistrosArquivo = 0;  // every record written

    // The same four counters under the names the Pagfor-family generators use.
    double &ValorSomado() { return ValorTotalGerado; }
    double &ValorTotal() { return ValorTotalPagar; }
    double &QuantidadeControle() { return QtdeRegistrosControle; }
    double &QuantidadeRegistros() { return QtdeRegistrosArquivo; }
};
