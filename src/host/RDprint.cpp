/*
 * Translates the form's print calls and settings into those of the underlying printer object
 * impressora_, which does the work.
 */
#include "host/RDprint.h"

// Settings are copied only here, so a change made after Abrir waits for the next one. Any value
// other than Oito or S12cpp falls back to six lines per inch or 10 cpi.
void TRDprint::Abrir() {
    impressora_.TamanhoQteColunas = TamanhoQteColunas;
    impressora_.TamanhoQteLinhas = TamanhoQteLinhas;
    impressora_.TamanhoQteLPP = TamanhoQteLPP == Oito ? print::TLinhasPolegada::Oito : print::TLinhasPolegada::Seis;
    impressora_.PassoPadrao = FonteTamanhoPadrao == S12cpp ? print::TPassoFonte::Cpp12 : print::TPassoFonte::Cpp10;
    impressora_.Abrir();
}

void TRDprint::Imp(int Linha, int Coluna, const QString &Texto) {
    impressora_.Imprime(Linha, Coluna, Texto);
}

void TRDprint::ImpF(int Linha, int Coluna, const QString &Texto, std::initializer_list<TEstiloFonte> Estilos) {
    // Styles combine as bits, so negrito with comp17 sets both; an empty list passes 0.
    unsigned e = 0;
    for (TEstiloFonte s : Estilos) {
        switch (s) {
        case negrito: e |= print::emNegrito; break;
        case comp12: e |= print::emComp12; break;
        case comp17: e |= print::emComp17; break;
        case comp20: e |= print::emComp20; break;
        }
    }
    impressora_.ImprimeEstilo(Linha, Coluna, Texto, e);
}

void TRDprint::Novapagina() {
    impressora_.NovaPagina();
}

bool TRDprint::Setup() {
    return impressora_.Setup();
}

void TRDprint::Fechar() {
    impressora_.Fechar();
}
