// Fields: typed access to the values of the current record, and the number
// and date formats of the screens.
#include "platform/data/DataInternal.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace data {

using namespace internal;

namespace {

// Day zero of dates kept as numbers: AsFloat counts days from here and AsDateTime adds them back,
// so 01/01/1900 is 2.
const QDate kDelphiEpoch(1899, 12, 30);

bool isNumeric(TFieldType t) {
    return t == TFieldType::ftInteger || t == TFieldType::ftLargeint || t == TFieldType::ftFloat ||
           t == TFieldType::ftCurrency || t == TFieldType::ftBCD;
}

// Up to 15 significant digits, ',' for decimals, never an exponent.
QString floatText(double v) {
    if (!std::isfinite(v)) return QString::number(v);
    // A whole number (codes, quantities) reads as its digits.
    if (std::fabs(v) < 1e15 && v == std::trunc(v) && !(v == 0 && std::signbit(v)))
        return QString::number(qint64(v));
    QString s = QString::number(v, 'g', 15);
    if (s.contains('e') || s.contains('E')) {
        // Very small and very large values come out of 'g' with an exponent. 0.0000001 arrives as
        // 1e-07, is rewritten as 0.000000100000000 and is then trimmed to 0.0000001.
        s = QString::number(v, 'f', 15);
        if (s.contains('.')) {
            while (s.endsWith('0')) s.chop(1);
            if (s.endsWith('.')) s.chop(1);
        }
    }
    s.replace('.', ',');
    return s;
}

// Plain numeric text ("-1234.5600", as the server writes wide values) in the
// screens' form ("-1234,56"), digit for digit; false when it is not such text.
bool exactNumberText(const QString &s, QString &out) {
    int point = -1, digits = 0;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == '.' && point < 0) point = i;
        else if (c.isDigit() && c.unicode() < 128) ++digits;
        else if (!(c == '-' && i == 0)) return false;
    }
    if (!digits) return false;
    out = s;
    // Zeros are trimmed only when there is a point: 12.00 becomes 12, while 1200 must keep both of
    // its zeros.
    if (point >= 0) {
        while (out.endsWith('0')) out.chop(1);
        if (out.endsWith('.')) out.chop(1);
        out.replace('.', ',');
    }
    // Trimming turns "-0.00" into "-0" and ".0" into nothing; both show as a plain zero.
    if (out == "-0" || out.isEmpty()) out = "0";
    return true;
}

// "dd/MM/yyyy" (and " HH:mm:ss"), written digit by digit: a grid writes one
// for every date it shows.
QString dateText(const QDate &d, const QTime *t = nullptr) {
    // The digit writer below has room for exactly four year digits, so invalid dates and years
    // outside 1 to 9999 go through Qt's formatting.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return t ? QDateTime(d, *t).toString("dd/MM/yyyy HH:mm:ss") : d.toString("dd/MM/yyyy");
    // The buffer starts uninitialized, so its length must match what is written below: 10
    // characters for the date, 9 more for the space and the clock.
    QString out(t ? 19 : 10, Qt::Uninitialized);
    QChar *o = out.data();
    auto two = [&o](int x) {
        *o++ = QChar('0' + x / 10);
        *o++ = QChar('0' + x % 10);
    };
    two(d.day());
    *o++ = QChar('/');
    two(d.month());
    *o++ = QChar('/');
    two(d.year() / 100);
    two(d.year() % 100);
    if (t) {
        *o++ = QChar(' ');
        two(t->hour());
        *o++ = QChar(':');
        two(t->minute());
        *o++ = QChar(':');
        two(t->second());
    }
    return out;
}

QString dateTimeText(const QDateTime &dt) {
    if (!dt.isValid()) return {};
    const QTime t = dt.time();
    // Exactly midnight shows as a bare date. Milliseconds count in the comparison, so half a
    // second past midnight still shows its clock; rawText keeps to the same rule.
    if (t == QTime(0, 0)) return dateText(dt.date());
    return dateText(dt.date(), &t);
}

