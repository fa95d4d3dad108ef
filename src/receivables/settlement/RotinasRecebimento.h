// What the settlement screen and its dialogs share.
#pragma once

#include <QString>
#include <QVariant>

#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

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

// A bank account a receipt may credit: active, permitted to the user with
// the write-off type and, with the local-company setting, of the working
// company or of its head office. `chave` is 0 when there is none.
struct ContaRecebimento {
    qint64 chave = 0;
    QString numero, nome, banco, nomeBanco, agencia, nomeAgencia;
};
ContaRecebimento ContaPermitida(const QString &numero, qint64 tipoBaixa, qint64 empresa);
// Shows the account's name, bank code and name, agency code and name.
void MostraConta(const ContaRecebimento &c, ui::TLabel *nome, ui::TLabel *banco, ui::TLabel *nomeBanco,
                 ui::TLabel *agencia, ui::TLabel *nomeAgencia);
// Locks the titles of the session's work rows not yet given a movement and
// raises, naming them, when another session settled any of them meanwhile.
void ConfereTitulosAbertos(data::TDatabase *db);
// The lookup of those accounts by name; the number chosen (null: none).
QVariant PesquisaContaPermitida(qint64 tipoBaixa, qint64 empresa);

} // namespace recebimento
