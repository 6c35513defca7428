// The stages between the parser and the printer, in the order the translator runs them, and what
// they share: the tokens, the node arena, the catalog and the binds met on the way.
#pragma once

#include "platform/sql/SyntaxTree.h"

#include <QHash>

#include <utility>
#include <vector>

namespace zelta::sql {

struct PassContext
{
    const TokenList &tokens;
    ast::Arena &arena;
    const Catalog &catalog;
    const TranslateOptions &options;
    std::vector<std::pair<int, QString>> binds; // (offset in the text, upper-case name)

    // A column of a query block or table as seen from outside it.
    struct Column
    {
        QString name;
        TypeHint type = TypeHint::Unknown;
        int width = 0;     // VARCHAR2/CHAR width, 0 when not known
        int precision = 0; // NUMBER(p, s): p, 0 without
        int scale = 0;     // NUMBER(p, s): s
    };
    QHash<QString, std::vector<Column>> tableCache;
    QHash<QString, TypeHint> bindTypes; // upper-case bind name -> the type it is compared with or assigned to

    // The columns of a table (SQLite name), asked of the catalog once per translation.
    const std::vector<Column> &tableColumns(const QString &sqliteTable);
    // A name as compared: unquoted names in upper case, quoted ones as written without quotes.
    QString nameKey(int token) const;
    // The columns an item of FROM offers; false when they cannot all be known.
    bool itemColumns(const ast::FromItem &item, std::vector<Column> &out);
    bool queryColumns(const ast::Query &query, std::vector<Column> &out);
    // Whether `item` offers the column `name`, and what is known of it.
    bool findColumn(const ast::FromItem &item, const QString &name, Column &found);
    void addBind(int token, const QString &name);
};

// A top-level AND term of a condition, with the AND token that preceded it (-1 for the first).
struct Conjunct
{
    ast::Expr *expr = nullptr;
    int andToken = -1;
};
// `a AND (b AND c)` -> a, b, c (BETWEEN's AND is no separator).
std::vector<Conjunct> splitConjuncts(ast::Expr *condition);
// The terms joined again with their own AND tokens; nullptr for none.
ast::Expr *joinConjuncts(const std::vector<Conjunct> &conjuncts, ast::Arena &arena);

// LEVEL of a hierarchical query as the printer spells it: the level column of the walk.
inline constexpr const char *kWalkLevel = "LEVEL__";

// The nesting limit: a syntax tree deeper than kMaxNesting levels is refused (ORA-03001).
void checkNesting(ast::Statement &statement, PassContext &context);

// Names: tables to SQLite names, columns, binds, sequences, package calls, SYSDATE, USER.
void resolveNames(ast::Statement &statement, PassContext &context);
// Oracle operators and functions: '' as NULL, ||, /, DECODE, built-ins, CAST.
void rewriteExpressions(ast::Statement &statement, PassContext &context);
// date + n, date - n, date - date.
void rewriteDateArithmetic(ast::Statement &statement, PassContext &context);
// Implicit conversions, exact NUMBER arithmetic, single-row subqueries.
void rewriteConversions(ast::Statement &statement, PassContext &context);
// (+) markers to LEFT JOIN.
void rewriteOuterJoins(ast::Statement &statement, PassContext &context);
// ROWNUM limits to LIMIT.
void rewriteRownum(ast::Statement &statement, PassContext &context);
// Oracle's NULL ordering made explicit.
void rewriteOrdering(ast::Statement &statement, PassContext &context);
// DELETE without FROM, target aliases, qualified SET targets, INSERT INTO t (SELECT ...).
void rewriteDml(ast::Statement &statement, PassContext &context);
// Result names as Oracle gives them to unaliased expressions.
void nameResultColumns(ast::Statement &statement, PassContext &context);

// What is known of an expression's type (memoized in the node).
TypeHint inferType(ast::Expr *expr);
// The VARCHAR2/CHAR width of a text expression, 0 when not known.
int inferWidth(const ast::Expr *expr);
// The types and widths of a SELECT's result columns into `translation`; none when the column
// count is not known.
void describeResult(ast::Statement &statement, PassContext &context, Translation &translation);

// The SQLite text of a rewritten statement.
QString printStatement(const ast::Statement &statement, const TokenList &tokens);
// The SQLite text of a rewritten expression.
QString printExpression(const ast::Expr *expr, const TokenList &tokens);

} // namespace zelta::sql
