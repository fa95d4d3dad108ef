/*
 * Looks up descriptors and reads a record's slots. Names are resolved by a linear scan of the
 * descriptor tables, and the typed getters take a slot's value only if the variant holds exactly
 * that type. A miss yields -1, null or an empty default, not an error.
 */
#include "platform/net/soap/Contract.h"

namespace soap {

// Only the state decides: an empty string that was set still counts as given.
bool Specified(const MemberDesc &, const Value &v) {
    switch (v.state) {
    case Value::State::Set:
        return true;
    case Value::State::Nil:
        // A member present as nil, or set to nil, is given (and goes out as nil).
        return true;
    default:
        return false;
    }
}

int Record::IndexOf(QStringView name) const {
    for (int i = 0; i < desc_->count; ++i)
        if (QAnyStringView::equal(name, QUtf8StringView(desc_->members[i].name))) return i;
    return -1;
}

std::unique_ptr<Record> Record::Clone() const {
    // The descriptor's create hook builds the generated subclass, which the static casts in
    // getRecord and ItemOf rely on. Copying the slots then copies nested records and arrays too,
    // through Box.
    std::unique_ptr<Record> r(desc_->create ? desc_->create() : new Record(desc_));
    r->slots_ = slots_;
    return r;
}

QString Record::getString(int i) const {
    const QString *p = std::get_if<QString>(&at(i).data);
    return p ? *p : QString();
}
qint64 Record::getInt(int i) const {
    // No conversion takes place: a slot holding the double 3.0 reads as 0 here.
    const qint64 *p = std::get_if<qint64>(&at(i).data);
    return p ? *p : 0;
}
double Record::getDouble(int i) const {
    const double *p = std::get_if<double>(&at(i).data);
    return p ? *p : 0.0;
}
bool Record::getBool(int i) const {
    const bool *p = std::get_if<bool>(&at(i).data);
    return p && *p;
}
std::optional<Decimal> Record::getDecimal(int i) const {
    const Decimal *p = std::get_if<Decimal>(&at(i).data);
    return p ? std::optional<Decimal>(*p) : std::nullopt;
}
std::optional<DateTime> Record::getDateTime(int i) const {
    const DateTime *p = std::get_if<DateTime>(&at(i).data);
    return p ? std::optional<DateTime>(*p) : std::nullopt;
}
AnyType Record::getAny(int i) const {
    const AnyType *p = std::get_if<AnyType>(&at(i).data);
    return p ? *p : AnyType();
}
QByteArray Record::getBytes(int i) const {
    const QByteArray *p = std::get_if<QByteArray>(&at(i).data);
    return p ? *p : QByteArray();
}

QString SoapAction(const PortDesc &port, const OperationDesc &op) {
    QString a = QString::fromUtf8(port.actionPattern);
    // For example, the pattern "urn:x/%operationName%" and the operation Get give "urn:x/Get"; a
    // pattern without the placeholder comes back unchanged.
    a.replace(QStringLiteral("%operationName%"), QString::fromUtf8(op.name));
    return a;
}

const OperationDesc *FindOperation(const PortDesc &port, QStringView name) {
    for (int i = 0; i < port.count; ++i)
        if (QAnyStringView::equal(name, QUtf8StringView(port.operations[i].name))) return &port.operations[i];
    return nullptr;
}

} // namespace soap
