/*
 * Carries values between SQLite and the Oracle functions: arguments are read by their SQLite
 * storage type, and results are written back through the call's context. Numbers travel as an
 * exact integer or a double, and whole results return to integers on the way out. Text is
 * converted only when a number or date is asked for, and a value that cannot be converted raises
 * an error instead of giving NULL.
 */
#include "platform/sql/FunctionCall.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Value.h"
#include "platform/sql/OracleFunctions.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zelta::sql::functions {

Number Number::fromDecimal(const Decimal &value)
{
    if (const auto integer = value.toInteger())
        return Number(*integer);
    return Number(value.toDouble());
}

// The bounds lie just inside the qint64 range (about 9.22e18), so the cast cannot overflow: 1e30
// gives 9.2e18 and -2.7 gives -2. NaN is refused first, as clamping would let it through.
qint64 Number::truncated() const
{
    if (isInteger())
        return integer();
    const double value = std::trunc(real());
    if (std::isnan(value))
        invalidNumber();
    return qint64(std::clamp(value, -9.2e18, 9.2e18));
}

bool Number::operator<(const Number &other) const
{
    // Two integers are compared exactly, because doubles merge neighbours above 2^53, such as
    // 9007199254740992 and 9007199254740993.
    if (isInteger() && other.isInteger())
        return integer() < other.integer();
    return real() < other.real();
}

bool Number::operator==(const Number &other) const
{
    if (isInteger() && other.isInteger())
        return integer() == other.integer();
    return decimal() == other.decimal();
}

// The pointer is the one given to SQLite at registration, so a function that uses this must be
// registered with a Connection.
Connection &Call::connection() const
{
    return *static_cast<Connection *>(sqlite3_user_data(m_context));
}

// An empty BLOB counts as NULL too. Numbers are ruled out before the size is asked, since asking
// would convert them to text.
bool Call::isNull(int i) const
{
    const int type = sqlite3_value_type(m_values[i]);
    return type == SQLITE_NULL
           || (type != SQLITE_INTEGER && type != SQLITE_FLOAT && sqlite3_value_bytes(m_values[i]) == 0);
}

bool Call::anyNull() const
{
    for (int i = 0; i < m_count; ++i) {
        if (isNull(i))
            return true;
    }
    return false;
}

bool Call::isNumeric(int i) const
{
    const int type = sqlite3_value_type(m_values[i]);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

QByteArray Call::utf8(int i) const
{
    sqlite3_value *value = m_values[i];
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        // The longest value, -9223372036854775808, takes 20 characters, and to_chars adds no
        // terminator, hence the explicit length.
        char buffer[24];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, sqlite3_value_int64(value));
        return QByteArray(buffer, qsizetype(written.ptr - buffer));
    }
    case SQLITE_FLOAT: return db::oracleNumberText(sqlite3_value_double(value)).toUtf8();
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
        return QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    }
}

// NULL and BLOB arguments end in invalidNumber as well, so callers that accept NULL test isNull
// first.
Number Call::number(int i) const
{
    sqlite3_value *value = m_values[i];
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return Number(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT: return Number(sqlite3_value_double(value));
    case SQLITE_TEXT:
        if (const auto parsed = Decimal::parse(text(i)))
            return Number::fromDecimal(*parsed);
        break;
    default: break;
    }
    invalidNumber();
}

std::optional<DateValue> Call::storedDate(int i) const
{
    if (sqlite3_value_type(m_values[i]) != SQLITE_TEXT)
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(m_values[i]));
    const int size = sqlite3_value_bytes(m_values[i]);
    if (size != 10 && size != 19)
        return std::nullopt;
    return DateValue::fromText(QString::fromLatin1(text, size));
}

// The stored form is tried first, and only other text is read with the session's format. NULL is
// not text and raises ORA-00932.
DateValue Call::date(int i) const
{
    if (const auto stored = storedDate(i))
        return *stored;
    if (sqlite3_value_type(m_values[i]) != SQLITE_TEXT)
        throw db::DatabaseError(932, QStringLiteral("inconsistent datatypes: expected DATE got NUMBER"));
    return parseDate(text(i), session().dateFormat(), today());
}

QDate Call::today() const
{
    return session().now().date();
}

NumericCharacters Call::numericCharacters() const
{
    return NumericCharacters::fromSetting(session().numericCharacters());
}

void Call::resultNull()
{
    sqlite3_result_null(m_context);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which may be gone once the caller returns.
void Call::resultUtf8(const QByteArray &text)
{
    if (text.isEmpty())
        resultNull();
    else
        sqlite3_result_text(m_context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void Call::resultInteger(qint64 value)
{
    sqlite3_result_int64(m_context, value);
}

// A double goes through resultReal and so through Decimal: 0.30000000000000004 is stored as 0.3,
// and 3.0 as the integer 3.
void Call::resultNumber(const Number &value)
{
    if (value.isInteger())
        resultInteger(value.integer());
    else
        resultReal(value.real());
}

// Writes the double directly, because resultReal calls this overload and would recurse without
// end.
void Call::resultNumber(const Decimal &value)
{
    if (const auto integer = value.toInteger())
        resultInteger(*integer);
    else
        sqlite3_result_double(m_context, value.toDouble());
}

void Call::resultArgument(int i)
{
    if (isNull(i))
        resultNull();
    else
        sqlite3_result_value(m_context, m_values[i]);
}

} // namespace zelta::sql::functions
