// "erp-host monitoramento-soap enviar|cancelar --romaneio N": the load
// manifest sent as a trip to the delivery-monitoring service over SOAP
// (layout 'R' of its company), or its trip cancelled there, as the
// e-document manager does; prints the outcome, the copies of what was sent
// and answered, and the manifest's state. As a step of the demonstration it
// sends demo manifest 9970 and cancels its trip against fake-services.
#include "erp-host/HostCommands.h"
#include "erp-host/ServicosDemo.h"

#include "integrations/trips-soap/U_IntegracaoMonitoramento.h"
#include "platform/data/Data.h"

namespace host {
namespace {

// Returns the word that follows the first occurrence of `nome`, or an empty string when the option
// is absent or is the last word. With {"enviar", "--romaneio", "9970"} the index is 1 and args[2],
// "9970", comes back.
QString Argumento(const QStringList &args, const QString &nome) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

// What Executa needs of a manifest row, as it stood when it was read. A protocolo of 0 stands for
// a NULL column, and a NULL status is read as 'P'.
struct Romaneio {
    qint64 empresa = 0, protocolo = 0;
    QString status, url;
};

// Returns nullopt when the manifest does not exist. The LEFT JOIN keeps a manifest whose company
// has no PARAMETROS row, so a missing configuration is not mistaken for a missing manifest.
std::optional<Romaneio> LeRomaneio(qint64 romaneio) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT R.CODIGO_EMPRESA, R.PROTOCOLO_ENVIO_MONI, COALESCE(R.STATUS_MONITORAMENTO, 'P') AS STATUS,"
        "       TRIM(P.WEB_SERVICE_URL) AS URL"
        "  FROM VORNA_VEN.ROMANEIO R LEFT JOIN VORNA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA"
        " WHERE R.SEQUENCIAL_ROMANEIO = :R"));
    q.ParamByName("R").SetValue(romaneio);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    // The values are taken by position, so the SELECT list and the members of Romaneio must keep
    // the same order: empresa, protocolo, status, url.
    return Romaneio{q.Fields(0)->AsLargeInt(), q.Fields(1)->IsNull() ? 0 : q.Fields(1)->AsLargeInt(),
                    q.Fields(2)->AsString(), q.Fields(3)->AsString()};
}

// An empty copy prints nothing, not even its title.
void MostraCopia(const QString &titulo, const QString &xml) {
    if (xml.isEmpty()) return;
    Say(titulo);
    for (const QString &linha : xml.split(QLatin1Char('\n')))
        Say(QStringLiteral("    ") + linha);
}

// Reads the row for the company and protocol, runs the action, then reads the row again to show
// the state it was left in. Anything other than "enviar" is taken as a cancellation, so callers
// must check `acao` first.
int Executa(qint64 romaneio, const QString &acao) {
    const std::optional<Romaneio> r = LeRomaneio(romaneio);
    if (!r) {
        Say(QStringLiteral("FALHOU: romaneio %1 não encontrado").arg(romaneio));
        return 1;
    }
    // The cancellation uses the protocol read just above, so a trip has to be sent, and its
    // protocol be in the row, before this call can name it.
    const monitoramento::ResultadoMonitoramento res =
        acao == QLatin1String("enviar")
            ? monitoramento::EnviarViagemMonitoramento(r->empresa, romaneio, true)
            : monitoramento::CancelarViagemMonitoramento(r->protocolo, QString::number(romaneio), QString(),
                                                         r->empresa, true);
    // An empty message is shown as the company not sending trips by this layout.
    Say(QStringLiteral("Monitoramento SOAP do romaneio %1, %2: %3")
            .arg(romaneio)
            .arg(acao, res.mensagem.isEmpty() ? QStringLiteral("a empresa não envia viagens por este leiaute")
                                              : res.mensagem));
    MostraCopia(QStringLiteral("  XML de envio:"), res.xmlEnvio);
    MostraCopia(QStringLiteral("  XML de retorno:"), res.xmlRetorno);
    const std::optional<Romaneio> depois = LeRomaneio(romaneio);
    Say(QStringLiteral("  Situação do monitoramento: %1, protocolo %2").arg(depois->status).arg(depois->protocolo));
    // The exit code follows the protocol of the result, for sending and cancelling alike, and not
    // the message or the state printed above.
    return res.protocolo > 0 ? 0 : 1;
}

// Returns 2 for wrong usage, 1 for a failure and 0 for success. The demonstration ignores `args`
// and works on its own manifest.
int monitoramentoSoapCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo) {
        const qint64 demo = 9970;
        const std::optional<Romaneio> r = LeRomaneio(demo);
        if (!r) {
            Say(QStringLiteral("FALHOU: romaneio %1 não encontrado").arg(demo));
            return 1;
        }
        ServicosDemo servicos;
        QString erro;
        // The service address comes from the company's parameters in the database. This runs
        // before the UPDATE below, so a service that does not start leaves the manifest's row
        // untouched. `servicos` stays in scope for both the send and the cancellation.
        if (!servicos.Inicia(QUrl(r->url), erro)) {
            Say("FALHOU: " + erro);
            return 1;
        }
        // the stand-in starts afresh: the manifest goes as not yet sent
        data::TQuery q;
        q.SetSQLText(QStringLiteral("UPDATE VORNA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'P',"
                                    " PROTOCOLO_ENVIO_MONI = NULL WHERE SEQUENCIAL_ROMANEIO = :R"));
        q.ParamByName("R").SetValue(demo);
        q.ExecSQL();
        const int envia = Executa(demo, QStringLiteral("enviar"));
        // Executa reads the row afresh, so the cancellation works with the protocol the row holds
        // after the send. It runs even when the send returned 1, and the step succeeds only if
        // both return 0.
        const int cancela = Executa(demo, QStringLiteral("cancelar"));
        return envia == 0 && cancela == 0 ? 0 : 1;
    }
    bool ok = false;
    // A missing option gives an empty string, which does not convert, so `ok` stays false and the
    // usage is printed. A well-formed number of an unknown manifest passes here and is reported by
    // Executa with 1 instead of 2.
    const qint64 romaneio = Argumento(args, "--romaneio").toLongLong(&ok);
    const QString acao = args.value(0);
    if (!ok || (acao != QLatin1String("enviar") && acao != QLatin1String("cancelar"))) {
        Say("uso: erp-host monitoramento-soap enviar|cancelar --romaneio N");
        return 2;
    }
    return Executa(romaneio, acao);
}

// The initialiser does the registration; the constant itself is not read here.
const bool registrado = RegisterDemoCommand(
    "monitoramento-soap",
    "monitoramento-soap enviar|cancelar --romaneio N: viagem do romaneio no monitoramento de entregas (SOAP)",
    monitoramentoSoapCmd);

} // namespace
} // namespace host
