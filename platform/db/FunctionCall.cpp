/*
 * Reads the arguments of SQLite user functions and sets their results by Oracle's rules, with
 * empty text as NULL and text converted by the session's settings. Arithmetic first tries 64-bit
 * integers with a decimal scale and falls back to Decimal when an operand or result does not fit,
 * so 0.1 + 0.2 gives 0.3.
 */
#include "platform/db/FunctionCall.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/OracleFunctions.h"
#include "platform/db/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sqlite3.h>

namespace zelta::sql::functions {

Number Number::fromDecimal(const Decimal &value)
{
    // The integer form is preferred because a double loses digits beyond 2^53.
    if (const auto integer = value.toInteger())
        return Number(*integer);
    return Number(value.toDouble());
}

qint64 Number::truncated() const
{
    if (isInteger())
        return integer();
    const double value = std::trunc(real());
    // NaN would pass through the clamp, and casting it is undefined. The clamp keeps larger values
    // inside the qint64 range: 1e30 becomes 9200000000000000000.
    if (std::isnan(value))
        invalidNumber();
    return qint64(std::clamp(value, -9.2e18, 9.2e18));
}

bool Number::operator<(const Number &other) const
{
    // As doubles, 2^53 and 2^53 + 1 would compare as equal.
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

namespace {

// Powers of ten are exact doubles up to 1e22, which is why fromScaled() refuses a larger scale;
// the limit also guards the table's end.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Below this bound every integer is exactly representable as a double.
constexpr qint64 kExactMantissa = qint64(1) << 53;
constexpr double kFifteenDigits = 1e15;

// A number as mantissa × 10^-scale with |mantissa| < 2^53 and scale <= 9, when it is one: the
// common case of money and weights, computed without decimal strings.
struct Scaled
{
    qint64 mantissa = 0;
    int scale = 0;
};

std::optional<Scaled> scaledOf(const Number &n)
{
    if (n.isInteger()) {
        if (n.integer() >= kExactMantissa || n.integer() <= -kExactMantissa)
            return std::nullopt;
        return Scaled{n.integer(), 0};
    }
    const double v = n.real();
    // Finds the smallest scale that reproduces the value. For 0.25, scale 0 gives 0 and scale 1
    // gives 2, or 0.2; scale 2 gives 25, and 25 / 100 matches.
    for (int scale = 0; scale <= 9; ++scale) {
        const double r = std::nearbyint(v * kPowersOfTen[scale]);
        // Up to 15 digits, different decimals have different doubles, so a match is unambiguous.
        if (std::fabs(r) >= kFifteenDigits)
            return std::nullopt;
        if (r / kPowersOfTen[scale] == v)
            return Scaled{qint64(r), scale};
    }
    // Values with more than nine decimals, such as 1/3, end here, and so does NaN, which fails
    // both tests.
    return std::nullopt;
}

// mantissa × 10^-scale as a Number; nothing when it is not exactly representable this way.
std::optional<Number> fromScaled(qint64 mantissa, int scale)
{
    if (mantissa >= kExactMantissa || mantissa <= -kExactMantissa || scale > 22)
        return std::nullopt;
    if (scale == 0)
        return Number(mantissa);
    // Both operands are exact doubles, so the quotient is the double nearest to the decimal.
    const double value = double(mantissa) / kPowersOfTen[scale];
    // A whole quotient becomes an integer again: 2.5 × 4 is 25 × 4 = 100 at scale 1, hence 10.
    if (std::trunc(value) == value)
        return Number(qint64(value));
    return Number(value);
}

bool rescale(qint64 &mantissa, int from, int to)
{
    for (; from < to; ++from) {
        // After an overflow the mantissa holds a wrapped value, so the caller must discard it.
        if (__builtin_mul_overflow(mantissa, 10, &mantissa))
            return false;
    }
    return true;
}

std::optional<Number> computeScaled(Arithmetic op, const Number &a, const Number &b)
{
    const std::optional<Scaled> x = scaledOf(a);
    const std::optional<Scaled> y = scaledOf(b);
    if (!x || !y)
        return std::nullopt;
    qint64 result = 0;
    if (op == Arithmetic::Multiply) {
        // Scales add up in a product: 1.1 × 1.1 is 11 × 11 = 121 at scale 2, or 1.21.
        if (__builtin_mul_overflow(x->mantissa, y->mantissa, &result))
            return std::nullopt;
        return fromScaled(result, x->scale + y->scale);
    }
    // Both sides need the same scale before adding: for 1.5 + 0.25, 15 becomes 150, and 150 + 25 =
    // 175 at scale 2 is 1.75.
    const int scale = std::max(x->scale, y->scale);
    qint64 left = x->mantissa;
    qint64 right = y->mantissa;
    if (!rescale(left, x->scale, scale) || !rescale(right, y->scale, scale))
        return std::nullopt;
    const bool overflow = op == Arithmetic::Add ? __builtin_add_overflow(left, right, &result)
                                                : __builtin_sub_overflow(left, right, &result);
    if (overflow)
        return std::nullopt;
    return fromScaled(result, scale);
}

} // namespace

Number compute(Arithmetic op, const Number &a, const Number &b)
{
    if (const std::optional<Number> fast = computeScaled(op, a, b))
        return *fast;
    const Decimal x = a.decimal();
    const Decimal y = b.decimal();
    switch (op) {
    case Arithmetic::Add: return Number::fromDecimal(x + y);
    case Arithmetic::Subtract: return Number::fromDecimal(x - y);
    case Arithmetic::Multiply: break;
    }
    return Number::fromDecimal(x * y);
}

Connection &Call::connection() const
{
    // The function must be registered with its Connection as the user data, since the cast checks
    // nothing.
    return *static_cast<Connection *>(sqlite3_user_data(m_context));
}

bool Call::isNull(int i) const
{
    const int type = sqlite3_value_type(m_values[i]);
    // Text and blobs of zero bytes count as NULL. Numbers are ruled out first, because asking
    // SQLite for their byte count would convert them to text.
    return type == SQLITE_NULL ||
           (type != SQLITE_INTEGER && type != SQLITE_FLOAT && sqlite3_value_bytes(m_values[i]) == 0);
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
    // Goes by the storage type alone: the text '12' is not numeric here.
    const int type = sqlite3_value_type(m_values[i]);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

QByteArray Call::utf8(int i) const
{
    sqlite3_value *value = m_values[i];
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
        // A 64-bit integer takes at most 20 characters with its sign, so the conversion always
        // fits.
        char buffer[24];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, sqlite3_value_int64(value));
        return QByteArray(buffer, qsizetype(written.ptr - buffer));
    }
    case SQLITE_FLOAT: {
        QByteArray text = db::oracleNumberText(sqlite3_value_double(value)).toUtf8();
        // With a decimal comma in the session, 1.5 reads as "1,5".
        const QChar decimal = numericCharacters().decimal;
        if (decimal != u'.')
            text.replace('.', char(decimal.unicode()));
        return text;
    }
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default: return QByteArray(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    }
}

Number Call::number(int i) const
{
    sqlite3_value *value = m_values[i];
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return Number(qint64(sqlite3_value_int64(value)));
    case SQLITE_FLOAT: return Number(sqlite3_value_double(value));
    case SQLITE_TEXT:
        if (const auto parsed = Decimal::parse(text(i), numericCharacters().decimal))
            return Number::fromDecimal(*parsed);
        break;
    default: break;
    }
    // NULL, blobs and unparsable text all end here, so callers that accept NULL must test isNull()
    // first.
    invalidNumber();
}

