/*
 * Turns a port's descriptor tables into an ordered list of registrations with running counts and
 * lookup tables by namespace and name. RegisterPort first lists the port and its operations, then
 * walks the parameter and result types, adding nested types as it meets them. The finished entry
 * stays in one process-wide registry, whose lookups take a read lock while registration holds the
 * write lock. Descriptors are kept by pointer, so they must outlive the registry.
 */
#include "platform/net/soap/Registry.h"

#include <QHash>
#include <QReadWriteLock>
#include <QSet>

namespace soap {

namespace {

QString Key(const char *ns, const char *name) {
    // The line feed keeps the two parts apart: without it, "a" with "bc" and "ab" with "c" would
    // give the same key.
    return QString::fromUtf8(ns) + '\n' + QString::fromUtf8(name);
}
QString Key(const QString &ns, const QString &name) {
    return ns + '\n' + name;
}

struct PortEntry {
    const PortDesc *desc = nullptr;
    QList<Registration> entries;
    RegistrationCounts counts;
    QHash<QString, const RecordDesc *> records;
    QHash<QString, const EnumDesc *> enums;
    QHash<QString, const ArrayDesc *> arrays;
};

// Collects one port type's registrations in order, each type once.
struct Walker {
    // Refers into the registry's hash, so the walker must not outlive the write lock held by
    // RegisterPort: a later insertion could move the entry.
    PortEntry &e;
    // Holds descriptor addresses, not names. Two descriptors with the same namespace and name are
    // both listed, and the later one takes the place in the lookup table.
    QSet<const void *> seen;
    bool streamSeen = false;

    void Add(Registration::What what, const QString &ns, const QString &name, const QString &extra = {}) {
        e.entries.append({what, ns, name, extra});
        // Keeps calls equal to the number of entries, so new registrations should go through Add.
        ++e.counts.calls;
    }

    void Visit(const TypeRef &t) {
        switch (t.kind) {
        case Kind::Record:
            VisitRecord(t.record);
            break;
        case Kind::Enum:
            if (t.enumeration && !seen.contains(t.enumeration)) {
                seen.insert(t.enumeration);
                Add(Registration::What::SimpleType, t.enumeration->ns, t.enumeration->name);
                ++e.counts.simpleTypes;
                ++e.counts.enumerations;
                e.enums.insert(Key(t.enumeration->ns, t.enumeration->name), t.enumeration);
            }
            break;
        case Kind::Array:
            if (t.array && !seen.contains(t.array)) {
                seen.insert(t.array);
                Add(Registration::What::SimpleType, t.array->ns, t.array->name);
                ++e.counts.simpleTypes;
                ++e.counts.arrays;
                e.arrays.insert(Key(t.array->ns, t.array->name), t.array);
                // The item type follows its array, so an array of records also registers the
                // record and whatever that record contains.
                Visit(t.array->item);
            }
            break;
        case Kind::StreamBody:
            // This type has no descriptor whose address could go into seen, so a flag makes it
            // register once per port.
            if (!streamSeen) {
                streamSeen = true;
                Add(Registration::What::SimpleType, QString::fromUtf8(e.desc->streamNs), "StreamBody");
                ++e.counts.simpleTypes;
                ++e.counts.arrays;
            }
            break;
        default:
            break; // built-in types are not registered
        }
    }

