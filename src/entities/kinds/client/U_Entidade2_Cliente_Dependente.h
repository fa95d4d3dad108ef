// TF_Entidade2_Cliente_Dependente: one dependant (family member) of the
// client, on the client screen's dependants query. The save writes into the
// entity record's transaction and commits it; a refused dependant is undone
// alone. A CPF is checked when the setting validar_cnpj_cpf is 1.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TCheckCPF;

class TF_Entidade2_Cliente_Dependente : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Dependente, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Dependente(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeNome = nullptr, *dbeDataNascimento = nullptr, *dbeRG = nullptr, *dbeCPF = nullptr;
    ui::TDBRadioGroup *rgSexo = nullptr, *rgGrauParentesco = nullptr, *rgSituacao = nullptr;
    TCheckCPF *CheckCPF1 = nullptr;

    void B_SairClick(ui::TObject *Sender) override;
    void dbeCPFExit(ui::TObject *Sender);
};

namespace cliente {
// The text of a dependant's kinship degree (1 "Filho(a)" .. 8 "Outros").
QString Parentesco(int grau);
// Before a dependant is posted: with validar_cnpj_cpf 1 a CPF typed must
// have valid check digits ("CPF inválido !"); the birth date is kept to
// the day.
void ConfereDependente(data::TDataSet *d);
} // namespace cliente
