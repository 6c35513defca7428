// The markers that divide a list query's text into its fixed part, its filter and its order, and the
// line edits that the lookup dialogs make after them: a search puts its condition line after the
// WHERE marker, a title click replaces everything from the ORDER BY marker on.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::data {
class SqlText;
}

namespace zelta::windows {

inline const QString ClausulaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString ClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// A column name as the statement text writes it: between double quotes, an embedded double quote
// doubled. Column names reach statement texts only this way.
QString quotedName(const QString &name);

// The index of the last line that contains `marker`; 0 when none does.
int lastLineContaining(const QStringList &lines, const QString &marker);

// Replaces the lines between the last WHERE marker and the last ORDER BY marker (when the ORDER BY
// marker follows) by the WHERE marker and `condition`.
void replaceCondition(data::SqlText &sql, const QString &condition);

// Replaces everything from the last ORDER BY marker on by the marker and an ascending order on
// `fieldName`.
void replaceOrder(data::SqlText &sql, const QString &fieldName);

} // namespace zelta::windows
