// Saves and deletes of the supplier's sub-register dialogs. They write into
// the transaction the entity record holds open and commit it, as the
// dialogs' saves do; a refused or failed write is undone alone (its own
// savepoint), so what the entity and supplier screens wrote before stays.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/Data.h"

#include <QString>

namespace fornecedor {

// Posts the query's row (its checks run), writes it and commits. A failure
// leaves the row in editing with the user's input and goes on to the caller.
void GravaLinha(data::TQuery *q, const QString &savepoint);
// Deletes the query's current row, writes it and commits. A failure puts the
// row back in the query and goes on to the caller.
void ExcluiLinha(data::TQuery *q, const QString &savepoint);
// Writes a kind's row (the query's pending rows) and the entity's link to
// the kind when it has none, under one savepoint: neither goes in alone.
void AplicaComVinculo(data::TQuery *q, const QString &savepoint, qint64 idEntidade, double idTipoEntidade);
// The text a write failure names: the Portuguese message for the constraint
// the server reported (`mensagens` maps a constraint name to its text, the
// name matched whatever its case), else `outra`, else the server's message.
QString MensagemDeGravacao(const std::exception &e, const std::vector<std::pair<QString, QString>> &mensagens,
                           const QString &outra = {});

} // namespace fornecedor

// The base of the supplier's sub-register dialogs that the base save drives:
// its save and delete are the ones above, under the dialog's savepoint.
class TF_DialogoFornecedor : public TF_DetailGrid2 {
    UI_CLASS(TF_DialogoFornecedor, TF_DetailGrid2)
public:
    TF_DialogoFornecedor(ui::TComponent *AOwner, const QString &savepoint)
        : TF_DetailGrid2(AOwner), savepoint_(savepoint) {}
    void Grava() override;
    // Deletes the query's current row after the base's question, with the
    // user's delete right; a refused delete keeps the row.
    void Exclui(data::TQuery *Query);

private:
    QString savepoint_;
};
