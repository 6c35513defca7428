// Data types of fields and parameters, and the field class names that the system compares
// ("TStringField", "TDateTimeField"; a descendant class counts as another).
#pragma once

#include <QString>

namespace zelta::data {

enum class DataType {
    Unknown,
    String, // VARCHAR2, CHAR
    Memo,   // CLOB
    Blob,
    Boolean,
    Shortint, // 8-bit integer
    Smallint, // 16-bit integer
    Integer,  // 32-bit integer
    LargeInt, // 64-bit integer
    Float,
    FmtBcd,    // a NUMBER of no fixed integer size on the second generation
    Date,      // parameters only
    DateTime,  // DATE on the first generation
    TimeStamp, // DATE on the second generation
};

// The class name of a field of this type: "TStringField", "TFloatField", "TSQLTimeStampField" ...
QString fieldClassName(DataType type);

inline bool isIntegerType(DataType type)
{
    return type == DataType::Shortint || type == DataType::Smallint || type == DataType::Integer ||
           type == DataType::LargeInt;
}
inline bool isNumericType(DataType type)
{
    return isIntegerType(type) || type == DataType::Float || type == DataType::FmtBcd;
}
inline bool isDateType(DataType type)
{
    return type == DataType::Date || type == DataType::DateTime || type == DataType::TimeStamp;
}
inline bool isBlobType(DataType type)
{
    return type == DataType::Blob || type == DataType::Memo;
}

} // namespace zelta::data
