// The host's matrix-printer component as the host hands it to the library's
// print routines: page size and pitch, text at a line and column in the
// default pitch or in bold and condensed styles, pages, the printer setup and
// the sending. It prints through print::TMatrixPrinter (a queue, a device or a
// PDF, as the workstation's setting and the print dialog choose).
#pragma once

#include "platform/print/MatrixPrinter.h"

#include <initializer_list>

enum TFonteTamanho { S10cpp, S12cpp };
enum TLinhasPorPolegada { Seis, Oito };
enum TEstiloFonte { negrito, comp12, comp17, comp20 };

class TRDprint {
public:
    TFonteTamanho FonteTamanhoPadrao = S10cpp;
    int TamanhoQteColunas = 80;
    int TamanhoQteLinhas = 66;
    TLinhasPorPolegada TamanhoQteLPP = Seis;

    // Starts the report with the page settings above.
    void Abrir();
    void Imp(int Linha, int Coluna, const QString &Texto);
    void ImpF(int Linha, int Coluna, const QString &Texto, std::initializer_list<TEstiloFonte> Estilos);
    void Novapagina();
    // The printer setup dialog; false when cancelled.
    bool Setup();
    // Ends the report and sends it; raises the reason when it cannot be sent.
    void Fechar();
    // Drops the report without sending it.
    void Descarta() { impressora_.Descarta(); }
    bool Aberto() const { return impressora_.Aberto(); }

    print::TMatrixPrinter &Impressora() { return impressora_; }

private:
    print::TMatrixPrinter impressora_;
};
