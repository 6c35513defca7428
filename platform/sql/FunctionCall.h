// One call of an Oracle function on SQLite: the arguments read with Oracle's rules (the empty
// string is NULL, numbers print without ".0", text converts to numbers and dates) and the result
// written back, integral numbers as INTEGER.
#pragma once

#include "platform/sql/OracleDate.h"
#include "platform/sql/OracleNumber.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

struct sqlite3_context;
struct sqlite3_value;

namespace zelta::sql {
class FunctionContext;
}

namespace zelta::sql::functions {

// What the functions of one connection share. Owned by the ORA_SYSDATE registration, so SQLite
// frees it with the connection.
struct Connection
{
    const FunctionContext *context = nullptr;
    bool statementStarted = true;
    QByteArray sysdate; // SYSDATE of the running statement
};

// A numeric argument as SQLite holds it: an exact integer or a double.
class Number
{
public:
    explicit Number(qint64 value) : m_value(value) {}
    explicit Number(double value) : m_value(value) {}
    static Number fromDecimal(const Decimal &value);

    bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    qint64 integer() const { return std::get<qint64>(m_value); }
    double real() const { return isInteger() ? double(integer()) : std::get<double>(m_value); }
    Decimal decimal() const { return isInteger() ? Decimal::fromInteger(integer()) : Decimal::fromDouble(real()); }
    // Truncated toward zero and clamped: positions, lengths, decimals.
    qint64 truncated() const;

    bool operator<(const Number &other) const;
    bool operator==(const Number &other) const; // on the decimal value: 0.1 + 0.2 equals 0.3

private:
    std::variant<qint64, double> m_value;
};

enum class Arithmetic { Add, Subtract, Multiply };

// a + b, a - b or a × b on the decimal values the operands stand for (a double stands for its 15
// significant digits), as Oracle's NUMBER computes them: 0.1 + 0.2 is the double nearest to 0.3.
// Integral results are integers.
Number compute(Arithmetic op, const Number &a, const Number &b);

class Call
{
public:
    Call(sqlite3_context *context, int count, sqlite3_value **values)
        : m_context(context), m_count(count), m_values(values)
    {}

    Connection &connection() const;
    const FunctionContext &session() const { return *connection().context; }
    int count() const { return m_count; }

    // NULL, or the empty string, which Oracle does not tell apart.
    bool isNull(int i) const;
    bool anyNull() const;
    bool isNumeric(int i) const;

    // The argument as Oracle's text: numbers without ".0" and with the session's decimal
    // character, text as it is.
    QByteArray utf8(int i) const;
    QString text(int i) const { return QString::fromUtf8(utf8(i)); }
    // The argument as a number; text converts as Oracle converts it without a format model (the
    // session's decimal character only); text that does not read as one raises ORA-01722.
    Number number(int i) const;
    qint64 integer(int i) const { return number(i).truncated(); }
    // A date argument as the layer stores it; nothing for other values.
    std::optional<DateValue> storedDate(int i) const;
    // A date argument, or text in the session's date format, as Oracle converts it.
    DateValue date(int i) const;

    QDate today() const;
    NumericCharacters numericCharacters() const;

    void resultNull();
    void resultUtf8(const QByteArray &text); // empty -> NULL
    void resultText(const QString &text) { resultUtf8(text.toUtf8()); }
    void resultInteger(qint64 value);
    void resultNumber(const Number &value);
    void resultNumber(const Decimal &value);
    // A number that is already what it stands for (a result of `compute`): written as it is.
    void resultExact(const Number &value);
    // A computed double, read as Oracle's decimal NUMBER would hold it: 15 significant digits,
    // integral results as INTEGER.
    void resultReal(double value) { resultNumber(Decimal::fromDouble(value)); }
    void resultArgument(int i); // the argument as it is, '' as NULL

private:
    sqlite3_context *m_context;
    int m_count;
    sqlite3_value **m_values;
};

} // namespace zelta::sql::functions
