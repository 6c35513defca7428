// zelta-host orders --fake-reader: the play step scan needs the stand-in reader, and the production walk
// reads labels through it.
#include "HostProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

QString writtenFile(const QTemporaryDir &dir, const char *name, const QByteArray &text)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(FakeReader, AScriptThatScansNeedsTheFakeReaderBeforeAnythingRuns)
{
    QTemporaryDir dir;
    const QString script = writtenFile(dir, "scan.play", "window F_OrdemVendaExportacao\nscan P00000000000041\n");
    const HostRun run = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                 QStringLiteral("--play"), script, QStringLiteral("orders")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("line 2: scan needs zelta-host orders --fake-reader")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("demo.db"))));
}

// examples/production.play on a fresh database: a release untick answered No and Yes, a transfer by
// selection, the destination's refusals, boxes and a pallet read through the stand-in reader and refusals in
// the message window, the database checked after each; the reader row names its own device again afterwards.
// Each window the walk opens shows its controls whole.
TEST(FakeReader, TheProductionWalkReadsLabelsThroughTheStandInReader)
{
    QTemporaryDir dir;
    const QString root = QStringLiteral(ZELTA_TEST_DATA "/../..");
    const QString database = dir.filePath(QStringLiteral("demo.db"));
    const HostRun run = runHost({QStringLiteral("--db"), database, QStringLiteral("--check-layout"),
                                 QStringLiteral("--play"), root + QStringLiteral("/examples/production.play"),
                                 QStringLiteral("orders"), QStringLiteral("--fake-reader")},
                                zelta::host::testing::DemoPassword, QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), root);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("play: every step held"))) << run.out.toStdString();
    const QString query = writtenFile(
        dir, "port.sql", "SELECT PORTA_LEITOR FROM ZELTA_PCP.PARAMETRO_BALANCA WHERE ESTACAO = 'EXPEDICAO-01'\n");
    const HostRun port = zelta::host::testing::runSql({QStringLiteral("run"), database, query});
    EXPECT_TRUE(port.out.contains(QLatin1String("ttyUSB0"))) << port.out.toStdString() << port.err.toStdString();
}

} // namespace
