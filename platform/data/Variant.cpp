#include "platform/data/Variant.h"

#include "platform/data/Formats.h"
#include "platform/db/Value.h"

#include <cmath>

namespace zelta::data {

namespace {

const QDate kDateZero(1899, 12, 30); // day 0 of the stored date numbers

QString typeName(VariantType type)
{
    switch (type) {
    case VariantType::Empty: return QStringLiteral("Empty");
    case VariantType::Null: return QStringLiteral("Null");
    case VariantType::Int16: return QStringLiteral("Smallint");
    case VariantType::Int32: return QStringLiteral("Integer");
    case VariantType::Single: return QStringLiteral("Single");
    case VariantType::Double: return QStringLiteral("Double");
    case VariantType::Currency: return QStringLiteral("Currency");
    case VariantType::Date: return QStringLiteral("Date");
    case VariantType::OleStr: return QStringLiteral("OleStr");
    case VariantType::Boolean: return QStringLiteral("Boolean");
    case VariantType::Int8: return QStringLiteral("ShortInt");
    case VariantType::UInt8: return QStringLiteral("Byte");
    case VariantType::UInt16: return QStringLiteral("Word");
    case VariantType::UInt32: return QStringLiteral("LongWord");
    case VariantType::Int64: return QStringLiteral("Int64");
    case VariantType::String: return QStringLiteral("String");
    case VariantType::UString: return QStringLiteral("UnicodeString");
    case VariantType::Array: return QStringLiteral("Array");
    case VariantType::ByRef: return QStringLiteral("ByRef");
    }
    return {};
}

// The noreturn mark lets the conversions end in this call without a return value of their own.
[[noreturn]] void cannotConvert(VariantType from, const char *to)
{
    throw ConversionError(
        QStringLiteral("Could not convert variant of type (%1) into type (%2)").arg(typeName(from), QLatin1String(to)));
}

// Whole days since day 0 plus the elapsed part of the day: 31 December 1899 at 18:00 gives 1 +
// 0.75 = 1.75.
double dateNumber(const QDateTime &value)
{
    return double(kDateZero.daysTo(value.date())) + value.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime dateFromNumber(double number)
{
    // Floor, not truncation, keeps the fraction non-negative and so mirrors dateNumber: -0.25
    // splits into day -1 and 0.75, which is 29 December 1899 at 18:00.
    const double days = std::floor(number);
    const int msecs = int(std::llround((number - days) * 86400000.0));
    // Rounding can give a full 86400000 ms for a fraction just under 1. Adding it to midnight
    // carries into the next day, where a QTime built from it would be invalid.
    return QDateTime(kDateZero.addDays(qint64(days)), QTime(0, 0)).addMSecs(msecs);
}

} // namespace

Variant Variant::null()
{
    Variant v;
    v.m_type = VariantType::Null;
    return v;
}

// The constructor stores the qint64 and only the tag is replaced, so the type must be one that
// isInteger accepts. The number is not narrowed to the tag's width.
Variant Variant::integer(VariantType type, qint64 v)
{
    Variant result(v);
    result.m_type = type;
    return result;
}

Variant Variant::real(VariantType type, double v)
{
    Variant result(v);
    result.m_type = type;
    return result;
}

Variant Variant::text(VariantType type, const QString &v)
{
    Variant result(v);
    result.m_type = type;
    return result;
}

// The list is immutable and held by a shared pointer, so copies of the variant share it instead of
// copying the items.
Variant Variant::array(const QList<Variant> &items)
{
    Variant result;
    result.m_type = VariantType::Array;
    result.m_data = std::make_shared<const QList<Variant>>(items);
    return result;
}

// Carries the same tag as a list of values; only the alternative held in m_data tells the two
// apart, which is what isByteArray tests.
Variant Variant::bytes(const QByteArray &v)
{
    Variant result;
    result.m_type = VariantType::Array;
    result.m_data = v;
    return result;
}

// Keeps the bare pointer without owning it, so a conversion sees the target's value at the time of
// the call. The target must not be null, because conversions call through it unchecked.
Variant Variant::byRef(Variant *target)
{
    Variant result;
    result.m_type = VariantType::ByRef;
    result.m_data = target;
    return result;
}

Variant Variant::fromValue(const db::Value &value)
{
    switch (value.type()) {
    case db::ValueType::Null: return null();
    case db::ValueType::Integer: return Variant(value.toInteger());
    case db::ValueType::Double: return Variant(value.toDouble());
    case db::ValueType::Text: return Variant(value.toText());
    case db::ValueType::Blob: return bytes(value.toBlob());
    case db::ValueType::Date: return Variant(value.toDateTime());
    }
    return null();
}

bool Variant::isInteger() const
{
    switch (m_type) {
    case VariantType::Int8:
    case VariantType::Int16:
    case VariantType::Int32:
    case VariantType::Int64:
    case VariantType::UInt8:
    case VariantType::UInt16:
    case VariantType::UInt32: return true;
    default: return false;
    }
}

// Also true for integers, whose storage is qint64. Code that reads a double with std::get must
// therefore handle isInteger first, as the conversions do.
bool Variant::isNumeric() const
{
    return isInteger() || m_type == VariantType::Single || m_type == VariantType::Double ||
           m_type == VariantType::Currency;
}

bool Variant::isString() const
{
    return m_type == VariantType::String || m_type == VariantType::UString || m_type == VariantType::OleStr;
}

bool Variant::isByteArray() const
{
    return std::holds_alternative<QByteArray>(m_data);
}

QString Variant::toText() const
{
    if (m_type == VariantType::ByRef)
        return target()->toText();
    if (isInteger())
        return QString::number(std::get<qint64>(m_data));
    if (isNumeric())
        return floatToText(std::get<double>(m_data));
    switch (m_type) {
    case VariantType::Empty:
    case VariantType::Null: return {};
    case VariantType::Boolean: return std::get<bool>(m_data) ? QStringLiteral("True") : QStringLiteral("False");
    case VariantType::Date: return dateTimeToText(std::get<QDateTime>(m_data));
    case VariantType::String:
    case VariantType::UString:
    case VariantType::OleStr: return std::get<QString>(m_data);
    default: cannotConvert(m_type, "UnicodeString");
    }
}

double Variant::toDouble() const
{
    if (m_type == VariantType::ByRef)
        return target()->toDouble();
    if (isInteger())
        return double(std::get<qint64>(m_data));
    if (isNumeric())
        return std::get<double>(m_data);
    switch (m_type) {
    case VariantType::Empty: return 0;
    // True counts as -1 here and hence in toInt64 too, whereas toValue sends 1 to the database.
    case VariantType::Boolean: return std::get<bool>(m_data) ? -1 : 0;
    case VariantType::Date: return dateNumber(std::get<QDateTime>(m_data));
    case VariantType::String:
    case VariantType::UString:
    case VariantType::OleStr: return textToFloat(std::get<QString>(m_data));
    default: cannotConvert(m_type, "Double");
    }
}

qint64 Variant::toInt64() const
{
    if (m_type == VariantType::ByRef)
        return target()->toInt64();
    if (isInteger())
        return std::get<qint64>(m_data);
    if (isString()) {
        bool ok = false;
        const qint64 value = std::get<QString>(m_data).trimmed().toLongLong(&ok);
        if (ok)
            return value;
    }
    // Null and arrays are absent from this list, so they reach the throw below.
    if (isNumeric() || isString() || m_type == VariantType::Date || m_type == VariantType::Boolean ||
        m_type == VariantType::Empty)
        return std::llrint(toDouble()); // half to even, as stored figures were rounded
    cannotConvert(m_type, "Int64");
}

QDateTime Variant::toDateTime() const
{
    if (m_type == VariantType::ByRef)
        return target()->toDateTime();
    if (m_type == VariantType::Date)
        return std::get<QDateTime>(m_data);
    if (isString())
        return textToDateTime(std::get<QString>(m_data));
    // Numbers count days from day 0, so 2 is 1 January 1900 and Empty is 30 December 1899 at
    // midnight. A Boolean is not accepted as a date.
    if (isNumeric() || m_type == VariantType::Empty)
        return dateFromNumber(toDouble());
    cannotConvert(m_type, "Date");
}

bool Variant::toBool() const
{
    if (m_type == VariantType::ByRef)
        return target()->toBool();
    if (m_type == VariantType::Boolean)
        return std::get<bool>(m_data);
    if (m_type == VariantType::Empty)
        return false;
    if (isNumeric())
        return toDouble() != 0;
    if (isString()) {
        const QString text = std::get<QString>(m_data).trimmed();
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        try {
            return textToFloat(text) != 0; // numeric text ("1", "0", "2,5"): true unless zero
        } catch (const ConversionError &) {
        }
    }
    cannotConvert(m_type, "Boolean");
}

QByteArray Variant::toBytes() const
{
    if (m_type == VariantType::ByRef)
        return target()->toBytes();
    if (isByteArray())
        return std::get<QByteArray>(m_data);
    // No value gives no bytes instead of an error; numbers, dates and lists of values still throw.
    if (isNullOrEmpty())
        return {};
    if (isString())
        return std::get<QString>(m_data).toUtf8();
    cannotConvert(m_type, "Array of Byte");
}

// Anything but a list of values gives an empty list, byte arrays included. A reference is not
// followed here, so call it on the target.
QList<Variant> Variant::items() const
{
    if (const auto *items = std::get_if<Items>(&m_data))
        return **items;
    return {};
}

Variant *Variant::target() const
{
    if (const auto *target = std::get_if<Variant *>(&m_data))
        return *target;
    return nullptr;
}

db::Value Variant::toValue() const
{
    if (m_type == VariantType::ByRef)
        return target()->toValue();
    if (isInteger())
        return db::Value(std::get<qint64>(m_data));
    if (isNumeric())
        return db::Value(std::get<double>(m_data));
    switch (m_type) {
    case VariantType::Empty:
    case VariantType::Null: return db::Value();
    case VariantType::Boolean: return db::Value(qint64(std::get<bool>(m_data) ? 1 : 0));
    case VariantType::Date: return db::Value(std::get<QDateTime>(m_data));
    case VariantType::String:
    case VariantType::UString:
    case VariantType::OleStr: {
        const QString &text = std::get<QString>(m_data);
        return text.isEmpty() ? db::Value() : db::Value(text);
    }
    // Both array forms arrive here under one tag: bytes become a blob, while a list of values has
    // no database form and throws.
    default:
        if (isByteArray())
            return db::Value(std::get<QByteArray>(m_data));
        cannotConvert(m_type, "database value");
    }
}

bool Variant::operator==(const Variant &other) const
{
    // Two integers compare as qint64, so neighbours above 2^53 stay distinct; once either side is
    // a float, both compare as doubles.
    if (isNumeric() && other.isNumeric())
        return isInteger() && other.isInteger() ? toInt64() == other.toInt64() : toDouble() == other.toDouble();
    if (isString() && other.isString())
        return std::get<QString>(m_data) == std::get<QString>(other.m_data);
    // Outside numbers and strings the tags must match: Empty differs from Null, and true differs
    // from 1. References are equal when they point to the same variant, whatever it holds.
    return m_type == other.m_type && m_data == other.m_data;
}

} // namespace zelta::data
