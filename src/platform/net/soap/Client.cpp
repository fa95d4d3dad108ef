/*
 * Turns an operation call into a SOAP 1.1 envelope, posts it, and turns the answer back into
 * values, with a pair of helpers that do the same for a lone record without HTTP. Writer and
 * Reader both walk the same type descriptors recursively, one emitting elements, the other
 * consuming a token stream with its depth limited. Internally they throw Refusal (a value that
 * cannot be written) and Invalid (a text that cannot be read); the public functions translate both
 * into ESoapError. Secrets are collected while the request is written, then handed on to the HTTP
 * call and to the reading of the answer, so that messages can be masked with them.
 */
#include "platform/net/soap/Client.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace soap {

namespace {

// Descriptor names and namespaces are UTF-8 char pointers. A null pointer gives an empty string,
// which Writer::Start takes as "no namespace".
QString U(const char *s) {
    return QString::fromUtf8(s);
}

// MaskSecrets works on bytes, hence the trip through UTF-8; with no secrets the text is returned
// without that conversion.
QString Masked(const QString &text, const QStringList &secrets) {
    return secrets.isEmpty() ? text : QString::fromUtf8(net::MaskSecrets(text.toUtf8(), secrets));
}

// Thrown inside the writer and reader; the client turns it into ESoapError
// with the port type, operation and host named.
struct Refusal {
    QString why;
};
// Thrown by Reader::Fail. The path is the chain of XML element names open at the failure, not the
// member path that Path builds.
struct Invalid {
    QString why;
    qint64 line, column;
    QString path;
};

// ---------------------------------------------------------------- writer

// Where the writer or reader stands, built into a text only when something is reported.
struct Path {
    const Path *parent = nullptr;
    const char *name = nullptr; // a member or the root
    qsizetype index = -1;       // an array item, from 1
    QString Text() const {
        QString t = parent ? parent->Text() : QString();
        // An index is glued to the parent's text without a dot, because the item has no name of
        // its own and name is null here.
        if (index >= 0) return QStringLiteral("%1[%2]").arg(t).arg(index);
        return parent ? t + '.' + QString::fromUtf8(name) : QString::fromUtf8(name);
    }
};

// Emits elements by descriptor, keeping one Scope for each open element to know which namespaces
// are declared there. In qualified mode names get a prefix or rely on the default namespace; in
// unqualified mode they are written bare. Start and End must be paired, or scopes_ stops matching
// the open elements.
class Writer {
public:
    // The secrets list is borrowed and may be null, in which case nothing is collected. Binding s,
    // i and d here fixes only the choice of prefix; each namespace still has to be declared on an
    // element before its prefix can be used.
    Writer(QByteArray *out, bool qualified, QStringList *secrets)
        : w_(out), qualified_(qualified), secrets_(secrets) {
        prefixes_.insert(U(kSoap11Envelope), QStringLiteral("s"));
        prefixes_.insert(U(kXsi), QStringLiteral("i"));
        prefixes_.insert(U(kXsd), QStringLiteral("d"));
    }

    // Prefixes are ours: the same namespace keeps one prefix in a document, and
    // a namespace is declared where it first comes into scope.
    void SetQualified(bool q) { qualified_ = q; }

    void Start(const char *ns, const char *name) { Start(U(ns), name); }
    void Start(const QString &ns, const char *name) {
        // Three cases give a bare name: unqualified mode, no namespace, or a default namespace in
        // scope that is already the wanted one.
        if (!qualified_ || ns.isEmpty() || DefaultInScope() == ns) {
            w_.writeStartElement(QString::fromUtf8(name));
            scopes_.emplace_back();
            return;
        }
        // Whether the prefix must be declared is decided before the element is opened, since the
        // name needs the prefix first and the declaration can only follow the start tag's name.
        QString p = InScope(ns);
        const bool declare = p.isEmpty();
        if (declare) p = PrefixFor(ns);
        w_.writeStartElement(p + ':' + QString::fromUtf8(name));
        // The scope is pushed before the declaration is recorded, so the prefix belongs to this
        // element and disappears with it at End().
        scopes_.emplace_back();
        if (declare) {
            w_.writeNamespace(ns, p);
            scopes_.back().declared.append({ns, p});
        }
    }
    void End() {
        w_.writeEndElement();
        scopes_.pop_back();
    }
    // Declares ns on the element just started unless it is already in scope.
    void Declare(const QString &ns, const QString &prefix = {}) {
        // The declaration goes into the start tag still open, so this must be called before any
        // text or child is written. A namespace that is already the default gets no prefix, and
        // PrefixOf() then returns an empty string for it.
        if (ns.isEmpty() || !InScope(ns).isEmpty() || DefaultInScope() == ns) return;
        const QString p = prefix.isEmpty() ? PrefixFor(ns) : prefix;
        if (!prefix.isEmpty()) prefixes_.insert(ns, prefix);
        w_.writeNamespace(ns, p);
        scopes_.back().declared.append({ns, p});
    }
    // Must follow Start() directly: it marks the element just opened. Children in ns are then
    // written without a prefix, because Start() compares their namespace with the innermost
    // default.
    void DeclareDefault(const QString &ns) {
        w_.writeDefaultNamespace(ns);
        scopes_.back().defaultNs = ns;
        scopes_.back().hasDefault = true;
    }
    // Empty when ns has no prefix in scope, which includes a namespace reachable only as the
    // default.
    QString PrefixOf(const QString &ns) const { return InScope(ns); }

    // Needs the xsi namespace declared on an enclosing element, since the prefix is looked up and
    // not declared here. As an attribute, it has to be written before any content.
    void Nil() { w_.writeAttribute(InScope(U(kXsi)) + QStringLiteral(":nil"), QStringLiteral("true")); }

    QXmlStreamWriter &xml() { return w_; }

