// Electronic payment to the bank: the generic CNAB 240 file: bank code, layout version and recording density
// come from the paying bank's record.
#pragma once

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;

// FormEnvio is the host's variable that holds its payment-sending screen.
void GeraPagamentoEletronicoCnab240(TF_Enviar_Pagamento_Banco *&FormEnvio,
                                    TF_Enviar_Pagamento_Banco_Senha *Dialogo);

extern "C" void ex_gera_pagamento_eletronico_cnab240(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                     TF_Enviar_Pagamento_Banco_Senha *Dialogo);
