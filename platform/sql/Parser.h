// The parser of the Oracle subset: a recursive descent over the tokens that builds the syntax tree
// of one statement (queries, DML, the DDL of the schema, SET ROLE, COMMIT, ROLLBACK). Expressions
// follow Oracle's precedence: || and binary + - share a level below * and /.
#pragma once

#include "platform/sql/SyntaxTree.h"

namespace zelta::sql {

class Parser
{
public:
    Parser(const TokenList &tokens, ast::Arena &arena);

    // The whole text as one statement; an optional ";" may end it. A PL/SQL block comes back with
    // kind Block and nothing else: the block parser reads it.
    ast::Statement parseStatement();

    // The whole text as one expression or condition.
    ast::Expr *parseStandaloneExpression();

private:
    using Expr = ast::Expr;

    // One level of the parser's recursion, refused past kMaxNesting before the stack runs out.
    class Nesting
    {
    public:
        explicit Nesting(Parser &parser);
        ~Nesting() { --m_parser.m_depth; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        Parser &m_parser;
    };

    // Token access.
    const Token &current() const { return m_tokens[m_pos]; }
    bool atKeyword(Keyword k, int ahead = 0) const;
    bool atOp(Op op, int ahead = 0) const;
    int accept(Keyword k);
    int accept(Op op);
    int expect(Keyword k);
    int expect(Op op);
    bool atName(int ahead = 0) const;
    int expectName(const char *what);
    [[noreturn]] void fail(int oraCode, const QString &expected) const;
    void expectEnd();

    // Statements.
    ast::Statement parseInsert();
    ast::Statement parseUpdate();
    ast::Statement parseDelete();
    ast::Statement parseCreate();
    ast::Statement parseDrop();
    ast::Statement parseSetRole();
    void parseCreateTable(ast::Statement &s, int create);
    int textColumnWidth() const;
    bool atDateColumn() const;
    void parseCreateIndex(ast::Statement &s, int create);
    void parseCreateView(ast::Statement &s, int create);
    void parseCreateSequence(ast::Statement &s);
    void parseTarget(ast::FromItem &item, bool allowAlias);
    void addObjectName(ast::Statement &s, const ast::Name &name);
    ast::Name parseObjectName();

    // Queries.
    ast::Query *parseQuery();
    ast::QueryTerm parseQueryTerm();
    ast::SelectCore *parseSelectCore();
    ast::SelectItem parseSelectItem();
    void parseFromClause(ast::SelectCore &core);
    void parseHierarchy(ast::SelectCore &core);
    ast::FromItem parseFromItem();
    void parseAlias(int &asToken, int &alias);
    void parseOrderBy(std::vector<ast::OrderItem> &items);
    bool atQueryStart(int ahead = 0) const;
    void rejectQueryTail();

    // Expressions, lowest precedence first.
    Expr *parseExpr();
    Expr *parseAnd();
    Expr *parseNot();
    Expr *parseComparison();
    Expr *parseAdditive();
    Expr *parseMultiplicative();
    Expr *parseUnary();
    Expr *parsePrimary();
    Expr *parseNameExpression();
    Expr *parseCall(Expr *call);
    Expr *parseCase();
    Expr *parseCast();
    ast::Window *parseWindow();
    Expr *binary(ast::Operator op, int token, Expr *left, Expr *right);

    const TokenList &m_tokens;
    ast::Arena &m_arena;
    int m_pos = 0;
    int m_depth = 0;            // levels of recursion open (see Nesting)
    bool m_inConnectBy = false; // PRIOR is an operator only in a CONNECT BY condition
};

} // namespace zelta::sql
