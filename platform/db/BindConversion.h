// Oracle's implicit conversion of a bound value to the type that the statement compares it with or
// assigns it to (Translation::bindTypes), under the session's NLS settings.
#pragma once

#include "platform/db/Value.h"
#include "platform/sql/Translator.h"

namespace zelta::db {

struct SessionState;

// Text for a NUMBER reads with the session's decimal character only (ORA-01722 otherwise); text
// for a DATE reads in the session's date format (ORA-01843, ORA-01861 ... otherwise); a number or
// a date for a text column becomes its text in the session's formats; a number for a DATE, or a
// date for a NUMBER, is ORA-00932. Anything else is returned as it is.
Value convertBind(const Value &value, sql::TypeHint expected, const SessionState &state);

// Whether `convertBind` would change the value: the common case of a value of the expected type
// binds without a copy.
inline bool needsConversion(const Value &value, sql::TypeHint expected)
{
    switch (expected) {
    case sql::TypeHint::Number: return value.type() == ValueType::Text || value.type() == ValueType::Date;
    case sql::TypeHint::Date: return value.type() == ValueType::Text || value.isNumber();
    case sql::TypeHint::Text: return value.isNumber() || value.type() == ValueType::Date;
    case sql::TypeHint::Unknown: break;
    }
    return false;
}

} // namespace zelta::db