QString plainText(TFieldType type, const QVariant &v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (type) {
    case TFieldType::ftFloat: case TFieldType::ftCurrency: case TFieldType::ftBCD: {
        if (IsCurrency(v)) return v.value<Currency>().ToDisplayText();
        QString exact;
        // A number held as text is shown digit for digit, because a double would keep only about
        // 15 of its digits.
        if (v.typeId() == QMetaType::QString && exactNumberText(v.toString(), exact)) return exact;
        return floatText(v.toDouble());
    }
    case TFieldType::ftDate:
        return dateText(v.toDate());
    case TFieldType::ftDateTime:
        return dateTimeText(v.toDateTime());
    case TFieldType::ftBoolean:
        return v.toBool() ? "True" : "False";
    case TFieldType::ftBlob:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

} // namespace

// Turns a number as typed, with ',' for decimals and optional '.' grouping, into plain text with
// '.' for decimals: "1.234,56" gives "1234.56". The output is assigned only on success, so a
// caller's text survives a refusal.
bool ParseNumberText(const QString &text, QString &plain) {
    const QString s = text.trimmed();
    const int n = int(s.size());
    int i = 0;
    QString out;
    out.reserve(n);
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        if (s[i] == '-') out += '-';
        ++i;
    }
    const int comma = int(s.indexOf(','));
    if (comma >= 0 && s.indexOf(',', comma + 1) >= 0) return false;
    const int intEnd = comma >= 0 ? comma : n;
    const int dots = int(s.mid(i, intEnd - i).count('.'));
    // A lone '.' that cannot group thousands (not three digits after it, or
    // a first group of none, more than three or a leading zero) is a decimal
    // point; otherwise every '.' groups three digits.
    const int dot = int(s.indexOf('.', i));
    // Digits between the sign and the first '.'. With no comma, "1.5", "0.125" and "1234.567" read
    // as decimals, the last because its first group has four digits, while "12.345" reads as
    // 12345.
    const int lead0 = dot - i;
    const bool pointDecimal =
        comma < 0 && dots == 1 && (n - 1 - dot != 3 || lead0 < 1 || lead0 > 3 || s[i] == '0');
    int digits = 0, group = -1;   // digits since the last grouping '.', -1 before any
    int lead = 0;                 // digits before the first '.'
    for (; i < intEnd; ++i) {
        const QChar c = s[i];
        if (c == '.') {
            if (pointDecimal) {
                out += '.';
                // Marks the decimal point as taken. With -2 neither the leading count nor the
                // group count grows, and the check of the last group is skipped.
                group = -2;
                continue;
            }
            // The first '.' needs one to three digits before it, not starting with zero; each
            // later one needs exactly three since the previous. "1.23.456" is refused at its
            // second '.', where the group holds two.
            if (group == -1 ? (lead < 1 || lead > 3 || s[i - lead] == '0') : group != 3) return false;
            group = 0;
            continue;
        }
        if (c < '0' || c > '9') return false;
        out += c;
        ++digits;
        if (group == -1) ++lead;
        else if (group >= 0) ++group;
    }
    // The last group has no '.' after it to trigger the check in the loop, so it is checked here:
    // "12.34,5" is refused.
    if (group >= 0 && group != 3) return false;
    if (comma >= 0) {
        out += '.';
        // Only digits may follow the comma, so a '.' there is refused. Either side may be empty as
        // long as the other has digits: "5," gives "5." and ",5" gives ".5".
        for (i = comma + 1; i < n; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            out += s[i];
            ++digits;
        }
    }
    // Catches empty text, a lone sign and a lone comma, which all get past the loops without a
    // digit.
    if (!digits) return false;
    plain = out;
    return true;
}

// Empty text raises like any other text that is not a number, so a caller for whom blank means
// null must test for it first. A number too large for a double raises too.
double ParseNumber(const QString &text) {
    QString plain;
    bool ok = ParseNumberText(text, plain);
    const double x = ok ? plain.toDouble(&ok) : 0;
    if (!ok) throw EDatabaseError(QString("'%1' não é um valor numérico válido").arg(text.trimmed()));
    return x;
}

TField::TField(TDataSet *dataSet, const QString &name, TFieldType type, int size)
    : DisplayLabel(name), dataSet_(dataSet), name_(name), type_(type), size_(size) {}

int TField::Index() const { return index_; }

QVariant TField::Value() const { return dataSet_ ? dataSet_->CurrentValue(this) : QVariant(); }

// A field with no data set reads as an empty variant but refuses to be written, since there is no
// record to take the value.
void TField::SetValue(const QVariant &v) {
    if (!dataSet_) throw EDatabaseError(QString("O campo '%1' não pertence a um conjunto de dados").arg(name_));
    dataSet_->SetFieldValue(this, v);
}

QVariant TField::OldValue() const { return dataSet_ ? dataSet_->CurrentOldValue(this) : QVariant(); }

