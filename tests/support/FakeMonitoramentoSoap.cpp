/*
 * Answers the SOAP calls that import and cancel trips from a map kept in memory. Responde has
 * LeChamada flatten the body into a Chamada, picks the branch by operation name, and lets Retorno
 * write the reply around the name and namespace that came in. Falha serves requests that cannot be
 * read, lack a login or name another operation. The living trips and the next Id are shared
 * between calls and touched only with the mutex held.
 */
#include "support/FakeMonitoramentoSoap.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace fake {
namespace {

const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

struct Chamada {
    QString ns, operacao;
    QMap<QString, QString> campos; // the operation's direct children and the trip's Identificador
};

// The body's first element and the texts of its children; the trip's own
// Identificador is read from inside its Viagem.
bool LeChamada(const QByteArray &corpo, Chamada &c) {
    // Depth decides what a text belongs to: with Envelope at 1, Body at 2 and the operation at 3,
    // Login and Viagem are at 4 and the trip's Identificador at 5.
    QXmlStreamReader r(corpo);
    int profundidade = 0, nivelOperacao = -1;
    QString pai;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++profundidade;
            // Set once, by the first element outside the envelope namespace; later elements are
            // judged by their distance from it.
            if (nivelOperacao < 0 && r.namespaceUri() != kEnvelope) {
                nivelOperacao = profundidade;
                c.ns = r.namespaceUri().toString();
                c.operacao = r.name().toString();
            } else if (nivelOperacao > 0 && profundidade == nivelOperacao + 1) {
                pai = r.name().toString();
            } else if (nivelOperacao > 0 && profundidade == nivelOperacao + 2 && pai == u"Viagem" &&
                       r.name() == u"Identificador") {
                c.campos.insert(QStringLiteral("Viagem.Identificador"), r.readElementText().trimmed());
                // readElementText has already consumed the end tag, so the EndElement branch will
                // not see it and the depth is taken back here.
                --profundidade;
                continue;
            }
        } else if (t == QXmlStreamReader::Characters && nivelOperacao > 0 && profundidade == nivelOperacao + 1) {
            // Appended, since the reader may deliver one text in several pieces.
            c.campos[pai] += r.text();
        } else if (t == QXmlStreamReader::EndElement) {
            --profundidade;
        }
    }
    return !r.hasError() && !c.operacao.isEmpty();
}

HttpAnswer Envelope(const QByteArray &xml, int status) {
    HttpAnswer a = status == 200 ? HttpAnswer::Body(xml) : HttpAnswer::Status(status, xml);
    a.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    return a;
}

HttpAnswer Retorno(const Chamada &c, qint64 id, const QString &mensagem, const QString &identificador) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(kEnvelope, QStringLiteral("soap"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    w.writeStartElement(c.operacao + QStringLiteral("Response"));
    // Declared right after the unprefixed start tag, so it covers that element and the children
    // written below.
    w.writeDefaultNamespace(c.ns);
    w.writeStartElement(c.operacao + QStringLiteral("Result"));
    w.writeTextElement(QStringLiteral("Id"), QString::number(id));
    w.writeTextElement(QStringLiteral("Mensagem"), mensagem);
    w.writeTextElement(QStringLiteral("Identificador"), identificador);
    w.writeEndDocument();
    return Envelope(xml, 200);
}

HttpAnswer Falha(const QString &texto) {
    // Both values go into one arg call, so a "%1" inside the text is not taken for a placeholder;
    // the text is escaped because it may quote the request's operation name.
    return Envelope(QStringLiteral("<soap:Envelope xmlns:soap=\"%1\"><soap:Body><soap:Fault>"
                                   "<faultcode>soap:Client</faultcode><faultstring>%2</faultstring>"
                                   "</soap:Fault></soap:Body></soap:Envelope>")
                        .arg(kEnvelope, texto.toHtmlEscaped())
                        .toUtf8(),
                    500);
}

} // namespace

bool FakeMonitoramentoSoap::Atende(const SeenRequest &pedido) {
    return pedido.path.endsWith("/SiviraFullWebService.asmx");
}

HttpAnswer FakeMonitoramentoSoap::Responde(const SeenRequest &pedido) {
    Chamada c;
    if (pedido.method != "POST" || !LeChamada(pedido.body, c)) return Falha(QStringLiteral("Requisição inválida"));
    // Only presence is asked; the values are compared with nothing.
    if (c.campos.value(QStringLiteral("Login")).trimmed().isEmpty() ||
        c.campos.value(QStringLiteral("Senha")).isEmpty())
        return Falha(QStringLiteral("Login ou senha não informados"));
    QMutexLocker trava(&mutex_);
    if (c.operacao == u"ImportarViagem") {
        const QString identificador = c.campos.value(QStringLiteral("Viagem.Identificador"));
        if (identificador.isEmpty()) return Retorno(c, 0, QStringLiteral("Viagem sem identificador"), identificador);
        if (viagens_.contains(identificador))
            return Retorno(c, 0, QStringLiteral("Viagem já importada"), identificador);
        // A number is used once: after 880001 is cancelled, the same Identificador imports again
        // under a new Id.
        const qint64 id = proxima_++;
        viagens_.insert(identificador, id);
        return Retorno(c, id, QStringLiteral("Viagem importada"), identificador);
    }
    if (c.operacao == u"CancelarViagem") {
        // Text that is not a number gives 0, which no trip has. key() searches by value and
        // returns an empty string when nothing matches; empty identifiers are refused on import,
        // so empty here means not found.
        const qint64 id = c.campos.value(QStringLiteral("IdViagem")).trimmed().toLongLong();
        const QString identificador = viagens_.key(id);
        if (id <= 0 || identificador.isEmpty())
            return Retorno(c, 0, QStringLiteral("Viagem não encontrada"), c.campos.value(QStringLiteral("Identificador")));
        viagens_.remove(identificador);
        return Retorno(c, id, QStringLiteral("Viagem cancelada"), identificador);
    }
    return Falha(QStringLiteral("Operação não atendida: ") + c.operacao);
}

} // namespace fake
