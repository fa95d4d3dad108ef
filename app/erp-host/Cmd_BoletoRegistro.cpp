// "erp-host boleto-registro --titulos K,... --acao Open|Print [--consultar]
// [--edoc]": registers the titles' slips at the slip-registration service and
// prints or opens them, as the receivable slip screen does (include; with
// --consultar the query and store, origin "FINANCEIRO", caller
// "TITULOS_RECEBER"; then the batch print), or with --edoc as the
// e-document manager does (its log on the console, origin "GESTAO_VENDAS",
// caller "E-DOC"). The service's address and credentials are the
// ERP_PLUGBOLETO_* settings; without them the command says so and sends
// nothing. Financeiro → "Registro de boletos" asks for the keys and opens the
// slips; in "erp-host demo" it registers the demo titles 9211-9213 and stores
// their PDFs without opening them.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"
#include "erp-host/PedeTitulos.h"

#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "slips/registration/U_PlugBoleto.h"
#include "slips/registration/U_PlugBoletoTitulos.h"

#include <QThread>


namespace host {
namespace {

const char *const kUso = "uso: erp-host boleto-registro --titulos K,... --acao Open|Print [--consultar] [--edoc]";
// The demo titles of the registration service's account.
const QList<qint64> kTitulosDemo = {9211, 9212, 9213};

// The manager's log on the console.
struct LogConsole : ILogPlugBoleto {
    void Adiciona(const QString &Texto, const QColor &Cor, bool Negrito) override {
        const QString cor = Cor == QColor(Qt::red) ? QStringLiteral("vermelho") : QStringLiteral("verde");
        Say(QStringLiteral("  [log %1%2] %3").arg(cor, Negrito ? QStringLiteral(", negrito") : QString(), Texto));
    }
};

// The count of slips the service did not register.
int Executa(const QList<qint64> &titulos, const QString &acao, bool consultar, bool edoc) {
    if (!edoc) return RegistrarBoletosTitulos(titulos, acao, consultar, QStringLiteral("TITULOS_RECEBER"), QString());
    TConsultasPlugBoleto c = ConsultasPlugBoletoTitulos(titulos);
    c.Parametros->Open();
    LogConsole log;
    log.Adiciona(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), Qt::black, false);
    const int falhas = IncluirBoletosPlugBoleto(*c.Parametros, c.Observacao.get(), &log);
    QThread::msleep(150);
    c.Solicita->Open();
    if (c.Solicita->IsEmpty()) return falhas;
    ConsultarBoletoPlugBoleto(*c.Solicita, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    ImprimirBoletosPlugBoleto(*c.Solicita, QStringLiteral("Print"), nullptr, QString());
    return falhas;
}

// The end of a run that left slips unregistered.
int NaoConcluido(int falhas) {
    Say(QStringLiteral("Registro de boletos não concluído: %1 boleto(s) não registrado(s).").arg(falhas));
    return 1;
}

// The demonstration's step: the demo titles registered and their PDFs
// fetched and stored, nothing opened or printed; without the service's
// settings it says so and is left out.
int Demonstracao() {
    TConfiguracaoPlugBoleto c;
    QString erro;
    if (!TConfiguracaoPlugBoleto::Le(c, erro)) {
        Say(QStringLiteral("  ") + erro + QStringLiteral(" Passo não executado."));
        return 0;
    }
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    int rc = 0;
    try {
        TConsultasPlugBoleto q = ConsultasPlugBoletoTitulos(kTitulosDemo);
        q.Parametros->Open();
        const int falhas = IncluirBoletosPlugBoleto(*q.Parametros, q.Observacao.get(), nullptr);
        if (falhas > 0) rc = NaoConcluido(falhas);
        q.Solicita->Open();
        ConsultarBoletoPlugBoleto(*q.Solicita, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
        for (q.Solicita->Open(); !q.Solicita->Eof(); q.Solicita->Next())
            Say(QStringLiteral("  Título %1: %2")
                    .arg(q.Solicita->Fields(0)->AsString(), q.Solicita->FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).AsString()));
    } catch (const data::EAbort &) {
        rc = 1;
    } catch (const std::exception &e) {
        Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
        rc = 1;
    }
    ui::SetDialogs(anterior);
    return rc;
}

int boletoRegistroCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo) return Demonstracao();
    QList<qint64> titulos;
    QString acao;
    bool consultar = false, edoc = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--titulos") && i + 1 < args.size()) titulos = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--acao") && i + 1 < args.size()) acao = args[++i];
        else if (args[i] == QLatin1String("--consultar")) consultar = true;
        else if (args[i] == QLatin1String("--edoc")) edoc = true;
        else {
            Say(QString::fromUtf8(kUso));
            return 2;
        }
    }
    if (titulos.isEmpty() || (acao != QLatin1String("Open") && acao != QLatin1String("Print"))) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    int rc = 0;
    try {
        if (const int falhas = Executa(titulos, acao, consultar, edoc); falhas > 0) rc = NaoConcluido(falhas);
    } catch (const data::EAbort &) {
        rc = 1; // the dialogs told why
    } catch (const std::exception &e) {
        Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
        rc = 1;
    }
    ui::SetDialogs(anterior);
    if (rc == 0) Say(QStringLiteral("Registro de boletos concluído."));
    return rc;
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("boleto-registro"),
    QStringLiteral("boleto-registro --titulos K,... --acao Open|Print [--consultar] [--edoc]: registra os boletos "
                   "no serviço de registro e os imprime ou abre"),
    boletoRegistroCmd);

// Financeiro → "Registro de boletos": the titles' slips registered, fetched
// and stored, then opened, as the receivable slip screen does.
const bool menu = RegisterMenuEntry("Financeiro", "&Registro de boletos", [](HostContext &, bool) {
    const QList<qint64> titulos = PedeTitulos(QStringLiteral("Registro de boletos"));
    if (titulos.isEmpty()) return;
    try {
        if (const int falhas =
                RegistrarBoletosTitulos(titulos, QStringLiteral("Open"), true, QStringLiteral("TITULOS_RECEBER"), QString());
            falhas > 0)
            ui::MessageDlg(QStringLiteral("%1 boleto(s) não registrado(s).").arg(falhas), ui::mtWarning, {ui::mbOK});
    } catch (const data::EAbort &) {
        // the client showed its message
    } catch (const data::Exception &e) {
        ui::MessageDlg(e.Message(), ui::mtError, {ui::mbOK});
    }
});

} // namespace
} // namespace host
