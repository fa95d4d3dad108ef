/*
 * Fills the printed boxes for bank 212 and defines its rule table, whose digit and free field are
 * the rules shared with bank 707.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

} // namespace

namespace gbregras {

void FormatarOriginal(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    // Agency and its digit, as the slip number begins.
    ag = Z(conta.CodigoAgencia, 4) + Z(conta.DigitoAgencia, 1) + "/" + Z(t.Cedente.CodigoCedente, 8) +
         t.Cedente.DigitoCodigoCedente;
    // The digit at the end covers agency, wallet and number, but not the agency digit printed
    // here.
    nn = Z(conta.CodigoAgencia, 4) + Z(conta.DigitoAgencia, 1) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) +
         "-" + DV(t);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = conta.UsoBanco.trimmed();
}

} // namespace

// A const at namespace scope is internal to its file by default; extern lets other sources link to
// the table.
extern const TgbClasseBanco TgbBanco212 = {[] { return QStringLiteral(" Banco Original S/A"); }, gbregras::DigitoDaycoval, gbregras::CampoLivreDaycoval, gbregras::FormatarOriginal,
    gbarquivos::SemRemessa<"212">, gbarquivos::SemRetorno<"212">};
