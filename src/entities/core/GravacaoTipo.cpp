#include "entities/core/GravacaoTipo.h"

#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/forms/C_BaseComum.h"

namespace entidade {

void MontaUpdateSQL(data::TUpdateSQL *u, const QString &tabela, const QString &chave,
                    const QStringList &colunas) {
    QStringList sets, valores;
    for (const QString &col : colunas) {
        sets << col + QStringLiteral(" = :") + col;
        valores << QLatin1Char(':') + col;
    }
    u->InsertSQL << QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + chave +
                        QStringLiteral(", ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:") +
                        chave + QStringLiteral(", ") + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    u->ModifySQL << QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :OLD_") + chave;
    u->DeleteSQL << QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + chave +
                        QStringLiteral(" = :OLD_") + chave;
}

void GaranteVinculoTipo(data::TDatabase *db, const QVariant &idEntidade, double idTipo) {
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
        q->CancelUpdates();
        throw;
    }
    db->Commit();
    q->CommitUpdates();
}

} // namespace entidade
