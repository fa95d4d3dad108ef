// "erp-host tx2 --mdfe N [--lote N]" and "erp-host tx2 --cupom N [--nfe]
// [--ambiente TEXTO]": the TX2 document of a cargo manifest or of a
// point-of-sale coupon (as NFC-e, or as NF-e with --nfe), built from the
// database as the sends build it (and stored on the manifest or coupon),
// printed line by line. The coupon's environment is the one given (as the
// manager's label shows it), else the middleware's status. A demonstration
// step with the demo's manifest 9001 and coupon 6001.
#include "erp-host/HostCommands.h"

#include "edocs/manager/U_eDoc.h"

namespace host {
namespace {

QString Argumento(const QStringList &args, const QString &nome, const QString &padrao = {}) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : padrao;
}

void MostraLog(TF_eDoc *f) {
    const QString t = f->RichProgresso->PlainText().trimmed();
    if (!t.isEmpty())
        for (const QString &l : t.split(QStringLiteral("\r\n"))) Say("  " + l);
}

int Mdfe(TF_eDoc *f, qint64 id, qint64 lote) {
    TMDFe m;
    m.id_mdfe = id;
    f->montarTX2MDFe(m, double(lote));
    MostraLog(f);
    Say(QStringLiteral("TX2 da MDFe %1 (chave %2):").arg(id).arg(m.chave_acesso));
    for (const QString &l : m.MDFe) Say(l);
    return 0;
}

int Cupom(TF_eDoc *f, qint64 id, bool nfe, const QString &ambiente) {
    // the environment as the manager's label shows it
    f->lblAmbiente->SetCaption(ambiente);
    TNFCe c;
    c.id_NFCe = double(id);
    c.TipoEnvio = nfe ? TeNFE : teNFCE;
    const bool montado = f->GerarTX2NFCe(c, nullptr);
    MostraLog(f);
    if (!montado) {
        Say(QStringLiteral("Erro: o documento do cupom %1 não foi montado.").arg(id));
        return 1;
    }
    f->GravarTX2NFCe(c);
    Say(QStringLiteral("TX2 do cupom %1 (chave %2):").arg(id).arg(c.chave_acesso));
    for (const QString &l : c.NFCe) Say(l);
    return 0;
}

const char *const kUso = "uso: erp-host tx2 --mdfe N [--lote N] | tx2 --cupom N [--nfe] [--ambiente TEXTO]";

int tx2Cmd(HostContext &ctx, const QStringList &args) {
    bool okMdfe = false, okCupom = false, okLote = false;
    const qint64 mdfe = Argumento(args, "--mdfe").toLongLong(&okMdfe);
    const qint64 cupom = Argumento(args, "--cupom").toLongLong(&okCupom);
    const qint64 lote = Argumento(args, "--lote", "1").toLongLong(&okLote);
    const QString ambiente = Argumento(args, "--ambiente");
    if (!ctx.inDemo && (okMdfe == okCupom || (okMdfe && mdfe <= 0) || (okCupom && cupom <= 0) || !okLote ||
                        (args.contains("--ambiente") && ambiente.isEmpty()))) {
        Say(kUso);
        return 2;
    }
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 1;
    try {
        if (ctx.inDemo) {
            rc = Mdfe(f, 9001, 1);
            f->RichProgresso->Clear();
            rc |= Cupom(f, 6001, false, QStringLiteral("Produção"));
        } else {
            rc = okMdfe ? Mdfe(f, mdfe, lote) : Cupom(f, cupom, args.contains("--nfe"), ambiente);
        }
    } catch (const data::Exception &e) {
        Say(QStringLiteral("Erro: %1").arg(e.Message()));
    }
    f->Free();
    return rc;
}

const bool registrado =
    RegisterDemoCommand("tx2",
                        "tx2 --mdfe N [--lote N] | tx2 --cupom N [--nfe] [--ambiente TEXTO]: documento TX2 da MDF-e "
                        "ou do cupom (NFC-e ou NF-e), como o envio o monta",
                        tx2Cmd);

} // namespace
} // namespace host
