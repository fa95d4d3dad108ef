// Unibanco's payment return (500 positions): records of type "1" (payee
// bank data) and "2" (one amount, fields by the kind at position 65), graded
// by the item's status and error codes.
#pragma once

#include "bankfiles/returns/RetornoComum.h"

class TF_Processar_Retorno;

namespace retorno {

class LeitorUnibanco : public LeitorRetorno {
public:
    int TamanhoRegistro() const override { return 500; }
    QString NomeLeiaute() const override { return QStringLiteral("Unibanco"); }
    bool LeCabecalho() const override { return true; }
    bool LimitaPelaContagem() const override { return false; }
    bool TemTrailer() const override { return true; }
    void ConfereLeiaute(const QString &cabecalho, Execucao &ex) override;
    void Cabecalho(const QString &linha, Execucao &ex) override;
    std::optional<Detalhe> Classifica(const QString &linha, Execucao &ex) override;
    void Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) override;
    void Final(Execucao &ex) override;

private:
    qint64 registros_ = 0, outras_ = 0; // records of types 1 and 2; lines of no type of the layout
};

} // namespace retorno

// Reads the return file named in the host's screen and fills its grid.
void ProcessarRetornoUnibanco(TF_Processar_Retorno **F);

extern "C" void ex_processar_retorno_unibanco(TF_Processar_Retorno **F);