bool TField::IsNull() const {
    // Straight from the server's text: NULL, or an empty text (which reads as
    // null or as an empty string); bytea goes the long way.
    const char *raw = nullptr;
    int len = 0;
    if (dataSet_ && !Calculated && type_ != TFieldType::ftBlob && dataSet_->RawCurrent(this, raw, len))
        return !raw || len == 0;
    const QVariant v = Value();
    // The general path also counts an empty text as null, so both paths give the same answer. A
    // text of blanks is not null.
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

void TField::Clear() { SetValue(QVariant()); }

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Most of the ERP's texts are plain ASCII: widening them is cheaper than
// decoding UTF-8.
bool isAscii(const char *v, int len) {
    // Every byte is OR-ed into one word, eight at a time, and the top bits are tested once at the
    // end: a byte of 0x80 or more leaves its top bit set. The copy through memcpy allows text at
    // any alignment.
    quint64 bits = 0;
    int i = 0;
    for (; i + 8 <= len; i += 8) {
        quint64 w;
        std::memcpy(&w, v + i, 8);
        bits |= w;
    }
    // The remaining bytes gather in the lowest byte of the word, which the mask covers as well.
    for (; i < len; ++i) bits |= quint8(v[i]);
    return (bits & 0x8080808080808080ULL) == 0;
}

// AsString straight from the server's text where the two agree; false sends
// the value through the general conversion.
bool rawText(TFieldType type, const char *v, int len, QString &out) {
    switch (type) {
    case TFieldType::ftString: case TFieldType::ftMemo: case TFieldType::ftUnknown:
        out = isAscii(v, len) ? QString::fromLatin1(v, len) : QString::fromUtf8(v, len);
        return true;
    case TFieldType::ftInteger: case TFieldType::ftLargeint:
        out = QString::fromLatin1(v, len);
        return true;
    case TFieldType::ftFloat: case TFieldType::ftBCD: {
        // "-1234.5600" -> "-1234,56", checked and copied in one pass;
        // exponents and long mantissas go the long way
        int end = len, point = -1, sig = 0;
        // Filled to the full length in the loop and shortened once the trailing zeros are known. A
        // refusal can leave it half written, so callers use it only when the result is true.
        out = QString(len, Qt::Uninitialized);
        QChar *o = out.data();
        for (int i = 0; i < len; ++i) {
            const char c = v[i];
            if (c == '.') point = i;
            else if (isDigit(c)) ++sig;
            else if (!(c == '-' && i == 0)) return false;
            o[i] = QChar(c == '.' ? ',' : c);
        }
        // Leading zeros are counted too, so the limit can only send more values than needed to the
        // general conversion, never fewer.
        if (sig > 15) return false;
        if (point >= 0) {
            while (end > point + 1 && v[end - 1] == '0') --end;
            if (end == point + 1) end = point;
        }
        // "-0" and "-0.00" both end here after trimming and lose the sign, as in exactNumberText.
        // "-0.05" keeps its decimals and its sign.
        if (end == 2 && v[0] == '-' && v[1] == '0') {
            out = QStringLiteral("0");
            return true;
        }
        out.truncate(end);
        return true;
    }
    case TFieldType::ftDate: case TFieldType::ftDateTime: {
        // The length is tested first so that positions 4 and 7 exist. A five-digit year moves the
        // dashes and is left to the general conversion, as is a plain date with anything after its
        // ten characters.
        if (len < 10 || v[4] != '-' || v[7] != '-' || (len > 10 && type == TFieldType::ftDate)) return false;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            if (!isDigit(v[i])) return false;
        bool withTime = false;
        if (type == TFieldType::ftDateTime && len >= 19) {
            if (v[10] != ' ' || v[13] != ':' || v[16] != ':') return false;
            for (int i = 11; i < 19; ++i)
                if (i != 13 && i != 16 && !isDigit(v[i])) return false;
            // Midnight drops the clock, so "2024-03-09 00:00:00" reads "09/03/2024", as
            // dateTimeText would write it.
            withTime = std::memcmp(v + 11, "00:00:00", 8) != 0;
            // A zero clock with a fraction, such as 00:00:00.5, is not midnight for dateTimeText,
            // which would show the time. Only a fraction of zeros may be answered here.
            if (!withTime && len > 19 && v[19] == '.') {
                for (int i = 20; i < len && isDigit(v[i]); ++i)
                    if (v[i] != '0') return false;
            }
        } else if (type == TFieldType::ftDateTime && len != 10) {
            // Between 11 and 18 characters the clock is incomplete, so the positions checked above
            // cannot be relied on.
            return false;
        }
        // Picks the characters by position to turn year-month-day around: "2024-03-09" becomes
        // "09/03/2024".
        const char date[10] = {v[8], v[9], '/', v[5], v[6], '/', v[0], v[1], v[2], v[3]};
        out = QString(withTime ? 19 : 10, Qt::Uninitialized);
        QChar *o = out.data();
        for (int i = 0; i < 10; ++i) o[i] = QChar(date[i]);
        if (withTime) {
            o[10] = QChar(' ');
            for (int i = 11; i < 19; ++i) o[i] = QChar(v[i]);
        }
        return true;
    }
    case TFieldType::ftBoolean:
        out = len > 0 && (v[0] == 't' || v[0] == '1') ? QStringLiteral("True") : QStringLiteral("False");
        return true;
    default:
        // Money and blobs are among the types left to plainText, which writes money through its
        // own display text and decodes blobs as UTF-8.
        return false;
    }
}

} // namespace

// Answers from the server's text when RawCurrent delivers one and rawText accepts it, and converts
// Value() otherwise. A null pointer from RawCurrent means NULL and gives an empty string.
// Calculated fields skip the attempt.
QString TField::AsString() const {
    const char *v = nullptr;
    int len = 0;
    if (dataSet_ && !Calculated && dataSet_->RawCurrent(this, v, len)) {
        if (!v) return {};
        QString out;
        if (rawText(type_, v, len, out)) return out;
    }
    return plainText(type_, Value());
}
void TField::SetAsString(const QString &v) { SetValue(v); }

// False means there is no server text to use and the caller must go through Value(). True with a
// view of null data means NULL, which differs from an empty text, whose data pointer is set. The
// view owns nothing: it is good only while the bytes RawCurrent gave stay in place.
bool TField::RawText(QByteArrayView &text) const {
    const char *v = nullptr;
    int len = 0;
    if (!dataSet_ || Calculated || type_ == TFieldType::ftBlob || !dataSet_->RawCurrent(this, v, len)) return false;
    text = v ? QByteArrayView(v, len) : QByteArrayView();
    return true;
}

