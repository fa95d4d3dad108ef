// TF_AprovacaoTituloPagarOcorrencia: the cancellations of an item's
// endorsement or approval.
#pragma once

#include "payables/approval/U_Aprovacao_Consultas.h"

class TF_AprovacaoTituloPagarOcorrencia : public TF_Aprovacao_Consulta {
    UI_CLASS(TF_AprovacaoTituloPagarOcorrencia, TF_Aprovacao_Consulta)
public:
    explicit TF_AprovacaoTituloPagarOcorrencia(ui::TComponent *AOwner);
    // :SEQUENCIAL_TITULO_PAGAR, :SEQUENCIAL_INSTRUCAO_RECEBER,
    // :SEQUENCIAL_MOVIMENTO_BANCARIO, :ID_HISTORICO_OCORRENCIA (0 = none).
    data::TQuery *Q_Ocorrencia = nullptr;
    // The parameter of the kind gets the key, the other three 0; then opens.
    void Abre(const QString &Tipo, qint64 Chave);
};

extern TF_AprovacaoTituloPagarOcorrencia *F_AprovacaoTituloPagarOcorrencia;
