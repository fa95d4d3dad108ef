/*
 * Turns database values into the text, whole cents and bytes that bank files are made of. The
 * Campos conversions bring a QVariant to text, Currency, double or QDate, giving an empty, zero or
 * invalid result for null; the padding and amount functions shape that into fields, and
 * CodificaWindows1252 makes the bytes. The only changeable state is the replaceable clock behind
 * Agora and Hoje.
 */
#include "bankfiles/remittance/RemessaComum.h"

#include "frame/U_Rotinas_Formatacao.h"

#include <cmath>

namespace remessa {

// Pads but does not cut: "12345" at width 3 comes back whole, so callers with a fixed field cut
// first. A sign is treated as a plain character, "-5" at width 4 giving "00-5", which is why
// ValorCentavos pads the absolute value.
QString CompletaZeros(const QString &Texto, int Tamanho) {
    const int falta = Tamanho - int(Texto.size());
    return falta > 0 ? QString(falta, QLatin1Char('0')) + Texto : Texto;
}

QString CompletaEspacos(const QString &Texto, int Tamanho) {
    const int falta = Tamanho - int(Texto.size());
    return falta > 0 ? Texto + QString(falta, QLatin1Char(' ')) : Texto;
}

// Only ASCII letters and digits stay; accented letters are dropped, not replaced, so "São-1"
// becomes "So1".
QString SomenteAlfanumericos(const QString &Texto) {
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto) {
        const ushort u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) r += c;
    }
    return r;
}

QString Primeiros(const QString &Texto, int n) {
    return Texto.left(n);
}

// Accents go last, after cutting and padding, so the field keeps its width only while
// RemoveAcentos replaces one character with one.
QString Texto(const QString &Valor, int Tamanho) {
    return ::RemoveAcentos(CompletaEspacos(Valor.left(Tamanho).toUpper(), Tamanho));
}

qint64 Centavos(const data::Currency &Quantia, qint64 Multiplicador, qint64 Divisor) {
    if (Divisor == 0) return 0;
    // Ten-thousandths × multiplier × 100 / (10000 × divisor), rounded once,
    // half away from zero.
    __int128 numerador = __int128(Quantia.Raw()) * Multiplicador * 100;
    __int128 denominador = __int128(data::Currency::kScale) * Divisor;
    // The sign is set aside because integer division truncates toward zero; adding half the
    // denominator then rounds both signs alike. For 10.075, 10075000 + 5000 over 10000 gives 1008
    // cents, and -10.075 gives -1008.
    const bool negativo = (numerador < 0) != (denominador < 0);
    if (numerador < 0) numerador = -numerador;
    if (denominador < 0) denominador = -denominador;
    const qint64 c = qint64((numerador + denominador / 2) / denominador);
    return negativo ? -c : c;
}

qint64 Centavos(double Quantia, qint64 Multiplicador, qint64 Divisor) {
    // The decimal the double stands for (10.075, not the binary 10.07499...).
    if (!std::isfinite(Quantia)) return 0;
    return Centavos(data::Currency::FromDouble(Quantia), Multiplicador, Divisor);
}

// The minus sign comes on top of the width: -5 at width 4 gives "-0005".
QString ValorCentavos(qint64 Centavos, int Tamanho) {
    const QString digitos = CompletaZeros(QString::number(Centavos < 0 ? -Centavos : Centavos), Tamanho);
    return Centavos < 0 ? QLatin1Char('-') + digitos : digitos;
}

QString Valor(double Quantia, int Tamanho) {
    return ValorCentavos(Centavos(Quantia), Tamanho);
}

// An invalid date is written as 30 December 1899, day zero of a Delphi TDateTime.
QString Data(const QDate &Dia) {
    return Dia.isValid() ? Dia.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("30121899");
}

QString Numero(const QVariant &v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // The limit keeps the conversion to qlonglong within range.
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qlonglong(d));
        // Fifteen significant digits hide the binary tail, so 0.1 + 0.2 is written "0.3".
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    default:
        break;
    }
    const QString s = v.toString();
    // Numeric columns may arrive as text ("15.00"): written as whole numbers.
    // Only a text with a point can be such a number: the others are not parsed.
    if (!s.contains(QLatin1Char('.')) || s.startsWith(QLatin1Char('0'))) return s;
    // Reached only by text with a point and no leading zero: "15.00" becomes "15" and "15.50"
    // stays, while "0.00" has already been returned unchanged.
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (ok && std::floor(d) == d) return QString::number(qlonglong(d));
    return s;
}

