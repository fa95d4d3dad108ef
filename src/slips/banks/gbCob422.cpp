/*
 * Encodes and prints slips of bank 422, whose number digit also goes into the bar code.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) { return Safra(Campos(t).nn(8)); }

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    // Agency and account identify the beneficiary here, while the printed box shows the
    // beneficiary code; the fixed 7 and 2 complete the 25 digits.
    return "7" + c.ag(5) + c.cc(8) + c.ccd(1) + c.nn(8) + Z(DV(t), 1) + "2";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 5) + "/" + Z(t.Cedente.CodigoCedente, 8) + "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
    nn = Z(t.NossoNumero, 8) + "-" + DV(t);
    cart = Z(t.Carteira, 2);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco422 = {[] { return QStringLiteral("Banco Safra"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"422">, gbarquivos::SemRetorno<"422">};
