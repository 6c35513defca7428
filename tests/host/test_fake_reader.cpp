// zelta-host orders --fake-reader: the play step scan needs the stand-in reader, and the production walk
// reads labels through it.
#include "HostProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

TEST(FakeReader, AScriptThatScansNeedsTheFakeReaderBeforeAnythingRuns)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("scan.play"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("window F_OrdemVendaExportacao\nscan P00000000000041\n");
    file.close();
    const HostRun run = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                 QStringLiteral("--play"), script, QStringLiteral("orders")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("line 2: scan needs zelta-host orders --fake-reader")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("demo.db"))));
}

// examples/production.play on a fresh database: boxes and a pallet read through the stand-in reader,
// refusals in the message window; the reader row names its own device again afterwards.
TEST(FakeReader, TheProductionWalkReadsLabelsThroughTheStandInReader)
{
    QTemporaryDir dir;
    const QString root = QStringLiteral(ZELTA_TEST_DATA "/../..");
    const QString database = dir.filePath(QStringLiteral("demo.db"));
    const HostRun run = runHost({QStringLiteral("--db"), database, QStringLiteral("--play"),
                                 root + QStringLiteral("/examples/production.play"), QStringLiteral("orders"),
                                 QStringLiteral("--fake-reader")},
                                zelta::host::testing::DemoPassword, QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), root);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("play: every step held"))) << run.out.toStdString();
    const QString query = dir.filePath(QStringLiteral("port.sql"));
    QFile file(query);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("SELECT PORTA_LEITOR FROM ZELTA_PCP.PARAMETRO_BALANCA WHERE ESTACAO = 'EXPEDICAO-01'\n");
    file.close();
    const HostRun port = zelta::host::testing::runSql({QStringLiteral("run"), database, query});
    EXPECT_TRUE(port.out.contains(QLatin1String("ttyUSB0"))) << port.out.toStdString() << port.err.toStdString();
}

} // namespace