    void Text(const QString &text, const Path &path, bool secret) {
        // Checked before writing, so the refusal can name the member and the character's code; the
        // message does not quote the text itself.
        const qsizetype bad = lexical::ForbiddenChar(text);
        if (bad >= 0)
            throw Refusal{QStringLiteral("o texto de %1 tem um caractere que o XML não admite (código %2)")
                              .arg(path.Text())
                              .arg(text[bad].unicode())};
        // Recorded as it is written, so a refusal later in the same request can already be masked
        // with it. Empty texts are left out, as there is nothing to mask.
        if (secret && secrets_ && !text.isEmpty()) secrets_->append(text);
        if (!text.isEmpty()) w_.writeCharacters(text);
    }

    // Writes the element of one member, item, parameter or result named name
    // in ns; v's content follows the rules of its type.
    void Element(const QString &ns, const char *name, const TypeRef &type, const Value &v, Occurrence occ,
                 const Path &path, bool secret, const char *itemName) {
        // Covers both an unset and a nil value. Object kinds without a value become a nil element,
        // or a refusal when required. Other kinds become nil only if explicitly nil and not
        // required; otherwise Content() writes the type's default. An unset Int, for instance,
        // goes out as 0 even when the member is nillable.
        const bool noValue = v.state != Value::State::Set;
        if (noValue && (IsObjectKind(type.kind) || (v.isNil() && occ != Occurrence::Required))) {
            if (occ == Occurrence::Required)
                throw Refusal{QStringLiteral("%1 é obrigatório e está sem valor").arg(path.Text())};
            Start(ns, name);
            Nil();
            End();
            return;
        }
        Start(ns, name);
        // The type attribute belongs to the start tag, so it comes before Content(), which may
        // write text at once.
        if (!qualified_) TypeAttribute(type);
        Content(type, v, path, secret, itemName);
        End();
    }

    // Writes only what goes inside the element the caller has just started; that start tag must
    // still be open, because some kinds add attributes or namespace declarations to it. A value of
    // another variant type than the kind expects is written as the kind's default or as nothing,
    // except where a case refuses it.
    void Content(const TypeRef &type, const Value &v, const Path &path, bool secret, const char *itemName) {
        switch (type.kind) {
        case Kind::String:
            if (auto *s = std::get_if<QString>(&v.data)) Text(*s, path, secret);
            break;
        case Kind::Boolean: {
            auto *b = std::get_if<bool>(&v.data);
            w_.writeCharacters(lexical::Boolean(b && *b));
            break;
        }
        case Kind::UnsignedByte:
        case Kind::Short:
        case Kind::Int:
        case Kind::Long: {
            auto *i = std::get_if<qint64>(&v.data);
            const QString t = lexical::Int(i ? *i : 0);
            // Only a number actually supplied counts as a secret. The substituted 0 is not
            // recorded, or every 0 in a later message would be a candidate for masking.
            if (secret && secrets_ && i) secrets_->append(t);
            w_.writeCharacters(t);
            break;
        }
        case Kind::Double: {
            auto *d = std::get_if<double>(&v.data);
            w_.writeCharacters(lexical::Double(d ? *d : 0.0));
            break;
        }
        case Kind::Decimal: {
            auto *d = std::get_if<Decimal>(&v.data);
            w_.writeCharacters(d ? d->ToString() : QStringLiteral("0"));
            break;
        }
        case Kind::DateTime: {
            auto *d = std::get_if<DateTime>(&v.data);
            w_.writeCharacters(d ? d->ToString() : DateTime().ToString());
            break;
        }
        case Kind::AnyType: {
            const AnyType a = std::get_if<AnyType>(&v.data) ? *std::get_if<AnyType>(&v.data) : AnyType();
            if (!a.typeName.isEmpty()) {
                // The type's namespace must be declared before its prefix is looked up. If it is
                // the default one, the prefix stays empty and the bare type name is written, which
                // resolves to that default.
                Declare(a.typeNamespace);
                const QString p = PrefixOf(a.typeNamespace);
                w_.writeAttribute(InScope(U(kXsi)) + QStringLiteral(":type"),
                                  p.isEmpty() ? a.typeName : p + ':' + a.typeName);
            }
            Text(a.text, path, secret);
            break;
        }
        case Kind::StreamBody: {
            auto *b = std::get_if<QByteArray>(&v.data);
            if (b) w_.writeCharacters(QString::fromLatin1(b->toBase64()));
            break;
        }
        case Kind::Enum: {
            auto *i = std::get_if<qint64>(&v.data);
            // The value is a position in the literals table, and an absent one counts as 0, the
            // first literal. With three literals, 0 to 2 are written and 3 or -1 is refused.
            const qint64 pos = i ? *i : 0;
            if (!type.enumeration || pos < 0 || pos >= type.enumeration->count)
                throw Refusal{
                    QStringLiteral("%1 tem um valor fora da enumeração (%2)").arg(path.Text()).arg(pos)};
            w_.writeCharacters(QString::fromUtf8(type.enumeration->literals[pos]));
            break;
        }
        case Kind::Record:
            // The secret flag is not passed down: inside a record each member's own descriptor
            // says whether it is secret.
            if (const Record *r = v.record()) RecordContent(*r, path);
            break;
        case Kind::Array: {
            const ArrayDesc *a = type.array;
            if (!a) break;
            const QString ns = U(a->ns);
            Declare(ns);
            // The member may rename its items; without that the array type's own item name is
            // used. Nested arrays get a null override below, so the renaming reaches one level
            // only.
            const char *item = itemName ? itemName : a->itemName;
            // Items are written as nillable, so an item without an object becomes a nil element
            // and the following ones keep their positions. Paths count from 1.
            if (const Array *arr = v.array()) {
                for (size_t k = 0; k < arr->items.size(); ++k)
                    Element(ns, item, a->item, arr->items[k], Occurrence::Nillable,
                            Path{&path, nullptr, qsizetype(k + 1)}, secret, nullptr);
            }
            break;
        }
        }
    }

