#include "platform/os/InscricaoEstadual.h"

#include <QHash>

#include <functional>
#include <initializer_list>

namespace os {
namespace {

using Digitos = QString; // only '0'..'9'

int D(const Digitos &d, int i) {
    return d.at(i).unicode() - '0';
}

// Sum of d[inicio..] times the weights, one weight per digit.
int Soma(const Digitos &d, int inicio, std::initializer_list<int> pesos) {
    int s = 0, i = inicio;
    for (int p : pesos)
        s += D(d, i++) * p;
    return s;
}

// Weights n, n-1, ... 2 over the first n-1 digits starting at inicio.
int SomaDecrescente(const Digitos &d, int inicio, int pesoInicial) {
    int s = 0;
    for (int p = pesoInicial, i = inicio; p >= 2; --p, ++i)
        s += D(d, i) * p;
    return s;
}

// The two usual closings of a modulo 11 check digit.
int RestoMenorQue2Zero(int soma) // r < 2 -> 0, else 11 - r
{
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}
int DezOuOnzeZero(int soma) // 11 - r, and 10 or 11 -> 0
{
    const int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}

bool Comeca(const Digitos &d, std::initializer_list<const char *> prefixos) {
    for (const char *p : prefixos)
        if (d.startsWith(QLatin1String(p))) return true;
    return false;
}

bool AC_DF(const Digitos &d, std::initializer_list<const char *> prefixos) {
    if (d.size() != 13 || !Comeca(d, prefixos)) return false;
    const int dv1 = DezOuOnzeZero(Soma(d, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    if (dv1 != D(d, 11)) return false;
    return DezOuOnzeZero(Soma(d, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == D(d, 12);
}

bool AC(const Digitos &d) {
    return AC_DF(d, {"01"});
}
bool DF(const Digitos &d) {
    return AC_DF(d, {"07", "08"});
}

bool AL(const Digitos &d) {
    // The third digit once told the kind of company; registrations issued
    // outside those codes are valid all the same.
    if (d.size() != 9 || !d.startsWith(QLatin1String("24"))) return false;
    int dv = SomaDecrescente(d, 0, 9) * 10 % 11;
    if (dv == 10) dv = 0;
    return dv == D(d, 8);
}

bool AP(const Digitos &d) {
    if (d.size() != 9 || !d.startsWith(QLatin1String("03"))) return false;
    const int n = d.left(8).toInt();
    int p = 0, dd = 0;
    if (n >= 3000001 && n <= 3017000) {
        p = 5;
        dd = 0;
    } else if (n >= 3017001 && n <= 3019022) {
        p = 9;
        dd = 1;
    }
    int dv = 11 - (p + SomaDecrescente(d, 0, 9)) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = dd;
    return dv == D(d, 8);
}

bool AM(const Digitos &d) {
    if (d.size() != 9) return false;
    const int s = SomaDecrescente(d, 0, 9);
    const int dv = s < 11 ? 11 - s : RestoMenorQue2Zero(s);
    return dv == D(d, 8);
}

bool BA(const Digitos &d) {
    if (d.size() != 8 && d.size() != 9) return false;
    const bool oito = d.size() == 8;
    const int teste = D(d, oito ? 0 : 1);
    const bool modulo10 = teste <= 5 || teste == 8;
    auto fecha = [modulo10](int s) {
        if (modulo10) {
            const int r = s % 10;
            return r == 0 ? 0 : 10 - r;
        }
        return RestoMenorQue2Zero(s);
    };
    const int base = oito ? 6 : 7; // digits before the two check digits
    // The second check digit comes first and then enters the first one.
    const int dv2 = fecha(SomaDecrescente(d, 0, base + 1));
    if (dv2 != D(d, base + 1)) return false;
    Digitos comDv2 = d.left(base) + QChar('0' + dv2);
    const int dv1 = fecha(SomaDecrescente(comDv2, 0, base + 2));
    return dv1 == D(d, base);
}

bool CE_PB_PI_SE(const Digitos &d) {
    return d.size() == 9 && DezOuOnzeZero(SomaDecrescente(d, 0, 9)) == D(d, 8);
}

bool ES_SC(const Digitos &d) {
    return d.size() == 9 && RestoMenorQue2Zero(SomaDecrescente(d, 0, 9)) == D(d, 8);
}

bool GO(const Digitos &d) {
    if (d.size() != 9) return false;
    const int n = d.left(8).toInt();
    if (n == 11094402) // the one base that the state accepts with either digit
        return D(d, 8) == 0 || D(d, 8) == 1;
    const int r = SomaDecrescente(d, 0, 9) % 11;
    int dv;
    if (r == 0)
        dv = 0;
    else if (r == 1)
        dv = (n >= 10103105 && n <= 10119997) ? 1 : 0;
    else
        dv = 11 - r;
    return dv == D(d, 8);
}

bool MA(const Digitos &d) {
    return d.size() == 9 && d.startsWith(QLatin1String("12")) &&
           RestoMenorQue2Zero(SomaDecrescente(d, 0, 9)) == D(d, 8);
}

bool PA(const Digitos &d) {
    // The state's numbers open with 15, or with 75 to 79.
    return d.size() == 9 && Comeca(d, {"15", "75", "76", "77", "78", "79"}) &&
           RestoMenorQue2Zero(SomaDecrescente(d, 0, 9)) == D(d, 8);
}

bool MT(const Digitos &entrada) {
    if (entrada.size() > 11 || entrada.size() < 9) return false;
    const Digitos d = QString(11 - entrada.size(), QLatin1Char('0')) + entrada;
    return RestoMenorQue2Zero(Soma(d, 0, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == D(d, 10);
}

bool MS(const Digitos &d) {
    if (d.size() != 9 || !Comeca(d, {"28", "50"})) return false;
    const int r = SomaDecrescente(d, 0, 9) % 11;
    int dv = r == 0 ? 0 : 11 - r;
    if (dv > 9) dv = 0;
    return dv == D(d, 8);
}

bool MG(const Digitos &d) {
    if (d.size() != 13) return false;
    // First digit: a zero goes in after the municipality code, then weights
    // 1, 2, 1, 2 ... and the digits of every product are added.
    const Digitos x = d.left(3) + QLatin1Char('0') + d.mid(3, 8);
    int s = 0;
    for (int i = 0; i < 12; ++i) {
        const int p = D(x, i) * (i % 2 == 0 ? 1 : 2);
        s += p / 10 + p % 10;
    }
    const int dv1 = (10 - s % 10) % 10;
    if (dv1 != D(d, 11)) return false;
    return RestoMenorQue2Zero(Soma(d, 0, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == D(d, 12);
}

bool PR(const Digitos &d) {
    if (d.size() != 10) return false;
    if (RestoMenorQue2Zero(Soma(d, 0, {3, 2, 7, 6, 5, 4, 3, 2})) != D(d, 8)) return false;
    return RestoMenorQue2Zero(Soma(d, 0, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == D(d, 9);
}

bool PE(const Digitos &d) {
    if (d.size() == 9) {
        if (RestoMenorQue2Zero(SomaDecrescente(d, 0, 8)) != D(d, 7)) return false;
        return RestoMenorQue2Zero(SomaDecrescente(d, 0, 9)) == D(d, 8);
    }
    if (d.size() == 14) { // the former registry format, still on old documents
        int dv = 11 - Soma(d, 0, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (dv > 9) dv -= 10;
        return dv == D(d, 13);
    }
    return false;
}

bool RJ(const Digitos &d) {
    return d.size() == 8 && RestoMenorQue2Zero(Soma(d, 0, {2, 7, 6, 5, 4, 3, 2})) == D(d, 7);
}

bool RN(const Digitos &d) {
    if ((d.size() != 9 && d.size() != 10) || !d.startsWith(QLatin1String("20"))) return false;
    const int ultimo = d.size() - 1;
    int dv = SomaDecrescente(d, 0, d.size()) * 10 % 11;
    if (dv == 10) dv = 0;
    return dv == D(d, ultimo);
}

bool RS(const Digitos &d) {
    return d.size() == 10 && DezOuOnzeZero(Soma(d, 0, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == D(d, 9);
}

bool RO(const Digitos &d) {
    int s;
    if (d.size() == 14)
        s = Soma(d, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    else if (d.size() == 9) // former format: municipality code + 5 digits + check digit
        s = Soma(d, 3, {6, 5, 4, 3, 2});
    else
        return false;
    int dv = 11 - s % 11;
    if (dv >= 10) dv -= 10;
    return dv == D(d, d.size() - 1);
}

bool RR(const Digitos &d) {
    if (d.size() != 9 || !d.startsWith(QLatin1String("24"))) return false;
    return Soma(d, 0, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == D(d, 8);
}

bool SP(const Digitos &d) {
    // Only the last digit of the remainder is the check digit.
    auto dvCadastro = [](const Digitos &x, int inicio) {
        return Soma(x, inicio, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    };
    if (d.size() == 12) {
        if (dvCadastro(d, 0) != D(d, 8)) return false;
        return Soma(d, 0, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10 == D(d, 11);
    }
    return false;
}

bool SPProdutorRural(const QString &semPonto) // "P0" + 7 digits + check digit + 3 digits
{
    const Digitos d = semPonto.mid(1);
    if (d.size() != 12 || d.at(0) != QLatin1Char('0')) return false;
    for (QChar c : d)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return Soma(d, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == D(d, 8);
}

bool TO(const Digitos &d) {
    Digitos x;
    if (d.size() == 11) {
        const QString tipo = d.mid(2, 2); // kind of company, not weighed
        if (tipo != QLatin1String("01") && tipo != QLatin1String("02") && tipo != QLatin1String("03") &&
            tipo != QLatin1String("99"))
            return false;
        x = d.left(2) + d.mid(4);
    } else if (d.size() == 9) {
        x = d;
    } else {
        return false;
    }
    return RestoMenorQue2Zero(SomaDecrescente(x, 0, 9)) == D(x, 8);
}

const QHash<QString, std::function<bool(const Digitos &)>> &Regras() {
    static const QHash<QString, std::function<bool(const Digitos &)>> r = {
        {"AC", AC}, {"AL", AL},          {"AP", AP},          {"AM", AM}, {"BA", BA}, {"CE", CE_PB_PI_SE},
        {"DF", DF}, {"ES", ES_SC},       {"GO", GO},          {"MA", MA}, {"MT", MT}, {"MS", MS},
        {"MG", MG}, {"PA", PA},          {"PB", CE_PB_PI_SE}, {"PR", PR}, {"PE", PE}, {"PI", CE_PB_PI_SE},
        {"RJ", RJ}, {"RN", RN},          {"RS", RS},          {"RO", RO}, {"RR", RR}, {"SC", ES_SC},
        {"SP", SP}, {"SE", CE_PB_PI_SE}, {"TO", TO},
    };
    return r;
}

} // namespace

int ConsisteInscricaoEstadual(const QString &inscricao, const QString &uf) {
    const QString estado = uf.trimmed().toUpper();
    const auto &regras = Regras();
    auto it = regras.constFind(estado);
    if (it == regras.constEnd()) return 1;

    QString t;
    for (QChar c : inscricao) {
        if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(' '))
            continue;
        t.append(c.toUpper());
    }
    if (t.isEmpty()) return 1;
    if (estado == QLatin1String("SP") && t.startsWith(QLatin1Char('P'))) return SPProdutorRural(t) ? 0 : 1;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 1;
    return (*it)(t) ? 0 : 1;
}

} // namespace os
