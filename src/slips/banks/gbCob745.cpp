/*
 * Encodes and prints slips of bank 745, identifying the beneficiary by the agreement code.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) { return gbModulo11Pesos2a9(Campos(t).nn(11)); }

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    return "3" + c.cart(3) + c.conv(9) + c.nn(11) + DV(t);
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoConvenio.trimmed(), 9);
    // Ten digits are printed, but the digit and the bar code use eleven.
    nn = Z(t.NossoNumero, 10) + "-" + DV(t);
    // Other document kinds leave esp as the caller passed it.
    if (t.EspecieDocumento == edDuplicataMercantil) esp = QStringLiteral("DM");
    else if (t.EspecieDocumento == edDuplicataMercantialIndicacao) esp = QStringLiteral("DMI");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco745 = {[] { return QStringLiteral("CITIBANK"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"745">, gbarquivos::SemRetorno<"745">};