    // Writes the members in descriptor order, whatever order they were set in. The namespace is
    // declared on the record's own element so that each member does not have to declare it again.
    void RecordContent(const Record &r, const Path &path) {
        const RecordDesc &d = r.desc();
        const QString ns = U(d.ns);
        Declare(ns);
        for (int i = 0; i < d.count; ++i) {
            const MemberDesc &m = d.members[i];
            const Value &v = r.at(i);
            // A member with a "specified" flag is left out entirely when the flag says it was not
            // given; a default value or a nil would tell the service something else.
            if (HasFlag(m.occurrence) && !Specified(m, v)) continue;
            // An unwrapped array has no element around it: each item is written under the member's
            // own name, so three items make three sibling elements. A missing or empty array
            // writes nothing at all.
            if (m.unwrapped && m.type.kind == Kind::Array && m.type.array) {
                const Array *arr = v.array();
                const Path membro{&path, m.name};
                for (size_t k = 0; arr && k < arr->items.size(); ++k)
                    Element(ns, m.name, m.type.array->item, arr->items[k], Occurrence::Nillable,
                            Path{&membro, nullptr, qsizetype(k + 1)}, m.secret, nullptr);
                continue;
            }
            Element(ns, m.name, m.type, v, m.occurrence, Path{&path, m.name}, m.secret, m.itemName);
        }
    }

    // Encoded style: each part and member of a built-in type says its type.
    void TypeAttribute(const TypeRef &t) {
        // Indexed by the numeric value of Kind, so the table must follow that enumeration's order.
        // Kinds with a null entry or beyond the end get no attribute.
        static const char *const names[] = {"string",   "boolean", "unsignedByte", "short",
                                            "int",      "long",    "double",       "decimal",
                                            "dateTime", nullptr,   "base64Binary"};
        // The literal "d:" below relies on the constructor binding the XSD namespace to d and on
        // StartEnvelope() declaring it on the root.
        const auto k = size_t(t.kind);
        if (k < std::size(names) && names[k])
            w_.writeAttribute(InScope(U(kXsi)) + QStringLiteral(":type"),
                              "d:" + QString::fromLatin1(names[k]));
    }

private:
    // What one open element declares. Lookups run from the innermost scope outwards, so the
    // nearest declaration wins.
    struct Scope {
        QList<QPair<QString, QString>> declared; // namespace, prefix
        QString defaultNs;
        // Tells an element that declares no default from one that declares an empty default, which
        // would stop the outward search.
        bool hasDefault = false;
    };
    QString InScope(const QString &ns) const {
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
            for (const auto &d : s->declared)
                if (d.first == ns) return d.second;
        return {};
    }
    QString DefaultInScope() const {
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s)
            if (s->hasDefault) return s->defaultNs;
        return {};
    }
    // Chooses a prefix without declaring it. The choice is remembered after the declaring element
    // closes, so a sibling that needs the same namespace declares it again under the same prefix.
    QString PrefixFor(const QString &ns) {
        QString p = prefixes_.value(ns);
        if (p.isEmpty()) {
            // The letters d, i and s are missing because they are bound in the constructor. The 23
            // letters here serve numbers 0 to 22, giving a, b, c, e and so on; the next namespace
            // is number 23 and gets "n23".
            static const char names[] = "abcefghjklmnopqrtuvwxyz";
            const int n = nextPrefix_++;
            p = n < int(sizeof names - 1) ? QString(QChar(names[n])) : QStringLiteral("n%1").arg(n);
            prefixes_.insert(ns, p);
        }
        return p;
    }

    QXmlStreamWriter w_;
    bool qualified_;
    QStringList *secrets_;
    std::vector<Scope> scopes_;
    QHash<QString, QString> prefixes_;
    int nextPrefix_ = 0;
};

// The encoding a port's requests are written in: ISO-8859-1 where the port
// asks for it, UTF-8 otherwise.
bool IsLatin1(const char *encoding) {
    // Call() uses the same test for the Content-Type header, so the charset announced and the
    // bytes sent agree. A null encoding means UTF-8.
    return encoding && QByteArray(encoding).compare("iso-8859-1", Qt::CaseInsensitive) == 0;
}

// A UTF-8 document in ISO-8859-1, the declaration saying so; a character
// beyond it (only in text or attribute values) as a character reference.
QByteArray Recoded(const QByteArray &utf8, const char *encoding) {
    if (!IsLatin1(encoding)) return utf8;
    QString text = QString::fromUtf8(utf8);
    const QString utf8Decl = QStringLiteral("encoding=\"UTF-8\"");
    // The replacement is limited to the XML declaration, before its closing mark, so the same
    // words in a member's text stay as they are.
    if (text.startsWith(QStringLiteral("<?xml")) && text.indexOf(utf8Decl) >= 0 &&
        text.indexOf(utf8Decl) < text.indexOf(QStringLiteral("?>")))
        text.replace(text.indexOf(utf8Decl), utf8Decl.size(), QStringLiteral("encoding=\"ISO-8859-1\""));
    QByteArray out;
    out.reserve(utf8.size());
    // Going by whole code points keeps a character outside the basic plane as one reference
    // instead of two surrogates. For example, é (233) becomes one byte, while the euro sign (8364)
    // becomes a decimal reference.
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x100) out += char(c);
        else out += "&#" + QByteArray::number(quint32(c)) + ';';
    }
    return out;
}

// Leaves the Envelope element open for the caller to end. Declaring both schema namespaces on the
// root is what lets Nil() and the type attributes find their prefixes at any depth.
void StartEnvelope(Writer &w) {
    w.xml().writeStartDocument();
    w.Start(kSoap11Envelope, "Envelope");
    w.Declare(U(kXsi));
    w.Declare(U(kXsd));
}

