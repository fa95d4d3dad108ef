/*
 * Holds the digit, free field and agency/account box that banks 329 and 457 share, plus the
 * printed boxes of 329 itself.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = AgenciaContaQI(t);
    // The first eleven characters are kept here, whereas Campos::nn keeps the last eleven; both
    // agree up to that length.
    nn = Z(t.NossoNumero.left(11), 11) + "-" + DV(t);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    UsoSeInformado(conta.UsoBanco, uso);
}
} // namespace

namespace gbregras {

QString DigitoQI(const TgbTitulo &t) {
    const Campos c(t);
    // The result may be the letter P, so it is printed but left out of the all-digit free field.
    return RegraP(c.cart(2) + c.nn(11));
}

QString AgenciaContaQI(const TgbTitulo &t) {
    const auto &conta = t.Cedente.ContaBancaria;
    return Z(conta.CodigoAgencia, 4) + "-" + conta.DigitoAgencia + "/" + Z(conta.NumeroConta, 7) + "-" +
           conta.DigitoConta;
}

QString CampoLivreQI(const TgbTitulo &t) {
    const Campos c(t);
    return c.ag(4) + c.cart(2) + c.nn(11) + c.cc(7) + "0";
}

} // namespace

extern const TgbClasseBanco TgbBanco329 = {[] { return QStringLiteral("QI SCD"); }, gbregras::DigitoQI, gbregras::CampoLivreQI, Formatar,
    gbarquivos::NaoGeraRemessa, nullptr};
