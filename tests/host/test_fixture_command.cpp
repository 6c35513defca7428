// Every print fixture under tests/prints/fixtures runs through the real zelta-host against the real
// libzelta.so: `zelta-host print --fixture X.json --calls` must write exactly the call log of X.calls
// beside it (written by hand from the layout's tables), and exit 1 when that log ends the print with
// an ERROR line, else 0. Adding a case is adding such a pair of files; one test per pair.
#include "HostProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

// The build must define ZELTA_PRINT_FIXTURES as a string literal, since QStringLiteral takes its
// text at compile time. Stored fixtures and their expected logs are both found from this folder.
const QString FixtureFolder = QStringLiteral(ZELTA_PRINT_FIXTURES);

// The fixture files, relative to the folder, in name order.
std::vector<std::string> fixtureFiles()
{
    // Paths are kept relative to the folder because they become the test parameters and, through
    // testName(), the test names, which then don't depend on where the sources lie.
    QStringList files;
    QDirIterator it(FixtureFolder, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(FixtureFolder).relativeFilePath(it.next());
    // QDirIterator promises no order, so without the sort the tests could be registered in a
    // different order on another machine.
    files.sort();
    std::vector<std::string> names;
    for (const QString &file : files)
        names.push_back(file.toStdString());
    return names;
}

// Split keeps an empty last piece after a final newline, so "A\nB\n" would give three pieces;
// dropping that one leaves A and B. Only one is dropped, so an extra blank line at the end still
// counts as a difference, while a missing final newline does not. Empty text gives an empty list.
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
    QString text = QStringLiteral("the logs differ from line %1 (expected %2 lines, got %3)\n")
                       .arg(first + 1)
                       .arg(expected.size())
                       .arg(actual.size());
    // Each side has its own bounds check because the logs can differ in length; past the end of
    // the shorter one only the longer one's lines are shown.
    for (qsizetype i = first; i < first + 5; ++i) {
        if (i < expected.size())
            text += QStringLiteral("  expected: ") + expected[i] + u'\n';
        if (i < actual.size())
            text += QStringLiteral("  actual:   ") + actual[i] + u'\n';
    }
    return text.toStdString();
}

// The parameter is a fixture's path relative to FixtureFolder, as fixtureFiles() returns it. The
// class holds no state, so each test builds its own paths from GetParam().
class PrintFixture : public ::testing::TestWithParam<std::string>
{
};

TEST_P(PrintFixture, WritesTheExpectedCallLog)
{
    const QString fixture = QDir(FixtureFolder).filePath(QString::fromStdString(GetParam()));
    // Swaps the ending, so a/b.json is checked against a/b.calls in the same folder.
    const QString expectedFile = fixture.chopped(int(QStringLiteral(".json").size())) + QStringLiteral(".calls");
    QFile file(expectedFile);
    // A fixture without its log must stop here; going on would compare the output with an empty
    // list and hide the real cause.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "write the expected call log into " << expectedFile.toStdString();
    const QStringList expected = lines(QString::fromUtf8(file.readAll()));

    const HostRun run =
        runHost({QStringLiteral("print"), QStringLiteral("--fixture"), fixture, QStringLiteral("--calls")});
    const QStringList actual = lines(run.out);
    // The expected exit status is derived from the expected log, not stored separately: one line
    // starting with "ERROR " asks for status 1, no such line for status 0.
    const bool endsInError = expected.filter(QRegularExpression(QStringLiteral("^ERROR "))).size() == 1;
    EXPECT_EQ(run.exitCode, endsInError ? 1 : 0) << run.err.toStdString();
    // The lists are compared inside EXPECT_TRUE so that a failure prints the short extract from
    // difference() instead of both whole logs.
    EXPECT_TRUE(actual == expected) << difference(expected, actual) << run.err.toStdString();
}

// GoogleTest accepts only letters, digits and underscores here, and the names must be unique. The
// five characters of ".json" are cut and the rest is replaced:
// stand-alone/certificate-three-products-and-memo.json becomes
// stand_alone_certificate_three_products_and_memo. Two files whose paths differ only in replaced
// characters would therefore clash.
std::string testName(const ::testing::TestParamInfo<std::string> &info)
{
    return QString::fromStdString(info.param)
        .chopped(5)
        .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"))
        .toStdString();
}

// The folder is read when the test program registers its tests, not when it is compiled, so a new
// pair of files is picked up without a rebuild.
INSTANTIATE_TEST_SUITE_P(Files, PrintFixture, ::testing::ValuesIn(fixtureFiles()), testName);

