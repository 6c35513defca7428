// Pass: Oracle's outer-join marker (+) becomes LEFT JOIN, block by block (every SELECT: inline
// views, branches of compound queries and subqueries alike).
//
// What it accepts:
//   - (+) only in the WHERE clause of a block whose FROM is a plain comma list;
//   - a top-level AND conjunct of WHERE with (+) marks columns of one FROM item of its block, the
//     optional item; its other columns name preserved items of the block, outer blocks
//     (correlation), or nothing (constants and binds);
//   - (+) never inside OR or IN.
//
// Model: the FROM items are vertices; a (+) conjunct makes its optional item depend on every
// item it reads. All (+) conjuncts of an optional item become its ON condition (constants included:
// that is where Oracle applies them); conjuncts without (+) stay in WHERE, even when they read an
// optional item (they make that join inner, as in Oracle).
//
//   FROM a, b, c WHERE b.x(+) = a.x AND c.y(+) = b.y AND a.z = 1 AND c.k(+) = 'K'
//     -> FROM a LEFT JOIN b ON b.x = a.x LEFT JOIN c ON c.y = b.y AND c.k = 'K' WHERE a.z = 1
//   FROM c, a WHERE c.id(+) = a.id        (optional item listed before its preserved one)
//     -> FROM a LEFT JOIN c ON c.id = a.id
//
// Phases: split WHERE into conjuncts; find each (+) conjunct's optional item and dependencies;
// order the items (the user's FROM order wherever the dependencies allow: each item comes after
// every item its ON reads, SQLite lets ON read any item to its left); rebuild FROM and WHERE.
//
//   J1  (+) inside OR or IN                          -> ORA-01719
//   J2  (+) on columns of two items in one conjunct  -> ORA-01468
//   J3  (+) on a column that no FROM item of the block owns -> ORA-00904 / ORA-00918
//   J4  (+) in a block that also has ANSI joins      -> ORA-25156
//   J5  items that are optional to each other (a cycle) -> ORA-01416
//   J6  an unqualified * in a block whose FROM order had to change: its columns would come in
//       another order, so the block must list them
//   (+) anywhere else (select list, ON, HAVING, DML WHERE) is rejected by the printer.
#include "platform/sql/Diagnostics.h"
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

#include <algorithm>

namespace zelta::sql {

using namespace ast;

namespace {

struct ItemInfo
{
    bool optional = false;
    std::vector<int> dependsOn;
    std::vector<Conjunct> on;
};

class OuterJoinRewriter : public TreeWalker
{
public:
    explicit OuterJoinRewriter(PassContext &context) : m_context(context), m_tokens(context.tokens) {}

protected:
    Walk enterSelect(SelectCore &core) override
    {
        if (core.whereExpr && hasMarker(core.whereExpr))
            rewrite(core);
        return Walk::Continue;
    }

private:
    static bool hasMarker(const Expr *e)
    {
        if (e->kind == ExprKind::Column)
            return e->outerJoin >= 0;
        for (const Expr *a : e->args) {
            if (hasMarker(a))
                return true;
        }
        if (e->operand && hasMarker(e->operand))
            return true;
        for (const WhenClause &w : e->whens) {
            if (hasMarker(w.condition) || hasMarker(w.result))
                return true;
        }
        return e->elseResult && hasMarker(e->elseResult);
    }

    // Every column of `e` outside subqueries, with whether it stands under OR or IN.
    static void columns(Expr *e, bool underOrIn, std::vector<std::pair<Expr *, bool>> &out)
    {
        if (e->kind == ExprKind::Column) {
            out.emplace_back(e, underOrIn);
            return;
        }
        const bool below =
            underOrIn || e->kind == ExprKind::In || (e->kind == ExprKind::Binary && e->op == Operator::Or);
        for (Expr *a : e->args)
            columns(a, below, out);
        if (e->operand)
            columns(e->operand, below, out);
        for (const WhenClause &w : e->whens) {
            columns(w.condition, below, out);
            columns(w.result, below, out);
        }
        if (e->elseResult)
            columns(e->elseResult, below, out);
    }

    // The item of this block that owns `column`, -1 when none (an outer block's or a variable).
    int itemOf(const SelectCore &core, const Expr *column, bool mustFind)
    {
        const Name &n = column->name;
        if (n.count == 2) {
            const QString qualifier = m_context.nameKey(n.parts[0]);
            for (std::size_t i = 0; i < core.fromItems.size(); ++i) {
                if (core.fromItems[i].exposedName(m_tokens) == qualifier)
                    return int(i);
            }
            if (mustFind) // J3
                raiseAt(
                    m_tokens, m_tokens[column->first].start, ora::InvalidIdentifier,
                    QStringLiteral("\"%1\": (+) must mark a column of a table of its own query block").arg(qualifier));
            return -1;
        }
        if (n.count != 1)
            return -1;
        const QString name = m_context.nameKey(n.parts[0]);
        int found = -1;
        for (std::size_t i = 0; i < core.fromItems.size(); ++i) {
            PassContext::Column offered;
            if (!m_context.findColumn(core.fromItems[i], name, offered))
                continue;
            if (found >= 0) {
                if (!mustFind)
                    return -1;
                raiseAt(m_tokens, m_tokens[column->first].start, 918,
                        QStringLiteral("column ambiguously defined: %1").arg(name));
            }
            found = int(i);
        }
        if (found < 0 && mustFind) // J3
            raiseAt(m_tokens, m_tokens[column->first].start, ora::InvalidIdentifier,
                    QStringLiteral("\"%1\": invalid identifier").arg(name));
        return found;
    }

