// TF_Entidade2_Cliente_Proprietario: one owner (partner) of the client, with
// the share he holds, edited on the client screen's owner query. The save
// writes into the entity record's transaction and commits it; a refused
// owner is undone alone.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TCheckCGC;
class TCheckCPF;

class TF_Entidade2_Cliente_Proprietario : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Proprietario, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Proprietario(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeNome = nullptr, *dbeCPF = nullptr, *dbePercentual = nullptr, *dbeDataEntrada = nullptr;
    TCheckCPF *CheckCPF1 = nullptr;
    TCheckCGC *CheckCGC1 = nullptr;
};

namespace cliente {
// The owner check before an owner row is posted: the document's check
// digits (setting validar_cnpj_cpf), and with credit approval the owner
// being another than the client itself, the shares and the owner's other
// clients. `documentoEntidade` is the client's own CPF/CNPJ and
// `percentualAnterior` the stored share of the owner being changed.
void ConfereProprietario(data::TDataSet *owner, const QString &documentoEntidade,
                         data::Currency percentualAnterior);
} // namespace cliente