// ---------------------------------------------------------------- reader

class Reader {
public:
    // A pull reader over the answer. Its methods share one convention: they start on an element's
    // start tag and return having consumed its end tag. Breaking it would make the enclosing
    // NextChild() loop take a wrong end tag for its own.
    Reader(const QByteArray &body, int maxDepth, bool qualified)
        : r_(body), maxDepth_(maxDepth), qualified_(qualified) {}

    // Oddities that do not invalidate the answer, such as unknown elements and unknown enumeration
    // texts; real errors go through Fail().
    QList<Diagnostic> diagnostics;

    [[noreturn]] void Fail(const QString &why) {
        throw Invalid{why, r_.lineNumber(), r_.columnNumber(), PathText()};
    }

    // The next token; tracks depth, namespace declarations and the element path.
    QXmlStreamReader::TokenType Next() {
        // All reading passes through here, content being skipped included, so the refusals and the
        // depth limit below hold for ignored elements too.
        const auto t = r_.readNext();
        switch (t) {
        case QXmlStreamReader::DTD:
            // Refusing the DOCTYPE also means a document cannot bring entity declarations of its
            // own.
            Fail(QStringLiteral("declaração DOCTYPE não é aceita"));
        case QXmlStreamReader::EntityReference:
            Fail(QStringLiteral("referência a entidade não declarada"));
        case QXmlStreamReader::Invalid:
            Fail(r_.error() == QXmlStreamReader::PrematureEndOfDocumentError
                     ? QStringLiteral("o documento termina antes do fim")
                     : QStringLiteral("XML malformado: %1").arg(r_.errorString()));
        case QXmlStreamReader::StartElement: {
            // Compared before the new element is counted: with a limit of 3, the third nested
            // element is accepted and the fourth fails. Since ReadValue() recurses once per nested
            // element, this bounds the recursion as well.
            if (depth_ >= maxDepth_) Fail(QStringLiteral("aninhamento além de %1 níveis").arg(maxDepth_));
            if (qsizetype(path_.size()) <= depth_) path_.emplace_back();
            // Emptied, not replaced, so the slot's buffer can serve the next element at the same
            // depth. Entries beyond depth_ are leftovers, which PathText() leaves out.
            path_[size_t(depth_)].resize(0);
            path_[size_t(depth_)].append(r_.name());
            ++depth_;
            // Declarations are rare below the envelope: kept only where made.
            if (!r_.namespaceDeclarations().isEmpty()) {
                QList<QPair<QString, QString>> decls;
                for (const auto &d : r_.namespaceDeclarations())
                    decls.append({d.prefix().toString(), d.namespaceUri().toString()});
                // Tagged with the depth after the increment, the number that the matching end tag
                // still sees before it decrements.
                nsScopes_.append({depth_, decls});
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // Must precede the decrement, or the scope of the parent would be compared instead.
            if (!nsScopes_.isEmpty() && nsScopes_.last().first == depth_) nsScopes_.removeLast();
            --depth_;
            break;
        default:
            break;
        }
        return t;
    }

    // Moves to the next element start at this level; false at the parent's end.
    bool NextChild() {
        // Text, comments and processing instructions between elements are passed over. On false
        // the parent's end tag has been consumed, so the caller must not look for it again.
        for (;;) {
            switch (Next()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::EndDocument:
                Fail(QStringLiteral("o documento termina antes do fim"));
            default:
                break;
            }
        }
    }

    void Skip() {
        // Starts at 1 for the element the reader stands on, and stops once its own end tag is
        // consumed.
        int depth = 1;
        while (depth > 0) {
            const auto t = Next();
            if (t == QXmlStreamReader::StartElement)
                ++depth;
            else if (t == QXmlStreamReader::EndElement)
                --depth;
            else if (t == QXmlStreamReader::EndDocument)
                Fail(QStringLiteral("o documento termina antes do fim"));
        }
    }

    // Text may arrive in several tokens, for instance around a comment or a CDATA section, so the
    // pieces are joined until the end tag. An empty element gives an empty string; a child element
    // is an error.
    QString ReadText() {
        QString text;
        for (;;) {
            switch (Next()) {
            case QXmlStreamReader::Characters:
                text += r_.text();
                break;
            case QXmlStreamReader::StartElement:
                Fail(QStringLiteral("elemento %1 onde se esperava um texto").arg(r_.name()));
            case QXmlStreamReader::EndElement:
                return text;
            case QXmlStreamReader::EndDocument:
                Fail(QStringLiteral("o documento termina antes do fim"));
            default:
                break;
            }
        }
    }

    bool AtNil() const {
        const QStringView v = r_.attributes().value(U(kXsi), QStringLiteral("nil"));
        return v == u"true" || v == u"1";
    }

    // Resolves a prefix as of the current element, innermost declaration first; an empty prefix
    // asks for the default namespace. Call it before reading on, since the element's end tag drops
    // its declarations. An undeclared prefix gives an empty string.
    QString Resolve(QStringView prefix) const {
        for (qsizetype i = nsScopes_.size() - 1; i >= 0; --i)
            for (const auto &d : nsScopes_[i].second)
                if (d.first == prefix) return d.second;
        if (prefix == u"xml") return QStringLiteral("http://www.w3.org/XML/1998/namespace");
        return {};
    }

    QXmlStreamReader &xml() { return r_; }
    QString PathText() const {
        QStringList parts;
        for (qsizetype i = 0; i < depth_; ++i)
            parts << path_[size_t(i)];
        return parts.join('/');
    }

    bool NsMatches(const QString &expected) const {
        // In the encoded style parts and members carry no namespace, so there is nothing to
        // compare.
        if (!qualified_) return true;
        return r_.namespaceUri() == expected;
    }

    Value ReadValue(const TypeRef &type, const char *itemName, const Path &at) {
        // Nil is tested before the kind, so it applies to each type alike. The content is skipped
        // to keep the rule that the end tag is consumed.
        if (AtNil()) {
            Skip();
            return Value::Nil();
        }
        switch (type.kind) {
        case Kind::String:
            return Value::Of(ReadText());
        case Kind::Boolean: {
            const QString t = ReadText();
            auto b = lexical::ParseBoolean(t);
            if (!b) Fail(QStringLiteral("booleano inválido \"%1\" em %2").arg(t.left(40), at.Text()));
            return Value::Of(*b);
        }
        case Kind::UnsignedByte:
            return Value::Of(ReadInt(0, 255, at));
        case Kind::Short:
            return Value::Of(ReadInt(-32768, 32767, at));
        case Kind::Int:
            return Value::Of(
                ReadInt(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), at));
        case Kind::Long:
            return Value::Of(
                ReadInt(std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), at));
        case Kind::Double: {
            const QString t = ReadText();
            auto d = lexical::ParseDouble(t);
            if (!d) Fail(QStringLiteral("número inválido \"%1\" em %2").arg(t.left(40), at.Text()));
            return Value::Of(*d);
        }
        case Kind::Decimal: {
            const QString t = ReadText();
            auto d = Decimal::Parse(t);
            if (!d) Fail(QStringLiteral("decimal inválido \"%1\" em %2").arg(t.left(40), at.Text()));
            return Value::Of(*d);
        }
        case Kind::DateTime: {
            const QString t = ReadText();
            auto d = DateTime::Parse(t);
            if (!d) Fail(QStringLiteral("data e hora inválida \"%1\" em %2").arg(t.left(40), at.Text()));
            return Value::Of(*d);
        }
        case Kind::AnyType: {
            AnyType a;
            // The type name and its prefix are taken and resolved before ReadText(), because both
            // the attributes and the namespace scope belong to the start tag.
            const QStringView qname = r_.attributes().value(U(kXsi), QStringLiteral("type"));
            if (!qname.isEmpty()) {
                const qsizetype colon = qname.indexOf(':');
                a.typeName = (colon < 0 ? qname : qname.mid(colon + 1)).toString();
                a.typeNamespace = Resolve(colon < 0 ? QStringView() : qname.left(colon));
            }
            a.text = ReadText();
            return Value::Of(a);
        }
        case Kind::StreamBody: {
            QByteArray t = ReadText().toLatin1();
            // Base64 is often broken into lines. The decoder below stops at the first foreign
            // character, so the white space has to go first.
            t.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
            auto r = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors);
            if (!r) Fail(QStringLiteral("base64 inválido em %1").arg(at.Text()));
            return Value::Of(*r);
        }
        case Kind::Enum: {
            const QString t = ReadText();
            // The stored value is the literal's position, the same number Writer::Content() uses
            // to pick the literal. The comparison is exact, including case and blanks.
            for (int i = 0; type.enumeration && i < type.enumeration->count; ++i)
                if (QAnyStringView::equal(t, QUtf8StringView(type.enumeration->literals[i])))
                    return Value::Of(qint64(i));
            // No literal matches: the member stays unset and the text is listed.
            diagnostics.append(
                {at.Text(), QStringLiteral("valor desconhecido da enumeração: \"%1\"").arg(t.left(80))});
            return Value();
        }
        case Kind::Record: {
            const RecordDesc *d = type.record;
            // A descriptor may supply its own factory for a record type; without one, a plain
            // Record driven by the descriptor is used.
            std::unique_ptr<Record> rec(d->create ? d->create() : new Record(d));
            ReadMembers(*rec, at);
            return Value::OfRecord(std::move(rec));
        }
        case Kind::Array: {
            const ArrayDesc *a = type.array;
            const QString ns = U(a->ns);
            const char *item = itemName ? itemName : a->itemName;
            Array arr;
            while (NextChild()) {
                // The number is that of the next accepted item. Ignored elements do not count, so
                // an unknown element between two items does not shift the paths.
                const Path itemAt{&at, nullptr, qsizetype(arr.items.size() + 1)};
                if (QAnyStringView::equal(r_.name(), QUtf8StringView(item))) {
                    if (!NsMatches(ns))
                        Fail(QStringLiteral("item %1 em namespace estranho \"%2\"")
                                 .arg(itemAt.Text(), r_.namespaceUri()));
                    // Pushed whatever its state: a nil item or one with an unknown enumeration
                    // text still takes its place in the array.
                    arr.items.push_back(ReadValue(a->item, nullptr, itemAt));
                } else {
                    diagnostics.append({at.Text() + '/' + r_.name().toString(),
                                        QStringLiteral("elemento desconhecido ignorado")});
                    Skip();
                }
            }
            return Value::OfArray(std::move(arr));
        }
        }
        // For a kind the switch does not handle: the element is still consumed so that the
        // caller's loop stays in step.
        Skip();
        return Value();
    }

    // The bounds are those of the target type, so for an UnsignedByte 255 is accepted while 256
    // and -1 fail instead of wrapping round.
    qint64 ReadInt(qint64 min, qint64 max, const Path &at) {
        const QString t = ReadText();
        const auto path = [&] { return at.Text(); };
        auto v = lexical::ParseInt(t, min, max);
        if (!v)
            Fail(QStringLiteral("inteiro inválido ou fora da faixa \"%1\" em %2").arg(t.left(40), path()));
        return *v;
    }

    // Fills the record from the children of the current element, accepted in any order. A repeated
    // ordinary member replaces the earlier value, while a repeated unwrapped one adds an item.
    void ReadMembers(Record &rec, const Path &at) {
        const RecordDesc &d = rec.desc();
        const QString ns = U(d.ns);
        // The index expected next, which spares a lookup when the answer follows the descriptor.
        // With members a, b, c and an answer c, a, b, c is found by IndexOf() and sets the hint to
        // 3, a is looked up too and sets it to 1, and b then matches directly.
        int hint = 0;
        // Records that the element appeared, not that it had a value: a nil or an unknown
        // enumeration text also satisfies the check for required members.
        std::vector<bool> present(size_t(d.count), false);
        while (NextChild()) {
            const QStringView name = r_.name();
            int idx = -1;
            if (hint < d.count && QAnyStringView::equal(name, QUtf8StringView(d.members[hint].name)))
                idx = hint;
            else
                idx = rec.IndexOf(name);
            if (idx < 0) {
                diagnostics.append(
                    {at.Text() + '.' + name.toString(), QStringLiteral("elemento desconhecido ignorado")});
                Skip();
                continue;
            }
            const MemberDesc &m = d.members[idx];
            const Path memberAt{&at, m.name};
            if (!NsMatches(ns))
                Fail(QStringLiteral("membro %1 em namespace estranho \"%2\"")
                         .arg(memberAt.Text(), r_.namespaceUri()));
            if (m.unwrapped && m.type.kind == Kind::Array && m.type.array) {
                // one item per occurrence, appended in order
                if (!rec.at(idx).array()) rec.at(idx) = Value::OfArray(Array{});
                Value item = ReadValue(m.type.array->item, nullptr, memberAt);
                rec.at(idx).array()->items.push_back(std::move(item));
                present[size_t(idx)] = true;
                // The hint stays on the same member, since another item of it is the likeliest
                // next element.
                hint = idx;
                continue;
            }
            Value v = ReadValue(m.type, m.itemName, memberAt);
            // An enumeration text that matched nothing leaves the member as it was.
            if (v.state != Value::State::Unset) rec.at(idx) = std::move(v);
            present[size_t(idx)] = true;
            hint = idx + 1;
        }
        // A required member is always written: an answer without it is not the contract.
        for (int i = 0; i < d.count; ++i)
            if (d.members[i].occurrence == Occurrence::Required && !present[size_t(i)])
                Fail(QStringLiteral("falta o membro obrigatório %1").arg(Path{&at, d.members[i].name}.Text()));
    }

