// The screens of an entity's kinds, as the entity screen reaches them: each
// kind's screen is opened through the opener registered for its code, so a
// kind's own folder replaces the plain screen below by registering its own.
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
// Opens the kind's screen: its registered opener, else the plain screen
// (the supplier's and the client's own folders register their records).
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

// The plain screen of a kind whose own record is kept elsewhere: it shows
// the entity it was opened for and only closes.
class TF_Entidade2_TipoBasico : public TF_Single_Form5 {
    UI_CLASS(TF_Entidade2_TipoBasico, TF_Single_Form5)
public:
    TF_Entidade2_TipoBasico(ui::TComponent *AOwner, const QString &nome, const QString &caption);
    ui::TLabel *lblEntidade = nullptr;
    ui::TLabel *lblAviso = nullptr;
    void FormShow(ui::TObject *Sender);
};

#define ENTIDADE_TELA_TIPO(Classe)                                                                           \
    class Classe : public TF_Entidade2_TipoBasico {                                                          \
        UI_CLASS(Classe, TF_Entidade2_TipoBasico)                                                            \
    public:                                                                                                  \
        explicit Classe(ui::TComponent *AOwner);                                                             \
    };

ENTIDADE_TELA_TIPO(TF_Entidade2_Terceiro)
#undef ENTIDADE_TELA_TIPO
