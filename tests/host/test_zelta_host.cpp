// Runs the real zelta-host against the real libzelta.so, as a user would.
#include "HostProcess.h"
#include "appdb/DatabaseStamp.h"
#include "platform/db/Session.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zelta::host::testing::copyHostInto;
using zelta::host::testing::DemoPassword;
using zelta::host::testing::HostRun;
using zelta::host::testing::runHost;

// Help is a successful run: exit code 0 and the text on standard output, unlike the usage shown
// for a bad command line, which goes to standard error with code 2.
TEST(ZeltaHost, HelpListsEveryCommand)
{
    const HostRun run = runHost({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    for (const char *word : {"--db", "--screenshot", "--user", "--company", "--language", "--play", "ZELTA_PASSWORD",
                             "demo", "session", "error", "exports"})
        EXPECT_TRUE(run.out.contains(QLatin1String(word))) << word;
}

TEST(ZeltaHost, BadCommandLinesFailWithUsage)
{
    // One case each for an unknown command, an option without its value and an unknown option.
    for (const QStringList &args : {QStringList{"nonsense"}, QStringList{"--db"}, QStringList{"--bogus"}}) {
        const HostRun run = runHost(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("Usage:"))) << run.err.toStdString();
    }
}

TEST(ZeltaHost, CompaniesAndLanguagesTheProgramDoesNotKnowAreRefused)
{
    // One directory serves all cases, so they name the same database path.
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    const struct
    {
        QStringList options;
        // Expected part of the error text. The values abc, 0 and 1.5 fail as company codes in
        // themselves, while 999 is well formed and is refused because the database has no such
        // company.
        const char *message;
    } cases[] = {
        {{"--company", "abc"}, "--company takes a company code"},
        {{"--company", "0"}, "--company takes a company code"},
        {{"--company", "1.5"}, "--company takes a company code"},
        {{"--language", "99"}, "--language takes 1 (Portuguese), 2 (Spanish) or 3 (English)"},
        {{"--language", ""}, "--language takes"},
        {{"--company", "999"}, "--company 999: no such company in"},
    };
    for (const auto &c : cases) {
        // The options under test stand between --db and the command, so session would run if they
        // were accepted.
        const HostRun run = runHost(QStringList{QStringLiteral("--db"), db} + c.options + QStringList{"session"});
        EXPECT_EQ(run.exitCode, 2) << c.options.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        EXPECT_FALSE(run.out.contains(QLatin1String("DBSync"))) << "refused before the library takes the session";
    }
}

TEST(ZeltaHost, ResolvesTheSessionExports)
{
    const HostRun run = runHost({QStringLiteral("exports")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The blanks after "ok" belong to the match, so a change to the column width of the listing
    // breaks these three checks.
    EXPECT_TRUE(run.out.contains(QLatin1String("ok       DBSync")));
    EXPECT_TRUE(run.out.contains(QLatin1String("ok       LibExit")));
    EXPECT_TRUE(run.out.contains(QLatin1String("ok       ZeltaSessionReport")));
}

// One framework per process: the host reaches the framework through libzelta.so and holds none of it.
TEST(ZeltaHost, HoldsNoCopyOfTheFramework)
{
    QProcess nm;
    // The -C option demangles the names; without it the namespaces searched for below would not
    // appear in their C++ spelling. nm lists undefined symbols too, so even a direct link
    // reference into the framework would be found.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-C"), QStringLiteral(ZELTA_BIN_DIR "/zelta-host")});
    ASSERT_TRUE(nm.waitForFinished(60000));
    const QString symbols = QString::fromUtf8(nm.readAllStandardOutput());
    // Guards the checks below: an empty listing, say from a stripped binary, would otherwise pass
    // them all.
    ASSERT_TRUE(symbols.contains(QLatin1String("zelta::host::"))); // the listing is the host's
    for (const char *frameworkNamespace :
         {"zelta::windows::", "zelta::session::", "zelta::prints::", "zelta::library::"})
        EXPECT_FALSE(symbols.contains(QLatin1String(frameworkNamespace))) << frameworkNamespace;
}

// Runs the whole demo tour once and checks what it prints and which files it leaves. In the
// permission check the User bits are masked out because Qt reports them for the current user in
// addition to the Owner bits; what remains must be exactly read and write for the owner.
TEST(ZeltaHost, DemoCreatesTheDatabaseAndHandsTheSessionOver)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("demo.db"));
    const HostRun run = runHost({QStringLiteral("--db"), db, QStringLiteral("demo")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(db));
    EXPECT_TRUE(run.err.contains(QLatin1String("no display: running offscreen"))) << run.err.toStdString();
    for (const char *line : {"session handed over to the library (DBSync)", "USER NAME=ZELTA", "PASSWORD=<hidden>",
                             "window F_Erro (Mensagem) shown", "library released (LibExit)"})
        EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line << "\n" << run.out.toStdString();
    // No --screenshot is given here, so the pictures are expected in a screenshots folder beside
    // the database.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("screenshots/001-F_Erro.png"))));
    // The rest of the tour: the client list, its listing and the plant prints, written beside the database.
    EXPECT_TRUE(run.out.contains(QLatin1String("demo client list: ")));
    // QFileInfo gives size 0 for a file that does not exist, so the one comparison catches both
    // missing and empty files.
    for (const char *file : {"demo-listing.pdf", "demo-certificate.pdf", "demo-guide-classic.pdf",
                             "demo-certificate-compact.pdf", "demo-certificate-inline.pdf"})
        EXPECT_GT(QFileInfo(dir.filePath(QLatin1String(file))).size(), 0) << file;
    // What holds the user's data is readable by its owner only.
    for (const char *file : {"demo.db", "screenshots/001-F_Erro.png", "demo-listing.pdf", "demo-certificate.pdf"})
        EXPECT_EQ(QFileInfo(dir.filePath(QLatin1String(file))).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner)
            << file;
}

// SHA-256 over the whole file. If the file cannot be opened, the EXPECT marks the test as failed
// and the hash is that of no data, so equal results mean something only when both files were
// readable.
QByteArray checksum(const QString &file)
{
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256);
}

// What an older build left: a database without this build's stamp.
constexpr const char *OutdatingChanges[] = {"UPDATE ZELTA.SERVIDOR_CARIMBO SET CARIMBO = 'older-build'",
                                            "DELETE FROM ZELTA.SERVIDOR_CARIMBO"};

// Covers the path the host picks when no --db is given. A first run creates the database, a second
// uses it unchanged, then each outdating change must lead to the old file being renamed and a new
// one made in its place.
TEST(ZeltaHost, AnOutdatedDemoDatabaseAtTheDefaultPathIsKeptAsideAndMadeAnew)
{
    QTemporaryDir data;
    const QByteArray userData = qgetenv("XDG_DATA_HOME");
    // Puts the variable back on every way out, including the early return of a failed ASSERT. The
    // guard refers to userData, which therefore has to be declared before it.
    const auto restore = qScopeGuard([&userData] { qputenv("XDG_DATA_HOME", userData); });
    // Has to be set before the first run, so that the host works below the temporary folder and
    // not on the user's own data.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const QDir folder(data.filePath(QStringLiteral("zelta")));
    const QString db = folder.filePath(QStringLiteral("demo.db"));

    const HostRun made = runHost({QStringLiteral("session")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.contains(QStringLiteral("creating the demo database ") + db)) << made.out.toStdString();
    const HostRun kept = runHost({QStringLiteral("session")});
    EXPECT_FALSE(kept.out.contains(QLatin1String("older build"))) << "a database of this build is used as it is";

    // The suffix is eight digits, a dash and six digits, a time down to the second.
    static const QRegularExpression keptName(QStringLiteral("^demo\\.db\\.old-\\d{8}-\\d{6}$"));
    // The first change leaves a stamp with another value, the second leaves no stamp at all. Each
    // round starts from the current database that the run before it made.
    for (const char *change : OutdatingChanges) {
        // The session is not kept past this statement, so the test holds none of its own while the
        // file is hashed and the host renames it.
        zelta::db::Session::open(db)->execute(QLatin1String(change));
        // Taken after the change, as it is the changed file that must survive byte for byte.
        const QByteArray before = checksum(db);
        const HostRun run = runHost({QStringLiteral("session")});
        EXPECT_EQ(run.exitCode, 0) << change << run.err.toStdString();
        const QStringList aside = folder.entryList({QStringLiteral("demo.db.old-*")});
        // Fatal because aside[0] is read below. The count of one also relies on each round
        // removing its kept file at the end.
        ASSERT_EQ(aside.size(), 1) << change << aside.join(u' ').toStdString();
        EXPECT_TRUE(keptName.match(aside[0]).hasMatch()) << aside[0].toStdString();
        EXPECT_EQ(checksum(folder.filePath(aside[0])), before) << "the old database is kept intact";
        EXPECT_TRUE(run.out.contains(QStringLiteral("the demo database was made by an older build: kept as %1 and "
                                                    "created anew")
                                         .arg(folder.filePath(aside[0]))))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String("session handed over to the library (DBSync)")));
        // The file at the default path is now a new one with this build's stamp, which also
        // readies it for the next change.
        EXPECT_TRUE(zelta::appdb::isCurrentDatabase(db));
        QFile::remove(folder.filePath(aside[0])); // the next case may fall in the same second
    }
}