private:
    QXmlStreamReader r_;
    int maxDepth_;
    bool qualified_;
    // May be longer than the current depth; only the first depth_ entries are open elements.
    std::vector<QString> path_; // element names by depth, reused
    qsizetype depth_ = 0;
    // Pairs of element depth and the prefixes declared there, innermost last. Elements that
    // declare nothing have no entry.
    QList<QPair<qsizetype, QList<QPair<QString, QString>>>> nsScopes_;
};

struct FaultInfo {
    QString code, string, detail;
};

// Starts on the Fault element and consumes its end. Children are recognised by local name alone,
// in any order, and absent ones leave their field empty.
FaultInfo ReadFault(Reader &rd) {
    FaultInfo f;
    while (rd.NextChild()) {
        const QStringView n = rd.xml().name();
        if (n == u"faultcode")
            f.code = rd.ReadText().trimmed();
        else if (n == u"faultstring")
            f.string = rd.ReadText().trimmed();
        else if (n == u"detail") {
            // The detail can hold any XML, so its tree is flattened: non-blank texts are joined by
            // a blank and element names are dropped. Two children holding "E1" and "sem saldo"
            // give "E1 sem saldo".
            int depth = 1;
            while (depth > 0) {
                const auto t = rd.Next();
                if (t == QXmlStreamReader::StartElement)
                    ++depth;
                else if (t == QXmlStreamReader::EndElement)
                    --depth;
                else if (t == QXmlStreamReader::Characters && !rd.xml().isWhitespace()) {
                    if (!f.detail.isEmpty()) f.detail += ' ';
                    f.detail += rd.xml().text().trimmed();
                }
            }
        } else
            rd.Skip();
    }
    return f;
}

