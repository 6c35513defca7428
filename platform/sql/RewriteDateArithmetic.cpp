// Pass: date arithmetic. DATE values are text "YYYY-MM-DD HH:MM:SS", so SQLite's + and - would
// silently compute nonsense with them; where an operand is known to be a date the operator becomes
// a date function. Runs after the expression pass, bottom-up.
//
//   D1  date + n, n + date     -> ORA_ADD_DAYS(date, n)
//   D2  date - n               -> ORA_ADD_DAYS(date, -(n))
//   D3  date - date            -> ORA_DAYS_BETWEEN(date, date)
//   D4  x - date               -> ORA_DAYS_BETWEEN(x, date)   (x can only be a date in Oracle)
//   D5  date + date            -> ORA-00975, as in Oracle
//   D6  date - x where x may be a date or a number (a bind, a column of unknown type) is an
//       error naming x: wrap it in TO_NUMBER or TO_DATE.
//   D7  A bind of unknown type with no date beside it (:d + 1, 1 + :d, :d - :e) may hold a date
//       or a number, which only the bound value tells: ORA_PLUS(a, b) / ORA_MINUS(a, b) decide
//       when the statement runs.
//   Numbers and other operands of unknown type with no date beside them stay plain arithmetic.
#include "platform/sql/Diagnostics.h"
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

namespace zelta::sql {

using namespace ast;

namespace {

class DateArithmeticRewriter : public TreeWalker
{
public:
    explicit DateArithmeticRewriter(PassContext &context) : m_context(context) {}

protected:
    void leaveExpr(Expr *&e) override
    {
        if (e->kind != ExprKind::Binary || (e->op != Operator::Plus && e->op != Operator::Minus))
            return;
        Expr *left = e->args[0];
        Expr *right = e->args[1];
        const bool leftDate = inferType(left) == TypeHint::Date;
        const TypeHint rightType = inferType(right);
        const bool rightDate = rightType == TypeHint::Date;
        if (!leftDate && !rightDate) {
            if (isUntypedBind(left) || isUntypedBind(right)) // D7
                e = call(e->op == Operator::Plus ? "ORA_PLUS" : "ORA_MINUS", e, left, right, TypeHint::Unknown);
            return;
        }
        if (e->op == Operator::Plus) {
            if (leftDate && rightDate)
                fail(e->token, 975, QStringLiteral("date + date not allowed")); // D5
            e = leftDate ? call("ORA_ADD_DAYS", e, left, right, TypeHint::Date) // D1
                         : call("ORA_ADD_DAYS", e, right, left, TypeHint::Date);
            return;
        }
        if (rightDate || !leftDate) {
            e = call("ORA_DAYS_BETWEEN", e, left, right, TypeHint::Number); // D3, D4
            return;
        }
        if (rightType != TypeHint::Number) { // D6
            const int token = firstToken(right);
            fail(token, syntax::InconsistentDatatypes,
                 QStringLiteral("inconsistent datatypes: cannot tell whether \"%1\" is a date or a number; "
                                "write TO_NUMBER(...) or TO_DATE(...)")
                     .arg(token >= 0 ? m_context.tokens.textOf(token).toString() : QString()));
        }
        e = call("ORA_ADD_DAYS", e, left, negate(right), TypeHint::Date); // D2
    }

private:
    static bool isUntypedBind(Expr *e) { return e->kind == ExprKind::Bind && inferType(e) == TypeHint::Unknown; }

    [[noreturn]] void fail(int token, int code, const QString &what)
    {
        raiseAt(m_context.tokens, token >= 0 ? m_context.tokens[token].start : 0, code, what);
    }

    Expr *negate(Expr *operand)
    {
        Expr *paren = m_context.arena.expr(ExprKind::Paren);
        paren->args = {operand};
        Expr *minus = m_context.arena.expr(ExprKind::Unary);
        minus->op = Operator::Negate;
        minus->args = {paren};
        return minus;
    }

    Expr *call(const char *name, const Expr *replaced, Expr *a, Expr *b, TypeHint type)
    {
        Expr *c = m_context.arena.expr(ExprKind::Call, firstToken(a) >= 0 ? firstToken(a) : replaced->first);
        c->text = QLatin1String(name);
        c->args = {a, b};
        c->type = type;
        c->typeKnown = true;
        return c;
    }

    PassContext &m_context;
};

} // namespace

void rewriteDateArithmetic(Statement &statement, PassContext &context)
{
    DateArithmeticRewriter rewriter(context);
    rewriter.walkStatement(statement);
}

} // namespace zelta::sql
