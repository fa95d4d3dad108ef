/*
 * Prints slips of bank 643 over the digit and free field shared with 707.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 7);
    // The digit follows the number without a hyphen and covers just the three parts printed before
    // it.
    nn = Z(conta.CodigoAgencia, 4) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) + DV(t);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco;
}

} // namespace

extern const TgbClasseBanco TgbBanco643 = {[] { return QStringLiteral("Banco Pine S/A"); }, gbregras::DigitoDaycoval, gbregras::CampoLivreDaycoval, Formatar,
    gbarquivos::SemRemessa<"643">, gbarquivos::SemRetorno<"643">};
