// Pass: the DML forms of Oracle that SQLite spells otherwise.
//
//   M1  DELETE without FROM:         DELETE zelta.clausula_in WHERE ...  -> DELETE FROM ZELTA__CLAUSULA_IN WHERE ...
//   M2  A target alias takes AS:     UPDATE t i SET ...                  -> UPDATE T AS I SET ...
//                                    DELETE FROM t ov WHERE ...          -> DELETE FROM T AS OV WHERE ...
//   M3  A qualified SET target loses its qualifier (it can only name the target):
//                                    SET i.quantidade = 1                -> SET QUANTIDADE = 1
//   M4  A parenthesized INSERT query loses its parentheses:
//                                    INSERT INTO t (SELECT ...)          -> INSERT INTO T SELECT ...
#include "platform/sql/Diagnostics.h"
#include "platform/sql/Passes.h"

namespace zelta::sql {

using namespace ast;

void rewriteDml(Statement &s, PassContext &context)
{
    switch (s.kind) {
    case StatementKind::Delete:
        s.addFromKeyword = s.into < 0; // M1
        [[fallthrough]];
    case StatementKind::Update:
        s.addAsKeyword = s.target.asToken < 0 && (s.target.alias >= 0 || !s.target.addedAlias.isEmpty()); // M2
        break;
    case StatementKind::Insert:
        s.addAsKeyword = s.target.asToken < 0 && s.target.alias >= 0; // M2
        s.unwrapQuery = s.queryOpen >= 0;                             // M4
        break;
    default: return;
    }
    const QString target = s.target.exposedName(context.tokens);
    for (SetClause &clause : s.setClauses) {
        for (Expr *column : clause.targets) {
            if (column->name.count == 1)
                continue;
            if (column->name.count > 2 || context.nameKey(column->name.parts[0]) != target) {
                raiseAt(context.tokens, context.tokens[column->first].start, ora::InvalidIdentifier,
                        QStringLiteral("\"%1\": invalid identifier").arg(context.tokens.textOf(column->name.parts[0])));
            }
            column->name.parts[0] = column->name.parts[1]; // M3
            column->name.count = 1;
        }
    }
}

} // namespace zelta::sql
