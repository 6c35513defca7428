// Several programs writing one database file at once: each zelta-sql draws sequence numbers from
// queries and runs blocks that read before they insert. Every writer waits for the others instead
// of failing, no row is lost and no number is handed out twice.
#include "ZeltaSqlFixture.h"
#include "platform/db/Session.h"

#include <QSet>

#include <memory>

namespace {

using zelta::sqltool::testing::ZeltaSql;

// Printed draws of one writer over its whole script. It must stay a multiple of kBlocks: 1000 /
// 100 gives 10 draws before each block, while a remainder would be cut off by the division and the
// expected total missed.
constexpr int kDraws = 1000;
constexpr int kBlocks = 100;

// Builds the script that the writers share; they differ only in the bind W. One writer uses 1000
// numbers in queries and 100 more as row IDs.
QByteArray writerScript()
{
    QByteArray script;
    for (int block = 0; block < kBlocks; ++block) {
        for (int draw = 0; draw < kDraws / kBlocks; ++draw)
            script += "SELECT S.NEXTVAL AS N FROM DUAL\n/\n";
        script += "BEGIN\n"
                  "  FOR R IN (SELECT COUNT(*) AS SEEN FROM T) LOOP\n"
                  "    INSERT INTO T (ID, WRITER, SEEN) VALUES (S.NEXTVAL, :W, R.SEEN);\n"
                  "  END LOOP;\n"
                  "END;\n/\n"
                  "COMMIT\n/\n"; // each block commits, so that the writers take turns
    }
    return script;
}

class ConcurrentWriters : public ZeltaSql, public ::testing::WithParamInterface<int>
{
};

TEST_P(ConcurrentWriters, AllFinishWithoutLostRowsOrRepeatedNumbers)
{
    const int writers = GetParam();
    const QString db = path(QStringLiteral("shared.db"));
    {
        // The session ends with this scope, before the first writer starts.
        const auto session = zelta::db::Session::open(db);
        session->execute(QStringLiteral("CREATE TABLE T (ID NUMBER PRIMARY KEY, WRITER NUMBER NOT NULL, SEEN NUMBER)"));
        session->execute(QStringLiteral("CREATE SEQUENCE S"));
    }
    const QString script = writeFile(QStringLiteral("writer.sql"), writerScript());

    // All processes are started before the first is waited for; waiting inside the starting loop
    // would run them one after another.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int writer = 0; writer < writers; ++writer) {
        auto &process = processes.emplace_back(std::make_unique<QProcess>());
        process->setProcessEnvironment(m_env);
        process->start(
            QStringLiteral(ZELTA_BIN_DIR "/zelta-sql"),
            {QStringLiteral("run"), db, script, QStringLiteral("--bind"), QStringLiteral("W=%1").arg(writer)});
    }
    QList<qint64> numbers;
    for (auto &process : processes) {
        ASSERT_TRUE(process->waitForFinished(600000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        // A query prints its header N before the number. The header and the empty piece after the
        // last newline do not parse, so they are skipped.
        for (const QByteArray &line : process->readAllStandardOutput().split('\n'))
            if (bool isNumber = false; line.toLongLong(&isNumber), isNumber)
                numbers.append(line.toLongLong());
    }
    EXPECT_EQ(numbers.size(), writers * kDraws);

    const auto session = zelta::db::Session::open(db);
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(*) FROM T")).toInteger(), writers * kBlocks);
    zelta::db::Cursor ids = session->select(QStringLiteral("SELECT ID FROM T"));
    // The primary key rejects a repeat among the IDs, but not an ID equal to a printed number.
    // Both kinds therefore go into one list: two writers give 2000 + 200 = 2200 values, which must
    // all differ.
    while (ids.next())
        numbers.append(ids.integer(0));
    const QSet<qint64> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), numbers.size()) << "a sequence number was handed out twice";
}

INSTANTIATE_TEST_SUITE_P(Writers, ConcurrentWriters, ::testing::Values(2, 4, 8));

} // namespace
