// "erp-host boleto --titulos K,... [--visualizar | --imprimir | --enviar]
// [--regerar]": the slips of receivable titles, as the receivable slip screen
// asks for them: the keys go to key 10, the slip screen's run reuses each
// title's stored slip (builds it anew with --regerar), stores what it builds,
// and merges the slips to view (the default) or print. Prints each title's
// slip number and typeable line. Financeiro → "Boletos de títulos a receber"
// asks for the keys and views the slips. In "erp-host demo" it builds the
// slips of the demo titles 9201-9204 without opening them.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include <QDate>

namespace host {
namespace {

const char *const kUso =
    "uso: erp-host boleto --titulos K,... [--visualizar | --imprimir | --enviar] [--regerar]";

// The keys of a list "K,K,..."; empty when one is not a positive number.
QList<qint64> Chaves(const QString &lista) {
    QList<qint64> chaves;
    for (const QString &parte : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 k = parte.trimmed().toLongLong(&ok);
        if (!ok || k <= 0) return {};
        chaves << k;
    }
    return chaves;
}

// The run over the titles; each title's number and typeable line reported.
bool Gera(const QList<qint64> &titulos, const QString &operacao, bool regerar, bool abre, bool excecoes) {
    LimpaClausulaIn(10);
    for (qint64 k : titulos) InsereClausulaIn(10, k);
    TF_eDocImpressaoBoleto tela;
    tela.ImpressaoBoletoPelaTelaTituloReceber = excecoes;
    tela.Imprimir = operacao == QLatin1String("I") ? 1 : 0;
    tela.Faturamento = abre ? 0 : 1;
    const bool ok = tela.GerarBoleto(QStringLiteral("M"), operacao, 0, QDate::currentDate(), QString(), regerar,
                                     operacao == QLatin1String("N"), false);
    for (qint64 k : titulos) {
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT numero_titulo_banco, linha_digitavel_boleto FROM vorna_fin.titulo_receber "
                                    "WHERE sequencial_titulo_receber = CAST(:T AS NUMERIC)"));
        q.ParamByName(QStringLiteral("T")).SetValue(k);
        q.Open();
        if (!q.IsEmpty())
            Say(QStringLiteral("  Título %1: nosso número %2, linha %3")
                    .arg(k)
                    .arg(q.Fields(0)->AsString(), q.Fields(1)->AsString()));
    }
    for (const QString &arquivo : tela.BoletosDaExecucao()) Say(QStringLiteral("  Boleto: ") + arquivo);
    return ok;
}

int boletoCmd(HostContext &ctx, const QStringList &args) {
    QList<qint64> titulos;
    QString operacao = QStringLiteral("V");
    bool regerar = false;
    if (ctx.inDemo) {
        titulos = {9201, 9202, 9203, 9204};
        regerar = true;
    }
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--titulos") && i + 1 < args.size()) titulos = Chaves(args[++i]);
        else if (args[i] == QLatin1String("--visualizar")) operacao = QStringLiteral("V");
        else if (args[i] == QLatin1String("--imprimir")) operacao = QStringLiteral("I");
        else if (args[i] == QLatin1String("--enviar")) operacao = QStringLiteral("N");
        else if (args[i] == QLatin1String("--regerar")) regerar = true;
        else {
            Say(QString::fromLatin1(kUso));
            return 2;
        }
    }
    if (titulos.isEmpty()) {
        Say(QString::fromLatin1(kUso));
        return 2;
    }
    Say(QStringLiteral("Boletos dos títulos a receber:"));
    // The range warnings are written out and closed.
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    int rc = 1;
    try {
        rc = Gera(titulos, operacao, regerar, !ctx.inDemo, true) ? 0 : 1;
    } catch (const std::exception &e) {
        Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
    }
    ui::SetDialogs(anterior);
    return rc;
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("boleto"),
    QStringLiteral("boleto --titulos K,... [--visualizar | --imprimir | --enviar] [--regerar]: os boletos de "
                   "títulos a receber"),
    boletoCmd);

const bool menu = RegisterMenuEntry("Financeiro", "&Boletos de títulos a receber", [](HostContext &, bool) {
    QString lista;
    if (!ui::InputQuery(QStringLiteral("Boletos de títulos a receber"),
                        QStringLiteral("Títulos (chaves separadas por vírgula):"), lista))
        return;
    const QList<qint64> titulos = Chaves(lista);
    if (titulos.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Informe as chaves dos títulos, separadas por vírgula."), ui::mtWarning,
                       {ui::mbOK});
        return;
    }
    try {
        Gera(titulos, QStringLiteral("V"), false, true, false);
    } catch (const data::EAbort &) {
        // the run showed its message
    }
});

} // namespace
} // namespace host
