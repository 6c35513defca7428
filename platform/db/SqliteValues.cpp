/*
 * Carries values across the SQLite boundary in both directions: bindValue and setResult write
 * them, columnValue and argumentValue read them. Both writers send whole doubles as integers and
 * empty text or blobs as NULL, so a change to either rule has to be made in both. Dates travel as
 * text, and only columnValue, when its caller asks for it, turns them back. Text and blob bytes
 * are handed over with SQLITE_TRANSIENT because the buffers are local.
 */
#include "platform/db/SqliteValues.h"

#include "platform/db/OracleNumber.h"

#include <cmath>

namespace zelta::db::sqlite {

namespace {

// Oracle has one NUMBER type: a whole double goes to SQLite as an integer, so it reads back as
// "3", never "3.0".
bool isWholeNumber(double value)
{
    // 9.0e15 lies just under 2^53 (about 9.007e15), so a whole double accepted here converts to
    // qint64 exactly. 3.0 passes and 2.5 does not; infinity fails the range test and NaN the
    // equality, which keeps both out of the integer cast.
    return std::trunc(value) == value && std::fabs(value) < 9.0e15;
}

int bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // utf8 is gone on return, while the statement still needs the bytes when it runs;
    // SQLITE_TRANSIENT makes SQLite take its own copy.
    return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

} // namespace

int bindValue(sqlite3_stmt *statement, int index, const Value &value)
{
    switch (value.type()) {
    case ValueType::Null: return sqlite3_bind_null(statement, index);
    case ValueType::Integer: return sqlite3_bind_int64(statement, index, value.toInteger());
    case ValueType::Double:
        if (isWholeNumber(value.toDouble()))
            return sqlite3_bind_int64(statement, index, qint64(value.toDouble()));
        // the decimal it stands for: 0.1 + 0.2 computed in C++ binds as 0.3
        return sqlite3_bind_double(statement, index, sql::Decimal::fromDouble(value.toDouble()).toDouble());
    case ValueType::Blob: {
        const QByteArray bytes = value.toBlob();
        if (bytes.isEmpty())
            return sqlite3_bind_null(statement, index);
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    case ValueType::Text:
    case ValueType::Date: {
        const QString text = value.toText();
        if (text.isEmpty())
            return sqlite3_bind_null(statement, index);
        return bindText(statement, index, text);
    }
    }
    // Reached only by a type outside the cases above; the error code lets the caller fail the
    // statement instead of running it with the parameter unset.
    return SQLITE_MISUSE;
}

Value columnValue(sqlite3_stmt *statement, int column, bool isDate)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return Value(qint64(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        const QString value = text(sqlite3_column_text(statement, column), sqlite3_column_bytes(statement, column));
        if (isDate) {
            // Text that does not parse as a date falls through and is returned as plain text, so
            // the caller still sees what is stored.
            const QDateTime date = parseDateText(value);
            if (date.isValid())
                return Value(date);
        }
        return Value(value);
    }
    case SQLITE_BLOB: {
        const void *data = sqlite3_column_blob(statement, column);
        // A zero-length blob gives a null pointer with size 0, which builds an empty array. The
        // constructor copies the bytes, as SQLite's buffer does not outlast the current row.
        return Value(QByteArray(static_cast<const char *>(data), sqlite3_column_bytes(statement, column)));
    }
    default: return Value();
    }
}

Value argumentValue(sqlite3_value *argument)
{
    switch (sqlite3_value_type(argument)) {
    case SQLITE_INTEGER: return Value(qint64(sqlite3_value_int64(argument)));
    case SQLITE_FLOAT: return Value(sqlite3_value_double(argument));
    case SQLITE_TEXT: return Value(text(sqlite3_value_text(argument), sqlite3_value_bytes(argument)));
    case SQLITE_BLOB: {
        const void *data = sqlite3_value_blob(argument);
        return Value(QByteArray(static_cast<const char *>(data), sqlite3_value_bytes(argument)));
    }
    default: return Value();
    }
}

void setResult(sqlite3_context *context, const Value &value)
{
    switch (value.type()) {
    case ValueType::Null: sqlite3_result_null(context); return;
    case ValueType::Integer: sqlite3_result_int64(context, value.toInteger()); return;
    case ValueType::Double:
        // The whole-number rule of bindValue again: a function result of 4.0 leaves as the integer
        // 4, while 0.5 stays a double.
        if (isWholeNumber(value.toDouble()))
            sqlite3_result_int64(context, qint64(value.toDouble()));
        else
            sqlite3_result_double(context, value.toDouble());
        return;
    case ValueType::Blob: {
        const QByteArray bytes = value.toBlob();
        if (bytes.isEmpty())
            sqlite3_result_null(context);
        else
            sqlite3_result_blob64(context, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    case ValueType::Text:
    case ValueType::Date: {
        const QByteArray utf8 = value.toText().toUtf8();
        if (utf8.isEmpty())
            sqlite3_result_null(context);
        else
            sqlite3_result_text64(context, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                  SQLITE_UTF8);
        return;
    }
    }
}

} // namespace zelta::db::sqlite
