// Banco Real's CNAB 240 payment return.
#pragma once

class TF_Processar_Retorno;

// Reads the return file named in the host's screen and fills its grid.
void ProcessarRetornoReal(TF_Processar_Retorno **F);

extern "C" void ex_processar_retorno_real(TF_Processar_Retorno **F);
