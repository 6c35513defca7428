// zelta-host order-print ORDER [--layout A|B] [--out FILE.pdf]: an export order's confirmation, read back, or its
// preview (offscreen: a PNG of every page).
#include "HostProcess.h"

#include <QDir>
#include <QRegularExpression>

namespace zelta::host::testing {
namespace {

// Has pdftotext write to standard output ("-") and returns what it printed. -layout keeps text
// that stands side by side on the page on one line, so the checks can match a label together with
// its value. If the tool does not start or needs more than 60 seconds, the expectation fails here
// and the text checks of the caller fail after it.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(OrderPrintCommand, BothLayoutsOfOrderOneAreWritten)
{
    QTemporaryDir dir;
    // The folder is new, so no database exists at this path before the first run; layout B then
    // works on the same path as layout A.
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    for (const char *layout : {"A", "B"}) {
        SCOPED_TRACE(layout);
        const QString pdf = dir.filePath(QStringLiteral("order-%1.pdf").arg(QLatin1String(layout)));
        const HostRun run = runHost({QStringLiteral("--db"), db, QStringLiteral("order-print"), QStringLiteral("1"),
                                     QStringLiteral("--layout"), QLatin1String(layout), QStringLiteral("--out"), pdf});
        // An assertion, not an expectation: without a PDF the text checks below would only add
        // noise. It also ends the loop, so a failure in A leaves B untried.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String("written to"))) << run.out.toStdString();
        const QString text = pdfText(pdf);
        // Amounts are expected in Brazilian notation, a dot between thousands and a comma before
        // the decimals: 25.000,000 is twenty-five thousand with three decimals.
        for (const char *expected : {"BRAZIL", "INCLUDED PRODUCTS", "FROZEN BONELESS BEEF STRIPLOIN", "25.000,000",
                                     "196.250,00", "Total of Advanced :", "SELLER", "BUYER"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        // The demo order fills every block: its brand, and the beneficiary's and the client's banks.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("BRAND +ZELTA MATRIZ")))) << text.toStdString();
        // Keeps everything after the first such heading, so a bank named earlier in the document
        // does not count. The heading must match the printed spelling letter for letter; if it is
        // missing, section gives an empty text and both bank checks fail.
        const QString bank = text.section(QStringLiteral("BENEFECIARY'S BANK:"), 1);
        EXPECT_TRUE(bank.contains(QLatin1String("BANCO DO BRASIL S.A. - NEW YORK BRANCH"))) << text.toStdString();
        EXPECT_TRUE(bank.contains(QLatin1String("EAST CHINA TRADE BANK - PUDONG BRANCH"))) << text.toStdString();
    }
}

TEST(OrderPrintCommand, WithoutAFileThePreviewShowsEveryPage)
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--screenshot"), shots,
                 QStringLiteral("order-print"), QStringLiteral("1")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("preview: 2 pages shown"))) << run.out.toStdString();
    // One picture per page is the least that must be there; further pictures of the same window do
    // no harm.
    EXPECT_GE(QDir(shots).entryList({QStringLiteral("*-F_Preview.png")}).size(), 2);
}

TEST(OrderPrintCommand, BadArgumentsSayWhatItNeeds)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    // In turn: no order number, --out without its value, an order that is not a number, and a
    // layout other than A or B.
    for (const QStringList &arguments : {QStringList{"order-print"}, QStringList{"order-print", "1", "--out"},
                                         QStringList{"order-print", "x", "--out", "a.pdf"},
                                         QStringList{"order-print", "1", "--layout", "C", "--out", "a.pdf"}}) {
        const HostRun run = runHost(QStringList{QStringLiteral("--db"), db} + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(" ORDER [--layout A|B] [--tech-sheets] [--out FILE.pdf]")))
            << run.err.toStdString();
    }
}

} // namespace
} // namespace zelta::host::testing
