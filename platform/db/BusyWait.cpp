/*
 * Retries a locked database after random pauses of 500 to 1499 microseconds until the timeout,
 * when returning 0 makes SQLite report the lock as busy.
 */
#include "platform/db/BusyWait.h"

#include <QRandomGenerator>

#include <chrono>
#include <sqlite3.h>
#include <thread>

namespace zelta::db {

void BusyWait::install(sqlite3 *db)
{
    sqlite3_busy_handler(db, &BusyWait::retry, this);
}

int BusyWait::retry(void *self, int attempt)
{
    QElapsedTimer &waiting = static_cast<BusyWait *>(self)->m_waiting;
    // Attempt 0 begins a new wait, which gets the full timeout.
    if (attempt == 0)
        waiting.start();
    if (waiting.elapsed() >= kBusyTimeoutMs)
        return 0;
    const auto pause = std::chrono::microseconds(500 + QRandomGenerator::global()->bounded(1000));
    std::this_thread::sleep_for(pause);
    return 1;
}

} // namespace zelta::db
