// Safra's payment return (400 positions): one detail per item, its fields by
// the record kind at position 108, its error codes by the occurrence code.
#pragma once

#include "bankfiles/returns/RetornoComum.h"

class TF_Processar_Retorno;

namespace retorno {

class LeitorSafra : public LeitorRetorno {
public:
    int TamanhoRegistro() const override { return 400; }
    QString NomeLeiaute() const override { return QStringLiteral("Safra"); }
    bool LeCabecalho() const override { return true; }
    bool TemTrailer() const override { return true; }
    void ConfereLeiaute(const QString &cabecalho, Execucao &ex) override;
    void Cabecalho(const QString &linha, Execucao &ex) override;
    std::optional<Detalhe> Classifica(const QString &linha, Execucao &ex) override;
    void Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) override;
    void Final(Execucao &ex) override;

private:
    qint64 detalhes_ = 0, registros_ = 0; // lines read, lines of a detail record
};

// The occurrence codes that carry the bank's error codes.
bool OcorrenciaDeErroSafra(const QString &codigo);

} // namespace retorno

// Reads the return file named in the host's screen and fills its grid.
void ProcessarRetornoSafra(TF_Processar_Retorno **F);

extern "C" void ex_processar_retorno_safra(TF_Processar_Retorno **F);
