// The stamp of what built a database: a fingerprint of the schema scripts, the triggers, the demo
// scripts and the code that generates demo rows. A database made by an older build (other scripts,
// or before stamps existed) lacks tables and columns the programs now read.
#pragma once

#include <QString>

namespace zelta::db {
class Session;
}

namespace zelta::appdb {

// The fingerprint of this build's database: hexadecimal, the same for every database it makes.
QString databaseStamp();

// Records databaseStamp() in a database that has the schema.
void stampDatabase(db::Session &session);

// Whether the database file at `path` carries this build's stamp. A file without a stamp, or one
// that cannot be read as a database, is not current. Reads only.
bool isCurrentDatabase(const QString &path);

} // namespace zelta::appdb
