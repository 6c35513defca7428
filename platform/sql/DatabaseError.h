// Errors in the Oracle server's own form ("ORA-01476: divisor is equal to zero"), because the error
// window and several checks read the text. The translator raises them for what it cannot read; the
// database layer, which names them db::DatabaseError (platform/db/DatabaseError.h), for what fails when
// a statement runs.
#pragma once

#include <QString>

#include <stdexcept>

namespace zelta::sql {

class DatabaseError : public std::runtime_error
{
public:
    // `oraCode` is Oracle's error number (1476 for ORA-01476), 0 when Oracle has none.
    DatabaseError(int oraCode, const QString &text)
        : std::runtime_error(format(oraCode, text).toStdString()), m_oraCode(oraCode), m_message(format(oraCode, text))
    {}

    int oraCode() const { return m_oraCode; }
    // The whole message, "ORA-nnnnn: text" when there is a code.
    const QString &message() const { return m_message; }

    static QString format(int oraCode, const QString &text)
    {
        if (oraCode == 0)
            return text;
        return QStringLiteral("ORA-%1: %2").arg(oraCode, 5, 10, QChar(u'0')).arg(text);
    }

private:
    int m_oraCode;
    QString m_message;
};

// A statement the translator cannot read or does not support. The text names the construct and,
// for syntax errors, the position (line and column of the Oracle text).
class SqlError : public DatabaseError
{
public:
    SqlError(int oraCode, const QString &text, int position = -1) : DatabaseError(oraCode, text), m_position(position)
    {}
    int position() const { return m_position; } // offset in the Oracle text, -1 when unknown

private:
    int m_position;
};

// Oracle error numbers the layer raises.
namespace ora {
inline constexpr int UniqueConstraint = 1;            // ORA-00001: unique constraint (X) violated
inline constexpr int InvalidIdentifier = 904;         // ORA-00904: "X": invalid identifier
inline constexpr int TableNotFound = 942;             // ORA-00942: table or view does not exist
inline constexpr int MissingExpression = 936;         // ORA-00936: missing expression
inline constexpr int InvalidCharacter = 911;          // ORA-00911: invalid character
inline constexpr int SqlNotProperlyEnded = 933;       // ORA-00933: SQL command not properly ended
inline constexpr int NotAllVariablesBound = 1008;     // ORA-01008: not all variables bound
inline constexpr int InvalidLogon = 1017;             // ORA-01017: invalid username/password; logon denied
inline constexpr int CannotInsertNull = 1400;         // ORA-01400: cannot insert NULL into (X)
inline constexpr int ValueTooLarge = 12899;           // ORA-12899: value too large for column X
inline constexpr int NoDataFound = 1403;              // ORA-01403: no data found
inline constexpr int SingleRowSubquery = 1427;        // ORA-01427: single-row subquery returns more than one row
inline constexpr int DivisorIsZero = 1476;            // ORA-01476: divisor is equal to zero
inline constexpr int InvalidNumber = 1722;            // ORA-01722: invalid number
inline constexpr int ValueLargerThanPrecision = 1438; // ORA-01438: value larger than specified precision
inline constexpr int SequenceNotFound = 2289;         // ORA-02289: sequence does not exist
inline constexpr int IdentifierNotDeclared = 6550;    // ORA-06550 / PLS-00201: identifier must be declared
inline constexpr int RoleNotGranted = 1924;           // ORA-01924: role not granted or does not exist
inline constexpr int FeatureNotSupported = 3001;      // ORA-03001: unimplemented feature
inline constexpr int IntegrityParentMissing = 2291;   // ORA-02291: integrity constraint violated - parent key not found
inline constexpr int IntegrityChildFound = 2292;      // ORA-02292: integrity constraint violated - child record found
} // namespace ora

} // namespace zelta::sql
