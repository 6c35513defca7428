// The markers that divide a list query's text into its fixed part, its filter and its order, and the
// line edits made after them: a lookup's search puts its condition line after the WHERE marker, a
// title click replaces everything from the ORDER BY marker on.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::data {
class Query;
class SqlText;
} // namespace zelta::data

namespace zelta::widgets {
class GridColumn;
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

enum class TitleSort {
    List,   // the list window's: a WHERE marker is added only when the text has none
    Detail, // the editors' and consultation windows': a WHERE marker is added whenever there is no order part
};

// Orders `query` by `field` (then `direction`, "ASC" or "DESC", when given) as a window's column-title
// click does: the order part becomes the ORDER BY marker and "ORDER BY <field>", and the query reopens,
// under the hourglass. When it cannot reopen, the previous text comes back and reopens before the error
// passes on, so that one bad click never leaves the list closed.
void sortByTitle(data::Query &query, const QString &field, TitleSort variant, const QString &direction = {});

// The query whose rows a grid column shows; nullptr when the column shows no query.
data::Query *queryOfColumn(const widgets::GridColumn *column);

} // namespace zelta::windows
