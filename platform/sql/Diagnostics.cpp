// Builds the SqlError messages of the translator.
#include "platform/sql/Diagnostics.h"

namespace zelta::sql {

// The offset is used twice: spelled out as a position in the message and kept in the SqlError for
// callers that need the place itself.
void raiseAt(const TokenList &tokens, int offset, int oraCode, const QString &what)
{
    throw SqlError(oraCode, QStringLiteral("%1 at %2").arg(what, tokens.positionText(offset)), offset);
}

void raise(int oraCode, const QString &what, int offset)
{
    throw SqlError(oraCode, what, offset);
}

// Takes a token index, not a text offset; the index must be valid, because the token's start
// supplies the place reported.
void raiseUnsupported(const TokenList &tokens, int tokenIndex, const QString &construct)
{
    raiseAt(tokens, tokens[tokenIndex].start, ora::FeatureNotSupported,
            QStringLiteral("unimplemented feature: %1 is not supported").arg(construct));
}

void raiseTooDeep(const TokenList &tokens, int tokenIndex)
{
    raiseAt(tokens, tokens[tokenIndex].start, ora::FeatureNotSupported,
            QStringLiteral("unimplemented feature: nesting deeper than %1 levels").arg(kMaxNesting));
}

} // namespace zelta::sql
