// Financeiro → the treasury screens no export opens: the banks register (as
// the payable modality's "Cadastrar Bancos" opens it), the bank movements
// list (with its transfer) and the movement as the payables approval shows it.
#include "erp-host/HostMenus.h"

#include "payments/U_Banco.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace host {
namespace {

// Created into its screen variable, shown modally and released, as its opener does.
template <class Tela> void MostraModal(Tela *&variavel) {
    variavel = ui::CreateForm<Tela>(ui::Application);
    try {
        variavel->ShowModal();
    } catch (...) {
        ui::FreeAndNil(variavel);
        throw;
    }
    ui::FreeAndNil(variavel);
}

const bool bancos =
    RegisterMenuEntry("Financeiro", "&Bancos", [](HostContext &, bool) { MostraModal(F_Banco); });

const bool movimentos = RegisterMenuEntry("Financeiro", "&Movimento de Contas",
                                          [](HostContext &, bool) { MostraModal(F_Movimento_Bancario_Novo); });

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
