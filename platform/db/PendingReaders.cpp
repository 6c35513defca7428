#include "platform/db/PendingReaders.h"

#include <algorithm>
#include <vector>

namespace zelta::db {

namespace {

struct PendingReader
{
    const Session *session;
    const void *owner;
    TableAccess reads;
    std::function<void()> finish;
};

// Sessions, and so their readers, belong to one thread each.
std::vector<PendingReader> &pendingReaders()
{
    thread_local std::vector<PendingReader> readers;
    return readers;
}

// Finishes, one at a time, the readers `chosen` picks now. A reader is forgotten before it finishes;
// a finish may run statements that finish other readers first, and may register a reader again (one
// that could not finish yet), which this round leaves alone.
template<typename Choose> void finishChosen(Choose chosen)
{
    std::vector<PendingReader> &readers = pendingReaders();
    std::vector<const void *> owners;
    for (const PendingReader &reader : readers)
        if (chosen(reader))
            owners.push_back(reader.owner);
    for (const void *owner : owners) {
        const auto found =
            std::find_if(readers.begin(), readers.end(), [owner](const PendingReader &r) { return r.owner == owner; });
        if (found == readers.end())
            continue;
        const std::function<void()> finish = std::move(found->finish);
        readers.erase(found);
        finish();
    }
}

} // namespace

void addPendingReader(const Session *session, const void *owner, TableAccess reads, std::function<void()> finish)
{
    removePendingReader(owner);
    pendingReaders().push_back({session, owner, std::move(reads), std::move(finish)});
}

void removePendingReader(const void *owner)
{
    std::vector<PendingReader> &readers = pendingReaders();
    readers.erase(
        std::remove_if(readers.begin(), readers.end(), [owner](const PendingReader &r) { return r.owner == owner; }),
        readers.end());
}

void finishPendingReaders(const Session *session, PendingReaders which)
{
    if (pendingReaders().empty())
        return;
    finishChosen([&](const PendingReader &r) { return which == PendingReaders::All || r.session != session; });
}

void finishPendingReadersOf(const Session *session)
{
    if (pendingReaders().empty())
        return;
    finishChosen([session](const PendingReader &r) { return r.session == session; });
}

bool finishPendingReadersChangedBy(const Session *session, const TableAccess &writer)
{
    std::vector<PendingReader> &readers = pendingReaders();
    if (readers.empty())
        return false;
    finishChosen([&](const PendingReader &r) { return r.session == session && r.reads.changedBy(writer); });
    return hasPendingReaders(session);
}

bool hasPendingReaders(const Session *session)
{
    const std::vector<PendingReader> &readers = pendingReaders();
    return std::any_of(readers.begin(), readers.end(),
                       [session](const PendingReader &r) { return r.session == session; });
}

} // namespace zelta::db
