/*
 * Prints slips of bank 707 and holds the digit and free field that banks 212, 246, 604 and 643 put
 * in their own tables, so a change here reaches them all.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "-" + conta.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 7) + "-" +
         t.Cedente.DigitoCodigoCedente;
    nn = Z(conta.CodigoAgencia, 4) + conta.DigitoAgencia + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) + "-" +
         DV(t);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco;
}
} // namespace

namespace gbregras {

QString DigitoDaycoval(const TgbTitulo &t) {
    const Campos c(t);
    return M10(c.ag(4) + c.cart(3) + c.nn(10));
}

QString CampoLivreDaycoval(const TgbTitulo &t) {
    const Campos c(t);
    // The agreement code enters the bar code but not the digit; 4 + 3 + 7 + 10 + 1 gives 25.
    return c.ag(4) + c.cart(3) + c.conv(7) + c.nn(10) + DV(t);
}

} // namespace

extern const TgbClasseBanco TgbBanco707 = {[] { return QStringLiteral("DAYCOVAL"); }, gbregras::DigitoDaycoval, gbregras::CampoLivreDaycoval, Formatar,
    gbarquivos::NaoGeraRemessa, nullptr};
