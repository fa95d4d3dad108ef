// Static descriptors of a SOAP contract (records, enumerations, arrays, port
// types and operations) and the record object the runtime writes and reads.
//
// Descriptors are constant tables, usually generated; the runtime takes all
// it needs from them. A record owns its members by value: copying a record
// copies its whole tree, destroying it frees the tree, and no member is ever
// shared with the caller.
#pragma once

#include "platform/net/soap/Values.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace soap {

// Standard namespaces.
inline constexpr const char *kSoap11Envelope = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char *kSoap12Envelope = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr const char *kSoapEncoding = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr const char *kXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char *kXsd = "http://www.w3.org/2001/XMLSchema";

enum class Kind : quint8 {
    String,
    Boolean,
    UnsignedByte, // 8-bit unsigned
    Short,        // 16-bit
    Int,          // 32-bit
    Long,         // 64-bit
    Double,
    Decimal,
    DateTime,
    AnyType,
    StreamBody, // base64 bytes
    Enum,
    Record,
    Array,
};

// Decimal, date-time and record members are objects: they may hold no value.
constexpr bool IsObjectKind(Kind k) {
    return k == Kind::Decimal || k == Kind::DateTime || k == Kind::Record;
}

enum class Occurrence : quint8 {
    Optional,         // written only when set
    OptionalNillable, // as optional; may be nil
    Nillable,         // always written; may be nil
    Required,         // always written, never nil
};
constexpr bool HasFlag(Occurrence o) {
    return o == Occurrence::Optional || o == Occurrence::OptionalNillable;
}

struct RecordDesc;
struct EnumDesc;
struct ArrayDesc;

struct TypeRef {
    Kind kind = Kind::String;
    const RecordDesc *record = nullptr;
    const EnumDesc *enumeration = nullptr;
    const ArrayDesc *array = nullptr;
};

struct EnumDesc {
    const char *ns;
    const char *name;
    const char *const *literals; // in value order
    int count;
};

struct ArrayDesc {
    const char *ns; // the item type's namespace (built-in items: the serialization arrays one)
    const char *name;
    TypeRef item;
    const char *itemName;
};

struct MemberDesc {
    const char *name;
    TypeRef type;
    Occurrence occurrence;
    const char *itemName = nullptr; // arrays: the element name of each item
    bool secret = false;            // masked in logs and messages
    // arrays: the items repeat in place of the member, without a wrapping
    // element (an XML Schema element with maxOccurs="unbounded")
    bool unwrapped = false;
};

class Record;

struct RecordDesc {
    const char *ns;
    const char *name;
    const MemberDesc *members; // in wire order
    int count;
    Record *(*create)();
};

// ---------------------------------------------------------------- values

template <class T> class Box {
public:
    Box() = default;
    explicit Box(std::unique_ptr<T> p) : p_(std::move(p)) {}
    Box(const Box &o) : p_(o.p_ ? Clone(*o.p_) : nullptr) {}
    Box(Box &&) noexcept = default;
    Box &operator=(const Box &o) {
        if (this != &o) p_ = o.p_ ? Clone(*o.p_) : nullptr;
        return *this;
    }
    Box &operator=(Box &&) noexcept = default;
    T *get() const { return p_.get(); }
    T &operator*() const { return *p_; }
    T *operator->() const { return p_.get(); }
    explicit operator bool() const { return bool(p_); }

private:
    static std::unique_ptr<T> Clone(const T &t);
    std::unique_ptr<T> p_;
};

struct Array;

// One member, array item, parameter or result. A flagged member counts as
// set when it holds a value or nil (a member read present as nil is given).
struct Value {
    enum class State : quint8 { Unset, Nil, Set };
    State state = State::Unset;
    // Text (string), integer of any width or an enumeration's position, double,
    // boolean, decimal, date-time, anyType, bytes, record, array.
    std::variant<std::monostate, QString, qint64, double, bool, Decimal, DateTime, AnyType, QByteArray,
                 Box<Record>, Box<Array>>
        data;

    bool isSet() const { return state == State::Set; }
    bool isNil() const { return state == State::Nil; }

    static Value Nil() {
        Value v;
        v.state = State::Nil;
        return v;
    }
    template <class T> static Value Of(T x) {
        Value v;
        v.state = State::Set;
        v.data = std::move(x);
        return v;
    }
    static Value OfRecord(std::unique_ptr<Record> r);
    static Value OfArray(Array a);

    const Record *record() const;
    Record *record();
    const Array *array() const;
    Array *array();
};

struct Array {
    std::vector<Value> items;
};

// Whether a member of this kind and occurrence counts as given (its flag).
bool Specified(const MemberDesc &m, const Value &v);

class Record {
public:
    explicit Record(const RecordDesc *desc) : desc_(desc), slots_(size_t(desc->count)) {}
    virtual ~Record() = default;
    Record(const Record &) = default;
    Record(Record &&) noexcept = default;
    Record &operator=(const Record &) = default;
    Record &operator=(Record &&) noexcept = default;

