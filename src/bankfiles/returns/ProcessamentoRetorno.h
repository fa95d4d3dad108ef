// The common procedure of the return readers on the host's return screen:
// empties the grid, reads the file named in Edit2, runs the bank's reader
// with lookups on the shared connection and leaves the graded rows, the
// kind of file and the processing button on the screen.
#pragma once

#include "bankfiles/returns/RetornoComum.h"

class TF_Processar_Retorno;

namespace retorno {

// Runs a reader on the live screen. A refused or empty file shows its
// warning and ends with a silent abort; a file that cannot be read on ends
// with its message (the rows read before it stay, the button is disabled).
void ExecutaRetorno(TF_Processar_Retorno *F, LeitorRetorno &leitor);

// Item lookups on "Data_Base" (bound values only; a failed query throws
// FalhaConsulta).
Localizador LocalizadorBanco();
// The banks whose register names a reader (by its name or its export's).
BancosDoLeitor BancosDoLeitorBanco();

// The rows of the screen's grid as the reader left them (for the command
// line and the demonstration).
QStringList DescreveGrade(TF_Processar_Retorno *F);

} // namespace retorno
