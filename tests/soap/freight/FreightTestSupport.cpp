/*
 * Builds sample values for the types a descriptor can describe and finds the first difference
 * between two values, which suits writing a record and reading it back. Sample and Fill call each
 * other: Fill sets the members of a record through Sample, and Sample fills nested records with a
 * depth lowered by one, so types that contain themselves come to an end. The Difference functions
 * walk both sides together and return the path of the first mismatch, or an empty text if there is
 * none.
 */
#include "FreightTestSupport.h"

namespace freighttest {

using soap::Kind;
using soap::Value;

// The samples are picked to break a careless conversion: markup signs and accents in the text, a
// long beyond 32 bits, a decimal with trailing zeros, a time with seven decimals and an offset.
Value Sample(const soap::TypeRef &t, int depth) {
    switch (t.kind) {
    case Kind::String:
        return Value::Of(QStringLiteral("texto <&> ção"));
    case Kind::Boolean:
        return Value::Of(true);
    case Kind::UnsignedByte:
        return Value::Of(qint64(200));
    case Kind::Short:
        return Value::Of(qint64(-300));
    case Kind::Int:
        return Value::Of(qint64(-2147483647));
    case Kind::Long:
        return Value::Of(qint64(3000000000LL));
    case Kind::Double:
        return Value::Of(-1.25e-5);
    case Kind::Decimal:
        return Value::Of(*soap::Decimal::Parse(u"-12345678901234567.8900"));
    case Kind::DateTime:
        return Value::Of(*soap::DateTime::Parse(u"2024-05-06T07:08:09.1234567-03:00"));
    case Kind::AnyType:
        return Value::Of(soap::AnyType::String(QStringLiteral("qualquer")));
    case Kind::StreamBody:
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end.
        return Value::Of(QByteArray("\x00\x01\xfe\xff", 4));
    case Kind::Enum:
        // The last literal of the enumeration, which needs a list with at least one entry.
        return Value::Of(qint64(t.enumeration->count - 1));
    case Kind::Record: {
        // The descriptor's create gives an object of the generated class; without it a plain
        // Record on the same descriptor has to do.
        std::unique_ptr<soap::Record> r(t.record->create ? t.record->create() : new soap::Record(t.record));
        if (depth > 0) {
            // Fill(r, 1) therefore sets the members of r and of the records in it, while the
            // records one level further down get just their required objects.
            Fill(*r, depth - 1);
        } else {
            // Beyond the depth only what a record cannot go without.
            for (int i = 0; i < r->size(); ++i)
                if (r->desc().members[i].occurrence == soap::Occurrence::Required &&
                    soap::IsObjectKind(r->desc().members[i].type.kind))
                    r->at(i) = Sample(r->desc().members[i].type, 0);
        }
        return Value::OfRecord(std::move(r));
    }
    case Kind::Array: {
        soap::Array a;
        // The depth is passed on unchanged, since an array is no level of its own; a record among
        // the items lowers it.
        a.items.push_back(Sample(t.array->item, depth));
        a.items.push_back(Sample(t.array->item, depth));
        return Value::OfArray(std::move(a));
    }
    }
    return {};
}

void Fill(soap::Record &r, int depth) {
    for (int i = 0; i < r.size(); ++i)
        r.at(i) = Sample(r.desc().members[i].type, depth);
}

QString Difference(const Value &a, const Value &b, const QString &path) {
    if (a.state != b.state)
        return QStringLiteral("%1: state %2 against %3").arg(path).arg(int(a.state)).arg(int(b.state));
    // Equal indexes mean that both variants hold the same type. The calls on b below rely on it,
    // and std::get would throw without it.
    if (a.data.index() != b.data.index()) return QStringLiteral("%1: kinds of value differ").arg(path);
    if (const soap::Record *ra = a.record()) return Difference(*ra, *b.record(), path);
    if (const soap::Array *aa = a.array()) {
        const soap::Array *ab = b.array();
        if (aa->items.size() != ab->items.size()) return QStringLiteral("%1: item counts differ").arg(path);
        for (size_t i = 0; i < aa->items.size(); ++i) {
            const QString d =
                Difference(aa->items[i], ab->items[i], QStringLiteral("%1[%2]").arg(path).arg(i));
            if (!d.isEmpty()) return d;
        }
        return {};
    }
    const bool same = std::visit(
        [&](const auto &x) {
            using T = std::decay_t<decltype(x)>;
            // std::visit needs this code to compile for each type in the variant. Records and
            // arrays were compared above, so this branch spares Box from needing an operator==.
            if constexpr (std::is_same_v<T, soap::Box<soap::Record>> ||
                          std::is_same_v<T, soap::Box<soap::Array>>)
                return true;
            else
                return x == std::get<T>(b.data);
        },
        a.data);
    return same ? QString() : QStringLiteral("%1: values differ").arg(path);
}

namespace {

// Gives a member without a value the one it has after a round trip. A text left unset on one side
// and read back as empty on the other then counts as equal.
Value Settled(const soap::MemberDesc &m, const Value &v) {
    if (v.isSet()) return v;
    if (soap::IsObjectKind(m.type.kind)) return Value::Nil();
    switch (m.type.kind) {
    case Kind::String:
        return Value::Of(QString());
    case Kind::Boolean:
        return Value::Of(false);
    case Kind::Double:
        return Value::Of(0.0);
    case Kind::Array:
        return Value::OfArray({});
    case Kind::AnyType:
        return Value::Of(soap::AnyType());
    default:
        return Value::Of(qint64(0));
    }
}

} // namespace

QString Difference(const soap::Record &a, const soap::Record &b, const QString &path) {
    // Same descriptor, same member table: after this check index i means the same member in both
    // records.
    if (&a.desc() != &b.desc()) return QStringLiteral("%1: records of other types").arg(path);
    for (int i = 0; i < a.size(); ++i) {
        const soap::MemberDesc &m = a.desc().members[i];
        // A member without a flag always goes out: no value reads back as nil
        // (objects) or as the empty value (texts, numbers).
        const Value x = soap::HasFlag(m.occurrence) ? a.at(i) : Settled(m, a.at(i));
        const Value y = soap::HasFlag(m.occurrence) ? b.at(i) : Settled(m, b.at(i));
        // The path grows by the member's name here and by the index in arrays, as in
        // "v.Reboques[0].Placa".
        const QString d = Difference(x, y, path + '.' + QString::fromUtf8(m.name));
        if (!d.isEmpty()) return d;
    }
    return {};
}

} // namespace freighttest
