// HSBC's CNAB 240 payment return: a file consistency report or a payment
// confirmation, told by the file header; transfer lotes and payment lotes.
#pragma once

#include "bankfiles/returns/RetornoCnab240.h"

class TF_Processar_Retorno;

namespace retorno {

LayoutCnab240 LayoutHsbc();

class LeitorHsbc : public LeitorCnab240 {
public:
    LeitorHsbc() : LeitorCnab240(LayoutHsbc()) {}
    void Cabecalho(const QString &linha, Execucao &ex) override;
    std::optional<Detalhe> Classifica(const QString &linha, Execucao &ex) override;
    void Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) override;
    void Final(Execucao &ex) override;

protected:
    void Gradua(const QString &linha, const SegmentoCnab240 &seg, LinhaRetorno &row, Execucao &ex) override;

private:
    bool loteVisto_ = false;
    QString servico_; // service type of the lote: "50" transfers
    qint64 linhaServico_ = 0;
    bool rejeitou_ = false;
};

extern const QString RotuloConsistencia;

} // namespace retorno

// Reads the return file named in the host's screen and fills its grid.
void ProcessarRetornoHsbc(TF_Processar_Retorno **F);

extern "C" void ex_processar_retorno_hsbc(TF_Processar_Retorno **F);
