/*
 * Generates the generic CNAB 240 file by adding its own list of item checks to GeradorCnab240,
 * which does the rest of the work. Besides the item, the checks look at the paying bank's record,
 * since the layout settings come from there. The entry functions check their pointers, build the
 * generator and call Executa.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Cnab240.h"

#include "bankfiles/remittance/GeradorCnab240.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

class Gerador_Cnab240 : public GeradorCnab240 {
public:
    Gerador_Cnab240(TF_Enviar_Pagamento_Banco &f, TF_Enviar_Pagamento_Banco_Senha &d)
        : GeradorCnab240(cnab240::Membro::Generico, f, d) {}

protected:
    // The numbers at the line ends label the checks; 5, 8 and 10 are not used in this list.
    void VerificaItem(const Campos &item) override {
        VerificaTituloLiquidado(item); // 1
        VerificaCnpjCpf(item);         // 2
        VerificaModalidadePreenchida(
            item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!")); // 3
        // The braces name the modalities the check is for; a modality that is to need a supplier's
        // bank has to be added here.
        CodigoBancoFornecedor(item, {"01", "03", "05", "41", "43", "30", "31"});          // 4
        AgenciaDigito(item);                                                              // 6
        // The same modalities as in check 4 without 30 and 31, which therefore are not asked for
        // an account here.
        AgenciaDigitoContaDigito(item, {"01", "03", "05", "41", "43"});                   // 7
        CarteiraBradesco(item);                                                           // 9
        CodigoBarras(item);                                                               // 11
        ConfereSegmentoO(item, item.Aparado("CODIGO_BARRA_BOLETO"));
        VerificaFatorVencimento(item);                                                    // 12
        NumeroTitulo(item);                                                               // 13
        // 14: the bank record must carry the layout version and the density.
        const CamposDataSet parametro(FormEnvio.Q_Parametro);
        // This is a setting of the bank and not of the item, yet it is tested for every item: if
        // either field is empty, each item checked is refused with the same message, which ends
        // with the bank's code.
        if (parametro.Vazio("VERSAO_LEIAUTE_ARQUIVO_PAGFOR") ||
            parametro.Vazio("DENSIDADE_GRAVACAO_PAGFOR"))
            Rejeita(item,
                    QStringLiteral(
                        "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão "
                        "preenchidos corretamente no Cadastro do Banco ") +
                        parametro.Texto("CODIGO_BANCO"));
        VerificaGravavel(item);
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoCnab240(TF_Enviar_Pagamento_Banco *&FormEnvio,
                                    TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    if (!FormEnvio || !Dialogo)
        throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    // The generator lives on the stack for this one run, so nothing it holds is carried over to
    // the next file.
    remessa::Gerador_Cnab240 gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

extern "C" void ex_gera_pagamento_eletronico_cnab240(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                     TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExecutaNaExportacao([&] {
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        GeraPagamentoEletronicoCnab240(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}
