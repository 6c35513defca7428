// Pass: result column names. Oracle names an unaliased expression column after its text, upper
// case and without blanks (NVL(A,0)); SQLite would name it after the rewritten text (ORA_NVL(A, 0)).
// Such a column gets Oracle's name as a quoted alias. Plain columns, binds and * keep their names.
//
//   N1  SELECT nvl(a, 0), sysdate FROM t  -> SELECT ORA_NVL(A, 0) AS "NVL(A,0)", ORA_SYSDATE() AS "SYSDATE" FROM T
//   N2  SELECT s.sq.nextval FROM dual      -> SELECT ORA_NEXTVAL('S.SQ') AS "NEXTVAL" FROM DUAL
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

namespace zelta::sql {

using namespace ast;

namespace {

class ResultNamer : public TreeWalker
{
public:
    explicit ResultNamer(const TokenList &tokens) : m_tokens(tokens) {}

protected:
    // Blocks inside expressions (scalar, EXISTS and IN subqueries) give no result columns.
    Walk enterExpr(Expr *&e) override
    {
        if (e->query)
            ++m_expressionDepth;
        return Walk::Continue;
    }
    void leaveExpr(Expr *&e) override
    {
        if (e->query)
            --m_expressionDepth;
    }

    Walk enterSelect(SelectCore &core) override
    {
        if (m_expressionDepth > 0)
            return Walk::Continue;
        for (SelectItem &item : core.items) {
            const ExprKind kind = item.expr->kind;
            if (item.alias >= 0 || item.firstToken < 0 || kind == ExprKind::Star ||
                (kind == ExprKind::Column && item.expr->text.isEmpty()) || kind == ExprKind::Bind)
                continue;
            const Name &n = item.expr->name;
            if (kind == ExprKind::Call && n.count > 1 &&
                (m_tokens.isKeyword(n.last(), Keyword::Nextval) || m_tokens.isKeyword(n.last(), Keyword::Currval))) {
                item.addedAlias = keywordName(m_tokens[n.last()].keyword); // N2
                continue;
            }
            QString name;
            for (int t = item.firstToken; t <= item.lastToken; ++t) {
                const QStringView text = m_tokens.textOf(t);
                name +=
                    m_tokens[t].kind == TokenKind::QuotedIdentifier ? text.toString() : text.toString().toUpper(); // N1
            }
            item.addedAlias = name;
        }
        return Walk::Continue;
    }

private:
    const TokenList &m_tokens;
    int m_expressionDepth = 0;
};

} // namespace

void nameResultColumns(Statement &statement, PassContext &context)
{
    ResultNamer namer(context.tokens);
    namer.walkStatement(statement);
}

} // namespace zelta::sql
