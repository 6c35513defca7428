// Oracle's built-in functions on SQLite: one short body per function, errors in Oracle's form
// through sqlite3_result_error, and the registration table. Arguments are read Oracle's way by
// FunctionCall; the rules themselves live in OracleNumber, OracleDate and OracleText.
#include "platform/db/OracleFunctions.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/FunctionCall.h"
#include "platform/db/OracleDate.h"
#include "platform/db/OracleNumber.h"
#include "platform/db/OracleText.h"
#include "platform/db/WalkPaths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sqlite3.h>

namespace zelta::sql {

namespace {

using functions::Call;
using functions::Connection;
using functions::Number;

// ---------------------------------------------------------------------------------------------
// Operators, comparison, NULL handling

void concat(Call &call)
{
    QByteArray result;
    for (int i = 0; i < call.count(); ++i) {
        if (!call.isNull(i))
            result += call.utf8(i);
    }
    call.resultUtf8(result);
}

void divide(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Number dividend = call.number(0);
    const Number divisor = call.number(1);
    if (divisor.real() == 0.0)
        throw db::DatabaseError(db::ora::DivisorIsZero, QStringLiteral("divisor is equal to zero"));
    if (dividend.isInteger() && divisor.isInteger() && divisor.integer() != -1 &&
        dividend.integer() % divisor.integer() == 0)
        return call.resultInteger(dividend.integer() / divisor.integer());
    call.resultReal(dividend.real() / divisor.real());
}

// a + b, a - b, a × b of numbers (text converts with the session's decimal character), exact on
// their decimal values.
template<functions::Arithmetic Op> void arithmetic(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    call.resultExact(functions::compute(Op, call.number(0), call.number(1)));
}

// DECODE's comparison: NULL matches NULL; a number as the search value compares numerically
// (text converts), text as the search value compares with the expression's text.
void decodeEquals(Call &call)
{
    if (call.isNull(0) || call.isNull(1))
        return call.resultInteger(call.isNull(0) && call.isNull(1));
    if (call.isNumeric(1))
        return call.resultInteger(call.number(0) == call.number(1));
    call.resultInteger(call.utf8(0) == call.utf8(1));
}

void nvl(Call &call)
{
    call.resultArgument(call.isNull(0) ? 1 : 0);
}

void nvl2(Call &call)
{
    call.resultArgument(call.isNull(0) ? 2 : 1);
}

// GREATEST / LEAST: the first argument's type decides how all compare.
template<bool Greatest> void extreme(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const auto better = [](const auto &candidate, const auto &best) {
        return Greatest ? best < candidate : candidate < best;
    };
    if (call.isNumeric(0)) {
        Number best = call.number(0);
        for (int i = 1; i < call.count(); ++i) {
            const Number candidate = call.number(i);
            if (better(candidate, best))
                best = candidate;
        }
        return call.resultNumber(best);
    }
    QByteArray best = call.utf8(0);
    for (int i = 1; i < call.count(); ++i) {
        const QByteArray candidate = call.utf8(i);
        if (better(candidate, best))
            best = candidate;
    }
    call.resultUtf8(best);
}

// ---------------------------------------------------------------------------------------------
// Conversions

void toChar(Call &call)
{
    if (call.isNull(0) || (call.count() > 1 && call.isNull(1)))
        return call.resultNull();
    const std::optional<DateValue> date = call.storedDate(0);
    if (call.count() == 1) {
        if (date)
            return call.resultText(formatDate(*date, call.session().dateFormat()));
        return call.resultUtf8(call.utf8(0));
    }
    const QString mask = call.text(1);
    if (date)
        return call.resultText(formatDate(*date, mask));
    const NumericCharacters characters =
        call.count() > 2 && !call.isNull(2) ? NumericCharacters::fromParameter(call.text(2)) : call.numericCharacters();
    call.resultText(formatNumber(call.number(0).decimal(), mask, characters));
}

void toNumber(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    if (call.count() == 1 || call.isNumeric(0))
        return call.resultNumber(call.number(0));
    call.resultNumber(parseNumber(call.text(0), call.text(1), call.numericCharacters()));
}

void toDate(Call &call)
{
    if (call.isNull(0) || (call.count() > 1 && call.isNull(1)))
        return call.resultNull();
    const QString dateFormat = call.session().dateFormat();
    const QString mask = call.count() > 1 ? call.text(1) : dateFormat;
    // A date given to TO_DATE goes through its text in the session's format, as in Oracle. A DATE
    // is stored as ISO text, so a text argument in that form may be either: text that the mask
    // reads as written is taken as text ('2024-03-01' with 'YYYY-MM-DD').
    const std::optional<DateValue> date = call.storedDate(0);
    if (date) {
        try {
            return call.resultText(parseDate(call.text(0), mask, call.today()).toText());
        } catch (const db::DatabaseError &) {
            return call.resultText(parseDate(formatDate(*date, dateFormat), mask, call.today()).toText());
        }
    }
    call.resultText(parseDate(call.text(0), mask, call.today()).toText());
}

// Raises ORA-12899 when `value` has more than `maximum` characters; `column` names the column in
// the message (empty for a CAST).
void requireFits(const QByteArray &value, qint64 maximum, const QString &column)
{
    const qint64 actual = text::length(QString::fromUtf8(value));
    if (actual <= maximum)
        return;
    const QString target = column.isEmpty() ? QStringLiteral("column") : QStringLiteral("column ") + column;
    throw db::DatabaseError(
        db::ora::ValueTooLarge,
        QStringLiteral("value too large for %1 (actual: %2, maximum: %3)").arg(target).arg(actual).arg(maximum));
}

void castVarchar2(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const QByteArray value = call.utf8(0);
    requireFits(value, call.integer(1), QString());
    call.resultUtf8(value);
}

// The width check of a text column: true, or ORA-12899 naming the column.
void checkLength(Call &call)
{
    if (!call.isNull(0))
        requireFits(call.utf8(0), call.integer(1), call.text(2));
    call.resultInteger(1);
}

// Text compared with or assigned to a DATE: read in the session's date format, as Oracle converts
// it (a date stays as it is; a number is no date).
void textToDate(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    if (call.isNumeric(0))
        throw db::DatabaseError(932, QStringLiteral("inconsistent datatypes: expected DATE got NUMBER"));
    call.resultText(parseDate(call.text(0), call.session().dateFormat(), call.today()).toText());
}

// A value written into a NUMBER(p, s) column: rounded to s decimals; ORA-01438 when its integer
// part needs more than p - s digits.
void numberFit(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const qint64 precision = call.integer(1);
    const qint64 scale = call.integer(2);
    const Decimal value = call.number(0).decimal().rounded(scale);
    if (qint64(value.integerDigits().size()) > precision - scale || (precision - scale < 0 && !value.isZero()))
        throw db::DatabaseError(db::ora::ValueLargerThanPrecision,
                                QStringLiteral("value larger than specified precision allowed for this column"));
    call.resultNumber(value);
}

// The check of a DATE column: true, or the error for a value that is no date (a number, or text
// that the layer's conversions did not make a date).
void checkDate(Call &call)
{
    if (!call.isNull(0) && !call.storedDate(0)) {
        if (call.isNumeric(0))
            throw db::DatabaseError(
                932, QStringLiteral("inconsistent datatypes: expected DATE got NUMBER (column %1)").arg(call.text(1)));
        throw db::DatabaseError(1861,
                                QStringLiteral("literal does not match format string (column %1)").arg(call.text(1)));
    }
    call.resultInteger(1);
}

void castNumber(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultNumber(call.number(0));
}

void castDate(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultText(call.date(0).toText());
}

// ---------------------------------------------------------------------------------------------
// Numbers

// TRUNC(number|date [, decimals|unit]).
void truncateValue(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    if (const auto date = call.storedDate(0)) {
        const QString unit = call.count() > 1 ? call.text(1) : QStringLiteral("DD");
        return call.resultText(truncateDate(*date, unit).toText());
    }
    const Number value = call.number(0);
    const qint64 decimals = call.count() > 1 ? call.integer(1) : 0;
    if (value.isInteger() && decimals >= 0)
        return call.resultNumber(value);
    call.resultNumber(value.decimal().truncated(decimals));
}

void roundValue(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Number value = call.number(0);
    const qint64 decimals = call.count() > 1 ? call.integer(1) : 0;
    if (value.isInteger() && decimals >= 0)
        return call.resultNumber(value);
    call.resultNumber(value.decimal().rounded(decimals));
}

void modulo(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const Number dividend = call.number(0);
    const Number divisor = call.number(1);
    if (divisor.real() == 0.0)
        return call.resultNumber(dividend);
    if (dividend.isInteger() && divisor.isInteger())
        return call.resultInteger(divisor.integer() == -1 ? 0 : dividend.integer() % divisor.integer());
    call.resultReal(std::fmod(dividend.real(), divisor.real()));
}

void absolute(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const Number value = call.number(0);
    if (value.isInteger() && value.integer() != std::numeric_limits<qint64>::min())
        return call.resultInteger(value.integer() < 0 ? -value.integer() : value.integer());
    call.resultReal(std::fabs(value.real()));
}

void signOf(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const double value = call.number(0).real();
    call.resultInteger(value > 0 ? 1 : value < 0 ? -1 : 0);
}

// FLOOR / CEIL on the decimal value, so that binary noise (2.9999999999999996) does not count.
template<bool Up> void integral(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const Number value = call.number(0);
    if (value.isInteger())
        return call.resultNumber(value);
    const double decimal = value.decimal().toDouble();
    call.resultReal(Up ? std::ceil(decimal) : std::floor(decimal));
}

void power(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const double result = std::pow(call.number(0).real(), call.number(1).real());
    if (std::isnan(result))
        throw db::DatabaseError(1428, QStringLiteral("argument is out of range"));
    call.resultReal(result);
}

// ---------------------------------------------------------------------------------------------
// Characters

void substr(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const std::optional<qint64> length = call.count() > 2 ? std::optional(call.integer(2)) : std::nullopt;
    call.resultText(text::substr(call.text(0), call.integer(1), length));
}

void instr(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const qint64 position = call.count() > 2 ? call.integer(2) : 1;
    const qint64 occurrence = call.count() > 3 ? call.integer(3) : 1;
    call.resultInteger(text::instr(call.text(0), call.text(1), position, occurrence));
}

void length(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultInteger(text::length(call.text(0)));
}

// TRIM(text [, character]): both ends; LTRIM / RTRIM(text [, set]).
template<bool Leading, bool Trailing> void trim(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const QString set = call.count() > 1 ? call.text(1) : QStringLiteral(" ");
    if (Leading && Trailing && text::length(set) != 1)
        throw db::DatabaseError(30001, QStringLiteral("trim set should have only one character"));
    call.resultText(text::trim(call.text(0), set, Leading, Trailing));
}

// REPLACE(text, search [, replacement]): a NULL replacement removes the search text.
void replace(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    QByteArray value = call.utf8(0);
    if (!call.isNull(1))
        value.replace(call.utf8(1), call.count() > 2 && !call.isNull(2) ? call.utf8(2) : QByteArray());
    call.resultUtf8(value);
}

void upper(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultText(call.text(0).toUpper());
}

void lower(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultText(call.text(0).toLower());
}

void initcap(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultText(text::initcap(call.text(0)));
}

// LPAD / RPAD(text, width [, fill]); like Oracle's, the result stops at VARCHAR2's 4000 characters.
template<bool Left> void pad(Call &call)
{
    constexpr qint64 kMaxVarchar2 = 4000;
    if (call.anyNull())
        return call.resultNull();
    const QString fill = call.count() > 2 ? call.text(2) : QStringLiteral(" ");
    call.resultText(text::pad(call.text(0), std::min(call.integer(1), kMaxVarchar2), fill, Left));
}

void chr(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    const qint64 code = call.integer(0);
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        invalidNumber();
    const char32_t character = char32_t(code);
    const QByteArray text = QString::fromUcs4(&character, 1).toUtf8();
    call.resultUtf8(text);
}

// ---------------------------------------------------------------------------------------------
// Dates and the session

void addMonths(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    call.resultText(sql::addMonths(call.date(0), call.integer(1)).toText());
}

void lastDay(Call &call)
{
    if (call.isNull(0))
        return call.resultNull();
    call.resultText(sql::lastDay(call.date(0)).toText());
}

void monthsBetween(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    call.resultReal(sql::monthsBetween(call.date(0), call.date(1)));
}

void addDays(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    call.resultText(sql::addDays(call.date(0), call.number(1).real()).toText());
}

void daysBetween(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    call.resultReal(sql::daysBetween(call.date(0), call.date(1)));
}

// A bind of unknown type + or - another value: a date (as stored) on a side makes it date
// arithmetic, else it is the sum or difference of two numbers.
void plus(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const std::optional<DateValue> left = call.storedDate(0);
    const std::optional<DateValue> right = call.storedDate(1);
    if (left && right)
        throw db::DatabaseError(975, QStringLiteral("date + date not allowed"));
    if (left || right)
        return call.resultText(sql::addDays(left ? *left : *right, call.number(left ? 1 : 0).real()).toText());
    call.resultExact(functions::compute(functions::Arithmetic::Add, call.number(0), call.number(1)));
}

void minus(Call &call)
{
    if (call.anyNull())
        return call.resultNull();
    const std::optional<DateValue> left = call.storedDate(0);
    const std::optional<DateValue> right = call.storedDate(1);
    if (left && right)
        return call.resultReal(sql::daysBetween(*left, *right));
    if (right)
        throw db::DatabaseError(932, QStringLiteral("inconsistent datatypes: expected NUMBER got DATE"));
    if (left)
        return call.resultText(sql::addDays(*left, -call.number(1).real()).toText());
    call.resultExact(functions::compute(functions::Arithmetic::Subtract, call.number(0), call.number(1)));
}

void sysdate(Call &call)
{
    Connection &connection = call.connection();
    if (connection.statementStarted) {
        const QDateTime now = connection.context->now();
        connection.sysdate = DateValue{now.date(), now.time().msecsSinceStartOfDay() / 1000}.toText().toUtf8();
        connection.statementStarted = false;
    }
    call.resultUtf8(connection.sysdate);
}

void user(Call &call)
{
    call.resultText(call.session().user());
}

// ---------------------------------------------------------------------------------------------
// SQLite entry points

template<typename Body> void guarded(sqlite3_context *context, Body body)
{
    try {
        body();
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception &error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

template<void (*Body)(Call &)> void scalar(sqlite3_context *context, int count, sqlite3_value **values)
{
    guarded(context, [&] {
        Call call(context, count, values);
        Body(call);
    });
}

// WM_CONCAT: the texts of the non-NULL values joined with ','. The list lives on the heap; the
// aggregate context holds its pointer.
QByteArray **listSlot(sqlite3_context *context, bool create)
{
    return static_cast<QByteArray **>(sqlite3_aggregate_context(context, create ? int(sizeof(QByteArray *)) : 0));
}

void wmConcatStep(sqlite3_context *context, int count, sqlite3_value **values)
{
    guarded(context, [&] {
        const Call call(context, count, values);
        if (call.isNull(0))
            return;
        QByteArray **slot = listSlot(context, true);
        if (!slot)
            throw std::bad_alloc();
        if (!*slot)
            *slot = new QByteArray;
        else
            (*slot)->append(',');
        (*slot)->append(call.utf8(0));
    });
}

void wmConcatFinal(sqlite3_context *context)
{
    QByteArray **slot = listSlot(context, false);
    const std::unique_ptr<QByteArray> list(slot ? *slot : nullptr);
    if (list)
        sqlite3_result_text(context, list->constData(), int(list->size()), SQLITE_TRANSIENT);
    else
        sqlite3_result_null(context);
}

// SUM and AVG of NUMBER values, exact on their decimal values: the sum of 0.1 and 0.2 is 0.3.
struct SumState
{
    qint64 count;
    bool real;
    qint64 integer;
    double value;

    Number number() const { return real ? Number(value) : Number(integer); }
    void set(const Number &n)
    {
        real = !n.isInteger();
        if (real)
            value = n.real();
        else
            integer = n.integer();
    }
};

void sumStep(sqlite3_context *context, int count, sqlite3_value **values)
{
    guarded(context, [&] {
        const Call call(context, count, values);
        if (call.isNull(0))
            return;
        auto *state = static_cast<SumState *>(sqlite3_aggregate_context(context, int(sizeof(SumState))));
        if (!state)
            throw std::bad_alloc();
        const Number value = call.number(0);
        state->set(state->count++ == 0 ? value
                                       : functions::compute(functions::Arithmetic::Add, state->number(), value));
    });
}

void sumFinal(sqlite3_context *context)
{
    const auto *state = static_cast<SumState *>(sqlite3_aggregate_context(context, 0));
    if (!state || state->count == 0)
        return sqlite3_result_null(context);
    Call(context, 0, nullptr).resultExact(state->number());
}

void averageFinal(sqlite3_context *context)
{
    const auto *state = static_cast<SumState *>(sqlite3_aggregate_context(context, 0));
    if (!state || state->count == 0)
        return sqlite3_result_null(context);
    guarded(context, [&] {
        Call call(context, 0, nullptr);
        const Number sum = state->number();
        if (sum.isInteger() && sum.integer() % state->count == 0)
            return call.resultInteger(sum.integer() / state->count);
        call.resultReal(sum.real() / double(state->count));
    });
}

// A scalar subquery's value: ORA-01427 when it finds a second row.
struct SingleRowState
{
    bool seen;
    sqlite3_value *value;
};

void singleRowStep(sqlite3_context *context, int, sqlite3_value **values)
{
    auto *state = static_cast<SingleRowState *>(sqlite3_aggregate_context(context, int(sizeof(SingleRowState))));
    if (!state)
        return sqlite3_result_error_nomem(context);
    if (state->seen) {
        const QByteArray message = db::DatabaseError(db::ora::SingleRowSubquery,
                                                     QStringLiteral("single-row subquery returns more than one row"))
                                       .what();
        return sqlite3_result_error(context, message.constData(), int(message.size()));
    }
    state->seen = true;
    state->value = sqlite3_value_dup(values[0]);
}

void singleRowFinal(sqlite3_context *context)
{
    auto *state = static_cast<SingleRowState *>(sqlite3_aggregate_context(context, 0));
    if (!state || !state->value)
        return sqlite3_result_null(context);
    sqlite3_result_value(context, state->value);
    sqlite3_value_free(state->value);
    state->value = nullptr;
}

// ORA_CONNECT_BY_PATH(path, parent, row, 0): the path of a hierarchical walk's row, its parent's path
// (NULL for a root: the parent alone) extended by the row; a row already on the path is a loop, which
// Oracle refuses. The walk's paths live as long as the statement, held on the constant last argument.
void connectByPath(sqlite3_context *context, int, sqlite3_value **values)
{
    guarded(context, [&] {
        constexpr int kHolder = 3;
        auto *paths = static_cast<functions::WalkPaths *>(sqlite3_get_auxdata(context, kHolder));
        if (!paths) {
            sqlite3_set_auxdata(context, kHolder, new functions::WalkPaths,
                                [](void *data) { delete static_cast<functions::WalkPaths *>(data); });
            paths = static_cast<functions::WalkPaths *>(sqlite3_get_auxdata(context, kHolder));
            if (!paths)
                throw std::bad_alloc();
        }
        const qint64 path = sqlite3_value_type(values[0]) == SQLITE_NULL ? paths->root(sqlite3_value_int64(values[1]))
                                                                         : sqlite3_value_int64(values[0]);
        if (!paths->holds(path))
            throw db::DatabaseError(0, QStringLiteral("CONNECT BY walk lost its paths"));
        const std::optional<qint64> extended = paths->extended(path, sqlite3_value_int64(values[2]));
        if (!extended)
            throw db::DatabaseError(1436, QStringLiteral("CONNECT BY loop in user data"));
        sqlite3_result_int64(context, *extended);
    });
}

int onTrace(unsigned type, void *data, void *statement, void *sqlText)
{
    // A trigger program also reports its start, with its own "-- TRIGGER" text in place of the
    // statement's: it belongs to the statement that fired it.
    if (type == SQLITE_TRACE_STMT && sqlText == sqlite3_sql(static_cast<sqlite3_stmt *>(statement)))
        static_cast<Connection *>(data)->statementStarted = true;
    return 0;
}

enum class Purity { Pure, Session };

struct Function
{
    const char *name;
    int minArguments; // -1: any number
    int maxArguments;
    Purity purity;
    void (*body)(sqlite3_context *, int, sqlite3_value **);
};

constexpr int kAny = -1;

// Pure functions depend on their arguments and at most on the session's NLS settings (numbers in
// text, text read as a number or a date), which cannot change while a statement runs: SQLite may
// compute them once for constant arguments. The others read the session otherwise (clock, user)
// or take their formats from it where a statement may change it (TO_CHAR, TO_DATE).
constexpr Function kFunctions[] = {
    {"ORA_CONCAT", kAny, kAny, Purity::Pure, scalar<concat>},
    {"ORA_DIV", 2, 2, Purity::Pure, scalar<divide>},
    {"ORA_ADD", 2, 2, Purity::Pure, scalar<arithmetic<functions::Arithmetic::Add>>},
    {"ORA_SUB", 2, 2, Purity::Pure, scalar<arithmetic<functions::Arithmetic::Subtract>>},
    {"ORA_MUL", 2, 2, Purity::Pure, scalar<arithmetic<functions::Arithmetic::Multiply>>},
    {"ORA_DEQ", 2, 2, Purity::Pure, scalar<decodeEquals>},
    {"ORA_NVL", 2, 2, Purity::Pure, scalar<nvl>},
    {"ORA_NVL2", 3, 3, Purity::Pure, scalar<nvl2>},
    {"ORA_GREATEST", kAny, kAny, Purity::Pure, scalar<extreme<true>>},
    {"ORA_LEAST", kAny, kAny, Purity::Pure, scalar<extreme<false>>},
    {"ORA_TO_CHAR", 1, 3, Purity::Session, scalar<toChar>},
    {"ORA_TO_NUMBER", 1, 2, Purity::Session, scalar<toNumber>},
    {"ORA_TO_DATE", 1, 2, Purity::Session, scalar<toDate>},
    {"ORA_CAST_VARCHAR2", 2, 2, Purity::Pure, scalar<castVarchar2>},
    {"ORA_CHECK_LENGTH", 3, 3, Purity::Pure, scalar<checkLength>},
    {"ORA_CHECK_DATE", 2, 2, Purity::Pure, scalar<checkDate>},
    {"ORA_CAST_NUMBER", 1, 1, Purity::Pure, scalar<castNumber>},
    {"ORA_TEXT_TO_DATE", 1, 1, Purity::Pure, scalar<textToDate>},
    {"ORA_TEXT_TO_NUMBER", 1, 1, Purity::Pure, scalar<toNumber>},
    {"ORA_NUMBER_FIT", 3, 3, Purity::Pure, scalar<numberFit>},
    {"ORA_CAST_DATE", 1, 1, Purity::Session, scalar<castDate>},
    {"ORA_TRUNC", 1, 2, Purity::Pure, scalar<truncateValue>},
    {"ORA_ROUND", 1, 2, Purity::Pure, scalar<roundValue>},
    {"ORA_MOD", 2, 2, Purity::Pure, scalar<modulo>},
    {"ORA_ABS", 1, 1, Purity::Pure, scalar<absolute>},
    {"ORA_SIGN", 1, 1, Purity::Pure, scalar<signOf>},
    {"ORA_FLOOR", 1, 1, Purity::Pure, scalar<integral<false>>},
    {"ORA_CEIL", 1, 1, Purity::Pure, scalar<integral<true>>},
    {"ORA_POWER", 2, 2, Purity::Pure, scalar<power>},
    {"ORA_SUBSTR", 2, 3, Purity::Pure, scalar<substr>},
    {"ORA_INSTR", 2, 4, Purity::Pure, scalar<instr>},
    {"ORA_LENGTH", 1, 1, Purity::Pure, scalar<length>},
    {"ORA_TRIM", 1, 2, Purity::Pure, scalar<trim<true, true>>},
    {"ORA_LTRIM", 1, 2, Purity::Pure, scalar<trim<true, false>>},
    {"ORA_RTRIM", 1, 2, Purity::Pure, scalar<trim<false, true>>},
    {"ORA_REPLACE", 2, 3, Purity::Pure, scalar<replace>},
    {"ORA_UPPER", 1, 1, Purity::Pure, scalar<upper>},
    {"ORA_LOWER", 1, 1, Purity::Pure, scalar<lower>},
    {"ORA_INITCAP", 1, 1, Purity::Pure, scalar<initcap>},
    {"ORA_LPAD", 2, 3, Purity::Pure, scalar<pad<true>>},
    {"ORA_RPAD", 2, 3, Purity::Pure, scalar<pad<false>>},
    {"ORA_CHR", 1, 1, Purity::Pure, scalar<chr>},
    {"ORA_CONNECT_BY_PATH", 4, 4, Purity::Session, connectByPath}, // a new path on every call
    {"ORA_ADD_MONTHS", 2, 2, Purity::Session, scalar<addMonths>},
    {"ORA_LAST_DAY", 1, 1, Purity::Session, scalar<lastDay>},
    {"ORA_MONTHS_BETWEEN", 2, 2, Purity::Session, scalar<monthsBetween>},
    {"ORA_ADD_DAYS", 2, 2, Purity::Session, scalar<addDays>},
    {"ORA_DAYS_BETWEEN", 2, 2, Purity::Session, scalar<daysBetween>},
    {"ORA_PLUS", 2, 2, Purity::Pure, scalar<plus>},
    {"ORA_MINUS", 2, 2, Purity::Pure, scalar<minus>},
    {"ORA_USER", 0, 0, Purity::Session, scalar<user>},
};

void check(sqlite3 *db, int code, const char *name)
{
    if (code != SQLITE_OK) {
        throw db::DatabaseError(0, QStringLiteral("cannot register the SQL function %1: %2")
                                       .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

} // namespace

void registerOracleFunctions(sqlite3 *db, const FunctionContext *context)
{
    auto *connection = new Connection{context};
    // ORA_SYSDATE owns the shared state: SQLite deletes it when the connection closes (or when
    // registration fails).
    check(db,
          sqlite3_create_function_v2(db, "ORA_SYSDATE", 0, SQLITE_UTF8 | SQLITE_INNOCUOUS, connection, scalar<sysdate>,
                                     nullptr, nullptr, [](void *data) { delete static_cast<Connection *>(data); }),
          "ORA_SYSDATE");
    for (const Function &function : kFunctions) {
        const int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS | (function.purity == Purity::Pure ? SQLITE_DETERMINISTIC : 0);
        for (int arguments = function.minArguments; arguments <= function.maxArguments; ++arguments) {
            check(db,
                  sqlite3_create_function_v2(db, function.name, arguments, flags, connection, function.body, nullptr,
                                             nullptr, nullptr),
                  function.name);
        }
    }
    struct Aggregate
    {
        const char *name;
        void (*step)(sqlite3_context *, int, sqlite3_value **);
        void (*final)(sqlite3_context *);
    };
    for (const Aggregate &aggregate :
         {Aggregate{"ORA_SUM", sumStep, sumFinal}, Aggregate{"ORA_AVG", sumStep, averageFinal},
          Aggregate{"ORA_SINGLE_ROW", singleRowStep, singleRowFinal}}) {
        check(db,
              sqlite3_create_function_v2(db, aggregate.name, 1, SQLITE_UTF8 | SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC,
                                         connection, nullptr, aggregate.step, aggregate.final, nullptr),
              aggregate.name);
    }
    check(db,
          sqlite3_create_function_v2(db, "WM_CONCAT", 1, SQLITE_UTF8 | SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC,
                                     connection, nullptr, wmConcatStep, wmConcatFinal, nullptr),
          "WM_CONCAT");
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onTrace, connection);
}

} // namespace zelta::sql
