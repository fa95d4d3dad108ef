// The postal-code steps the client's billing address and its delivery
// places share: the register's city of a code, the "CEP Inválido!!" check
// and the postal-code service's answer put into the address fields.
#pragma once

#include "platform/ui/Ui.h"

namespace cliente {

// The address columns of a row (billing or delivery place).
struct CamposEndereco {
    QString endereco, bairro, cidade, uf;
};

// The lookup list of the register's postal codes ("CEP", "Logradouro",
// "Cidade", "Estado"), searched by the city.
QString ListaCEP();
// The code has a row in the register whose city exists (by the city's code).
bool CEPComCidade(const QString &cep);
// "CEP Inválido!!" for a code typed that the register cannot place.
void AvisaCEPSemCidade(const QString &cep);
// City and state from the register: set when the code is found; cleared
// when it is not and `limpaSemCidade`; true when found.
bool AplicaCidadeRegistro(data::TDataSet *d, const CamposEndereco &c, const QString &cep,
                          bool limpaSemCidade);
// Asks the postal-code service. Not found: the warning and an abort, unless
// `aceitaNaoEncontrado` (then false and nothing changes); any other failure:
// "Falha na Comunicação!" and an abort. Found: the four fields filled, the
// street and district edits open when the service gave none, the focus on
// the number; true.
// The service's last answer into the fields (as a found code above).
void PreencheEnderecoCEP(data::TDataSet *d, const CamposEndereco &c, ui::TDBEdit *rua, ui::TDBEdit *bairro,
                         ui::TWinControl *numero);
bool AplicaServicoCEP(data::TDataSet *d, const CamposEndereco &c, const QString &cep,
                      bool aceitaNaoEncontrado, ui::TDBEdit *rua, ui::TDBEdit *bairro,
                      ui::TWinControl *numero);

} // namespace cliente
