/*
 * Holds typed values by name and turns them into database binds. The typed setters and setValue
 * meet in assign, which stores type and value and marks the parameter bound; conversion to the
 * data type waits until bindValue. When a Query opens, it first fills the parameters still unbound
 * from an active master's current record, then hands the result of binds to the session. When its
 * SQL text changes, rebuild carries over the parameters whose names are still in the text.
 */
#include "platform/data/Param.h"

#include "platform/db/Binds.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Value.h"

#include <QFile>

namespace zelta::data {

namespace {

// UInt16 and UInt32 go with the next wider signed type, since a value such as 40000 does not fit
// signed 16 bits. Null gives Unknown, so an untyped parameter set to Null can still take its type
// from a later value.
DataType typeOfVariant(const Variant &value)
{
    switch (value.type()) {
    case VariantType::Int8:
    case VariantType::Int16:
    case VariantType::UInt8: return DataType::Smallint;
    case VariantType::Int32:
    case VariantType::UInt16: return DataType::Integer;
    case VariantType::Int64:
    case VariantType::UInt32: return DataType::LargeInt;
    case VariantType::Single:
    case VariantType::Double:
    case VariantType::Currency: return DataType::Float;
    case VariantType::Date: return DataType::DateTime;
    case VariantType::Boolean: return DataType::Boolean;
    case VariantType::String:
    case VariantType::UString:
    case VariantType::OleStr: return DataType::String;
    case VariantType::Array: return value.isByteArray() ? DataType::Blob : DataType::Unknown;
    default: return DataType::Unknown;
    }
}

} // namespace

Param::Param(const QString &name, DataType dataType, ParamType paramType)
    : m_name(name), m_dataType(dataType), m_paramType(paramType)
{}

void Param::setValue(const Variant &value)
{
    // A known type wins over the variant's: a String parameter given 1.5 stays String and binds
    // the text 1,5.
    assign(m_dataType == DataType::Unknown ? typeOfVariant(value) : m_dataType, value);
}

void Param::clear()
{
    // Bypasses assign to leave m_bound alone: an unbound parameter can still be filled from the
    // master afterwards.
    m_value = Variant::null();
}

void Param::setAsString(const QString &value)
{
    assign(DataType::String, value);
}
void Param::setAsInteger(qint64 value)
{
    assign(DataType::Integer, Variant::integer(VariantType::Int32, value));
}
void Param::setAsFloat(double value)
{
    assign(DataType::Float, value);
}
void Param::setAsDate(const QDate &value)
{
    // An invalid date becomes Null but counts as bound, so a master's field does not replace it.
    assign(DataType::Date, value.isValid() ? Variant(value) : Variant::null());
}
void Param::setAsDateTime(const QDateTime &value)
{
    assign(DataType::DateTime, value.isValid() ? Variant(value) : Variant::null());
}
void Param::setAsBlob(const QByteArray &value)
{
    assign(DataType::Blob, Variant::bytes(value));
}

void Param::loadFromFile(const QString &path, DataType type)
{
    QFile file(path);
    // Thrown before assign, so a failed open leaves the old type and value in place.
    if (!file.open(QIODevice::ReadOnly))
        throw db::DatabaseError(0, QStringLiteral("Cannot open file %1").arg(path));
    assign(type, Variant::bytes(file.readAll()));
}

void Param::assign(DataType type, const Variant &value)
{
    m_dataType = type;
    m_value = value.isEmpty() ? Variant::null() : value;
    // assignUnbound relies on resetting this after the call.
    m_bound = true;
}

db::Value Param::bindValue() const
{
    if (isNull())
        return {};
    if (isIntegerType(m_dataType))
        return db::Value(m_value.toInt64());
    if (isDateType(m_dataType))
        return db::Value(m_value.toDateTime());
    switch (m_dataType) {
    case DataType::String:
    case DataType::Memo: {
        const QString text = m_value.toText();
        return text.isEmpty() ? db::Value() : db::Value(text);
    }
    case DataType::Float:
    case DataType::FmtBcd: return db::Value(m_value.toDouble());
    case DataType::Boolean: return db::Value(qint64(m_value.toBool() ? 1 : 0));
    case DataType::Blob: return db::Value(m_value.toBytes());
    // Types not handled above, Unknown among them, bind the variant as it stands.
    default: return m_value.toValue();
    }
}

ParamList::ParamList(const ParamList &other)
{
    *this = other;
}

ParamList &ParamList::operator=(const ParamList &other)
{
    // Without this test, self-assignment would clear the source before copying it. The copies are
    // new objects, so pointers to this list's former parameters dangle.
    if (this != &other) {
        m_params.clear();
        for (const auto &param : other.m_params)
            m_params.push_back(std::make_unique<Param>(*param));
    }
    return *this;
}

Param *ParamList::findParam(const QString &name) const
{
    for (const auto &param : m_params)
        if (param->name().compare(name, Qt::CaseInsensitive) == 0)
            return param.get();
    return nullptr;
}

Param &ParamList::paramByName(const QString &name) const
{
    if (Param *param = findParam(name))
        return *param;
    throw db::DatabaseError(0, QStringLiteral("Parameter '%1' not found").arg(name));
}

Param &ParamList::createParam(const QString &name, DataType dataType, ParamType paramType)
{
    // Parameters live on the heap, so references to them survive growth of the vector. Names are
    // not checked for duplicates; findParam returns the first.
    m_params.push_back(std::make_unique<Param>(name, dataType, paramType));
    return *m_params.back();
}

void ParamList::rebuild(const QStringList &names)
{
    std::vector<std::unique_ptr<Param>> rebuilt;
    for (const QString &name : names) {
        auto kept = std::find_if(m_params.begin(), m_params.end(), [&](const auto &param) {
            // Entries already moved to rebuilt are null, hence the test before the name is read.
            // From A and B, the names b and C give the old B, bound flag included, and a new C; A
            // is destroyed.
            return param && param->name().compare(name, Qt::CaseInsensitive) == 0;
        });
        rebuilt.push_back(kept != m_params.end() ? std::move(*kept) : std::make_unique<Param>(name));
    }
    m_params = std::move(rebuilt);
}

db::Binds ParamList::binds() const
{
    db::Binds binds;
    // Parameters that were never assigned go in as Null.
    for (const auto &param : m_params)
        binds.set(param->name(), param->bindValue());
    return binds;
}

} // namespace zelta::data