// Counterpart to the default path: a database the user names is used as it is, with a warning, and
// is neither renamed nor replaced.
TEST(ZeltaHost, AnOutdatedDatabaseGivenWithDbIsLeftAsItIsWithAWarning)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("mine.db"));
    ASSERT_EQ(runHost({QStringLiteral("--db"), db, QStringLiteral("session")}).exitCode, 0);
    // Nothing renews the database between the rounds, so the second change works on the one
    // already outdated by the first. That is fine, as the DELETE has no condition and removes the
    // row whatever its value.
    for (const char *change : OutdatingChanges) {
        zelta::db::Session::open(db)->execute(QLatin1String(change));
        const HostRun run = runHost({QStringLiteral("--db"), db, QStringLiteral("session")});
        EXPECT_EQ(run.exitCode, 0) << change << run.err.toStdString();
        // Counted rather than searched for, so a warning given twice in one run fails as well.
        EXPECT_EQ(run.err.count(db + QStringLiteral(" was made by an older build and may lack tables")), 1)
            << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String("session handed over to the library (DBSync)")));
        EXPECT_FALSE(zelta::appdb::isCurrentDatabase(db)) << "neither replaced nor stamped";
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("mine.db.old-*")}), QStringList());
    }
}

TEST(ZeltaHost, AScreenshotThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    // mkpath also creates the shots folder above it, so the picture's own name is the one
    // obstacle.
    ASSERT_TRUE(QDir().mkpath(shots + QStringLiteral("/001-F_Erro.png"))); // a folder where the picture goes
    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--screenshot"), shots,
                 QStringLiteral("error"), QStringLiteral("1476")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("screenshot: cannot write ") + shots +
                                 QStringLiteral("/001-F_Erro.png: it is a folder")))
        << run.err.toStdString();
    // The closing success message must stay away when the picture failed.
    EXPECT_FALSE(run.out.contains(QLatin1String("screenshots written"))) << run.out.toStdString();
}

