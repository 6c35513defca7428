// What zelta-host refuses, and what it does when a file it writes cannot be written: a clear message, a
// non-zero exit status, and nothing written or marked.
#include "HostProcess.h"
#include "platform/db/Session.h"
#include "tests/support/SmallFilesystem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {

using zelta::host::testing::HostRun;

// This export is used for the argument checks and for writing both a PDF and a text file. The
// compact one below also marks lots in the database, which is what the cases on failed writes
// need.
const QString Avulso = QStringLiteral("ex_impressao_certificado_sanitario_avulso_quintara");
const QString Compact = QStringLiteral("ex_impressao_certificado_sanitario_vendral");
// The path climbs out of the test data folder to the print fixtures. The file has to contain the
// quoted word today, because the NUL case below is made by replacing it.
const QString FixtureFile = QStringLiteral(ZELTA_TEST_DATA "/../prints/fixtures/stand-alone/guide-from-tables.json");

// A file that cannot be opened gives the same empty array as an empty file. Comparing the result
// with content that is not empty therefore also shows that the file is still there.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. The assertion can leave only this helper, so after a failed
// open the calling test records the failure and runs on. The content is flushed when the file
// object goes out of scope, before the host is started on it.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Shares one temporary folder and one demo database among the cases, so that the database is
// created once. Cases that need a damaged or read-only database work on a file of their own and
// leave the shared one as it is.
class CommandFailures : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The folder has to exist before the first run, because the database path is built from
        // it.
        directory = std::make_unique<QTemporaryDir>();
        const HostRun run = host({QStringLiteral("session")}); // creates the demo database the cases share
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
    // Removes the folder with everything the cases left in it, when the last case has run rather
    // than at program exit.
    static void TearDownTestSuite() { directory.reset(); }

    static QString path(const QString &name) { return directory->filePath(name); }
    static QString database() { return path(QStringLiteral("demo.db")); }

    // Puts the database option in front, so that a case lists just its own options and command.
    static HostRun host(const QStringList &args)
    {
        return zelta::host::testing::runHost(QStringList{QStringLiteral("--db"), database()} + args);
    }

    // Counts in the test's own process, through a session opened anew for each call, so it reads
    // what a finished host run left in the database. Zero means that no lot carries the document
    // number.
    static qint64 markedLots(int documentNumber)
    {
        return zelta::db::Session::open(database())
            ->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.LOTE_ENTRADA WHERE NUMERO_DOCUMENTO = :N"),
                          {{QStringLiteral("N"), documentNumber}})
            .toInteger();
    }

    static inline std::unique_ptr<QTemporaryDir> directory;
};

// Checks the two ways of refusing. Exit status 1 is for a well-formed command whose order does not
// exist, and 2 is for a command line, script or fixture that is not accepted. For example,
// order-print 999999 gives 1, while order-print 1 2 gives 2 because of the extra argument.
TEST_F(CommandFailures, BadCommandLinesAreRefusedWithNothingWritten)
{
    // The cases share this output path and none may create it. A file left by one case would also
    // fail the ones after it, so the first failure reported is the one to look at.
    const QString never = path(QStringLiteral("never.pdf"));
    const QString emptyScript = path(QStringLiteral("empty.play"));
    writeFile(emptyScript, "# nothing but a comment\n\n");
    const QString nulScript = path(QStringLiteral("nul.play"));
    writeFile(nulScript,
              QByteArray("window F_Clientes\nexpect sql \"SELECT 1 FROM DUAL") + '\0' + QByteArray("\" 1\n"));
    const QString longTimeout = path(QStringLiteral("timeout.play"));
    // The number is far above the limit of 3600 and also too large for a 32-bit integer, so it
    // must be refused as it was typed and not after wrapping round.
    writeFile(longTimeout, "timeout 99999999999\n");
    const QString nulFixture = path(QStringLiteral("nul.json"));
    // The length is given because the text would otherwise end at the NUL. It counts two quotes,
    // the five letters of today and the NUL, which makes 8 bytes.
    writeFile(nulFixture, readFile(FixtureFile).replace("\"today\"", QByteArray("\"today\0\"", 8)));
    const struct
    {
        QStringList args;
        int exitCode;
        // A part of the expected error output, not the whole of it. Some rows stop before the
        // details, as the NUL fixture does before its line number.
        QString message;
    } cases[] = {
        {{"order-print", "999999", "--out", never}, 1, "Ordem de venda 999999 não encontrada."},
        {{"order-print", "999999"}, 1, "Ordem de venda 999999 não encontrada."},
        {{"print", Avulso, "--copies", "0", "--out", never}, 2, "--copies takes a number from 1 to 99, not \"0\""},
        {{"print", Avulso, "--copies", "1000000", "--out", never}, 2, "--copies takes a number from 1 to 99"},
        {{"error", "abc"}, 2, "error takes an Oracle error number from 1 to 99999, not \"abc\""},
        {{"error", "0"}, 2, "error takes an Oracle error number"},
        {{"movements", "--from", "01/06/2024", "--to", "01/03/2024"}, 2, "--from 01/06/2024 is after --to 01/03/2024"},
        // An argument no command takes, an unknown or repeated option, a value missing.
        {{"session", "extra"}, 2, "zelta-host session: unexpected argument \"extra\""},
        {{"demo", "extra"}, 2, "unexpected argument \"extra\""},
        {{"exports", "extra"}, 2, "unexpected argument \"extra\""},
        {{"list-prints", "extra"}, 2, "unexpected argument \"extra\""},
        {{"demo-list", "extra"}, 2, "unexpected argument \"extra\""},
        {{"orders", "--modeless", "extra"}, 2, "unexpected argument \"extra\""},
        {{"movements", "--from", "01/03/2024", "extra"}, 2, "unexpected argument \"extra\""},
        {{"purchases", "--walk", "extra"}, 2, "unexpected argument \"extra\""},
        {{"listing", "--out", never, "extra"}, 2, "unexpected argument \"extra\""},
        {{"order-print", "1", "2", "--out", never}, 2, "unexpected argument \"2\""},
        {{"print", Avulso, "extra", "--out", never}, 2, "unexpected argument \"extra\""},
        {{"print-window", Avulso, "extra"}, 2, "unexpected argument \"extra\""},
        {{"session", "--bogus"}, 2, "unknown option --bogus"},
        {{"listing", "--out", never, "--out", never}, 2, "--out is given twice"},
        {{"order-print", "1", "--out"}, 2, "--out needs a value"},
        // Scripts and fixtures that are no text, or say nothing.
        {{"--play", emptyScript, "demo-list"}, 2, emptyScript + " has no steps"},
        {{"--play", nulScript, "demo-list"}, 2, nulScript + ", line 2: a NUL character: a script is text"},
        {{"--play", longTimeout, "session"}, 2, "the timeout is a number of seconds up to 3600, not \"99999999999\""},
        {{"print", "--fixture", nulFixture, "--out", never}, 2, "$: a NUL byte at line "},
    };
    for (const auto &c : cases) {
        const HostRun run = host(c.args);
        // The joined arguments name the case in a failure, since the rows have no names of their
        // own.
        const std::string line = c.args.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << line << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << line << "\n" << run.err.toStdString();
        // Looked at after each run, including those that give no output option, so a stray file is
        // noticed at the case that made it.
        EXPECT_FALSE(QFile::exists(never)) << line;
    }
}

