// "erp-host boletos --romaneio N": the slips of the invoices of load manifest
// N and of the manifests whose master it is, as the e-document manager's
// "Documentos" step on its load-manifest tab prints them: by the remittance
// type of the first title's account, registered at the slip-registration
// service and printed in one batch ("PM", "PA"), built by the slip screen
// ("SM"), or none. The manager's log is written out. In "erp-host demo" it
// runs on manifest 74101 when the ERP_PLUGBOLETO_* settings name the service,
// the batch printed nowhere (its file named instead).
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "platform/os/Shell.h"
#include "slips/registration/U_PlugBoleto.h"

#include <QFileInfo>

namespace host {
namespace {

const char *const kUso = "uso: erp-host boletos --romaneio N";

int boletosCmd(HostContext &ctx, const QStringList &args) {
    qint64 romaneio = 0;
    if (ctx.inDemo) {
        TConfiguracaoPlugBoleto c;
        QString erro;
        if (!TConfiguracaoPlugBoleto::Le(c, erro)) {
            Say(QStringLiteral("  ") + erro + QStringLiteral(" Passo não executado."));
            return 0;
        }
        romaneio = 74101;
    } else {
        bool ok = args.size() == 2 && args[0] == QLatin1String("--romaneio");
        if (ok) romaneio = args[1].toLongLong(&ok);
        if (!ok || romaneio <= 0) {
            Say(QString::fromUtf8(kUso));
            return 2;
        }
    }
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    if (ctx.inDemo)
        os::DefineAcoesShell({[](const QString &a) { return Say(QStringLiteral("  Abriria ") + QFileInfo(a).fileName()), true; },
                              [](const QString &a) {
                                  return Say(QStringLiteral("  Imprimiria ") + QFileInfo(a).fileName()), true;
                              },
                              {}});
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 0;
    try {
        LimpaClausulaIn(14);
        InsereClausulaIn(14, romaneio);
        f->abrirRomaneio();
        f->PageControl1->SetActivePage(f->TabSheetRomaneio);
        if (f->Q_Romaneio.IsEmpty()) {
            Say(QStringLiteral("O romaneio %1 não tem notas fiscais.").arg(romaneio));
            rc = 1;
        } else {
            f->imprimirBoletosNotas();
        }
    } catch (const data::EAbort &) {
        rc = 1; // the dialogs told why
    } catch (const std::exception &e) {
        Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
        rc = 1;
    }
    for (const QString &linha : f->RichProgresso->PlainText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        Say(QStringLiteral("  [log] ") + linha);
    LimpaClausulaIn(14);
    f->Free();
    if (ctx.inDemo) os::DefineAcoesShell({});
    ui::SetDialogs(anterior);
    if (rc == 0) Say(QStringLiteral("Boletos do romaneio %1 concluídos.").arg(romaneio));
    return rc;
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("boletos"),
    QStringLiteral("boletos --romaneio N: os boletos das notas do romaneio (e dos romaneios de que é mestre), como o "
                   "gerenciador de documentos os imprime"),
    boletosCmd);

} // namespace
} // namespace host
