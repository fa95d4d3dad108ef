// The steps of the services whose operations are not served by this screen
// yet (Trafegus, the rest of Ravex and the route planner): each
// stops the action with a notice and leaves the pending row of its resource.
// The dispatchers already call them in their order; an operation replaces
// its entry here when its service lands.
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

bool TF_IntegracaoMonitoramentoViagens::OperacaoPendente(qint64, const QString &ARecurso) {
    vStatusCode = 999;
    vRecurso = ARecurso;
    vJsonEnvio.clear();
    vIdentificador = QStringLiteral("Operação não disponível");
    exibirLog(QStringLiteral("Atenção, a operação %1 ainda não está disponível nesta versão.").arg(ARecurso), ui::clRed);
    monitoramento::Interrompe();
}

#define OPERACAO_PENDENTE(nome)                                                                                   \
    bool TF_IntegracaoMonitoramentoViagens::nome(qint64 AIdAPI, const QString &ARecurso) {                        \
        return OperacaoPendente(AIdAPI, ARecurso);                                                                \
    }
OPERACAO_PENDENTE(obterRotas)
#undef OPERACAO_PENDENTE
