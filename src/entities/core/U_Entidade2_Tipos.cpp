/*
 * Keeps two maps from kind code to opener and one hook for a changed document, filled by the
 * Registra functions and read by AbreTela, AbreConsulta and TrocaDocumentoDoPecuarista. A second
 * registration for the same code replaces the first.
 */
#include "entities/core/U_Entidade2_Tipos.h"

#include "entities/core/U_Entidade2_Detalhe.h"

#include "entities/core/GradeEntidade.h"

#include <QScopeGuard>

#include <map>

using namespace ui;

namespace entidade {

namespace {
// Built on first use, so a registration made while another file's statics are initialised finds a
// constructed map, whatever order the files run in.
std::map<int, AbreTelaTipo> &Abridores() {
    static std::map<int, AbreTelaTipo> m;
    return m;
}
std::map<int, AbreTelaTipo> &Consultas() {
    static std::map<int, AbreTelaTipo> m;
    return m;
}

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
    // With no hook registered the change is passed over silently.
    if (Troca()) Troca()(anterior, novo);
}

void AbreTela(int codigoTipo) {
    auto it = Abridores().find(codigoTipo);
    if (it != Abridores().end() && it->second) it->second();
}

} // namespace entidade
