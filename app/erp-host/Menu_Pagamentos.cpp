// Financeiro → "Identificação de Créditos": the supplier credits' list, which
// no export opens.
#include "erp-host/HostMenus.h"

#include "payments/U_IdentificacaoCreditoPagar.h"
#include "platform/ui/Forms.h"

namespace host {
namespace {

const bool creditos = RegisterMenuEntry("Financeiro", "Identificação de &Créditos", [](HostContext &, bool) {
    F_IdentificacaoCreditoPagar = ui::CreateForm<TF_IdentificacaoCreditoPagar>(ui::Application);
    try {
        F_IdentificacaoCreditoPagar->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_IdentificacaoCreditoPagar);
        throw;
    }
    ui::FreeAndNil(F_IdentificacaoCreditoPagar);
});

} // namespace
} // namespace host
