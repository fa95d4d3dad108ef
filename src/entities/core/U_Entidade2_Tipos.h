// The screens of an entity's kinds, as the entity screen reaches them: each
// kind's screen is opened through the opener its own folder registers for its
// code.
#pragma once

#include "frame/forms/C_Form5.h"

#include <functional>

namespace entidade {

// Kind codes of VORNA_VEN.TIPO_ENTIDADE.
enum CodigoTipo : int {
    TipoCliente = 1,
    TipoRepresentante = 2,
    TipoFornecedor = 3,
    TipoTransportadora = 4,
    TipoPecuarista = 5,
    TipoAssessor = 6,
    TipoFuncionario = 7,
    TipoCooperado = 9,
    TipoTerceiro = 10
};

// Creates the kind's screen with the application as owner, shows it modally
// and releases it.
using AbreTelaTipo = std::function<void()>;
// Registers the opener of a kind at static-initialisation time; returns true.
bool RegistraTelaTipo(int codigoTipo, AbreTelaTipo abre);
// Opens the kind's screen through its registered opener (none: nothing opens).
void AbreTela(int codigoTipo);

// Shows a kind's screen read only, for the entity the entity record holds
// (a client's sales agent's own record): the opener its folder registers.
bool RegistraConsultaTipo(int codigoTipo, AbreTelaTipo abre);
// False when the kind registers no read-only screen (nothing is shown).
bool AbreConsulta(int codigoTipo);

// A cattle producer's entity whose CPF/CNPJ changed: the producer's own
// screen, created without being shown, carries the new value into the
// producer row (and saves it with its checks) when that row still holds the
// former one. Registered by the producer's folder; raises when refused.
using TrocaDocumentoPecuarista = std::function<void(const QString &anterior, const QString &novo)>;
bool RegistraTrocaDocumentoPecuarista(TrocaDocumentoPecuarista troca);
void TrocaDocumentoDoPecuarista(const QString &anterior, const QString &novo);

} // namespace entidade
