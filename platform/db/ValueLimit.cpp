/*
 * Reads the connection's current length limit; passing -1 leaves that limit unchanged.
 */
#include "platform/db/ValueLimit.h"

#include "platform/db/Session.h"

#include <sqlite3.h>

namespace zelta::db {

qint64 maxValueBytes(const Session &session)
{
    return sqlite3_limit(session.handle(), SQLITE_LIMIT_LENGTH, -1);
}

} // namespace zelta::db
