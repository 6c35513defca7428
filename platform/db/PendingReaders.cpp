#include "platform/db/PendingReaders.h"

#include <algorithm>
#include <vector>

namespace zelta::db {

namespace {

struct PendingReader
{
    const Session *session;
    const void *owner;
    std::function<void()> finish;
};

// Sessions, and so their readers, belong to one thread each.
std::vector<PendingReader> &pendingReaders()
{
    thread_local std::vector<PendingReader> readers;
    return readers;
}

// Finishes, one at a time, the readers `chosen` picks. A reader is forgotten before it finishes, and
// a finish may run statements that finish or register other readers: the list is read afresh each time.
template<typename Choose>
void finishChosen(Choose chosen)
{
    std::vector<PendingReader> &readers = pendingReaders();
    for (;;) {
        const auto found = std::find_if(readers.begin(), readers.end(), chosen);
        if (found == readers.end())
            return;
        const std::function<void()> finish = std::move(found->finish);
        readers.erase(found);
        finish();
    }
}

} // namespace

void addPendingReader(const Session *session, const void *owner, std::function<void()> finish)
{
    removePendingReader(owner);
    pendingReaders().push_back({session, owner, std::move(finish)});
}

void removePendingReader(const void *owner)
{
    std::vector<PendingReader> &readers = pendingReaders();
    readers.erase(std::remove_if(readers.begin(), readers.end(), [owner](const PendingReader &r) { return r.owner == owner; }),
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

} // namespace zelta::db
