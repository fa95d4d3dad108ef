// Financeiro → "Títulos a receber": the receivables list, which no export opens.
#include "erp-host/HostMenus.h"

#include "platform/ui/Forms.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

namespace host {
namespace {

const bool receber = RegisterMenuEntry("Financeiro", "Títulos a &receber", [](HostContext &, bool) {
    F_Titulo_Receber_Novo = ui::CreateForm<TF_Titulo_Receber_Novo>(ui::Application);
    try {
        F_Titulo_Receber_Novo->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_Titulo_Receber_Novo);
        throw;
    }
    ui::FreeAndNil(F_Titulo_Receber_Novo);
});

} // namespace
} // namespace host
