// The PL/SQL subset that the system sends, as a tree. The translator parses a block into it; the
// session's block runner executes it statement by statement.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zelta::sql::plsql {

struct Statement;
using Body = std::vector<Statement>;

// A DML statement of the block, as Oracle text. Inside a cursor loop it may name the loop record's
// columns (REG.ID_LOTE); the runner translates it with the record variables in scope.
struct SqlStatement
{
    QString oracleText;
};

// A procedure call: `PKG.PROC(arg, ...)` or `PKG.PROC` without parentheses.
struct Call
{
    QString name;          // upper case, as written: "ZELTA.PKG_ZELTA.SET_EMPRESA"
    QStringList arguments; // each an Oracle expression text
};

// `FOR variable IN (select) LOOP body END LOOP`. The cursor's rows are read in full before the body
// runs, so the body may change the rows it selected.
struct ForLoop
{
    QString variable;   // upper case
    QString selectText; // the Oracle SELECT inside the parentheses
    Body body;
};

// `IF c THEN ... ELSIF c THEN ... ELSE ... END IF`. Conditions are Oracle expressions; they may use
// SQL%FOUND, SQL%NOTFOUND, SQL%ROWCOUNT, loop records and variables.
struct If
{
    struct Branch
    {
        QString condition;
        Body body;
    };
    std::vector<Branch> branches;
    Body elseBody;
};

// `variable := expression` (also a declaration's default value).
struct Assignment
{
    QString variable; // upper case
    QString expression;
};

struct Commit
{
};
struct Rollback
{
};
struct Null
{
};

// A nested `BEGIN ... END`.
struct Block
{
    Body body;
};

struct Statement
{
    enum class Kind { Sql, Call, ForLoop, If, Assignment, Commit, Rollback, Null, Block };
    Kind kind;
    SqlStatement sql;
    Call call;
    std::shared_ptr<ForLoop> forLoop;
    std::shared_ptr<If> ifStatement;
    Assignment assignment;
    std::shared_ptr<Block> block;
    int position = 0; // offset of the statement in the block's text, for error messages
};

// `DECLARE name TYPE [:= default]; ...`
struct Declaration
{
    QString name; // upper case
    QString type; // as written: NUMBER, VARCHAR2(100), DATE
    QString defaultExpression;
};

// A whole anonymous block.
struct AnonymousBlock
{
    std::vector<Declaration> declarations;
    Body body;
};

} // namespace zelta::sql::plsql
