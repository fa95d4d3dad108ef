// "erp-host safetrace --romaneio N": the load manifest's orders sent to the
// beef-traceability service as the e-document manager does, through the
// sending plug-in that ERP_SAFETRACE_PLUGIN names; prints the outcome, the
// document of the last order built and the manifest's and orders' stored
// rows. As a step of the demonstration it sends demo manifest 9740 through
// the stand-in plug-in built with erp-host (when the setting is unset).
#include "erp-host/HostCommands.h"

#include "integrations/safetrace/U_IntegracaoSafeTrace.h"
#include "platform/data/Data.h"

namespace host {
namespace {

std::optional<qint64> EmpresaDoRomaneio(qint64 romaneio) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"));
    q.ParamByName("R").SetValue(romaneio);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    return q.Fields(0)->AsLargeInt();
}

void MostraLinhas(const char *sql, qint64 romaneio) {
    data::TQuery q;
    q.SetSQLText(QString::fromUtf8(sql));
    q.ParamByName("R").SetValue(romaneio);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) Say(QStringLiteral("  ") + q.Fields(0)->AsString());
}

int Executa(qint64 romaneio) {
    const std::optional<qint64> empresa = EmpresaDoRomaneio(romaneio);
    if (!empresa) {
        Say(QStringLiteral("FALHOU: romaneio %1 não encontrado").arg(romaneio));
        return 1;
    }
    QString xml;
    int rc = 0;
    try {
        safetrace::EnviarRomaneioSafeTrace(xml, true, *empresa, romaneio);
        Say(QStringLiteral("Safe Trace do romaneio %1: Envio do XML Concluído!").arg(romaneio));
    } catch (const data::Exception &e) {
        Say(QStringLiteral("Safe Trace do romaneio %1: %2").arg(romaneio).arg(e.Message()));
        rc = 1;
    }
    if (!xml.isEmpty()) {
        Say(QStringLiteral("  XML do último pedido:"));
        Say(QStringLiteral("    ") + xml);
    }
    MostraLinhas("SELECT 'Romaneio: situação ' || COALESCE(SITUACAO, '-') || ', enviado em '"
                 "       || COALESCE(TO_CHAR(DATA_ENVIO, 'DD/MM/YYYY HH24:MI:SS'), '-')"
                 "  FROM VORNA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :R",
                 romaneio);
    MostraLinhas("SELECT 'Pedido ' || S.SEQUENCIAL_PEDIDO || ': situação ' || COALESCE(S.SITUACAO, '-')"
                 "  FROM VORNA_VEN.SAFETRACE_PEDIDO S"
                 "  JOIN VORNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO"
                 " WHERE P.SEQUENCIAL_ROMANEIO = :R ORDER BY S.SEQUENCIAL_PEDIDO",
                 romaneio);
    return rc;
}

int safetraceCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo) {
#ifdef ERP_SAFETRACE_DEMO
        if (qEnvironmentVariableIsEmpty("ERP_SAFETRACE_PLUGIN")) {
            qputenv("ERP_SAFETRACE_PLUGIN", ERP_SAFETRACE_DEMO);
            // the stand-in's answer of a document received
            const bool resposta = qEnvironmentVariableIsSet("SAFETRACE_TESTE_RESPOSTA");
            if (!resposta) qputenv("SAFETRACE_TESTE_RESPOSTA", "Recebido");
            const int rc = Executa(9740);
            qunsetenv("ERP_SAFETRACE_PLUGIN");
            if (!resposta) qunsetenv("SAFETRACE_TESTE_RESPOSTA");
            return rc;
        }
#endif
        return Executa(9740);
    }
    const int i = args.indexOf(QStringLiteral("--romaneio"));
    bool ok = false;
    const qint64 romaneio = i >= 0 ? args.value(i + 1).toLongLong(&ok) : 0;
    if (!ok) {
        Say("uso: erp-host safetrace --romaneio N");
        return 2;
    }
    return Executa(romaneio);
}

const bool registrado = RegisterDemoCommand(
    "safetrace", "safetrace --romaneio N: pedidos do romaneio enviados à rastreabilidade (Safe Trace)", safetraceCmd);

} // namespace
} // namespace host
