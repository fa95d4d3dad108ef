/*
 * Turns a message object into the text of a SOAP envelope. GerarXMLMonitoramento writes the
 * envelope and the operation element, then hands the object to SerializarObjetoXML, which follows
 * the object's descriptor and calls itself for nested records and lists of records. Both write to
 * the same QXmlStreamWriter, so the start and end calls must stay balanced across the two
 * functions.
 */
#include "integrations/trips-soap/CopiaXMLMonitoramento.h"

#include <QXmlStreamWriter>

namespace monitoramento {

namespace {

// One message object as an element named name whose children are its members,
// in the type's order, each named as the member.
void SerializarObjetoXML(QXmlStreamWriter &w, const QString &name, const soap::Record &r) {
    w.writeStartElement(name);
    const soap::RecordDesc &d = r.desc();
    // Value i belongs to member i of the descriptor, and every member gets an element even when it
    // holds no value. Absent text, decimals, dates and records give an empty element, but an
    // absent Boolean reads False and an absent integer 0, so the copy does not tell these from a
    // real False or 0.
    for (int i = 0; i < d.count; ++i) {
        const soap::MemberDesc &m = d.members[i];
        const soap::Value &v = r.at(i);
        const QString member = QString::fromUtf8(m.name);
        switch (m.type.kind) {
        case soap::Kind::String:
            if (const auto *s = std::get_if<QString>(&v.data))
                w.writeTextElement(member, *s);
            else
                w.writeEmptyElement(member);
            break;
        case soap::Kind::Boolean: {
            const auto *b = std::get_if<bool>(&v.data);
            w.writeTextElement(member, b && *b ? QStringLiteral("True") : QStringLiteral("False"));
            break;
        }
        case soap::Kind::UnsignedByte:
        case soap::Kind::Short:
        case soap::Kind::Int:
        case soap::Kind::Long: {
            const auto *n = std::get_if<qint64>(&v.data);
            w.writeTextElement(member, QString::number(n ? *n : 0));
            break;
        }
        case soap::Kind::Decimal:
            if (const auto *x = std::get_if<soap::Decimal>(&v.data))
                w.writeTextElement(member, x->ToString());
            else
                w.writeEmptyElement(member);
            break;
        case soap::Kind::DateTime:
            // On a workstation at UTC-3, 15:00:00 UTC is written as 12:00:00, with no offset in
            // the text.
            if (const auto *t = std::get_if<soap::DateTime>(&v.data))
                w.writeTextElement(
                    member, t->ToQDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            else
                w.writeEmptyElement(member);
            break;
        case soap::Kind::Record:
            if (const soap::Record *o = v.record())
                SerializarObjetoXML(w, member, *o);
            else
                w.writeEmptyElement(member);
            break;
        case soap::Kind::Array: {
            // A list of objects: one element per entry, named after the entry's type.
            const soap::Array *a = v.array();
            const soap::ArrayDesc *ad = m.type.array;
            // An absent or empty list, or one of simple values, gives one empty element. The break
            // leaves the switch, not the loop, so the next member follows.
            if (!a || a->items.empty() || !ad || ad->item.kind != soap::Kind::Record) {
                w.writeEmptyElement(member);
                break;
            }
            w.writeStartElement(member);
            // Entries holding no record are skipped: three entries with one nil give two child
            // elements.
            for (const soap::Value &item : a->items)
                if (const soap::Record *o = item.record())
                    SerializarObjetoXML(w, QString::fromUtf8(o->desc().name), *o);
            w.writeEndElement();
            break;
        }
        default:
            w.writeEmptyElement(member);
            break;
        }
    }
    w.writeEndElement();
}

} // namespace

QString NomeServico(TServico servico) {
    // Any value but ImportarViagem gives CancelarViagem, so a value added to TServico needs a
    // branch of its own here.
    return servico == TServico::ImportarViagem ? QStringLiteral("ImportarViagem")
                                               : QStringLiteral("CancelarViagem");
}

QString GerarXMLMonitoramento(const soap::Record &objeto, const QString &login, FormaCopia forma,
                              TServico servico, const QString &url) {
    QString texto;
    QXmlStreamWriter w(&texto);
    w.writeStartDocument(QStringLiteral("1.0"));
    const QString env = QString::fromLatin1(soap::kSoap11Envelope);
    // Declared while no element is open, the three prefixes land on the Envelope start tag.
    w.writeNamespace(env, QStringLiteral("soap"));
    w.writeNamespace(QString::fromLatin1(soap::kXsd), QStringLiteral("xsd"));
    w.writeNamespace(QString::fromLatin1(soap::kXsi), QStringLiteral("xsi"));
    w.writeStartElement(env, QStringLiteral("Envelope"));
    w.writeStartElement(env, QStringLiteral("Body"));
    const QString operacao = NomeServico(servico);
    if (forma == FormaCopia::Envio) {
        w.writeStartElement(operacao);
        w.writeDefaultNamespace(url);
        // the login and the password's place, both in no namespace
        w.writeStartElement(QStringLiteral("Login"));
        // Without this empty declaration the element would inherit the operation's default
        // namespace.
        w.writeDefaultNamespace(QString());
        w.writeCharacters(login);
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("Senha"));
        w.writeDefaultNamespace(QString());
        w.writeEndElement();
        SerializarObjetoXML(w, QString::fromUtf8(objeto.desc().name), objeto);
    } else {
        const QString resposta = operacao + QStringLiteral("Response");
        w.writeStartElement(resposta);
        w.writeDefaultNamespace(url);
        SerializarObjetoXML(w, resposta, objeto);
    }
    // Closes the operation or Response element, then Body, then Envelope; each branch above leaves
    // just its own element open.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The document declares utf-8, as it is stored.
    texto.replace(QStringLiteral("<?xml version=\"1.0\"?>"),
                  QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    // The replacement can only touch the declaration, since the writer escapes any "<" in the
    // values.
    return texto;
}

} // namespace monitoramento
