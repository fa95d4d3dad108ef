/*
 * Checks the form of a payee's bank details and whether a bank code is registered. ConfereConta
 * runs no query: it is told the outcome for the bank, which BancoCadastrado can supply.
 */
#include "entities/kinds/supplier/ContaBancaria.h"

#include "platform/data/Data.h"

#include <QRegularExpression>

namespace fornecedor {

ProblemaConta ConfereConta(const QString &banco, bool bancoCadastrado, const QString &agencia,
                           const QString &digitoAgencia, const QString &conta, const QString &digitoConta) {
    // Built once and shared by later calls. The anchors make the whole trimmed text count: " 1234
    // " passes as an agency, "1234-5" and "123456" do not. Digits accept capital letters only, so
    // "X" passes and "x" fails.
    static const QRegularExpression agenciaOk(QStringLiteral("^[0-9]{1,5}$")),
        contaOk(QStringLiteral("^[0-9]{1,12}$")), digitoAgenciaOk(QStringLiteral("^[0-9A-Z]$")),
        digitoContaOk(QStringLiteral("^[0-9A-Z]{1,2}$"));
    // With a blank bank the flag is ignored, so it may be false then.
    if (!banco.trimmed().isEmpty() && !bancoCadastrado)
        return {CampoConta::Banco, QStringLiteral("Atenção! Banco não cadastrado! Por favor, verifique!!")};
    if (!agencia.trimmed().isEmpty() && !agenciaOk.match(agencia.trimmed()).hasMatch())
        return {CampoConta::Agencia,
                QStringLiteral(
                    "Atenção! A Agência deve conter somente números, no máximo 5! Por favor, verifique!!")};
    if (!digitoAgencia.trimmed().isEmpty() && !digitoAgenciaOk.match(digitoAgencia.trimmed()).hasMatch())
        return {CampoConta::DigitoAgencia,
                QStringLiteral("Atenção! O Dígito da Agência deve ter 1 caractere! Por favor, verifique!!")};
    if (!conta.trimmed().isEmpty() && !contaOk.match(conta.trimmed()).hasMatch())
        return {CampoConta::Conta,
                QStringLiteral(
                    "Atenção! A Conta deve conter somente números, no máximo 12! Por favor, verifique!!")};
    if (!digitoConta.trimmed().isEmpty() && !digitoContaOk.match(digitoConta.trimmed()).hasMatch())
        return {
            CampoConta::DigitoConta,
            QStringLiteral("Atenção! O Dígito da Conta deve ter até 2 caracteres! Por favor, verifique!!")};
    // The default value carries CampoConta::Nenhum, which converts to false: no problem found.
    return {};
}

bool BancoCadastrado(const QString &banco) {
    bool ok = false;
    const qint64 codigo = banco.trimmed().toLongLong(&ok);
    // Blank or non-numeric text is answered without a query; "001" is looked up as 1.
    if (!ok) return false;
    return data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
        ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_FIN.BANCO WHERE CODIGO_BANCO = $1"), {codigo})
        .isValid();
}

} // namespace fornecedor
