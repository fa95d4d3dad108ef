#include "entities/core/U_Entidade2_Tipos.h"

#include "entities/core/U_Entidade2_Detalhe.h"

#include "entities/core/GradeEntidade.h"

#include <QScopeGuard>

#include <map>

using namespace ui;

namespace entidade {

namespace {
std::map<int, AbreTelaTipo> &Abridores() {
    static std::map<int, AbreTelaTipo> m;
    return m;
}
std::map<int, AbreTelaTipo> &Consultas() {
    static std::map<int, AbreTelaTipo> m;
    return m;
}

template <class Tela> void AbreBasica(Tela *&global) {
    global = CreateForm<Tela>(Application);
    auto limpa = qScopeGuard([&global] { global = nullptr; });
    MostraELibera(global);
}

TF_Entidade2_Terceiro *F_Entidade2_Terceiro = nullptr;
} // namespace

bool RegistraTelaTipo(int codigoTipo, AbreTelaTipo abre) {
    Abridores()[codigoTipo] = std::move(abre);
    return true;
}

bool RegistraConsultaTipo(int codigoTipo, AbreTelaTipo abre) {
    Consultas()[codigoTipo] = std::move(abre);
    return true;
}

bool AbreConsulta(int codigoTipo) {
    auto it = Consultas().find(codigoTipo);
    if (it == Consultas().end() || !it->second) return false;
    it->second();
    return true;
}

namespace {
TrocaDocumentoPecuarista &Troca() {
    static TrocaDocumentoPecuarista t;
    return t;
}
} // namespace

bool RegistraTrocaDocumentoPecuarista(TrocaDocumentoPecuarista troca) {
    Troca() = std::move(troca);
    return true;
}

void TrocaDocumentoDoPecuarista(const QString &anterior, const QString &novo) {
    if (Troca()) Troca()(anterior, novo);
}

void AbreTela(int codigoTipo) {
    auto it = Abridores().find(codigoTipo);
    if (it != Abridores().end() && it->second) return it->second();
    switch (codigoTipo) {
    case TipoTerceiro:
        return AbreBasica(F_Entidade2_Terceiro);
    default:
        return;
    }
}

} // namespace entidade

TF_Entidade2_TipoBasico::TF_Entidade2_TipoBasico(TComponent *AOwner, const QString &nome,
                                                 const QString &caption)
    : TF_Single_Form5(AOwner) {
    SetName(nome);
    SetCaption(caption);
    SetBounds(0, 0, 520, 160);
    lblEntidade = Make<TLabel>(this, QStringLiteral("lblEntidade"), this);
    lblEntidade->SetBounds(12, 52, 490, 17);
    lblAviso = Make<TLabel>(this, QStringLiteral("lblAviso"), this);
    lblAviso->SetBounds(12, 80, 490, 17);
    lblAviso->SetCaption(QStringLiteral("Os dados deste tipo são mantidos em outro cadastro."));
}

void TF_Entidade2_TipoBasico::FormShow(TObject *) {
    if (F_Entidade2_Detalhe && F_Entidade2_Detalhe->qryEntidade->Active())
        lblEntidade->SetCaption(
            F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() +
            QStringLiteral(" - ") +
            F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("NOME")).AsString());
}

#define ENTIDADE_TELA_TIPO(Classe, Caption)                                                                  \
    Classe::Classe(TComponent *AOwner)                                                                       \
        : TF_Entidade2_TipoBasico(AOwner, QStringLiteral("F") + QStringLiteral(#Classe).mid(2),              \
                                  QStringLiteral(Caption)) {}

ENTIDADE_TELA_TIPO(TF_Entidade2_Terceiro, "Terceiro")
