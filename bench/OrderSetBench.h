// What the export order benchmarks share: an in-memory database holding the demo data and a generated
// order set, its session in company 1 as the host leaves it; and a statement stepped with the bare SQLite
// API, the yardstick the dataset layer is measured against.
#pragma once

#include "appdb/AppDb.h"
#include "appdb/OrderSetGenerator.h"
#include "platform/db/Session.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>
#include <memory>
#include <sqlite3.h>

namespace zelta::bench {

// The demo data and `count` orders of `companies` created from June 2022 to May 2024 (always the same ones),
// progress reported on standard error every 10 000 orders.
inline std::unique_ptr<db::Session> openOrderSetSession(const QString &name, int count,
                                                        const QList<int> &companies = {1, 2, 3})
{
    auto session = appdb::openTestSession(name);
    session->log().setEnabled(false);
    appdb::loadDemoData(*session);
    appdb::OrderSetOptions options;
    options.count = count;
    options.companies = companies;
    options.seed = 2024;
    options.from = QDate(2022, 6, 1);
    options.to = QDate(2024, 5, 31);
    options.progress = [](int added) {
        if (added % 10000 == 0)
            std::fprintf(stderr, "generated %d orders\n", added);
    };
    appdb::addOrderSet(*session, options);
    session->execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                     {{QStringLiteral("empresa"), 1}});
    return session;
}

// Steps the bound statement through at most `limit` rows, reading every column of each (their numbers and
// text lengths summed into `checksum`); the statement stays the caller's. Returns the rows read.
inline qint64 readEveryColumn(sqlite3_stmt *statement, double &checksum,
                              qint64 limit = std::numeric_limits<qint64>::max())
{
    qint64 rows = 0;
    while (rows < limit && sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0, columns = sqlite3_column_count(statement); c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER: checksum += double(sqlite3_column_int64(statement, c)); break;
            case SQLITE_FLOAT: checksum += sqlite3_column_double(statement, c); break;
            case SQLITE_TEXT: checksum += sqlite3_column_bytes(statement, c); break;
            default: break;
            }
        }
        ++rows;
    }
    return rows;
}

// readEveryColumn, then the statement finalized.
inline qint64 stepEveryColumn(sqlite3_stmt *statement, double &checksum,
                              qint64 limit = std::numeric_limits<qint64>::max())
{
    const qint64 rows = readEveryColumn(statement, checksum, limit);
    sqlite3_finalize(statement);
    return rows;
}

// The counters of a measure set beside the bare loop: rows read, the bare loop's milliseconds per iteration,
// and the ratio of the measured time to the bare loop's.
inline void setBareLoopCounters(benchmark::State &state, qint64 rows, double measuredMs, double bareMs)
{
    state.counters["rows"] = double(rows);
    state.counters["bare_ms"] = bareMs / double(state.iterations());
    state.counters["ratio"] = bareMs > 0 ? measuredMs / bareMs : 0;
}

} // namespace zelta::bench
