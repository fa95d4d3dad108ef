/*
 * Handles Banco do Brasil returns by giving its layout to the shared CNAB 240 reader, built anew
 * for each call.
 */
#include "bankfiles/returns/U_ProcessarRetornoBrasil.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "frame/K40213_QV52704.h"

void ProcessarRetornoBrasil(TF_Processar_Retorno **F) {
    retorno::LeitorCnab240 leitor(retorno::LayoutBrasil());
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_brasil(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_brasil", [F] { ProcessarRetornoBrasil(F); });
}
