// The runtime's registry of port types and of the types their operations
// reach, keyed by (namespace, wire name) within each port type. Registering a
// port type walks its descriptors and records one entry per registration, in
// order, so tests can list and count what a port type made known.
#pragma once

#include "platform/net/soap/Contract.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

namespace soap {

struct Registration {
    enum class What {
        Interface,     // the port type under its namespace (extra: its request encoding, if any)
        DefaultAction, // the action pattern
        InvokeOptions, // the call style
        Method,        // an operation (extra: its return element's name)
        Param,         // a registered parameter or the return element (name "Op.param", extra: namespace)
        SimpleType,    // an array type, an enumeration or StreamBody
        Class,         // a record's type
        Element,       // a record's global element
        ItemName,      // an array member's item name (name "Record.member", extra: item name)
    };
    What what;
    QString ns;
    QString name;
    QString extra;
};

struct RegistrationCounts {
    int operations = 0;
    int params = 0; // return elements included
    int returns = 0;
    int simpleTypes = 0; // arrays, enumerations and StreamBody
    int arrays = 0;      // StreamBody included
    int enumerations = 0;
    int records = 0; // each has a type and an element registration
    int itemNames = 0;
    int calls = 0; // every registration
};

class Registry {
public:
    static Registry &Instance();

    // Registers the port type, its operations and every type they reach, each
    // once. Repeating it for a port type already known adds nothing.
    void RegisterPort(const PortDesc &port);

    QStringList Ports() const;
    const PortDesc *Port(const QString &name) const;
    QList<Registration> Entries(const QString &port) const;
    RegistrationCounts Counts(const QString &port) const;
    // A registered record, enumeration or array of the port type by namespace and wire name.
    const RecordDesc *FindRecord(const QString &port, const QString &ns, const QString &name) const;
    const EnumDesc *FindEnum(const QString &port, const QString &ns, const QString &name) const;
    const ArrayDesc *FindArray(const QString &port, const QString &ns, const QString &name) const;

private:
    Registry();
    struct Impl;
    Impl *d;
};

// The start-up counter of a proxy: the first initialisation registers its port
// type, later ones only count; finalisation counts back and withdraws nothing.
class ProxyLifecycle {
public:
    explicit constexpr ProxyLifecycle(const PortDesc *port) : port_(port) {}
    void Initialize();
    void Finalize() { ++counter_; }
    int counter() const { return counter_; }

private:
    const PortDesc *port_;
    std::atomic<int> counter_{0};
};

} // namespace soap
