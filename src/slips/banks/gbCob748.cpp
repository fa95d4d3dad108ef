/*
 * Encodes and prints slips of bank 748, whose free field ends in a digit over its own first 24
 * places. The beneficiary code, or the account in its place, enters both the number digit and the
 * free field.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

// The beneficiary code, or the account when the code is all zeros.
QString Codigo(const Campos &c) {
    // An empty code is padded to 00000 too, and so also falls back to the account.
    const QString cod = Z(c.t.Cedente.CodigoCedente, 5);
    return cod == QLatin1String("00000") ? c.cc(5) : c.cod(5);
}

QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    return M11(c.ag(4) + c.posto(2) + Codigo(c) + c.nn(8), 9);
}

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    // Number 24200001 with digit 5 enters as 242000015.
    const QString k = QString(t.CobrancaRegistrada == 1 ? "1" : "3") + c.cart(1) +
                      c.Numerico("Nosso Número", t.NossoNumero + DV(t), 9) + c.ag(4) + c.posto(2) + Codigo(c) + "10";
    return k + M11(k, 9);
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "." + conta.PostoAgencia + "." + Z(t.Cedente.CodigoCedente, 5);
    // Year, generation byte and sequence as the bar code carries them.
    const QString n = Z(t.NossoNumero, 8);
    // The same number prints as 24/200001-5.
    nn = n.left(2) + "/" + n.mid(2) + "-" + DV(t);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    UsoSeInformado(conta.UsoBanco, uso);
}

} // namespace

extern const TgbClasseBanco TgbBanco748 = {[] { return QStringLiteral("SICREDI"); }, Digito, CampoLivre, Formatar,
    gbarquivos::NaoGeraRemessa, nullptr};
