// The returns wizard's settlement step: the settlement screen in return mode
// on the returned client's open titles of every local, at today's date.
#include "frame/U_Rotinas_Banco.h"
#include "payments/CalculoLinhaPagamento.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"

#include <QScopeGuard>

using namespace ui;

namespace {

// The order of the steps matters. The form must be in return mode and carry its criteria before
// ShowModal, because FormShow then runs the search with what it finds.
void AbreLiquidacaoDevolucao(TF_DevolucaoMercadoriaAssistente *wizard) {
    auto *t = CreateForm<TF_Recebimento_Titulo>(wizard);
    // Runs on a normal close and on an exception alike. The flag is cleared while the form still
    // exists, then the form is freed.
    auto libera = qScopeGuard([&] {
        t->Em_Devolucao = false;
        FreeAndNil(t);
    });
    t->Em_Devolucao = true;
    t->Devolucao_Total = wizard->devolucao_integral;
    // the Local list with the "<Todas>" row
    t->Q_Local.Close();
    t->Q_Local.SetSQLText(t->Q_Empresa.SQLText());
    t->Q_Local.Open();
    t->DBLookupComboBox1->SetKeyValue(0);
    t->DBLookupComboBox3->SetKeyValue(0);
    t->DataBase->SetDate(pagamentos::Hoje());
    t->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crCliente);
    // This resets the criterion and empties Edit2 and Label2, so the client code and name can only
    // be filled in after it.
    t->ComboBox1Change(t->ComboBox1);
    t->Edit2->SetText(QString::number(wizard->codigo_cliente));
    t->Label2->SetCaption(BuscaCampo(QStringLiteral("vorna_fin.cliente"), QStringLiteral("razao_social"),
                                     QStringLiteral("codigo_cliente"), QString(), wizard->codigo_cliente)
                              .toString());
    for (TControl *c : std::initializer_list<TControl *>{t->DBLookupComboBox1, t->DBLookupComboBox3, t->DataBase,
                                                         t->ComboBox1, t->Edit2, t->Edit_Mes, t->b_cliente})
        c->SetEnabled(false);
    t->ShowModal();
}

// The lambda runs during static initialization and puts the function in the wizard's slot;
// registrado exists just to make that happen.
const bool registrado = [] {
    TF_DevolucaoMercadoriaAssistente::Liquidacao() = AbreLiquidacaoDevolucao;
    return true;
}();

} // namespace
