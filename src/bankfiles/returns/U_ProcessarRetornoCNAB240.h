// The generic CNAB 240 payment return (any bank whose layout is kept in its bank record).
#pragma once

class TF_Processar_Retorno;

// Reads the return file named in the host's screen and fills its grid.
void ProcessarRetornoCnab240(TF_Processar_Retorno **F);

extern "C" void ex_processar_retorno_cnab240(TF_Processar_Retorno **F);