// Reads to the end so that a document cut short is never taken as an answer.
void ReadToEnd(Reader &rd) {
    while (rd.Next() != QXmlStreamReader::EndDocument) {
    }
}

} // namespace

// ---------------------------------------------------------------- client

Client::Client(const PortDesc &port, const QUrl &endpoint, ClientOptions options)
    : port_(port), endpoint_(endpoint), options_(std::move(options)),
      http_(std::make_unique<net::HttpClient>(options_.http)) {}

Client::~Client() = default;

// Builds the request without sending it. Secrets go to a local list first, so the caller's list
// grows only on success, while a refusal is masked with those met up to that point.
QByteArray Client::WriteRequest(const OperationDesc &op, const std::vector<Value> &params,
                                QStringList *secrets) const {
    QStringList met;
    try {
        QByteArray out = Envelope(op, params, &met);
        if (secrets) *secrets += met;
        return out;
    } catch (const Refusal &r) {
        throw ESoapError(ESoapError::Kind::RefusedRequest,
                         QStringLiteral("A operação %1 de %2 em %3 não foi enviada: %4.")
                             .arg(U(op.name), U(port_.name), net::HostLabel(endpoint_), Masked(r.why, met)));
    }
}

QByteArray Client::Envelope(const OperationDesc &op, const std::vector<Value> &params,
                            QStringList *secrets) const {
    QByteArray out;
    const bool qualified = port_.style == Style::DocumentLiteral;
    // Qualified at first in both styles, because Envelope and Body need their prefix; the encoded
    // style switches it off once the operation element is open.
    Writer w(&out, true, secrets);
    StartEnvelope(w);
    w.Start(kSoap11Envelope, "Body");
    const QString svc = U(port_.ns);
    if (qualified) {
        // Started without a namespace and then given the service's as default. Passing svc to
        // Start() would declare a prefix instead, and the parameters would need it too.
        w.Start(QString(), op.name);
        w.DeclareDefault(svc);
    } else {
        w.Start(svc, op.name);
        w.xml().writeAttribute(QStringLiteral("s:encodingStyle"), U(kSoapEncoding));
        // Parts and their members are unqualified in the encoded style.
        w.SetQualified(false);
    }
    for (int i = 0; i < op.count; ++i) {
        const ParamDesc &p = op.params[i];
        // Parameters are matched by position. Missing ones count as unset, so the rules in
        // Element() decide between a default, a nil and a refusal; values beyond the operation's
        // count are not written.
        const Value v = size_t(i) < params.size() ? params[size_t(i)] : Value();
        const Occurrence occ = p.nillable ? Occurrence::Nillable : Occurrence::Required;
        // Encoded records are handled apart, since their type attribute names a type of the
        // service, which TypeAttribute() cannot express. One without a value still goes through
        // Element(), to become nil or be refused.
        if (qualified || p.type.kind != Kind::Record || !v.record()) {
            w.Element(svc, p.name, p.type, v, occ, Path{nullptr, p.name}, p.secret, p.itemName);
            continue;
        }
        w.Start(QString(), p.name);
        const QString tns = U(p.type.record->ns);
        // Has to come before the attribute, which looks the prefix up; if it is the service's
        // namespace, the operation element's prefix is reused.
        w.Declare(tns);
        w.xml().writeAttribute(w.PrefixOf(U(kXsi)) + QStringLiteral(":type"),
                               w.PrefixOf(tns) + ':' + U(p.type.record->name));
        w.Content(p.type, v, Path{nullptr, p.name}, p.secret, p.itemName);
        w.End();
    }
    w.SetQualified(true);
    w.End();
    w.End();
    w.End();
    w.xml().writeEndDocument();
    // The writer produces UTF-8, so recoding to the port's encoding is the last step, on the
    // finished document.
    return Recoded(out, port_.encoding);
}