TEST(ZeltaHost, SessionShowsWhatTheLibraryTookOverButNoPassword)
{
    QTemporaryDir dir;
    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--language"),
                 QStringLiteral("3"), QStringLiteral("--company"), QStringLiteral("2"), QStringLiteral("session")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The blank after "company: 2 " keeps a code such as 20 from matching.
    for (const char *line : {"language: 3 (English)", "DEFAULT COMPANY=2", "company: 2 ", "database user: ZELTA"})
        EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line << "\n" << run.out.toStdString();
    // Both streams are joined so that a password shown in either one is found.
    EXPECT_FALSE((run.out + run.err).contains(DemoPassword));
}

TEST(ZeltaHost, ErrorCommandShowsTheErrorWindowAndItsScreenshot)
{
    QTemporaryDir dir;
    const QString shots = dir.filePath(QStringLiteral("shots"));
    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--screenshot"), shots,
                 QStringLiteral("error"), QStringLiteral("1476")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Error 1476 is Oracle's division by zero, shown here in Portuguese. The literal is a
    // QStringLiteral because the "ã" takes two bytes in UTF-8, which QLatin1String would read as
    // two characters.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Memo1: Divisão por zero."))) << run.out.toStdString();
    // A QImage is null if the file is missing or cannot be decoded, so this asks for a real
    // picture.
    EXPECT_FALSE(QImage(shots + QStringLiteral("/001-F_Erro.png")).isNull());

    // Another error number leads to another window: 20001 must open the accounting one instead of
    // F_Erro. The run uses the database created by the first.
    const HostRun accounting = runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")),
                                        QStringLiteral("error"), QStringLiteral("20001")});
    EXPECT_TRUE(accounting.out.contains(QLatin1String("window F_ProcessarContabilizacaoInconsistencia")))
        << accounting.out.toStdString();
}

