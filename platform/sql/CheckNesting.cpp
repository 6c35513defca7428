// Pass: the nesting limit. The parser already refuses deep recursion, but a chain of operators is
// read in a loop and still builds one tree level per operand (a OR b OR c is OR(OR(a, b), c)); the
// later passes and the printer recurse over the tree, so its depth is checked first, with every
// expression and query counting one level.
//   N1  A tree deeper than kMaxNesting levels is refused with ORA-03001, at the node that passes it.
#include "platform/sql/Diagnostics.h"
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

namespace zelta::sql {

using namespace ast;

namespace {

class NestingCheck : public TreeWalker
{
public:
    explicit NestingCheck(const TokenList &tokens) : m_tokens(tokens) {}

protected:
    Walk enterExpr(Expr *&e) override
    {
        enter(e->first);
        return Walk::Continue;
    }
    void leaveExpr(Expr *&) override { --m_depth; }
    void enterQuery(Query &) override { enter(-1); }
    void leaveQuery(Query &) override { --m_depth; }

private:
    void enter(int token)
    {
        if (++m_depth > kMaxNesting) // N1
            raiseTooDeep(m_tokens, token >= 0 ? token : 0);
    }

    const TokenList &m_tokens;
    int m_depth = 0;
};

} // namespace

void checkNesting(Statement &statement, PassContext &context)
{
    NestingCheck(context.tokens).walkStatement(statement);
}

} // namespace zelta::sql
