/*
 * Computes the digits, free field and boxes of bank 341 and passes its files to the CNAB 400
 * routines that bank 653 also uses. Two check digits are at work: one over agency, account, wallet
 * and number, the other over agency and account alone. Both appear in the bar code and on the
 * slip.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    return M10(c.ag(4) + c.cc(5) + c.cart(3) + c.nn(8));
}

// The account's digit (DAC) over agency and account.
QString DAC(const Campos &c) { return M10(c.ag(4) + c.cc(5)); }

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    // The widths 3 + 8 + 1 + 4 + 5 + 1 + 3 add up to 25, so changing one part shifts those after
    // it.
    return c.cart(3) + c.nn(8) + DV(t) + c.ag(4) + c.cc(5) + DAC(c) + "000";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    // Agency, account and its DAC: what the bar code carries.
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(conta.NumeroConta, 5) + "-" + DAC(Campos(t));
    nn = Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 8) + "-" + DV(t);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

bool Remessa(TgbCobranca &ACobranca, QStringList &Linhas) {
    return gbarquivos::RemessaCnab400Itau(QStringLiteral("341"), ACobranca, Linhas);
}

bool Retorno(TgbCobranca &ACobranca, const QStringList &Linhas) {
    return gbarquivos::RetornoCnab400Itau(QStringLiteral("341"), ACobranca, Linhas);
}

} // namespace

extern const TgbClasseBanco TgbBanco341 = {[] { return QStringLiteral("Banco Itaú S.A."); }, Digito, CampoLivre, Formatar,
    Remessa, Retorno};
