/*
 * Encodes and prints slips of bank 479, with the number digit placed in the bar code as well.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

// Just the last eight digits count, although fourteen are encoded and printed.
QString Digito(const TgbTitulo &t) { return M11(Campos(t).nn(8), 9); }

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    return c.cod(9) + c.nn(14) + DV(t) + "8";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = conta.CodigoAgencia + "/" + t.Cedente.CodigoCedente;
    nn = S(t.NossoNumero, 14) + "-" + DV(t);
    cart = R(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco479 = {[] { return QStringLiteral("Bank Boston"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"479">, gbarquivos::SemRetorno<"479">};
