/*
 * Fits a bound value to the type its statement expects, choosing first by that type and then by
 * the value's own. The helpers read and write text with the decimal character and date format
 * taken from the session state on each call, so a changed setting applies to the next bind.
 * Pairings of number and date throw.
 */
#include "platform/db/BindConversion.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleDate.h"
#include "platform/db/OracleNumber.h"
#include "platform/db/Session.h"

namespace zelta::db {

namespace {

[[noreturn]] void inconsistent(const char *expected, const char *got)
{
    throw DatabaseError(
        932,
        QStringLiteral("inconsistent datatypes: expected %1 got %2").arg(QLatin1String(expected), QLatin1String(got)));
}

Value numberFromText(const QString &text, const SessionState &state)
{
    const std::optional<sql::Decimal> number =
        sql::Decimal::parse(text, sql::NumericCharacters::fromSetting(state.numericCharacters).decimal);
    if (!number)
        sql::invalidNumber();
    // A number that fits a qint64 binds as an integer and any other as a double: with a decimal
    // comma, "12,5" becomes 12.5.
    if (const std::optional<qint64> integer = number->toInteger())
        return Value(*integer);
    return Value(number->toDouble());
}

Value dateFromText(const QString &text, const SessionState &state)
{
    const sql::DateValue date = sql::parseDate(text, state.dateFormat, state.clock().date());
    return Value(QDateTime(date.date, QTime::fromMSecsSinceStartOfDay(date.seconds * 1000)));
}

QString textOf(const Value &value, const SessionState &state)
{
    if (value.type() == ValueType::Date) {
        const QDateTime moment = value.toDateTime();
        // The integer division drops milliseconds, since the date value counts whole seconds:
        // 12:00:00.900 is formatted from 43200.
        return sql::formatDate({moment.date(), moment.time().msecsSinceStartOfDay() / 1000}, state.dateFormat);
    }
    // Only a double can contain a decimal character, so only it needs the session's setting; an
    // integer's own text will do.
    if (value.type() == ValueType::Double)
        return sql::Decimal::fromDouble(value.toDouble())
            .toText(sql::NumericCharacters::fromSetting(state.numericCharacters).decimal);
    return value.toText();
}

} // namespace

// Keep the cases in step with needsConversion: a pairing that converts or throws here must return
// true there, or a caller relying on it would bind the value unconverted.
Value convertBind(const Value &value, sql::TypeHint expected, const SessionState &state)
{
    const ValueType type = value.type();
    switch (expected) {
    case sql::TypeHint::Number:
        if (type == ValueType::Text)
            return value.toText().isEmpty() ? Value() : numberFromText(value.toText(), state);
        if (type == ValueType::Date)
            inconsistent("NUMBER", "DATE");
        break;
    case sql::TypeHint::Date:
        if (type == ValueType::Text)
            return value.toText().isEmpty() ? Value() : dateFromText(value.toText(), state);
        if (value.isNumber())
            inconsistent("DATE", "NUMBER");
        break;
    case sql::TypeHint::Text:
        if (value.isNumber() || type == ValueType::Date)
            return Value(textOf(value, state));
        break;
    case sql::TypeHint::Unknown: break;
    }
    return value;
}

} // namespace zelta::db