// ------------------------------------------------------------ Campos

data::Currency Campos::QuantiaDe(const QVariant &v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<data::Currency>()) return v.value<data::Currency>();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return data::Currency::FromDouble(v.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return data::Currency::FromUnits(v.toLongLong());
    default:
        break;
    }
    data::Currency c;
    // Text that does not parse gives the default amount without an error, so the result cannot
    // tell a bad value from a null one.
    return data::Currency::TryParse(v.toString().trimmed(), c) ? c : data::Currency();
}

data::Currency Campos::Quantia(const QString &nome) const {
    return QuantiaDe(Valor(nome));
}

QString Campos::Texto(const QString &nome) const {
    // The qualification is needed: inside Campos the plain name would find the member Numero,
    // which reads a column by its name.
    return remessa::Numero(Valor(nome));
}

QString Campos::Texto(const char *nome) const {
    return remessa::Numero(Valor(nome));
}

double Campos::NumeroDe(const QVariant &v) {
    if (v.isNull() || !v.isValid()) return 0;
    // A number read as one is taken as it is, without a trip through its text.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toDouble();
    default:
        break;
    }
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok) return d;
    // A second try for types whose text is no number but which QVariant can convert, such as a
    // bool: "true" fails above and gives 1 here.
    const double e = v.toDouble(&ok);
    return ok ? e : 0;
}

double Campos::Numero(const QString &nome) const {
    return NumeroDe(Valor(nome));
}

double Campos::Numero(const char *nome) const {
    return NumeroDe(Valor(nome));
}

QDate Campos::DataDe(const QVariant &v) {
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    // Cutting to ten characters drops a time of day after the date. The compact form further down
    // is matched against the whole text, so nothing may follow its eight digits.
    QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(s, QStringLiteral("yyyyMMdd"));
    return d;
}

QDate Campos::Data(const QString &nome) const {
    return DataDe(Valor(nome));
}

QDate Campos::Data(const char *nome) const {
    return DataDe(Valor(nome));
}

// Keys are stored in upper case; if two differ only in case, the one later in the map's order
// wins.
CamposMapa::CamposMapa(const QVariantMap &m) {
    for (auto it = m.begin(); it != m.end(); ++it)
        m_[it.key().toUpper()] = it.value();
}

// ------------------------------------------------------------ clock

static std::function<QDateTime()> &Relogio() {
    static std::function<QDateTime()> r;
    return r;
}

QDateTime Agora() {
    // An empty function means the system clock, so DefineRelogio with an empty function restores
    // it.
    return Relogio() ? Relogio()() : QDateTime::currentDateTime();
}
QDate Hoje() {
    return Agora().date();
}
void DefineRelogio(std::function<QDateTime()> relogio) {
    Relogio() = std::move(relogio);
}

// ------------------------------------------------------------ Windows-1252

// 0x80..0x9F of the code page; 0 where the code page has no character.
static const ushort k1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QByteArray CodificaWindows1252(const QString &texto) {
    QByteArray r(texto.size(), Qt::Uninitialized);
    char *o = r.data();
    for (QChar c : texto) {
        const ushort u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *o++ = char(u);
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (k1252[i] && k1252[i] == u) {
                b = char(0x80 + i);
                break;
            }
        *o++ = b;
    }
    return r;
}

QString DecodificaWindows1252(const QByteArray &bytes) {
    QString r(bytes.size(), Qt::Uninitialized);
    QChar *o = r.data();
    for (char ch : bytes) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and miss the
        // range test. Bytes with no character decode to U+FFFD, which would encode back as '?'.
        const uchar b = uchar(ch);
        if (b >= 0x80 && b <= 0x9F)
            *o++ = QChar(k1252[b - 0x80] ? k1252[b - 0x80] : 0xFFFD);
        else
            *o++ = QChar(b);
    }
    return r;
}

} // namespace remessa
