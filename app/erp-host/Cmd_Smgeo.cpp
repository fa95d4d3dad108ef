// "erp-host smgeo monitoramento --propriedade N [--solicitacao ID]": files a
// monitoring request for the rural property (or, with a request id, reads
// the request and its monitoring) at the livestock geo-monitoring service of
// the registry, then prints the record and the log rows of the call. Against
// the demo registry, start fake-services first and trust its authority
// (ERP_INTEGRACAO_CA=the file it prints).
#include "erp-host/HostCommands.h"

#include "integrations/livestock/U_NicePlanetAPI.h"
#include "platform/data/Data.h"

namespace host {
namespace {

QString Argumento(const QStringList &args, const QString &nome) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

QString Data(const QDateTime &d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

int smgeoCmd(HostContext &, const QStringList &args) {
    bool ok = false;
    const qint64 propriedade = Argumento(args, "--propriedade").toLongLong(&ok);
    if (args.value(0) != "monitoramento" || !ok) {
        Say("uso: erp-host smgeo monitoramento --propriedade N [--solicitacao ID]");
        return 2;
    }
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) {
        Say("FALHOU: sem conexão com o banco de dados");
        return 1;
    }
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT R.NUMERO_CAR,"
        "       (SELECT P.NICEPLANET_CODIGO_UNIDADE FROM VORNA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P"
        "         ORDER BY P.NICEPLANET_ID_API, P.CODIGO_EMPRESA LIMIT 1) AS UNIDADE"
        "  FROM VORNA_PEC.PROPRIEDADE_RURAL R WHERE R.ID_PROPRIEDADE_RURAL = :ID"));
    q.ParamByName("ID").SetValue(propriedade);
    q.Open();
    if (q.IsEmpty()) {
        Say(QStringLiteral("FALHOU: propriedade rural %1 não encontrada").arg(propriedade));
        return 1;
    }
    tNicePlanetAPI cliente(*db);
    const TMonitoramento m = cliente.obterMonitoramento(
        q.FieldByName("NUMERO_CAR").AsString(), q.FieldByName("UNIDADE").AsString(), "0",
        Argumento(args, "--solicitacao"), false, "0", QString(), QString::number(propriedade));
    const QList<QPair<QString, QString>> campos = {
        {"idSolicitacao", m.idSolicitacao},
        {"data_solicitacao", Data(m.data_solicitacao)},
        {"status_solicitacao", m.status_solicitacao + " " + m.status_solicitacao_descricao},
        {"data_conclusao", Data(m.data_conclusao)},
        {"parecer", m.parecer},
        {"status_servico", m.status_servico},
        {"status_monitoramento", m.status_monitoramento + " " + m.status_monitoramento_descricao},
        {"monitoramento", m.monitoramento},
        {"bioma", m.bioma},
        {"latitude", m.latitude},
        {"longitude", m.longitude},
        {"tipo_monitoramento", m.tipo_monitoramento},
        {"data_monitoramento", Data(m.data_monitoramento)},
        {"analista", m.analista},
        {"pdf", m.pdf},
        {"smessage", m.smessage},
    };
    Say(QStringLiteral("Monitoramento da propriedade rural %1:").arg(propriedade));
    for (const auto &[nome, valor] : campos)
        if (!valor.trimmed().isEmpty()) Say(QStringLiteral("  %1: %2").arg(nome, valor.trimmed()));
    return m.smessage.isEmpty() ? 0 : 1;
}

const bool registrado = RegisterCommand(
    "smgeo", "smgeo monitoramento --propriedade N [--solicitacao ID]: monitoramento SMGEO da propriedade rural",
    smgeoCmd);

} // namespace
} // namespace host
