// The cancellation of a route of the routing service (layout 'X', "Cancelar
// Rotas"): the route vidRetornoRoteirizador, then its orders; each accepted
// step is logged under the routing return's id. A refusal or a failure is
// shown and stops the action (the button handler logs it).
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/registry/CamposJson.h"
#include "integrations/tripmonitor/RavexCampos.h"

using namespace ui;
using namespace monitoramento::ravex;

namespace {

const QString kPendente = QStringLiteral("Cancelamento da Roteirização Pendente");

QString Falha(const QString &resposta) {
    return QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - %1, verifique no console de integração")
        .arg(resposta);
}

} // namespace

bool TF_IntegracaoMonitoramentoViagens::CancelaRoteiroRavex(qint64 AIdAPI, const QString &ARecurso,
                                                            const QString &recursoFalha) {
    VerificaRecurso(AIdAPI, ARecurso, recursoFalha);
    QString endereco = Campo(Q_ParametrosIntegracao, "recurso");
    endereco.replace(QStringLiteral(":roteiro_integracao_ravex"), QString::number(vidRetornoRoteirizador));
    return PedidoRavex(endereco, "PUT", QStringLiteral("{}")) == RespostaRavex::Sucesso;
}

bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Cancelando Pedidos..."), clBlack);
    const QString recurso = QStringLiteral("cancelarPedido");
    if (!CancelaRoteiroRavex(AIdAPI, ARecurso, recurso)) {
        FalhaRavex(recurso, QStringLiteral("{}"), kPendente, Falha(Motivo()), false);
        monitoramento::Interrompe();
    }
    vStatusCode = 200;
    exibirLog(QStringLiteral("Roteirização Cancelada com sucesso..."), clGreen);
    // logged under the routing return (the load send's vehicle need not be known)
    RegistrarLogIntegracao(recurso, 0, AIdAPI, 200, QString::number(vidRetornoRoteirizador), QStringLiteral("{}"),
                           restResponse.Content, integracoes::getCamposJsonString(restResponse.Content, "data"));
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(qint64 AIdAPI, const QString &ARecurso) {
    exibirLog(QStringLiteral("Cancelando Rota..."), clBlack);
    const QString recurso = QStringLiteral("cancelarRota");
    bool aceita = CancelaRoteiroRavex(AIdAPI, ARecurso, recurso);
    const int status = restResponse.StatusCode;
    const QString resposta = restResponse.Content;
    if (aceita) {
        vStatusCode = 200;
        try {
            cancelarPedido(AIdAPI, QStringLiteral("cancelarPedido"));
        } catch (const monitoramento::EInterrompida &) {
            aceita = false;
        }
    }
    if (!aceita) {
        restResponse.StatusCode = status;
        FalhaRavex(recurso, QStringLiteral("{}"), kPendente, Falha(resposta), false);
        monitoramento::Interrompe();
    }
    RegistrarLogIntegracao(recurso, 0, AIdAPI, vStatusCode, QString::number(vidRetornoRoteirizador), QStringLiteral("{}"),
                           resposta, integracoes::getCamposJsonString(resposta, "data"));
    return true;
}