// The stand-alone certificate fixture with three products, changed by `change`, in a file of `dir`.
QString certificateFixture(const QTemporaryDir &dir, const std::function<void(QJsonObject &)> &change)
{
    QFile stored(QDir(FixtureFolder).filePath(QStringLiteral("stand-alone/certificate-three-products-and-memo.json")));
    EXPECT_TRUE(stored.open(QIODevice::ReadOnly));
    QJsonObject fixture = QJsonDocument::fromJson(stored.readAll()).object();
    change(fixture);
    // The name is fixed and the file is truncated, so a second call with the same `dir` overwrites
    // the first fixture. Run the host on one before making the next.
    const QString path = dir.filePath(QStringLiteral("fixture.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(fixture).toJson());
    return path;
}

// The text is wrapped in an array because a bare value such as "x" or 5 may not be accepted as a
// whole document; element 0 is then the value itself. Text that doesn't parse gives an undefined
// value, and inserting that into an object removes the key instead of setting it.
QJsonValue json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

TEST(FixtureCommand, BadFixturesAreReportedWithTheirPathAndExitStatus2)
{
    const struct
    {
        const char *key;   // the key of the certificate fixture that is changed
        const char *value; // its new value, as JSON text
        const char *error; // what standard error says
    } cases[] = {
        {"exprot", R"("x")", "$.exprot: unknown key; the keys are description, export"},
        {"edits", R"({"Edit99": "X"})", "$.edits.Edit99: unknown control; the window's edits are Edit10, Edit11"},
        {"edits", R"({"Edit2": 5})", "$.edits.Edit2: expected a text, found a number"},
        {"checks", R"({"CheckBox1": true})", "$.checks.CheckBox1: unknown control; the window's checks are none"},
        {"datasets", R"({"Q_Relatorio": {"columns": ["A"], "rows": []}})",
         "$.datasets.Q_Relatorio: unknown dataset; the window's datasets are Q_Empresa, "
         "Q_Certificado_Avulsa"},
        {"datasets", R"({"Q_Certificado_Avulsa": {"columns": ["DESCRICAO", "PESO"], "rows": [["A"]]}})",
         "$.datasets.Q_Certificado_Avulsa.rows[0]: 1 values for 2 columns"},
        {"datasets", R"({"Q_Empresa": {"columns": ["D"], "types": {"D": "date"}, "rows": [["2024-13-01"]]}})",
         "$.datasets.Q_Empresa.rows[0][0]: bad date \"2024-13-01\""},
        {"datasets", R"({"Q_Empresa": {"columns": ["A B"], "rows": []}})",
         "$.datasets.Q_Empresa.columns[0]: \"A B\" is no column name"},
        {"today", R"("20/03/2024")", "$.today: bad date \"20/03/2024\": expected YYYY-MM-DD or YYYY-MM-DD HH:MM:SS"},
        {"times", R"({"Edit5": "25:00"})", "$.times.Edit5: bad time"},
        {"window", R"("TF_CertificadoInspecao")",
         "$.window: ex_impressao_certificado_sanitario_avulso_quintara prints on "
         "TF_CertificadoInspecaoAvulsa"},
        {"export", R"("ex_nao_existe")", "$.export: ex_nao_existe is no print export"},
        {"marked", R"([0])", "$.marked: TF_CertificadoInspecaoAvulsa has no order grid"},
        {"marked", R"([0, 0])", "$.marked[1]: row 0 is marked twice"},
        {"variables", R"({"NumeroDocumento": 1})",
         "$.variables.NumeroDocumento: unknown variable; the window's variables are none"},
        {"printer", R"({"TamanhoQteColunas": 0})",
         "$.printer.TamanhoQteColunas: expected a whole number from 1 to 999"},
        {"tables", R"({"ZELTA_VEN.NADA": {"columns": ["A"], "rows": [[1]]}})",
         "$.tables[\"ZELTA_VEN.NADA\"]: the schema has no table"},
        {"after", R"(["UPDATE ZELTA_VEN.PRODUTO SET CODIGO_PRODUTO = 1"])",
         "$.after[0]: only a SELECT may run after the print"},
    };
    const QTemporaryDir dir;
    for (const auto &c : cases) {
        // All cases share the same checks below, so the trace is what tells which case failed.
        SCOPED_TRACE(c.error);
        // insert() replaces a key that exists and adds one that doesn't: "exprot" is added beside
        // the fixture's own keys, which is what makes it an unknown key.
        const QString fixture =
            certificateFixture(dir, [&c](QJsonObject &object) { object.insert(QLatin1String(c.key), json(c.value)); });
        const HostRun run =
            runHost({QStringLiteral("print"), QStringLiteral("--fixture"), fixture, QStringLiteral("--calls")});
        // Status 2 marks a fixture that was refused, as opposed to status 1 for a print whose log
        // holds an ERROR line. Standard output must stay empty, so no part of a log may appear
        // before the refusal.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.error))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }

    QFile broken(dir.filePath(QStringLiteral("broken.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\n  \"edits\": {\"Edit2\": \"A\",}\n}\n");
    // Closing flushes the buffered text; otherwise the host could read an empty file.
    broken.close();
    const HostRun run =
        runHost({QStringLiteral("print"), QStringLiteral("--fixture"), broken.fileName(), QStringLiteral("--calls")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QLatin1String("broken.json: $: no JSON: "))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("at line 2"))) << run.err.toStdString();
}

// The call log records the writes as the print called them; the pages hold what the printer's
// geometry lets through.
TEST(FixtureCommand, PrinterGeometryClipsThePagesButNotTheCallLog)
{
    const QTemporaryDir dir;
    const QString fixture = certificateFixture(dir, [](QJsonObject &object) {
        // The page is limited to 100 columns and 30 lines. CAIXAS is written at column 110, so it
        // must appear in the log (C110) but not on the page.
        object.insert(QStringLiteral("printer"), json(R"({"TamanhoQteColunas": 100, "TamanhoQteLinhas": 30})"));
    });
    const QString text = dir.filePath(QStringLiteral("pages.txt"));
    const HostRun run = runHost({QStringLiteral("print"), QStringLiteral("--fixture"), fixture,
                                 QStringLiteral("--calls"), QStringLiteral("--out"), text});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QLatin1String("P1 L11 C110 S64 \"CAIXAS\""))) << run.out.toStdString();
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pages = QString::fromUtf8(file.readAll());
    // A text that does fit is checked too, since the two absences below would also hold for an
    // empty page.
    EXPECT_TRUE(pages.contains(QLatin1String("CARNE BOVINA DESOSSADA CONGELADA")));
    EXPECT_FALSE(pages.contains(QLatin1String("CAIXAS")));
    EXPECT_FALSE(pages.contains(QLatin1String("TAMBORES")));
}

// The texts of a call log's writes, as written on the page.
QStringList writtenTexts(const QStringList &log)
{
    // The greedy group runs to the last quote of the line, so doubled quotes inside the text stay
    // in the capture and are halved afterwards: "A ""B""" gives A "B". Lines of another shape,
    // such as ERROR lines, are skipped.
    static const QRegularExpression write(QStringLiteral("^P\\d+ L\\d+ C\\d+ S\\d+ \"(.*)\"$"));
    QStringList texts;
    for (const QString &line : log)
        if (const QRegularExpressionMatch match = write.match(line); match.hasMatch())
            texts << match.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
    return texts;
}

TEST(FixtureCommand, PdfHoldsTheTextsOfTheCallLog)
{
    const QTemporaryDir dir;
    const QString fixture =
        QDir(FixtureFolder).filePath(QStringLiteral("stand-alone/certificate-three-products-and-memo.json"));
    const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
    const HostRun run =
        runHost({QStringLiteral("print"), QStringLiteral("--fixture"), fixture, QStringLiteral("--out"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("1 page(s) written to"))) << run.err.toStdString();

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // This also fails if pdftotext is not installed, because a process that never started cannot
    // finish.
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    // Runs of blanks are compared as one: the PDF's text keeps the words, not every blank.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    QFile expected(fixture.chopped(5) + QStringLiteral(".calls"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QStringList texts = writtenTexts(lines(QString::fromUtf8(expected.readAll())));
    // The fixed count guards the loop below: if the pattern stopped matching, the list would be
    // empty and the loop would pass without checking anything. It has to be updated when the
    // fixture's log gains or loses a write.
    EXPECT_EQ(texts.size(), 38);
    // Only the presence of each text is checked, not its position, order or number of occurrences.
    for (const QString &written : texts)
        EXPECT_TRUE(text.contains(written.simplified())) << written.toStdString();
}

// A call log written to a file holds the printed texts: like the pages, it is readable by its owner
// only, and it is the log that the command would print.
TEST(FixtureCommand, CallLogFileIsPrivateAndHoldsTheLog)
{
    const QTemporaryDir dir;
    const QString fixture =
        QDir(FixtureFolder).filePath(QStringLiteral("stand-alone/certificate-three-products-and-memo.json"));
    const QString log = dir.filePath(QStringLiteral("x.calls"));
    const HostRun run =
        runHost({QStringLiteral("print"), QStringLiteral("--fixture"), fixture, QStringLiteral("--out"), log});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String("call log written to"))) << run.err.toStdString();
    // Qt reports the current user's rights in separate ReadUser and WriteUser bits besides the
    // owner's. They are masked out so that the comparison covers owner, group and others, and any
    // right for the latter two makes it fail.
    EXPECT_EQ(QFileInfo(log).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    QFile written(log);
    QFile expected(fixture.chopped(5) + QStringLiteral(".calls"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    // Both sides go through lines(), so a difference in the final newline alone is not reported.
    EXPECT_EQ(lines(QString::fromUtf8(written.readAll())), lines(QString::fromUtf8(expected.readAll())));
}

TEST(FixtureCommand, WithoutCallsOrOutThePagesGoToStandardOutputAsText)
{
    const QString fixture =
        QDir(FixtureFolder).filePath(QStringLiteral("stand-alone/guide-fifteen-products-and-memo.json"));
    const HostRun run = runHost({QStringLiteral("print"), QStringLiteral("--fixture"), fixture});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The form feed stands between pages, not after each one, so one of them means two pages.
    EXPECT_EQ(run.out.count(u'\f'), 1); // two pages
    EXPECT_EQ(run.out.count(QLatin1String("CARIMBO OFICIAL")), 2);
    EXPECT_FALSE(run.out.contains(QLatin1String("END 2 pages")));
}

} // namespace
