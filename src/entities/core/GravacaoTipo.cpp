/*
 * Writes the kind screens' rows and the link between an entity and its kind. GravaLinha and
 * ExcluiLinha share one sequence: post, open the transaction, apply inside a savepoint, commit,
 * and only then drop the query's pending changes.
 */
#include "entities/core/GravacaoTipo.h"

#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/forms/C_BaseComum.h"

namespace entidade {

void GaranteVinculoTipo(data::TDatabase *db, const QVariant &idEntidade, double idTipo) {
    // Test and insert are one statement, so repeating the call adds nothing. It does not commit;
    // the caller's transaction decides.
    db->Execute(QStringLiteral("INSERT INTO VORNA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, "
                               "ID_ENTIDADE, ID_TIPO_ENTIDADE) SELECT "
                               "nextval('vorna_ven.sq_relacionamento_entidade'), $1, $2 WHERE NOT EXISTS "
                               "(SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = $1 AND "
                               "ID_TIPO_ENTIDADE = $2)"),
                {idEntidade, idTipo});
}

void GravaLinha(data::TQuery *q, const QString &savepoint) {
    if (basecomum::EmEdicao(q)) q->Post();
    data::TDatabase *db = q->Database();
    entidade::IniciaTransacao(db);
    try {
        entidade::EmSavepoint(db, savepoint, [&] { q->ApplyUpdates(); });
    } catch (...) {
        // Post already ended the editing, so it is reopened here.
        if (!basecomum::EmEdicao(q)) q->Edit();
        throw;
    }
    // what is committed here passed its checks, the kind row with it
    db->Commit();
    q->CommitUpdates();
}

void ExcluiLinha(data::TQuery *q, const QString &savepoint) {
    if (basecomum::EmEdicao(q)) q->Post();
    data::TDatabase *db = q->Database();
    entidade::IniciaTransacao(db);
    q->Delete();
    try {
        entidade::EmSavepoint(db, savepoint, [&] { q->ApplyUpdates(); });
    } catch (...) {
        // The row left the query before the write, so only undoing the pending changes brings it
        // back.
        q->CancelUpdates();
        throw;
    }
    db->Commit();
    q->CommitUpdates();
}

} // namespace entidade
