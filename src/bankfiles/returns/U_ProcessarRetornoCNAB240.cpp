/*
 * Processes CNAB 240 returns through the generic layout instead of one fixed to a bank, with a new
 * reader for each call.
 */
#include "bankfiles/returns/U_ProcessarRetornoCNAB240.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "frame/K40213_QV52704.h"

void ProcessarRetornoCnab240(TF_Processar_Retorno **F) {
    retorno::LeitorCnab240 leitor(retorno::LayoutCnab240Generico());
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_cnab240(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_cnab240", [F] { ProcessarRetornoCnab240(F); });
}
