/*
 * Encodes and prints slips of bank 409 with two chained check digits: the second covers the first,
 * so the first must be computed before it.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) { return M11(Campos(t).nn(10), 9); }

// The second digit of the slip number: over "1", the number and its digit.
QString SuperDigito(const Campos &c) { return M11("1" + c.nn(10) + DV(c.t), 9); }

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    // The due date must be valid, as an invalid one formats to nothing and shortens the field by
    // six digits.
    return "04" + t.DataVencimento.toString(QStringLiteral("yyMMdd")) + c.ag(4) + c.agd(1) + c.nn(10) + DV(t) +
           SuperDigito(c);
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    // The agency is padded with blanks here, but with zeros in the bar code.
    ag = S(conta.CodigoAgencia, 4) + "-" + Z(conta.DigitoAgencia, 1) + "/" + Z(t.Cedente.CodigoCedente, 6) + "-" +
         Z(t.Cedente.DigitoCodigoCedente, 1);
    nn = "1/" + Z(t.NossoNumero, 10) + DV(t) + "/" + SuperDigito(Campos(t));
    cart = R(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco409 = {[] { return QStringLiteral("UNIBANCO"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"409">, gbarquivos::SemRetorno<"409">};
