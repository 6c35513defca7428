// Conversions between the layer's values and SQLite's: binding, reading columns and function
// arguments, and setting function results. Internal to the session.
#pragma once

#include "platform/db/Value.h"

#include <sqlite3.h>

namespace zelta::db::sqlite {

// Binds a value as Oracle would store it: an empty text or blob is NULL, a date is its text form.
// Returns SQLite's result: a value it refuses (SQLITE_TOOBIG past its length limit) leaves the
// parameter NULL, so anything but SQLITE_OK must fail the statement.
[[nodiscard]] int bindValue(sqlite3_stmt *statement, int index, const Value &value);

// The value of a column of the current row; a DATE column's text comes back as a date.
Value columnValue(sqlite3_stmt *statement, int column, bool isDate);

// The value of a function argument (dates stay text, as they are stored).
Value argumentValue(sqlite3_value *argument);

// Sets a function's result; an empty text or blob is NULL.
void setResult(sqlite3_context *context, const Value &value);

inline QString text(const unsigned char *utf8, int bytes)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(utf8), bytes);
}

} // namespace zelta::db::sqlite
