// The readers that keep a cursor open on a session of this thread between reads (see
// Session::addPendingReader), and finishing them before work they could disturb. Internal to the
// session.
#pragma once

#include "platform/db/TableAccess.h"

#include <functional>

namespace zelta::db {

class Session;

// `reads` is what the reader's statement reads.
void addPendingReader(const Session *session, const void *owner, TableAccess reads, std::function<void()> finish);
void removePendingReader(const void *owner);

enum class PendingReaders { OfOtherSessions, All };
// Finishes the pending readers of every session of this thread but `session`, or of all sessions.
void finishPendingReaders(const Session *session, PendingReaders which);
// Finishes the pending readers of `session` only (it closes).
void finishPendingReadersOf(const Session *session);
// Finishes the pending readers of `session` whose rows `writer` could change; whether others stay open.
bool finishPendingReadersChangedBy(const Session *session, const TableAccess &writer);
bool hasPendingReaders(const Session *session);

} // namespace zelta::db
