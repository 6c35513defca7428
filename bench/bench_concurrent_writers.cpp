// Throughput of several programs writing one database file at once: 1, 2, 4 and 8 processes, each
// drawing 100 sequence numbers from queries and running 10 blocks that read before they insert.
// items_per_second counts the draws and blocks of all the writers together. The benchmark starts
// copies of itself as the writers (bench_concurrent_writers --writer DB N).
#include "platform/db/Session.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using zelta::db::Session;

// The writer loops run by these two constants and the item count of the benchmark is computed from
// them, so both sides stay in step.
constexpr int kBlocks = 10;
constexpr int kDrawsPerBlock = 10;

int runWriter(const QString &path, int writer)
{
    // Each writer process opens its own session, so the writers meet only in the database file.
    const auto session = Session::open(path);
    for (int block = 0; block < kBlocks; ++block) {
        for (int draw = 0; draw < kDrawsPerBlock; ++draw)
            session->selectValue(QStringLiteral("SELECT S.NEXTVAL FROM ONE_ROW"));
        // The cursor query returns exactly one row, so the loop inserts once, with the row count
        // read just before in the same block. IDs come from the one sequence all writers share,
        // which keeps the primary key unique but leaves gaps where the plain draws took numbers.
        session->execute(QStringLiteral("BEGIN FOR R IN (SELECT COUNT(*) AS SEEN FROM T) LOOP "
                                        "INSERT INTO T (ID, WRITER, SEEN) VALUES (S.NEXTVAL, :W, R.SEEN); "
                                        "END LOOP; END;"),
                         {{QStringLiteral("W"), writer}});
    }
    return 0;
}

void createDatabase(const QString &path)
{
    const auto session = Session::open(path);
    // With its single row, ONE_ROW makes each SELECT S.NEXTVAL draw one number; a second row would
    // draw two.
    session->execute(QStringLiteral("CREATE TABLE ONE_ROW (X NUMBER)"));
    session->execute(QStringLiteral("INSERT INTO ONE_ROW (X) VALUES (1)"));
    session->execute(QStringLiteral("CREATE TABLE T (ID NUMBER PRIMARY KEY, WRITER NUMBER NOT NULL, SEEN NUMBER)"));
    session->execute(QStringLiteral("CREATE SEQUENCE S"));
}

void BM_ConcurrentWriters(benchmark::State &state)
{
    const int writers = int(state.range(0));
    for (auto _ : state) {
        // Every iteration gets a fresh database, made while the clock is stopped, so T starts
        // empty and counting its rows does not grow dearer from one iteration to the next.
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bench.db"));
        createDatabase(path);
        state.ResumeTiming();
        // All writers are started before the first is waited for, or they would run one after
        // another. Their start-up is part of the measured time.
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int writer = 0; writer < writers; ++writer) {
            auto &process = processes.emplace_back(std::make_unique<QProcess>());
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--writer"), path, QString::number(writer)});
        }
        for (auto &process : processes) {
            // -1 waits without limit; the default would give up after 30 seconds.
            process->waitForFinished(-1);
            if (process->exitCode() != 0)
                state.SkipWithError("a writer failed");
        }
    }
    // A writer does 10 blocks of 10 draws and 1 insert block, 110 items; 4 writers make 440 per
    // iteration.
    state.SetItemsProcessed(state.iterations() * writers * kBlocks * (kDrawsPerBlock + 1));
}
// The work happens in child processes, whose CPU time is not this thread's, so the rate is based
// on wall-clock time.
BENCHMARK(BM_ConcurrentWriters)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Tested before the benchmark library sees the arguments, so that a started copy writes and
    // exits and does not run the benchmarks again. argc counts the program name as well.
    if (argc == 4 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