double TField::AsFloat() const {
    // A number straight from the server's text when all of it reads as one.
    const char *raw = nullptr;
    int len = 0;
    if (isNumeric(type_) && dataSet_ && !Calculated && dataSet_->RawCurrent(this, raw, len)) {
        if (!raw) return 0;
        double x = 0;
        // from_chars ignores the locale and reads '.' as the decimal point, as the server writes
        // it. It can stop early without an error, hence the check that the whole text was used.
        const auto r = std::from_chars(raw, raw + len, x);
        if (r.ec == std::errc() && r.ptr == raw + len) return x;
    }
    const QVariant v = Value();
    if (!v.isValid() || v.isNull()) return 0;
    switch (v.typeId()) {
    case QMetaType::QString:
        return ParseNumber(v.toString());
    case QMetaType::QDate:
        return double(kDelphiEpoch.daysTo(v.toDate()));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // The clock becomes a fraction of the day: noon on 01/01/1900 is 2.5.
        return double(kDelphiEpoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    default:
        return v.toDouble();
    }
}
void TField::SetAsFloat(double v) { SetValue(v); }

// Keeps amounts exact where it can: server text of a numeric column is parsed without a double in
// between, and so are whole numbers and texts. Only floating values, dates and the remaining types
// pass through a double. NULL and blank text give zero.
Currency TField::AsCurrency() const {
    const char *raw = nullptr;
    int len = 0;
    if (dataSet_ && !Calculated && dataSet_->RawCurrent(this, raw, len)) {
        if (!raw) return {};
        Currency c;
        // Text that ParseCurrencyText does not accept is no error yet; the value is then read the
        // general way below.
        if (isNumeric(type_) && ParseCurrencyText(raw, len, c)) return c;
    }
    const QVariant v = Value();
    if (!v.isValid() || v.isNull()) return {};
    if (IsCurrency(v)) return v.value<Currency>();
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float:
        return Currency::FromDouble(v.toDouble());
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return Currency::FromUnits(v.toLongLong());
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return {};
        QString plain;
        // Screen text such as "1.234,56" is first brought to "1234.56". Text that ParseNumberText
        // refuses goes to Parse unchanged, which has the last word on it.
        return Currency::Parse(ParseNumberText(s, plain) ? plain : s);
    }
    default:
        return Currency::FromDouble(AsFloat());
    }
}
void TField::SetAsCurrency(Currency v) { SetValue(CurrencyVariant(v)); }

qlonglong TField::AsLargeInt() const {
    // Integer columns straight from the server's text.
    const char *raw = nullptr;
    int len = 0;
    if ((type_ == TFieldType::ftInteger || type_ == TFieldType::ftLargeint) && dataSet_ && !Calculated &&
        dataSet_->RawCurrent(this, raw, len)) {
        if (!raw) return 0;
        qlonglong x = 0;
        const auto r = std::from_chars(raw, raw + len, x);
        // A partial read, such as the 12 of "12.5", must not pass as the whole value.
        if (r.ec == std::errc() && r.ptr == raw + len) return x;
    }
    const QVariant v = Value();
    if (!v.isValid() || v.isNull()) return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
        // Rounds to the nearest whole number: 2.6 reads as 3, not 2.
        return qRound64(v.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        // No grouping or decimals are understood here: "1.000" raises, while AsFloat reads that
        // same text as 1000. Empty text raises as well.
        const qlonglong x = v.toString().trimmed().toLongLong(&ok);
        if (!ok) throw EDatabaseError(QString("'%1' não é um valor inteiro válido").arg(v.toString()));
        return x;
    }
    case QMetaType::QDate: case QMetaType::QDateTime:
        // The day count with the clock cut off: noon on 01/01/1900 is 2.5 as a number and 2 here.
        return qlonglong(AsFloat());
    default:
        return v.toLongLong();
    }
}
// A key past the 32-bit range read as an integer would name another record:
// refused, AsLargeInt reads it.
int TField::AsInteger() const {
    const qlonglong v = AsLargeInt();
    if (v < INT_MIN || v > INT_MAX)
        throw EDatabaseError(QString("O valor %1 do campo '%2' não cabe em um número inteiro").arg(v).arg(name_));
    return int(v);
}
void TField::SetAsInteger(int v) { SetValue(v); }

QDateTime TField::AsDateTime() const {
    const QVariant v = Value();
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        for (const char *f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss",
                              "yyyy-MM-dd"}) {
            // A format must match the whole text, so a date with a clock is never cut down to a
            // bare date. Text that fits none of the five, empty text included, raises below.
            const QDateTime dt = QDateTime::fromString(s, f);
            if (dt.isValid()) return dt;
        }
        throw EDatabaseError(QString("'%1' não é uma data válida").arg(s));
    }
    default: {
        const double x = v.toDouble();
        // Rounding down, not towards zero, keeps the clock positive for days before day zero:
        // -0.25 is day -1 plus 0.75, which is 18:00 on 29/12/1899. AsFloat turns that moment back
        // into -0.25.
        const double day = std::floor(x);
        return QDateTime(kDelphiEpoch.addDays(qint64(day)), QTime(0, 0)).addMSecs(qRound64((x - day) * 86400000.0));
    }
    }
}
// An invalid date is stored as null, so clearing a date needs no separate call.
void TField::SetAsDateTime(const QDateTime &v) { SetValue(v.isValid() ? QVariant(v) : QVariant()); }

bool TField::AsBoolean() const {
    const QVariant v = Value();
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toUpper();
        // Yes-words in Portuguese and English, in either case. Other text, "N" and the empty
        // string included, is false rather than an error.
        return s == "TRUE" || s == "T" || s == "S" || s == "SIM" || s == "1" || s == "Y";
    }
    return v.toBool();
}

QByteArray TField::AsBytes() const {
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QString) return v.toString().toUtf8();
    return v.toByteArray();
}
// An empty array is stored as null, so a value set as empty cannot be told from one that was
// cleared.
void TField::SetAsBytes(const QByteArray &v) { SetValue(v.isEmpty() ? QVariant() : QVariant(v)); }

bool TField::Modified() const { return dataSet_ && dataSet_->FieldChanged(this); }

