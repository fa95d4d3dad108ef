// "erp-host nfce status --pdv N [--empresa N]": the coupon session of a point
// of sale (its parameters on the point-of-sale connection) and the NFC-e
// service status, as a point-of-sale front end asks it. A demonstration step
// with the demo's point of sale 1 (skipped, saying so, when the demo's
// middleware is not running).
#include "erp-host/HostCommands.h"

#include "edocs/manager/U_eDoc.h"

namespace host {
namespace {

QString Argumento(const QStringList &args, const QString &nome, const QString &padrao = {}) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : padrao;
}

int nfceCmd(HostContext &ctx, const QStringList &args) {
    const QStringList a = ctx.inDemo ? QStringList{"status", "--pdv", "1"} : args;
    bool okPdv = false, okEmpresa = false;
    const qint64 pdv = Argumento(a, "--pdv").toLongLong(&okPdv);
    const int empresa = Argumento(a, "--empresa", "1").toInt(&okEmpresa);
    if (a.value(0) != "status" || !okPdv || pdv < 0 || !okEmpresa) {
        Say("uso: erp-host nfce status --pdv N [--empresa N]");
        return 2;
    }
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 0;
    try {
        f->setarParametrosEDocNFCe(empresa, tcDBE, double(pdv), oePDV);
        if (!f->Cupons.IdHTTP1.Configurado())
            throw data::Exception(QStringLiteral("Parâmetros de NFC-e não configurados para a empresa %1.").arg(empresa));
        const TStatusNFCe st = f->ConsultarStatusNFCe(nullptr);
        Say(QStringLiteral("NFC-e, PDV %1:").arg(pdv));
        Say(QStringLiteral("  Ambiente: %1").arg(st.Ambiente));
        Say(QStringLiteral("  Modo: %1").arg(st.Modo));
        Say(QStringLiteral("  SCAN: %1").arg(st.SitScan));
        Say(QStringLiteral("  SEFAZ: %1").arg(st.SitSefaz));
    } catch (const data::Exception &e) {
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
        rc = 1;
        // the demonstration's middleware is fake-edoc, which ./dev run
        // starts: without it the step is said to be skipped, not failed
        if (ctx.inDemo && f->Cupons.IdHTTP1.Configurado()) {
            Say(QStringLiteral("Etapa ignorada: o Manager eDoc de demonstração (fake-edoc) não respondeu."));
            rc = 0;
        }
    }
    f->Free();
    return rc;
}

const bool registrado = RegisterDemoCommand(
    "nfce", "nfce status --pdv N [--empresa N]: status do serviço de NFC-e para o ponto de venda", nfceCmd);

} // namespace
} // namespace host
