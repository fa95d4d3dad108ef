// "erp-host boleto-titulo --titulo K [--imprimir]": one receivable title's
// slip issued through its slip-issue dialog, as the record's "Boleto" tab
// does (today's base date, the original value, a justification of the
// host's), viewed (the default) or printed; prints the slip number and the
// typeable line. In "erp-host demo" it issues demo title 9201's slip and
// names the file instead of opening it.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QFileInfo>

#include <memory>

namespace host {
namespace {

const char *const kUso = "uso: erp-host boleto-titulo --titulo K [--imprimir]";

int boletoTituloCmd(HostContext &ctx, const QStringList &args) {
    qint64 titulo = ctx.inDemo ? 9201 : 0;
    bool imprimir = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--titulo") && i + 1 < args.size()) titulo = ChavesDaLista(args[++i]).value(0);
        else if (args[i] == QLatin1String("--imprimir")) imprimir = true;
        else titulo = 0;
    }
    if (titulo <= 0) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    if (ctx.inDemo)
        os::DefineAcoesShell({[](const QString &a) { return Say(QStringLiteral("  Boleto a visualizar: ") + QFileInfo(a).fileName()), true; },
                              [](const QString &a) { return Say(QStringLiteral("  Boleto a imprimir: ") + QFileInfo(a).fileName()), true; },
                              {}});
    bool gerado = false;
    try {
        std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> d(
            ui::CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr, nullptr));
        d->setSequencialTitulo(double(titulo));
        d->FormShow(d.get());
        d->mmJustificativa->SetText(QStringLiteral("Emissão pelo erp-host"));
        (imprimir ? d->B_Imprime : d->B_Visualiza)->Click();
        gerado = d->getNovoBoletoGerado();
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT numero_titulo_banco, linha_digitavel_boleto FROM vorna_fin.titulo_receber"
                                    " WHERE sequencial_titulo_receber = CAST(:CHAVE AS numeric)"));
        q.ParamByName(QStringLiteral("CHAVE")).SetValue(titulo);
        q.Open();
        if (gerado && !q.IsEmpty())
            Say(QStringLiteral("  Título %1: nosso número %2, linha %3")
                    .arg(titulo)
                    .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString()));
    } catch (const data::EAbort &) {
    } catch (const std::exception &e) {
        Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
    }
    if (ctx.inDemo) os::DefineAcoesShell({});
    ui::SetDialogs(anterior);
    return gerado ? 0 : 1;
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("boleto-titulo"),
    QStringLiteral("boleto-titulo --titulo K [--imprimir]: o boleto de um título pela tela de emissão de boleto"),
    boletoTituloCmd);

} // namespace
} // namespace host
