// What the passes share: catalog look-ups cached per translation, and the columns that a FROM
// item or an inline view offers to the query around it.
#include "platform/sql/Passes.h"

namespace zelta::sql {

using namespace ast;

namespace {

// Matching is by prefix and stops at the first hit, so INT also covers INTEGER and VARCHAR covers
// VARCHAR2(30). A declaration that fits no list keeps TypeHint::Unknown.
PassContext::Column columnFromDeclared(const QString &name, const QString &declared)
{
    const QString type = declared.trimmed().toUpper();
    PassContext::Column column{name};
    if (type.startsWith(u"DATE") || type.startsWith(u"TIMESTAMP")) {
        column.type = TypeHint::Date;
        return column;
    }
    static const char *const numbers[] = {"NUMBER",  "INTEGER",  "INT",  "FLOAT", "DECIMAL",
                                          "NUMERIC", "SMALLINT", "REAL", "DOUBLE"};
    for (const char *n : numbers) {
        if (type.startsWith(QLatin1String(n))) {
            column.type = TypeHint::Number;
            if (type.startsWith(u"NUMBER(")) { // NUMBER(p) or NUMBER(p, s)
                // Only the text between the parentheses is split: NUMBER(10, 2) gives "10" and "
                // 2", hence precision 10 and scale 2. A part that is not a number, as in NUMBER(*,
                // 2), converts to 0, which reads as no precision.
                const QStringList parts = type.mid(7).section(u')', 0, 0).split(u',');
                column.precision = parts.value(0).trimmed().toInt();
                column.scale = parts.size() > 1 ? parts.value(1).trimmed().toInt() : 0;
            }
            return column;
        }
    }
    static const char *const texts[] = {"VARCHAR", "CHAR", "NCHAR", "NVARCHAR", "CLOB", "TEXT", "LONG"};
    for (const char *t : texts) {
        if (type.startsWith(QLatin1String(t))) {
            column.type = TypeHint::Text;
            break;
        }
    }
    // CLOB, TEXT and LONG do not contain CHAR and keep width 0. For VARCHAR2(30 CHAR) the
    // parentheses hold "30 CHAR", and the part before the space gives 30.
    if (type.contains(u"CHAR")) { // VARCHAR2(30), CHAR(2), VARCHAR2(30 CHAR)
        const qsizetype open = type.indexOf(u'(');
        const qsizetype close = type.indexOf(u')', open);
        if (open >= 0 && close > open)
            column.width = type.mid(open + 1, close - open - 1).section(u' ', 0, 0, QString::SectionSkipEmpty).toInt();
    }
    return column;
}

} // namespace

// An empty list is cached too, so a table without known columns is also looked up once. The
// reference points into the hash, and a later call may insert and move its entries: copy or finish
// reading before the next look-up.
const std::vector<PassContext::Column> &PassContext::tableColumns(const QString &sqliteTable)
{
    auto it = tableCache.find(sqliteTable);
    if (it == tableCache.end()) {
        std::vector<Column> columns;
        for (const QString &name : catalog.columns(sqliteTable))
            columns.push_back(columnFromDeclared(name, catalog.columnType(sqliteTable, name)));
        it = tableCache.insert(sqliteTable, std::move(columns));
    }
    return it.value();
}

QString PassContext::nameKey(int token) const
{
    const QStringView text = tokens.textOf(token);
    if (tokens[token].kind == TokenKind::QuotedIdentifier)
        return text.mid(1, text.size() - 2).toString();
    return text.toString().toUpper();
}

void PassContext::addBind(int token, const QString &name)
{
    // A negative token means the bind has no place in the text; it gets the offset just past the
    // end.
    binds.emplace_back(token >= 0 ? tokens[token].start : tokens.text().size(), name);
}

// Appends to `out` without clearing it, which lets queryColumns gather several FROM items in
// order.
bool PassContext::itemColumns(const FromItem &item, std::vector<Column> &out)
{
    if (item.subquery)
        return queryColumns(*item.subquery, out);
    if (item.sqliteName.isEmpty())
        return false;
    const std::vector<Column> &columns = tableColumns(item.sqliteName);
    out.insert(out.end(), columns.begin(), columns.end());
    // An empty list counts as not known, which makes a star over this item incomplete.
    return !columns.empty();
}

// The result of queryColumns is ignored on purpose of the search: a partial list can still hold
// the name. So false means absent or not known, and `found` is then untouched. With duplicate
// names the first one wins.
bool PassContext::findColumn(const FromItem &item, const QString &name, Column &found)
{
    std::vector<Column> subqueryColumns;
    const std::vector<Column> *columns = &subqueryColumns;
    if (item.subquery)
        queryColumns(*item.subquery, subqueryColumns);
    else if (!item.sqliteName.isEmpty())
        columns = &tableColumns(item.sqliteName);
    for (const Column &c : *columns) {
        if (c.name == name) {
            found = c;
            return true;
        }
    }
    return false;
}

// The first term of a set operation alone decides names, types and widths; later terms are not
// read.
bool PassContext::queryColumns(const Query &query, std::vector<Column> &out)
{
    const QueryTerm &term = query.terms.front();
    if (term.nested)
        return queryColumns(*term.nested, out);
    // Once false it stays false, but collecting goes on. The itemColumns calls stand left of && so
    // that they still run then; the other way round, the remaining items would be skipped.
    bool complete = true;
    for (const SelectItem &item : term.core->items) {
        Expr *e = item.expr;
        if (e->kind == ExprKind::Star) {
            if (e->name.count == 0) {
                for (const FromItem &from : term.core->fromItems)
                    complete = itemColumns(from, out) && complete;
            } else {
                // The last part is the qualifier, so s.emp.* looks for EMP. If no FROM item
                // exposes it, the list is incomplete.
                const QString qualifier = nameKey(e->name.last());
                bool found = false;
                for (const FromItem &from : term.core->fromItems) {
                    if (from.exposedName(tokens) == qualifier) {
                        complete = itemColumns(from, out) && complete;
                        found = true;
                    }
                }
                complete = complete && found;
            }
            continue;
        }
        QString name;
        if (item.alias >= 0)
            name = nameKey(item.alias);
        else if (!item.addedAlias.isEmpty())
            name = item.addedAlias;
        else if (e->kind == ExprKind::Column && e->text.isEmpty())
            name = nameKey(e->name.last());
        // An expression without alias or column name is added with an empty name, which keeps
        // positions and count right. Precision and scale are not carried over and stay 0.
        out.push_back({name, inferType(e), inferWidth(e)});
    }
    return complete;
}

namespace {
// `andToken` is the AND before the whole subtree: the left side inherits it, the right side gets
// this node's own. With AND tokens 5 and 9, `a AND (b AND c)` gives a with -1, b with 5, c with 9.
// Parentheses are dropped only directly around an AND; `(a OR b)` stays one term with its
// parentheses.
void split(Expr *e, int andToken, std::vector<Conjunct> &out)
{
    if (e->kind == ExprKind::Binary && e->op == Operator::And) {
        split(e->args[0], andToken, out);
        split(e->args[1], e->token, out);
    } else if (e->kind == ExprKind::Paren && e->args.size() == 1 && e->args[0]->kind == ExprKind::Binary &&
               e->args[0]->op == Operator::And) {
        split(e->args[0], andToken, out);
    } else {
        out.push_back({e, andToken});
    }
}
} // namespace

std::vector<Conjunct> splitConjuncts(Expr *condition)
{
    std::vector<Conjunct> out;
    if (condition)
        split(condition, -1, out);
    return out;
}

// Builds a left-deep tree over the existing terms: a, b, c become (a AND b) AND c. The first
// term's AND token is not used, so a caller may drop leading terms. A single term comes back as it
// is, without a new node.
Expr *joinConjuncts(const std::vector<Conjunct> &conjuncts, Arena &arena)
{
    Expr *result = nullptr;
    for (const Conjunct &c : conjuncts) {
        if (!result) {
            result = c.expr;
            continue;
        }
        Expr *both = arena.expr(ExprKind::Binary, result->first);
        both->op = Operator::And;
        both->token = c.andToken;
        both->args = {result, c.expr};
        result = both;
    }
    return result;
}

int ast::FromItem::firstToken() const
{
    return subquery ? open : table.parts[0];
}

// A non-empty answer is kept in the node, so later changes to the alias or table name are not
// seen. Folding must match PassContext::nameKey, because queryColumns compares the two. An alias
// hides the table name: `emp e` exposes just E.
const QString &ast::FromItem::exposedName(const TokenList &tokens) const
{
    if (!exposed.isEmpty())
        return exposed;
    if (alias >= 0) {
        const QStringView text = tokens.textOf(alias);
        if (tokens[alias].kind == TokenKind::QuotedIdentifier)
            exposed = text.mid(1, text.size() - 2).toString();
        else
            exposed = text.toString().toUpper();
    } else {
        exposed = addedAlias.isEmpty() ? tableName : addedAlias;
    }
    return exposed;
}

// A node without a position of its own takes that of its first argument, down as many levels as
// needed; -1 means none was found.
int ast::firstToken(const Expr *e)
{
    while (e) {
        if (e->first >= 0)
            return e->first;
        // A CASE with neither position nor token starts at its operand, which is held apart from
        // `args`.
        if (e->kind == ExprKind::Case && e->token < 0 && e->operand)
            e = e->operand;
        else if (!e->args.empty())
            e = e->args.front();
        else
            return -1;
    }
    return -1;
}

} // namespace zelta::sql
