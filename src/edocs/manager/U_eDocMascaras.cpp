// The server's masks on the client: numbers as to_char writes them in fill
// mode (rounded half away from zero to the mask's decimals, "#" for every
// position when the integer part does not fit, blanks and trailing "9"
// decimals dropped, "0" positions kept, a leading zero before the point only
// when the mask asks for it), and date-times by their patterns.
#include "edocs/manager/U_eDocMascaras.h"

#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace mascara {

namespace {

bool Digito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The decimal text rounded to `casas` decimals, half away from zero, as the
// server writes a numeric of that scale ("0.50", "12", "-3.10"); false when
// the text is no plain decimal.
bool Arredonda(const QString &valor, int casas, bool &negativo, QString &inteiro, QString &decimais) {
    QString t = valor.trimmed();
    negativo = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negativo = t[0] == QLatin1Char('-');
        t.remove(0, 1);
    }
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    inteiro = ponto < 0 ? t : t.left(ponto);
    QString frac = ponto < 0 ? QString() : t.mid(ponto + 1);
    if (inteiro.isEmpty() && frac.isEmpty()) return false;
    for (const QString *parte : {&inteiro, &frac})
        for (const QChar c : *parte)
            if (!Digito(c)) return false;
    if (ponto >= 0 && frac.isEmpty()) return false;
    const bool sobe = frac.size() > casas && frac[casas] >= QLatin1Char('5');
    frac = frac.leftJustified(casas, QLatin1Char('0'), true);
    QString digitos = inteiro + frac;
    if (sobe) {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos[i] == QLatin1Char('9')) {
                digitos[i] = QLatin1Char('0');
                continue;
            }
            digitos[i] = QChar(digitos[i].unicode() + 1);
            break;
        }
        if (i < 0) digitos.prepend(QLatin1Char('1'));
    }
    inteiro = digitos.left(digitos.size() - casas);
    decimais = digitos.right(casas);
    while (inteiro.size() > 1 && inteiro[0] == QLatin1Char('0')) inteiro.remove(0, 1);
    if (inteiro.isEmpty()) inteiro = QStringLiteral("0");
    // a numeric has no negative zero
    if (negativo && !digitos.contains(QRegularExpression(QStringLiteral("[1-9]")))) negativo = false;
    return true;
}

} // namespace

bool NumeroFM(const QString &mascara, const QString &valor, QString &texto) {
    int pre = 0, pos = 0, inicioZeros = -1;
    bool decimal = false;
    for (const QChar c : mascara) {
        if (c == QLatin1Char('.')) {
            if (decimal) return false;
            decimal = true;
        } else if (c == QLatin1Char('9') || c == QLatin1Char('0')) {
            if (c == QLatin1Char('0') && !decimal && inicioZeros < 0) inicioZeros = pre;
            ++(decimal ? pos : pre);
        } else {
            return false;
        }
    }
    if (pre + pos == 0 || (decimal && pos == 0)) return false;
    int fimZeros = 0; // positions up to the last "0" of the mask
    {
        int n = 0;
        for (const QChar c : mascara) {
            if (c == QLatin1Char('.')) continue;
            ++n;
            if (c == QLatin1Char('0')) fimZeros = n;
        }
    }
    bool negativo = false;
    QString inteiro, decimais;
    if (!Arredonda(valor, pos, negativo, inteiro, decimais)) return false;
    // the number as the server walks it, its integer part padded on the left
    QString numero;
    int espacos = 0;
    if (inteiro.size() > pre) {
        numero = QString(pre, QLatin1Char('#')) + QLatin1Char('.') + QString(pos, QLatin1Char('#'));
    } else {
        numero = pos ? inteiro + QLatin1Char('.') + decimais : inteiro;
        espacos = pre - int(inteiro.size());
    }
    const bool zeros = inicioZeros >= 0;
    // the last digit to write after the point: the last that is no zero, or
    // the last "0" position of the mask
    qsizetype relevante = -1;
    if (decimal) {
        const qsizetype p = numero.indexOf(QLatin1Char('.'));
        if (p >= 0) {
            relevante = p;
            for (qsizetype i = p + 1; i < numero.size(); ++i)
                if (numero[i] != QLatin1Char('0')) relevante = i;
            if (fimZeros > espacos) {
                const qsizetype ultimoZero = std::min<qsizetype>(numero.size() - 1, fimZeros - espacos);
                if (relevante < ultimoZero) relevante = ultimoZero;
            }
        }
    }
    QString saida;
    bool sinalEscrito = !negativo;
    qsizetype n = 0; // position in the number
    int atual = 0;   // position in the mask's digits and point
    for (const QChar c : mascara) {
        Q_UNUSED(c);
        const bool espacoAntesDoPonto =
            !zeros && n == 0 && numero.startsWith(QLatin1Char('0')) && pos != 0;
        const bool pontoRelevante = relevante >= 0 && numero[relevante] == QLatin1Char('.');
        if (!sinalEscrito && (atual >= espacos || (zeros && inicioZeros == atual)) &&
            (!espacoAntesDoPonto || pontoRelevante)) {
            saida += QLatin1Char('-');
            sinalEscrito = true;
        }
        if (atual < espacos && (inicioZeros > atual || !zeros)) {
            // a blank: dropped in fill mode
        } else if (zeros && atual < espacos && inicioZeros <= atual) {
            saida += QLatin1Char('0');
        } else {
            const QChar d = n < numero.size() ? numero[n] : QChar();
            if (d == QLatin1Char('.')) {
                saida += QLatin1Char('.');
            } else if (relevante >= 0 && n > relevante && c != QLatin1Char('0')) {
                // a trailing "9" decimal that is zero
            } else if (espacoAntesDoPonto) {
                if (pontoRelevante) saida += QLatin1Char('0');
            } else if (!d.isNull()) {
                saida += d;
            }
            if (n < numero.size()) ++n;
        }
        ++atual;
    }
    texto = saida;
    return true;
}

