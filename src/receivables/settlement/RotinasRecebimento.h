// What the settlement screen and its dialogs share.
#pragma once

#include <QString>
#include <QVariant>

namespace recebimento {

// Accounts of the working company (:EMPRESA) or of the company it is a
// branch of, as a condition on VORNA_FIS.CONTA_CONTABIL C.
extern const char *const kContaDaEmpresa;
// The key of a ledger account number of the company (null for an empty or
// zero number, or one the company may not use).
QVariant ChaveConta(const QString &numero, qint64 empresa);
// A receipt row (the session's work rows or a recorded receipt table, as W)
// with its title and account numbers.
QString SqlRecebimento(const QString &tabela);

} // namespace recebimento