std::optional<DateValue> Call::storedDate(int i) const
{
    if (sqlite3_value_type(m_values[i]) != SQLITE_TEXT)
        return std::nullopt;
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(m_values[i]));
    const int size = sqlite3_value_bytes(m_values[i]);
    // Only text as long as a date (10) or a date with time (19) is tried; the rest is left to the
    // session's format.
    if (size != 10 && size != 19)
        return std::nullopt;
    return DateValue::fromText(QString::fromLatin1(text, size));
}

DateValue Call::date(int i) const
{
    // The stored form takes precedence, so such a value reads the same whatever date format the
    // session has set.
    if (const auto stored = storedDate(i))
        return *stored;
    // This also catches NULL and blobs, although the message speaks of a number.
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

void Call::resultUtf8(const QByteArray &text)
{
    // Mirrors isNull(): an empty result is NULL. Other text is copied by SQLite
    // (SQLITE_TRANSIENT), so the array may go away after the call.
    if (text.isEmpty())
        resultNull();
    else
        sqlite3_result_text(m_context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void Call::resultInteger(qint64 value)
{
    sqlite3_result_int64(m_context, value);
}

void Call::resultNumber(const Number &value)
{
    if (value.isInteger())
        resultInteger(value.integer());
    else
        resultReal(value.real());
}

void Call::resultNumber(const Decimal &value)
{
    if (const auto integer = value.toInteger())
        resultInteger(*integer);
    else
        sqlite3_result_double(m_context, value.toDouble());
}

void Call::resultExact(const Number &value)
{
    // Unlike resultNumber(), a double goes straight to SQLite and not through resultReal().
    if (value.isInteger())
        resultInteger(value.integer());
    else
        sqlite3_result_double(m_context, value.real());
}

void Call::resultArgument(int i)
{
    // An empty text argument comes back as NULL, not as itself; other values keep their storage
    // type.
    if (isNull(i))
        resultNull();
    else
        sqlite3_result_value(m_context, m_values[i]);
}

} // namespace zelta::sql::functions
