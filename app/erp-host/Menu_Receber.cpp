// Financeiro → "Títulos a receber": the receivables list, which no export
// opens; and the returns wizard's stand-in, which makes a receivable title in
// its own transaction.
#include "erp-host/HostMenus.h"

#include "platform/ui/Forms.h"
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

namespace host {
namespace {

const bool receber = RegisterMenuEntry("Financeiro", "Títulos a &receber", [](HostContext &, bool) {
    F_Titulo_Receber_Novo = ui::CreateForm<TF_Titulo_Receber_Novo>(ui::Application);
    try {
        F_Titulo_Receber_Novo->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_Titulo_Receber_Novo);
        throw;
    }
    ui::FreeAndNil(F_Titulo_Receber_Novo);
});

const bool devolucao = RegisterMenuEntry("Financeiro", "Assistente de &devolução (título a receber)",
                                        [](HostContext &, bool) {
    auto *a = ui::CreateForm<TF_DevolucaoMercadoriaAssistente>(ui::Application);
    try {
        a->ShowModal();
    } catch (...) {
        ui::FreeAndNil(a);
        throw;
    }
    ui::FreeAndNil(a);
});

// Financeiro → "Instruções de cobrança": the collection-instruction screen
// stand-alone.
const bool instrucoes = RegisterMenuEntry("Financeiro", "&Instruções de cobrança", [](HostContext &, bool) {
    F_Instrucao_Titulo = ui::CreateForm<TF_Instrucao_Titulo>(ui::Application);
    try {
        F_Instrucao_Titulo->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_Instrucao_Titulo);
        throw;
    }
    ui::FreeAndNil(F_Instrucao_Titulo);
});

} // namespace
} // namespace host

#include "receivables/settlement/U_Recebimento_Titulo.h"

namespace host {
namespace {

// Financeiro → "Liquidação de títulos a receber": the settlement screen, in
// normal mode.
const bool liquidacao = RegisterMenuEntry("Financeiro", "&Liquidação de títulos a receber", [](HostContext &, bool) {
    auto *t = ui::CreateForm<TF_Recebimento_Titulo>(ui::Application);
    try {
        t->ShowModal();
    } catch (...) {
        ui::FreeAndNil(t);
        throw;
    }
    ui::FreeAndNil(t);
});

} // namespace
} // namespace host