    void VisitRecord(const RecordDesc *r) {
        if (!r || seen.contains(r)) return;
        // Marked before the members are visited; otherwise a record that contains itself, directly
        // or through an array, would recurse without end.
        seen.insert(r);
        const QString ns = QString::fromUtf8(r->ns), name = QString::fromUtf8(r->name);
        // One record makes two entries, so calls rises by 2 while records rises by 1.
        Add(Registration::What::Class, ns, name);
        Add(Registration::What::Element, ns, name);
        ++e.counts.records;
        e.records.insert(Key(ns, name), r);
        // The item names of all members are added before any member type is visited, which keeps
        // them next to their record in the list rather than scattered among nested types.
        for (int i = 0; i < r->count; ++i) {
            const MemberDesc &m = r->members[i];
            if (m.type.kind == Kind::Array && m.itemName) {
                Add(Registration::What::ItemName, ns, name + '.' + QString::fromUtf8(m.name),
                    QString::fromUtf8(m.itemName));
                ++e.counts.itemNames;
            }
        }
        for (int i = 0; i < r->count; ++i)
            Visit(r->members[i].type);
    }
};

} // namespace

struct Registry::Impl {
    mutable QReadWriteLock lock;
    // Registration order, kept separately because the hash below has no defined order.
    QStringList order;
    QHash<QString, PortEntry> ports;
};

Registry::Registry() : d(new Impl) {}

Registry &Registry::Instance() {
    // The language initialises a local static once, even when several threads arrive here first
    // together.
    static Registry r;
    return r;
}

void Registry::RegisterPort(const PortDesc &port) {
    const QString name = QString::fromUtf8(port.name);
    QWriteLocker lock(&d->lock);
    // The name alone identifies a port: a second descriptor with the same name is ignored and the
    // first stays in force.
    if (d->ports.contains(name)) return;
    PortEntry &e = d->ports[name];
    d->order.append(name);
    // Must be set before the walk, because a StreamBody type reads its namespace through e.desc.
    e.desc = &port;
    Walker w{e, {}, false};
    const QString ns = QString::fromUtf8(port.ns);
    // the interface's entry names its request encoding where it has one
    w.Add(Registration::What::Interface, ns, name, port.encoding ? QString::fromUtf8(port.encoding) : QString());
    w.Add(Registration::What::DefaultAction, ns, name, QString::fromUtf8(port.actionPattern));
    w.Add(Registration::What::InvokeOptions, ns, name,
          port.style == Style::DocumentLiteral ? QStringLiteral("document") : QStringLiteral("rpc"));
    for (int i = 0; i < port.count; ++i) {
        const OperationDesc &op = port.operations[i];
        const QString opName = QString::fromUtf8(op.name);
        w.Add(Registration::What::Method, ns, opName,
              op.returnName ? QString::fromUtf8(op.returnName) : QString());
        ++e.counts.operations;
        for (int p = 0; p < op.count; ++p) {
            if (!op.params[p].ns) continue; // travels under its own name, nothing to register
            w.Add(Registration::What::Param, ns, opName + '.' + QString::fromUtf8(op.params[p].name),
                  QString::fromUtf8(op.params[p].ns));
            ++e.counts.params;
        }
        // Unlike a parameter, a result is listed even without a namespace, with empty extra text.
        // An operation with two parameters, one of them with a namespace, and a result adds three
        // entries: one Method and two Param. That raises params by 2 and returns by 1.
        if (op.returnName) {
            w.Add(Registration::What::Param, ns, opName + '.' + QString::fromUtf8(op.returnName),
                  QString::fromUtf8(op.resultNs ? op.resultNs : ""));
            ++e.counts.params;
            ++e.counts.returns;
        }
    }
    // A second pass, so that every method entry precedes the types. The walker is shared by all
    // operations, so a type used by several of them is registered at its first use.
    for (int i = 0; i < port.count; ++i) {
        const OperationDesc &op = port.operations[i];
        for (int p = 0; p < op.count; ++p)
            w.Visit(op.params[p].type);
        if (op.returnName) w.Visit(op.result);
    }
}

QStringList Registry::Ports() const {
    QReadLocker lock(&d->lock);
    return d->order;
}

const PortDesc *Registry::Port(const QString &name) const {
    QReadLocker lock(&d->lock);
    auto it = d->ports.constFind(name);
    return it == d->ports.cend() ? nullptr : it->desc;
}

QList<Registration> Registry::Entries(const QString &port) const {
    QReadLocker lock(&d->lock);
    // An unknown port gives a default entry, hence an empty list. The caller receives its own
    // copy, usable after the lock is released.
    return d->ports.value(port).entries;
}

RegistrationCounts Registry::Counts(const QString &port) const {
    QReadLocker lock(&d->lock);
    return d->ports.value(port).counts;
}

const RecordDesc *Registry::FindRecord(const QString &port, const QString &ns, const QString &name) const {
    QReadLocker lock(&d->lock);
    auto it = d->ports.constFind(port);
    // Null means either an unknown port or a name not registered under it; callers cannot tell the
    // two apart.
    return it == d->ports.cend() ? nullptr : it->records.value(Key(ns, name));
}

const EnumDesc *Registry::FindEnum(const QString &port, const QString &ns, const QString &name) const {
    QReadLocker lock(&d->lock);
    auto it = d->ports.constFind(port);
    return it == d->ports.cend() ? nullptr : it->enums.value(Key(ns, name));
}

const ArrayDesc *Registry::FindArray(const QString &port, const QString &ns, const QString &name) const {
    QReadLocker lock(&d->lock);
    auto it = d->ports.constFind(port);
    return it == d->ports.cend() ? nullptr : it->arrays.value(Key(ns, name));
}

void ProxyLifecycle::Initialize() {
    // Only the first initialisation (counter 0 before it) registers.
    if (counter_.fetch_sub(1) == 0) Registry::Instance().RegisterPort(*port_);
}

} // namespace soap
