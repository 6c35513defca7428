// The syntax tree of an Oracle statement. Nodes point at the tokens they came from (so the printer
// can give back their trivia: blanks and comments) and hold children as pointers into an arena that
// lives as long as the tree. Rewrite passes edit the tree in place and build synthetic nodes, whose
// token is -1 and whose text says what to print.
#pragma once

#include "platform/sql/Lexer.h"
#include "platform/sql/Translator.h"

#include <QString>

#include <deque>
#include <vector>

namespace zelta::sql {
struct BuiltinFunction;
}

namespace zelta::sql::ast {

struct Query;

// clang-format off
enum class ExprKind : std::uint8_t {
    Number, String, Null, Bind,
    Column,   // a name of one to three parts: column, alias.column, schema.table.column, SQL%NOTFOUND
    Star,     // * or alias.* (select lists and COUNT(*))
    Unary,    // - + NOT
    Binary,   // arithmetic, ||, comparisons, AND, OR
    Between, In, IsNull, Like,
    Exists,
    Call,     // function call, also synthetic ORA_* calls
    Case,
    Cast,
    Subquery, // a scalar or IN subquery in parentheses
    Paren,    // ( expr ) or a row value ( a, b )
};
// clang-format on

// clang-format off
enum class Operator : std::uint8_t {
    None,
    Or, And, Not,
    Eq, Ne, Lt, Gt, Le, Ge,
    Plus, Minus, Multiply, Divide, Concat,
    Negate, Positive,
    Prior, // PRIOR of a CONNECT BY condition: the parent row's value
};
// clang-format on

// A dotted name as written: up to three identifier tokens.
struct Name
{
    int parts[3] = {-1, -1, -1};
    int count = 0;
    int last() const { return count > 0 ? parts[count - 1] : -1; }
};

struct OrderItem;

struct Window
{
    int over = -1, open = -1, close = -1;
    int partition = -1; // PARTITION (BY follows)
    std::vector<struct Expr *> partitionBy;
    int order = -1; // ORDER (BY follows)
    std::vector<OrderItem> *orderBy = nullptr;
};

struct WhenClause
{
    int whenToken = -1, thenToken = -1;
    struct Expr *condition = nullptr;
    struct Expr *result = nullptr;
};

struct Expr
{
    ExprKind kind = ExprKind::Null;
    Operator op = Operator::None;
    int first = -1;    // first token: its trivia leads the node
    int token = -1;    // literal, bind, operator, BETWEEN/IN/IS/LIKE/CASE/CAST/EXISTS, a call's last name part
    int notToken = -1; // NOT of NOT BETWEEN / NOT IN / NOT LIKE / IS NOT NULL
    int secondToken =
        -1; // AND of BETWEEN, NULL of IS NULL, ESCAPE of LIKE, DISTINCT of a call, AS of CAST, ELSE of CASE
    int open = -1, close = -1; // parentheses; END of CASE in `close`
    int outerJoin = -1;        // Column: the "(" of a (+) marker
    bool negated = false;
    bool distinct = false;        // COUNT(DISTINCT x)
    bool cursorAttribute = false; // SQL%NOTFOUND
    bool typeKnown = false;
    TypeHint type = TypeHint::Unknown;
    int width = 0;                 // the VARCHAR2/CHAR width of a text value, 0 when not known
    Name name;                     // Column, Star qualifier, Call name
    QString text;                  // what to print instead of the tokens (resolved names, synthetic calls)
    std::vector<Expr *> args;      // operands, call arguments, IN list, CAST operand, Paren items
    std::vector<WhenClause> whens; // Case
    Expr *operand = nullptr;       // simple CASE operand
    Expr *elseResult = nullptr;
    Query *query = nullptr; // Subquery, Exists, In with a subquery
    Window *over = nullptr;
    const BuiltinFunction *builtin = nullptr; // Call: the Oracle built-in it calls
    QString castType;                         // Cast: the type as written, upper case, e.g. VARCHAR2(500)
    QString singleRowColumn;                  // Subquery: the column whose single row it checks (ORA-01427)
    int castLength = -1;
};

struct OrderItem
{
    Expr *expr = nullptr;
    int direction = -1; // ASC / DESC token
    bool descending = false;
    int nulls = -1; // NULLS token (FIRST/LAST follows)
    bool nullsFirst = false;
    QString addedNulls; // " NULLS LAST" / " NULLS FIRST" added by the ordering pass
};

struct SelectItem
{
    Expr *expr = nullptr;
    int firstToken = -1, lastToken = -1; // the item as written, alias excluded
    int asToken = -1;
    int alias = -1;     // alias token
    QString addedAlias; // an alias given by a rewrite, printed as AS "..."
};

enum class JoinKind : std::uint8_t { Comma, Inner, Left, Right, Full, Cross };

struct FromItem
{
    // A table or view ...
    Name table;
    QString schema;     // upper case, empty when unqualified
    QString tableName;  // upper case
    QString sqliteName; // resolved: SCHEMA__TABLE
    // ... or an inline view.
    Query *subquery = nullptr;
    int open = -1, close = -1;

