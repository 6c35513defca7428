// The walk itself: every place of the tree that holds an expression or a query.
#include "platform/sql/TreeWalker.h"

namespace zelta::sql {

using namespace ast;

bool TreeWalker::walkList(std::vector<Expr *> &list)
{
    // Taken by reference so that a hook can replace the node in the list itself. Null entries are
    // skipped.
    for (Expr *&e : list) {
        if (e && !walkExpr(e))
            return false;
    }
    return true;
}

bool TreeWalker::walkOrder(std::vector<OrderItem> &items)
{
    // Unlike walkList there is no null test: each ORDER BY item must have its expression.
    for (OrderItem &item : items) {
        if (!walkExpr(item.expr))
            return false;
    }
    return true;
}

bool TreeWalker::walkExpr(Expr *&expr)
{
    const Walk walk = enterExpr(expr);
    if (walk == Walk::Abort)
        return false;
    // Pruning skips leaveExpr as well as the children, but returns true so that the siblings are
    // still walked.
    if (walk == Walk::Prune)
        return true;
    // Read only after enterExpr, which may have put another node in the slot; the children walked
    // are those of the new node.
    Expr *e = expr;
    if (e->operand && !walkExpr(e->operand))
        return false;
    if (!walkList(e->args))
        return false;
    for (WhenClause &when : e->whens) {
        if (!walkExpr(when.condition) || !walkExpr(when.result))
            return false;
    }
    if (e->elseResult && !walkExpr(e->elseResult))
        return false;
    if (e->query && !walkQuery(*e->query))
        return false;
    if (e->over) {
        if (!walkList(e->over->partitionBy))
            return false;
        if (e->over->orderBy && !walkOrder(*e->over->orderBy))
            return false;
    }
    leaveExpr(expr);
    return true;
}

// `orderBy` is given only for a query of one block. Its ORDER BY is then walked before
// leaveSelect, while a pass still has that block's scope open. Pruning the block skips this ORDER
// BY too.
bool TreeWalker::walkCore(SelectCore &core, std::vector<OrderItem> *orderBy)
{
    const Walk walk = enterSelect(core);
    if (walk == Walk::Abort)
        return false;
    if (walk == Walk::Prune)
        return true;
    for (FromItem &item : core.fromItems) {
        if (item.subquery && !walkQuery(*item.subquery))
            return false;
        if (item.on && !walkExpr(item.on))
            return false;
    }
    if (core.whereExpr && !walkExpr(core.whereExpr))
        return false;
    // START WITH and CONNECT BY come between WHERE and the select list.
    if (core.startWith && !walkExpr(core.startWith))
        return false;
    if (core.connectBy && !walkExpr(core.connectBy))
        return false;
    for (SelectItem &item : core.items) {
        if (!walkExpr(item.expr))
            return false;
    }
    if (!walkList(core.groupBy))
        return false;
    if (core.havingExpr && !walkExpr(core.havingExpr))
        return false;
    if (orderBy && !walkOrder(*orderBy))
        return false;
    leaveSelect(core);
    return true;
}

bool TreeWalker::walkQuery(Query &query)
{
    enterQuery(query);
    if (SelectCore *core = query.single()) {
        if (!walkCore(*core, &query.orderBy))
            return false;
    } else {
        // A compound query's ORDER BY belongs to no single block, so it is walked after all terms,
        // with every enterSelect scope of this query closed.
        for (QueryTerm &term : query.terms) {
            if (term.core && !walkCore(*term.core, nullptr))
                return false;
            if (term.nested && !walkQuery(*term.nested))
                return false;
        }
        if (!walkOrder(query.orderBy))
            return false;
    }
    // Not reached after an abort: a pass that pushes state in an enter hook cannot count on the
    // matching leave hook then.
    leaveQuery(query);
    return true;
}

bool TreeWalker::walkStatement(Statement &s)
{
    for (Piece &piece : s.pieces) {
        if (piece.expr && !walkExpr(piece.expr))
            return false;
    }
    const bool dml =
        s.kind == StatementKind::Insert || s.kind == StatementKind::Update || s.kind == StatementKind::Delete;
    // Other kinds have no DML target, so after the pieces only their query, if there is one, is
    // walked.
    if (!dml)
        return !s.query || walkQuery(*s.query);
    if (s.query && !walkQuery(*s.query)) // INSERT ... SELECT: the target is not in the query's scope
        return false;
    enterDml(s);
    if (!walkList(s.insertValues))
        return false;
    // Targets are walked before the value assigned to them, so a pass sees the columns first.
    for (SetClause &clause : s.setClauses) {
        if (!walkList(clause.targets) || !walkExpr(clause.value))
            return false;
    }
    if (s.whereExpr && !walkExpr(s.whereExpr))
        return false;
    leaveDml(s);
    return true;
}

} // namespace zelta::sql
