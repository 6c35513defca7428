// What the statement itself tells of an expression's type and text width: enough to find date
// arithmetic and to tell the dataset layer which result columns hold dates and how wide a text
// column is. Column types and widths were set by the name pass, those of RPAD/LPAD and CAST by the
// expression pass.
#include "platform/sql/BuiltinFunctions.h"
#include "platform/sql/Passes.h"

namespace zelta::sql {

using namespace ast;

namespace {

// The first argument with a known type decides: Unknown, Date, Text give Date. A `from` beyond the
// end gives Unknown.
TypeHint firstKnown(const std::vector<Expr *> &exprs, std::size_t from = 0)
{
    for (std::size_t i = from; i < exprs.size(); ++i) {
        const TypeHint t = inferType(exprs[i]);
        if (t != TypeHint::Unknown)
            return t;
    }
    return TypeHint::Unknown;
}

TypeHint builtinType(const BuiltinFunction &f, Expr *e)
{
    switch (f.result) {
    case BuiltinFunction::Result::Fixed: return f.type;
    case BuiltinFunction::Result::FirstArg: return firstKnown(e->args);
    case BuiltinFunction::Result::SecondArg: return firstKnown(e->args, 1);
    case BuiltinFunction::Result::DateOrNumber: {
        // Only the first argument counts, and a Text argument gives Unknown, not Text.
        const TypeHint t = e->args.empty() ? TypeHint::Unknown : inferType(e->args[0]);
        return t == TypeHint::Date || t == TypeHint::Number ? t : TypeHint::Unknown;
    }
    }
    return TypeHint::Unknown;
}

// A date plus anything is a date, even when the other side is Unknown. Subtraction is stricter:
// date minus date is a number of days, date minus number is a date, and date minus Unknown stays
// Unknown because it could be either.
TypeHint arithmeticType(Operator op, TypeHint left, TypeHint right)
{
    const bool leftDate = left == TypeHint::Date;
    const bool rightDate = right == TypeHint::Date;
    if (op == Operator::Plus && (leftDate || rightDate))
        return TypeHint::Date;
    if (op == Operator::Minus && leftDate)
        return rightDate ? TypeHint::Number : (right == TypeHint::Number ? TypeHint::Date : TypeHint::Unknown);
    if (left == TypeHint::Number && right == TypeHint::Number)
        return TypeHint::Number;
    return TypeHint::Unknown;
}

TypeHint compute(Expr *e)
{
    switch (e->kind) {
    case ExprKind::Number: return TypeHint::Number;
    case ExprKind::String: return TypeHint::Text;
    case ExprKind::Unary: return e->op == Operator::Not ? TypeHint::Unknown : TypeHint::Number;
    case ExprKind::Binary:
        switch (e->op) {
        case Operator::Concat: return TypeHint::Text;
        case Operator::Multiply:
        // These give a number whatever their operands are, so the operands are not examined.
        case Operator::Divide: return TypeHint::Number;
        case Operator::Plus:
        case Operator::Minus: return arithmeticType(e->op, inferType(e->args[0]), inferType(e->args[1]));
        default: return TypeHint::Unknown;
        }
    case ExprKind::Call: return e->builtin ? builtinType(*e->builtin, e) : TypeHint::Unknown;
    case ExprKind::Case: {
        // Branches are tried in order and ELSE last, so a first branch of unknown type does not
        // hide a later one that is known.
        for (const WhenClause &when : e->whens) {
            const TypeHint t = inferType(when.result);
            if (t != TypeHint::Unknown)
                return t;
        }
        return e->elseResult ? inferType(e->elseResult) : TypeHint::Unknown;
    }
    case ExprKind::Cast:
        // Prefix tests let a type with a length or precision match, as NUMBER(10,2) does. A type
        // with neither prefix counts as text.
        if (e->castType.startsWith(u"DATE"))
            return TypeHint::Date;
        return e->castType.startsWith(u"NUMBER") ? TypeHint::Number : TypeHint::Text;
    case ExprKind::Subquery: {
        // Descends to the leftmost SELECT block, whose first item stands for the whole subquery: a
        // UNION takes the type of its first branch. Each level needs at least one term, and the
        // block at least one item.
        const Query *q = e->query;
        while (q->terms.front().nested)
            q = q->terms.front().nested;
        return inferType(q->terms.front().core->items.front().expr);
    }
    // Parentheses around several expressions form a list, which has no single type.
    case ExprKind::Paren: return e->args.size() == 1 ? inferType(e->args[0]) : TypeHint::Unknown;
    default: return TypeHint::Unknown;
    }
}

} // namespace

TypeHint inferType(Expr *e)
{
    // Computed once per node, Unknown included. Changing a node's children later does not refresh
    // it; typeKnown must be cleared for that.
    if (!e->typeKnown) {
        e->type = compute(e);
        e->typeKnown = true;
    }
    return e->type;
}

// Looks through parentheses and subqueries the way compute does, but caches nothing; other nodes
// return the width an earlier pass stored.
int inferWidth(const Expr *e)
{
    if (e->kind == ExprKind::Paren && e->args.size() == 1)
        return inferWidth(e->args[0]);
    if (e->kind == ExprKind::Subquery) {
        const Query *q = e->query;
        while (q->terms.front().nested)
            q = q->terms.front().nested;
        return inferWidth(q->terms.front().core->items.front().expr);
    }
    return e->width;
}

void describeResult(Statement &statement, PassContext &context, Translation &translation)
{
    if (!statement.query)
        return;
    std::vector<PassContext::Column> columns;
    // On failure both result lists stay empty, so they are never partly filled.
    if (!context.queryColumns(*statement.query, columns))
        return;
    translation.resultTypes.reserve(qsizetype(columns.size()));
    translation.resultSizes.reserve(qsizetype(columns.size()));
    // Type and width are added together, so both lists have the same length and follow the column
    // order.
    for (const PassContext::Column &c : columns) {
        translation.resultTypes.push_back(c.type);
        translation.resultSizes.push_back(c.width);
    }
}

} // namespace zelta::sql