TEST(ZeltaHost, ThePasswordComesFromTheEnvironmentOrATerminal)
{
    QTemporaryDir dir;
    const QStringList args{QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("session")};
    // A null string stands for no password at all; the run must then end with a message that names
    // the variable to set.
    const HostRun none = runHost(args, QString());
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QLatin1String("set ZELTA_PASSWORD"))) << none.err.toStdString();

    // A wrong password gets as far as the login, and ORA-01017 is Oracle's code for an invalid
    // user name or password. The odd text is easy to search for in the output afterwards.
    const HostRun wrong = runHost(args, QStringLiteral("not-it-42"));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(QLatin1String("ORA-01017"))) << wrong.err.toStdString();
    EXPECT_FALSE((wrong.out + wrong.err).contains(QLatin1String("not-it-42")));
}

// A translation file that cannot be read (here a folder of that name) makes the library's start-up fail:
// the session command ends with the reason, and neither the take-over nor the release crashes.
TEST(ZeltaHost, UnreadableTranslationFileFailsTheSessionClearly)
{
    QTemporaryDir dir;
    // The host runs from a copy, so the folder that blocks the translation file can be made beside
    // it without touching the build directory.
    const QString host = copyHostInto(dir.path());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("traducaodevexpress.ini")));
    const HostRun run =
        runHost({QStringLiteral("--db"), dir.filePath(QStringLiteral("demo.db")), QStringLiteral("session")},
                DemoPassword, host);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    // The reason must be reported twice, by the library at its start-up and by the host when
    // DBSync fails, together with the name of the file.
    for (const char *text : {"libzelta: start-up: could not create DataModule_Library", "traducaodevexpress.ini",
                             "zelta-host: DBSync: the library did not start: could not create DataModule_Library"})
        EXPECT_TRUE(run.err.contains(QLatin1String(text))) << text << "\n" << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QLatin1String("session handed over"))) << run.out.toStdString();
}

TEST(ZeltaHost, MissingLibraryIsAClearError)
{
    // A copy of the host in a folder without libzelta.so.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("zelta-host"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELTA_BIN_DIR "/zelta-host"), copy));
    // Makes sure that the owner may execute the copy.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The loader is pointed at the build directory, and the run must still fail: the search path
    // may not make up for the library missing beside the copy.
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(ZELTA_BIN_DIR));
    process.setProcessEnvironment(env);
    process.start(copy, {QStringLiteral("exports")});
    ASSERT_TRUE(process.waitForFinished(60000));
    // Any code but 0 will do; the message on standard error is what tells this failure from
    // others.
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QLatin1String("library not found")));
}

} // namespace
