/*
 * Runs the shared CNAB 240 reader with Bradesco's layout on the host screen's return file; a null
 * F is passed on as a null screen.
 */
#include "bankfiles/returns/U_ProcessarRetornoBradescoCNAB240.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "frame/K40213_QV52704.h"

void ProcessarRetornoBradescoCnab240(TF_Processar_Retorno **F) {
    retorno::LeitorCnab240 leitor(retorno::LayoutBradescoCnab240());
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_bradescocnab240(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_bradescocnab240", [F] { ProcessarRetornoBradescoCnab240(F); });
}
