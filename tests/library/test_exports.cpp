// The session exports through libzelta.so loaded with dlopen, as the host uses them: the session rows
// taken over as parameters and deleted, the language, attaching without a login, the refusals, and
// LibExit.
#include "LoadedLibrary.h"
#include "appdb/AppDb.h"
#include "appdb/ServerSettings.h"
#include "platform/db/Session.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

using namespace zelta;

namespace {

// Inserts session rows, hands the session's pointer to the loaded library and compares its report,
// its last error and the rows left in the table. The server is installed once for the suite, while
// every test gets its own session and loads the library itself. Library objects are locals of the
// test body, so they are unloaded before the fixture destroys the session they were attached to.
// The statement log is emptied after the rows are written, which lets a test read from it what the
// library sent.
struct Row
{
    const char *name;
    int order;
    const char *value; // nullptr: Null
};

class Exports : public ::testing::Test
{
protected:
    // Runs once, before the first SetUp opens a session.
    static void SetUpTestSuite()
    {
        appdb::ServerSettings settings;
        settings.rolePassword = QStringLiteral("RoleTestPassword1");
        settings.passwordIterations = 1000;
        appdb::installServer(settings);
    }

    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The running test's name becomes part of the session's name, as in
        // "library.ThePasswordIsNeverShown", so two tests do not ask for the same one.
        session = appdb::openTestSession(QStringLiteral("library.%1").arg(QLatin1String(info->name())));
    }

    // The host writes its session rows, in the order given by N_VALUE.
    void writeRows(std::initializer_list<Row> rows)
    {
        for (const Row &row : rows)
            session->execute(
                QStringLiteral("INSERT INTO ZELTA.ZELTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:N, :O, :V)"),
                {{QStringLiteral("N"), row.name},
                 {QStringLiteral("O"), row.order},
                 {QStringLiteral("V"), row.value ? db::Value(row.value) : db::Value()}});
        // Drops the inserts from the log; tests that compare the whole log rely on it starting
        // empty here.
        session->log().clear();
    }

    // The pattern follows LIKE, where the asterisk is an ordinary character: "*BDE*%" counts names
    // that begin with *BDE*, and "%" counts every row that has a name.
    qint64 rowsLeft(const char *pattern)
    {
        return session
            ->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.ZELTA_SESSION WHERE NAME LIKE :P"),
                          {{QStringLiteral("P"), pattern}})
            .toInteger();
    }

    std::unique_ptr<db::Session> session;
};

