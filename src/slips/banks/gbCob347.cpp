/*
 * Encodes and prints slips of bank 347. The digit in the beneficiary box and bar code covers the
 * slip number too, so it changes from slip to slip.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    // This digit is neither printed nor put in the free field here; the table offers it to the
    // engine.
    return M11(c.cart(2) + c.nn(6), 9);
}

QString DigitoCodigo(const Campos &c) { return M10(c.nn(13) + c.ag(4) + c.cod(7)); }

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    return c.ag(4) + c.cod(7) + DigitoCodigo(c) + c.nn(13);
}

// Document kinds outside the list give an empty box; a mercantile duplicate and its indication
// form share 01.
QString Especie(TEspecieDocumento e) {
    switch (e) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edNotaSeguro: return QStringLiteral("03");
    case edRecibo: return QStringLiteral("05");
    default: return {};
    }
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "." + Z(t.Cedente.CodigoCedente, 7) + "." + DigitoCodigo(Campos(t));
    nn = Z(t.NossoNumero, 13);
    // The wallet is left-aligned and padded with blanks, not zeros.
    cart = R(t.Carteira, 2);
    esp = Especie(t.EspecieDocumento);
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco347 = {[] { return QStringLiteral("SUDAMERIS"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"347">, gbarquivos::SemRetornoRemessa<"347">};
