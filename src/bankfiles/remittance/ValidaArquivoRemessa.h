// The remittance file validator: reads a written file back and checks it
// against the paying bank's layout (record lengths, file and lote headers,
// trailer, number of records and details, total value). One validator serves
// every bank; the layout comes from the bank code and the layout name.
#pragma once

#include <QString>
#include <QStringList>

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;

namespace remessa {

struct DadosValidacao {
    int codigoBanco = 0;
    QString leiaute;             // LEIAUTE_PAGFOR ("CNAB 240"...)
    double valorTotalGerado = 0; // ValorSomado
    double valorTotalPagar = 0;  // ValorTotal
    double qtdeRegistrosControle = 0;
    double qtdeRegistrosArquivo = 0;
    double qtdeDetalhes = 0;
};

// Record length the layout asks for (0: no layout known).
int TamanhoRegistro(int codigoBanco, const QString &leiaute);

// The findings, each as the message the user reads, in the order of the
// checks. A file that cannot be read raises data::Exception; a position that
// must hold a number and does not raises EConvertError.
QStringList ValidaArquivo(const QString &caminho, const DadosValidacao &dados);

// The validator as the generators call it: the file ArquivoRemessa, the bank
// and layout of the batch row of FormEnvio, the dialog's counters; every
// finding is shown (information, OK) and sets ErroRemessa to 1.
void ValidaArquivoRemessa(TF_Enviar_Pagamento_Banco_Senha &Dialogo, TF_Enviar_Pagamento_Banco &FormEnvio);

} // namespace remessa
