// Documentos fiscais → the e-document manager, which no export opens: one
// instance, created on first use and shown again afterwards.
#include "erp-host/HostMenus.h"

#include "edocs/manager/U_eDoc.h"

namespace host {
namespace {

const bool gerenciador = RegisterMenuEntry("Documentos fiscais", "&Gerenciador e-Doc", [](HostContext &, bool modal) {
    if (!F_eDoc) F_eDoc = ui::CreateForm<TF_eDoc>(ui::Application);
    if (modal)
        F_eDoc->ShowModal();
    else
        F_eDoc->Show();
});

} // namespace
} // namespace host
