/*
 * Finds one named scalar in a JSON text by parsing the text into a tree that keeps the written
 * order and then walking that tree depth first. The text is first reduced to ASCII, Leitor turns
 * it into nested No values, and BuscaCampoJson searches them. Both stages give up by throwing
 * FalhaJson, which getCamposJsonString turns into an empty text, so a caller cannot tell a failure
 * from an absent or empty field.
 */
#include "integrations/registry/CamposJson.h"

#include <QByteArray>

#include <utility>
#include <vector>

namespace integracoes {
namespace {

// A parsed value that keeps the pairs of its objects in their written order
// (Qt's object sorts its keys).
struct No {
    // Escalar covers strings, numbers, true, false and null; the kind of scalar is not kept.
    enum Tipo { Escalar, Lista, Objeto } tipo = Escalar;
    QString texto; // a scalar's text
    std::vector<std::pair<QString, No>> pares;
    std::vector<No> itens;
};

struct FalhaJson {};

// A recursive-descent reader: i_ is the next unread byte, and each method leaves it just past what
// it consumed.
class Leitor {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit Leitor(const QByteArray &b) : b_(b) {}
    No Documento() {
        No v = Valor(0);
        Espacos();
        // Anything but blanks after the first value fails the whole text, as in {"a":1} x.
        if (i_ != b_.size()) throw FalhaJson{};
        return v;
    }

private:
    void Espacos() {
        while (i_ < b_.size() && (b_[i_] == ' ' || b_[i_] == '\t' || b_[i_] == '\n' || b_[i_] == '\r')) ++i_;
    }
    // The '\0' given at the end matches none of the expected characters, so a text cut short ends
    // in FalhaJson instead of a read past the end.
    char Atual() const { return i_ < b_.size() ? b_[i_] : '\0'; }
    void Espera(char c) {
        Espacos();
        if (Atual() != c) throw FalhaJson{};
        ++i_;
    }
    QString Texto() {
        Espera('"');
        QString s;
        for (;;) {
            if (i_ >= b_.size()) throw FalhaJson{};
            const char c = b_[i_++];
            if (c == '"') return s;
            if (static_cast<unsigned char>(c) < 0x20) throw FalhaJson{};
            if (c != '\\') {
                s += QLatin1Char(c);
                continue;
            }
            if (i_ >= b_.size()) throw FalhaJson{};
            const char e = b_[i_++];
            switch (e) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': {
                if (i_ + 4 > b_.size()) throw FalhaJson{};
                bool ok = false;
                const uint u = QString::fromLatin1(b_.mid(i_, 4)).toUInt(&ok, 16);
                if (!ok) throw FalhaJson{};
                i_ += 4;
                // the reply is read as ASCII: an escaped letter beyond it too
                s += u < 0x80 ? QChar(char16_t(u)) : QChar('?');
                break;
            }
            default: throw FalhaJson{};
            }
        }
    }
    No Valor(int nivel) {
        // Bounds the recursion, and with it the stack: the root is level 0 and a value at level
        // 201 fails.
        if (nivel > 200) throw FalhaJson{};
        Espacos();
        No v;
        const char c = Atual();
        if (c == '{') {
            ++i_;
            v.tipo = No::Objeto;
            Espacos();
            if (Atual() == '}') {
                ++i_;
                return v;
            }
            for (;;) {
                QString chave = Texto();
                Espera(':');
                v.pares.emplace_back(std::move(chave), Valor(nivel + 1));
                Espacos();
                if (Atual() == ',') {
                    // The next turn demands a quoted key, so a trailing comma as in {"a":1,}
                    // fails.
                    ++i_;
                    continue;
                }
                Espera('}');
                return v;
            }
        }
        if (c == '[') {
            ++i_;
            v.tipo = No::Lista;
            Espacos();
            if (Atual() == ']') {
                ++i_;
                return v;
            }
            for (;;) {
                v.itens.push_back(Valor(nivel + 1));
                Espacos();
                if (Atual() == ',') {
                    ++i_;
                    continue;
                }
                Espera(']');
                return v;
            }
        }
        if (c == '"') {
            v.texto = Texto();
            return v;
        }
        for (const char *palavra : {"true", "false", "null"})
            if (b_.mid(i_).startsWith(palavra)) {
                i_ += int(qstrlen(palavra));
                v.texto = qstrcmp(palavra, "null") == 0 ? QString() : QString::fromLatin1(palavra);
                return v;
            }
        const int inicio = i_;
        if (Atual() == '-') ++i_;
        while (i_ < b_.size() && QByteArrayView("0123456789.eE+-").contains(b_[i_])) ++i_;
        const QByteArray numero = b_.mid(inicio, i_ - inicio);
        bool ok = false;
        numero.toDouble(&ok);
        if (!ok) throw FalhaJson{};
        v.texto = QString::fromLatin1(numero);
        return v;
    }

    const QByteArray &b_;
    int i_ = 0;
};

// The walk of one object; an empty array, or an array whose first element is
// not an object, stops the whole search.
void BuscaCampoJson(const No &objeto, const QString &nome, QString &resultado) {
    // An empty resultado doubles as "not found yet". A name whose value is an object or array is
    // searched inside, never returned itself.
    for (const auto &[chave, valor] : objeto.pares) {
        if (valor.tipo == No::Objeto) {
            BuscaCampoJson(valor, nome, resultado);
        } else if (valor.tipo == No::Lista) {
            // Matters only when the walk gets here: {"id":"5","l":[]} gives "5", but
            // {"l":[],"id":"5"} gives an empty text.
            if (valor.itens.empty() || valor.itens.front().tipo != No::Objeto) throw FalhaJson{};
            BuscaCampoJson(valor.itens.front(), nome, resultado);
        } else if (chave.trimmed().compare(nome, Qt::CaseInsensitive) == 0) {
            resultado = valor.texto;
            // Ends this object's walk even when the text is empty; an outer object then goes on
            // with its next pair.
            return;
        }
        if (!resultado.isEmpty()) return;
    }
}

} // namespace

QString getCamposJsonString(const QString &Json, const QString &Nome) {
    QByteArray ascii;
    ascii.reserve(Json.size());
    for (const QChar c : Json) ascii += c.unicode() < 0x80 ? char(c.unicode()) : '?';
    try {
        const No raiz = Leitor(ascii).Documento();
        // A root array or scalar is valid JSON but is not searched.
        if (raiz.tipo != No::Objeto) return {};
        QString resultado;
        BuscaCampoJson(raiz, Nome, resultado);
        return resultado;
    } catch (const FalhaJson &) {
        return {};
    }
}

} // namespace integracoes
