/*
 * Encodes and prints slips of bank 453. The digit and free field use the contract, while the
 * printed box shows the account.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Contrato(const Campos &c) { return c.tipoContrato(2) + c.numeroContrato(7) + c.digitoContrato(1); }

QString Digito(const TgbTitulo &t) {
    const Campos c(t);
    // The remainder is subtracted from 10, so 3 gives 7; 0 stays 0, since 10 would take two
    // places.
    const int r = gbModuloRural(c.ag(4) + Contrato(c) + c.nn(7)).toInt();
    return QString::number(r == 0 ? 0 : 10 - r);
}

QString CampoLivre(const TgbTitulo &t) {
    const Campos c(t);
    // The agency keeps its last three digits, so 1234 enters as 0234, though the digit covers all
    // four.
    return "0" + c.ag(3) + Contrato(c) + c.nn(7) + Z(DV(t), 1) + "000";
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + " " + Z(conta.TipoConta, 2) + "." + Z(conta.NumeroConta, 7) + "-" +
         conta.DigitoConta;
    nn = Z(t.NossoNumero, 7) + "-" + DV(t);
    cart = QStringLiteral("CV");
    esp = QStringLiteral("DM");
    uso = Z(conta.UsoBanco, 10);
}

} // namespace

extern const TgbClasseBanco TgbBanco453 = {[] { return QStringLiteral("BANCO RURAL"); }, Digito, CampoLivre, Formatar,
    gbarquivos::SemRemessa<"453">, gbarquivos::SemRetorno<"453">};
