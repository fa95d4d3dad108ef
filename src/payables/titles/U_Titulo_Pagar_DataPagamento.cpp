#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

void TF_Titulo_Pagar_Detalhe::ImprimeRecibo(bool) {}
void TF_Titulo_Pagar_Detalhe::SolicitaCheque() {}
void ImprimeHistoricoPagamento(TF_Titulo_Pagar_Detalhe *) {}