// Formats a value by this field's type and DisplayFormat without reading a record, so it serves
// DisplayText and DisplayTextAt alike. displayFromText must give the same text for any value it
// accepts, so a change here has to be matched there.
QString TField::FormatValue(const QVariant &v) const {
    if (!v.isValid() || v.isNull()) return {};
    if (isNumeric(type_)) {
        if (!DisplayFormat.isEmpty()) return FormatFloat(DisplayFormat, v.toDouble());
        // Money without a format of its own is grouped and shown with two decimals: 1234.5 becomes
        // "1.234,50".
        if (type_ == TFieldType::ftCurrency) return FormatFloat("#,##0.00", v.toDouble());
        return plainText(type_, v);
    }
    if ((type_ == TFieldType::ftDate || type_ == TFieldType::ftDateTime) && !DisplayFormat.isEmpty()) {
        // A bare date is given midnight, so a format that asks for hours prints zeros.
        const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        return FormatDateTime(DisplayFormat, dt);
    }
    if (type_ == TFieldType::ftBlob) return "(BLOB)";
    return plainText(type_, v);
}

namespace {

// The text a grid or an edit shows for a value, straight from the server's
// text where that reads the same as the value formatted; false: the long way.
bool displayFromText(const TField &f, const char *v, int len, QString &out) {
    // An empty text may stand for null or for an empty string; that choice belongs to the general
    // path.
    if (len <= 0) return false;
    const TFieldType type = f.DataType();
    switch (type) {
    case TFieldType::ftString: case TFieldType::ftMemo:
        return rawText(type, v, len, out);
    case TFieldType::ftInteger: case TFieldType::ftLargeint: case TFieldType::ftFloat: case TFieldType::ftBCD:
        // A refusal here, for instance of a number with more than 15 digits, sends the caller to
        // FormatValue, which applies the same format to the value.
        if (!f.DisplayFormat.isEmpty()) return FormatNumberText(f.DisplayFormat, v, len, out);
        // a whole number of up to 15 digits reads as its digits either way
        if ((type == TFieldType::ftInteger || type == TFieldType::ftLargeint) && len > 15) return false;
        return rawText(type, v, len, out);
    case TFieldType::ftDate: case TFieldType::ftDateTime:
        // A custom date format needs the parsed date, so only dates without one are answered from
        // the text.
        return f.DisplayFormat.isEmpty() && rawText(type, v, len, out);
    default:
        return false;
    }
}

} // namespace

QString TField::DisplayText() const {
    const char *v = nullptr;
    int len = 0;
    if (dataSet_ && !Calculated && type_ != TFieldType::ftBlob && dataSet_->RawCurrent(this, v, len)) {
        if (!v) return {};
        QString out;
        if (displayFromText(*this, v, len, out)) return out;
    }
    return FormatValue(Value());
}

QVariant TField::ValueAt(int row) const {
    if (!dataSet_ || index_ < 0) return {};
    return dataSet_->RowValue(row, index_);
}

QString TField::DisplayTextAt(int row) const {
    const char *v = nullptr;
    int len = 0;
    // Works on a given row instead of the current record, so a grid can paint its rows through it.
    // The index test keeps out fields that hold no place in the data set.
    if (dataSet_ && index_ >= 0 && TDataSetImpl::RawAt(*dataSet_, row, this, v, len)) {
        if (!v) return {};
        QString out;
        if (displayFromText(*this, v, len, out)) return out;
    }
    return FormatValue(ValueAt(row));
}

// ---------------------------------------------------------------- formats

namespace {

// Splits a format into its sections (positive;negative;zero), quotes kept.
QStringList sections(const QString &fmt) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : fmt) {
        // Inside quotes a ';' is plain text and the other kind of quote opens nothing. The quotes
        // stay in the section because readSection needs them to tell literals from placeholders.
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            cur += c;
        } else if (c == ';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Added even when empty, so there is at least one section and callers can take the first
    // without a check.
    out << cur;
    return out;
}

// The value's shortest decimal text rounded to `decimals` places, half to
// even, as amounts are rounded to cents for the bank files: the screen, the
// report and the file show one and the same figure (10,075 is "10,08"
// everywhere, never "10,07" from the binary value just below it).
// `s` is the shortest text of a value's magnitude ("1234.5", "0.001", "7").
QString roundedText(const QString &s, int decimals) {
    const int dot = int(s.indexOf('.'));
    QString ip = dot < 0 ? s : s.left(dot), fp = dot < 0 ? QString() : s.mid(dot + 1);
    bool up = false;
    if (fp.size() > decimals) {
        const QString rest = fp.mid(decimals);
        fp.truncate(decimals);
        if (rest[0] > '5') {
            up = true;
        } else if (rest[0] == '5') {
            bool beyond = false;
            for (int i = 1; i < rest.size(); ++i)
                if (rest[i] != '0') beyond = true;
            // On an exact half the last kept digit decides. For two places 10.075 keeps 10.07,
            // whose 7 is odd, and goes up to 10.08, while 10.065 stays at 10.06. With no decimals
            // the units digit decides.
            const QChar last = decimals > 0 ? fp.back() : ip.back();
            up = beyond || (last.digitValue() % 2 == 1);
        }
    }
    while (fp.size() < decimals) fp += '0';
    QString digits = ip + fp;
    if (up) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        // The carry ran through nothing but nines: 9.995 at two places has the digits 999, which
        // become 1000, and the point is put back to give 10.00.
        if (i < 0) digits.prepend('1');
        else digits[i] = QChar(digits[i].unicode() + 1);
    }
    if (decimals == 0) return digits;
    return digits.left(digits.size() - decimals) + '.' + digits.right(decimals);
}

