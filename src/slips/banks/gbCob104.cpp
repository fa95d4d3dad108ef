/*
 * Produces the check digit, free field and printed texts of Caixa slips, and ties them in
 * TgbBanco104 to the remittance and return functions of gbarquivos. The 17-digit slip number is
 * the common input: Digito checks it, CampoLivre rearranges it and Formatar prints it whole.
 * Cedente7posicoes sets the width of the beneficiary code in both CampoLivre and Formatar, so the
 * two must change together.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;

QString Digito(const TgbTitulo &t) { return M11(Campos(t).nn(17), 9); }

// The beneficiary code (seven digits, or six and its digit) and the 17-digit
// slip number in the bank's order, with their modulo 11 digit.
QString CampoLivre(const TgbTitulo &t) {
    // The number 14000000000000019 is cut into 000, 1, 000, 4 and 000000019: its first two digits
    // end up as separators between the groups. The key has 7 + 3 + 1 + 3 + 1 + 9 = 24 digits, and
    // its own check digit makes 25.
    const Campos c(t);
    const QString n = c.nn(17);
    const QString k = (t.Cedente.Cedente7posicoes ? c.cod(7) : c.cod(6) + c.codd(1)) + n.mid(2, 3) + n.mid(0, 1) +
                      n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
    return k + M11(k, 9);
}

// A kind not listed gives an empty text, so Formatar leaves the kind blank on the slip.
QString Especie(TEspecieDocumento e) {
    switch (e) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    default: return {};
    }
}

void Formatar(const TgbTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const auto &conta = t.Cedente.ContaBancaria;
    ag = Z(conta.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, t.Cedente.Cedente7posicoes ? 7 : 6) + "-" +
         t.Cedente.DigitoCodigoCedente;
    nn = Z(t.NossoNumero, 17) + "-" + DV(t);
    cart = R(t.Carteira, 2);
    esp = Especie(t.EspecieDocumento);
    uso = conta.UsoBanco.trimmed();
}

} // namespace

extern const TgbClasseBanco TgbBanco104 = {[] { return QStringLiteral("Caixa Econ. Federal"); }, Digito, CampoLivre, Formatar,
    gbarquivos::RemessaCaixa, gbarquivos::RetornoCaixa};
