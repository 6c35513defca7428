// A dynamically typed value with the type tags the system's code dispatches on (a 32-bit integer,
// a two-byte string, a date ...), and the conversions that code relies on: text in the process-wide
// format (floats shortest, "1,5"; dates "dd/mm/yyyy"), Boolean with the strict rules.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>
#include <variant>

namespace zelta::db {
class Value;
}

namespace zelta::data {

// A value that does not convert to the type asked for ("'abc' is not a valid floating point value").
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

enum class VariantType {
    Empty,
    Null,
    Int16,
    Int32,
    Single,
    Double,
    Currency,
    Date,   // date and time
    OleStr, // wide OLE string
    Boolean,
    Int8,
    UInt8,
    UInt16,
    UInt32,
    Int64,
    String,  // one-byte characters
    UString, // two-byte characters
    Array,
    ByRef,
};

class Variant
{
public:
    Variant() = default; // Empty
    Variant(int v) : m_type(VariantType::Int32), m_data(qint64(v)) {}
    Variant(qint64 v) : m_type(VariantType::Int64), m_data(v) {}
    Variant(double v) : m_type(VariantType::Double), m_data(v) {}
    Variant(bool v) : m_type(VariantType::Boolean), m_data(v) {}
    Variant(const QString &v) : m_type(VariantType::UString), m_data(v) {}
    Variant(const char *v) : Variant(QString::fromUtf8(v)) {}
    Variant(const QDateTime &v) : m_type(VariantType::Date), m_data(v) {}
    Variant(const QDate &v) : Variant(v.startOfDay()) {}

    static Variant null();
    // A value with an explicit tag: integers (Int8 ... Int64, UInt8 ... UInt32), floats (Single,
    // Double, Currency) or strings (String, UString, OleStr).
    static Variant integer(VariantType type, qint64 v);
    static Variant real(VariantType type, double v);
    static Variant text(VariantType type, const QString &v);
    // An array of values, and an array of bytes (a blob's content, tagged Array as well).
    static Variant array(const QList<Variant> &items);
    static Variant bytes(const QByteArray &v);
    // A reference to another variant, which must outlive this one.
    static Variant byRef(Variant *target);

    // The value a database result carries, with its natural tag (Int64, Double, UString, Date,
    // byte array); a null becomes Null.
    static Variant fromValue(const db::Value &value);

    VariantType type() const { return m_type; }
    bool isEmpty() const { return m_type == VariantType::Empty; }
    bool isNull() const { return m_type == VariantType::Null; }
    // Empty or Null: no value at all.
    bool isNullOrEmpty() const { return isEmpty() || isNull(); }
    bool isNumeric() const;
    bool isInteger() const;
    bool isString() const;
    bool isByteArray() const;

    // Conversions. Null converts to nothing and throws (strict conversions);
    // Empty converts to 0, "" or false. Text converts to numbers and dates with the process-wide
    // format (decimal ",", dates "dd/mm/yyyy"); text that does not convert throws.
    QString toText() const;
    double toDouble() const;
    qint64 toInt64() const;
    int toInt() const { return int(toInt64()); }
    QDateTime toDateTime() const;
    // Numbers other than 0 are true; "True"/"False" text (any case) converts; other text throws.
    bool toBool() const;
    QByteArray toBytes() const;
    QList<Variant> items() const; // Array of values
    Variant *target() const;      // ByRef

    // The database value for a bind: Null for Empty/Null, the empty string as Null (Oracle), dates
    // as dates, byte arrays as blobs, Boolean as 1/0.
    db::Value toValue() const;

    // Same tag class and value (numbers compare by value across integer and float tags).
    bool operator==(const Variant &other) const;

private:
    using Items = std::shared_ptr<const QList<Variant>>;
    VariantType m_type = VariantType::Empty;
    std::variant<std::monostate, qint64, double, bool, QString, QDateTime, QByteArray, Items, Variant *> m_data;
};

} // namespace zelta::data
