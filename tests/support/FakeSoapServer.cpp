/*
 * Builds SOAP answers for the scripted HTTP server and compares two XML documents by meaning. The
 * answer helpers all end in AnswerEnvelope, which sets the content type and hands the result to
 * the server's Answer. For a comparison, Parse turns each document into a tree of Nodes with
 * prefixes resolved and attributes sorted; Compare then walks both trees in step and stops at the
 * first difference.
 */
#include "support/FakeSoapServer.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <vector>

namespace fake {

// The build must define ERP_FIXTURES_DIR as a quoted string, since it is joined to the literal at
// compile time. An unreadable file looks the same as an empty one, and AnswerFixture would send it
// as an empty body.
QByteArray SoapFixture(const QString &relativePath) {
    QFile f(QStringLiteral(ERP_FIXTURES_DIR "/soap/") + relativePath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void FakeSoapServer::AnswerEnvelope(const QByteArray &xml, int status) {
    HttpAnswer a = status == 200 ? HttpAnswer::Body(xml) : HttpAnswer::Status(status, xml);
    a.headers = {{"Content-Type", "text/xml; charset=utf-8"}};
    Answer(a);
}

void FakeSoapServer::AnswerFixture(const QString &relativePath, int status) {
    AnswerEnvelope(SoapFixture(relativePath), status);
}

void FakeSoapServer::AnswerFault(const QString &code, const QString &text, int status) {
    // A single arg call fills both places in one pass, so a code that itself contains "%2" is left
    // alone. Escaping keeps a text such as "a < b" from breaking the envelope.
    const QString xml =
        QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                       "<s:Fault><faultcode>%1</faultcode><faultstring xml:lang=\"pt-BR\">%2"
                       "</faultstring></s:Fault></s:Body></s:Envelope>")
            .arg(code.toHtmlEscaped(), text.toHtmlEscaped());
    AnswerEnvelope(xml.toUtf8(), status);
}

namespace {

// One element with its own text. Children are held by pointer, so the raw pointers on Parse's
// stack stay valid while the vectors grow.
struct Node {
    QString ns, name, text;
    std::vector<std::pair<QString, QString>> attributes; // "{ns}name", value
    std::vector<std::unique_ptr<Node>> children;
};

// Returns the root element, or null with the position and reason in error; error is left untouched
// on success.
std::unique_ptr<Node> Parse(const QByteArray &xml, QString *error) {
    QXmlStreamReader r(xml);
    std::vector<Node *> stack;
    std::unique_ptr<Node> root;
    std::vector<QList<QXmlStreamNamespaceDeclaration>> scopes;
    // Searches from the innermost element outwards, so a prefix declared again further in hides
    // the outer one. An undeclared prefix gives an empty namespace.
    auto resolve = [&](QStringView prefix) {
        for (auto s = scopes.rbegin(); s != scopes.rend(); ++s)
            for (const auto &d : *s)
                if (d.prefix() == prefix) return d.namespaceUri().toString();
        return QString();
    };
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            auto n = std::make_unique<Node>();
            n->ns = r.namespaceUri().toString();
            n->name = r.name().toString();
            // Pushed for each element, even one that declares nothing, to stay in step with stack.
            // It comes before the attributes because an xsi:type may use a prefix declared on its
            // own element.
            scopes.push_back(r.namespaceDeclarations().toList());
            for (const auto &a : r.attributes()) {
                QString v = a.value().toString();
                // The value of xsi:type carries a prefix of its own: with a bound to urn:x,
                // "a:Item" becomes "{urn:x}Item". Without a colon c is -1, so the default
                // namespace is looked up and mid(0) keeps the whole value.
                if (a.name() == u"type" && a.namespaceUri() == u"http://www.w3.org/2001/XMLSchema-instance") {
                    const qsizetype c = v.indexOf(':');
                    v = '{' + resolve(c < 0 ? QStringView() : QStringView(v).left(c)) + '}' + v.mid(c + 1);
                }
                n->attributes.emplace_back('{' + a.namespaceUri().toString() + '}' + a.name().toString(), v);
            }
            // Compare checks the lists element by element, so sorting makes the order of
            // attributes in the document irrelevant.
            std::sort(n->attributes.begin(), n->attributes.end());
            Node *raw = n.get();
            if (stack.empty())
                root = std::move(n);
            else
                stack.back()->children.push_back(std::move(n));
            stack.push_back(raw);
        } else if (t == QXmlStreamReader::EndElement) {
            Node *n = stack.back();
            // Drops the indentation around child elements. White space in an element without
            // children is kept, as it may be its value.
            if (!n->children.empty() && n->text.trimmed().isEmpty()) n->text.clear();
            stack.pop_back();
            scopes.pop_back();
        } else if (t == QXmlStreamReader::Characters && !stack.empty()) {
            stack.back()->text += r.text();
        }
    }
    // An error also ends the loop above, so the tree may be partial here and is thrown away.
    if (r.hasError()) {
        *error = QStringLiteral("not well-formed at %1:%2: %3")
                     .arg(r.lineNumber())
                     .arg(r.columnNumber())
                     .arg(r.errorString());
        return nullptr;
    }
    return root;
}

// Takes a as the expected side and b as the actual one. Names, attributes, text and child count
// are checked before descending, so the message names the outermost mismatch. Children are paired
// by position: the same elements in another order count as a difference.
QString Compare(const Node &a, const Node &b, const QString &path) {
    const QString here = path + "/{" + a.ns + '}' + a.name;
    if (a.ns != b.ns || a.name != b.name)
        return QStringLiteral("%1: element {%2}%3 instead").arg(here, b.ns, b.name);
    if (a.attributes != b.attributes) return QStringLiteral("%1: attributes differ").arg(here);
    if (a.children.empty() && b.children.empty() && a.text != b.text)
        return QStringLiteral("%1: text \"%2\" instead of \"%3\"").arg(here, b.text, a.text);
    if (a.children.size() != b.children.size())
        return QStringLiteral("%1: %2 children instead of %3")
            .arg(here)
            .arg(b.children.size())
            .arg(a.children.size());
    for (size_t i = 0; i < a.children.size(); ++i) {
        const QString d = Compare(*a.children[i], *b.children[i], here);
        if (!d.isEmpty()) return d;
    }
    return {};
}

} // namespace

QString XmlDifference(const QByteArray &expected, const QByteArray &actual) {
    QString error;
    auto a = Parse(expected, &error);
    if (!a) return "expected document " + error;
    auto b = Parse(actual, &error);
    if (!b) return "actual document " + error;
    return Compare(*a, *b, QString());
}

} // namespace fake
