#include "frame/forms/CheckCPF.h"

#include "frame/U_Rotinas_Formatacao.h"

void TCheckCPF::SetCPF(const QString &c) {
    cpf_ = c;
    // An empty or malformed number is not valid.
    valid_ = CPFValido(c);
}
