// Every print fixture under tests/prints/fixtures runs through the real zelta-host against the real
// libzelta.so: `zelta-host print --fixture X.json --calls` must write exactly the call log of X.calls
// beside it (written by hand from the layout's tables), and exit 1 when that log ends the print with
// an ERROR line, else 0. Adding a case is adding such a pair of files; one test per pair.
#include "HostProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

const QString FixtureFolder = QStringLiteral(ZELTA_PRINT_FIXTURES);

// The fixture files, relative to the folder, in name order.
std::vector<std::string> fixtureFiles()
{
    QStringList files;
    QDirIterator it(FixtureFolder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(FixtureFolder).relativeFilePath(it.next());
    files.sort();
    std::vector<std::string> names;
    for (const QString &file : files)
        names.push_back(file.toStdString());
    return names;
}

QStringList lines(const QString &text)
{
    QStringList result = text.split(u'\n');
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// Where the logs part: the first differing line with a few lines of each side after it.
std::string difference(const QStringList &expected, const QStringList &actual)
{
    qsizetype first = 0;
    while (first < expected.size() && first < actual.size() && expected[first] == actual[first])
        ++first;
    QString text = QStringLiteral("the logs differ from line %1 (expected %2 lines, got %3)\n").arg(first + 1).arg(expected.size()).arg(actual.size());
    for (qsizetype i = first; i < first + 5; ++i) {
        if (i < expected.size())
            text += QStringLiteral("  expected: ") + expected[i] + u'\n';
        if (i < actual.size())
            text += QStringLiteral("  actual:   ") + actual[i] + u'\n';
    }
    return text.toStdString();
}

class PrintFixture : public ::testing::TestWithParam<std::string>
{
};

TEST_P(PrintFixture, WritesTheExpectedCallLog)
{
    const QString fixture = QDir(FixtureFolder).filePath(QString::fromStdString(GetParam()));
    const QString expectedFile = fixture.chopped(int(QStringLiteral(".json").size())) + QStringLiteral(".calls");
    QFile file(expectedFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "write the expected call log into " << expectedFile.toStdString();
    const QStringList expected = lines(QString::fromUtf8(file.readAll()));

    const HostRun run = runHost({QStringLiteral("print"), QStringLiteral("--fixture"), fixture, QStringLiteral("--calls")});
    const QStringList actual = lines(run.out);
    const bool endsInError = expected.filter(QRegularExpression(QStringLiteral("^ERROR "))).size() == 1;
    EXPECT_EQ(run.exitCode, endsInError ? 1 : 0) << run.err.toStdString();
    EXPECT_TRUE(actual == expected) << difference(expected, actual) << run.err.toStdString();
}

std::string testName(const ::testing::TestParamInfo<std::string> &info)
{
    return QString::fromStdString(info.param).chopped(5).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, PrintFixture, ::testing::ValuesIn(fixtureFiles()), testName);

} // namespace
