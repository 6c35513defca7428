// Every window the offscreen tours open, at the size it opens at, shows its captions whole, its lookup buttons
// beside their edits and its controls apart and inside it (zelta-host --check-layout).
#include "HostProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

TEST(WindowLayouts, EveryWindowOfTheToursShowsItsControlsWhole)
{
    const struct
    {
        const char *tour;
        QStringList command;
    } tours[] = {
        {"the export orders: list, detail window on each tab, its satellites and dialogs", {QStringLiteral("orders")}},
        {"the purchase orders of export order 6 with their editor, distribution and sending",
         {QStringLiteral("purchases")}},
        {"the exchange-contract movements with their editor",
         {QStringLiteral("movements"), QStringLiteral("--from"), QStringLiteral("01/03/2024"), QStringLiteral("--to"),
          QStringLiteral("31/05/2024")}},
    };
    for (const auto &each : tours) {
        SCOPED_TRACE(each.tour);
        QTemporaryDir dir;
        const HostRun run = runHost(QStringList{QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                                QStringLiteral("--check-layout")} +
                                    each.command);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QLatin1String("layout: "))) << run.err.toStdString();
    }
}

} // namespace
