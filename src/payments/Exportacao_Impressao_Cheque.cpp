// ex_impressao_cheque_bremora: the matrix cheque printing screen for the host.
#include "frame/K40213_QV52704.h"
#include "payments/U_Impressao_Cheque_Bremora.h"

// The screen is created and stored in its global before it is shown. When `tela` is null after the
// call, the global is cleared as well, so it does not outlive the form.
extern "C" __attribute__((visibility("default"))) void ex_impressao_cheque_bremora(void *Ignorado, bool Modal) {
    frame::ExecutaExportacao("ex_impressao_cheque_bremora", [&] {
        F_Impressao_Cheque_Bremora = ui::CreateForm<TF_Impressao_Cheque_Bremora>(ui::Application);
        ui::TCustomForm *tela = F_Impressao_Cheque_Bremora;
        frame::MostraFormulario(tela, Modal);
        if (!tela) F_Impressao_Cheque_Bremora = nullptr;
    });
}
