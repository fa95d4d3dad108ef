// What the receivable title screens read of a title's collection fields:
// the collection kind, a bank's default account and the accounts of a bank
// with a number, with accounts restricted to a company (or the company it is
// a branch of) when the installation keeps accounts by local company.
#pragma once

#include "platform/data/Currency.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace receber {

struct EspecieCobrancaTitulo {
    QString descricao, tipo;
    QVariant banco;   // null when the kind names none
    data::Currency mora, multa;
};
std::optional<EspecieCobrancaTitulo> LeEspecieCobranca(qint64 id);

struct ContaTitulo {
    qint64 chave = 0;
    QString numero, nome;
};
// The bank's default account, when it may be used for `empresa`'s titles.
std::optional<ContaTitulo> ContaPadraoDoBanco(qint64 banco, qint64 empresa);
// The accounts of the bank with that number that may be used for
// `empresa`'s titles, by key.
QList<ContaTitulo> ContasDoBanco(qint64 banco, const QString &numero, qint64 empresa);
// The bank's name; empty when there is no such bank.
QString NomeBanco(qint64 banco);

} // namespace receber
