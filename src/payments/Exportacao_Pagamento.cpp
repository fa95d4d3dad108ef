// ex_pagamento_titulo: the payment screen for the host.
#include "frame/K40213_QV52704.h"
#include "payments/U_Pagamento_Titulo_Novo.h"

// The global is set before the form is shown because the write-off code reads the transaction
// through it; it is cleared once `tela` comes back null. Ignorado is not used.
extern "C" __attribute__((visibility("default"))) void ex_pagamento_titulo(void *Ignorado, bool Modal) {
    frame::ExecutaExportacao("ex_pagamento_titulo", [&] {
        F_Pagamento_Titulo_Novo = ui::CreateForm<TF_Pagamento_Titulo_Novo>(ui::Application);
        F_Pagamento_Titulo_Novo->SetWindowState(ui::wsMaximized);
        ui::TCustomForm *tela = F_Pagamento_Titulo_Novo;
        frame::MostraFormulario(tela, Modal);
        if (!tela) F_Pagamento_Titulo_Novo = nullptr;
    });
}
