/*
 * Reuses the boxes of bank 212 and replaces one of them for bank 604.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

// Original's forms with the agency's digit in the beneficiary box.
void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    FormatarOriginal(t, ag, nn, cart, esp, uso);
    const auto &conta = t.Cedente.ContaBancaria;
    // This must follow the shared call, which also writes ag; here an empty beneficiary digit
    // prints as 0.
    ag = Z(conta.CodigoAgencia, 4) + Z(conta.DigitoAgencia, 1) + "/" + Z(t.Cedente.CodigoCedente, 8) +
         Z(t.Cedente.DigitoCodigoCedente, 1);
}

} // namespace

extern const TgbClasseBanco TgbBanco604 = {[] { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }, gbregras::DigitoDaycoval, gbregras::CampoLivreDaycoval, Formatar,
    gbarquivos::SemRemessa<"604">, gbarquivos::SemRetornoRemessa<"604">};