TEST_F(Exports, SessionRowsBecomeTheParameters)
{
    struct Case
    {
        const char *id;
        std::initializer_list<Row> rows;
        QStringList parameters;
        const char *language;
    };
    // The expected lists spell out the rules. Rows come in N_VALUE order, not in the order of
    // insertion; both prefixes in "*BDE*USER*BDE* NAME" are removed, giving "USER NAME"; a Null
    // value leaves an empty text after the equals sign; and a language that is no number falls
    // back to 1.
    const Case cases[] = {
        {"none", {}, {}, "language: 1 (Portuguese)"},
        {"spanish", {{"*BDE*LANGUAGE", 1, "2"}}, {"LANGUAGE=2"}, "language: 2 (Spanish)"},
        {"english", {{"*BDE*LANGUAGE", 1, "3"}}, {"LANGUAGE=3"}, "language: 3 (English)"},
        {"not a number", {{"*BDE*LANGUAGE", 1, "abc"}}, {"LANGUAGE=abc"}, "language: 1 (Portuguese)"},
        {"prefix twice", {{"*BDE*USER*BDE* NAME", 1, "ZELTA"}}, {"USER NAME=ZELTA"}, "language: 1 (Portuguese)"},
        {"order and duplicates",
         {{"*BDE*SERVER NAME", 3, "demo.db"}, {"*BDE*LANGUAGE", 2, "3"}, {"*BDE*LANGUAGE", 1, "2"}},
         {"LANGUAGE=2", "LANGUAGE=3", "SERVER NAME=demo.db"},
         "language: 2 (Spanish)"}, // a lookup by name takes the first
        {"value with =", {{"*BDE*DEFAULT COMPANY", 1, "a=b=c"}}, {"DEFAULT COMPANY=a=b=c"}, "language: 1 (Portuguese)"},
        {"null value", {{"*BDE*USER NAME", 1, nullptr}}, {"USER NAME="}, "language: 1 (Portuguese)"},
        {"other rows", {{"OTHER", 1, "x"}, {"bde*USER NAME", 2, "y"}}, {}, "language: 1 (Portuguese)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Removes what the previous case left, including rows without the prefix, which DBSync
        // does not delete.
        session->execute(QStringLiteral("DELETE ZELTA.ZELTA_SESSION"));
        writeRows(c.rows);
        // Loaded anew for each case, so that parameters and language cannot carry over from the
        // one before.
        test::LoadedLibrary library;
        library.dbSync(session.get());
        EXPECT_EQ(library.lastError(), "");
        EXPECT_EQ(library.parameters(), c.parameters);
        EXPECT_TRUE(library.report().contains(QLatin1String(c.language))) << library.report().toStdString();
        EXPECT_EQ(rowsLeft("*BDE*%"), 0);
        library.libExit();
    }
    // This depends on "other rows" being the last case: its two rows, OTHER and bde*USER NAME, are
    // not followed by another DELETE. A case added after it changes the count.
    EXPECT_EQ(rowsLeft("%"), 2); // the rows of others stay
}

TEST_F(Exports, AttachingSendsOnlyTheReadingOfTheRows)
{
    writeRows({{"*BDE*DEFAULT COMPANY", 1, "3"}, {"*BDE*USER NAME", 2, "ZELTA"}});
    test::LoadedLibrary library;
    library.dbSync(session.get());
    QStringList texts;
    for (const db::LoggedStatement &statement : session->log().entries())
        texts << statement.oracleText;
    // The select has to come before the delete, since the delete removes the very rows that were
    // read.
    EXPECT_EQ(texts, (QStringList{"select * from zelta.zelta_session where name like '*BDE*%' order by n_value",
                                  "delete zelta.zelta_session where name like '*BDE*%'"}));
    // The DEFAULT COMPANY row with value 3 becomes a parameter but does not touch the session's
    // own state.
    EXPECT_TRUE(session->state().role.isEmpty());
    EXPECT_EQ(session->state().company, 0); // no connect-time statement set it
    const QString report = library.report();
    EXPECT_TRUE(report.contains(QLatin1String("database Data_Base: attached to the host's session")));
    EXPECT_TRUE(report.contains(QLatin1String("database user: ZELTA")));
    library.libExit();
    // Detaching never closes the host's session.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT 1 FROM DUAL")).toInteger(), 1);
}

TEST_F(Exports, ThePasswordIsNeverShown)
{
    writeRows({{"*BDE*USER NAME", 1, "ZELTA"}, {"*BDE*PASSWORD", 2, "user-Secret-77"}});
    test::LoadedLibrary library;
    library.dbSync(session.get());
    // The password's line keeps its name and place in the list, and only the value is replaced.
    EXPECT_EQ(library.parameters(), (QStringList{"USER NAME=ZELTA", "PASSWORD=<hidden>"}));
    // Searches the whole report, not just the parameter lines checked above.
    EXPECT_FALSE(library.report().contains(QLatin1String("user-Secret-77")));
    library.libExit();
}

TEST_F(Exports, DBSyncRefusesAMissingOrForeignHandle)
{
    writeRows({{"*BDE*USER NAME", 1, "ZELTA"}});
    test::LoadedLibrary library;
    library.dbSync(nullptr);
    EXPECT_EQ(library.lastError(), "DBSync: DBSync needs the host's open database session; none was given");
    EXPECT_TRUE(library.report().contains(QLatin1String("database Data_Base: not attached")));
    // The address of a plain int has to be turned down with an error instead of being used as a
    // session.
    int notASession = 0;
    library.dbSync(&notASession);
    EXPECT_EQ(library.lastError(), "DBSync: Database handle owned by a different session");
    // Neither refusal got as far as reading or deleting, so the row is still there for a later
    // DBSync.
    EXPECT_EQ(rowsLeft("*BDE*%"), 1);
    library.libExit();
}

TEST_F(Exports, AFailedReadingLeavesTheDesignTimeParametersAndTheRows)
{
    // A database without the session table: the reading fails once attached.
    auto bare = db::Session::open(QStringLiteral("memory:library.bare"));
    test::LoadedLibrary library;
    library.dbSync(bare.get());
    // ORA-00942 is Oracle's error for a table or view that does not exist.
    EXPECT_TRUE(library.lastError().startsWith(QLatin1String("DBSync: ORA-00942")))
        << library.lastError().toStdString();
    // The failure comes after attaching and does not undo it.
    EXPECT_TRUE(library.report().contains(QLatin1String("attached to the host's session")));
    EXPECT_TRUE(library.parameters().contains(QStringLiteral("DEFAULT COMPANY=1")));
    EXPECT_FALSE(library.parameters().join(u'\n').contains(QLatin1String("USER NAME")));
    library.libExit();
}

TEST_F(Exports, ASecondDBSyncWithoutNewRowsEmptiesTheParameters)
{
    writeRows({{"*BDE*LANGUAGE", 1, "3"}});
    test::LoadedLibrary library;
    library.dbSync(session.get());
    // The first call deleted the row it read, so this one finds none. The list is replaced, not
    // added to, and the language goes from 3 back to 1.
    library.dbSync(session.get());
    EXPECT_EQ(library.lastError(), "");
    EXPECT_TRUE(library.parameters().isEmpty());
    EXPECT_TRUE(library.report().contains(QLatin1String("language: 1 (Portuguese)")));
    library.libExit();
}

// The names of the library's windows that exist now.
QStringList libraryWindows()
{
    // Finds the library's windows through the test's own QApplication, because both run in one
    // process and share Qt.
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName().startsWith(QLatin1String("F_")))
            names << window->objectName();
    // Qt gives no fixed order for top-level widgets, so the names are sorted to make comparisons
    // stable.
    names.sort();
    return names;
}

