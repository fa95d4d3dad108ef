// Electronic payment to the bank: the Unibanco file.
#pragma once

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;

// FormEnvio is the host's variable that holds its payment-sending screen.
void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco *&FormEnvio, TF_Enviar_Pagamento_Banco_Senha *Dialogo);

extern "C" void ex_gera_pagamento_eletronico_unibanco(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                      TF_Enviar_Pagamento_Banco_Senha *Dialogo);