QString roundedDecimal(double value, int decimals) {
    // The shortest text that reads back as the same double, so 10.075 is rounded as those digits
    // and not as its longer binary expansion. The sign is dropped here; FormatFloat puts it back.
    return roundedText(QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest), decimals);
}

// A section of a number format read once: its literal text around the
// digit placeholders, and what the placeholders ask for.
struct Section {
    bool digits = false;        // has a placeholder; otherwise only `before` shows
    QString before, after;
    bool thousands = false;
    int minInt = 0, minDec = 0, maxDec = 0;
    bool empty = true;          // the section's text was empty
};

Section readSection(const QString &sec) {
    // Literal text before the first and after the last digit placeholder. A
    // comma anywhere outside quotes only turns the thousands separator on.
    Section out;
    // An empty section falls back to the first one. A section of just a pair of quotes is not
    // empty: it has no placeholder and shows nothing.
    out.empty = sec.isEmpty();
    int first = -1, last = -1;
    {
        QChar quote;
        for (int i = 0; i < sec.size(); ++i) {
            const QChar c = sec[i];
            // Quoted characters are never placeholders, so a quoted "Lote 0" before a '#' leaves
            // the '#' as the first one.
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                continue;
            }
            if (c == '"' || c == '\'') { quote = c; continue; }
            if (c == ',') out.thousands = true;
            if (c == '0' || c == '#') {
                if (first < 0) first = i;
                last = i;
            }
        }
    }
    // Strips the quotes and the unquoted commas, which have already done their work as the
    // thousands switch. A comma inside quotes is kept.
    auto literal = [](const QString &s) {
        QString text;
        QChar quote;
        for (QChar c : s) {
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                else text += c;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c != ',') {
                text += c;
            }
        }
        return text;
    };
    if (first < 0) {
        // Without a placeholder the section is fixed text, shown whatever the value: a quoted dash
        // as third section shows zeros as "-".
        out.before = literal(sec);
        return out;
    }
    out.digits = true;
    out.before = literal(sec.left(first));
    out.after = literal(sec.mid(last + 1));
    const QString body = sec.mid(first, last - first + 1);
    // A decimal point just after the last placeholder ("0.") belongs to the body.
    const int point = int(body.indexOf('.'));
    const QString intPart = point < 0 ? body : body.left(point);
    const QString decPart = point < 0 ? QString() : body.mid(point + 1);
    // A '0' demands a digit and a '#' only allows one: "#,##0.00" asks for at least one whole
    // digit and exactly two decimals, "0.##" for none to two decimals.
    out.minInt = int(intPart.count('0'));
    out.minDec = int(decPart.count('0'));
    out.maxDec = int(decPart.count('0') + decPart.count('#'));
    return out;
}

// The section with the magnitude's digits rounded to its decimals ("1234.50").
QString formatDigits(const Section &sec, const QString &digits) {
    QString ip = digits, dp;
    const int dot = int(digits.indexOf('.'));
    if (dot >= 0) {
        ip = digits.left(dot);
        dp = digits.mid(dot + 1);
    }
    while (dp.size() > sec.minDec && dp.endsWith('0')) dp.chop(1);
    // Without a '0' before the point a zero whole part disappears: "#.00" shows 0.5 as ",50".
    if (ip == "0" && sec.minInt == 0) ip.clear();
    while (ip.size() < sec.minInt) ip.prepend('0');
    const int n = int(ip.size());
    QString out;
    out.reserve(sec.before.size() + n + n / 3 + 1 + dp.size() + sec.after.size());
    out += sec.before;
    if (sec.thousands && n > 3) {
        for (int i = 0; i < n; ++i) {
            // Counted from the right: with seven digits the separators fall before positions 1 and
            // 4, giving 1.234.567.
            if (i > 0 && (n - i) % 3 == 0) out += '.';
            out += ip[i];
        }
    } else {
        out += ip;
    }
    // When no decimals are left the comma goes too: "0.##" shows 2.00 as "2".
    if (!dp.isEmpty()) {
        out += ',';
        out += dp;
    }
    out += sec.after;
    return out;
}

QString formatSection(const Section &sec, double value) {
    if (!sec.digits) return sec.before;
    // Infinities and NaN have no digits to round and pass through as Qt writes them.
    return formatDigits(sec, std::isfinite(value) ? roundedDecimal(value, sec.maxDec)
                                                  : QString::number(std::fabs(value)));
}

// A format's sections (positive;negative;zero), each read once: screens
// format every cell of a grid with one of a handful of formats.
struct Format {
    std::vector<Section> sections;
};

const Format &readFormat(const QString &format) {
    // One cache per thread, so no lock is needed. The reference returned points into it and may be
    // lost once another format is read, so callers must finish with it before the next call.
    static thread_local QHash<QString, Format> known;
    // A grid asks for its columns' few formats over and over: the last one
    // asked is known without hashing it. Its text is held, so a format at
    // the same address and of the same length is that very text.
    static thread_local QString lastText;
    static thread_local const Format *last = nullptr;
    if (last && format.constData() == lastText.constData() && format.size() == lastText.size()) return *last;
    auto it = known.constFind(format);
    if (it == known.constEnd()) {
        if (known.size() > 256) known.clear();   // formats built at run time do not pile up
        Format f;
        for (const QString &sec : sections(format)) f.sections.push_back(readSection(sec));
        it = known.insert(format, std::move(f));
    }
    // Set again after each lookup or insertion, because clearing or growing the table can move its
    // entries and leave the earlier pointer dangling.
    last = &*it;
    lastText = format;
    return *last;
}

} // namespace

