// TF_Detalhe_Aprovacao_Titulo_Pagar: when the item of the approval list was
// created, and each of its endorsement, approval and rejection records, one
// line each, read by the item's own kind and key.
#pragma once

#include "payables/approval/U_Aprovacao_Consultas.h"

class TF_Detalhe_Aprovacao_Titulo_Pagar : public TF_Aprovacao_Consulta {
    UI_CLASS(TF_Detalhe_Aprovacao_Titulo_Pagar, TF_Aprovacao_Consulta)
public:
    explicit TF_Detalhe_Aprovacao_Titulo_Pagar(ui::TComponent *AOwner);
    // Q_Registro is Q_Detalhe: :TIPO ("T", "M", "I", "O") and :SEQUENCIAL.
    data::TQuery *Q_Detalhe = nullptr;
    // "Criação" and the item's creation date and time.
    ui::TLabel *Label1 = nullptr, *lblCriacao = nullptr;
    // Opens the records of the item and the creation label.
    void Abre(const QString &Tipo, qint64 Sequencial);
};

extern TF_Detalhe_Aprovacao_Titulo_Pagar *F_Detalhe_Aprovacao_Titulo_Pagar;
