/*
 * Handles two kinds of slip for bank 399, told apart by CobrancaRegistrada. Registered slips carry
 * number, digit, agency and account; the others carry the beneficiary code, a shortened number and
 * the Julian date.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

bool Registrada(const TgbTitulo &t) { return t.CobrancaRegistrada != 0; }

// Account 637 with a one-character digit takes six account digits.
bool Conta637(const TgbTitulo &t) {
    const auto &conta = t.Cedente.ContaBancaria;
    return conta.BancoCorrespondente == QLatin1String("637") && conta.DigitoConta.size() == 1;
}

// Unregistered slips (CNR): the digit of the slip number as stored.
QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    if (Registrada(t)) return M11(c.nn(10), 7);
    // The stored length is the width, so the number is neither padded nor cut before its digit is
    // taken.
    return M11(c.Numerico("Nosso Número", t.NossoNumero, int(t.NossoNumero.size())), 9);
}

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    // The last three characters are dropped and zeros fill to 13; the min is there because chopped
    // must not be asked for more than the string holds.
    if (!Registrada(t))
        return c.cod(7) + c.Numerico("Nosso Número", t.NossoNumero.chopped(std::min<qsizetype>(3, t.NossoNumero.size())), 13) +
               c.juliana(4) + "2";
    // Either split, 6 + 1 or 5 + 2, fills seven places.
    const QString conta = Conta637(t) ? c.cc(6) + c.ccd(1) : c.cc(5) + c.ccd(2);
    return c.nn(10) + M11(c.nn(10), 7) + c.ag(4) + conta + "001";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    esp.clear();
    // For other values the remaining boxes keep what the caller passed in.
    if (t.CobrancaRegistrada != 1) return;
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Conta637(t) ? Z(conta.CodigoAgencia, 4) + "/" + Z(conta.NumeroConta, 6) + "-" + conta.DigitoConta
                     : Z(conta.CodigoAgencia, 4) + "/" + Z(conta.NumeroConta, 5) + "-" + Z(conta.DigitoConta, 2);
    nn = Z(t.NossoNumero, 10) + "-" + DV(t);
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco399 = {[] { return QStringLiteral("HSBC"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"399">, gbarquivos::SemRetorno<"399">};
