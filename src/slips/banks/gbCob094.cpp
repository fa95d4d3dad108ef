/*
 * Supplies the check digit, free field and printed texts of Banco FINAXIS slips. The digit covers
 * the two-digit portfolio followed by the 10-digit number, and the table entry has no reader for
 * return files.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    return RegraP(c.cart(2) + c.nn(10));
}

// The pieces are 12 + 10 + 2 + 1 = 25 positions.
QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    return c.cod(12) + c.nn(10) + c.cart(2) + "3";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    const QString &cod = t.Cedente.CodigoCedente;
    ag = Z(conta.CodigoAgencia, 4) + "-" + conta.DigitoAgencia + "/" + Z(cod, LarguraCodigo(cod)) + "-" +
         t.Cedente.DigitoCodigoCedente;
    nn = Z(t.NossoNumero.left(10), 10) + "-" + DV(t);
    cart = Z(t.Carteira, 2);
    esp = QStringLiteral("DM");
    UsoSeInformado(conta.UsoBanco, uso);
}

} // namespace

extern const TgbClasseBanco TgbBanco094 = {[] { return QStringLiteral("Banco FINAXIS"); }, Digito, CampoLivre, Formatar,
    gbarquivos::NaoGeraRemessa, nullptr};
