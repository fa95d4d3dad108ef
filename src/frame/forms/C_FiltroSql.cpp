/*
 * Turns filter input into SQL whose values travel as bound parameters. For the written criterion,
 * Analisa splits the text into tokens, Tradutor parses them by recursive descent while collecting
 * parameters, and MontaComandoFiltro wraps the base query with the result. For the criteria rows,
 * ReescreveFiltro2 cuts the query at its marker lines and writes one condition per row through
 * Montador2. Both paths accept only columns from the given field list and produce a trial text as
 * well as the final one. Bad input is reported by throwing ErroFiltro, so no partial command is
 * returned.
 */
#include "frame/forms/C_FiltroSql.h"

#include "frame/forms/C_OrdenacaoTitulo.h"

#include <QDate>
#include <QLocale>

namespace filtro {

using data::TFieldType;

// The class decides how a typed value is read and bound. Types not listed become Outro, whose
// values are bound as plain strings and whose columns are cast to VARCHAR for LIKE.
ClasseCampo ClasseDoTipo(TFieldType tipo) {
    switch (tipo) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
        return ClasseCampo::Texto;
    case TFieldType::ftDate:
    case TFieldType::ftDateTime:
        return ClasseCampo::Data;
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
        return ClasseCampo::Numero;
    default:
        return ClasseCampo::Outro;
    }
}

