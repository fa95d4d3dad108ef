/*
 * Formats the fixed-width fields of bank and fiscal documents, computes and verifies their check
 * digits, and produces a SHA-1 digest and a radix-64 text. Apart from the cheque-printer lookup,
 * which reads the database, and the module path, the results depend only on the arguments and on
 * constant tables. Strict digit reading goes through Digito and ExigeDigitos, which throw
 * EConvertError, while CalculaDVModulo and DVCodigoBarras44 tolerate other characters. The SHA-1
 * steps share one TSHA1Contexto and must run in order: SHA1Inicializa, any number of SHA1Atualiza
 * calls, then SHA1Finaliza.
 */
#include "frame/U_Rotinas_Formatacao.h"

#include "frame/U_Rotinas_Banco.h" // NomesDosMeses
#include "platform/os/Shell.h"

#include <QHash>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Standard Base64 alphabet: the digest text then reads as Base64 without filler,
// which is what the document layouts describe for the responsible's hash.
const char kRadix64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Being noreturn, it lets Digito end its failing branch with this call and go on as if the
// character were a digit.
[[noreturn]] void ErroConversao(const QString &texto) {
    throw EConvertError(QStringLiteral("\"%1\" não é um valor numérico válido").arg(texto));
}

// Digit value or a conversion error naming the whole input.
int Digito(const QString &texto, int i) {
    const QChar c = texto.at(i);
    // Compares with ASCII 0-9 instead of using isDigit, which also accepts digits of other
    // scripts; subtracting '0' from those would give a wrong value.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) ErroConversao(texto);
    return c.unicode() - '0';
}

// Digito is called only for its exception. The empty text needs its own test because the loop
// would let it pass.
void ExigeDigitos(const QString &texto) {
    if (texto.isEmpty()) ErroConversao(texto);
    for (int i = 0; i < texto.size(); ++i)
        Digito(texto, i);
}

// Holds for 0 to 99, which is enough: the largest product here is 9 * 2 = 18, giving 1 + 8 = 9.
int SomaDigitos(int n) {
    return n / 10 + n % 10;
}

// Check digit of one field of a typeable line (modulo 10, weights 2,1 from the right).
int DVCampoModulo10(const QString &linha, int inicio, int tamanho) {
    // Example with the field "25": 5 * 2 = 10 counts as 1, 2 * 1 = 2, the sum is 3 and the digit
    // is 7.
    int soma = 0, peso = 2;
    for (int i = inicio + tamanho - 1; i >= inicio; --i) {
        int p = Digito(linha, i) * peso;
        soma += p > 9 ? SomaDigitos(p) : p;
        peso = peso == 2 ? 1 : 2;
    }
    // The outer modulo turns 10 into 0 when the sum is already a multiple of ten.
    return (10 - soma % 10) % 10;
}

