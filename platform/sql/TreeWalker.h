// A generic walk over the syntax tree that keeps each rewrite pass small: a pass overrides the
// hooks it needs. enterExpr may prune a subtree or abort the walk; leaveExpr runs after the
// children and may replace the node. Within a query block the FROM items come first (so inline
// views are known before the expressions that read them), then WHERE, the select list, GROUP BY,
// HAVING and, for a query of one block, its ORDER BY.
#pragma once

#include "platform/sql/SyntaxTree.h"

namespace zelta::sql {

enum class Walk { Continue, Prune, Abort };

class TreeWalker
{
public:
    virtual ~TreeWalker() = default;

    // False when a hook aborted the walk.
    bool walkStatement(ast::Statement &statement);
    bool walkQuery(ast::Query &query);
    bool walkExpr(ast::Expr *&expr);

protected:
    virtual Walk enterExpr(ast::Expr *&) { return Walk::Continue; }
    virtual void leaveExpr(ast::Expr *&) {}
    virtual Walk enterSelect(ast::SelectCore &) { return Walk::Continue; }
    virtual void leaveSelect(ast::SelectCore &) {}
    virtual void enterQuery(ast::Query &) {}
    virtual void leaveQuery(ast::Query &) {}
    // Around the expressions of an INSERT, UPDATE or DELETE, whose target is in scope.
    virtual void enterDml(ast::Statement &) {}
    virtual void leaveDml(ast::Statement &) {}

private:
    bool walkCore(ast::SelectCore &core, std::vector<ast::OrderItem> *orderBy);
    bool walkOrder(std::vector<ast::OrderItem> &items);
    bool walkList(std::vector<ast::Expr *> &list);
};

} // namespace zelta::sql
