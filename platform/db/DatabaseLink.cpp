/*
 * Keeps the datasets' close callbacks under increasing ids and forwards transactions to the
 * session. Only starting a transaction may connect; the other calls use the session that exists.
 */
#include "platform/db/DatabaseLink.h"

#include "platform/db/Session.h"

namespace zelta::db {

int DatabaseLink::addDataSet(std::function<void()> close)
{
    const int id = m_nextDataSetId++;
    m_dataSets.emplace(id, std::move(close));
    return id;
}

void DatabaseLink::removeDataSet(int id)
{
    m_dataSets.erase(id);
}

void DatabaseLink::closeDataSets()
{
    // A dataset may unregister itself while it closes.
    std::vector<int> ids;
    for (const auto &entry : m_dataSets)
        ids.push_back(entry.first);
    for (int id : ids) {
        // Looked up again because an earlier callback may have removed this dataset. Entries that
        // do not unregister stay in the map.
        const auto found = m_dataSets.find(id);
        if (found != m_dataSets.end()) {
            // The copy keeps the function alive if it erases its own entry while running.
            const std::function<void()> close = found->second;
            close();
        }
    }
}

void DatabaseLink::startTransaction()
{
    session().startTransaction();
}

void DatabaseLink::commit()
{
    if (Session *current = currentSession())
        current->commit();
}

void DatabaseLink::rollback()
{
    if (Session *current = currentSession())
        current->rollback();
}

bool DatabaseLink::inTransaction() const
{
    const Session *current = currentSession();
    return current && current->inTransaction();
}

} // namespace zelta::db
