// "erp-host averbar --cte N[,M]": the cargo-insurance endorsement of CT-e N
// (VORNA_FIS.CTE's keys; a cancelled one is withdrawn), then of the cancelled
// CT-e whose withdrawal is still pending, as the manager's "Averbar Seguro"
// does without the middleware's status query; prints the manager's log lines
// and each CT-e's endorsement state. The insurer's address is
// ERP_AVERBACAO_URL. As a step of the demonstration it declares demo CT-e
// 77001 and withdraws the cancelled 77002 against fake-services.
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"
#include "erp-host/ServicosDemo.h"

#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "platform/ui/RichEdit.h"

#include <optional>

namespace host {
namespace {

const char *const kUsoAverbar = "uso: erp-host averbar --cte N[,M]";
const char *const kEnderecoDemo = "https://127.0.0.1:8443/averbacao/webserver.php";

void MostraEstados(const QList<qint64> &ctes) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT C.ID_CTE, C.NUMERO_CTE, C.SITUACAO, COALESCE(S.SITUACAO_AVERBACAO, '-') AS AVERBACAO,\n"
        "       COALESCE(S.NUMERO_AVERBACAO, '-') AS NUMERO\n"
        "  FROM VORNA_FIS.CTE C\n"
        "  LEFT JOIN VORNA_FIS.CTE_SEGURO S ON S.ID_CTE = C.ID_CTE AND S.RESPONSAVEL_SEGURO = 4\n"
        " WHERE C.ID_CTE = CAST(:ID AS NUMERIC)"));
    for (const qint64 id : ctes) {
        q.Close();
        q.ParamByName(QStringLiteral("ID")).SetValue(id);
        q.Open();
        if (q.IsEmpty()) {
            Say(QStringLiteral("  CT-e %1: não encontrado").arg(id));
            continue;
        }
        Say(QStringLiteral("  CT-e %1 (número %2, situação %3): averbação %4, número %5")
                .arg(id)
                .arg(q.Fields(1)->AsString(), q.Fields(2)->AsString(), q.Fields(3)->AsString(),
                     q.Fields(4)->AsString()));
    }
}

int Averba(const QList<qint64> &ctes) {
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    auto *f = ui::CreateForm<TF_eDoc>(nullptr);
    int rc = 0;
    try {
        LimpaClausulaIn(1);
        for (const qint64 id : ctes) InsereClausulaIn(1, id);
        f->processarAverbacao(f->selecionarCTe());
        f->processarAverbacao(f->selecionarCTeAverbacaoPendente());
    } catch (const data::Exception &e) {
        f->exibirLog(e.Message(), ui::clRed);
        rc = 1;
    }
    for (const QString &linha : f->RichProgresso->PlainText().split(QStringLiteral("\r\n")))
        if (!linha.trimmed().isEmpty()) Say(QStringLiteral("  ") + linha);
    MostraEstados(ctes);
    f->Free();
    ui::SetDialogs(anterior);
    return rc;
}

int averbarCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo) {
        if (qEnvironmentVariable("ERP_AVERBACAO_URL").trimmed().isEmpty())
            qputenv("ERP_AVERBACAO_URL", kEnderecoDemo);
        ServicosDemo servicos;
        QString erro;
        if (!servicos.Inicia(QUrl(qEnvironmentVariable("ERP_AVERBACAO_URL")), erro)) {
            Say(QStringLiteral("FALHOU: ") + erro);
            return 1;
        }
        // the stand-in's authority, for this step only
        const std::optional<QByteArray> caAnterior =
            qEnvironmentVariableIsSet("ERP_AVERBACAO_CA") ? std::optional(qgetenv("ERP_AVERBACAO_CA")) : std::nullopt;
        if (qEnvironmentVariableIsSet("ERP_INTEGRACAO_CA")) qputenv("ERP_AVERBACAO_CA", qgetenv("ERP_INTEGRACAO_CA"));
        Say(QStringLiteral("Averbação de seguro dos CT-e 77001 (autorizado) e 77002 (cancelado):"));
        const int rc = Averba({77001, 77002});
        if (caAnterior) qputenv("ERP_AVERBACAO_CA", *caAnterior);
        else qunsetenv("ERP_AVERBACAO_CA");
        return rc;
    }
    const int i = args.indexOf(QStringLiteral("--cte"));
    const QList<qint64> ctes = i >= 0 && i + 1 < args.size() && args.size() == 2 ? ChavesDaLista(args[i + 1])
                                                                                 : QList<qint64>{};
    if (ctes.isEmpty()) {
        Say(QString::fromUtf8(kUsoAverbar));
        return 2;
    }
    Say(QStringLiteral("Averbação de seguro dos CT-e %1:").arg(args[i + 1]));
    return Averba(ctes);
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("averbar"),
    QStringLiteral("averbar --cte N[,M]: averbação do seguro de carga dos CT-e (o cancelado é desaverbado)"),
    averbarCmd);

} // namespace
} // namespace host
