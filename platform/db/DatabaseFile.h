// What a database file's first bytes tell before SQLite opens it. SQLite takes an empty file for an
// empty database and reads a file cut short as far as it goes, so both would pass for a database that
// merely lacks its tables.
#pragma once

#include <QString>

namespace zelta::db {

// Why the existing file at `path` is no whole database (empty, no SQLite header, or shorter than the
// pages its header counts); an empty string when it looks whole.
QString databaseFileProblem(const QString &path);

} // namespace zelta::db
