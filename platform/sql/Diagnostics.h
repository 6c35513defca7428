// How the translator reports what it cannot read or does not support: SqlError in the server's form,
// with the line and column of the Oracle text for errors tied to a place.
#pragma once

#include "platform/sql/DatabaseError.h"
#include "platform/sql/Lexer.h"

namespace zelta::sql {

// Oracle numbers of the syntax errors the parser raises, beside those of ora.
namespace syntax {
inline constexpr int InvalidStatement = 900; // ORA-00900: invalid SQL statement
inline constexpr int MissingKeyword = 905;   // ORA-00905: missing keyword
inline constexpr int MissingLeftParenthesis = 906;
inline constexpr int MissingRightParenthesis = 907;
inline constexpr int NotEnoughArguments = 938;
inline constexpr int OuterJoinInOrOrIn = 1719;
inline constexpr int TablesOuterJoinedToEachOther = 1416;
inline constexpr int OuterJoinToMoreThanOneTable = 1417;
inline constexpr int OuterJoinWithAnsiJoin = 25156;
inline constexpr int UnterminatedString = 1756; // quoted string not properly terminated
inline constexpr int UnterminatedQuotedName = 1740;
inline constexpr int InconsistentDatatypes = 932;
} // namespace syntax

// "<what> at line L, column C" for an error found at `offset` of the text.
[[noreturn]] void raiseAt(const TokenList &tokens, int offset, int oraCode, const QString &what);

// An error that is not tied to a place ("ORA-02289: sequence does not exist: X").
[[noreturn]] void raise(int oraCode, const QString &what, int offset = -1);

// The deepest nesting the translator accepts, counted in levels of the syntax tree: parentheses,
// subqueries, CASE, function calls, NOT and sign prefixes, each further operand of a chain of
// operators (a OR b OR c has three levels) and nested PL/SQL blocks. Far above anything the system
// sends; deeper text is refused with ORA-03001 before it can exhaust the stack.
inline constexpr int kMaxNesting = 1000;
[[noreturn]] void raiseTooDeep(const TokenList &tokens, int tokenIndex);

// A construct the translator deliberately does not support, named as the user wrote it.
[[noreturn]] void raiseUnsupported(const TokenList &tokens, int tokenIndex, const QString &construct);

} // namespace zelta::sql
