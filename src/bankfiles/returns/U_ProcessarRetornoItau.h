// Itaú's CNAB 240 payment return: a payment confirmation when its details
// carry the paid code "00", else a scheduling confirmation.
#pragma once

#include "bankfiles/returns/RetornoCnab240.h"

class TF_Processar_Retorno;

namespace retorno {

LayoutCnab240 LayoutItau();

class LeitorItau : public LeitorCnab240 {
public:
    LeitorItau() : LeitorCnab240(LayoutItau()) {}
    void Inicio(Execucao &ex) override;
    std::optional<Detalhe> Classifica(const QString &linha, Execucao &ex) override;
    void Final(Execucao &ex) override;

protected:
    void Gradua(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row, Execucao &ex) override;

private:
    bool pagamento_ = false; // some detail carried "00"
    bool rejeitou_ = false;
};

} // namespace retorno

// Reads the return file named in the host's screen and fills its grid.
void ProcessarRetornoItau(TF_Processar_Retorno **F);

extern "C" void ex_processar_retorno_itau(TF_Processar_Retorno **F);
