// Slip and collection codes built by the standard's rules for the tests: a
// bar code with its general check digit, its typeable line, and a bill's
// collection code with its own.
#pragma once

#include "frame/U_Rotinas_Formatacao.h"

#include <QString>

namespace boletos {

// A slip bar code of bank 341 from its due factor, 10-digit amount and free field.
inline QString Barra(const QString &fator, const QString &valor10, const QString &livre) {
    QString semDV = "3419" + fator + valor10 + livre;
    QString cb = semDV.left(4) + "0" + semDV.mid(4);
    cb[4] = QChar('0' + CalculaDVCodigoBarras(cb));
    return cb;
}

// The 47-digit typeable line of a bar code.
inline QString Linha(const QString &cb) {
    const QString c1 = cb.mid(0, 4) + cb.mid(19, 5), c2 = cb.mid(24, 10), c3 = cb.mid(34, 10);
    return c1 + QString::number(CalculaDVModulo(c1, 10)) + c2 + QString::number(CalculaDVModulo(c2, 10)) + c3 +
           QString::number(CalculaDVModulo(c3, 10)) + cb.mid(4, 15);
}

// A bill's collection code: "8", segment, value kind, general digit, then the
// 40 digits given (amount, company, free field).
inline QString Arrecadacao(QChar segmento, QChar tipoValor, const QString &resto40) {
    const QString semDV = QStringLiteral("8") + segmento + tipoValor + resto40;
    const int modulo = tipoValor == QLatin1Char('6') || tipoValor == QLatin1Char('7') ? 10 : 11;
    return semDV.left(3) + QString::number(CalculaDVModulo(semDV, modulo)) + semDV.mid(3);
}

} // namespace boletos
