/*
 * Answers endorsement calls by unpacking the SOAP request, reading a few tags of the document
 * inside it and wrapping a small reply document in a SOAP envelope. Responde checks in order the
 * operation, the credentials and the access key, and only then consults the set of endorsed keys.
 * Refusals by the insurer travel in an ordinary envelope as an error code; a SOAP fault is kept
 * for calls that cannot be understood. The helpers hold no state, so the mutex covers just the
 * set.
 */
#include "support/FakeSeguradora.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace fake {
namespace {

// Serves both to write the reply's envelope and to recognise, when reading, which elements belong
// to SOAP itself.
const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// The operation's name and its parameters' texts, in order.
bool LeChamada(const QByteArray &corpo, QString &operacao, QStringList &valores) {
    // The first element outside the envelope's namespace is the operation, and its direct children
    // are the parameters. With Envelope at depth 1 and Body at 2, the operation sits at 3 and
    // parameters are taken at 4. Malformed XML ends the loop and gives false, though the outputs
    // may be partly filled by then.
    QXmlStreamReader r(corpo);
    int profundidade = 0, nivel = -1;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++profundidade;
            if (nivel < 0 && r.namespaceUri() != kEnvelope) {
                nivel = profundidade;
                operacao = r.name().toString();
            } else if (nivel > 0 && profundidade == nivel + 1) {
                // Child elements would give only their text, so the document keeps its tags just
                // when it was sent escaped or as CDATA.
                valores << r.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has already consumed the closing tag, so the loop never sees it.
                // Without this step the next parameter would count as one level deeper and be
                // missed.
                --profundidade;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --profundidade;
        }
    }
    return !r.hasError() && !operacao.isEmpty();
}

// Finds the first element of that exact name without attributes, prefix or children, and gives an
// empty text when there is none.
QString Tag(const QString &xml, const QString &nome) {
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
    return re.match(xml).captured(1).trimmed();
}

HttpAnswer Envelope(const QString &operacao, const QString &retorno) {
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeNamespace(kEnvelope, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    w.writeStartElement(kEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelope, QStringLiteral("Body"));
    w.writeNamespace(QStringLiteral("urn:ATMWebSvr"), QStringLiteral("ns1"));
    w.writeStartElement(QStringLiteral("urn:ATMWebSvr"), operacao + QStringLiteral("Response"));
    w.writeStartElement(QStringLiteral("return"));
    w.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("type"),
                     QStringLiteral("xsd:string"));
    // The reply document is escaped here and travels as plain text inside "return", not as nested
    // XML.
    w.writeCharacters(retorno);
    w.writeEndDocument();
    // the port speaks ISO-8859-1: what it cannot hold goes as a reference
    QString texto = QString::fromUtf8(xml);
    // The writer produced UTF-8 and declared it so; the declaration has to match the bytes built
    // below.
    texto.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"ISO-8859-1\""));
    // For example "ã" becomes the single byte 0xE3, while "€" (U+20AC) becomes "&#8364;".
    QByteArray latin1;
    for (const QChar c : std::as_const(texto))
        latin1 += c.unicode() <= 0xFF ? QByteArray(1, char(c.unicode()))
                                      : QByteArray("&#") + QByteArray::number(c.unicode()) + ';';
    HttpAnswer a = HttpAnswer::Body(latin1);
    a.headers = {{"Content-Type", "text/xml; charset=ISO-8859-1"}};
    return a;
}

// The document's number and series; an event (a cancellation) holds only
// the access key, which carries both.
QString Numero(const QString &documento) {
    const QString n = Tag(documento, QStringLiteral("nCT"));
    if (!n.isEmpty()) return n;
    // In the 44-digit key the number takes the 9 digits from index 25 and the series the 3 from
    // index 22. The conversion drops leading zeros, "000001234" giving "1234", and a document
    // without a key gives "0".
    return QString::number(Tag(documento, QStringLiteral("chCTe")).mid(25, 9).toLongLong());
}
QString Serie(const QString &documento) {
    const QString s = Tag(documento, QStringLiteral("serie"));
    if (!s.isEmpty()) return s;
    return QString::number(Tag(documento, QStringLiteral("chCTe")).mid(22, 3).toInt());
}