// Returns the result or throws: ESoapError for a fault, Invalid for an answer that does not fit.
// Invalid is not caught here, so each caller must handle it. Call() also uses this on the body of
// an HTTP error, to look for a fault.
CallResult Client::ReadResponse(const OperationDesc &op, const QByteArray &body, int httpStatus,
                                const QStringList &secrets) const {
    const bool qualified = port_.style == Style::DocumentLiteral;
    Reader rd(body, options_.maxDepth, qualified);
    const QString svc = U(port_.ns);
    CallResult result;
    for (;;) {
        const auto t = rd.Next();
        if (t == QXmlStreamReader::StartElement) break;
        if (t == QXmlStreamReader::EndDocument) rd.Fail(QStringLiteral("a resposta está vazia"));
    }
    QXmlStreamReader &x = rd.xml();
    if (x.name() != u"Envelope" || x.namespaceUri() != U(kSoap11Envelope)) {
        // Told apart from other roots because the local name is the same and only the namespace
        // differs.
        if (x.name() == u"Envelope" && x.namespaceUri() == U(kSoap12Envelope))
            rd.Fail(QStringLiteral("envelope SOAP 1.2 onde se esperava SOAP 1.1"));
        rd.Fail(QStringLiteral("a resposta não é um envelope SOAP (%1)").arg(x.name()));
    }
    bool bodySeen = false, resultSeen = false;
    while (rd.NextChild()) {
        if (x.namespaceUri() != U(kSoap11Envelope) || x.name() != u"Body") {
            rd.Skip(); // headers
            continue;
        }
        bodySeen = true;
        while (rd.NextChild()) {
            if (x.name() == u"Fault" && x.namespaceUri() == U(kSoap11Envelope)) {
                const FaultInfo f = ReadFault(rd);
                // Masking comes before the cut to 500 or 100 characters; cutting first could leave
                // part of a secret that no longer matches.
                ESoapError e(ESoapError::Kind::Fault,
                             QStringLiteral("O serviço recusou a operação %1 de %2 em %3: %4 (%5).")
                                 .arg(U(op.name), U(port_.name), net::HostLabel(endpoint_),
                                      Masked(f.string, secrets).left(500), Masked(f.code, secrets).left(100)));
                e.faultCode = Masked(f.code, secrets);
                e.faultString = Masked(f.string, secrets);
                e.faultDetail = Masked(f.detail, secrets);
                e.httpStatus = httpStatus;
                throw e;
            }
            // The wrapper is the operation's name plus "Response": for "Consulta",
            // "ConsultaResponse". Its namespace is compared in the document style only.
            const QString expected = U(op.name) + QStringLiteral("Response");
            if (x.name() != expected || (qualified && x.namespaceUri() != svc))
                rd.Fail(QStringLiteral("elemento %1 onde se esperava %2").arg(x.name().toString(), expected));
            while (rd.NextChild()) {
                if (op.returnName && QAnyStringView::equal(x.name(), QUtf8StringView(op.returnName))) {
                    if (qualified && x.namespaceUri() != svc)
                        rd.Fail(QStringLiteral("%1 em namespace estranho \"%2\"")
                                    .arg(U(op.returnName), x.namespaceUri().toString()));
                    // A nil result still counts as seen, so it is returned as nil and not reported
                    // as missing.
                    result.result = rd.ReadValue(op.result, nullptr, Path{nullptr, op.returnName});
                    resultSeen = true;
                } else {
                    rd.diagnostics.append({expected + '.' + x.name().toString(),
                                           QStringLiteral("elemento desconhecido ignorado")});
                    rd.Skip();
                }
            }
        }
    }
    // Comes before the checks below, so a truncated or malformed rest is reported first, ahead of
    // a missing body or result.
    ReadToEnd(rd);
    if (!bodySeen) rd.Fail(QStringLiteral("o envelope não tem corpo"));
    // An operation without a return name is complete with an empty body.
    if (op.returnName && !resultSeen)
        rd.Fail(QStringLiteral("a resposta não traz o elemento %1").arg(U(op.returnName)));
    result.diagnostics = rd.diagnostics;
    return result;
}

