// Integrações → "Monitoramento de viagens": asks a load manifest and opens
// the trip-monitoring screen on it, for the company of the manifest.
#include "erp-host/HostMenus.h"

#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "platform/data/Data.h"
#include "platform/ui/Forms.h"

namespace host {
namespace {

const bool monitoramento = RegisterMenuEntry("Integrações", "&Monitoramento de viagens", [](HostContext &, bool) {
    QString texto;
    // Cancelling the prompt leaves without a message; an answer that is given but unusable gets
    // one further down.
    if (!ui::InputQuery(QStringLiteral("Monitoramento de viagens"), QStringLiteral("Romaneio:"), texto)) return;
    bool ok = false;
    const qint64 romaneio = texto.trimmed().toLongLong(&ok);
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"));
    q.ParamByName("R").SetValue(romaneio);
    // Text that is no number, a blank included, leaves ok false and the query closed. The test
    // below looks at ok first, so IsEmpty is asked only of an opened query; a mistyped key and an
    // unknown manifest end in the same message.
    if (ok) q.Open();
    if (!ok || q.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Romaneio não encontrado."));
        return;
    }
    F_IntegracaoMonitoramentoViagens = ui::CreateForm<TF_IntegracaoMonitoramentoViagens>(ui::Application);
    F_IntegracaoMonitoramentoViagens->vCodigoEmpresa = q.Fields(0)->AsLargeInt();
    F_IntegracaoMonitoramentoViagens->vSequencialRomaneio = romaneio;
    // The screen lives in a global variable, so both the normal and the throwing path free it and
    // null the variable; otherwise a later reader would find a dangling pointer.
    try {
        F_IntegracaoMonitoramentoViagens->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_IntegracaoMonitoramentoViagens);
        throw;
    }
    ui::FreeAndNil(F_IntegracaoMonitoramentoViagens);
});

} // namespace
} // namespace host