namespace {

// A negative that rounds to zero shows without the sign.
void signFor(QString &s, bool negative) {
    bool nonZero = false;
    for (QChar c : s)
        if (c.isDigit() && c != '0') nonZero = true;
    // The sign goes in front of the literal text as well: with the format "R$ 0.00", -1 shows as
    // "-R$ 1,00".
    if (negative && nonZero) s.prepend('-');
}

} // namespace

QString FormatFloat(const QString &format, double value) {
    if (format.isEmpty()) return floatText(value);
    const std::vector<Section> &secs = readFormat(format).sections;
    // The zero section is chosen on the value before rounding: 0.001 under "0.00" still uses the
    // first section.
    if (value == 0 && secs.size() >= 3 && !secs[2].empty) return formatSection(secs[2], 0);
    // A negative section gets the magnitude and writes its own sign: "0.00;(0.00)" shows -5 as
    // "(5,00)". When it is absent or empty, the first section is used and the minus is added
    // afterwards.
    if (value < 0 && secs.size() >= 2 && !secs[1].empty) return formatSection(secs[1], value);
    QString s = formatSection(secs[0], value);
    signFor(s, value < 0);
    return s;
}

namespace internal {

// The same for a number as the server writes it ("-1234.50"), without a
// double in between: up to 15 significant digits a double keeps exactly,
// so its shortest text is these very digits and the figure is the same.
// False for anything else (an exponent, more digits, not a number).
bool FormatNumberText(const QString &format, const char *v, int len, QString &out) {
    if (format.isEmpty() || len <= 0) return false;
    const bool negative = v[0] == '-';
    int i = negative ? 1 : 0, point = -1, sig = 0;
    bool started = false;
    for (int k = i; k < len; ++k) {
        const char c = v[k];
        if (c == '.' && point < 0) {
            point = k;
            continue;
        }
        if (c < '0' || c > '9') return false;
        // Leading zeros carry no precision and are not counted: 0.00123 has three significant
        // digits.
        if (c != '0') started = true;
        if (started) ++sig;
    }
    // Besides long numbers this refuses a lone sign and a lone point, with or without a sign, none
    // of which holds a digit.
    if (sig > 15 || len == i || (point == i && len == i + 1)) return false;
    // the magnitude's shortest text: no leading zeros, no trailing decimal zeros
    int intFrom = i, intTo = point < 0 ? len : point;
    while (intFrom < intTo - 1 && v[intFrom] == '0') ++intFrom;
    int decFrom = point < 0 ? len : point + 1, decTo = len;
    while (decTo > decFrom && v[decTo - 1] == '0') --decTo;
    const bool zero = !started;
    const std::vector<Section> &secs = readFormat(format).sections;
    // Must pick the same section as FormatFloat, or a cell would change its look depending on
    // which path formatted it.
    const Section &sec = zero && secs.size() >= 3 && !secs[2].empty               ? secs[2]
                         : negative && !zero && secs.size() >= 2 && !secs[1].empty ? secs[1]
                                                                                   : secs[0];
    // Sections other than the first carry their own sign; compared by address, since two sections
    // may hold the same text.
    const bool ownSign = &sec != &secs[0];
    if (!sec.digits) {
        out = sec.before;
        if (!ownSign) signFor(out, negative && !zero);
        return true;
    }
    // Keeps the fixed buffers large enough. At most 15 whole digits, 30 decimals and one carry go
    // into digits[96]; text[160] takes at most 30 whole digits, 9 separators, a comma and 30
    // decimals.
    if (sec.maxDec > 30 || sec.minInt > 30) return false;
    // The digits rounded to the section's decimals, half to even, as
    // FormatFloat rounds the same digits: whole part, then decimals.
    char digits[96];
    int n = 0;
    // A text such as ".5" has no whole part. The zero gives the rounding a units digit to look at
    // and the carry a place to land.
    if (intFrom == intTo) digits[n++] = '0';
    for (int k = intFrom; k < intTo; ++k) digits[n++] = v[k];
    const int whole = n;
    const int decimals = decTo - decFrom;
    bool up = false;
    for (int k = 0; k < std::min(decimals, sec.maxDec); ++k) digits[n++] = v[decFrom + k];
    if (decimals > sec.maxDec) {
        const char first = v[decFrom + sec.maxDec];
        bool beyond = false;
        for (int k = decFrom + sec.maxDec + 1; k < decTo; ++k)
            if (v[k] != '0') beyond = true;
        // The digit at n - 1 is the last one kept, as in roundedText. With no decimals asked for
        // it is the units digit, so 2.5 gives 2 and 3.5 gives 4.
        up = first > '5' || (first == '5' && (beyond || (digits[n - 1] - '0') % 2 == 1));
    }
    while (n < whole + sec.maxDec) digits[n++] = '0';
    int lead = 0;   // a carry past the first digit writes a '1' in front
    if (up) {
        int k = n - 1;
        while (k >= 0 && digits[k] == '9') digits[k--] = '0';
        if (k < 0) {
            // All kept digits were nines: 9.99 at one decimal holds 99, turns to 00 and is shifted
            // to 100. The extra whole digit counted in lead puts the comma after 10, for "10,0".
            std::memmove(digits + 1, digits, size_t(n));
            digits[0] = '1';
            ++n;
            lead = 1;
        } else {
            ++digits[k];
        }
    }
    const char *ip = digits;
    int ipLen = whole + lead;
    int dpLen = sec.maxDec;
    while (dpLen > sec.minDec && digits[ipLen + dpLen - 1] == '0') --dpLen;
    // Only the length is set to zero; the '0' itself stays in the buffer, and the copying of the
    // decimals below has to step over it.
    if (ipLen == 1 && ip[0] == '0' && sec.minInt == 0) ipLen = 0;
    // Zeros needed to reach the section's minimum: "0000" shows 42 with two in front, "0042". The
    // separators are counted over the padded width, as formatDigits does.
    const int pad = std::max(0, sec.minInt - ipLen);
    char text[160];
    int t = 0;
    const int width = pad + ipLen;
    for (int k = 0; k < width; ++k) {
        if (sec.thousands && width > 3 && k > 0 && (width - k) % 3 == 0) text[t++] = '.';
        text[t++] = k < pad ? '0' : ip[k - pad];
    }
    if (dpLen > 0) {
        text[t++] = ',';
        // The decimals follow the whole digits, carry included. When a lone zero was hidden they
        // still start at position 1, not 0.
        for (int k = 0; k < dpLen; ++k) text[t++] = ip[ipLen == 0 ? 1 + k : ipLen + k];
    }
    out.clear();
    out.reserve(sec.before.size() + t + sec.after.size() + 1);
    out += sec.before;
    out += QLatin1StringView(text, t);
    out += sec.after;
    if (!ownSign) signFor(out, negative && !zero);
    return true;
}

} // namespace internal

