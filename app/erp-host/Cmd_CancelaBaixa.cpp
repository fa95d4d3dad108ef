// "erp-host cancela-baixa --titulo N --data DD/MM/AAAA": cancels the payment of
// a payable title as an outside caller of the payment screen does: the screen
// prepared for the title's payment from the date to today, then the row's
// cancellation with its question answered Yes. Prints whether the title is
// open again; the exit status is 0 only when this call reopened it (a
// cancellation that found nothing left to cancel fails with its reason).
#include "erp-host/ConsoleDialogs.h"
#include "erp-host/HostCommands.h"

#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

#include <QDate>

namespace host {
namespace {

int cancelaBaixaCmd(HostContext &, const QStringList &args) {
    qint64 titulo = 0;
    QDate data;
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--titulo") titulo = args[i + 1].toLongLong();
        else if (args[i] == "--data") data = QDate::fromString(args[i + 1], QStringLiteral("dd/MM/yyyy"));
    }
    if (titulo <= 0 || !data.isValid()) {
        Say("uso: erp-host cancela-baixa --titulo N --data DD/MM/AAAA");
        return 2;
    }
    ConsoleDialogs dialogos;
    ui::IDialogs *anterior = ui::SetDialogs(&dialogos);
    int rc = 1;
    auto *tela = ui::CreateForm<TF_Pagamento_Titulo_Novo>(nullptr);
    F_Pagamento_Titulo_Novo = tela;
    try {
        tela->Show();
        data::TQuery q;
        q.SetSQLText(QStringLiteral("SELECT CODIGO_EMPRESA_LOCAL, CODIGO_EMPRESA FROM VORNA_FIN.TITULO_PAGAR\n"
                                    " WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:T AS NUMERIC)"));
        q.ParamByName(QStringLiteral("T")).SetValue(titulo);
        q.Open();
        if (q.IsEmpty()) {
            Say(QStringLiteral("Título %1 não encontrado.").arg(titulo));
        } else if (!InicializaDados(q.Fields(0)->AsFloat(), q.Fields(1)->AsFloat(), double(titulo), 0, 0, data,
                                    QStringLiteral("C"))) {
            Say(QStringLiteral("Nenhum pagamento do título %1 de %2 até hoje.").arg(titulo).arg(data.toString("dd/MM/yyyy")));
        } else if (executarCancelamento(double(titulo))) {
            Say(QStringLiteral("Baixa do título %1 cancelada: o título está em aberto.").arg(titulo));
            rc = 0;
        } else {
            // why, when the cancellation itself failed (a refusal shown by a message was printed already)
            const TPagamentoPagos *pagos = PagosDaTela(tela);
            const QString motivo = pagos ? pagos->MotivoFalha.simplified() : QString();
            Say(QStringLiteral("A baixa do título %1 não foi cancelada.").arg(titulo) +
                (motivo.isEmpty() ? QString() : QStringLiteral(" ") + motivo));
        }
    } catch (const std::exception &e) {
        Say(QStringLiteral("Erro: ") + QString::fromUtf8(e.what()));
    }
    F_Pagamento_Titulo_Novo = nullptr;
    tela->Free();
    ui::SetDialogs(anterior);
    return rc;
}

const bool registrado = RegisterCommand(
    "cancela-baixa", "cancela-baixa --titulo N --data DD/MM/AAAA: cancela a baixa de um título a pagar",
    cancelaBaixaCmd);

} // namespace
} // namespace host
