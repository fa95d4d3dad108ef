// A JSON value written with the pairs of its objects in the order they were
// added (the services read documents whose pair order is fixed; Qt's object
// sorts its keys). Numbers are kept as their text, so an amount or a key
// goes out exactly as given.
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace integracoes {

class JsonOrdenado {
public:
    enum class Tipo { Nulo, Logico, Numero, Texto, Lista, Objeto };

    JsonOrdenado() = default; // null
    static JsonOrdenado Nulo() { return {}; }
    static JsonOrdenado Texto(const QString &valor);
    static JsonOrdenado Logico(bool valor);
    // A number from its text ("12", "-0.5"); a text that is not a JSON number
    // is written as 0.
    static JsonOrdenado Numero(const QString &texto);
    static JsonOrdenado Numero(qint64 valor);
    static JsonOrdenado Objeto();
    static JsonOrdenado Lista();

    Tipo tipo() const { return tipo_; }
    // Adds a pair to an object (a repeated key is replaced in its place).
    JsonOrdenado &Add(const QString &chave, const JsonOrdenado &valor);
    JsonOrdenado &Add(const QString &chave, const QString &texto) { return Add(chave, Texto(texto)); }
    JsonOrdenado &Add(const QString &chave, const char *texto) { return Add(chave, Texto(QString::fromUtf8(texto))); }
    // Appends an item to a list.
    JsonOrdenado &Append(const JsonOrdenado &valor);

    // The compact text, UTF-8.
    QByteArray ToJson() const;
    QString ToString() const { return QString::fromUtf8(ToJson()); }
    // The text indented by `espacos` blanks a level: each pair and item on a
    // line of its own, one blank after a colon, "[]" and "{}" when empty.
    QByteArray ToJsonIndentado(int espacos = 2) const;

private:
    void Escreve(QByteArray &out) const;
    void EscreveIndentado(QByteArray &out, int espacos, int nivel) const;
    Tipo tipo_ = Tipo::Nulo;
    QString texto_; // text, number text, or "true"/"false"
    std::vector<std::pair<QString, JsonOrdenado>> pares_;
    std::vector<JsonOrdenado> itens_;
};

} // namespace integracoes

namespace data {
class TDataSet;
}

namespace integracoes {

// The current row as an object: the column names in lower case as keys,
// numbers as numbers, texts as strings, date-time columns as
// "yyyy-mm-dd hh:nn:ss", date columns as "yyyy-mm-dd", nulls as null.
JsonOrdenado JsonDaLinha(const data::TDataSet &linha);

} // namespace integracoes
