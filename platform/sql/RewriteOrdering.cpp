// Pass: NULL ordering. Oracle sorts NULLs as the largest value, SQLite as the smallest; every sort
// key without NULLS FIRST/LAST gets Oracle's default written out (query and window ORDER BY alike).
//
//   O1  ORDER BY x        -> ORDER BY x NULLS LAST
//   O2  ORDER BY x DESC   -> ORDER BY x DESC NULLS FIRST
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

namespace zelta::sql {

using namespace ast;

namespace {

void addDefaults(std::vector<OrderItem> &items)
{
    for (OrderItem &item : items) {
        if (item.nulls < 0)
            item.addedNulls = item.descending ? QStringLiteral("NULLS FIRST") : QStringLiteral("NULLS LAST"); // O1, O2
    }
}

class OrderingRewriter : public TreeWalker
{
protected:
    void enterQuery(Query &query) override { addDefaults(query.orderBy); }
    Walk enterExpr(Expr *&e) override
    {
        if (e->over && e->over->orderBy)
            addDefaults(*e->over->orderBy);
        return Walk::Continue;
    }
};

} // namespace

void rewriteOrdering(Statement &statement, PassContext &)
{
    OrderingRewriter rewriter;
    rewriter.walkStatement(statement);
}

} // namespace zelta::sql