    // The optional item of a conjunct, -1 for a plain conjunct.
    int analyse(const SelectCore &core, const Conjunct &conjunct, std::vector<ItemInfo> &items)
    {
        int optional = -1;
        std::vector<std::pair<Expr *, bool>> refs;
        columns(conjunct.expr, false, refs);
        std::vector<int> readItems;
        for (const auto &[column, underOrIn] : refs) {
            if (column->outerJoin < 0)
                continue;
            if (underOrIn) // J1
                raiseAt(m_tokens, m_tokens[column->outerJoin].start, syntax::OuterJoinInOrOrIn,
                        QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
            const int item = itemOf(core, column, true);
            if (optional >= 0 && optional != item) // J2
                raiseAt(m_tokens, m_tokens[column->outerJoin].start, 1468,
                        QStringLiteral("a predicate may reference only one outer-joined table"));
            optional = item;
        }
        if (optional < 0)
            return -1;
        ItemInfo &info = items[std::size_t(optional)];
        info.optional = true;
        for (const auto &[column, underOrIn] : refs) {
            column->outerJoin = -1;
            const int item = itemOf(core, column, false);
            if (item >= 0 && item != optional &&
                std::find(info.dependsOn.begin(), info.dependsOn.end(), item) == info.dependsOn.end())
                info.dependsOn.push_back(item);
        }
        info.on.push_back(conjunct);
        return optional;
    }

    // An optional item whose ON reads no other item (t.x(+) = 'A') is joined to all the
    // preserved items; with none, its conditions are plain filters, as in Oracle.
    static void joinConstantOnlyItems(std::vector<ItemInfo> &items, std::vector<Conjunct> &remaining)
    {
        std::vector<int> preserved;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].optional)
                preserved.push_back(int(i));
        }
        for (ItemInfo &info : items) {
            if (!info.optional || !info.dependsOn.empty())
                continue;
            if (preserved.empty()) {
                info.optional = false;
                remaining.insert(remaining.end(), info.on.begin(), info.on.end());
                info.on.clear();
            } else {
                info.dependsOn = preserved;
            }
        }
    }

    // The user's order wherever the dependencies allow it (J5 on a cycle).
    std::vector<int> order(const SelectCore &core, const std::vector<ItemInfo> &items)
    {
        const std::size_t count = items.size();
        std::vector<int> result;
        std::vector<bool> placed(count, false);
        while (result.size() < count) {
            bool progress = false;
            for (std::size_t i = 0; i < count; ++i) {
                if (placed[i])
                    continue;
                const auto &deps = items[i].dependsOn;
                if (std::all_of(deps.begin(), deps.end(), [&](int d) { return placed[std::size_t(d)]; })) {
                    placed[i] = true;
                    result.push_back(int(i));
                    progress = true;
                    break;
                }
            }
            if (!progress) {
                QStringList names;
                for (std::size_t i = 0; i < count; ++i) {
                    if (!placed[i])
                        names << core.fromItems[i].exposedName(m_tokens);
                }
                raise(syntax::TablesOuterJoinedToEachOther,
                      QStringLiteral("two tables cannot be outer-joined to each other: %1")
                          .arg(names.join(QStringLiteral(", "))));
            }
        }
        return result;
    }

    void rewrite(SelectCore &core)
    {
        for (const FromItem &item : core.fromItems) {
            if (item.join != JoinKind::Comma) // J4
                raiseAt(m_tokens, m_tokens[item.joinTokens.front()].start, syntax::OuterJoinWithAnsiJoin,
                        QStringLiteral("old style outer join (+) cannot be used with ANSI joins"));
        }
        std::vector<ItemInfo> items(core.fromItems.size());
        std::vector<Conjunct> remaining;
        for (const Conjunct &c : splitConjuncts(core.whereExpr)) {
            if (analyse(core, c, items) < 0)
                remaining.push_back(c);
        }
        joinConstantOnlyItems(items, remaining);
        const std::vector<int> newOrder = order(core, items);
        const bool reordered = !std::is_sorted(newOrder.begin(), newOrder.end());
        if (reordered) { // J6
            for (const SelectItem &item : core.items) {
                if (item.expr->kind == ExprKind::Star && item.expr->name.count == 0)
                    raiseUnsupported(
                        m_tokens, item.expr->token,
                        QStringLiteral("SELECT * over outer joins whose tables must change order; list the columns"));
            }
        }
        std::vector<FromItem> fromItems;
        fromItems.reserve(core.fromItems.size());
        for (int index : newOrder) {
            FromItem item = std::move(core.fromItems[std::size_t(index)]);
            const ItemInfo &info = items[std::size_t(index)];
            if (info.optional) {
                item.joinAdded = true;
                item.on = joinConjuncts(info.on, m_context.arena);
            }
            fromItems.push_back(std::move(item));
        }
        core.fromItems = std::move(fromItems);
        core.whereExpr = joinConjuncts(remaining, m_context.arena);
    }

    PassContext &m_context;
    const TokenList &m_tokens;
};

} // namespace

void rewriteOuterJoins(Statement &statement, PassContext &context)
{
    OuterJoinRewriter rewriter(context);
    rewriter.walkStatement(statement);
}

} // namespace zelta::sql
