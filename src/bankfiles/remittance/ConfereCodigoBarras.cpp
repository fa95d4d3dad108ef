/*
 * Checks bar codes and typed lines by length, digits and check digits, answering only true or
 * false. A typed line is checked first and then reduced to its 44-digit bar code, which must pass
 * as well. CodigoConfere picks the check by length and leading digit, while BoletoDoItemConfere
 * starts from an item's row.
 */
#include "bankfiles/remittance/ConfereCodigoBarras.h"

#include "bankfiles/remittance/Cnab240Registros.h"
#include "frame/U_Rotinas_Formatacao.h"

namespace remessa {

const QString MsgCodigoBarras =
    QStringLiteral("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");

namespace {

bool SoDigitos(const QString &t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Meaningful only for text that has passed SoDigitos.
int Digito(const QString &t, int i) {
    return t.at(i).unicode() - '0';
}

// The modulus of a collection code by its value kind; 0 for a kind that does not exist.
int ModuloArrecadacao(const QString &codigo) {
    // Reads the third character, so callers check the length first.
    switch (codigo.at(2).unicode()) {
    case '6': case '7': return 10;
    case '8': case '9': return 11;
    default: return 0;
    }
}

bool CodigoArrecadacaoConfere(const QString &codigo) {
    // The length test comes first to keep at(0) in range on empty text.
    if (codigo.size() != 44 || codigo.at(0) != QLatin1Char('8') || !SoDigitos(codigo)) return false;
    const int modulo = ModuloArrecadacao(codigo);
    // The fourth digit is the check digit and stays out of its own calculation, leaving 3+40 = 43
    // digits.
    return modulo != 0 && ::CalculaDVModulo(codigo.left(3) + codigo.mid(4), modulo) == Digito(codigo, 3);
}

bool LinhaArrecadacaoConfere(const QString &linha) {
    if (linha.size() != 48 || linha.at(0) != QLatin1Char('8') || !SoDigitos(linha)) return false;
    const int modulo = ModuloArrecadacao(linha);
    if (modulo == 0) return false;
    QString codigo;
    for (int b = 0; b < 4; ++b) {
        // Block 1 takes indexes 12-22 and its check digit is at 23; the four blocks of 11 make the
        // 44-digit code.
        const QString bloco = linha.mid(b * 12, 11);
        if (::CalculaDVModulo(bloco, modulo) != Digito(linha, b * 12 + 11)) return false;
        codigo += bloco;
    }
    return CodigoArrecadacaoConfere(codigo);
}

} // namespace

bool BoletoConfere(const QString &codigo) {
    return codigo.size() == 44 && SoDigitos(codigo) && ::ValidaCodigoBarras(codigo);
}

bool ArrecadacaoConfere(const QString &codigo) {
    return codigo.size() == 48 ? LinhaArrecadacaoConfere(codigo) : CodigoArrecadacaoConfere(codigo);
}

bool LinhaBoletoConfere(const QString &linha) {
    if (linha.size() != 47 || !SoDigitos(linha) || !::ValidaLinhaDigitavel(linha)) return false;
    // bank and currency, general digit, factor and value, then the free field of the three fields
    const QString codigo = linha.left(4) + linha.mid(32, 15) + linha.mid(4, 5) + linha.mid(10, 10) +
                           linha.mid(21, 10);
    // The field check digits at indexes 9, 20 and 31 are left out: 4+15+5+10+10 = 44.
    return BoletoConfere(codigo);
}

bool CodigoConfere(const QString &codigo) {
    switch (codigo.size()) {
    case 44: return codigo.at(0) == QLatin1Char('8') ? CodigoArrecadacaoConfere(codigo) : BoletoConfere(codigo);
    case 47: return LinhaBoletoConfere(codigo);
    case 48: return LinhaArrecadacaoConfere(codigo);
    default: return false;
    }
}

bool BoletoDoItemConfere(const Campos &item) {
    // An item with no document value passes without a bar code being built.
    if (item.Numero("VALOR_DOCUMENTO") == 0) return true;
    try {
        return BoletoConfere(cnab240::CodigoBarrasSegmentoJ(cnab240::Membro::Generico, item, {}));
    } catch (const EConvertError &) {
        // Item data that cannot be converted counts as a failed check, and the exception stops
        // here.
        return false;
    }
}

} // namespace remessa
