// The stand-in database server: application schema, stored-code stand-ins, logins and demo data.
#pragma once

#include <QString>

namespace zelta::appdb {

// Creates the database file `path` with the application schema, and the demo data when `withDemo`.
// Throws when the file cannot be created.
void createDatabase(const QString &path, bool withDemo);

} // namespace zelta::appdb
