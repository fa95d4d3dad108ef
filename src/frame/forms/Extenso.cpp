/*
 * Writes an amount in cents as Portuguese words. Texto splits it into whole units and cents;
 * Inteiro cuts the whole part into groups of three digits and joins their words from the highest
 * down, and Grupo words a single group. The Cheque flag changes the joining, the letter case and
 * the result for zero.
 */
#include "frame/forms/Extenso.h"

#include <QStringList>

namespace {

const char *const kUnidades[] = {
    "",    "um",   "dois", "três",  "quatro",   "cinco",  "seis",      "sete",      "oito",    "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// Entries 0 and 1 are blank because numbers below 20 come from kUnidades.
const char *const kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char *const kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999.
QString Grupo(int n) {
    // Exactly 100 has its own word; 101 is "cento e um".
    if (n == 100) return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100) partes << QString::fromUtf8(kCentenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << QString::fromUtf8(kDezenas[resto / 10]);
        if (resto % 10) partes << QString::fromUtf8(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes << QString::fromUtf8(kUnidades[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

// Indexed by the group's position, lowest first, so 1 is the thousands. The largest amount in
// cents is about 92 quadrillion, whose top index is 5, within the table.
struct Escala {
    const char *singular, *plural;
};
// Thousands, millions, billions, trillions, quadrillions (short scale, as in Brazil).
const Escala kEscalas[] = {{"", ""},
                           {"mil", "mil"},
                           {"milhão", "milhões"},
                           {"bilhão", "bilhões"},
                           {"trilhão", "trilhões"},
                           {"quatrilhão", "quatrilhões"},
                           {"quintilhão", "quintilhões"}};

// A whole number in words; empty for 0. `cheque`: the "e" between classes
// only before the units' class.
QString Inteiro(quint64 n, bool cheque) {
    std::vector<int> grupos; // lowest first
    while (n > 0) {
        grupos.push_back(int(n % 1000));
        n /= 1000;
    }
    QString texto;
    for (int i = int(grupos.size()) - 1; i >= 0; --i) {
        const int g = grupos[size_t(i)];
        // An empty group is not named: 1000005 is "um milhão e cinco".
        if (g == 0) continue;
        QString parte;
        if (i == 1 && g == 1)
            parte = QStringLiteral("mil"); // "mil", never "um mil"
        else if (i == 0)
            parte = Grupo(g);
        else
            parte = Grupo(g) + QLatin1Char(' ') +
                    QString::fromUtf8(g == 1 ? kEscalas[i].singular : kEscalas[i].plural);
        if (!texto.isEmpty()) {
            // "e" before a last group under a hundred or of whole hundreds (on
            // a cheque only the units' group counts as the last)
            bool ultimo = true;
            // The last group is the lowest one that is not zero. In 1500000 that is 500 at index
            // 1, giving "um milhão e quinhentos mil"; on a cheque index 1 never counts, giving "um
            // milhão quinhentos mil".
            for (int j = i - 1; j >= 0; --j)
                if (grupos[size_t(j)] != 0) ultimo = false;
            if (cheque) ultimo = i == 0;
            texto += (ultimo && (g < 100 || g % 100 == 0)) ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        texto += parte;
    }
    return texto;
}

} // namespace

QString TExtenso::Texto(qint64 centavos) const {
    // Adding 1 before negating keeps the lowest qint64 from overflowing: -5 becomes 4, then 5.
    const quint64 c = centavos < 0 ? quint64(-(centavos + 1)) + 1 : quint64(centavos);
    const quint64 inteiro = c / 100;
    const int cents = int(c % 100);
    QString texto;
    if (inteiro > 0) {
        texto = Inteiro(inteiro, Cheque);
        // "um milhão de reais", "dois bilhões de reais"
        if (inteiro >= 1000000 && inteiro % 1000000 == 0) texto += QStringLiteral(" de");
        // The singular is for exactly 1, so 105 cents read "um real e cinco centavos".
        texto += QLatin1Char(' ') + (inteiro == 1 ? Moeda : Moedas);
    }
    if (cents > 0) {
        if (!texto.isEmpty()) texto += QStringLiteral(" e ");
        texto += Grupo(cents) + QLatin1Char(' ') + (cents == 1 ? Centavo : Centavos);
    }
    // Returns before the zero text below, which is why a cheque for 0 stays blank.
    if (Cheque) return texto.toUpper();
    if (texto.isEmpty()) texto = QStringLiteral("zero ") + Moedas;
    return texto;
}

QString ValorPorExtenso(qint64 centavos) {
    return TExtenso().Texto(centavos);
}

QString ValorChequePorExtenso(qint64 centavos) {
    TExtenso e;
    e.Cheque = true;
    return e.Texto(centavos);
}
