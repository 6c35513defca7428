// The parser of anonymous PL/SQL blocks: finds the statements of the subset the system sends and
// their nesting (BEGIN/END, IF/ELSIF/ELSE, cursor FOR loops), and keeps each SQL statement, condition
// and argument as Oracle text for the block runner to translate in its scope.
#pragma once

#include "platform/sql/Lexer.h"
#include "platform/sql/Plsql.h"

#include <memory>

namespace zelta::sql {

// The block that the tokens hold, from DECLARE or BEGIN to the final "END;". Throws SqlError.
std::shared_ptr<const plsql::AnonymousBlock> parseBlock(const TokenList &tokens);

} // namespace zelta::sql