TEST_F(Exports, LibExitRightAfterLoading)
{
    {
        test::LoadedLibrary library;
        // These windows exist as soon as the library is loaded, before any call to DBSync.
        EXPECT_EQ(libraryWindows(), (QStringList{"F_Erro", "F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                                 "F_PesquisaGlobalXE"}));
        library.libExit();
        EXPECT_TRUE(libraryWindows().isEmpty());
        EXPECT_EQ(library.lastError(), "");
        // The session was not handed to the library in this block, so nothing may have been sent
        // through it.
        EXPECT_TRUE(session->log().entries().isEmpty());
        // Called for its effect on the last error: after LibExit the export can still be called
        // but reports that its objects are gone.
        library.report();
        EXPECT_EQ(library.lastError(), "ZeltaSessionReport: the library's start-up objects do not exist");
    }
    // Unloaded and loaded again, the library starts up afresh.
    test::LoadedLibrary again;
    again.dbSync(session.get());
    EXPECT_EQ(again.lastError(), "");
    again.libExit();
}

TEST_F(Exports, UnloadingWithoutLibExitFreesTheStartUpObjects)
{
    {
        test::LoadedLibrary library;
        // The block ends without LibExit, so the destructor's dlclose is all that ends this first
        // load.
        library.dbSync(session.get());
    }
    // "Data_Base" is free again: a new load can create its database object.
    test::LoadedLibrary again;
    again.dbSync(session.get());
    EXPECT_EQ(again.lastError(), "");
    again.libExit();
}

// The clock the prints read is fixed only through this export; what it refuses changes nothing.
TEST_F(Exports, WorkstationClockTakesADateOrGivesTheRealClockBack)
{
    test::LoadedLibrary library;
    // Null and the empty text are both accepted with result 0. "2024-02-30" has the right shape
    // but names no real day, so it is refused like "20/03/2024", and the error repeats the refused
    // text.
    const struct
    {
        const char *dateTime;
        int result;
        const char *error;
    } cases[] = {
        {"2024-03-20", 0, ""},
        {"2024-03-20 10:30:00", 0, ""},
        {"", 0, ""},
        {nullptr, 0, ""},
        {"20/03/2024", -1, "ZeltaSetWorkstationClock: no date YYYY-MM-DD[ HH:MM:SS]: 20/03/2024"},
        {"2024-02-30", -1, "ZeltaSetWorkstationClock: no date YYYY-MM-DD[ HH:MM:SS]: 2024-02-30"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dateTime ? c.dateTime : "null");
        EXPECT_EQ(library.setWorkstationClock(c.dateTime), c.result);
        EXPECT_EQ(library.lastError(), QLatin1String(c.error));
    }
}

// The demo listing prints only a client list that the library made: anything else is refused, and no
// file is written.
TEST_F(Exports, DemoListingRefusesWhatIsNotADemoClientList)
{
    test::LoadedLibrary library;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
    // A live widget of this process, so the refusal cannot rest on the pointer being null or
    // dangling; the widget is simply not a client list made by the library.
    QWidget plainWindow;
    for (void *window : {static_cast<void *>(nullptr), static_cast<void *>(&plainWindow)}) {
        EXPECT_EQ(library.demoListing(window, pdf.toUtf8().constData()), -1);
        EXPECT_EQ(library.lastError(), QLatin1String("ZeltaDemoListing: no demo client list"));
    }
    // The temporary directory was new and empty, so a file under this name could only have come
    // from the export.
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
