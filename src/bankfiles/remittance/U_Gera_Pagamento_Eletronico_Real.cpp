/*
 * Generates the Banco Real payment file by running the shared CNAB 240 generator with the layout's
 * Real member. The class adds its own preparation step and the checks of one item.
 * GeraPagamentoEletronicoReal builds it on the stack and calls Executa, and the exported function
 * checks the host's variable before it passes the screen on.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Real.h"

#include "bankfiles/remittance/GeradorCnab240.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

class Gerador_Real : public GeradorCnab240 {
public:
    Gerador_Real(TF_Enviar_Pagamento_Banco &f, TF_Enviar_Pagamento_Banco_Senha &d)
        : GeradorCnab240(cnab240::Membro::Real, f, d) {}

protected:
    // Banco Real empties the batch's rejection rows of earlier runs first.
    void Prepara() override {
        LimpaLogRemessa(CamposDataSet(FormEnvio.Q_Pagamento).Numero("SEQUENCIAL_PAGAMENTO"));
    }
    void VerificaItem(const Campos &item) override {
        VerificaTituloLiquidado(item);
        VerificaCnpjCpf(item);
        VerificaModalidadePreenchida(
            item, QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
        ConfereCodigoBarras(item);
        ConfereSegmentoO(item, item.Aparado("CODIGO_BARRA_BOLETO"));
        VerificaGravavel(item);
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco *&FormEnvio,
                                 TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    // The generator takes references, so the screen and the dialog must both exist before it is
    // built; a null one raises here.
    if (!FormEnvio || !Dialogo)
        throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    remessa::Gerador_Real gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

extern "C" void ex_gera_pagamento_eletronico_real(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                  TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    // Two levels are checked: here the address of the host's variable, and in the called function
    // the screen it holds.
    remessa::ExecutaNaExportacao([&] {
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        GeraPagamentoEletronicoReal(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}
