/*
 * Reads the answers of outside services strictly and words their failures for the caller. The
 * readers turn an empty, malformed or mistyped answer into ERespostaIlegivel, an EHttpError, so
 * one catch covers both network and content failures. Causa then reduces an exception to a short
 * masked phrase that continues the caller's own sentence, and ComCausa joins the two.
 * ErroDaResposta covers the other case, a well-formed answer that itself reports an error.
 */
#include "platform/net/Resposta.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QUrl>
#include <QXmlStreamReader>

namespace net {

QString Mascara(const QString &texto, const QStringList &segredos) {
    return QString::fromUtf8(MaskSecrets(texto.toUtf8(), segredos));
}

// The base64 pair is listed because masking the password alone would miss it: user ana with
// password x1 travels as YW5hOngx. Without a password there is nothing to hide and the list is
// empty.
QStringList SegredosBasic(const QString &usuario, const QString &senha) {
    if (senha.isEmpty()) return {};
    const QString valor = QString::fromLatin1((usuario + ':' + senha).toUtf8().toBase64());
    return {senha, valor};
}

namespace {

// The cause a failure of the platform's client names: the status (and its
// reason phrase) of a refusal, where a redirect pointed, or the transport's
// own sentence.
QString CausaHttp(const EHttpError &e) {
    // The other kinds have no status to extract, so their whole sentence is the cause.
    if (e.kind() != EHttpError::Kind::Status) return e.Message();
    if (e.status() >= 300 && e.status() < 400) {
        QString destino;
        for (const auto &h : e.headers())
            if (h.first.compare("location", Qt::CaseInsensitive) == 0) {
                // Unlike Send, this does not resolve the address, so a relative Location names no
                // host and adds no destination.
                const QUrl para(QString::fromUtf8(h.second));
                if (!para.host().isEmpty()) destino = QStringLiteral(" para %1").arg(HostLabel(para));
            }
        return QStringLiteral("redirecionamento (HTTP %1)%2 não seguido").arg(e.status()).arg(destino);
    }
    // "... respondeu com o status HTTP 500 Internal Server Error."
    const QString m = e.Message();
    // Cuts the sentence Send built down to its end, here "HTTP 500 Internal Server Error."; if the
    // message does not hold that text, the bare status is used.
    const qsizetype i = m.lastIndexOf(QStringLiteral("HTTP %1").arg(e.status()));
    return i >= 0 ? m.mid(i) : QStringLiteral("HTTP %1").arg(e.status());
}

} // namespace

// The result has no final period and starts in lower case when its second letter is lower case:
// "Conexão recusada por srv." becomes "conexão recusada por srv", while "HTTP 500" keeps its
// capitals.
QString Causa(const std::exception &e, const QStringList &segredos) {
    QString c;
    // Tested from the most derived type down: ERespostaIlegivel is an EHttpError, which is a
    // data::Exception, so an earlier base test would hide the more specific wording.
    if (const auto *i = dynamic_cast<const ERespostaIlegivel *>(&e)) c = i->causa();
    else if (const auto *h = dynamic_cast<const EHttpError *>(&e)) c = CausaHttp(*h);
    else if (const auto *d = dynamic_cast<const data::Exception *>(&e)) c = d->Message();
    else c = QString::fromUtf8(e.what());
    // Masked before the edits below, since a secret with its first letter changed would no longer
    // match.
    c = Mascara(c, segredos).trimmed();
    if (c.endsWith('.')) c.chop(1);
    // a sentence of its own reads on after the caller's text
    if (c.size() > 1 && c.at(0).isUpper() && c.at(1).isLower()) c[0] = c.at(0).toLower();
    return c.isEmpty() ? QStringLiteral("falha sem descrição") : c;
}

// Needed because kind() is Transport both for an unreadable answer and for a network failure.
bool Ilegivel(const std::exception &e) {
    return dynamic_cast<const ERespostaIlegivel *>(&e) != nullptr;
}

QString ComCausa(const QString &fixo, const std::exception &e, const QStringList &segredos, const QString &separador) {
    return fixo + separador + Causa(e, segredos);
}

// Keeps two wordings: a full sentence as the message and, in causa_, a phrase for Causa. The
// status is passed on although the kind is Transport, so status() may be nonzero here.
ERespostaIlegivel::ERespostaIlegivel(const QString &porque, int status, const QByteArray &corpo)
    : EHttpError(EHttpError::Kind::Transport, QStringLiteral("O serviço deu uma resposta ilegível: %1.").arg(porque),
                 status, corpo),
      causa_(QStringLiteral("resposta ilegível: %1").arg(porque)) {}

ERespostaIlegivel RespostaIlegivel(const QString &porque, int status, const QByteArray &corpo) {
    return ERespostaIlegivel(porque, status, corpo);
}

namespace {

// A blank answer is told apart from broken JSON, so the message says that nothing came instead of
// quoting a parser error.
QJsonDocument LeDocumento(const QByteArray &texto) {
    if (texto.trimmed().isEmpty()) throw RespostaIlegivel(QStringLiteral("resposta vazia"));
    QJsonParseError erro;
    const QJsonDocument d = QJsonDocument::fromJson(texto, &erro);
    if (erro.error != QJsonParseError::NoError)
        throw RespostaIlegivel(
            QStringLiteral("JSON inválido (%1 na posição %2)").arg(erro.errorString()).arg(erro.offset));
    return d;
}

QString Tipo(const QJsonValue &v) {
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("nulo");
    case QJsonValue::Bool: return QStringLiteral("lógico");
    case QJsonValue::Double: return QStringLiteral("número");
    case QJsonValue::String: return QStringLiteral("texto");
    case QJsonValue::Array: return QStringLiteral("lista");
    case QJsonValue::Object: return QStringLiteral("objeto");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("ausente");
}

// A null value counts as absent, and the type must match exactly: the text "5" is not taken for a
// number, nor a single object for a list.
QJsonValue Membro(const QJsonObject &o, const QString &nome, QJsonValue::Type tipo, const QString &esperado) {
    const QJsonValue v = o.value(nome);
    if (v.isUndefined() || v.isNull()) throw RespostaIlegivel(QStringLiteral("campo \"%1\" ausente").arg(nome));
    if (v.type() != tipo)
        throw RespostaIlegivel(QStringLiteral("campo \"%1\" é %2, esperado %3").arg(nome, Tipo(v), esperado));
    return v;
}

} // namespace

// Throws for a valid document of the wrong shape too: [1] fails with "esperado um objeto JSON,
// veio uma lista".
QJsonObject LeObjetoJson(const QByteArray &texto) {
    const QJsonDocument d = LeDocumento(texto);
    if (!d.isObject())
        throw RespostaIlegivel(QStringLiteral("esperado um objeto JSON, veio %1")
                                   .arg(d.isArray() ? QStringLiteral("uma lista") : QStringLiteral("um valor simples")));
    return d.object();
}

QJsonArray LeListaJson(const QByteArray &texto) {
    const QJsonDocument d = LeDocumento(texto);
    if (!d.isArray())
        throw RespostaIlegivel(QStringLiteral("esperada uma lista JSON, veio %1")
                                   .arg(d.isObject() ? QStringLiteral("um objeto") : QStringLiteral("um valor simples")));
    return d.array();
}

// Also accepts a number, as some services send codes unquoted: 12345 gives "12345", and whole
// numbers of up to 17 digits come out without an exponent. Text made only of blanks is refused,
// but accepted text is returned untrimmed.
QString TextoObrigatorio(const QJsonObject &o, const QString &nome) {
    const QJsonValue v = o.value(nome);
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
    const QString t = Membro(o, nome, QJsonValue::String, QStringLiteral("texto")).toString();
    if (t.trimmed().isEmpty()) throw RespostaIlegivel(QStringLiteral("campo \"%1\" vazio").arg(nome));
    return t;
}

QJsonObject ObjetoObrigatorio(const QJsonObject &o, const QString &nome) {
    return Membro(o, nome, QJsonValue::Object, QStringLiteral("objeto")).toObject();
}

// An empty list passes; only a missing field, null or another type throws.
QJsonArray ListaObrigatoria(const QJsonObject &o, const QString &nome) {
    return Membro(o, nome, QJsonValue::Array, QStringLiteral("lista")).toArray();
}

// Returns the first reported error, or an empty text when there is none. Names are tried in the
// order listed, and false, 0, blank text, null and empty lists or objects mean no error, so the
// search goes on: with error false and erros ["x"], the result is ["x"].
QString ErroDaResposta(const QJsonObject &o) {
    static const char *const nomes[] = {"error", "erro", "errors", "erros", "errorCode"};
    for (const char *n : nomes) {
        const QJsonValue v = o.value(QLatin1String(n));
        switch (v.type()) {
        case QJsonValue::Bool:
            if (v.toBool()) return QStringLiteral("%1: true").arg(QLatin1String(n));
            break;
        case QJsonValue::Double:
            // A bare number says little alone, so the field's name goes with it: errorCode 42
            // gives "errorCode: 42".
            if (v.toDouble() != 0) return QStringLiteral("%1: %2").arg(QLatin1String(n)).arg(v.toDouble());
            break;
        case QJsonValue::String:
            if (!v.toString().trimmed().isEmpty()) return v.toString().trimmed();
            break;
        case QJsonValue::Array:
            if (!v.toArray().isEmpty())
                return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
            break;
        case QJsonValue::Object:
            if (!v.toObject().isEmpty()) {
                const QJsonObject e = v.toObject();
                // The first of these names that holds text gives the message; without one, the
                // whole object is returned as compact JSON.
                for (const char *m : {"message", "mensagem", "description", "descricao"})
                    if (e.value(QLatin1String(m)).isString()) return e.value(QLatin1String(m)).toString();
                return QString::fromUtf8(QJsonDocument(e).toJson(QJsonDocument::Compact));
            }
            break;
        default: break;
        }
    }
    return {};
}

// Reads the document to its end only to prove it well formed; nothing is kept, and returning
// without an exception is the result.
void VerificaXml(const QByteArray &texto) {
    if (texto.trimmed().isEmpty()) throw RespostaIlegivel(QStringLiteral("resposta vazia"));
    QXmlStreamReader r(texto);
    int nivel = 0;
    bool raiz = false;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        // Entities can be declared only in a DTD, so refusing it leaves just the predefined ones
        // and character references.
        case QXmlStreamReader::DTD:
            throw RespostaIlegivel(QStringLiteral("XML com DTD recusado"));
        case QXmlStreamReader::StartElement:
            if (nivel == 0 && raiz) throw RespostaIlegivel(QStringLiteral("XML com mais de uma raiz"));
            raiz = true;
            ++nivel;
            break;
        case QXmlStreamReader::EndElement: --nivel; break;
        default: break;
        }
    }
    // atEnd() is also true after a parse error, so the loop ends the same way for a truncated
    // document and a complete one; only this test separates them.
    if (r.hasError())
        throw RespostaIlegivel(QStringLiteral("XML inválido (%1 na linha %2)").arg(r.errorString()).arg(r.lineNumber()));
    if (!raiz) throw RespostaIlegivel(QStringLiteral("XML sem elemento"));
}

} // namespace net