// Strips one pair of enclosing double quotes and undoes doubled ones inside: "A""B" becomes A"B.
// Text without both quotes is only trimmed.
static QString SemAspas(const QString &nome) {
    QString n = nome.trimmed();
    if (n.size() >= 2 && n.startsWith(QLatin1Char('"')) && n.endsWith(QLatin1Char('"'))) {
        n = n.mid(1, n.size() - 2);
        n.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return n;
}

// The result points into `campos`, so it is valid only while that list lives unchanged. An empty
// name, or just a pair of quotes, gives nullptr.
const Campo *AchaCampo(const QList<Campo> &campos, const QString &nome) {
    const QString n = SemAspas(nome);
    if (n.isEmpty()) return nullptr;
    for (const Campo &c : campos)
        if (c.nome.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

QList<Campo> CamposDe(data::TDataSet *ds) {
    QList<Campo> r;
    for (int i = 0; i < ds->FieldCount(); ++i)
        r << Campo{ds->Fields(i)->FieldName(), ClasseDoTipo(ds->Fields(i)->DataType())};
    return r;
}

// Takes a copy of the values, so they outlive a later change of the query's SQL.
std::vector<Parametro> ParametrosDe(data::TQuery *q) {
    std::vector<Parametro> r;
    for (int i = 0; i < q->Params().Count(); ++i) {
        const data::TParam &p = q->Params()[i];
        r.push_back({p.Name, p.DataType, p.Value});
    }
    return r;
}

// Entries whose name the query doesn't have are skipped, and query parameters not named in `ps`
// keep their values.
void PoeParametros(data::TQuery *q, const std::vector<Parametro> &ps) {
    for (const Parametro &p : ps) {
        if (data::TParam *x = q->Params().FindParam(p.nome)) {
            x->DataType = p.tipo;
            x->Value = p.valor;
        }
    }
}

// The counter is raised before each try and carried by the caller, so successive calls never
// repeat a number. With prefix pFiltro, counter 0 and PFILTRO1 taken, it returns pFiltro2 and
// leaves the counter at 2.
QString NovoNomeParametro(const QString &prefixo, int &contador, const QStringList &ocupados) {
    for (;;) {
        const QString n = prefixo + QString::number(++contador);
        if (!ocupados.contains(n, Qt::CaseInsensitive)) return n;
    }
}

// ---------------------------------------------------------------- values

static bool LeData(const QString &texto, QDate *d) {
    const QString t = texto.trimmed();
    for (const char *fmt : {"dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "d-M-yyyy"}) {
        const QDate x = QDate::fromString(t, QLatin1String(fmt));
        if (x.isValid()) {
            *d = x;
            return true;
        }
    }
    return false;
}

// Reads a number as the user types it: ParseNumberText brings it to plain form first. Empty text
// is refused, and `v` is written only on success.
static bool LeNumero(const QString &texto, double *v) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    QString plain;
    if (!data::ParseNumberText(t, plain)) return false;
    *v = plain.toDouble();
    return true;
}

// Wraps text in single quotes and doubles those inside, so D'água becomes 'D''água'. Analisa
// reverses this when the memo is read back.
static QString Literal(const QString &texto) {
    QString t = texto;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Whole values are bound as integers and the rest as floats: 10 and 10.0 become Largeint 10, while
// 10.5 stays Float. The limit of 9e15 lies just under 2^53, the range in which a double holds
// every integer exactly.
static Parametro ParametroNumero(const QString &nome, double v) {
    Parametro p;
    p.nome = nome;
    if (v == double(qlonglong(v)) && qAbs(v) < 9e15) {
        p.tipo = TFieldType::ftLargeint;
        p.valor = qlonglong(v);
    } else {
        p.tipo = TFieldType::ftFloat;
        p.valor = v;
    }
    return p;
}

// ---------------------------------------------------------------- grammar

namespace {

// IdentAspas is kept apart from Ident so that a quoted name is never taken for a keyword: "IN" in
// double quotes is a field.
enum class Tk { Fim, Texto, Ident, IdentAspas, Numero, Op, AbreP, FechaP, Virgula };

struct Token {
    Tk tipo;
    QString texto;
};

// Splits the criterion into tokens and rejects characters outside the grammar, such as ";" or ":".
// Quoted tokens hold their content without the quotes.
std::vector<Token> Analisa(const QString &s) {
    std::vector<Token> r;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const QChar fecho = c;
            QString v;
            ++i;
            bool fechou = false;
            while (i < n) {
                if (s[i] == fecho) {
                    // A doubled quote stands for one quote inside the text; a single one ends it.
                    if (i + 1 < n && s[i + 1] == fecho) {
                        v += fecho;
                        i += 2;
                        continue;
                    }
                    ++i;
                    fechou = true;
                    break;
                }
                v += s[i++];
            }
            if (!fechou)
                throw ErroFiltro(fecho == QLatin1Char('\'')
                                     ? QStringLiteral("Texto sem aspas de fechamento.")
                                     : QStringLiteral("Nome de campo sem aspas de fechamento."));
            r.push_back({fecho == QLatin1Char('\'') ? Tk::Texto : Tk::IdentAspas, v});
        } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && s[i + 1].isDigit()) ||
                   (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            // The sign is part of the number token because the grammar has no arithmetic: 5-3
            // gives the tokens 5 and -3, which the parser then refuses.
            int j = i + 1;
            // At most one decimal point is taken, and a leading one already counts.
            bool ponto = c == QLatin1Char('.');
            while (j < n && (s[j].isDigit() || (s[j] == QLatin1Char('.') && !ponto))) {
                if (s[j] == QLatin1Char('.')) ponto = true;
                ++j;
            }
            // Stops a number running into a name: 12abc is reported as "12a" instead of being read
            // as 12 followed by abc.
            if (j < n && (s[j].isLetter() || s[j] == QLatin1Char('_')))
                throw ErroFiltro(QStringLiteral("Número inválido: %1").arg(s.mid(i, j - i + 1)));
            r.push_back({Tk::Numero, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_') ||
                             s[j] == QLatin1Char('$') || s[j] == QLatin1Char('#')))
                ++j;
            r.push_back({Tk::Ident, s.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('(')) {
            r.push_back({Tk::AbreP, QStringLiteral("(")});
            ++i;
        } else if (c == QLatin1Char(')')) {
            r.push_back({Tk::FechaP, QStringLiteral(")")});
            ++i;
        } else if (c == QLatin1Char(',')) {
            r.push_back({Tk::Virgula, QStringLiteral(",")});
            ++i;
        } else if (c == QLatin1Char('=')) {
            r.push_back({Tk::Op, QStringLiteral("=")});
            ++i;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) {
            QString op(c);
            // Joins two-character operators only when the characters touch: <=, >=, != and, after
            // "<", also <>.
            if (i + 1 < n &&
                (s[i + 1] == QLatin1Char('=') || (c == QLatin1Char('<') && s[i + 1] == QLatin1Char('>'))))
                op += s[i + 1];
            if (op == QLatin1String("!"))
                throw ErroFiltro(QStringLiteral("Caractere não permitido no critério: !"));
            // Both spellings of "not equal" leave here as <>. That still has two characters, so
            // the advance below stays right.
            if (op == QLatin1String("!=")) op = QStringLiteral("<>");
            r.push_back({Tk::Op, op});
            i += op.size() == 1 ? 1 : 2;
        } else {
            throw ErroFiltro(QStringLiteral("Caractere não permitido no critério: %1").arg(c));
        }
    }
    // This end token lets the parser look at the current token without a bounds check, because no
    // parser step moves past it.
    r.push_back({Tk::Fim, {}});
    return r;
}

// Each parsing method reads from position i_, moves it past what it used and returns the SQL for
// that piece. It holds references to the tokens and the fields, so both must outlive it. One
// object serves one criterion: call Expr, then Fim, then take `parametros`.
class Tradutor {
public:
    Tradutor(const std::vector<Token> &t, const QList<Campo> &campos, const QStringList &ocupados,
             const QString &prefixo)
        : t_(t), campos_(campos), ocupados_(ocupados), prefixo_(prefixo) {}

    // OR is the outermost level and AND sits below it in Termo, which gives the usual SQL
    // precedence: a OR b AND c reads as a OR (b AND c).
    QString Expr() {
        QString r = Termo();
        while (Palavra("OR"))
            r += QStringLiteral(" OR ") + Termo();
        return r;
    }

    // Expr stops at the first token it can't use. For A = 1 B = 2 it returns after the 1, and only
    // this check notices the leftover B = 2.
    void Fim() {
        if (t_[i_].tipo != Tk::Fim)
            throw ErroFiltro(QStringLiteral("Critério incompleto ou inválido perto de: %1").arg(Resto()));
    }

    // Filled in reading order, which is also the order of the placeholders in the returned SQL.
    std::vector<Parametro> parametros;

private:
    QString Termo() {
        QString r = Fator();
        while (Palavra("AND"))
            r += QStringLiteral(" AND ") + Fator();
        return r;
    }

    QString Fator() {
        // NOT covers only the next factor: in NOT a = 1 AND b = 2 it negates just the first
        // comparison.
        if (Palavra("NOT")) return QStringLiteral("NOT ") + Fator();
        if (t_[i_].tipo == Tk::AbreP) {
            ++i_;
            const QString r = Expr();
            Espera(Tk::FechaP, QStringLiteral(")"));
            return QLatin1Char('(') + r + QLatin1Char(')');
        }
        return Comparacao();
    }

    // One condition: field, operator, value. The column is written with the name from the field
    // list, not with the text the user typed.
    QString Comparacao() {
        const Token &tk = t_[i_];
        if (tk.tipo != Tk::Ident && tk.tipo != Tk::IdentAspas)
            throw ErroFiltro(QStringLiteral("Esperado um campo perto de: %1").arg(Resto()));
        const Campo *c = nullptr;
        for (const Campo &x : campos_)
            if (x.nome.compare(tk.texto, Qt::CaseInsensitive) == 0) c = &x;
        if (!c) throw ErroFiltro(QStringLiteral("Campo desconhecido: %1").arg(tk.texto));
        ++i_;
        const QString col = ordenacao::CampoEntreAspas(c->nome);

        if (t_[i_].tipo == Tk::Op) {
            const QString op = t_[i_++].texto;
            return col + QLatin1Char(' ') + op + QLatin1Char(' ') + Valor(*c, false);
        }
        if (Palavra("IS")) {
            // Palavra moves forward only on a match, so the optional NOT can be tested and the
            // next keyword read from the right place in either case.
            const bool nao = Palavra("NOT");
            if (!Palavra("NULL")) throw ErroFiltro(QStringLiteral("Esperado NULL perto de: %1").arg(Resto()));
            return col + (nao ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
        }
        // Here NOT belongs to the LIKE, BETWEEN or IN that follows; if none of them does, the
        // error at the end is thrown.
        const bool nao = Palavra("NOT");
        const QString n = nao ? QStringLiteral(" NOT") : QString();
        if (Palavra("LIKE")) {
            // LIKE compares text, so columns of another class are cast to VARCHAR first.
            const QString alvo = c->classe == ClasseCampo::Texto
                                     ? col
                                     : QStringLiteral("CAST(") + col + QStringLiteral(" AS VARCHAR)");
            return alvo + n + QStringLiteral(" LIKE ") + Valor(*c, true);
        }
        if (Palavra("BETWEEN")) {
            const QString a = Valor(*c, false);
            // This AND belongs to BETWEEN. It is consumed here, before Termo could take it as the
            // link to another condition.
            if (!Palavra("AND"))
                throw ErroFiltro(QStringLiteral("Esperado AND no período perto de: %1").arg(Resto()));
            const QString b = Valor(*c, false);
            return col + n + QStringLiteral(" BETWEEN ") + a + QStringLiteral(" AND ") + b;
        }
        if (Palavra("IN")) {
            Espera(Tk::AbreP, QStringLiteral("("));
            QStringList itens;
            // The first item is read unconditionally, so an empty list IN () is an error.
            itens << Valor(*c, false);
            while (t_[i_].tipo == Tk::Virgula) {
                ++i_;
                itens << Valor(*c, false);
            }
            Espera(Tk::FechaP, QStringLiteral(")"));
            return col + n + QStringLiteral(" IN (") + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        throw ErroFiltro(QStringLiteral("Esperado um operador depois de %1").arg(tk.texto));
    }

    // A literal: 'text', a number or TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY').
    QString Valor(const Campo &c, bool paraLike) {
        const Token tk = t_[i_];
        QString texto;
        bool ehData = false;
        QDate data;
        // A bare number is written as in SQL ('.' for decimals); a quoted one
        // as the user types it.
        const bool numeroSql = tk.tipo == Tk::Numero;
        if (tk.tipo == Tk::Texto || tk.tipo == Tk::Numero) {
            texto = tk.texto;
            ++i_;
        } else if (tk.tipo == Tk::Ident &&
                   tk.texto.compare(QLatin1String("TO_DATE"), Qt::CaseInsensitive) == 0) {
            ++i_;
            Espera(Tk::AbreP, QStringLiteral("("));
            if (t_[i_].tipo != Tk::Texto) throw ErroFiltro(QStringLiteral("Data esperada em TO_DATE."));
            texto = t_[i_++].texto;
            if (t_[i_].tipo == Tk::Virgula) {
                ++i_;
                if (t_[i_].tipo != Tk::Texto)
                    throw ErroFiltro(QStringLiteral("Formato esperado em TO_DATE."));
                // The format is only checked against the two accepted ones. The date itself is
                // read by LeData, so either separator works with either format.
                const QString fmt = t_[i_++].texto.trimmed().toUpper();
                if (fmt != QLatin1String("DD-MM-YYYY") && fmt != QLatin1String("DD/MM/YYYY"))
                    throw ErroFiltro(QStringLiteral("Formato de data não aceito: %1").arg(fmt));
            }
            Espera(Tk::FechaP, QStringLiteral(")"));
            if (!LeData(texto, &data)) throw ErroFiltro(kDataInvalida);
            ehData = true;
        } else {
            throw ErroFiltro(QStringLiteral("Esperado um valor perto de: %1").arg(Resto()));
        }

        Parametro p;
        p.nome = NovoNomeParametro(prefixo_, contador_, ocupados_);
        // A LIKE pattern is bound as text whatever the column's class; a TO_DATE value becomes its
        // dd/MM/yyyy text.
        if (paraLike) {
            p.tipo = TFieldType::ftString;
            p.valor = ehData ? data.toString(QStringLiteral("dd/MM/yyyy")) : texto;
        } else if (ehData) {
            p.tipo = TFieldType::ftDate;
            p.valor = data;
        } else if (c.classe == ClasseCampo::Numero) {
            double v = 0;
            bool ok = false;
            // The C locale is used so that a bare 1.5 means one and a half whatever the regional
            // settings are.
            if (numeroSql) v = QLocale::c().toDouble(texto, &ok);
            if (!numeroSql ? !LeNumero(texto, &v) : !ok)
                throw ErroFiltro(QStringLiteral("Valor inválido para o campo %1: %2").arg(c.nome, texto));
            p = ParametroNumero(p.nome, v);
        } else if (c.classe == ClasseCampo::Data) {
            // A quoted date is also accepted for a date column without TO_DATE; a bare number
            // fails here.
            if (!LeData(texto, &data)) throw ErroFiltro(kDataInvalida);
            p.tipo = TFieldType::ftDate;
            p.valor = data;
        } else {
            // Text columns and those of class Outro take the value as written: a bare 10 is bound
            // as the string "10".
            p.tipo = TFieldType::ftString;
            p.valor = texto;
        }
        ocupados_ << p.nome;
        parametros.push_back(p);
        return QLatin1Char(':') + p.nome;
    }

    // Tests for an unquoted keyword in any letter case and consumes it only when it matches.
    bool Palavra(const char *kw) {
        if (t_[i_].tipo == Tk::Ident && t_[i_].texto.compare(QLatin1String(kw), Qt::CaseInsensitive) == 0) {
            ++i_;
            return true;
        }
        return false;
    }

    void Espera(Tk tipo, const QString &oque) {
        if (t_[i_].tipo != tipo)
            throw ErroFiltro(QStringLiteral("Esperado \"%1\" perto de: %2").arg(oque, Resto()));
        ++i_;
    }

    // Shows up to four tokens from the current position, so an error message points at the place
    // where reading stopped.
    QString Resto() const {
        QStringList r;
        for (size_t k = i_; k < t_.size() && r.size() < 4; ++k)
            if (t_[k].tipo != Tk::Fim) r << t_[k].texto;
        return r.isEmpty() ? QStringLiteral("(fim do critério)") : r.join(QLatin1Char(' '));
    }

    const std::vector<Token> &t_;
    const QList<Campo> &campos_;
    QStringList ocupados_;
    QString prefixo_;
    size_t i_ = 0;
    int contador_ = 0;
};

} // namespace

// A blank criterion is valid and gives empty SQL with no parameters. Otherwise the whole text must
// parse, or ErroFiltro is thrown.
CriterioTraduzido TraduzCriterio(const QString &criterio, const QList<Campo> &campos,
                                 const QStringList &parametrosOcupados, const QString &prefixo) {
    CriterioTraduzido r;
    if (criterio.trimmed().isEmpty()) return r;
    const std::vector<Token> t = Analisa(criterio);
    Tradutor tr(t, campos, parametrosOcupados, prefixo);
    r.sql = tr.Expr();
    tr.Fim();
    r.parametros = tr.parametros;
    return r;
}

// ---------------------------------------------------------------- TF_FiltroGlobal

QString FormataValor(ClasseCampo classe, const QString &valor, bool *ok) {
    if (ok) *ok = true;
    switch (classe) {
    case ClasseCampo::Texto:
        return Literal(valor);
    case ClasseCampo::Data: {
        QDate d;
        if (!LeData(valor, &d)) {
            if (ok) *ok = false;
            return {};
        }
        return QStringLiteral("TO_DATE('") + d.toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral("', 'DD-MM-YYYY')");
    }
    default:
        return valor;
    }
}

// The leading blank separates the piece from what the memo already holds. The value must already
// be formatted, as FormataValor does.
QString Expressao(const QString &campo, const QString &operador, const QString &valorFormatado) {
    return QLatin1Char(' ') + ordenacao::CampoEntreAspas(campo) + QLatin1Char(' ') + operador.trimmed() +
           QLatin1Char(' ') + valorFormatado;
}

// Option 1 matches the start (v%), 2 any position (%v%), and any other number the end (%v). The
// value is trimmed before the wildcards are added.
QString ExpressaoLike(const QString &campo, int opcao, const QString &valor) {
    const QString v = valor.trimmed();
    QString padrao;
    switch (opcao) {
    case 1:
        padrao = v + QLatin1Char('%');
        break;
    case 2:
        padrao = QLatin1Char('%') + v + QLatin1Char('%');
        break;
    default:
        padrao = QLatin1Char('%') + v;
        break;
    }
    return QLatin1Char(' ') + ordenacao::CampoEntreAspas(campo) + QStringLiteral(" like ") + Literal(padrao);
}

// Both limits must come formatted, since they are placed in the text as they are.
QString ExpressaoPeriodo(const QString &campo, const QString &inicio, const QString &fim) {
    return QLatin1Char(' ') + ordenacao::CampoEntreAspas(campo) + QStringLiteral(" BETWEEN ") + inicio +
           QStringLiteral(" AND ") + fim;
}

// Items end at a comma or, outside quotes, at any blank: A B gives two items, while "A B" in
// double quotes gives one. A,,B yields an empty item in the middle, but a trailing comma adds
// none. An unclosed quote runs to the end of the text.
QStringList LeCommaText(const QString &texto) {
    QStringList r;
    int i = 0;
    const int n = int(texto.size());
    auto branco = [&](int k) { return texto[k].unicode() <= ' '; };
    while (i < n && branco(i))
        ++i;
    while (i < n) {
        QString item;
        if (texto[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texto[i] == QLatin1Char('"')) {
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
        } else {
            while (i < n && texto[i] != QLatin1Char(',') && !branco(i))
                item += texto[i++];
        }
        r << item;
        // Blanks around a comma belong to the separator, so A , B has the same two items as A,B.
        while (i < n && branco(i))
            ++i;
        if (i < n && texto[i] == QLatin1Char(',')) {
            ++i;
            while (i < n && branco(i))
                ++i;
        }
    }
    return r;
}

// The inverse of LeCommaText: items with blanks, commas or quotes are quoted, and inner quotes
// doubled. Empty items are quoted as well, because a bare one at the end would be lost on reading.
QString EscreveCommaText(const QStringList &itens) {
    QStringList r;
    for (const QString &s : itens) {
        bool aspas = s.isEmpty();
        for (QChar c : s)
            if (c.unicode() <= ' ' || c == QLatin1Char('"') || c == QLatin1Char(',')) aspas = true;
        if (aspas) {
            QString x = s;
            x.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            r << QLatin1Char('"') + x + QLatin1Char('"');
        } else {
            r << s;
        }
    }
    return r.join(QLatin1Char(','));
}

// Builds the sort list without the words ORDER BY; blank items are skipped and unknown fields
// throw. The item "NOME desc" gives the column NOME followed by desc.
QString ClausulaOrdem(const QStringList &itens, const QList<Campo> &campos) {
    QStringList r;
    for (const QString &item : itens) {
        QString s = item.trimmed();
        if (s.isEmpty()) continue;
        bool desc = false;
        // The suffix includes its blank, so a column called just "desc" isn't mistaken for a
        // direction. The chop of 5 is the length of that suffix.
        if (s.endsWith(QLatin1String(" desc"), Qt::CaseInsensitive)) {
            desc = true;
            s.chop(5);
        }
        const Campo *c = AchaCampo(campos, s);
        if (!c) throw ErroFiltro(QStringLiteral("Campo de classificação desconhecido: %1").arg(s.trimmed()));
        r << ordenacao::CampoEntreAspas(c->nome) + (desc ? QStringLiteral(" desc") : QString());
    }
    return r.join(QStringLiteral(", "));
}

// The base query becomes the inner select X, so conditions and sorting work on its result columns.
// `resultado` is the query to use; `teste` has the same clauses plus a false condition, so it can
// be tried without fetching rows.
ComandoFiltro MontaComandoFiltro(const QString &sqlMaintable, const QString &memo,
                                 const QString &condicaoExtra, const QStringList &ordem,
                                 const QList<Campo> &campos, const QStringList &parametrosOcupados) {
    ComandoFiltro r;
    const CriterioTraduzido crit = TraduzCriterio(memo, campos, parametrosOcupados);
    r.parametros = crit.parametros;
    // Each part gets its own parentheses, so an OR inside one can't reach the other: a OR b with
    // the extra c gives (a OR b) AND (c). `condicaoExtra` is inserted as it stands, without
    // passing through the grammar.
    const bool temMemo = !crit.sql.trimmed().isEmpty();
    const bool temExtra = !condicaoExtra.trimmed().isEmpty();
    QString w;
    if (temMemo && temExtra)
        w = QLatin1Char('(') + crit.sql + QStringLiteral(") AND (") + condicaoExtra + QLatin1Char(')');
    else if (temMemo)
        w = QLatin1Char('(') + crit.sql + QLatin1Char(')');
    else if (temExtra)
        w = QLatin1Char('(') + condicaoExtra + QLatin1Char(')');
    const QString s = ClausulaOrdem(ordem, campos);

    const QString base = QStringLiteral("SELECT * FROM ( ") + sqlMaintable + QStringLiteral(") X");
    // With no condition at all, the trial text needs its own WHERE, while the result simply has
    // none.
    r.teste = base + (w.isEmpty() ? QStringLiteral(" where 1 = 0")
                                  : QStringLiteral(" where ") + w + QStringLiteral(" and 1 = 0"));
    r.resultado = base + (w.isEmpty() ? QString() : QStringLiteral(" where ") + w);
    if (!s.isEmpty()) {
        const QString ordemTexto = ordenacao::kMarcaOrderBy + QStringLiteral(" order by ") + s;
        r.teste += ordemTexto;
        r.resultado += ordemTexto;
    }
    return r;
}

// ---------------------------------------------------------------- TF_FiltroGlobal2

const QStringList &Operadores2() {
    // ReescreveFiltro2 handles NULO in its final else, so an entry added here without a branch
    // there would be written as IS NULL.
    static const QStringList ops = {
        QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
        QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
        QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
        QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return ops;
}

namespace {

// Collects the parameters of all criteria rows of one command. The shared counter keeps their
// names distinct from each other, and `ocupados` keeps them clear of the query's own.
struct Montador2 {
    const QStringList &ocupados;
    int contador = 0;
    std::vector<Parametro> parametros;

    // The bound value of one literal, by the class of the column.
    QString Literal(const Campo &c, const QString &valor) {
        // Trimmed for text too, so blanks around a typed value don't take part in the comparison.
        const QString v = valor.trimmed();
        Parametro p;
        p.nome = NovoNomeParametro(QStringLiteral("pFiltro"), contador, ocupados);
        switch (c.classe) {
        case ClasseCampo::Data: {
            QDate d;
            if (!LeData(v, &d)) throw ErroFiltro(kDataInvalida2);
            p.tipo = TFieldType::ftDate;
            p.valor = d;
            break;
        }
        case ClasseCampo::Numero: {
            double x = 0;
            if (!LeNumero(v, &x)) throw ErroFiltro(kErroCriterio2);
            // ParametroNumero returns a whole new record, so the name chosen above has to be
            // passed in.
            p = ParametroNumero(p.nome, x);
            break;
        }
        default:
            p.tipo = TFieldType::ftString;
            p.valor = v;
        }
        parametros.push_back(p);
        return QLatin1Char(':') + p.nome;
    }

    // Binds a finished LIKE pattern as text, without converting it to the column's class.
    QString Padrao(const QString &padrao) {
        Parametro p;
        p.nome = NovoNomeParametro(QStringLiteral("pFiltro"), contador, ocupados);
        p.tipo = TFieldType::ftString;
        p.valor = padrao;
        parametros.push_back(p);
        return QLatin1Char(':') + p.nome;
    }
};

// Searches from the end, so when a marker occurs more than once the last one counts. The
// comparison is case-sensitive; -1 means it wasn't found.
int UltimaLinhaCom(const QStringList &linhas, const QString &marca) {
    for (int i = linhas.size() - 1; i >= 0; --i)
        if (linhas[i].contains(marca)) return i;
    return -1;
}

} // namespace

// Keeps the lines before the WHERE marker, writes the new conditions and puts the ORDER BY block
// back at the end. Without a WHERE marker the conditions go after the remaining lines, which then
// must not have a WHERE of their own. With no criteria the old conditions are simply removed.
ComandoFiltro2 ReescreveFiltro2(const QStringList &linhasQuery, const QList<LinhaCriterio> &criterios,
                                const QList<Campo> &campos, const QStringList &parametrosOcupados) {
    QStringList linhas = linhasQuery, ordem;
    const int b = UltimaLinhaCom(linhas, ordenacao::kMarcaWhere);
    const int n = UltimaLinhaCom(linhas, ordenacao::kMarcaOrderBy);
    if (n > 0) {
        ordem = linhas.mid(n);
        linhas = linhas.mid(0, n);
    }
    // The index is still right after the first cut, which only removed the tail. A WHERE marker
    // beyond the new end is ignored.
    if (b > 0 && b < linhas.size()) linhas = linhas.mid(0, b);

    Montador2 m{parametrosOcupados, 0, {}};
    for (int i = 0; i < criterios.size(); ++i) {
        const LinhaCriterio &r = criterios[i];
        if (i == 0) {
            // The marker is written again along with the clause, so the next filter finds where to
            // cut.
            linhas << ordenacao::kMarcaWhere << QStringLiteral("WHERE ");
        }
        QString conector;
        // The first row's connector is ignored, as nothing stands before it.
        if (i > 0) {
            const QString cn = r.conector.trimmed();
            conector = cn == QLatin1String("E")    ? QStringLiteral("AND")
                       : cn == QLatin1String("OU") ? QStringLiteral("OR")
                                                   : QStringLiteral("E");
        }
        const Campo *c = AchaCampo(campos, r.campo);
        // Field and operator are checked against the lists, and the column text below is taken
        // from the list entry, not from the row.
        if (!c) throw ErroFiltro(kErroCriterio2);
        const QString op = r.operador.trimmed().toUpper();
        if (!Operadores2().contains(op)) throw ErroFiltro(kErroCriterio2);
        const QString col = ordenacao::CampoEntreAspas(c->nome);
        // Used by the three LIKE operators, which need text on the left side.
        const QString colTexto = c->classe == ClasseCampo::Texto
                                     ? col
                                     : QStringLiteral("CAST(") + col + QStringLiteral(" AS VARCHAR)");
        QString alvo = col, sqlOp, valor;
        if (op == QLatin1String("IGUAL")) {
            sqlOp = QStringLiteral("=");
            valor = m.Literal(*c, r.valor1);
        } else if (op == QLatin1String("MAIOR")) {
            sqlOp = QStringLiteral(">");
            valor = m.Literal(*c, r.valor1);
        } else if (op == QLatin1String("MAIOR IGUAL")) {
            sqlOp = QStringLiteral(">=");
            valor = m.Literal(*c, r.valor1);
        } else if (op == QLatin1String("MENOR")) {
            sqlOp = QStringLiteral("<");
            valor = m.Literal(*c, r.valor1);
        } else if (op == QLatin1String("MENOR IGUAL")) {
            sqlOp = QStringLiteral("<=");
            valor = m.Literal(*c, r.valor1);
        } else if (op == QLatin1String("DIFERENTE")) {
            sqlOp = QStringLiteral("<>");
            valor = m.Literal(*c, r.valor1);
        } else if (op == QLatin1String("INICIADO")) {
            alvo = colTexto;
            sqlOp = QStringLiteral("LIKE");
            valor = m.Padrao(r.valor1.trimmed() + QLatin1Char('%'));
        } else if (op == QLatin1String("FINALIZADO")) {
            alvo = colTexto;
            sqlOp = QStringLiteral("LIKE");
            valor = m.Padrao(QLatin1Char('%') + r.valor1.trimmed());
        } else if (op == QLatin1String("CONTENDO")) {
            alvo = colTexto;
            sqlOp = QStringLiteral("LIKE");
            valor = m.Padrao(QLatin1Char('%') + r.valor1.trimmed() + QLatin1Char('%'));
        } else if (op == QLatin1String("ENTRE")) {
            sqlOp = QStringLiteral("BETWEEN");
            // The lower limit is bound in its own statement so that its parameter comes first;
            // inside a single expression the order of the two calls wouldn't be fixed.
            const QString de = m.Literal(*c, r.valor1);
            valor = de + QStringLiteral(" AND ") + m.Literal(*c, r.valor2);
        } else if (op == QLatin1String("DENTRO")) {
            sqlOp = QStringLiteral("IN");
            QStringList itens;
            // Empty items are dropped: 1, 2,,3 binds three values. The comma always separates, so
            // 1,5 means 1 and 5.
            for (const QString &e : r.valor1.split(QLatin1Char(',')))
                if (!e.trimmed().isEmpty()) itens << m.Literal(*c, e);
            // IN () isn't valid SQL, so a list without any value is refused.
            if (itens.isEmpty()) throw ErroFiltro(kErroCriterio2);
            valor = QLatin1Char('(') + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else { // NULO
            // `valor` stays empty: this operator binds no parameter.
            sqlOp = QStringLiteral("IS NULL");
        }
        linhas << conector + QStringLiteral("  ") + alvo + QLatin1Char(' ') + sqlOp + QLatin1Char(' ') +
                      valor;
    }

    ComandoFiltro2 r;
    r.teste = linhas;
    // The trial text leaves out the sort block. Without criteria no WHERE has been written, so the
    // false condition must bring its own.
    r.teste << (criterios.isEmpty() ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    r.linhas = linhas + ordem;
    r.parametros = m.parametros;
    return r;
}

} // namespace filtro
