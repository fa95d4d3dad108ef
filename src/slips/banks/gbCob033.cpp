/*
 * Computes the check digit, free field and printed texts of Santander slips. Longo chooses between
 * a 12-digit and a 7-digit slip number, and the digit, the free field and the printed number must
 * follow the same choice or they would disagree.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

// More than seven characters take the 12-digit slip number.
bool Longo(const TgbTitulo &t) { return t.NossoNumero.size() > 7; }

QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    return M11(Longo(t) ? c.nn(12) : c.nn(7), 9);
}

// A short number gets five zeros in front, so both forms fill 12 positions: 1 + 7 + 12 + 1 + 1 + 3
// = 25.
QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    const QString n = Longo(t) ? c.nn(12) : QStringLiteral("00000") + c.nn(7);
    return "9" + c.cod(7) + n + DV(t) + "0" + c.cart(3);
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    const QString &cod = t.Cedente.CodigoCedente;
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(cod, cod.size() > 7 ? 9 : 7);
    nn = (Longo(t) ? Z(t.NossoNumero, 12) : Z(t.NossoNumero, 7)) + "-" + DV(t);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco033 = {[] { return QStringLiteral("Santander"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"033">, gbarquivos::SemRetorno<"033">};