    const RecordDesc &desc() const { return *desc_; }
    int size() const { return desc_->count; }
    const Value &at(int i) const { return slots_[size_t(i)]; }
    Value &at(int i) { return slots_[size_t(i)]; }
    // The member's position, -1 when the record has none of that name.
    int IndexOf(QStringView name) const;
    std::unique_ptr<Record> Clone() const;

protected:
    // Typed access for the generated records: a member not holding a value
    // reads as empty, zero or false.
    QString getString(int i) const;
    qint64 getInt(int i) const;
    double getDouble(int i) const;
    bool getBool(int i) const;
    std::optional<Decimal> getDecimal(int i) const;
    std::optional<DateTime> getDateTime(int i) const;
    AnyType getAny(int i) const;
    QByteArray getBytes(int i) const;
    template <class T> T getEnum(int i) const { return T(getInt(i)); }
    template <class R> const R *getRecord(int i) const { return static_cast<const R *>(at(i).record()); }
    template <class R> R &mutableRecord(int i) {
        if (!at(i).record()) at(i) = Value::OfRecord(std::make_unique<R>());
        return static_cast<R &>(*at(i).record());
    }
    template <class R> void setRecord(int i, R r) {
        at(i) = Value::OfRecord(std::make_unique<R>(std::move(r)));
    }
    template <class T> std::vector<T> getList(int i) const;
    template <class T> void setList(int i, const std::vector<T> &items);
    template <class T> void set(int i, T v) { at(i) = Value::Of(std::move(v)); }
    void setNil(int i) { at(i) = Value::Nil(); }
    bool isSpecified(int i) const { return Specified(desc_->members[i], at(i)); }
    bool isNil(int i) const { return at(i).isNil(); }

private:
    const RecordDesc *desc_;
    std::vector<Value> slots_;
};

template <class T> std::unique_ptr<T> Box<T>::Clone(const T &t) {
    if constexpr (std::is_same_v<T, Record>)
        return t.Clone();
    else
        return std::make_unique<T>(t);
}

inline Value Value::OfRecord(std::unique_ptr<Record> r) {
    Value v;
    v.state = State::Set;
    v.data = Box<Record>(std::move(r));
    return v;
}
inline Value Value::OfArray(Array a) {
    Value v;
    v.state = State::Set;
    v.data = Box<Array>(std::make_unique<Array>(std::move(a)));
    return v;
}
inline const Record *Value::record() const {
    auto *b = std::get_if<Box<Record>>(&data);
    return b ? b->get() : nullptr;
}
inline Record *Value::record() {
    auto *b = std::get_if<Box<Record>>(&data);
    return b ? b->get() : nullptr;
}
inline const Array *Value::array() const {
    auto *b = std::get_if<Box<Array>>(&data);
    return b ? b->get() : nullptr;
}
inline Array *Value::array() {
    auto *b = std::get_if<Box<Array>>(&data);
    return b ? b->get() : nullptr;
}

// An item of a typed list as a Value, and back.
template <class T> Value ItemValue(const T &x) {
    if constexpr (std::is_base_of_v<Record, T>)
        return Value::OfRecord(std::make_unique<T>(x));
    else if constexpr (std::is_enum_v<T>)
        return Value::Of(qint64(x));
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        return Value::Of(qint64(x));
    else
        return Value::Of(x);
}
template <class T> T ItemOf(const Value &v) {
    if constexpr (std::is_base_of_v<Record, T>) {
        const Record *r = v.record();
        return r ? static_cast<const T &>(*r) : T();
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        const qint64 *p = std::get_if<qint64>(&v.data);
        return p ? T(*p) : T();
    } else {
        const T *p = std::get_if<T>(&v.data);
        return p ? *p : T();
    }
}

// A typed list as an array value.
template <class T> Value ListValue(const std::vector<T> &items) {
    Array a;
    a.items.reserve(items.size());
    for (const T &x : items)
        a.items.push_back(ItemValue(x));
    return Value::OfArray(std::move(a));
}

template <class T> std::vector<T> Record::getList(int i) const {
    std::vector<T> out;
    if (const Array *a = at(i).array()) {
        out.reserve(a->items.size());
        for (const Value &v : a->items)
            out.push_back(ItemOf<T>(v));
    }
    return out;
}
template <class T> void Record::setList(int i, const std::vector<T> &items) {
    Array a;
    a.items.reserve(items.size());
    for (const T &x : items)
        a.items.push_back(ItemValue(x));
    at(i) = Value::OfArray(std::move(a));
}

// ---------------------------------------------------------------- port types

enum class Style : quint8 {
    DocumentLiteral, // wrapper element named after the operation, literal content
    RpcEncoded,      // section 5 encoding: unqualified parts typed by xsi:type
};

struct ParamDesc {
    const char *name;
    TypeRef type;
    const char *ns = nullptr;       // registered namespace of the content (nullptr: not registered)
    const char *itemName = nullptr; // arrays
    bool nillable = false;
    bool secret = false;
};

struct OperationDesc {
    const char *name;
    const ParamDesc *params;
    int count;
    // The result element and its content; returnName nullptr: the operation returns nothing.
    const char *returnName;
    TypeRef result;
    const char *resultNs = nullptr; // registered namespace of the result's content
};

struct PortDesc {
    const char *name;
    const char *ns;            // the service namespace of the wrappers and parameters
    const char *actionPattern; // "%operationName%" stands for the operation's name
    const OperationDesc *operations;
    int count;
    Style style = Style::DocumentLiteral;
    const char *streamNs = nullptr; // namespace of the StreamBody type, where an operation uses it
    // The request's character encoding ("ISO-8859-1"); nullptr: UTF-8.
    const char *encoding = nullptr;
};

QString SoapAction(const PortDesc &port, const OperationDesc &op);
const OperationDesc *FindOperation(const PortDesc &port, QStringView name);

} // namespace soap
