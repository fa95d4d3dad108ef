/*
 * Generates the Bradesco file in the CNAB 240 layout by adding only the item checks to
 * GeradorCnab240. The records are left to the base class, which is told the bank through
 * Membro::Bradesco. The plain function checks its pointers, builds the generator and calls
 * Executa, and the exported C function wraps that call in ExecutaNaExportacao.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"

#include "bankfiles/remittance/GeradorCnab240.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

class Gerador_BradescoCnab240 : public GeradorCnab240 {
public:
    Gerador_BradescoCnab240(TF_Enviar_Pagamento_Banco &f, TF_Enviar_Pagamento_Banco_Senha &d)
        : GeradorCnab240(cnab240::Membro::Bradesco, f, d) {}

protected:
    // The numbers at the line ends label the checks and are not the running order: 13 runs before
    // 11. Moving a check changes the order in which refusals are met.
    void VerificaItem(const Campos &item) override {
        VerificaTituloLiquidado(item); // 1
        VerificaCnpjCpf(item);         // 2
        VerificaModalidadePreenchida(
            item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")); // 3
        CodigoBancoFornecedor(item, {"03", "41", "43", "44", "31"});                      // 4
        const QString mod = Modalidade(item);
        // The agency and account of a modality 31 item are asked for only when the supplier's bank
        // is 237; the helper receives 31 as the one modality to look at.
        if (mod == QLatin1String("31") && item.Numero("CODIGO_BANCO_FORNECEDOR") == 237) // 5
            AgenciaDigitoContaDigito(item, {"31"});
        AgenciaDigito(item);                          // 6
        AgenciaDigitoContaDigito(item, {"01", "05"}); // 7
        // The agency digit is not part of this condition, so it may be empty for these modalities
        // as far as this check goes.
        if (Em(mod, {"03", "41", "43", "44"}) &&      // 8
            (item.Vazio("CODIGO_AGENCIA_FORNECEDOR") ||
             item.Vazio("CONTA_CORRENTE") ||
             item.Vazio("DIGITO_CONTA_CORRENTE")))
            Rejeita(item, QStringLiteral("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"));
        CarteiraBradesco(item); // 9
        if (mod == QLatin1String("31") &&
            item.Numero("CODIGO_BANCO_FORNECEDOR") == 237 && // 10
            item.Vazio("NOSSO_NUMERO"))
            Rejeita(
                item,
                QStringLiteral(
                    "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"));
        NumeroTitulo(item);            // 13
        CodigoBarras(item);            // 11
        ConfereSegmentoO(item, item.Aparado("CODIGO_BARRA_BOLETO"));
        VerificaFatorVencimento(item); // 12
        VerificaGravavel(item);
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoBradescoCnab240(TF_Enviar_Pagamento_Banco *&FormEnvio,
                                            TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    // Both pointers are dereferenced to build the generator, so a null one has to be stopped here.
    if (!FormEnvio || !Dialogo)
        throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    remessa::Gerador_BradescoCnab240 gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

extern "C" void
ex_gera_pagamento_eletronico_bradescocnab240(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                             TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    // The lambda holds the parameters by reference, so it must have finished by the time this
    // function returns.
    remessa::ExecutaNaExportacao([&] {
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        GeraPagamentoEletronicoBradescoCnab240(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}
