// Key list 1 of this session's VORNA.CLAUSULA_IN, emptied and filled with the
// given keys (the orders a routing action works on).
#pragma once

#include "platform/data/Data.h"

#include <QList>

namespace host {

inline void PreencheListaChaves1(const QList<qint64> &chaves) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("DELETE FROM VORNA.CLAUSULA_IN_ROW WHERE CHAVE = 1 AND SESSAO = VORNA.SESSAO_ATUAL()"));
    q.ExecSQL();
    q.SetSQLText(QStringLiteral("INSERT INTO VORNA.CLAUSULA_IN_ROW (CHAVE, NUMERO) VALUES (1, :N)"));
    for (const qint64 c : chaves) {
        q.ParamByName("N").SetValue(c);
        q.ExecSQL();
    }
}

} // namespace host
