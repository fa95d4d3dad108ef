// Bradesco's Pagfor payment return (500 positions): the confirmation of
// scheduled payments or of payments made, told by the header.
#pragma once

#include "bankfiles/returns/RetornoComum.h"

class TF_Processar_Retorno;

namespace retorno {

class LeitorPagfor : public LeitorRetorno {
public:
    int TamanhoRegistro() const override { return 500; }
    QString NomeLeiaute() const override { return QStringLiteral("Pagfor"); }
    bool LeCabecalho() const override { return true; }
    bool TemTrailer() const override { return true; }
    void ConfereLeiaute(const QString &cabecalho, Execucao &ex) override;
    void Cabecalho(const QString &linha, Execucao &ex) override;
    std::optional<Detalhe> Classifica(const QString &linha, Execucao &ex) override;
    void Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) override;
    void Final(Execucao &ex) override;

private:
    bool rejeitouAgendado_ = false;
    qint64 detalhes_ = 0, registros_ = 0; // lines read, lines of a Pagfor detail record
};

} // namespace retorno

// Reads the return file named in the host's screen and fills its grid.
void ProcessarRetornoBradesco(TF_Processar_Retorno **F);

extern "C" void ex_processar_retorno_bradesco(TF_Processar_Retorno **F);
