// How a connection waits for another connection's write lock (several programs on one database).
// Internal to the session.
//
// SQLite's own busy timeout sleeps longer the longer a caller has waited (up to 100 ms a try), so a
// writer that has waited long keeps losing the lock to newcomers that try sooner and may starve. This
// wait tries again every millisecond or so, with a random jitter, however long it has waited: every
// waiting writer has the same chance each time the lock frees, so the chance of losing many rounds
// in a row falls off geometrically, and no writer starves while the others hold the lock for one
// statement or one transaction at a time. It gives up after the timeout (ORA-00054).
#pragma once

#include <QElapsedTimer>

struct sqlite3;

namespace zelta::db {

constexpr int kBusyTimeoutMs = 5000;

class BusyWait
{
public:
    // Installs the wait on `db`; this object must outlive the connection's use.
    void install(sqlite3 *db);

private:
    static int retry(void *self, int attempt);
    QElapsedTimer m_waiting;
};

} // namespace zelta::db
