// A SAT client whose answers a test scripts: the consult's and the
// cancellation's answers go through the client's own reading (statuses
// 06000 and 07000, the coupon row the consult updates); the send authorises
// or refuses as told. Every call is recorded.
#pragma once

#include "edocs/coupons/U_SAT.h"

#include <QStringList>

namespace cupomteste {

struct RoteiroSAT {
    TRespostaSAT consulta, cancelamento;
    QString erroConsulta;     // a failure of the consult other than "not found"
    QString situacaoEnvio = QStringLiteral("A");
    QString descricaoEnvio = QStringLiteral("Autorizado o uso do CF-e");
    QStringList chamadas;
};

class TSATRoteiro : public TSAT {
public:
    TSATRoteiro(RoteiroSAT &roteiro, TTipoConexao t, double id) : TSAT(t, id), r_(roteiro) {}
    void enviarCFESat(bool existeCST900, TNFCe &cupom, TRetornoManager &resultado, ui::TRichEdit *,
                      data::TQuery &) override {
        r_.chamadas << QStringLiteral("enviar %1 %2").arg(existeCST900).arg(qint64(cupom.id_NFCe));
        resultado.situacao = r_.situacaoEnvio;
        resultado.descricaoRetorno = r_.descricaoEnvio;
    }
    void ConsultarCFeSAT(TRetornoManager &resultado) override {
        r_.chamadas << QStringLiteral("consultar");
        if (!r_.erroConsulta.isEmpty()) throw data::Exception(r_.erroConsulta);
        LerConsulta(r_.consulta, resultado);
    }
    void CancelarCFESAT(const QString &chave, const QString &justificativa, TRetornoManager &resultado) override {
        r_.chamadas << QStringLiteral("cancelar ") + chave + QLatin1Char(' ') + justificativa;
        LerCancelamento(r_.cancelamento, resultado);
    }

private:
    RoteiroSAT &r_;
};

} // namespace cupomteste
