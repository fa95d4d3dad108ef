// Financeiro → the treasury screens no export opens: the bank movements list
// (with its transfer) and the movement as the payables approval shows it.
#include "erp-host/HostMenus.h"

#include "payments/U_Movimento_Bancario_Novo.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace host {
namespace {

const bool movimentos = RegisterMenuEntry("Financeiro", "&Movimento de Contas", [](HostContext &, bool) {
    F_Movimento_Bancario_Novo = ui::CreateForm<TF_Movimento_Bancario_Novo>(ui::Application);
    try {
        F_Movimento_Bancario_Novo->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_Movimento_Bancario_Novo);
        throw;
    }
    ui::FreeAndNil(F_Movimento_Bancario_Novo);
});

// What the approval desk does for an item of kind bank movement: the
// movement's key, account and day come from the movement itself here.
const bool consulta = RegisterMenuEntry("Financeiro", "Movimento bancário da a&provação", [](HostContext &, bool) {
    const QString texto =
        ui::InputBox(QStringLiteral("Movimento bancário"), QStringLiteral("Chave do movimento:"), QString());
    bool ok = false;
    const qint64 chave = texto.trimmed().toLongLong(&ok);
    if (!ok) return;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, DATA FROM VORNA_FIN.MOVIMENTO_BANCARIO\n"
                                " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:CHAVE AS NUMERIC)"));
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Movimento não encontrado!"), ui::mtWarning, {ui::mbOK});
        return;
    }
    ConsultaMovimentoBancarioNovo(ui::Application, chave, q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt(),
                                  q.FieldByName(QStringLiteral("DATA")).AsDateTime().date());
});

} // namespace
} // namespace host
