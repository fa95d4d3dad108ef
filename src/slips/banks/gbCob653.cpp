/*
 * Encodes and prints slips of bank 653 and hands its files to the CNAB 400 routines shared with
 * 341, passing its own bank code.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) { return M10(Campos(t).nn(8)); }

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    // The company code at the bank identifies the beneficiary here, not the printed CodigoCedente;
    // the number digit is left out.
    return "30000" + c.nn(8) + c.emp(8) + "0000";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 9) + "-" + t.Cedente.DigitoCodigoCedente;
    nn = Z(t.NossoNumero, 8);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

bool Remessa(TgbCobranca &ACobranca, QStringList &Linhas) {
    return gbarquivos::RemessaCnab400Itau(QStringLiteral("653"), ACobranca, Linhas);
}

bool Retorno(TgbCobranca &ACobranca, const QStringList &Linhas) {
    return gbarquivos::RetornoCnab400Itau(QStringLiteral("653"), ACobranca, Linhas);
}

} // namespace

extern const TgbClasseBanco TgbBanco653 = {[] { return QStringLiteral("Banco Indusval S. A. - Voiter"); }, Digito, CampoLivre, Formatar,
    Remessa, Retorno};
