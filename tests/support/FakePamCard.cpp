/*
 * Answers "execute" requests about payment cards from a map of card number to bearer's name.
 * LeExecucao turns the XML into a context and an ordered list of key/value fields, Responde
 * chooses the branch by context, and Resposta writes a field list back in the same shape. A
 * refusal by the business rules is a normal reply with a nonzero "mensagem.codigo", while Falha is
 * kept for unreadable requests and the blocked card. The map is read and changed under the mutex.
 */
#include "support/FakePamCard.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>
#include <vector>

namespace fake {
namespace {

using Campos = std::vector<std::pair<QString, QString>>;

struct Execucao {
    QString ns;
    QString contexto;
    Campos campos;
};

// The context and the key/value fields of an "execute" request; false when
// the body holds none.
bool LeExecucao(const QByteArray &corpo, Execucao &e) {
    // Elements are matched by local name alone, so the prefix the client uses does not matter.
    // texto points at the string now being filled, key or value, and is null elsewhere, which
    // drops the whitespace between tags.
    QXmlStreamReader r(corpo);
    QString chave, valor, *texto = nullptr;
    bool emCampo = false, achou = false;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const QStringView nome = r.name();
            if (nome == u"execute") {
                e.ns = r.namespaceUri().toString();
                achou = true;
            } else if (nome == u"context") {
                // Consumes the element up to its end tag; a child element inside it raises a
                // reader error, and the request is then refused.
                e.contexto = r.readElementText().trimmed();
            } else if (nome == u"fields") {
                emCampo = true;
                // Cleared for each pair, so a pair without a value does not inherit the one before
                // it.
                chave.clear();
                valor.clear();
            } else if (emCampo && nome == u"key") {
                texto = &chave;
            } else if (emCampo && nome == u"value") {
                texto = &valor;
            }
        } else if (t == QXmlStreamReader::Characters && texto) {
            *texto += r.text();
        } else if (t == QXmlStreamReader::EndElement) {
            texto = nullptr;
            if (r.name() == u"fields" && emCampo) {
                // The key is trimmed so that lookups by exact name work on indented XML; the value
                // is kept as sent.
                e.campos.emplace_back(chave.trimmed(), valor);
                emCampo = false;
            }
        }
    }
    return achou && !r.hasError() && !e.contexto.isEmpty();
}

// The first pair with the key wins. An absent key and an empty value both give an empty string, so
// callers treat them alike.
QString Valor(const Campos &c, const QString &chave) {
    for (const auto &[k, v] : c)
        if (k == chave) return v;
    return {};
}

HttpAnswer Envelope(const QByteArray &xml, int status = 200) {
    HttpAnswer a = status == 200 ? HttpAnswer::Body(xml) : HttpAnswer::Status(status, xml);
    a.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    return a;
}

HttpAnswer Resposta(const QString &ns, const Campos &campos) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("soap"));
    // Declared before the first start tag, so both prefixes land on the Envelope and the elements
    // below reuse them.
    w.writeNamespace(ns, QStringLiteral("ns2"));
    w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Envelope"));
    w.writeStartElement(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("Body"));
    w.writeStartElement(ns, QStringLiteral("executeResponse"));
    w.writeStartElement(ns, QStringLiteral("return"));
    for (const auto &[k, v] : campos) {
        w.writeStartElement(ns, QStringLiteral("fields"));
        w.writeTextElement(ns, QStringLiteral("key"), k);
        w.writeTextElement(ns, QStringLiteral("value"), v);
        w.writeEndElement();
    }
    // Closes whatever is still open, here return, executeResponse, Body and Envelope.
    w.writeEndDocument();
    return Envelope(xml);
}

// Only the text is escaped; codigo goes in as it is, so it must be plain XML text such as
// "soap:Client".
HttpAnswer Falha(const QString &codigo, const QString &texto) {
    const QString xml =
        QStringLiteral("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                       "<soap:Fault><faultcode>%1</faultcode><faultstring>%2</faultstring></soap:Fault>"
                       "</soap:Body></soap:Envelope>")
            .arg(codigo, texto.toHtmlEscaped());
    return Envelope(xml.toUtf8(), 500);
}

// The two fields that head each non-fault reply; FindCard appends the card's data to them.
Campos Mensagem(int codigo, const QString &texto) {
    return {{QStringLiteral("mensagem.codigo"), QString::number(codigo)}, {QStringLiteral("mensagem.descricao"), texto}};
}

const QString kCartao = QStringLiteral("viagem.cartao.numero");

} // namespace

// Needs no lock, as no other thread can hold the object while it is being built.
FakePamCard::FakePamCard() {
    portadores_.insert(QStringLiteral("6036123456789012"), QStringLiteral("JOSE DA SILVA"));
}

bool FakePamCard::Atende(const SeenRequest &pedido) {
    return pedido.path.endsWith("/sistemapamcard/services/WSTransacional");
}

HttpAnswer FakePamCard::Responde(const SeenRequest &pedido) {
    Execucao e;
    if (pedido.method != "POST" || !LeExecucao(pedido.body, e))
        return Falha(QStringLiteral("soap:Client"), QStringLiteral("Requisição inválida"));
    // Spaces are dropped, so "6036 1234 5678 9012" finds the card stored as "6036123456789012".
    const QString cartao = Valor(e.campos, kCartao).remove(QLatin1Char(' '));
    // Tested before the context, so this number faults on an insert as well as on a lookup.
    if (cartao == QLatin1String("0000000000000000"))
        return Falha(QStringLiteral("soap:Server"), QStringLiteral("Cartão bloqueado para consulta"));
    QMutexLocker trava(&mutex_);
    if (e.contexto == QLatin1String("FindCard")) {
        const auto it = portadores_.constFind(cartao);
        if (it == portadores_.constEnd()) return Resposta(e.ns, Mensagem(1, QStringLiteral("Cartão não localizado")));
        Campos c = Mensagem(0, QStringLiteral("Cartão localizado"));
        c.insert(c.end(), {{kCartao, cartao},
                           {QStringLiteral("viagem.cartao.tipo"), QStringLiteral("1")},
                           {QStringLiteral("viagem.cartao.portador.nome"), it.value()},
                           {QStringLiteral("viagem.cartao.status.id"), QStringLiteral("1")},
                           {QStringLiteral("viagem.cartao.status.descricao"), QStringLiteral("ATIVO")}});
        return Resposta(e.ns, c);
    }
    if (e.contexto == QLatin1String("InsertCardFreight")) {
        const QString cpf = QStringLiteral("viagem.cartao.portador.documento.numero");
        // Collects all missing keys before answering: with neither given, the message names the
        // card and the CPF, joined by ", ".
        QStringList faltam;
        if (cartao.isEmpty()) faltam << kCartao;
        if (Valor(e.campos, cpf).isEmpty()) faltam << cpf;
        if (!faltam.isEmpty())
            return Resposta(e.ns, Mensagem(2, QStringLiteral("Campos obrigatórios não informados: ") +
                                                  faltam.join(QStringLiteral(", "))));
        // Including a known card again replaces its bearer's name. The name is optional and may be
        // stored empty; the CPF is required but not kept.
        portadores_.insert(cartao, Valor(e.campos, QStringLiteral("viagem.cartao.portador.nome")));
        return Resposta(e.ns, Mensagem(0, QStringLiteral("Cartão incluído")));
    }
    return Resposta(e.ns, Mensagem(99, QStringLiteral("Contexto não atendido: ") + e.contexto));
}

} // namespace fake
