// Santander's CNAB 240 payment return, with its segment I: a payment
// confirmation when some detail carries the paid code "00".
#pragma once

#include "bankfiles/returns/RetornoCnab240.h"

class TF_Processar_Retorno;

namespace retorno {

LayoutCnab240 LayoutSantander();

class LeitorSantander : public LeitorCnab240 {
public:
    LeitorSantander() : LeitorCnab240(LayoutSantander()) {}
    void Inicio(Execucao &ex) override;
    std::optional<Detalhe> Classifica(const QString &linha, Execucao &ex) override;
    void Final(Execucao &ex) override;

protected:
    void Gradua(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row, Execucao &ex) override;

private:
    bool pagamento_ = false;
};

} // namespace retorno

// Reads the return file named in the host's screen and fills its grid.
void ProcessarRetornoSantander(TF_Processar_Retorno **F);

extern "C" void ex_processar_retorno_santander(TF_Processar_Retorno **F);
