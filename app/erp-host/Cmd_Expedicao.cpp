// "erp-host expedicao --nota N --layout L": the shipping file of invoice N
// (VORNA_NFE.NOTA_FISCAL's key) in layout L, written by the e-document
// manager into the temporary folder; prints the file's path. A step of
// "erp-host demo" on the demo invoice and its text layouts.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "edocs/manager/U_eDoc.h"
#include "platform/data/Data.h"

namespace host {
namespace {

const char *const kUsoExpedicao = "uso: erp-host expedicao --nota N --layout L";

int expedicaoCmd(HostContext &ctx, const QStringList &args) {
    QList<std::pair<qint64, qint64>> pedidos; // (invoice, layout)
    if (ctx.inDemo) {
        pedidos = {{93301, 93301}, {93301, 93302}, {93301, 93303}, {93301, 93304}};
    } else {
        qint64 nota = 0, layout = 0;
        for (int i = 0; i < args.size(); ++i) {
            bool ok = false;
            if (args[i] == QLatin1String("--nota") && i + 1 < args.size()) nota = args[++i].toLongLong(&ok);
            else if (args[i] == QLatin1String("--layout") && i + 1 < args.size()) layout = args[++i].toLongLong(&ok);
            if (!ok) {
                Say(QString::fromUtf8(kUsoExpedicao));
                return 2;
            }
        }
        if (nota <= 0 || layout <= 0) {
            Say(QString::fromUtf8(kUsoExpedicao));
            return 2;
        }
        pedidos = {{nota, layout}};
    }
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 0;
    for (const auto &[nota, layout] : pedidos) {
        try {
            const QString arquivo = f->gerarArquivoExpedicaoNota(nota, layout);
            Say(QStringLiteral("Expedição da nota %1 no layout %2: %3").arg(nota).arg(layout).arg(arquivo));
        } catch (const data::Exception &e) {
            Say(QStringLiteral("Erro: ") + e.Message() +
                (f->campoAtualExpedicao.isEmpty() ? QString()
                                                  : QStringLiteral(" (campo ") + f->campoAtualExpedicao +
                                                        QLatin1Char(')')));
            rc = 1;
        }
    }
    f->Free();
    ui::SetDialogs(anterior);
    return rc;
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("expedicao"),
    QStringLiteral("expedicao --nota N --layout L: o arquivo de expedição da nota no layout do cliente"),
    expedicaoCmd);

} // namespace
} // namespace host
