// The update statements of a query of one table: every listed column is
// written, and the key (never changed) identifies the row.
#pragma once

#include "platform/data/Data.h"

#include <QStringList>

namespace entidade {

inline void ComandosPorChave(data::TUpdateSQL *u, const QString &tabela, const QString &chave,
                             const QStringList &colunas) {
    QStringList sets, valores;
    for (const QString &c : colunas) {
        sets << c + QStringLiteral(" = :") + c;
        valores << QLatin1Char(':') + c;
    }
    u->InsertSQL << QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + chave +
                        QStringLiteral(", ") + colunas.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (:") + chave + QStringLiteral(", ") +
                        valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    u->ModifySQL << QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + chave +
                        QStringLiteral(" = :OLD_") + chave;
    u->DeleteSQL << QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + chave +
                        QStringLiteral(" = :OLD_") + chave;
}

} // namespace entidade
