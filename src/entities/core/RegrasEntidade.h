// The entity register's field rules that do not need a screen: phone
// numbers, addresses, CPFs of one repeated digit and the search predicate
// of the lists.
#pragma once

#include <QString>
#include <QStringList>

namespace entidade {

// Eleven equal digits ("000.000.000-00" to "999.999.999-99"): their check
// digits are right, yet no one holds such a CPF.
bool DigitosRepetidosCPF(const QString &cpf);

// At least four characters once every full stop and blank is removed.
bool EnderecoSuficiente(const QString &endereco);

enum class ProblemaTelefone { Nenhum, Curto, Repetido };
// Shorter than 8 characters, or more than 7 characters of the whole number
// equal to its first one.
ProblemaTelefone ConfereTelefone(const QString &numero);

// The operators of the search boxes, in their order.
QStringList OperadoresPesquisa();

// The comparison after a search column for operator `operador` (an index of
// OperadoresPesquisa; any other compares with "="): LIKE for "Contendo",
// "Iniciado" and "Finalizado", the operator itself otherwise, always against
// the bound parameter `:parametro`. `valor` gets the wildcards its operator
// needs (it is trimmed first).
struct Predicado {
    QString sql;
    QString valor;
    bool like = false;
};
Predicado MontaPredicado(int operador, const QString &valor, const QString &parametro);

} // namespace entidade