TEST_F(CommandFailures, AFileThatIsNoWholeDatabaseIsNamedAndLeftAsItIs)
{
    // The whole database is held in memory, so that its first half can serve as the truncated
    // file. That half keeps the true beginning of a database, so it has to be told apart from a
    // file that never was one.
    const QByteArray demo = readFile(database());
    const struct
    {
        const char *name;
        QByteArray content;
        const char *message;
    } cases[] = {
        {"empty.db", {}, ": an empty file, no database"},
        {"text.db", "just some text, long enough to be read as the header of a database file\n", ": not a database"},
        {"truncated.db", demo.left(demo.size() / 2), ": a truncated database: "},
    };
    for (const auto &c : cases) {
        const QString file = path(QLatin1String(c.name));
        writeFile(file, c.content);
        // Calls the runner directly, because the fixture's helper would pass the shared database
        // instead of this file.
        const HostRun run = zelta::host::testing::runHost({QStringLiteral("--db"), file, QStringLiteral("session")});
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.err.contains(file + QLatin1String(c.message))) << run.err.toStdString();
        // A damaged file must be reported as what it is, and not be mistaken for a database that
        // an older build made.
        EXPECT_FALSE(run.err.contains(QLatin1String("older build"))) << run.err.toStdString();
        // The host creates a demo database where there is none, so this proves that it did not put
        // one in place of the file, not even of the empty one.
        EXPECT_EQ(readFile(file), c.content) << c.name;
    }
}