// Looks the operation up by name in the port's table; an unknown one is refused before anything is
// written or sent.
CallResult Client::Call(const char *operation, const std::vector<Value> &params) {
    const OperationDesc *op = FindOperation(port_, U(operation));
    if (!op)
        throw ESoapError(ESoapError::Kind::RefusedRequest,
                         QStringLiteral("A operação %1 não existe em %2.").arg(U(operation), U(port_.name)));
    return Call(*op, params);
}

// Writes, posts and reads, with failures of HTTP and of the answer's form thrown as ESoapError.
// The secrets gathered by WriteRequest() go both to Post() and to ReadResponse().
CallResult Client::Call(const OperationDesc &op, const std::vector<Value> &params) {
    const QString host = net::HostLabel(endpoint_);
    QStringList secrets;
    const QByteArray request = WriteRequest(op, params, &secrets);
    const net::HttpHeaders headers = {{"Content-Type", IsLatin1(port_.encoding) ? "text/xml; charset=ISO-8859-1"
                                                                                : "text/xml; charset=utf-8"},
                                      {"SOAPAction", '"' + SoapAction(port_, op).toUtf8() + '"'}};
    QByteArray body;
    int status = 200;
    try {
        body = http_->Post(endpoint_, request, headers, secrets).body;
    } catch (const net::EHttpError &e) {
        using K = net::EHttpError::Kind;
        const QString msg =
            QStringLiteral("Falha na operação %1 de %2: %3").arg(U(op.name), U(port_.name), e.Message());
        switch (e.kind()) {
        case K::Status: {
            // A fault comes with HTTP 500; anything else is the status alone.
            const QByteArray &b = e.body();
            // A cheap test that avoids parsing, say, an HTML error page. Finding the word proves
            // nothing, so the body is still read in full below.
            if (!b.isEmpty() && b.contains("Fault")) {
                try {
                    // Called only for the fault it may throw; a result is dropped, since the HTTP
                    // status already says the call failed. An unreadable body is swallowed as
                    // well, and the plain status error follows.
                    ReadResponse(op, b, e.status(), secrets);
                } catch (const ESoapError &fault) {
                    if (fault.kind() == ESoapError::Kind::Fault) throw;
                } catch (const Invalid &) {
                }
            }
            ESoapError err(ESoapError::Kind::HttpStatus, msg);
            err.httpStatus = e.status();
            throw err;
        }
        case K::Timeout:
            throw ESoapError(ESoapError::Kind::Timeout, msg);
        case K::Request:
            throw ESoapError(ESoapError::Kind::RefusedRequest, msg);
        // An answer did arrive but exceeded the limit, so it is classed with invalid answers and
        // not with transport failures.
        case K::TooLarge:
            throw ESoapError(ESoapError::Kind::InvalidAnswer, msg);
        default:
            throw ESoapError(ESoapError::Kind::Transport, msg);
        }
    }
    try {
        // A fault that came with a success status leaves from here as ESoapError, untouched by the
        // handler below, which takes only Invalid.
        return ReadResponse(op, body, status, secrets);
    } catch (const Invalid &inv) {
        ESoapError e(
            ESoapError::Kind::InvalidAnswer,
            QStringLiteral("Resposta inválida de %1 à operação %2 de %3: %4 (linha %5, coluna %6, em %7).")
                .arg(host, U(op.name), U(port_.name), Masked(inv.why, secrets))
                .arg(inv.line)
                .arg(inv.column)
                .arg(inv.path));
        // The position is also kept in fields, so a caller can use it without taking the message
        // apart.
        e.line = inv.line;
        e.column = inv.column;
        e.path = inv.path;
        throw e;
    }
}

// ---------------------------------------------------------------- records alone

QByteArray WriteRecordDocument(const Record &record, const char *ns, const char *name) {
    QByteArray out;
    Writer w(&out, true, nullptr);
    w.xml().writeStartDocument();
    w.Start(ns, name);
    // Declared on the root for the nil and type attributes that RecordContent() may write further
    // down.
    w.Declare(U(kXsi));
    w.Declare(U(kXsd));
    try {
        w.RecordContent(record, Path{nullptr, name});
    } catch (const Refusal &r) {
        throw ESoapError(ESoapError::Kind::RefusedRequest, r.why);
    }
    w.End();
    w.xml().writeEndDocument();
    return out;
}

// Reads a record from the document's root, whatever that element is called; desc decides which
// members are accepted and in which namespace. The root counts as the first level of maxDepth.
CallResult ReadRecordDocument(const RecordDesc &desc, const QByteArray &xml, int maxDepth) {
    Reader rd(xml, maxDepth, true);
    CallResult result;
    try {
        for (;;) {
            const auto t = rd.Next();
            if (t == QXmlStreamReader::StartElement) break;
            if (t == QXmlStreamReader::EndDocument) rd.Fail(QStringLiteral("o documento está vazio"));
        }
        // A type reference made by hand lets ReadValue() treat the root like any nested record, a
        // nil root included. It points at the caller's desc, which must outlive the reading.
        TypeRef t;
        t.kind = Kind::Record;
        t.record = &desc;
        result.result = rd.ReadValue(t, nullptr, Path{nullptr, desc.name});
        ReadToEnd(rd);
    } catch (const Invalid &inv) {
        ESoapError e(ESoapError::Kind::InvalidAnswer,
                     QStringLiteral("Documento inválido: %1 (linha %2, coluna %3, em %4).")
                         .arg(inv.why)
                         .arg(inv.line)
                         .arg(inv.column)
                         .arg(inv.path));
        e.line = inv.line;
        e.column = inv.column;
        e.path = inv.path;
        throw e;
    }
    // Unknown elements are not errors here either; the caller finds them listed beside the record.
    result.diagnostics = rd.diagnostics;
    return result;
}

} // namespace soap
