/*
 * Prints slips of bank 457 around the digit, free field and agency/account box shared with 329.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = AgenciaContaQI(t);
    // Wallet and number have the widths the digit is computed over, 2 and 11.
    nn = Z(t.Carteira, 2) + "/" + Z(t.NossoNumero, 11) + "-" + DV(t);
    cart = Z(t.Carteira, 2);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco;
}

} // namespace

extern const TgbClasseBanco TgbBanco457 = {[] { return QStringLiteral("UY3"); }, gbregras::DigitoQI, gbregras::CampoLivreQI, Formatar,
    gbarquivos::NaoGeraRemessa, nullptr};