QString FormatDateTime(const QString &format, const QDateTime &value) {
    if (!value.isValid()) return {};
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    // Tells minutes from months: set by an hour, cleared by a year, month or day.
    bool afterHour = false;
    const int n = int(format.size());
    int i = 0;
    // Measures how often a letter repeats from the current position, in either case, without
    // moving on. The step forward comes at the end of the loop.
    auto run = [&](QChar c) {
        int j = i;
        while (j < n && format[j].toLower() == c) ++j;
        return j - i;
    };
    while (i < n) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == '"' || c == '\'') {
            int j = format.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the format as literal text.
            if (j < 0) j = n;
            out += format.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        // Tested before the single letters, otherwise the 'm' in it would be read as a month or a
        // minute.
        if (format.mid(i, 5).compare("am/pm", Qt::CaseInsensitive) == 0) {
            out += time.hour() < 12 ? "am" : "pm";
            i += 5;
            continue;
        }
        int k = 0;
        switch (lc.unicode()) {
        case 'y':
            k = run('y');
            // One or two letters give the year's last two digits, three or more the full year:
            // 2024 is "24" or "2024".
            out += k <= 2 ? QString("%1").arg(date.year() % 100, 2, 10, QChar('0'))
                          : QString("%1").arg(date.year(), 4, 10, QChar('0'));
            afterHour = false;
            break;
        case 'm':
            k = run('m');
            // In "dd/mm/yyyy hh:mm" the first "mm" is the month and the second, coming after the
            // hour, the minutes. Three or more letters mean a month name even after an hour.
            if (afterHour && k <= 2) {
                out += k == 1 ? QString::number(time.minute()) : QString("%1").arg(time.minute(), 2, 10, QChar('0'));
            } else if (k == 1) {
                out += QString::number(date.month());
            } else if (k == 2) {
                out += QString("%1").arg(date.month(), 2, 10, QChar('0'));
            } else if (k == 3) {
                out += br.monthName(date.month(), QLocale::ShortFormat);
            } else {
                out += br.monthName(date.month(), QLocale::LongFormat);
            }
            afterHour = false;
            break;
        case 'd':
            k = run('d');
            if (k == 1) out += QString::number(date.day());
            else if (k == 2) out += QString("%1").arg(date.day(), 2, 10, QChar('0'));
            else if (k == 3) out += br.dayName(date.dayOfWeek(), QLocale::ShortFormat);
            else if (k == 4) out += br.dayName(date.dayOfWeek(), QLocale::LongFormat);
            else out += date.toString("dd/MM/yyyy");
            afterHour = false;
            break;
        case 'h':
            k = run('h');
            out += k == 1 ? QString::number(time.hour()) : QString("%1").arg(time.hour(), 2, 10, QChar('0'));
            afterHour = true;
            break;
        // Minutes wherever it stands, for formats in which 'm' would be read as the month.
        case 'n':
            k = run('n');
            out += k == 1 ? QString::number(time.minute()) : QString("%1").arg(time.minute(), 2, 10, QChar('0'));
            break;
        case 's':
            k = run('s');
            out += k == 1 ? QString::number(time.second()) : QString("%1").arg(time.second(), 2, 10, QChar('0'));
            break;
        case 'z':
            k = run('z');
            out += k == 1 ? QString::number(time.msec()) : QString("%1").arg(time.msec(), 3, 10, QChar('0'));
            break;
        case 'c':
            k = 1;
            // The general form: the date, and the clock unless it is midnight. Each 'c' counts by
            // itself.
            out += dateTimeText(value);
            break;
        default:
            // Separators and other characters are copied as they stand and leave afterHour alone,
            // so the ':' in "hh:mm" does not turn the minutes into a month.
            k = 1;
            out += c;
        }
        i += k;
    }
    return out;
}

} // namespace data
