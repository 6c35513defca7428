// Runs the real zelta-host against the real libzelta.so, as a user would.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct HostRun
{
    int exitCode;
    QString out;
    QString err;
};

HostRun runHost(const QStringList &args, const QString &program = QStringLiteral(ZELTA_BIN_DIR "/zelta-host"))
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(ZeltaHost, HelpListsEveryCommand)
{
    const HostRun run = runHost({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    for (const char *word : {"--db", "--screenshot", "demo", "exports"})
        EXPECT_TRUE(run.out.contains(QLatin1String(word))) << word;
}

TEST(ZeltaHost, BadCommandLinesFailWithUsage)
{
    for (const QStringList &args : {QStringList{"nonsense"}, QStringList{"--db"}, QStringList{"--bogus"}}) {
        const HostRun run = runHost(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("Usage:"))) << run.err.toStdString();
    }
}

TEST(ZeltaHost, ResolvesTheSessionExports)
{
    const HostRun run = runHost({QStringLiteral("exports")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("ok       DBSync")));
    EXPECT_TRUE(run.out.contains(QLatin1String("ok       LibExit")));
}

TEST(ZeltaHost, DemoCreatesTheDatabaseAndHandsTheSessionOver)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    const HostRun run = runHost({QStringLiteral("--db"), db, QStringLiteral("demo")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(db));
    EXPECT_TRUE(run.out.contains(QLatin1String("DBSync")));
    EXPECT_TRUE(run.out.contains(QLatin1String("offscreen")));
}

TEST(ZeltaHost, MissingLibraryIsAClearError)
{
    // A copy of the host in a folder without libzelta.so.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("zelta-host"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(ZELTA_BIN_DIR));
    process.setProcessEnvironment(env);
    process.start(copy, {QStringLiteral("exports")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QLatin1String("library not found")));
}

} // namespace
