// zelta-host movements: the exchange-contract movement list over a given period, its offscreen screenshots of
// the list and of the editor on a linked and on a liquidated movement, and a refused date.
#include "HostProcess.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

TEST(MovementsCommand, OffscreenShowsThePeriodsMovementsAndTheEditor)
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--screenshot"), shots,
                 QStringLiteral("movements"), QStringLiteral("--from"), QStringLiteral("01/03/2024"),
                 QStringLiteral("--to"), QStringLiteral("10/04/2024")});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("movement list: "))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("(linked)"))) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("editor: movement 1 (liquidated)"))) << run.out.toStdString();
    // The visit changes nothing, so closing the editors asks nothing the walk did not expect.
    EXPECT_FALSE((run.out + run.err).contains(QLatin1String("scripted responder"))) << run.err.toStdString();
    // The offscreen platform's size-hint warning is not the host's to print.
    EXPECT_FALSE(run.err.contains(QLatin1String("propagateSizeHints"))) << run.err.toStdString();
    const QStringList files = QDir(shots).entryList({QStringLiteral("*.png")});
    EXPECT_FALSE(files.filter(QStringLiteral("F_MovimentoContratoCambio.png")).isEmpty())
        << files.join(u' ').toStdString();
    EXPECT_GE(files.filter(QStringLiteral("F_MovimentoContratoCambioDetalhe")).size(), 2)
        << files.join(u' ').toStdString();
}

TEST(MovementsCommand, RefusesADateItCannotRead)
{
    QTemporaryDir dir;
    const HostRun run = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                 QStringLiteral("movements"), QStringLiteral("--from"), QStringLiteral("31/02/2024")});
    EXPECT_EQ(run.exitCode, 2) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("--from needs a date as DD/MM/YYYY"))) << run.err.toStdString();
}

} // namespace