    int asToken = -1;
    int alias = -1;     // alias token
    QString addedAlias; // AS NAME given when the table had no alias

    // How the item joins the items before it.
    JoinKind join = JoinKind::Comma;
    std::vector<int> joinTokens; // LEFT OUTER JOIN as written
    int onToken = -1;
    Expr *on = nullptr;
    std::vector<int> usingColumns; // USING (a, b): tokens, with open/close below
    int usingToken = -1, usingOpen = -1, usingClose = -1;
    bool joinAdded = false; // LEFT JOIN made by the outer-join pass

    int firstToken() const;
    // The name that qualifies columns of this item: the alias, else the table name. Kept once
    // known, since every qualified column asks for it.
    const QString &exposedName(const TokenList &tokens) const;
    mutable QString exposed;
};

struct SelectCore
{
    int select = -1;
    int quantifier = -1; // DISTINCT / UNIQUE / ALL
    bool distinct = false;
    std::vector<SelectItem> items;
    int from = -1;
    std::vector<FromItem> fromItems;
    int where = -1;
    Expr *whereExpr = nullptr;
    int group = -1;
    std::vector<Expr *> groupBy;
    int having = -1;
    Expr *havingExpr = nullptr;
    // A hierarchical query: START WITH (WITH follows) and CONNECT BY (BY follows).
    int start = -1;
    Expr *startWith = nullptr;
    int connect = -1;
    Expr *connectBy = nullptr;
    QString limit; // LIMIT added by the ROWNUM pass
};

enum class SetOperator : std::uint8_t { None, Union, UnionAll, Intersect, Minus };

struct QueryTerm
{
    SetOperator op = SetOperator::None;
    int opToken = -1, allToken = -1;
    SelectCore *core = nullptr;
    Query *nested = nullptr; // a parenthesized query as a term
    int open = -1, close = -1;
};

struct Query
{
    std::vector<QueryTerm> terms;
    int order = -1; // ORDER (BY follows)
    std::vector<OrderItem> orderBy;
    QString limit; // LIMIT of the whole query (added by the ROWNUM pass)
    bool isCompound() const { return terms.size() > 1; }
    SelectCore *single() const { return terms.size() == 1 ? terms.front().core : nullptr; }
};

// A piece of a DDL statement: a run of tokens printed with names upper-cased, an expression, a
// resolved object name, or fixed text.
struct Piece
{
    enum class Kind : std::uint8_t { Tokens, Expression, ObjectName, Text };
    Kind kind = Kind::Tokens;
    int from = -1, to = -1; // Tokens and ObjectName: token range [from, to]
    Expr *expr = nullptr;
    QString text; // ObjectName: the SQLite name; Text: printed as is
};

struct SetClause
{
    std::vector<Expr *> targets; // columns; several for (A, B) = (SELECT ...)
    int open = -1, close = -1;   // parentheses of a row target
    int eq = -1;
    Expr *value = nullptr;
};

struct Statement
{
    StatementKind kind = StatementKind::Empty;
    int keyword = -1;       // SELECT/INSERT/UPDATE/DELETE ... first token
    Query *query = nullptr; // Select, CreateView, INSERT ... SELECT

    // DML
    FromItem target; // INSERT INTO / UPDATE / DELETE FROM table [alias]
    int into = -1;   // INTO or FROM token of the target, -1 when absent
    std::vector<int> insertColumns;
    int columnsOpen = -1, columnsClose = -1;
    int values = -1, valuesOpen = -1, valuesClose = -1;
    std::vector<Expr *> insertValues;
    int queryOpen = -1, queryClose = -1; // INSERT INTO t (SELECT ...)
    int set = -1;
    std::vector<SetClause> setClauses;
    int where = -1;
    Expr *whereExpr = nullptr;

    // DDL and the rest
    std::vector<Piece> pieces;
    SequenceDefinition sequence;
    QString role, rolePassword;
    int semicolon = -1; // trailing ";" (dropped)

    // Set by the DML pass for the printer.
    bool addFromKeyword = false; // DELETE t -> DELETE FROM t
    bool addAsKeyword = false;   // UPDATE t i -> UPDATE t AS i
    bool unwrapQuery = false;    // INSERT INTO t (SELECT ...) -> INSERT INTO t SELECT ...
};

// Owns every node of one statement.
class Arena
{
public:
    Expr *expr(ExprKind kind, int first = -1)
    {
        Expr &e = m_exprs.emplace_back();
        e.kind = kind;
        e.first = first;
        return &e;
    }
    Query *query() { return &m_queries.emplace_back(); }
    SelectCore *core() { return &m_cores.emplace_back(); }
    Window *window() { return &m_windows.emplace_back(); }
    std::vector<OrderItem> *orderList() { return &m_orderLists.emplace_back(); }

private:
    std::deque<Expr> m_exprs;
    std::deque<Query> m_queries;
    std::deque<SelectCore> m_cores;
    std::deque<Window> m_windows;
    std::deque<std::vector<OrderItem>> m_orderLists;
};

// First token of an expression (its leading trivia), -1 for a node made wholly by a rewrite.
int firstToken(const Expr *e);

} // namespace zelta::sql::ast