int DVCodigoBarras44(const QString &codigo) // codigo: 44 characters, non-digits count 0
{
    int soma = 0, peso = 2;
    for (int i = 43; i >= 0; --i) {
        // Index 4 holds the check digit itself. It is skipped before the weight moves on, so the
        // weights run over the other 43 positions without a gap.
        if (i == 4) continue;
        const QChar c = codigo.at(i);
        const int d = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
        soma += d * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one position, so they become 1.
    // The result is thus 1 to 9, never 0; a remainder of 4 gives 7.
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}

// Only outer blanks go; tabs and inner blanks count towards the width. "  12 " filled with zeros
// to 5 gives "00012".
QString Preenche(const QString &texto, int tamanho, QChar com) {
    const QString t = TiraEspacos(texto);
    if (t.size() >= tamanho) return t;
    return QString(tamanho - t.size(), com) + t;
}

QString NumeroComDigitos(const QString &texto, int tamanho) {
    // Exact digits: no round trip through a floating-point number.
    QString d = SomenteNumeros(texto);
    // Leading zeros go before the width is tested, so "0000000123" still fits in 8 digits as
    // "00000123". The loop stops at the last digit, which keeps one "0" of "000", and does not run
    // at all for an empty text.
    int i = 0;
    while (i < d.size() - 1 && d.at(i) == QLatin1Char('0'))
        ++i;
    d = d.mid(i);
    if (d.size() >= tamanho) return d;
    return QString(tamanho - d.size(), QLatin1Char('0')) + d;
}

// Each entry maps one character to one character, so a replaced text keeps its length and the
// columns of a fixed-width field do not shift. Symbols without a similar letter become a blank for
// the same reason. The static table is filled on the first call and only read afterwards.
const QHash<QChar, QChar> &TabelaAcentos() {
    static const QHash<QChar, QChar> tabela = [] {
        QHash<QChar, QChar> t;
        auto add = [&t](const QString &de, QChar para) {
            for (QChar c : de)
                t.insert(c, para);
        };
        add(QStringLiteral("ÀÁÂÃÄÅÆ"), QLatin1Char('A'));
        add(QStringLiteral("àáâãäåæ¦ª"), QLatin1Char('a'));
        add(QStringLiteral("ß"), QLatin1Char('b'));
        add(QStringLiteral("Ç"), QLatin1Char('C'));
        add(QStringLiteral("ç¢"), QLatin1Char('c'));
        add(QStringLiteral("Ð"), QLatin1Char('D'));
        add(QStringLiteral("ÈÉÊË"), QLatin1Char('E'));
        add(QStringLiteral("èéêë"), QLatin1Char('e'));
        add(QStringLiteral("ƒ"), QLatin1Char('f'));
        add(QStringLiteral("ÌÍÎÏ¡"), QLatin1Char('I'));
        add(QStringLiteral("ìíîï"), QLatin1Char('i'));
        add(QStringLiteral("Ñ"), QLatin1Char('N'));
        add(QStringLiteral("ñ"), QLatin1Char('n'));
        add(QStringLiteral("ÒÓÔÕÖØ"), QLatin1Char('O'));
        add(QStringLiteral("òóôõöø§°º"), QLatin1Char('o'));
        add(QStringLiteral("Œ"), QLatin1Char('R'));
        add(QStringLiteral("Šœ"), QLatin1Char('S'));
        add(QStringLiteral("ÙÚÛÜ"), QLatin1Char('U'));
        add(QStringLiteral("ùúûüµ"), QLatin1Char('u'));
        add(QStringLiteral("ÝŸ"), QLatin1Char('Y'));
        add(QStringLiteral("ýÿ¥"), QLatin1Char('y'));
        add(QStringLiteral("Ž"), QLatin1Char('Z'));
        add(QStringLiteral("ž"), QLatin1Char('z'));
        add(QStringLiteral("²"), QLatin1Char('2'));
        add(QStringLiteral("³"), QLatin1Char('3'));
        add(QStringLiteral("\"'£¤\u00A9¬±¶¼½¾¿Þþ÷”†‡"), QLatin1Char(' '));
        return t;
    }();
    return tabela;
}

// Codes up to U+00FF are kept as they are; a higher one keeps only its low byte, so U+20AC becomes
// AC. The digest and the radix-64 text both start from these bytes, so a change here changes both
// results.
QByteArray BytesDoTexto(const QString &texto) {
    // One byte per character, as the single-byte texts were stored.
    QByteArray b;
    b.reserve(texto.size());
    for (QChar c : texto)
        b.append(char(c.unicode() & 0xFF));
    return b;
}

} // namespace

// ---------------------------------------------------------------- text and widths

QString SomenteNumeros(const QString &Texto) {
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r.append(c);
    return r;
}

// Strips U+0020 only; tabs and line breaks stay, unlike with trimmed().
QString TiraEspacosDireita(const QString &Texto) {
    int n = Texto.size();
    while (n > 0 && Texto.at(n - 1) == QLatin1Char(' '))
        --n;
    return Texto.left(n);
}

QString TiraEspacosEsquerda(const QString &Texto) {
    int i = 0;
    while (i < Texto.size() && Texto.at(i) == QLatin1Char(' '))
        ++i;
    return Texto.mid(i);
}

QString TiraEspacos(const QString &Texto) {
    return TiraEspacosEsquerda(TiraEspacosDireita(Texto));
}

