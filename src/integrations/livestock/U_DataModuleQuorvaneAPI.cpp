/*
 * Writes one integration log entry by handing its nine arguments to a stored database function,
 * leaving the insert itself to the database.
 */
#include "integrations/livestock/U_DataModuleQuorvaneAPI.h"

void TDMQuorvaneAPI::Q_InsereLog(qint64 p_id_integracao_recurso, const QString &p_identificador,
                                 const QString &p_chave, const QString &p_situacao, const QString &p_jsonenvio,
                                 const QString &p_jsonretorno, const QString &p_mensagemretorno,
                                 int p_resolve_pendencia, qint64 p_id_quorvaneapi_contingencia) {
    // Values bind by position, so the list must keep the order $1 to $9; the integer keys cannot
    // carry NULL, and a 0 goes through as 0.
    db_.Execute(QStringLiteral("SELECT pkg_integracao_log.inserir_log($1, $2, $3, $4, $5, $6, $7, $8, $9)"),
                {p_id_integracao_recurso, p_identificador, p_chave, p_situacao, p_jsonenvio, p_jsonretorno,
                 p_mensagemretorno, p_resolve_pendencia, p_id_quorvaneapi_contingencia});
}
