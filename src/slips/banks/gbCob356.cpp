/*
 * Encodes and prints slips of bank 356, taking the slip-number digit from bank 275.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

// The digit of the branch and account box.
QString DigitoConta(const Campos &c) { return M10(c.nn(13) + c.ag(4) + c.cc(7)); }

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    return c.ag(4) + c.cc(7) + DigitoConta(c) + c.nn(13);
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    const Campos c(t);
    // Seven number digits enter here against thirteen in DigitoConta; for numbers of up to seven
    // digits both give the same digit, since the added zeros count for nothing.
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(conta.NumeroConta, 7) + "-" + M10(c.nn(7) + c.ag(4) + c.cc(7));
    nn = Z(t.NossoNumero, 7);
    cart = Z(t.Carteira, 2);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco356 = {[] { return QStringLiteral("Banco Real ABN AMRO"); }, gbregras::DigitoReal, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"356">, gbarquivos::SemRetorno<"356">};
