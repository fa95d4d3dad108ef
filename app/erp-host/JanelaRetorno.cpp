// Lotes → "Processar arquivo retorno": the host's return screen, on which the
// user picks the file and the bank and runs the bank's return export.
#include "erp-host/HostMenus.h"
#include "host/U_Processar_Retorno.h"

#include "platform/ui/Forms.h"

namespace host {

namespace {

void AbreProcessarRetorno(HostContext &, bool) {
    auto *form = ui::CreateForm<TF_Processar_Retorno>(nullptr);
    F_Processar_Retorno = form;
    form->ShowModal();
    F_Processar_Retorno = nullptr;
    form->Free();
}

const bool registrado = RegisterMenuEntry("Lotes", "Processar arquivo &retorno...", AbreProcessarRetorno);

} // namespace

} // namespace host
