#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

// A seven-character agreement code takes the 17-digit slip number, which
// begins with the agreement itself.
bool Convenio7(const TgbTitulo &t) { return t.Cedente.CodigoConvenio.size() == 7; }

QString Numero(const Campos &c) { return Convenio7(c.t) ? c.nn(17) : c.nn(11); }

// Banco do Brasil's digit: weights 9 down to 2 from the right, the remainder
// itself, 10 written "X" (equally: weights 2 to 9, 11 minus the remainder,
// remainder 0 giving 0 and remainder 1 giving "X").
QString Digito(const TgbTitulo &t) {
    const int r = gbModulo11(Numero(Campos(t)), 9, true).toInt();
    if (r == 0) return QStringLiteral("0");
    if (r == 1) return QStringLiteral("X");
    return QString::number(11 - r);
}

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    if (Convenio7(t)) return QStringLiteral("000000") + c.nn(17) + c.cart(2);
    return c.nn(11) + c.ag(4) + c.cod(8) + c.cart(2);
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "-" + conta.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 8) + "-" +
         t.Cedente.DigitoCodigoCedente;
    // The eleven-digit number (agreements of 4 or 6 digits) is printed with
    // its digit; the seventeen-digit one carries none unless asked.
    const QString n = Convenio7(t) ? Z(t.NossoNumero, 17) : Z(t.NossoNumero, 11);
    nn = !Convenio7(t) || conta.ImprimirDigitoBoleto == 1 ? n + "-" + DV(t) : n;
    cart = Z(t.Carteira, 2);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco001 = {[] { return QStringLiteral("Banco do Brasil SA"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"001">, gbarquivos::SemRetorno<"001">};
