// Statement text: the parameter parser and the parameter list.
#include "platform/data/DataInternal.h"

namespace data {

namespace {

bool identStart(QChar c) { return c.isLetter() || c == '_'; }
bool identChar(QChar c) { return c.isLetterOrNumber() || c == '_'; }

// Length of a dollar-quote tag ("$$" or "$tag$") starting at i, 0 when none.
int dollarTag(const QString &s, int i) {
    const int n = s.size();
    if (i > 0 && (identChar(s[i - 1]) || s[i - 1] == '$')) return 0;
    int j = i + 1;
    if (j < n && s[j] == '$') return 2;
    // A tag cannot start with a digit, so "$1" gives 0 and stays code. For "$tag$" at i = 0, j
    // stops at 4 and the result is 5, both dollars included.
    if (j >= n || !identStart(s[j])) return 0;
    while (j < n && identChar(s[j])) ++j;
    return j < n && s[j] == '$' ? j - i + 1 : 0;
}

// Walks the text: calls onCode(i) for characters outside quotes and comments,
// onOther(from, to) for quoted and commented stretches. Returns nothing.
template <typename Code, typename Other>
void scan(const QString &s, Code onCode, Other onOther) {
    // Each branch that recognises a stretch sets end to one past it; -1 means plain code. onCode
    // must return more than i, or the loop would not finish.
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        int end = -1;
        if (c == '\'') {
            // Backslash escapes count only in E'...' strings, and the E must stand alone: in
            // "nome'" the e ends a name. Elsewhere '\' is a complete string.
            const bool escapes = i > 0 && (s[i - 1] == 'E' || s[i - 1] == 'e') && (i < 2 || !identChar(s[i - 2]));
            int j = i + 1;
            while (j < n) {
                if (escapes && s[j] == '\\') { j += 2; continue; }
                if (s[j] == '\'') {
                    if (j + 1 < n && s[j + 1] == '\'') { j += 2; continue; }
                    break;
                }
                ++j;
            }
            // After a backslash as the last character j is n + 1; the limit makes an unclosed
            // string end with the text.
            end = std::min(j + 1, n);
        } else if (c == '"') {
            int j = s.indexOf('"', i + 1);
            end = j < 0 ? n : j + 1;
        } else if (c == '-' && next == '-') {
            int j = s.indexOf('\n', i);
            end = j < 0 ? n : j;
        } else if (c == '/' && next == '*') {
            int depth = 1, j = i + 2;
            while (j < n && depth > 0) {
                if (s[j] == '/' && j + 1 < n && s[j + 1] == '*') { ++depth; j += 2; }
                else if (s[j] == '*' && j + 1 < n && s[j + 1] == '/') { --depth; j += 2; }
                else ++j;
            }
            end = j;
        } else if (c == '$') {
            const int t = dollarTag(s, i);
            if (t) {
                const QString tag = s.mid(i, t);
                int j = s.indexOf(tag, i + t);
                end = j < 0 ? n : j + t;
            }
        }
        if (end >= 0) {
            onOther(i, end);
            i = end;
        } else {
            i = onCode(i);
        }
    }
}

} // namespace

// "SELECT :Id, :ID, :nome" becomes "SELECT $1, $1, $2" with names Id and nome: the first spelling
// is kept, and a name's index plus one is its number in the text.
ParsedSql ParseSql(const QString &sql) {
    ParsedSql out;
    QString &t = out.text;
    t.reserve(sql.size() + 16);
    const int n = sql.size();
    // one parameter however often and in whatever case it is written
    auto parametro = [&](const QString &name) {
        int idx = -1;
        for (int k = 0; k < out.names.size(); ++k)
            if (out.names[k].compare(name, Qt::CaseInsensitive) == 0) { idx = k; break; }
        if (idx < 0) {
            idx = int(out.names.size());
            out.names << name;
            out.positions.push_back(idx);
        }
        t += '$';
        t += QString::number(idx + 1);
    };
    scan(
        sql,
        [&](int i) -> int {
            const QChar c = sql[i];
            if (c != ':') {
                t += c;
                return i + 1;
            }
            // Both colons must be taken in one go. Copying just the first would leave ":numeric"
            // to be read as a parameter on the next call.
            if (i + 1 < n && sql[i + 1] == ':') {
                // A cast ("::numeric") or a switched-off parameter ("::name"):
                // both stay as written.
                int j = i + 2;
                while (j < n && identChar(sql[j])) ++j;
                t += QStringView(sql).mid(i, j - i);
                return j;
            }
            // :"Inscrição Produtor": the parameter of a column whose label
            // is a quoted name (blanks and accents as the caller wrote them)
            if (i + 2 < n && sql[i + 1] == '"' && (i == 0 || !identChar(sql[i - 1]))) {
                // For :"AB" at i = 0, fim is 4 and reading goes on at 5, so scan never meets the
                // quotes. With an empty, unclosed or multi-line name the colon is copied and the
                // quote is left to scan.
                const int fim = sql.indexOf('"', i + 2);
                if (fim > i + 2 && !QStringView(sql).mid(i + 2, fim - i - 2).contains(u'\n')) {
                    const QString name = sql.mid(i + 2, fim - i - 2);
                    parametro(name);
                    return fim + 1;
                }
            }
            // ":1", ":2" (the positional form of Oracle statements) are
            // parameters named "1", "2"; after a digit or a name ("a[1:2]")
            // the colon is the statement's own.
            const bool positional = i + 1 < n && sql[i + 1] >= '0' && sql[i + 1] <= '9' && (i == 0 || !identChar(sql[i - 1]));
            // The digits are only a name; numbering still follows first appearance, so ":2, :1"
            // becomes "$1, $2" with names 2 and 1.
            if (i + 1 < n && (identStart(sql[i + 1]) || positional)) {
                int j = i + 1;
                while (j < n && identChar(sql[j])) ++j;
                const QString name = sql.mid(i + 1, j - i - 1);
                parametro(name);
                return j;
            }
            t += c;
            return i + 1;
        },
        [&](int from, int to) { t += QStringView(sql).mid(from, to - from); });
    return out;
}

// Empty text, blanks and lone semicolons also give true.
bool IsOnlyComments(const QString &sql) {
    bool code = false;
    scan(
        sql,
        [&](int i) -> int {
            if (!sql[i].isSpace() && sql[i] != ';') code = true;
            return i + 1;
        },
        [&](int from, int to) {
            // Comments arrive here too and are told apart by their first character: "-" or "/"
            // leaves code false, while a quoted stretch counts as statement text.
            const QChar c = sql[from];
            if (c == '\'' || c == '"' || c == '$') code = true;
        });
    return !code;
}

void TParam::SetAsCurrency(Currency v) {
    Value = internal::CurrencyVariant(v);
    DataType = TFieldType::ftCurrency;
}

void TParam::SetAsString(const QString &v) {
    Value = v;
    DataType = TFieldType::ftString;
}

TParam *TParams::FindParam(const QString &name) const {
    for (const auto &p : items_)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

TParam &TParams::ParamByName(const QString &name) {
    if (TParam *p = FindParam(name)) return *p;
    throw EDatabaseError(QString("Parâmetro '%1' não encontrado").arg(name));
}

TParam &TParams::Add(const QString &name) {
    // Names are not checked for duplicates, and FindParam returns the first match. Each TParam has
    // its own allocation, so references handed out earlier survive the list growing.
    items_.push_back(std::make_unique<TParam>());
    items_.back()->Name = name;
    return *items_.back();
}

} // namespace data
