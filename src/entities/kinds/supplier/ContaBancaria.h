// Bank details of a payee as the CNAB 240 transfer segments carry them (bank
// 3, agency 5 and its digit 1, account 12 and its digits 2): checked before a
// supplier or one of its accounts is saved.
#pragma once

#include <QString>

namespace fornecedor {

enum class CampoConta { Nenhum, Banco, Agencia, DigitoAgencia, Conta, DigitoConta };

struct ProblemaConta {
    CampoConta campo = CampoConta::Nenhum;
    QString mensagem;
    explicit operator bool() const { return campo != CampoConta::Nenhum; }
};

// The first problem of the filled fields, in the order bank, agency, its
// digit, account, its digits; `bancoCadastrado` says whether the bank code is
// one of VORNA_FIN.BANCO. Empty fields are not checked here (the callers
// require what they need).
ProblemaConta ConfereConta(const QString &banco, bool bancoCadastrado, const QString &agencia,
                           const QString &digitoAgencia, const QString &conta, const QString &digitoConta);

// Whether the bank code is registered in VORNA_FIN.BANCO.
bool BancoCadastrado(const QString &banco);

} // namespace fornecedor
