/*
 * Builds the slip fields for Banco do Nordeste: Digito takes a modulo 11 digit over the 7-digit
 * slip number, CampoLivre and Formatar place the digit from DV beside that number, and TgbBanco004
 * gathers the functions in one table.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) { return M11(Campos(t).nn(7), 9); }

// The pieces are 4 + 7 + 1 + 7 + 1 + 2 + 3 = 25 positions.
QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    return c.ag(4) + c.cc(7) + c.ccd(1) + c.nn(7) + Z(DV(t), 1) + c.cart(2) + "000";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "-" + conta.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 7) + "-" +
         t.Cedente.DigitoCodigoCedente;
    nn = Z(t.NossoNumero, 7) + "-" + DV(t);
    cart = Z(t.Carteira, 2);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco004 = {[] { return QStringLiteral("BANCO DO NORDESTE"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"004">, gbarquivos::SemRetorno<"004">};
