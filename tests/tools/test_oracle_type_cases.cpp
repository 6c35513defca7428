// The table of Oracle's data type rules (tests/data/oracle_types/cases.txt) through the real
// zelta-sql run, with the installation's NLS settings and with Oracle's defaults.
#include "ZeltaSqlFixture.h"

#include <QRegularExpression>

#include <vector>

namespace {

using zelta::sqltool::testing::ToolRun;
using zelta::sqltool::testing::ZeltaSql;

// Put in front of a case's script for the "session" mode; the "default" mode runs the script
// without it.
const QString kSetNls = QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;\n/\n");

struct TypeCase
{
    QString id;
    QStringList binds;                   // NAME=VALUE
    QString script;                      // statements separated by "/" lines
    // The key "both" is used too: the test falls back to it for a mode that has no entry of its
    // own.
    QMap<QString, QStringList> expected; // "session" / "default" -> output lines or {"ORA-nnnnn"}
};

// Reads the cases line by line. "== id" opens a case, "bind NAME=VALUE" and statement lines
// follow, and "-> mode" turns the lines after it into expected output until the next "-> " or "==
// " line.
std::vector<TypeCase> readCases(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    std::vector<TypeCase> cases;
    QString mode; // the expectation being read, empty while reading statements
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(QLatin1String("== "))) {
            cases.push_back({line.mid(3).trimmed(), {}, {}, {}});
            mode.clear();
        } else if (cases.empty() || (mode.isEmpty() && (line.startsWith(QLatin1String("--")) || line.isEmpty()))) {
            // Text before the first case is skipped, as are comments and blank lines among
            // statements. Once an expectation is open, a line starting with "--" counts as output.
            continue;
        } else if (line.startsWith(QLatin1String("-> "))) {
            mode = line.mid(3).trimmed();
            // The bare subscript inserts an empty list, so a mode that expects no output differs
            // from a mode that is not listed.
            cases.back().expected[mode];
        } else if (!mode.isEmpty()) {
            // Blank lines are dropped here just as outcome() drops them from the tool's output, so
            // both sides stay comparable.
            if (!line.isEmpty())
                cases.back().expected[mode] << line;
        } else if (line.startsWith(QLatin1String("bind "))) {
            cases.back().binds << line.mid(5);
        } else {
            cases.back().script += line + u'\n';
        }
    }
    return cases;
}

class OracleTypeCases : public ZeltaSql
{
protected:
    // What a case gives in one mode: the output rows with "|" between columns, or the ORA- code.
    QStringList outcome(const QString &prepared, const TypeCase &c, bool sessionNls, int index)
    {
        const QString db = path(QStringLiteral("case%1.db").arg(index));
        // QFile::copy does not overwrite, and the second mode of a case comes back with the same
        // index and therefore the same file name.
        QFile::remove(db);
        EXPECT_TRUE(QFile::copy(prepared, db));
        QStringList options;
        for (const QString &bind : c.binds)
            options << QStringLiteral("--bind") << bind;
        const QString script = (sessionNls ? kSetNls : QString()) + c.script;
        const ToolRun result = runScript(db, script.toUtf8(), options);
        if (result.exitCode != 0) {
            // Only the first code is kept, so cases need not repeat message texts. An error
            // without a code is returned whole and shows up in the failed comparison.
            const QRegularExpressionMatch error = QRegularExpression(QStringLiteral("ORA-\\d{5}")).match(result.err);
            return {error.hasMatch() ? error.captured() : result.err.trimmed()};
        }
        QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
        for (QString &line : lines)
            line.replace(u'\t', u'|');
        return lines;
    }
};

TEST_F(OracleTypeCases, GiveOraclesAnswersWithTheSessionsNlsAndWithOraclesDefaults)
{
    const std::vector<TypeCase> cases = readCases(QStringLiteral(ZELTA_TEST_DATA "/oracle_types/cases.txt"));
    // The first case must be the setup: its script prepares the database that the other cases
    // copy, so the loop below starts at 1.
    ASSERT_GT(cases.size(), 1u);
    ASSERT_EQ(cases.front().id, QStringLiteral("setup"));
    const QString prepared = initDatabase();
    const ToolRun setup = runScript(prepared, cases.front().script.toUtf8());
    ASSERT_EQ(setup.exitCode, 0) << setup.err.toStdString();

    for (std::size_t i = 1; i < cases.size(); ++i) {
        const TypeCase &c = cases[i];
        ASSERT_FALSE(c.expected.isEmpty()) << c.id.toStdString() << " expects nothing";
        for (const bool sessionNls : {true, false}) {
            const QString mode = sessionNls ? QStringLiteral("session") : QStringLiteral("default");
            // An entry for the mode itself wins over "both". With neither present the mode is
            // skipped.
            const QStringList expected = c.expected.value(mode, c.expected.value(QStringLiteral("both")));
            if (!c.expected.contains(mode) && !c.expected.contains(QStringLiteral("both")))
                continue;
            EXPECT_EQ(outcome(prepared, c, sessionNls, int(i)).join(u'\n').toStdString(),
                      expected.join(u'\n').toStdString())
                << c.id.toStdString() << " (" << mode.toStdString() << ")";
        }
    }
}

} // namespace