QString ReplicaCaractere(QChar Caractere, int Quantidade) {
    // Zero and negative counts are accepted, so a caller may pass a width difference without
    // testing it first.
    return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString ReplicaTexto(const QString &Texto, int Quantidade) {
    return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

QString Espacos(int Quantidade) {
    return ReplicaCaractere(QLatin1Char(' '), Quantidade);
}

QString AlinhaDireita(const QString &Texto, int Tamanho) {
    return Preenche(Texto, Tamanho, QLatin1Char(' '));
}

QString ZerosEsquerda(const QString &Texto, int Tamanho) {
    return Preenche(Texto, Tamanho, QLatin1Char('0'));
}

// "12.345-6" gives "000000000123456": the punctuation is dropped, not treated as a decimal mark or
// a sign.
QString FormataNumero15(const QString &Texto) {
    return NumeroComDigitos(Texto, 15);
}

QString FormataNumero8(const QString &Texto) {
    return NumeroComDigitos(Texto, 8);
}

QString TrocaCaractere(const QString &Texto, QChar De, QChar Para) {
    QString r = Texto;
    r.replace(De, Para);
    return r;
}

QString ApagaTrecho(const QString &Texto, int Indice, int Quantidade) {
    // An index outside the text leaves it unchanged. Without this test, index 0 would reach remove
    // as -1, which Qt counts from the end of the text. A count past the end cuts to the end:
    // "ABCDE", 2, 3 gives "AE".
    if (Indice < 1 || Indice > Texto.size() || Quantidade <= 0) return Texto;
    QString r = Texto;
    r.remove(Indice - 1, Quantidade);
    return r;
}

QString RemoveAcentos(const QString &Texto) {
    const auto &t = TabelaAcentos();
    QString r = Texto;
    // Iterating by reference changes the copy in place; characters missing from the table stay as
    // they are.
    for (auto &c : r) {
        auto it = t.constFind(c);
        if (it != t.constEnd()) c = *it;
    }
    return r;
}

QString MesPorExtenso(int Mes) {
    // The upper bound comes from the list itself, so at() stays within range whatever the list
    // holds.
    if (Mes < 1 || Mes > NomesDosMeses.size()) return QString();
    return NomesDosMeses.at(Mes - 1);
}

TDataHoraDecodificada DecodificaDataHora(const QDateTime &DataHora) {
    TDataHoraDecodificada r;
    // An invalid date leaves every field at the zero set by the struct; month 0 and day 0 mark it
    // for the caller.
    if (!DataHora.isValid()) return r;
    const QDate d = DataHora.date();
    const QTime t = DataHora.time();
    r.Ano = std::uint16_t(d.year());
    r.Mes = std::uint16_t(d.month());
    r.Dia = std::uint16_t(d.day());
    r.Hora = std::uint16_t(t.hour());
    r.Minuto = std::uint16_t(t.minute());
    r.Segundo = std::uint16_t(t.second());
    r.Milissegundo = std::uint16_t(t.msec());
    return r;
}

double TextoParaFloat(const QString &Texto, double Padrao) {
    // The module runs with "," as the decimal separator: "." only groups thousands.
    QString t = Texto;
    // The dots must go before the comma becomes a dot, or the decimal mark would be removed too:
    // "1.234,56" becomes "1234,56", then "1234.56". It follows that "1.5" reads as 15.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t = t.trimmed();
    if (t.isEmpty()) return Padrao;
    for (QChar c : t) {
        // Plain decimal notation only (no "inf", "nan" or hexadecimal forms).
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('+') ||
              c == QLatin1Char('e') || c == QLatin1Char('E')))
            return Padrao;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The character filter lets through malformed numbers such as "1,2,3" and overflowing ones
    // such as "1e999"; both end up as Padrao here.
    return (ok && std::isfinite(v)) ? v : Padrao;
}

QString CaminhoModulo() {
    return os::CaminhoDoModulo();
}

void BuscaImpressoraCheque(const QString &EstacaoTrabalho, QString &Marca, QString &Porta) {
    // Cleared before the query, so the caller sees no old values when no row is found or the
    // database call throws.
    Marca.clear();
    Porta.clear();
    auto q = std::make_unique<data::TQuery>();
    // The constant third column ranks the workstation's row (1) ahead of the defaults (2), and
    // only the first row is read. The order goes by column position because the two halves name
    // their columns differently.
    q->SQL() << QStringLiteral("SELECT MARCA_IMPRESSORA, PORTA_IMPRESSAO, 1 PRIORIDADE")
             << QStringLiteral("  FROM VORNA_FIN.PARAMETRO_IMPRESSAO_CHEQUE")
             << QStringLiteral(" WHERE ESTACAO_TRABALHO = :ESTACAO_TRABALHO") << QStringLiteral("UNION")
             << QStringLiteral("SELECT MARCA_IMPRESSORA_CHEQUE, PORTA_IMPRESSAO_CHEQUE, 2 PRIORIDADE")
             << QStringLiteral("  FROM VORNA.CONFIG_VORNA") << QStringLiteral(" ORDER BY 3, 1, 2");
    q->ParamByName(QStringLiteral("ESTACAO_TRABALHO")).SetAsString(TiraEspacos(EstacaoTrabalho));
    q->Open();
    if (!q->Eof()) {
        // The first row wins as a whole: a workstation row with an empty column is not completed
        // from the defaults.
        Marca = q->Fields(0)->AsString();
        Porta = q->Fields(1)->AsString();
    }
    q->Close();
}

// ---------------------------------------------------------------- check digits

int CalculaDVModulo(const QString &Numero, int Modulo) {
    int soma = 0, peso = 2;
    for (int i = Numero.size() - 1; i >= 0; --i) {
        const QChar c = Numero.at(i);
        // A skipped character does not move the weight, so "12-3" and "123" give the same digit.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue;
        const int p = (c.unicode() - '0') * peso;
        // Any Modulo other than 10 is calculated as modulo 11.
        if (Modulo == 10) {
            soma += p > 9 ? SomaDigitos(p) : p;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += p;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    if (Modulo == 10) {
        const int r = soma % 10;
        return r == 0 ? 0 : 10 - r;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 give 0 here, where the slip bar code gives 1, so the two are not
    // interchangeable. "123" sums 6 + 6 + 4 = 16, remainder 5, digit 6.
    return (r == 0 || r == 1) ? 0 : 11 - r;
}

QString CalculaModulo11(const QString &Numero, int PesoMaximo, bool SomenteResto) {
    // Checks the whole text first, so an empty one throws instead of giving a digit for a sum of
    // zero.
    ExigeDigitos(Numero);
    int soma = 0, peso = 2;
    for (int i = Numero.size() - 1; i >= 0; --i) {
        soma += Digito(Numero, i) * peso;
        // The comparison is >= so that a PesoMaximo below 2 keeps the weight at 2 instead of
        // letting it grow without limit.
        peso = peso >= PesoMaximo ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // The bare remainder can be 10, so this result may have two characters. "261533" with weights
    // up to 9 sums 90: the remainder is 2 and the check digit 9.
    if (SomenteResto) return QString::number(r);
    return (r == 0 || r == 1) ? QStringLiteral("0") : QString::number(11 - r);
}

QString CalculaDVSeteDigitos(const QString &Numero) {
    static const int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    const QString n = ZerosEsquerda(Numero, 7);
    ExigeDigitos(n);
    // The fill does not cut, so a longer number still has its full length here and is refused.
    // "1234567" sums 106, remainder 7, digit "4"; a blank text becomes seven zeros and gives "0".
    if (n.size() != 7) ErroConversao(Numero);
    int soma = 0;
    for (int i = 0; i < 7; ++i)
        soma += Digito(n, i) * pesos[i];
    const int r = soma % 11;
    return (r == 0 || r == 1) ? QStringLiteral("0") : QString::number(11 - r);
}

int CalculaDVCodigoBarras(const QString &CodigoBarras) {
    QString c = CodigoBarras.trimmed().left(44);
    // Filled on the right, unlike the number fields, so the leading positions keep their place.
    // Position 5 takes no part in the sum and may hold any placeholder.
    c += QString(44 - c.size(), QLatin1Char('0'));
    return DVCodigoBarras44(c);
}

bool ValidaCodigoBarras(const QString &CodigoBarras) {
    // Comes before the length test: letters, blanks or an empty text throw, while digits of
    // another length return false.
    ExigeDigitos(CodigoBarras);
    if (CodigoBarras.size() != 44) return false;
    return DVCodigoBarras44(CodigoBarras) == Digito(CodigoBarras, 4);
}

bool ValidaLinhaDigitavel(const QString &Linha) {
    ExigeDigitos(Linha);
    if (Linha.size() != 47) return false;
    // Each field is followed by its own digit: indexes 0-8 with 9, 10-19 with 20, 21-30 with 31.
    // The fifteen digits from index 32 on are not compared here.
    return DVCampoModulo10(Linha, 0, 9) == Digito(Linha, 9) &&
           DVCampoModulo10(Linha, 10, 10) == Digito(Linha, 20) &&
           DVCampoModulo10(Linha, 21, 10) == Digito(Linha, 31);
}

int FatorVencimento(const QDate &Vencimento) {
    if (!Vencimento.isValid()) return 0;
    const qint64 dias = QDate(1997, 10, 7).daysTo(Vencimento);
    if (dias < 0) return 0;
    if (dias <= 9999) return int(dias);
    // Day 10000 gives 1000, day 18999 gives 9999 and day 19000 starts again at 1000. Day 9999, the
    // last of the first cycle, is handled above.
    return int((dias - 10000) % 9000 + 1000);
}

namespace {

// Taxpayer-register check digit: weights from the right 2.. up to pesoMaximo.
int DVCadastro(const QString &d, int n, int pesoMaximo) {
    // Works on the first n characters, so the same text serves both check digits: the second call
    // takes in the first check digit. Characters are not validated here; the callers filter them.
    // A letter counts by its code, 'A' being 65 - 48 = 17.
    int soma = 0, peso = 2;
    for (int i = n - 1; i >= 0; --i) {
        soma += (d.at(i).unicode() - '0') * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// The empty result for a letter fails the length test in CPFValido, so the caller gets false and
// not an exception.
QString DigitosDocumento(const QString &texto) {
    // Punctuation of a formatted number is allowed; letters are not.
    for (QChar c : texto)
        if (c.isLetter()) return QString();
    return SomenteNumeros(texto);
}

} // namespace

bool CNPJValido(const QString &CNPJ) {
    // Since July 2026 the first twelve positions may be capital letters, each
    // worth its character code minus 48 (as a digit is); the check digits stay
    // digits.
    QString d;
    for (QChar c : CNPJ) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))
            d += c;
        else if (u != '.' && u != '/' && u != '-' && u != ' ')
            return false;
    }
    // The length test must come first, as at(0) needs a character. Repeated characters are refused
    // separately because fourteen zeros would satisfy both check digits.
    if (d.size() != 14 || d == QString(14, d.at(0))) return false;
    for (int i = 12; i < 14; ++i)
        if (!d.at(i).isDigit()) return false;
    return DVCadastro(d, 12, 9) == d.at(12).unicode() - '0' &&
           DVCadastro(d, 13, 9) == d.at(13).unicode() - '0';
}

bool CPFValido(const QString &CPF) {
    const QString d = DigitosDocumento(CPF);
    // Repeated digits satisfy the arithmetic: for eleven ones the first sum is 54, remainder 10,
    // digit 1. Only this test refuses them.
    if (d.size() != 11 || d == QString(11, d.at(0))) return false;
    // With nine and ten digits the weights reach 10 and 11, so they do not restart within the
    // number as those of a CNPJ do.
    return DVCadastro(d, 9, 11) == d.at(9).unicode() - '0' &&
           DVCadastro(d, 10, 11) == d.at(10).unicode() - '0';
}

// ---------------------------------------------------------------- digest and encoding

std::uint32_t SHA1RotacionaEsquerda(std::uint32_t Valor, int Bits) {
    // Shifting a 32-bit value by 32 is undefined in C++, so a rotation by 0 or a multiple of 32
    // returns the value directly.
    Bits &= 31;
    return Bits ? (Valor << Bits) | (Valor >> (32 - Bits)) : Valor;
}

// Bitwise choice: where B has a one the bit comes from C, elsewhere from D.
std::uint32_t SHA1FuncaoF1(std::uint32_t B, std::uint32_t C, std::uint32_t D) {
    return (B & C) | (~B & D);
}

std::uint32_t SHA1FuncaoF2(std::uint32_t B, std::uint32_t C, std::uint32_t D) {
    return B ^ C ^ D;
}

// Bitwise majority: a bit is one when at least two of the three inputs have it.
std::uint32_t SHA1FuncaoF3(std::uint32_t B, std::uint32_t C, std::uint32_t D) {
    return (B & C) | (B & D) | (C & D);
}

// 0x11223344 becomes 0x44332211.
std::uint32_t SHA1InverteBytes(std::uint32_t Valor) {
    return (Valor >> 24) | ((Valor >> 8) & 0x0000FF00u) | ((Valor << 8) & 0x00FF0000u) | (Valor << 24);
}

// Also needed before using a context again after SHA1Finaliza, which leaves it all zeros and not
// at these starting values.
void SHA1Inicializa(TSHA1Contexto &Contexto) {
    Contexto = TSHA1Contexto{};
    Contexto.Estado[0] = 0x67452301u;
    Contexto.Estado[1] = 0xEFCDAB89u;
    Contexto.Estado[2] = 0x98BADCFEu;
    Contexto.Estado[3] = 0x10325476u;
    Contexto.Estado[4] = 0xC3D2E1F0u;
}

void SHA1SomaBits(TSHA1Contexto &Contexto, std::uint64_t Bits) {
    Contexto.ContagemBits += Bits;
}

void SHA1ProcessaBloco(TSHA1Contexto &Contexto) {
    std::uint32_t w[80];
    // Copying avoids reading the byte buffer through a word pointer. The swap that follows assumes
    // a little-endian processor.
    std::memcpy(w, Contexto.Bloco, 64);
    for (int t = 0; t < 16; ++t)
        w[t] = SHA1InverteBytes(w[t]); // the block is big-endian
    // Stretches the 16 words of the block to the 80 the rounds use; each new word needs earlier
    // ones, so the loop must run upwards.
    for (int t = 16; t < 80; ++t)
        w[t] = SHA1RotacionaEsquerda(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    std::uint32_t a = Contexto.Estado[0], b = Contexto.Estado[1], c = Contexto.Estado[2],
                  d = Contexto.Estado[3], e = Contexto.Estado[4];
    for (int t = 0; t < 80; ++t) {
        std::uint32_t f, k;
        if (t < 20) {
            f = SHA1FuncaoF1(b, c, d);
            k = 0x5A827999u;
        } else if (t < 40) {
            f = SHA1FuncaoF2(b, c, d);
            k = 0x6ED9EBA1u;
        } else if (t < 60) {
            f = SHA1FuncaoF3(b, c, d);
            k = 0x8F1BBCDCu;
        } else {
            f = SHA1FuncaoF2(b, c, d);
            k = 0xCA62C1D6u;
        }
        const std::uint32_t temp = SHA1RotacionaEsquerda(a, 5) + f + e + k + w[t];
        // The order matters: each variable takes its neighbour's value before that one is
        // overwritten, and temp was calculated while all five were still old.
        e = d;
        d = c;
        c = SHA1RotacionaEsquerda(b, 30);
        b = a;
        a = temp;
    }
    // Added to the previous state and not assigned, which chains each block to those before it.
    Contexto.Estado[0] += a;
    Contexto.Estado[1] += b;
    Contexto.Estado[2] += c;
    Contexto.Estado[3] += d;
    Contexto.Estado[4] += e;
    // The next byte must go to the start of the block; SHA1Atualiza and SHA1Finaliza both rely on
    // this reset.
    Contexto.Indice = 0;
    explicit_bzero(w, sizeof w);
}

void SHA1Atualiza(TSHA1Contexto &Contexto, const std::uint8_t *Dados, std::size_t Tamanho) {
    SHA1SomaBits(Contexto, std::uint64_t(Tamanho) * 8);
    for (std::size_t i = 0; i < Tamanho; ++i) {
        Contexto.Bloco[Contexto.Indice++] = Dados[i];
        // A full block is processed at once, so Indice stays between 0 and 63 from one call to the
        // next. Data may arrive in pieces of any size without changing the digest.
        if (Contexto.Indice == 64) SHA1ProcessaBloco(Contexto);
    }
}

QByteArray SHA1Finaliza(TSHA1Contexto &Contexto) {
    // Padding: a one bit, zeros up to 56 bytes of the block, the bit count.
    const std::uint64_t bits = Contexto.ContagemBits;
    // There is room for this byte because Indice is at most 63. Padding is written straight to
    // Bloco and so does not enter the bit count.
    Contexto.Bloco[Contexto.Indice++] = 0x80;
    // The count needs the last eight bytes. A 55-byte message just fits in one block; with 56
    // bytes Indice is 57 here, and the count goes to a further block.
    if (Contexto.Indice > 56) {
        std::memset(Contexto.Bloco + Contexto.Indice, 0, std::size_t(64 - Contexto.Indice));
        SHA1ProcessaBloco(Contexto);
    }
    std::memset(Contexto.Bloco + Contexto.Indice, 0, std::size_t(56 - Contexto.Indice));
    // Most significant byte first, as the standard requires: the shift goes from 56 down to 0.
    for (int i = 0; i < 8; ++i)
        Contexto.Bloco[56 + i] = std::uint8_t(bits >> (56 - 8 * i));
    SHA1ProcessaBloco(Contexto);
    QByteArray digest(20, Qt::Uninitialized);
    // Takes each state word from its high byte down, so the digest does not depend on the
    // processor's byte order.
    for (int i = 0; i < 20; ++i)
        digest[i] = char(Contexto.Estado[i / 4] >> (24 - 8 * (i % 4)));
    explicit_bzero(&Contexto, sizeof Contexto);
    return digest;
}

QByteArray SHA1Texto(const QString &Texto) {
    QByteArray bytes = BytesDoTexto(Texto);
    TSHA1Contexto contexto;
    SHA1Inicializa(contexto);
    SHA1Atualiza(contexto, reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    return SHA1Finaliza(contexto);
}

QString SHA1Hexadecimal(const QByteArray &Digest) {
    static const char hex[] = "0123456789abcdef";
    QString r;
    r.reserve(Digest.size() * 2);
    for (char b : Digest) {
        // char may be signed; without the cast, bytes from 0x80 up would give a negative table
        // index.
        const auto u = static_cast<unsigned char>(b);
        r.append(QLatin1Char(hex[u >> 4]));
        r.append(QLatin1Char(hex[u & 0x0F]));
    }
    return r;
}

QString CodificaRadix64(const QString &Texto) {
    const QByteArray b = BytesDoTexto(Texto);
    QString r;
    // The exact length rounded up: 1, 2 and 3 bytes give 2, 3 and 4 characters.
    r.reserve((b.size() * 4 + 2) / 3);
    std::uint32_t acumulado = 0;
    int bits = 0;
    for (char ch : b) {
        acumulado = (acumulado << 8) | static_cast<unsigned char>(ch);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            r.append(QLatin1Char(kRadix64[(acumulado >> bits) & 0x3F]));
        }
        // Keeps only the bits not yet written, at most four, so the accumulator cannot overflow on
        // a long text.
        acumulado &= (1u << bits) - 1;
    }
    // The two or four bits left over are filled with zeros on the right. "A" is 01000001: 010000
    // gives "Q" and 01 followed by four zeros gives "Q", so the result is "QQ".
    if (bits > 0) r.append(QLatin1Char(kRadix64[(acumulado << (6 - bits)) & 0x3F]));
    return r;
}
