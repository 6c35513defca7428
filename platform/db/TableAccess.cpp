/*
 * Collects the tables a statement touches, through SQLite's authorizer callback, and compares two
 * such sets. The callback runs during preparation, so install must come before the prepare to be
 * recorded, and a Recording must be alive around it.
 */
#include "platform/db/TableAccess.h"

#include <sqlite3.h>

namespace zelta::db {

bool TableAccess::changedBy(const TableAccess &writer) const
{
    // What the writer reads does not matter. An unknown reach on either side counts as a change.
    return anyTable || writer.anyTable || reads.intersects(writer.writes);
}

void TableAccessWatch::install(sqlite3 *db)
{
    // The authorizer only watches (it allows everything); it is called while statements prepare.
    sqlite3_set_authorizer(db, &TableAccessWatch::authorize, this);
}

// Remembers the recording it displaces so that the destructor can restore it; nested recordings
// must therefore end in reverse order.
TableAccessWatch::Recording::Recording(TableAccessWatch &watch, TableAccess &access)
    : m_watch(watch), m_previous(std::exchange(watch.m_recording, &access))
{}

TableAccessWatch::Recording::~Recording()
{
    m_watch.m_recording = m_previous;
}

int TableAccessWatch::authorize(void *self, int action, const char *first, const char *second, const char *,
                                const char *)
{
    auto &watch = *static_cast<TableAccessWatch *>(self);
    TableAccess *access = watch.m_recording;
    if (!access)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_READ: access->reads.insert(QByteArray(first).toUpper()); break;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE: access->writes.insert(QByteArray(first).toUpper()); break;
    case SQLITE_FUNCTION:
        // SQLite passes a function's name in the second argument; upper case matches how
        // addDatabaseFunction stores it.
        if (watch.m_databaseFunctions.contains(QByteArray(second).toUpper()))
            access->anyTable = true;
        break;
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE: break;
    default: access->anyTable = true; break;
    }
    return SQLITE_OK;
}

} // namespace zelta::db
