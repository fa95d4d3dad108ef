/*
 * Decides when a client's point-of-sale export is being switched off, whether it is already
 * integrated, and cancels what is pending. The queries share one subselect of the client's export
 * rows and one parameter, $1, which Chave turns into plain text.
 */
#include "entities/kinds/client/PontoVendaCliente.h"

namespace cliente {

namespace {
// The client's export rows: those of the client table keyed by its code.
const char *const kExportacoesCliente =
    "SELECT E.ID_TABELA_EXPORTAR FROM VORNA_PDV.TABELA_EXPORTAR E JOIN VORNA_PDV.TABELA_BASE B ON "
    "B.ID_TABELA_BASE = E.ID_TABELA_BASE WHERE B.TABLE_OWNER_QUORVANE = 'VORNA_FIN' AND "
    "B.TABLE_NAME_QUORVANE = 'CLIENTE' AND E.CHAVE = $1";
const char *const kIntegrado =
    "SELECT 1 FROM VORNA_PDV.TABELA_EXPORTAR_PONTO_VENDA P WHERE P.SITUACAO_INTEGRACAO = 'I' AND "
    "P.DATA_CANCELAMENTO IS NULL AND P.ID_TABELA_EXPORTAR IN (%1)";

QString Chave(const QVariant &codigoCliente) {
    // a code read as a number may come as 1001.0
    bool ok = false;
    const double n = codigoCliente.toString().toDouble(&ok);
    // A whole number loses its decimals: 1001.0 becomes "1001". A code such as 10.5 or "A7" keeps
    // its own text, trimmed.
    if (ok && n == double(qint64(n))) return QString::number(qint64(n));
    return codigoCliente.toString().trimmed();
}
} // namespace

bool ExportaPDV(const QVariant &flag) {
    if (!flag.isValid() || flag.isNull()) return false;
    bool ok = false;
    const double v = flag.toString().trimmed().toDouble(&ok);
    // Text that is no number counts as off, and so does 2; "1" and "1.0" are both on.
    return ok && v == 1.0;
}

bool DesligaPDV(const QVariant &armazenado, const QVariant &editado) {
    return ExportaPDV(armazenado) && !ExportaPDV(editado);
}

bool IntegradoPDV(data::TDatabase *db, const QVariant &codigoCliente) {
    return db
        ->ExecuteScalar(QString::fromLatin1(kIntegrado).arg(QLatin1String(kExportacoesCliente)),
                        {Chave(codigoCliente)})
        .isValid();
}

qint64 CancelaExportacoesPDV(data::TDatabase *db, const QVariant &codigoCliente) {
    const QString exportacoes = QLatin1String(kExportacoesCliente);
    const QString integrado = QString::fromLatin1(kIntegrado).arg(exportacoes);
    // The UPDATE inside WITH returns one row per cancelled export and the outer SELECT counts
    // them. A result of 0 means either nothing was pending or an integrated export blocked the
    // update. Both copies of the subselect use the same $1, bound once.
    const QString sql =
        QStringLiteral(
            "WITH CANCELADAS AS (UPDATE VORNA_PDV.TABELA_EXPORTAR_PONTO_VENDA SET DATA_CANCELAMENTO = "
            "VORNA.DATA_SERVIDOR(), USUARIO_CANCELAMENTO = upper(session_user::text) WHERE "
            "DATA_CANCELAMENTO IS NULL AND USUARIO_CANCELAMENTO IS NULL AND ID_TABELA_EXPORTAR IN (") +
        exportacoes + QStringLiteral(") AND NOT EXISTS (") + integrado +
        QStringLiteral(") RETURNING 1) SELECT count(*) FROM CANCELADAS");
    return db->ExecuteScalar(sql, {Chave(codigoCliente)}).toLongLong();
}

} // namespace cliente
