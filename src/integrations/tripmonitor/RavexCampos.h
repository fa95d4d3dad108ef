// What the Ravex operations read from their queries and write back: a
// column as trimmed text (empty for null, a closed query or no row), a key,
// one statement with its values bound.
#pragma once

#include "platform/data/Data.h"

namespace monitoramento::ravex {

inline QString Campo(const data::TQuery &q, const char *nome) {
    if (!q.Active() || q.IsEmpty()) return {};
    const data::TField &f = q.FieldByName(QLatin1String(nome));
    return f.IsNull() ? QString() : f.AsString().trimmed();
}

inline qint64 Chave(const data::TQuery &q, const char *nome) {
    return Campo(q, nome).toLongLong();
}

inline data::TDatabase &Banco() {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) throw data::Exception(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return *db;
}

inline void Grava(const QString &sql, const QVariantList &valores) {
    Banco().Execute(sql, valores);
}

} // namespace monitoramento::ravex
