// zelta-host orders: the offscreen tour of the export order windows with its screenshots, and the
// example script that walks the list and a new order.
#include "HostProcess.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

TEST(OrdersCommand, OffscreenTourSavesTheListAndTheDetailWindow)
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    const HostRun run = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                 QStringLiteral("--screenshot"), shots, QStringLiteral("orders")});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("tab: Invoices"))) << run.out.toStdString();
    const QStringList files = QDir(shots).entryList({QStringLiteral("*.png")});
    EXPECT_FALSE(files.filter(QStringLiteral("F_OrdemVendaExportacao.png")).isEmpty());
    const QStringList details = files.filter(QStringLiteral("F_OrdemVendaExportacaoDetalhe"));
    ASSERT_FALSE(details.isEmpty());
    EXPECT_FALSE(QImage(QDir(shots).filePath(details.first())).isNull());
}

TEST(OrdersCommand, TheExampleWalkHoldsEveryStep)
{
    QTemporaryDir dir;
    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--play"),
                 QStringLiteral(ZELTA_TEST_DATA "/../../examples/orders.play"), QStringLiteral("orders")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("play: every step held"))) << run.out.toStdString();
}

} // namespace
