#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(ui::TComponent *AOwner)
    : TF_Consult_Form5(AOwner) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    SetCaption(QStringLiteral("Detalhes Título Receber"));
}
