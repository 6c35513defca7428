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

} // namespace
