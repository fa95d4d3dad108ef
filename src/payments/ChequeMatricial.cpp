/*
 * Builds and prints the front of a cheque. ImprimeFrenteCheque formats the figure, has
 * LinhasExtensoCheque spread the words over two lines through Caminha, and sends each text to the
 * printer at the layout's position. Nothing is printed until the words are known to fit.
 */
#include "payments/ChequeMatricial.h"

#include "platform/data/Data.h"
#include "platform/print/MatrixPrinter.h"

namespace {

// One line of words: from `primeira` to `ultima` of the words' positions; past
// the words' end the line is filled with asterisks up to `limite` and closed.
struct Passo {
    QString texto;
    int p = 1;
    bool fechou = false;
};
// Positions count from 1. brancos is 0 while the words run, 1 after one step past their end that
// writes nothing, and 2 once the line is closed. For 10 letters with prefix "(" and 1, 55, 55, p
// reaches 12, 43 asterisks take it to 56 and ")" leaves it at 57, a text of 55 characters. Words
// that end at ultima or one before it leave the line open.
Passo Caminha(const QString &w, const QString &prefixo, int primeira, int ultima, int limite) {
    Passo r;
    r.texto = prefixo;
    r.p = primeira;
    int brancos = 0;
    while (r.p <= ultima && brancos <= 1) {
        if (r.p <= w.size()) {
            r.texto += w.at(r.p - 1);
            brancos = 0;
            ++r.p;
        } else if (brancos == 0) {
            brancos = 1;
            ++r.p;
        } else {
            if (r.p + 1 <= limite) {
                r.texto += QString(limite - r.p, QLatin1Char('*'));
                r.p = limite + 1;
            }
            r.texto += QLatin1Char(')');
            r.fechou = true;
            brancos = 2;
            ++r.p;
        }
    }
    return r;
}

const char *const kMeses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                              "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};

} // namespace

LinhasExtenso LinhasExtensoCheque(const QString &palavras, const QString &valorFigura) {
    LinhasExtenso r;
    const int v = int(valorFigura.size());
    const bool comValor = !valorFigura.isEmpty();
    const Passo l1 = comValor ? Caminha(palavras, "(" + valorFigura + ")(", 1, 52 - v, 52 - v)
                              : Caminha(palavras, QStringLiteral("("), 1, 55, 55);
    r.linha1 = l1.texto;
    if (l1.fechou) {
        // l1.p is already past the closing step: with 10 letters and no figure it is 57, so 54
        // asterisks follow.
        r.linha2 = QLatin1Char('(') + QString(std::max(0, (comValor ? 111 - v : 111) - l1.p), QLatin1Char('*')) +
                   QLatin1Char(')');
        return r;
    }
    const Passo l2 = comValor ? Caminha(palavras, QString(), 53 - v, 110, 107 - v) : Caminha(palavras, QString(), 56, 110, 110);
    r.linha2 = l2.texto;
    // Words still running at position 110 would be cut on the cheque.
    r.cabe = l2.fechou || palavras.size() < l2.p;
    return r;
}

QString ValorChequeFigura(data::Currency valor) {
    return data::FormatFloat(QStringLiteral("###,###,##0.00"), valor.ToDouble());
}

void ImprimeFrenteCheque(print::TMatrixPrinter &p, const LayoutChequeBanco &l, const ChequeMatricial &c, int k) {
    const QString figura = ValorChequeFigura(c.valor);
    const LinhasExtenso e = LinhasExtensoCheque(c.palavras, c.imprimeValorExtenso ? figura : QString());
    if (!e.cabe)
        throw data::Exception(QStringLiteral("O valor por extenso do cheque de %1 não cabe nas duas linhas do cheque: "
                                             "o cheque não foi impresso.")
                                  .arg(c.nominal));
    // Cheque k starts k widths to the right: with 80 columns, k = 1 shifts each column by 80.
    const int d = l.largura * k;
    p.Imprime(l.linhaValor, l.colunaValor + d, "(" + figura + ")");
    p.Imprime(l.linhaExtenso1, l.colunaExtenso1 + d, e.linha1);
    p.Imprime(l.linhaExtenso2, l.colunaExtenso2 + d, e.linha2);
    p.Imprime(l.linhaNominal, l.colunaNominal + d, c.nominal + QString(std::max(0, 55 - int(c.nominal.size())), '*'));
    const QString dia = c.data.toString(QStringLiteral("dd/MM/yyyy"));
    // month() counts from 1 and the table from 0, so March is index 2.
    p.Imprime(l.linhaData, l.colunaData + d,
              c.cidade + ", " + dia.mid(0, 2) + "    " + QString::fromUtf8(kMeses[c.data.month() - 1]));
    p.Imprime(l.linhaAno, l.colunaAno + d, dia.mid(6, 4));
}
