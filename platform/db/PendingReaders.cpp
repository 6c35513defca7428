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

// Sessions, and so their readers, belong to one thread each. The thread's list is destroyed with the
// thread's other objects when it (or the program) ends; a dataset destroyed after it (one held in a
// static, say) finds no list and leaves it alone instead of writing into freed memory.
thread_local bool readersGone = false; // trivially destructible: readable until the thread is over

struct ThreadReaders
{
    std::vector<PendingReader> readers;
    ~ThreadReaders() { readersGone = true; }
};

// The thread's list; null once it is gone.
std::vector<PendingReader> *pendingReaders()
{
    if (readersGone)
        return nullptr;
    thread_local ThreadReaders list;
    return &list.readers;
}

// Finishes, one at a time, the readers `chosen` picks now. A reader is forgotten before it finishes;
// a finish may run statements that finish other readers first, and may register a reader again (one
// that could not finish yet), which this round leaves alone.
template<typename Choose> void finishChosen(Choose chosen)
{
    std::vector<PendingReader> &readers = *pendingReaders();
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
    if (std::vector<PendingReader> *readers = pendingReaders())
        readers->push_back({session, owner, std::move(reads), std::move(finish)});
}

void removePendingReader(const void *owner)
{
    std::vector<PendingReader> *readers = pendingReaders();
    if (!readers)
        return;
    readers->erase(
        std::remove_if(readers->begin(), readers->end(), [owner](const PendingReader &r) { return r.owner == owner; }),
        readers->end());
}

void finishPendingReaders(const Session *session, PendingReaders which)
{
    if (const std::vector<PendingReader> *readers = pendingReaders(); !readers || readers->empty())
        return;
    finishChosen([&](const PendingReader &r) { return which == PendingReaders::All || r.session != session; });
}

void finishPendingReadersOf(const Session *session)
{
    if (const std::vector<PendingReader> *readers = pendingReaders(); !readers || readers->empty())
        return;
    finishChosen([session](const PendingReader &r) { return r.session == session; });
}

bool finishPendingReadersChangedBy(const Session *session, const TableAccess &writer)
{
    if (const std::vector<PendingReader> *readers = pendingReaders(); !readers || readers->empty())
        return false;
    finishChosen([&](const PendingReader &r) { return r.session == session && r.reads.changedBy(writer); });
    return hasPendingReaders(session);
}

bool hasPendingReaders(const Session *session)
{
    const std::vector<PendingReader> *readers = pendingReaders();
    return readers && std::any_of(readers->begin(), readers->end(),
                                  [session](const PendingReader &r) { return r.session == session; });
}

} // namespace zelta::db
