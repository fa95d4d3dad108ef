#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

// Weights 3, 1, 9, 7 from the left; 11 minus the remainder, 10 and 11 giving 0.
QString DigitoSicoob(const QString &s) {
    static const int pesos[4] = {3, 1, 9, 7};
    gbModulo10(s); // digits only
    int soma = 0;
    for (int i = 0; i < s.size(); ++i)
        soma += (s.at(i).unicode() - '0') * pesos[i % 4];
    const int d = 11 - soma % 11;
    return QString::number(d >= 10 ? 0 : d);
}

// The beneficiary code without its leading zeros.
QString CodigoCurto(const TgbTitulo &t) { return gbCortarZerosEsquerda(t.Cedente.CodigoCedente); }

// The client code and its digit, seven characters, as the bar code carries it.
QString Cliente(const Campos &c) {
    return c.Numerico("Código do Beneficiário", CodigoCurto(c.t), 6) + c.codd(1);
}

// Over the cooperative, the client code of the bar (ten digits) and the number.
QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    return DigitoSicoob(c.ag(4) + Z(Cliente(c), 10) + c.nn(7));
}

// The instalment is right-aligned with zeros, as the bank's layout has it:
// "1" is "001".
QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    return c.cart(1) + c.ag(4) + c.cart(2) + Cliente(c) + c.nn(7) + Z(DV(t), 1) + c.Numerico("Parcela", t.Parcela, 3);
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(CodigoCurto(t), 6) + t.Cedente.DigitoCodigoCedente;
    nn = Z(t.NossoNumero, 7) + "-" + DV(t);
    cart = Z(t.Carteira, 1);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco756 = {[] { return QStringLiteral("SICOOB"); }, Digito, CampoLivre, Formatar,
    gbarquivos::NaoGeraRemessa, nullptr};
