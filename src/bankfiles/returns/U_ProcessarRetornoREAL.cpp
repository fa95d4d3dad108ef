/*
 * Runs the shared CNAB 240 reader with the layout LayoutReal gives and overrides none of its
 * steps; the exported function wraps that run in ExecutaExportacao.
 */
#include "bankfiles/returns/U_ProcessarRetornoREAL.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "frame/K40213_QV52704.h"

void ProcessarRetornoReal(TF_Processar_Retorno **F) {
    retorno::LeitorCnab240 leitor(retorno::LayoutReal());
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_real(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_real", [F] { ProcessarRetornoReal(F); });
}
