// The longest value the database stores in one column.
#pragma once

#include <QtGlobal>

namespace zelta::db {

class Session;

// In bytes, for a text or a blob: SQLite's length limit on the session's connection (10^9 by default).
// A longer value is refused when it is bound.
qint64 maxValueBytes(const Session &session);

} // namespace zelta::db
