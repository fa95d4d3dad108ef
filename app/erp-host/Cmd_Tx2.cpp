// "erp-host tx2 --mdfe N [--lote N]": the TX2 document of a cargo manifest,
// built from the database as the manager's send builds it (and stored on the
// manifest), printed line by line. A demonstration step with the demo's
// manifest 9001.
#include "erp-host/HostCommands.h"

#include "edocs/manager/U_eDoc.h"
#include "edocs/mdfe/U_MDFeTX2.h"

namespace host {
namespace {

QString Argumento(const QStringList &args, const QString &nome, const QString &padrao = {}) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : padrao;
}

int Mdfe(TF_eDoc *f, qint64 id, qint64 lote) {
    edoc::TMDFeTX2 tx2([f](QStringList &l, data::TDataSet &q) { f->EscreverTagsTX2(l, q); },
                       [](const QString &t, bool vermelho) { Say((vermelho ? "  [erro] " : "  ") + t); },
                       [f](const QString &codigo, double versao, qint64 idMdfe) {
                           return f->notaTecnicaVigente(codigo, versao, idMdfe);
                       });
    TMDFe m;
    m.id_mdfe = id;
    tx2.montarTX2MDFe(m, double(lote));
    Say(QStringLiteral("TX2 da MDFe %1 (chave %2):").arg(id).arg(m.chave_acesso));
    for (const QString &l : m.MDFe) Say(l);
    return 0;
}

int tx2Cmd(HostContext &ctx, const QStringList &args) {
    const QStringList a = ctx.inDemo ? QStringList{"--mdfe", "9001"} : args;
    bool okMdfe = false, okLote = false;
    const qint64 mdfe = Argumento(a, "--mdfe").toLongLong(&okMdfe);
    const qint64 lote = Argumento(a, "--lote", "1").toLongLong(&okLote);
    if (!okMdfe || mdfe <= 0 || !okLote) {
        Say("uso: erp-host tx2 --mdfe N [--lote N]");
        return 2;
    }
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 1;
    try {
        rc = Mdfe(f, mdfe, lote);
    } catch (const data::Exception &e) {
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
    }
    f->Free();
    return rc;
}

const bool registrado =
    RegisterDemoCommand("tx2", "tx2 --mdfe N [--lote N]: documento TX2 da MDF-e, como o envio o monta", tx2Cmd);

} // namespace
} // namespace host