// An empty code selects the success form with the protocol; any other writes the error form, which
// leaves the protocol out.
QString Retorno(const QString &documento, const QString &protocolo, const QString &codigo, const QString &descricao) {
    QString corpo;
    QXmlStreamWriter w(&corpo);
    w.writeStartElement(QStringLiteral("Retorno"));
    w.writeTextElement(QStringLiteral("Numero"), Numero(documento));
    w.writeTextElement(QStringLiteral("Serie"), Serie(documento));
    w.writeTextElement(QStringLiteral("Filial"), QStringLiteral("0001"));
    w.writeTextElement(QStringLiteral("CNPJCli"), Tag(documento, QStringLiteral("CNPJ")));
    w.writeTextElement(QStringLiteral("TpAmb"), QStringLiteral("1"));
    if (codigo.isEmpty()) {
        w.writeStartElement(QStringLiteral("Averbado"));
        w.writeTextElement(QStringLiteral("dhAverbacao"),
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
        w.writeTextElement(QStringLiteral("Protocolo"), protocolo);
        w.writeEndElement();
    } else {
        w.writeStartElement(QStringLiteral("Erros"));
        w.writeStartElement(QStringLiteral("Erro"));
        w.writeTextElement(QStringLiteral("Codigo"), codigo);
        w.writeTextElement(QStringLiteral("Descricao"), descricao);
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    return corpo;
}

} // namespace

// The path is compared with its query string, so an address with parameters after ".php" is not
// served.
bool FakeSeguradora::Atende(const SeenRequest &pedido) {
    return pedido.method == "POST" && pedido.path.endsWith("/averbacao/webserver.php");
}

HttpAnswer FakeSeguradora::Responde(const SeenRequest &pedido) {
    QString operacao;
    QStringList v;
    if (!LeChamada(pedido.body, operacao, v) || operacao != u"averbaCTe" || v.size() != 4) {
        HttpAnswer a = HttpAnswer::Status(
            500, "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                 "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Client</faultcode><faultstring>Operation not supported"
                 "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
            "text/xml; charset=ISO-8859-1");
        return a;
    }
    // The four parameters come by position: user, password, insurer code and document. The size
    // check above is what makes these indexes valid.
    const QString &documento = v[3];
    if (v[0].trimmed().isEmpty() || v[1].isEmpty() || v[2].trimmed().isEmpty())
        return Envelope(operacao, Retorno(documento, {}, QStringLiteral("100"),
                                          QStringLiteral("Usuário, senha ou código ATM não informados")));
    const QString chave = Tag(documento, QStringLiteral("chCTe"));
    // The protocol needs 17 digits from the key; a shorter one is treated like a missing one.
    if (chave.size() < 17)
        return Envelope(operacao, Retorno(documento, {}, QStringLiteral("003"),
                                          QStringLiteral("Chave de acesso do CT-e não informada")));
    // the same key always gets the same number
    const QString protocolo = QStringLiteral("ATM") + chave.right(17);
    const bool cancelamento = documento.contains(QLatin1String("<tpEvento>110111</tpEvento>"));
    QMutexLocker l(&mutex_);
    if (cancelamento) {
        // Withdrawing a key that was not endorsed succeeds too. Afterwards the same key can be
        // endorsed again and gets the same protocol.
        averbadas_.remove(chave);
        return Envelope(operacao, Retorno(documento, protocolo, {}, {}));
    }
    if (averbadas_.contains(chave))
        return Envelope(operacao,
                        Retorno(documento, {}, QStringLiteral("001"), QStringLiteral("Documento já averbado")));
    averbadas_.insert(chave);
    return Envelope(operacao, Retorno(documento, protocolo, {}, {}));
}

} // namespace fake
