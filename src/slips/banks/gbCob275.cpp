/*
 * Prints and encodes slips of bank 275, and holds the check digit that bank 356 also uses.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(conta.NumeroConta, 7) + "-" + conta.DigitoConta;
    // Fifteen digits are printed and enter the digit, while the free field takes the last
    // thirteen.
    nn = Z(t.NossoNumero, 15) + "-" + DV(t);
    cart = Z(t.Carteira, 1);
    esp.clear();
    uso = conta.UsoBanco.trimmed();
}

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    // 4 + 7 + 1 + 13 makes the 25 digits of a free field.
    return c.ag(4) + c.cc(7) + c.ccd(1) + c.nn(13);
}
} // namespace

namespace gbregras {

QString DigitoReal(const TgbTitulo &t) {
    const Campos c(t);
    return M10(c.nn(15) + c.ag(4) + c.cc(7));
}

} // namespace

extern const TgbClasseBanco TgbBanco275 = {[] { return QStringLiteral("Banco Real S.A."); }, gbregras::DigitoReal, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"275", "356">, gbarquivos::SemRetorno<"275", "356">};
