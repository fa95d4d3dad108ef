#include "integrations/registry/JsonOrdenado.h"

#include <QRegularExpression>

namespace integracoes {

namespace {

void EscreveTexto(QByteArray &out, const QString &s) {
    out += '"';
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c.unicode() < 0x20)
                out += QByteArray("\\u") + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
            else
                out += QString(c).toUtf8();
        }
    }
    out += '"';
}

} // namespace

JsonOrdenado JsonOrdenado::Texto(const QString &valor) {
    JsonOrdenado j;
    j.tipo_ = Tipo::Texto;
    j.texto_ = valor;
    return j;
}

JsonOrdenado JsonOrdenado::Logico(bool valor) {
    JsonOrdenado j;
    j.tipo_ = Tipo::Logico;
    j.texto_ = valor ? "true" : "false";
    return j;
}

JsonOrdenado JsonOrdenado::Numero(const QString &texto) {
    static const QRegularExpression numero(R"(^-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?$)");
    JsonOrdenado j;
    j.tipo_ = Tipo::Numero;
    const QString t = texto.trimmed();
    j.texto_ = numero.match(t).hasMatch() ? t : QStringLiteral("0");
    return j;
}

JsonOrdenado JsonOrdenado::Numero(qint64 valor) {
    return Numero(QString::number(valor));
}

JsonOrdenado JsonOrdenado::Objeto() {
    JsonOrdenado j;
    j.tipo_ = Tipo::Objeto;
    return j;
}

JsonOrdenado JsonOrdenado::Lista() {
    JsonOrdenado j;
    j.tipo_ = Tipo::Lista;
    return j;
}

JsonOrdenado &JsonOrdenado::Add(const QString &chave, const JsonOrdenado &valor) {
    tipo_ = Tipo::Objeto;
    for (auto &p : pares_)
        if (p.first == chave) {
            p.second = valor;
            return *this;
        }
    pares_.emplace_back(chave, valor);
    return *this;
}

JsonOrdenado &JsonOrdenado::Append(const JsonOrdenado &valor) {
    tipo_ = Tipo::Lista;
    itens_.push_back(valor);
    return *this;
}

QByteArray JsonOrdenado::ToJson() const {
    QByteArray out;
    Escreve(out);
    return out;
}

QByteArray JsonOrdenado::ToJsonIndentado(int espacos) const {
    QByteArray out;
    EscreveIndentado(out, espacos, 0);
    return out;
}

void JsonOrdenado::EscreveIndentado(QByteArray &out, int espacos, int nivel) const {
    const QByteArray dentro(espacos * (nivel + 1), ' '), fora(espacos * nivel, ' ');
    if (tipo_ == Tipo::Lista && !itens_.empty()) {
        out += "[\n";
        for (size_t i = 0; i < itens_.size(); ++i) {
            out += dentro;
            itens_[i].EscreveIndentado(out, espacos, nivel + 1);
            out += i + 1 < itens_.size() ? ",\n" : "\n";
        }
        out += fora + ']';
    } else if (tipo_ == Tipo::Objeto && !pares_.empty()) {
        out += "{\n";
        for (size_t i = 0; i < pares_.size(); ++i) {
            out += dentro;
            EscreveTexto(out, pares_[i].first);
            out += ": ";
            pares_[i].second.EscreveIndentado(out, espacos, nivel + 1);
            out += i + 1 < pares_.size() ? ",\n" : "\n";
        }
        out += fora + '}';
    } else {
        Escreve(out);
    }
}

void JsonOrdenado::Escreve(QByteArray &out) const {
    switch (tipo_) {
    case Tipo::Nulo: out += "null"; break;
    case Tipo::Logico:
    case Tipo::Numero: out += texto_.toUtf8(); break;
    case Tipo::Texto: EscreveTexto(out, texto_); break;
    case Tipo::Lista:
        out += '[';
        for (size_t i = 0; i < itens_.size(); ++i) {
            if (i) out += ',';
            itens_[i].Escreve(out);
        }
        out += ']';
        break;
    case Tipo::Objeto:
        out += '{';
        for (size_t i = 0; i < pares_.size(); ++i) {
            if (i) out += ',';
            EscreveTexto(out, pares_[i].first);
            out += ':';
            pares_[i].second.Escreve(out);
        }
        out += '}';
        break;
    }
}

} // namespace integracoes

#include "platform/data/Data.h"

namespace integracoes {

JsonOrdenado JsonDaLinha(const data::TDataSet &linha) {
    JsonOrdenado objeto = JsonOrdenado::Objeto();
    for (int i = 0; i < linha.FieldCount(); ++i) {
        const data::TField *f = linha.Fields(i);
        const QString chave = f->FieldName().toLower();
        if (f->IsNull()) {
            objeto.Add(chave, JsonOrdenado::Nulo());
            continue;
        }
        switch (f->DataType()) {
        case data::TFieldType::ftInteger:
        case data::TFieldType::ftLargeint:
        case data::TFieldType::ftFloat:
        case data::TFieldType::ftCurrency:
        case data::TFieldType::ftBCD:
            // the field's text has the decimal comma; JSON takes the point
            objeto.Add(chave, JsonOrdenado::Numero(f->AsString().replace(',', '.')));
            break;
        case data::TFieldType::ftDate:
            objeto.Add(chave, f->AsDateTime().toString("yyyy-MM-dd"));
            break;
        case data::TFieldType::ftDateTime:
            objeto.Add(chave, f->AsDateTime().toString("yyyy-MM-dd hh:mm:ss"));
            break;
        case data::TFieldType::ftBoolean:
            objeto.Add(chave, JsonOrdenado::Logico(f->AsBoolean()));
            break;
        default:
            objeto.Add(chave, f->AsString());
        }
    }
    return objeto;
}

} // namespace integracoes