// Lets each kind of output fail for lack of space: PDF, text, calls, screenshots and the purchase
// walk. Each run must name the file and the cause, claim no success, and leave both the old
// content and the list of files as they were.
TEST_F(CommandFailures, AnOutputOnAFullDiskIsReportedAndTheTargetKept)
{
    const zelta::testing::SmallFilesystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "a small filesystem cannot be mounted here (needs root)";
    const QByteArray old("what was there before");
    const struct
    {
        QStringList args;
        QString target;       // a file already there, which the failed write must keep
        QString written = {}; // the file the run tries to write, when not the target
    } cases[] = {
        {{"print", Avulso, "--out", disk.path("avulso.pdf")}, disk.path("avulso.pdf")},
        {{"print", Avulso, "--out", disk.path("avulso.txt")}, disk.path("avulso.txt")},
        {{"print", Compact, "--doc-number", "78", "--out", disk.path("compact.pdf")}, disk.path("compact.pdf")},
        {{"print", "--fixture", FixtureFile, "--out", disk.path("guide.calls")}, disk.path("guide.calls")},
        {{"order-print", "1", "--out", disk.path("order.pdf")}, disk.path("order.pdf")},
        {{"listing", "--out", disk.path("listing.pdf")}, disk.path("listing.pdf")},
        // Screenshots are numbered after the pictures already there.
        {{"--screenshot", disk.folder(), "print-window"},
         disk.path("001-F_CertificadoInspecao.png"),
         disk.path("002-F_CertificadoInspecao.png")},
        {{"purchases", "--walk", "--out", disk.folder()}, disk.path("ORDEM_COMPRA.PDF")},
    };
    // The old files are put there before the disk is filled, as there would be no room for them
    // afterwards.
    for (const auto &c : cases)
        disk.keep(QFileInfo(c.target).fileName(), old);
    disk.fill();
    // Taken once the disk is full, so that what fills it is part of the list. Hidden files are
    // included, so a temporary file left behind by a failed write shows up as a difference.
    const QStringList before = QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden);
    for (const auto &c : cases) {
        const HostRun run = host(c.args);
        const std::string line = c.args.join(u' ').toStdString();
        EXPECT_EQ(run.exitCode, 1) << line << "\n" << run.err.toStdString();
        // For screenshots the two differ: 001 is already there, so the run tries to write 002, and
        // 001 is the file that must keep its content.
        const QString written = c.written.isEmpty() ? c.target : c.written;
        EXPECT_TRUE(run.err.contains(QStringLiteral("cannot write %1: No space left on device").arg(written)))
            << line << "\n"
            << run.err.toStdString();
        // The run must not announce a file on this disk as written and then fail.
        EXPECT_FALSE(run.out.contains(QLatin1String("written to ") + disk.folder())) << line << "\n"
                                                                                     << run.out.toStdString();
        EXPECT_EQ(readFile(c.target), old) << line;
        EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), before) << line;
    }
    // The compact case above prints document 78. The shared database is not on the full disk, so
    // marking its lots would have been possible, and zero shows that the failed write held it
    // back.
    EXPECT_EQ(markedLots(78), 0) << "the lots of a print whose pages were not written stay unmarked";
}

TEST_F(CommandFailures, ADatabaseOnAReadOnlyFilesystemServesTheCommandsThatOnlyRead)
{
    // The size is given here because a whole copy of the demo database has to fit.
    const zelta::testing::SmallFilesystem disk("128m");
    if (!disk.isMounted())
        GTEST_SKIP() << "a small filesystem cannot be mounted here (needs root)";
    const QString db = disk.path(QStringLiteral("demo.db"));
    ASSERT_TRUE(QFile::copy(database(), db));
    // Has to follow the copy, which needs the disk writable.
    ASSERT_TRUE(disk.makeReadOnly());
    const auto onCopy = [&db](const QStringList &args) {
        return zelta::host::testing::runHost(QStringList{QStringLiteral("--db"), db} + args);
    };

    const HostRun session = onCopy({QStringLiteral("session")});
    EXPECT_EQ(session.exitCode, 0) << session.err.toStdString();
    EXPECT_TRUE(session.out.contains(QLatin1String("session handed over to the library (DBSync)")));
    // This print marks its lots in the database, so unlike the session command it has to write,
    // and it must end with an error.
    const HostRun print = onCopy({QStringLiteral("print"), Compact});
    EXPECT_EQ(print.exitCode, 1);
    EXPECT_TRUE(print.err.contains(QLatin1String("readonly"))) << print.err.toStdString();
}

// A full temporary folder leaves no room for the offscreen screen's settings: the host says so and runs on
// Qt's own screen instead of stopping.
TEST_F(CommandFailures, AFullTemporaryFolderLeavesTheHostOnQtsOwnScreen)
{
    const zelta::testing::SmallFilesystem disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "a small filesystem cannot be mounted here (needs root)";
    disk.fill();
    // The process is set up by hand, because the shared runner has no way to change a single
    // variable of the environment.
    QProcess process;
    QProcessEnvironment env = zelta::host::testing::programEnvironment(zelta::host::testing::DemoPassword);
    // Set for the host alone. The test's own temporary folders, among them the one with the server
    // settings, stay where there is room.
    env.insert(QStringLiteral("TMPDIR"), disk.folder());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ZELTA_BIN_DIR "/zelta-host"),
                  {QStringLiteral("--db"), database(), QStringLiteral("session")});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QLatin1String("zelta-host: cannot write the screen settings (") + disk.folder()))
        << err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(QLatin1String("(DBSync)")));
}

// Needs neither the fixture nor a database: listing the prints is enough to produce output, and
// the device refuses it. The failed write has to turn the exit status into 1, so that a caller who
// redirects the output learns that it is incomplete.
TEST(CommandOutput, StandardOutputThatCannotBeWrittenFailsTheRun)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(ZELTA_BIN_DIR));
    process.setProcessEnvironment(env);
    // Has to be set before the process starts, as the redirection is made at the start.
    process.setStandardOutputFile(QStringLiteral("/dev/full")); // every write: "No space left on device"
    process.start(QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), {QStringLiteral("list-prints")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    // The stream keeps the mark of a failed write, not always its cause.
    EXPECT_TRUE(process.readAllStandardError().contains("zelta-host: cannot write standard output: "));
}

} // namespace
