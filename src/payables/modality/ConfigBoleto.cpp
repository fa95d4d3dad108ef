/*
 * Runs three look-ups on the bar-code kinds of the banks, each with its own query object and bound
 * parameters, so the functions share no state and need no order of calls. No match becomes an
 * empty list, 0 or an empty string, so a caller tests the result and not an error.
 */
#include "payables/modality/ConfigBoleto.h"

#include "platform/data/Data.h"

namespace modalidade {

QVector<PecaBoleto> PecasDoTipoCodBar(qint64 idTipoCodBar, int tipo) {
    data::TQuery q;
    // SEQUENCIAL_CONFIG_BOLETO breaks ties, so pieces sharing one ORDEM keep the same sequence
    // from call to call.
    q.SetSQLText(QStringLiteral("SELECT ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO\n"
                                "  FROM VORNA_FIN.V_CONFIG_BOLETO\n"
                                " WHERE ID_TIPO_CODBAR = CAST(:ID_TIPO_CODBAR AS NUMERIC)\n"
                                "   AND TIPO = CAST(:TIPO AS NUMERIC)\n"
                                " ORDER BY ORDEM, SEQUENCIAL_CONFIG_BOLETO"));
    q.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(idTipoCodBar);
    q.ParamByName(QStringLiteral("TIPO")).SetValue(tipo);
    QVector<PecaBoleto> pecas;
    // Eof is tested before the first read, so a kind without rows gives an empty list. NOME_CAMPO
    // is trimmed, DESCRICAO keeps its blanks.
    for (q.Open(); !q.Eof(); q.Next())
        pecas.append({int(q.FieldByName(QStringLiteral("ORDEM")).AsInteger()),
                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString().trimmed(),
                      int(q.FieldByName(QStringLiteral("POSICAO")).AsInteger()),
                      int(q.FieldByName(QStringLiteral("TAMANHO")).AsInteger())});
    return pecas;
}

qint64 TipoCodBarPadraoBanco(qint64 banco) {
    data::TQuery q;
    // If several kinds are flagged as default, the lowest id wins.
    q.SetSQLText(QStringLiteral("SELECT ID_TIPO_CODBAR FROM VORNA_FIN.TIPO_CODBAR\n"
                                " WHERE CODIGO_BANCO = CAST(:BANCO AS NUMERIC) AND CODIGO_BARRA_PADRAO = 1\n"
                                " ORDER BY ID_TIPO_CODBAR LIMIT 1"));
    q.ParamByName(QStringLiteral("BANCO")).SetValue(banco);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0)->AsLargeInt();
}

QString DescricaoTipoCodBar(qint64 idTipoCodBar, qint64 bancoFornecedor) {
    data::TQuery q;
    // The bank is part of the condition, so an existing id under another bank finds no row.
    q.SetSQLText(QStringLiteral("SELECT DESCRICAO FROM VORNA_FIN.TIPO_CODBAR\n"
                                " WHERE ID_TIPO_CODBAR = CAST(:ID AS NUMERIC) AND CODIGO_BANCO = CAST(:BANCO AS NUMERIC)"));
    q.ParamByName(QStringLiteral("ID")).SetValue(idTipoCodBar);
    q.ParamByName(QStringLiteral("BANCO")).SetValue(bancoFornecedor);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

} // namespace modalidade
