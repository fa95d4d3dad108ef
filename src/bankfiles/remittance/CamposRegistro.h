// Small field writers shared by the bank layouts with record tables of their
// own: fills, amounts in cents, digits, names and the lote's modality.
#pragma once

#include "bankfiles/remittance/RemessaComum.h"
#include "frame/U_Rotinas_Formatacao.h"

#include <initializer_list>

namespace remessa::campo {

inline QString Z(const QString &t, int w) {
    return CompletaZeros(t, w);
}
inline QString E(const QString &t, int w) {
    return CompletaEspacos(t, w);
}
inline QString B(int n) {
    return QString(n, QLatin1Char(' '));
}
inline QString Zeros(int n) {
    return QString(n, QLatin1Char('0'));
}
inline qint64 C(double reais) {
    return Centavos(reais);
}
inline QString Dinheiro(qint64 centavos, int w) {
    return ValorCentavos(centavos, w);
}
// Digits of the column (accents removed first), cut and zero-filled.
inline QString Digitos(const Campos &c, const char *coluna, int w) {
    return Z(SomenteDigitos(::RemoveAcentos(c.Texto(coluna))).left(w), w);
}
// Cut, upper case, blank-filled, accents removed.
inline QString Nome(const Campos &c, const char *coluna, int w) {
    return Texto(c.Texto(coluna), w);
}
inline QString Mod(const Campos &lote) {
    return Z(lote.Aparado("MODALIDADE_PAGAMENTO"), 2);
}
inline bool Em(const QString &m, std::initializer_list<const char *> l) {
    for (const char *x : l)
        if (m == QLatin1String(x)) return true;
    return false;
}
// The title's first ten characters without the first "-" and the first "/".
inline QString NumeroTituloSemSeparadores(const Campos &item) {
    QString n = item.Texto(QStringLiteral("NUMERO_TITULO")).left(10);
    const qsizetype hifen = n.indexOf(QLatin1Char('-'));
    if (hifen >= 0) n.remove(hifen, 1);
    const qsizetype barra = n.indexOf(QLatin1Char('/'));
    if (barra >= 0) n.remove(barra, 1);
    return n;
}
// A date as DDMMYY.
inline QString Ddmmaa(const QDate &d) {
    return d.toString(QStringLiteral("ddMMyy"));
}
// "1" for a natural person, else "2".
inline QString Pessoa(const Campos &c, const char *coluna) {
    return c.Aparado(coluna).toUpper() == QLatin1String("F") ? QStringLiteral("1")
                                                                            : QStringLiteral("2");
}

} // namespace remessa::campo
