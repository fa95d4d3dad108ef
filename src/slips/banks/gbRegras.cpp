/*
 * Holds the modulo 11 rule with a letter and the digit check behind Campos.
 */
#include "slips/banks/gbRegras.h"

namespace gbregras {

QString RegraP(const QString &s) {
    const int r = gbModulo11(s, 7, true).toInt();
    if (r == 0) return QStringLiteral("0");
    // Here 11 - 1 would be 10, two characters; a remainder of 2 gives 9.
    if (r == 1) return QStringLiteral("P");
    return QString::number(11 - r);
}

QString Campos::Numerico(const char *campo, const QString &valor, int n) const {
    const QString ajustado = Z(valor, n);
    // The check sees the fitted text: an empty value passes as zeros, and characters cut off on
    // the left go unchecked.
    for (QChar c : ajustado)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw EConvertError(QStringLiteral("Boleto do banco %1: o campo %2 não é numérico (\"%3\")")
                                    .arg(Z(t.Cedente.ContaBancaria.Banco.Codigo(), 3), QString::fromUtf8(campo), valor));
    return ajustado;
}

} // namespace gbregras
