// Named statement parameters: one per distinct name (case-insensitive), in order of first
// occurrence, each with a data type, a direction and a value. A query's list is rebuilt from its
// text; a stand-alone list carries values between routines.
#pragma once

#include "platform/data/DataType.h"
#include "platform/data/Variant.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zelta::db {
class Binds;
class Value;
} // namespace zelta::db

namespace zelta::data {

enum class ParamType { Unknown, Input, Output, InputOutput, Result };

class Param
{
public:
    explicit Param(const QString &name, DataType dataType = DataType::Unknown,
                   ParamType paramType = ParamType::Unknown);

    const QString &name() const { return m_name; }
    DataType dataType() const { return m_dataType; }
    void setDataType(DataType type) { m_dataType = type; }
    ParamType paramType() const { return m_paramType; }
    void setParamType(ParamType type) { m_paramType = type; }

    // Assigning a value sets the data type from the variant while the type is still unknown.
    const Variant &value() const { return m_value; }
    void setValue(const Variant &value);
    void clear(); // Null, type kept
    bool isNull() const { return m_value.isNullOrEmpty(); }
    // True once a value was assigned (a detail query takes the others from its master).
    bool isBound() const { return m_bound; }

    // A value taken from a master's field: type and value, still not bound.
    void assignUnbound(DataType type, const Variant &value)
    {
        assign(type, value);
        m_bound = false;
    }

    // Typed setters also set the data type.
    void setAsString(const QString &value);
    void setAsInteger(qint64 value);
    void setAsFloat(double value);
    void setAsDate(const QDate &value);
    void setAsDateTime(const QDateTime &value);
    void setAsBlob(const QByteArray &value);
    QString asString() const { return m_value.toText(); }
    qint64 asInteger() const { return isNull() ? 0 : m_value.toInt64(); }
    double asFloat() const { return isNull() ? 0 : m_value.toDouble(); }
    QDateTime asDateTime() const { return isNull() ? QDateTime() : m_value.toDateTime(); }

    // Reads a file's content as the value (a blob unless `type` says otherwise).
    void loadFromFile(const QString &path, DataType type = DataType::Blob);

    // The database value this parameter binds: Null for no value or an empty string, the value
    // converted to the data type (a float bound to a string parameter as its text, "1,5").
    db::Value bindValue() const;

private:
    void assign(DataType type, const Variant &value);

    QString m_name;
    DataType m_dataType;
    ParamType m_paramType;
    Variant m_value = Variant::null();
    bool m_bound = false;
};

class ParamList
{
public:
    ParamList() = default;
    ParamList(const ParamList &other);
    ParamList &operator=(const ParamList &other);
    ParamList(ParamList &&) noexcept = default;
    ParamList &operator=(ParamList &&) noexcept = default;

    int count() const { return int(m_params.size()); }
    bool isEmpty() const { return m_params.empty(); }
    Param &operator[](int index) { return *m_params[size_t(index)]; }
    const Param &operator[](int index) const { return *m_params[size_t(index)]; }

    Param *findParam(const QString &name) const;
    // Throws "Parameter 'X' not found".
    Param &paramByName(const QString &name) const;
    Param &createParam(const QString &name, DataType dataType = DataType::Unknown,
                       ParamType paramType = ParamType::Unknown);
    void clear() { m_params.clear(); }

    // Rebuilds the list for these names, keeping the parameters (value and type) whose names
    // survive.
    void rebuild(const QStringList &names);

    // Every parameter as a bind.
    db::Binds binds() const;

private:
    std::vector<std::unique_ptr<Param>> m_params;
};

} // namespace zelta::data
