// Oracle SQL and PL/SQL in, SQLite SQL out. The translator reads the Oracle text with a real lexer
// and parser, rewrites the tree (outer joins, DECODE, ||, /, ROWNUM, sequences, package calls, DML
// forms, empty string) and prints SQLite text that keeps the source's comments. Anything it does not
// support raises SqlError naming the construct; nothing Oracle-only passes through silently.
#pragma once

#include "platform/sql/Catalog.h"
#include "platform/sql/Plsql.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace zelta::sql {

enum class StatementKind {
    Select,
    Insert,
    Update,
    Delete,
    CreateTable,
    CreateView,
    CreateIndex,
    CreateSequence, // handled by the session's sequence registry, no SQLite text
    DropObject,
    Block,   // an anonymous PL/SQL block: see `block`
    SetRole, // SET ROLE x IDENTIFIED BY y: see `role`, `rolePassword` (never logged)
    Commit,
    Rollback,
    Empty, // only comments and blanks: prepares to nothing, runs as a no-op
};

struct SequenceDefinition
{
    QString name; // upper case, qualified: "ZELTA_VEN.SQ_INVOICE"
    qint64 startWith = 1;
    qint64 incrementBy = 1;
};

struct Translation
{
    StatementKind kind = StatementKind::Empty;
    QString sqliteText;          // empty for Block, CreateSequence, SetRole, Commit, Rollback, Empty
    QStringList binds;           // distinct bind names, upper case, in order of first occurrence;
                                 // the SQLite text names them ":NAME"
    QList<TypeHint> bindTypes;   // one per bind: the type it is compared with or assigned to
                                 // (Unknown when none or several), to which the session converts
                                 // a text value (and a number, for a text column) when binding
    QList<TypeHint> resultTypes; // one per result column of a Select (Unknown when not inferred)
    QList<int> resultSizes;      // one per result column of a Select: the VARCHAR2/CHAR width of a
                                 // text column (RPAD/LPAD to a literal length, CAST AS VARCHAR2(n),
                                 // a declared column), 0 when not known
    std::shared_ptr<const plsql::AnonymousBlock> block; // Block
    SequenceDefinition sequence;                        // CreateSequence
    QString role;                                       // SetRole
    QString rolePassword;                               // SetRole
};

struct TranslateOptions
{
    // PL/SQL names in scope, upper case. A loop record's column `REG.COL` becomes the bind
    // ":REG__COL"; a variable `V` becomes ":V"; SQL%FOUND, SQL%NOTFOUND and SQL%ROWCOUNT become
    // ":SQL__FOUND", ":SQL__NOTFOUND" and ":SQL__ROWCOUNT".
    QStringList recordVariables;
    QStringList scalarVariables;
    // A trigger's statement (SQLite's own triggers): `ROW.COL` of these row names ("NEW", "OLD")
    // stays a reference to the triggering row, and the statement's DML target takes no alias,
    // which SQLite refuses in a trigger.
    QStringList triggerRows;
};

// Translates one statement or block. Throws SqlError (with the position for syntax errors).
Translation translate(const QString &oracleText, const Catalog &catalog, const TranslateOptions &options = {});

// Translates an Oracle expression for evaluation as "SELECT <expression>" (PL/SQL conditions,
// call arguments, assignments).
Translation translateExpression(const QString &oracleExpression, const Catalog &catalog,
                                const TranslateOptions &options = {});

// Splits a script into statements at lines that hold only "/". Blank pieces are dropped.
QStringList splitScript(const QString &script);

} // namespace zelta::sql
