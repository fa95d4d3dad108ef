// The log writer of the livestock geo-monitoring client: one row of the
// integration log per call, through the database's procedure of nine
// parameters. Each client owns one; two clients never share it.
#pragma once

#include "platform/data/Data.h"

#include <QString>

class TDMQuorvaneAPI {
public:
    explicit TDMQuorvaneAPI(data::TDatabase &db) : db_(db) {}

    // Runs VORNA_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG with every value bound.
    void Q_InsereLog(qint64 p_id_integracao_recurso, const QString &p_identificador, const QString &p_chave,
                     const QString &p_situacao, const QString &p_jsonenvio, const QString &p_jsonretorno,
                     const QString &p_mensagemretorno, int p_resolve_pendencia = 0,
                     qint64 p_id_quorvaneapi_contingencia = 0);

private:
    data::TDatabase &db_;
};
