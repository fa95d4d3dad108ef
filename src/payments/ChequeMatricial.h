// The front of a cheque on a matrix printer, placed by the bank's cheque
// layout: the amount in figures, the amount in words over two lines closed
// with asterisks, the payee, the city and date, the year. Several cheques
// may stand side by side on one page, each LARGURA columns to the right.
#pragma once

#include "platform/data/Currency.h"

#include <QDate>
#include <QString>

namespace print {
class TMatrixPrinter;
}

// The bank's cheque layout (its row of VORNA_FIN.BANCO).
struct LayoutChequeBanco {
    int linhaValor = 0, colunaValor = 0;
    int linhaExtenso1 = 0, colunaExtenso1 = 0;
    int linhaExtenso2 = 0, colunaExtenso2 = 0;
    int linhaNominal = 0, colunaNominal = 0;
    int linhaData = 0, colunaData = 0;
    int linhaAno = 0, colunaAno = 0;
    int largura = 80;            // columns of one cheque
    int quantidadeCheques = 1;   // cheques side by side
    int quantidadeLinhas = 24;
    bool impressaoOitavos = false;   // 8 lines per inch
};

// The two lines of the amount in words. `palavras` is the amount in words
// (upper case); `valorFigura` the amount in figures when the company prints
// it before the words, else empty. The words take positions 1 to 110 at
// most; `cabe` is false when they need more, and such a cheque is not
// printed (its words would be cut).
struct LinhasExtenso {
    QString linha1, linha2;
    bool cabe = true;
};
LinhasExtenso LinhasExtensoCheque(const QString &palavras, const QString &valorFigura);

struct ChequeMatricial {
    data::Currency valor;
    QString palavras;       // the amount in words, upper case
    QString nominal;
    QDate data;
    QString cidade;         // the company's city
    bool imprimeValorExtenso = false;   // the company's IMPRIMIR_VALOR_EXTENSO
};

// The amount as the cheque shows it in figures ("1.234,56").
QString ValorChequeFigura(data::Currency valor);

// Prints one front at the k-th place of the row (0-based) of the open job.
// Raises data::Exception naming the payee when the words do not fit.
void ImprimeFrenteCheque(print::TMatrixPrinter &p, const LayoutChequeBanco &l, const ChequeMatricial &c, int k);
