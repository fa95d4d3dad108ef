#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) {
    const QString n = Campos(t).nn(8);
    const QString d1 = M11(n, 9);
    return d1 + M11(n + d1, 9);
}

// The double check digit of the Banestes key: the Luhn digit, raised (10
// wrapping to 0) while the weights 2..7 leave remainder 1, then the modulo 11
// digit over the key and the first digit.
QString gbDuploDigitoASBACE(const QString &k) {
    int a = gbModulo10(k).toInt();
    int r = gbModulo11(k + QString::number(a), 7, true).toInt();
    while (r == 1) {
        a = (a + 1) % 10;
        r = gbModulo11(k + QString::number(a), 7, true).toInt();
    }
    return QString::number(a) + QString::number(r == 0 ? 0 : 11 - r);
}

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    const auto &conta = t.Cedente.ContaBancaria;
    const QString k = c.nn(8) + c.Numerico("Conta", (conta.NumeroConta + conta.DigitoConta).left(11), 11) + "4" + "021";
    return k + gbDuploDigitoASBACE(k);
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 11) + "-" + t.Cedente.DigitoCodigoCedente;
    nn = Z(t.NossoNumero, 8) + "-" + DV(t);
    cart = Z(t.Carteira, 2);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco021 = {[] { return QStringLiteral("BANESTES"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"021">, gbarquivos::SemRetorno<"021">};
