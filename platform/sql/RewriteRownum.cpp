// Pass: ROWNUM limits. Oracle numbers the rows of a block as WHERE accepts them; the forms the
// system uses only cap how many rows come back, which SQLite says with LIMIT.
//
//   W1  A top-level WHERE conjunct comparing ROWNUM with an integer becomes the block's LIMIT:
//         WHERE a = 1 AND ROWNUM = 1    -> WHERE a = 1 LIMIT 1
//         ROWNUM <= n / n >= ROWNUM     -> LIMIT n
//         ROWNUM < n  / n > ROWNUM      -> LIMIT n - 1
//         ROWNUM = n for n other than 1 -> LIMIT 0 (Oracle returns no row)
//   W2  With ORDER BY in the same block Oracle takes n rows in no set order and then sorts them;
//       the LIMIT follows the ORDER BY, so the block returns the first n rows of the sorted rows,
//       one of the answers Oracle may give (for ROWNUM = 1 the one the ORDER BY names).
//         WHERE ROWNUM = 1 ORDER BY d DESC  -> ORDER BY d DESC LIMIT 1
//   W3  A block of a compound query keeps its own limit: the printer makes it an inline view.
//   W4  A block that groups, aggregates, uses DISTINCT or window functions would be limited
//       before that work in Oracle and after it in SQLite: rejected.
//   W5  Any other ROWNUM (select list, OR, a bind or column as limit) is rejected by the printer.
#include "platform/sql/BuiltinFunctions.h"
#include "platform/sql/Diagnostics.h"
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

#include <algorithm>

namespace zelta::sql {

using namespace ast;

namespace {

class RownumRewriter : public TreeWalker
{
public:
    explicit RownumRewriter(PassContext &context) : m_context(context), m_tokens(context.tokens) {}

protected:
    void enterQuery(Query &query) override
    {
        for (QueryTerm &term : query.terms) {
            if (term.core)
                rewrite(*term.core, query.isCompound() ? term.core->limit : query.limit);
        }
    }

private:
    bool isRownum(const Expr *e) const
    {
        return e->kind == ExprKind::Column && e->name.count == 1 &&
               m_tokens[e->name.parts[0]].kind == TokenKind::Identifier &&
               m_tokens.textOf(e->name.parts[0]).compare(QLatin1String("ROWNUM"), Qt::CaseInsensitive) == 0;
    }

    // The limit a conjunct sets, -1 when it is no ROWNUM limit.
    qint64 limitOf(const Expr *e) const
    {
        if (e->kind != ExprKind::Binary || e->args.size() != 2)
            return -1;
        Operator op = e->op;
        const Expr *rownum = e->args[0];
        const Expr *bound = e->args[1];
        if (!isRownum(rownum)) { // n >= ROWNUM reads as ROWNUM <= n
            std::swap(rownum, bound);
            op = op == Operator::Ge ? Operator::Le : op == Operator::Gt ? Operator::Lt : op;
        }
        if (!isRownum(rownum) || bound->kind != ExprKind::Number || !bound->text.isEmpty())
            return -1;
        bool integral = false;
        const qint64 n = m_tokens.textOf(bound->token).toLongLong(&integral);
        if (!integral)
            return -1;
        switch (op) {
        case Operator::Eq: return n == 1 ? 1 : 0;
        case Operator::Le: return std::max<qint64>(n, 0);
        case Operator::Lt: return std::max<qint64>(n - 1, 0);
        default: return -1;
        }
    }

    static bool aggregates(const Expr *e)
    {
        if (e->over || (e->builtin && e->builtin->aggregate))
            return true;
        const auto any = [](const std::vector<Expr *> &list) {
            return std::any_of(list.begin(), list.end(), aggregates);
        };
        if (any(e->args) || (e->operand && aggregates(e->operand)) || (e->elseResult && aggregates(e->elseResult)))
            return true;
        return std::any_of(e->whens.begin(), e->whens.end(),
                           [](const WhenClause &w) { return aggregates(w.condition) || aggregates(w.result); });
    }

    void rewrite(SelectCore &core, QString &limit)
    {
        if (!core.whereExpr)
            return;
        std::vector<Conjunct> remaining;
        qint64 rows = -1;
        int rownumToken = -1;
        for (const Conjunct &c : splitConjuncts(core.whereExpr)) {
            const qint64 n = limitOf(c.expr);
            if (n < 0) {
                remaining.push_back(c);
                continue;
            }
            rows = rows < 0 ? n : std::min(rows, n); // W1
            rownumToken = c.expr->first;
        }
        if (rows < 0)
            return;
        const bool grouped = core.distinct || !core.groupBy.empty() || core.havingExpr ||
                             std::any_of(core.items.begin(), core.items.end(),
                                         [](const SelectItem &item) { return aggregates(item.expr); });
        if (grouped) // W4
            raiseUnsupported(m_tokens, rownumToken,
                             QStringLiteral("ROWNUM in a block that groups, aggregates or uses DISTINCT"));
        core.whereExpr = joinConjuncts(remaining, m_context.arena);
        limit = QStringLiteral("LIMIT %1").arg(rows); // W2, W3
    }

    PassContext &m_context;
    const TokenList &m_tokens;
};

} // namespace

void rewriteRownum(Statement &statement, PassContext &context)
{
    RownumRewriter rewriter(context);
    rewriter.walkStatement(statement);
}

} // namespace zelta::sql
