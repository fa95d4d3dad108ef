/*
 * Pure checks on typed text and the building of search conditions, with no screen or database
 * access.
 */
#include "entities/core/RegrasEntidade.h"

#include "frame/U_Rotinas_Formatacao.h"

namespace entidade {

bool DigitosRepetidosCPF(const QString &cpf) {
    const QString d = SomenteNumeros(cpf);
    // The size test comes first because at(0) needs a non-empty string.
    return d.size() == 11 && d == QString(11, d.at(0));
}

// "R. A 1" shrinks to "RA1" and fails, while "Rua 1" becomes "Rua1" and passes.
bool EnderecoSuficiente(const QString &endereco) {
    QString s = endereco;
    s.remove(QLatin1Char('.'));
    s.remove(QLatin1Char(' '));
    return s.size() >= 4;
}

ProblemaTelefone ConfereTelefone(const QString &numero) {
    if (numero.size() < 8) return ProblemaTelefone::Curto;
    // Equal characters need not be adjacent: "99999999" has eight and is refused, "99999998" has
    // seven and passes.
    if (numero.count(numero.at(0)) > 7) return ProblemaTelefone::Repetido;
    return ProblemaTelefone::Nenhum;
}

QStringList OperadoresPesquisa() {
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

Predicado MontaPredicado(int operador, const QString &valor, const QString &parametro) {
    const QString v = valor.trimmed();
    const QString p = QLatin1Char(':') + parametro;
    switch (operador) {
    case 0:
        return {QStringLiteral("LIKE ") + p, QLatin1Char('%') + v + QLatin1Char('%'), true};
    case 1:
        return {QStringLiteral("LIKE ") + p, v + QLatin1Char('%'), true};
    case 2:
        return {QStringLiteral("LIKE ") + p, QLatin1Char('%') + v, true};
    default: {
        const QStringList ops = OperadoresPesquisa();
        // Indexes 0 to 2 were handled above, so 3 to 8 take their text from the list, while -1 or
        // 9 falls back to "=".
        const QString op = operador > 2 && operador < ops.size() ? ops.at(operador) : QStringLiteral("=");
        return {op + QLatin1Char(' ') + p, v, false};
    }
    }
}

} // namespace entidade
