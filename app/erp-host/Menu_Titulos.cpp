// Financeiro → "Títulos a pagar": the payable-title list, created and shown
// as the screens that open it in the ERP do; "erp-host demo" lists its first
// rows without a window.
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"

#include "payables/titles/RegrasTituloPagar.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/ui/Forms.h"

namespace host {

namespace {

void AbreTitulosPagar(HostContext &, bool modal) {
    if (!modal && F_Titulo_Pagar) {
        F_Titulo_Pagar->Show();
        return;
    }
    auto *form = ui::CreateForm<TF_Titulo_Pagar>(ui::Application);
    if (!modal) {
        form->Show();
        return;
    }
    try {
        form->ShowModal();
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
}

// The list as it opens: open titles of every company, due today or later.
int ListaTitulos(HostContext &, const QStringList &) {
    auto *form = ui::CreateForm<TF_Titulo_Pagar>(ui::Application);
    int linhas = 0;
    try {
        form->FormShow(form);
        data::TQuery *q = form->Q_TituloPagar;
        Say(QStringLiteral("Títulos a pagar (abertos, a vencer):"));
        for (q->First(); !q->Eof() && linhas < 10; q->Next(), ++linhas)
            Say(QStringLiteral("  %1  %2  %3  venc. %4  %5 %6  %7")
                    .arg(q->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString(), 6)
                    .arg(q->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(), -4)
                    .arg(q->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), -12)
                    .arg(q->FieldByName(QStringLiteral("DATA_VENCIMENTO")).DisplayText())
                    .arg(q->FieldByName(QStringLiteral("CIFRA")).AsString())
                    .arg(titulos::FormataValor(q->FieldByName(QStringLiteral("VALOR")).AsCurrency()), 10)
                    .arg(q->FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString()));
        Say(QStringLiteral("  %1 título(s) na lista").arg(q->RecordCount()));
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
    return 0;
}

const bool menu =
    RegisterMenuEntry(QStringLiteral("Financeiro"), QStringLiteral("&Títulos a pagar"), AbreTitulosPagar);
const bool demo =
    RegisterDemoCommand(QStringLiteral("titulos-pagar"),
                        QStringLiteral("lista os primeiros títulos a pagar abertos"), ListaTitulos);

} // namespace

} // namespace host