bool DataHora(const QString &valor, const QString &mascara, QString &texto) {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?: (\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?$"));
    const QRegularExpressionMatch m = forma.match(valor);
    if (!m.hasMatch()) return false;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime h(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!d.isValid() || !h.isValid()) return false;
    // the patterns, the longer first; the others a letter may start are
    // left to the server
    struct Padrao {
        const char *nome;
        int valor, digitos;
    };
    const int h12 = h.hour() % 12 == 0 ? 12 : h.hour() % 12;
    const Padrao padroes[] = {{"HH24", h.hour(), 2}, {"HH12", h12, 2},         {"YYYY", d.year(), 4},
                              {"HH", h12, 2},        {"YY", d.year() % 100, 2}, {"MM", d.month(), 2},
                              {"DD", d.day(), 2},    {"MI", h.minute(), 2},     {"SS", h.second(), 2}};
    // what else a pattern may start with here: no answer of ours
    static const char *const outros[] = {"YYY", "Y,YYY", "DDD", "DAY", "DY", "MON", "MS", "SSSS"};
    QString saida;
    for (qsizetype i = 0; i < mascara.size();) {
        const QChar c = mascara[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) return false;
        if (!c.isLetter()) {
            saida += c;
            ++i;
            continue;
        }
        const Padrao *achado = nullptr;
        for (const Padrao &p : padroes) {
            const QString nome = QString::fromLatin1(p.nome);
            const QString trecho = mascara.mid(i, nome.size());
            if (trecho == nome || trecho == nome.toLower()) {
                achado = &p;
                break;
            }
        }
        if (!achado) return false;
        const QString nome = QString::fromLatin1(achado->nome);
        for (const char *o : outros) {
            const QString outro = QString::fromLatin1(o);
            if (outro.size() > nome.size() && outro.startsWith(nome, Qt::CaseInsensitive) &&
                mascara.mid(i, outro.size()).compare(outro, Qt::CaseInsensitive) == 0)
                return false;
        }
        saida += QStringLiteral("%1").arg(achado->valor, achado->digitos, 10, QLatin1Char('0'));
        i += nome.size();
    }
    texto = saida;
    return true;
}

} // namespace mascara

// The masks as the database writes them; what the client does not know goes
// to the server.
void TF_eDoc::formatarDataMascara(const QString &Valor, const QString &Mascara, QString &Resultado) {
    const QString mascara = QString(Mascara).replace(QLatin1Char(','), QLatin1Char('.'));
    if (mascara::DataHora(Valor, mascara, Resultado)) return;
    // a timestamp, so that a mask with hours reads the value's time
    Resultado = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
                    ->ExecuteScalar(QStringLiteral("SELECT to_char(to_timestamp($1, 'DD/MM/YYYY HH24:MI:SS'), $2)"),
                                    {Valor, mascara})
                    .toString();
}

void TF_eDoc::formatarNumeroMascara(const QString &Mascara, QString &Resultado, const QVariant &Valor) {
    const QString mascara = QString(Mascara).replace(QLatin1Char(','), QLatin1Char('.')).remove(QStringLiteral("FM"));
    // padded on the left to the mask's length, then trimmed: cut to it
    if (mascara::NumeroFM(mascara, Valor.toString(), Resultado)) {
        Resultado.truncate(mascara.size());
    } else {
        Resultado = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"))
                        ->ExecuteScalar(QStringLiteral("SELECT trim(lpad(to_char(CAST($1 AS numeric), 'FM' || $2), "
                                                       "length($2)))"),
                                        {Valor, mascara})
                        .toString();
    }
    if (Mascara.contains(QLatin1Char(','))) Resultado.replace(QLatin1Char('.'), QLatin1Char(','));
}
