// Rows of a query as tab-separated text, the one form in which the tools show and compare query
// results: fields joined by a tab, NULL as an empty field, numbers and dates in Oracle's text form,
// a tab, a line break or a backslash inside a value written \t, \n, \r or \\, and a BLOB as \x and
// its bytes in hex, so that every row stays one line.
#pragma once

#include <QString>
#include <QStringList>

namespace zelta::db {

class Cursor;
class Value;

QString tsvEscape(const QString &text);
// The inverse of tsvEscape for text written by hand: \t, \n, \r and \\ become what they stand for.
QString tsvUnescape(const QString &text);
QString tsvField(const Value &value);
// The column names of the cursor, as one line.
QString tsvHeader(const Cursor &cursor);
// The cursor's current row, as one line.
QString tsvRow(const Cursor &cursor);
// Every remaining row of the cursor, one line each.
QStringList tsvRows(Cursor &cursor);

} // namespace zelta::db
