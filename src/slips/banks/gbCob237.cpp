/*
 * Gives bank 237 its slip-number digit, free field and printed boxes, each chosen by the
 * correspondent bank code. The three functions must branch alike for 422, because the number with
 * its year and inner digit enters the digit, the bar code and the printed box. An empty or
 * unlisted code falls to the plain eleven-digit number.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

// Bradesco issues slips of other banks: the correspondent chooses the number's
// form. With Safra (422) the number carries the two-digit year of the slip's
// processing date, so a slip printed again keeps its bar code.
QString Correspondente(const TgbTitulo &t) { return t.Cedente.ContaBancaria.BancoCorrespondente; }

QString AnoSafra(const TgbTitulo &t) {
    // Qt formats an invalid date as an empty string, which would leave the number two digits
    // short, so it stops here.
    if (!t.DataProcessamento.isValid())
        throw data::Exception(QStringLiteral("O boleto do banco 237 com correspondente 422 precisa da data de processamento"));
    return t.DataProcessamento.toString(QStringLiteral("yy"));
}

// Two year digits, eight number digits and their own check digit fill the eleven places the plain
// number takes elsewhere.
QString NumeroSafra(const Campos &c) {
    const QString n = c.nn(8);
    return AnoSafra(c.t) + n + Safra(n);
}

QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    const QString bc = Correspondente(t);
    if (bc == QLatin1String("320")) return RegraP(c.cart(2) + c.agCorrespondente(2) + c.nn(9));
    // RegraP may give the letter P, which is printed but does not enter the free field.
    if (bc == QLatin1String("422")) return RegraP(c.cart(2) + NumeroSafra(c));
    return RegraP(c.cart(2) + c.nn(11));
}

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    const QString bc = Correspondente(t);
    // These two correspondents carry the beneficiary code where the others carry the account.
    if (bc == QLatin1String("229") || bc == QLatin1String("707"))
        return c.ag(4) + c.cart(2) + c.nn(11) + c.cod(7) + "0";
    if (bc == QLatin1String("422")) return c.ag(4) + c.cart(2) + NumeroSafra(c) + c.cc(7) + "0";
    return c.ag(4) + c.cart(2) + c.nn(11) + c.cc(7) + "0";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    const QString &cod = t.Cedente.CodigoCedente;
    // Code 12345 prints as 0012345, while a nine-digit code keeps its full width.
    ag = Z(conta.CodigoAgencia, 4) + "-" + conta.DigitoAgencia + "/" + Z(cod, LarguraCodigo(cod)) + "-" +
         t.Cedente.DigitoCodigoCedente;
    esp = QStringLiteral("DM");
    const QString bc = Correspondente(t);
    if (bc.isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
        // An eleven-digit number is split without overlap: 12345678901 prints as 1234/5678901.
        nn = Z(t.Carteira, 3) + "/" + Z(t.NossoNumero.left(4), 4) + "/" + Z(t.NossoNumero, 7) + "-" + DV(t);
        cart = Z(t.Carteira, 3);
        UsoSeInformado(conta.UsoBanco, uso);
    } else if (bc == QLatin1String("422")) {
        nn = Z(t.Carteira, 2) + "/" + NumeroSafra(Campos(t)) + "-" + DV(t);
        cart = Z(t.Carteira, 2);
        uso = conta.UsoBanco.trimmed().isEmpty() ? QStringLiteral("CIP130") : conta.UsoBanco.trimmed();
    } else {
        nn = Z(t.Carteira, 2) + "/" + Z(t.NossoNumero, 11) + "-" + DV(t);
        cart = Z(t.Carteira, 2);
        uso = conta.UsoBanco;
    }
}

} // namespace

extern const TgbClasseBanco TgbBanco237 = {[] { return QStringLiteral("BRADESCO S.A."); }, Digito, CampoLivre, Formatar,
    gbarquivos::NaoGeraRemessa, nullptr};
