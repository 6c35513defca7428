// Runs the real zelta-sql on temporary databases and scripts, as an administrator would.
#include "ZeltaSqlFixture.h"
#include "appdb/DatabaseStamp.h"
#include "platform/db/Session.h"
#include "tests/support/SmallFilesystem.h"

#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <sqlite3.h>
#include <string_view>

namespace {

using zelta::sqltool::testing::ToolRun;
using zelta::sqltool::testing::ZeltaSql;
using namespace std::string_view_literals;

// Waits until another program holds the write lock of the database file at `path` (a second
// writer cannot begin); false after a minute.
bool waitForWriteLock(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, so it has to be closed on
        // this path too; closing a null pointer does nothing.
        sqlite3_close(db);
        return false;
    }
    bool locked = false;
    // 3000 attempts with 20 ms of sleep between them come to at least 60 seconds.
    for (int attempt = 0; attempt < 3000 && !locked; ++attempt) {
        // BEGIN IMMEDIATE asks for the write lock at once, where a plain BEGIN would wait for the
        // first write. No busy timeout is set on this connection, so a lock held elsewhere gives
        // SQLITE_BUSY without delay.
        locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_BUSY;
        if (!locked) {
            // The probe got the lock itself and must give it back before sleeping, or it would
            // keep out the very program it is waiting for.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            QThread::msleep(20);
        }
    }
    sqlite3_close(db);
    return locked;
}

// --- command line ---

TEST_F(ZeltaSql, HelpListsEveryCommand)
{
    const ToolRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // Looks for bare words rather than whole lines, so the help text can be reworded or laid out
    // anew as long as these commands and options are still mentioned.
    for (const char *word : {"init", "--demo", "--orders", "--force", "translate", "check", "run", "--bind", "--user",
                             "--company", "user add", "check-integrity", "duza"})
        EXPECT_TRUE(help.out.contains(QLatin1String(word))) << word;
}

TEST_F(ZeltaSql, BadCommandLinesExitTwoWithUsage)
{
    // The run cases name a database that exists, so their failure comes from the option and not
    // from a missing file.
    const QString db = initDatabase();
    // Covers missing, surplus and unknown arguments, options without a value and values of the
    // wrong form. "--orders 5" is well formed but refused without "--demo", and "inf" and "1e3"
    // are refused as companies although a floating-point parser would accept them.
    const QList<QStringList> cases = {
        {},
        {"nonsense"},
        {"init"},
        {"init", "a.db", "b.db"},
        {"init", "a.db", "--bogus"},
        {"init", "a.db", "--orders", "5"},
        {"init", "a.db", "--demo", "--orders", "many"},
        {"init", "a.db", "--demo", "--orders", "-1"},
        {"init", "a.db", "--demo", "--orders"},
        {"check"},
        {"run", db, "--bind"},
        {"run", db, "--bind", "NOVALUE"},
        {"run", db, "--company", "first"},
        {"run", db, "--company", "inf"},
        {"run", db, "--company", "-1"},
        {"run", db, "--company", "1e3"},
        {"run", db, "--user", "A", "--user", "B"},
        {"user", "add", db},
        {"user", "remove", db, "X"},
    };
    for (const QStringList &arguments : cases) {
        const ToolRun bad = run(arguments);
        // Exit code 2 means that the command line was not accepted. The tests below expect 1 where
        // a well-formed command fails at its work.
        EXPECT_EQ(bad.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(bad.err.contains(QLatin1String("Usage"))) << bad.err.toStdString();
    }
}

TEST_F(ZeltaSql, CommandsOnAMissingDatabaseFailWithoutCreatingIt)
{
    const QString missing = path(QStringLiteral("missing.db"));
    for (const QStringList &arguments :
         {QStringList{"check", missing}, QStringList{"run", missing}, QStringList{"user", "add", missing, "ANA"}}) {
        // The commands share one input, so none of them fails merely for lack of something to
        // read.
        const ToolRun failed = run(arguments, "SELECT 1 FROM DUAL\n");
        EXPECT_EQ(failed.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(failed.err.contains(QLatin1String("no such database"))) << failed.err.toStdString();
        // SQLite creates a missing file when it is opened with the default flags. A mistyped name
        // must not leave an empty database behind that a later command would then find.
        EXPECT_FALSE(QFile::exists(missing));
    }
}

TEST_F(ZeltaSql, FilesThatAreNoDatabaseAreNamedAndLeftAsTheyAre)
{
    // The message is what has to follow the full file path in the error output, so the test also
    // checks that the file is named.
    const struct
    {
        const char *name;
        QByteArray content;
        const char *message;
    } cases[] = {
        {"empty.db", {}, ": an empty file, no database"},
        {"text.db", "just some text, long enough to be read as a header of a database file\n",
         ": file is not a database"},
    };
    for (const auto &c : cases) {
        const QString file = writeFile(QLatin1String(c.name), c.content);
        // The three commands run one after another on the same file. Its bytes are compared after
        // the last of them, so a write by any of the three would show.
        for (const QString &command :
             {QStringLiteral("run"), QStringLiteral("check"), QStringLiteral("check-integrity")}) {
            const ToolRun failed = run({command, file}, "SELECT 1 FROM DUAL\n");
            EXPECT_EQ(failed.exitCode, 1) << c.name << ' ' << command.toStdString();
            EXPECT_TRUE(failed.err.contains(file + QLatin1String(c.message))) << failed.err.toStdString();
        }
        QFile unchanged(file);
        ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
        EXPECT_EQ(unchanged.readAll(), c.content) << c.name;
    }
}

TEST_F(ZeltaSql, CheckIntegrityFindsADamagedDatabase)
{
    const QString db = initDatabase();
    // The intact database is checked first; otherwise the failure below could come from something
    // other than the damage.
    const ToolRun sound = run({QStringLiteral("check-integrity"), db});
    EXPECT_EQ(sound.exitCode, 0) << sound.err.toStdString();
    EXPECT_EQ(sound.out, QStringLiteral("ok\n"));

    QFile file(db); // a page in the middle overwritten
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // More than ten pages of 4096 bytes, so the middle lies well away from the first page, which
    // holds the database header. Damage there could make the file unreadable as a database instead
    // of merely corrupt.
    ASSERT_GT(file.size(), 40960);
    // The integer division rounds down to the start of a page. For a file of 1000000 bytes, 500000
    // / 4096 is 122, and 122 * 4096 gives offset 499712. Multiplying before dividing would lose
    // the rounding.
    file.seek(file.size() / 2 / 4096 * 4096);
    file.write(QByteArray(4096, '\x55'));
    // Closing flushes the buffered bytes; the tool must find them in the file when it starts.
    file.close();
    const ToolRun damaged = run({QStringLiteral("check-integrity"), db});
    EXPECT_EQ(damaged.exitCode, 1);
    // The report may come on either stream, so both are searched for the database path that
    // introduces it.
    EXPECT_TRUE((damaged.out + damaged.err).contains(db + QStringLiteral(": ")))
        << damaged.out.toStdString() << damaged.err.toStdString();
}

// --- init ---

TEST_F(ZeltaSql, InitRefusesAnExistingFileUnlessForced)
{
    const QString db = initDatabase();
    // The extra table marks the old database: it can be queried as long as the file is the same
    // one and is unknown once the file has been replaced.
    ASSERT_EQ(runScript(db, "CREATE TABLE ZELTA.SCRATCH (ID NUMBER)\n").exitCode, 0);

    const ToolRun refused = run({QStringLiteral("init"), db});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QLatin1String("--force"))) << refused.err.toStdString();
    EXPECT_EQ(runScript(db, "SELECT COUNT(*) FROM ZELTA.SCRATCH\n").exitCode, 0) << "the old database is kept";

    const ToolRun forced = run({QStringLiteral("init"), db, QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    // ORA-00942, table or view does not exist, shows that the forced init built a new database
    // instead of adding to the old one.
    const ToolRun gone = runScript(db, "SELECT COUNT(*) FROM ZELTA.SCRATCH\n");
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_TRUE(gone.err.contains(QLatin1String("ORA-00942"))) << gone.err.toStdString();
    // QDir lists by name, so the order is fixed. A remaining -wal or -shm file would appear here
    // as an additional entry.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"app.db", "server.ini"}))
        << "no building or journal files are left behind";
}

TEST_F(ZeltaSql, InitForceReplacesAFileThatIsNoDatabase)
{
    const QString db = writeFile(QStringLiteral("junk.db"), "not a database\n");
    EXPECT_EQ(run({QStringLiteral("init"), db, QStringLiteral("--force")}).exitCode, 0);
    const ToolRun count = runScript(db, "SELECT COUNT(*) AS N FROM ZELTA_VEN.ORDEM_VENDA\n");
    // The order table exists and is empty: init without "--demo" creates the schema but no orders.
    // The first line is the column alias, the second the count.
    EXPECT_EQ(count.out, QStringLiteral("N\n0\n")) << count.err.toStdString();
    EXPECT_TRUE(zelta::appdb::isCurrentDatabase(db)) << "a schema-only database carries the stamp too";
}

TEST_F(ZeltaSql, InitDemoFillsTheDatabase)
{
    const QString db = path(QStringLiteral("demo.db"));
    ASSERT_EQ(run({QStringLiteral("init"), db, QStringLiteral("--demo")}).exitCode, 0);
    const ToolRun count = runScript(db, "SELECT COUNT(*) FROM ZELTA_VEN.ORDEM_VENDA\n");
    ASSERT_EQ(count.exitCode, 0) << count.err.toStdString();
    // Piece 0 of the output is the header and piece 1 the count. If the second line were missing,
    // value(1) would give an empty string, which converts to 0 and fails the comparison.
    EXPECT_GT(count.out.split(QLatin1Char('\n')).value(1).toInt(), 0) << count.out.toStdString();
    EXPECT_TRUE(zelta::appdb::isCurrentDatabase(db));
}

TEST_F(ZeltaSql, InitDemoWithOrdersGeneratesThatManyBehindTheHandWrittenOnes)
{
    const QString db = path(QStringLiteral("demo.db"));
    const ToolRun made =
        run({QStringLiteral("init"), db, QStringLiteral("--demo"), QStringLiteral("--orders"), QStringLiteral("3")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // Generated orders are told from the hand-written ones by their ID, 1000 or more. The count
    // must be exactly 3, so a hand-written order in that range would break the test.
    const ToolRun count =
        runScript(db, "SELECT COUNT(*) AS N FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA >= 1000\n");
    EXPECT_EQ(count.out, QStringLiteral("N\n3\n")) << count.err.toStdString();
}

TEST_F(ZeltaSql, InitWithoutSettingsOfItsOwnIsRefusedButTheDemoMayUseTheDemoValues)
{
    // Both sources of the role password are removed, including one inherited from the caller's
    // environment. The change stays within this test, because each test gets its own fixture
    // object.
    m_env.remove(QStringLiteral("ZELTA_APPDB_SETTINGS"));
    m_env.remove(QStringLiteral("ZELTA_ROLE_PASSWORD"));
    const QString db = path(QStringLiteral("own.db"));
    const ToolRun refused = run({QStringLiteral("init"), db});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QLatin1String("ZELTA_APPDB_SETTINGS"))) << refused.err.toStdString();
    // The refusal has to come before the file is created; a file left here would also make the
    // next init fail for want of "--force".
    EXPECT_FALSE(QFile::exists(db));

    // The role password alone is enough: ZELTA_APPDB_SETTINGS is still unset when this init
    // succeeds.
    m_env.insert(QStringLiteral("ZELTA_ROLE_PASSWORD"), QStringLiteral("own-role"));
    const ToolRun own = run({QStringLiteral("init"), db});
    EXPECT_EQ(own.exitCode, 0) << own.err.toStdString();
}

TEST_F(ZeltaSql, InitRefusesSettingsWithoutARolePasswordOrWithCheapHashes)
{
    // A role password from the environment is enough for init, as the test above shows, and would
    // hide the empty one in server.ini.
    m_env.remove(QStringLiteral("ZELTA_ROLE_PASSWORD"));
    struct Case
    {
        const char *id, *server, *message;
    };
    // The texts become the lines of the [server] section. The last case is one below the floor:
    // 99999 is refused, while the fixture's own 100000 is accepted. The messages quote the
    // rejected value, which tells the two iteration cases apart.
    const Case cases[] = {
        {"no role password", "role_password=\npassword_iterations=100000", "no role password"},
        {"iterations not a number", "role_password=own-role\npassword_iterations=many",
         "at least 100000, not \"many\""},
        {"iterations below the floor", "role_password=own-role\npassword_iterations=99999", "not \"99999\""},
    };
    const QString db = path(QStringLiteral("own.db"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Opening for writing truncates the file, so nothing of the previous case's settings
        // remains.
        writeFile(QStringLiteral("server.ini"), QByteArray("[server]\n") + c.server + "\n");
        const ToolRun refused = run({QStringLiteral("init"), db});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains(QLatin1String(c.message))) << refused.err.toStdString();
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"server.ini"}) << "no database is made";
    }
}

TEST_F(ZeltaSql, NoDemoPasswordIsInTheBinaries)
{
    const QSettings demo(QStringLiteral(ZELTA_SOURCE_DIR "/appdb/demo/demo.ini"), QSettings::IniFormat);
    // The values are read from the demo settings at run time instead of being repeated here, so
    // the test follows a change of demo.ini by itself.
    const QByteArray secrets[] = {demo.value(QStringLiteral("server/role_password")).toString().toUtf8(),
                                  demo.value(QStringLiteral("demo/user_password")).toString().toUtf8()};
    for (const char *binary : {"zelta-sql", "zelta-host", "libzelta.so"}) {
        QFile file(QStringLiteral(ZELTA_BIN_DIR "/") + QLatin1String(binary));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << binary;
        const QByteArray bytes = file.readAll();
        for (const QByteArray &secret : secrets) {
            // A missing key reads as an empty string, and an empty string is contained in any byte
            // array. Stopping here shows the real cause instead of reporting a match in the
            // binary.
            ASSERT_FALSE(secret.isEmpty());
            EXPECT_FALSE(bytes.contains(secret)) << binary;
        }
    }
}

TEST_F(ZeltaSql, DatabasesAndTheirWriteAheadLogAreReadableByTheirOwnerOnly)
{
    const QString db = initDatabase();
    // The session stays open until the end of the test, because SQLite normally removes the -wal
    // file when the last connection closes.
    const auto session = zelta::db::Session::open(db);
    // The write makes sure that the log has been created before its permissions are looked at.
    session->execute(QStringLiteral("CREATE TABLE ZELTA.TESTE (ID NUMBER)"));
    for (const QString &file : {db, db + QStringLiteral("-wal")}) {
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        // Qt reports the rights of the current user in separate User flags beside those of the
        // owner. They are masked out, so mode 0600 leaves exactly ReadOwner and WriteOwner; any
        // group or other bit would make the comparison fail.
        EXPECT_EQ(QFileInfo(file).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner)
            << file.toStdString();
    }
}

TEST_F(ZeltaSql, InitIntoAMissingFolderFailsCleanly)
{
    // Three levels of the path are missing, so init would have to create folders to succeed. It
    // must report the failure on standard error instead of ending silently.
    const ToolRun failed = run({QStringLiteral("init"), path(QStringLiteral("no/such/folder/app.db"))});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_FALSE(failed.err.isEmpty());
}

// --- translate ---

TEST_F(ZeltaSql, TranslatePrintsEachStatementAndABlocksStatements)
{
    const ToolRun translated =
        run({QStringLiteral("translate")}, "SELECT O.ID_ORDEM_VENDA, C.RAZAO_SOCIAL\n"
                                           "  FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_FIN.CLIENTE C\n"
                                           " WHERE C.CODIGO_CLIENTE (+) = O.CODIGO_CLIENTE\n"
                                           "/\n"
                                           "BEGIN\n"
                                           "  FOR REG IN (SELECT ID_ORDEM_VENDA FROM ZELTA_VEN.ORDEM_VENDA) LOOP\n"
                                           "    UPDATE ZELTA_VEN.ORDEM_VENDA SET OBSERVACAO = 'x' || NULL\n"
                                           "     WHERE ID_ORDEM_VENDA = REG.ID_ORDEM_VENDA;\n"
                                           "  END LOOP;\n"
                                           "  COMMIT;\n"
                                           "END;\n"
                                           "/\n"
                                           "CREATE SEQUENCE ZELTA.SQ_TESTE START WITH 5\n"
                                           "/\n");
    EXPECT_EQ(translated.exitCode, 0) << translated.err.toStdString();
    // Each translated piece ends with a "/" line, so splitting there gives one entry per piece.
    // Three statements give four: the query, the loop's query, the UPDATE inside the loop, and the
    // sequence. The block's COMMIT adds none.
    const QStringList pieces = translated.out.split(QStringLiteral("\n/\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(pieces.size(), 4) << translated.out.toStdString();
    // The (+) stands on the side of CLIENTE, the table that may lack a matching row. It has to
    // become an outer join; an inner join would silently drop orders without a client.
    EXPECT_TRUE(pieces[0].contains(QLatin1String("LEFT JOIN"))) << pieces[0].toStdString();
    EXPECT_FALSE(pieces[0].contains(QLatin1String("(+)")));
    EXPECT_TRUE(pieces[1].startsWith(QLatin1String("SELECT"))) << "the loop's query";
    EXPECT_TRUE(pieces[2].startsWith(QLatin1String("UPDATE"))) << pieces[2].toStdString();
    // The field REG.ID_ORDEM_VENDA becomes a bind with a double underscore in place of the dot,
    // since the record exists only while the block runs and not as a table of the query.
    EXPECT_TRUE(pieces[2].contains(QLatin1String(":REG__ID_ORDEM_VENDA"))) << "the loop record as a bind";
    EXPECT_TRUE(pieces[3].startsWith(QLatin1String("--"))) << "a sequence has no SQLite text";
}

TEST_F(ZeltaSql, TranslateReportsEachFailureWithItsPlace)
{
    const QString script = writeFile(QStringLiteral("bad.sql"), "SELECT 1 FROM DUAL\n"
                                                                "/\n"
                                                                "\n"
                                                                "SELECT FROM DUAL\n"
                                                                "/\n"
                                                                "SELECT NO_SUCH_FUNCTION(1) FROM DUAL\n"
                                                                "/\n"
                                                                "SELECT 2 FROM DUAL\n");
    const ToolRun translated = run({QStringLiteral("translate"), script});
    EXPECT_EQ(translated.exitCode, 1);
    // Statements 1 and 4 are good. Two separators therefore show that translation goes on after a
    // failure, unlike run, which stops at the first.
    EXPECT_EQ(translated.out.count(QLatin1String("\n/\n")), 2) << "the good statements still print";
    const QStringList errors = translated.err.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(errors.size(), 2) << translated.err.toStdString();
    EXPECT_TRUE(errors[0].startsWith(script + QLatin1String(", statement 2 (line 4): ORA-")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QLatin1String("line 1, column"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(QLatin1String("statement 3 (line 6)"))) << errors[1].toStdString();
    EXPECT_TRUE(errors[1].contains(QLatin1String("NO_SUCH_FUNCTION"))) << errors[1].toStdString();
}

// --- check ---

TEST_F(ZeltaSql, CheckPrintsOneLinePerStatement)
{
    const QString db = initDatabase();
    const QByteArray script = "SELECT ID_ORDEM_VENDA FROM ZELTA_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = :ID\n"
                              "/\n"
                              "SELECT * FROM ZELTA_VEN.NO_SUCH_TABLE\n"
                              "/\n"
                              "BEGIN\n"
                              "  ZELTA.PKG_ZELTA.SET_EMPRESA(1);\n"
                              "  DELETE ZELTA.CLAUSULA_IN;\n"
                              "END;\n"
                              "/\n"
                              "BEGIN\n"
                              "  UPDATE ZELTA_VEN.ORDEM_VENDA SET NO_SUCH_COLUMN = 1;\n"
                              "END;\n";
    const ToolRun checked = run({QStringLiteral("check"), db}, script);
    EXPECT_EQ(checked.exitCode, 1);
    const QStringList lines = checked.out.trimmed().split(QLatin1Char('\n'));
    // One line for each of the four statements, the blocks included, in script order. The second
    // statement's error does not stop the check, so an administrator gets all the results at once.
    ASSERT_EQ(lines.size(), 4) << checked.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("ok"));
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("error: ORA-00942"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("ok"));
    // The unknown column sits inside a block, so the statements within a block have to be checked
    // as well and not just the block's own syntax.
    EXPECT_TRUE(lines[3].startsWith(QLatin1String("error: "))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains(QLatin1String("NO_SUCH_COLUMN"))) << lines[3].toStdString();

    // A clean script has to give exit code 0, which shows that the 1 above comes from the faulty
    // statements. It is passed as a file here, where the first script came through standard input.
    const QString good = writeFile(QStringLiteral("good.sql"), "SELECT 1 FROM DUAL\n/\nSELECT SYSDATE FROM DUAL\n");
    const ToolRun allGood = run({QStringLiteral("check"), db, good});
    EXPECT_EQ(allGood.exitCode, 0);
    EXPECT_EQ(allGood.out, QStringLiteral("ok\nok\n"));
}

// --- run ---

TEST_F(ZeltaSql, RunPrintsRowsWithHeaderBindsAndNullAsEmpty)
{
    const QString db = initDatabase();
    const ToolRun ran =
        runScript(db,
                  "CREATE TABLE ZELTA.TESTE (\n"
                  "  ID NUMBER NOT NULL, NOME VARCHAR2(40), VALOR NUMBER(12,2), DATA DATE,\n"
                  "  CONSTRAINT PK_TESTE PRIMARY KEY (ID))\n"
                  "/\n"
                  "CREATE SEQUENCE ZELTA.SQ_TESTE START WITH 10\n"
                  "/\n"
                  "INSERT INTO ZELTA.TESTE (ID, NOME, VALOR, DATA)\n"
                  "VALUES (ZELTA.SQ_TESTE.NEXTVAL, :NOME, 2.5, TO_DATE('01/02/2024', 'DD/MM/YYYY'))\n"
                  "/\n"
                  "INSERT INTO ZELTA.TESTE (ID, NOME) VALUES (ZELTA.SQ_TESTE.NEXTVAL, '')\n"
                  "/\n"
                  "INSERT INTO ZELTA.TESTE (ID, NOME) VALUES (ZELTA.SQ_TESTE.NEXTVAL, 'a' || CHR(9) || 'b')\n"
                  "/\n"
                  "SELECT ID, NOME, VALOR, DATA, id + 1 AS \"next\" FROM ZELTA.TESTE WHERE ID >= :MINIMO ORDER BY ID\n",
                  {QStringLiteral("--bind"), QStringLiteral("NOME=Ana Lúcia"), QStringLiteral("--bind"),
                   QStringLiteral(":minimo=10")});
    EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    // The sequence starts at 10, so the rows are 10, 11 and 12. 01/02/2024 is read day first and
    // printed as 1 February. The empty string is NULL in Oracle and leaves its column empty. The
    // tab within a value is printed as backslash and t, so it cannot be taken for a column
    // separator. The bind ":minimo" matches :MINIMO despite its colon and lower case.
    EXPECT_EQ(ran.out, QStringLiteral("ID\tNOME\tVALOR\tDATA\tnext\n"
                                      "10\tAna Lúcia\t2.5\t2024-02-01 00:00:00\t11\n"
                                      "11\t\t\t\t12\n"
                                      "12\ta\\tb\t\t\t13\n"));
}

TEST_F(ZeltaSql, DuzaMarksThePendingQueueRowsOfOneOrderOrAll)
{
    const QString db = initDatabase();
    // Rows 1 and 2 belong to orders 7 and 8. Row 3 has the key 8 as well, but for the table
    // INVOICE, so a selection by key alone would catch it too.
    const ToolRun queued =
        runScript(db, "INSERT INTO ZELTA_VEN.INTEGRACAO_DUZA (ID_INTEGRACAO_DUZA, CHAVE, CODIGO_EMPRESA, "
                      "STATUS_INTEGRACAO, TABELA, TIPO_TRANSACAO) VALUES (1, 7, 3, 'P', 'ORDEM_VENDA', 'I')\n"
                      "/\n"
                      "INSERT INTO ZELTA_VEN.INTEGRACAO_DUZA (ID_INTEGRACAO_DUZA, CHAVE, CODIGO_EMPRESA, "
                      "STATUS_INTEGRACAO, TABELA, TIPO_TRANSACAO) VALUES (2, 8, 3, 'P', 'ORDEM_VENDA', 'U')\n"
                      "/\n"
                      "INSERT INTO ZELTA_VEN.INTEGRACAO_DUZA (ID_INTEGRACAO_DUZA, CHAVE, CODIGO_EMPRESA, "
                      "STATUS_INTEGRACAO, TABELA, TIPO_TRANSACAO) VALUES (3, 8, 3, 'P', 'INVOICE', 'I')\n");
    ASSERT_EQ(queued.exitCode, 0) << queued.err.toStdString();
    const ToolRun one =
        run({QStringLiteral("duza"), db, QStringLiteral("--order"), QStringLiteral("8"), QStringLiteral("--error")});
    EXPECT_EQ(one.exitCode, 0) << one.err.toStdString();
    // Only row 2 is both an ORDEM_VENDA row and keyed 8; "--error" turns its P into E.
    EXPECT_EQ(one.out, QStringLiteral("1 queue row(s) marked failed\n"));
    const ToolRun all = run({QStringLiteral("duza"), db});
    // Without "--order" the command covers all orders, yet it counts a single row: row 2 is no
    // longer pending, and row 3 is not an order. Row 1 goes from P to I.
    EXPECT_EQ(all.out, QStringLiteral("1 queue row(s) marked done\n"));
    const ToolRun states =
        runScript(db, "SELECT ID_INTEGRACAO_DUZA, STATUS_INTEGRACAO FROM ZELTA_VEN.INTEGRACAO_DUZA ORDER BY 1\n");
    EXPECT_EQ(states.out, QStringLiteral("ID_INTEGRACAO_DUZA\tSTATUS_INTEGRACAO\n1\tI\n2\tE\n3\tP\n"));
    // An order that is not a number is a fault of the command line, hence exit code 2.
    EXPECT_EQ(run({QStringLiteral("duza"), db, QStringLiteral("--order"), QStringLiteral("x")}).exitCode, 2);
}

TEST_F(ZeltaSql, RunStopsAtTheFirstFailure)
{
    const QString db = initDatabase();
    // The script has one statement of each relevant kind: a table that commits on its own, an
    // insert left open, a query whose bind is not supplied, and an insert that must not be
    // reached.
    const QString script = writeFile(QStringLiteral("run.sql"), "CREATE TABLE ZELTA.TESTE (ID NUMBER)\n"
                                                                "/\n"
                                                                "INSERT INTO ZELTA.TESTE (ID) VALUES (1)\n"
                                                                "/\n"
                                                                "SELECT ID FROM ZELTA.TESTE WHERE ID = :AUSENTE\n"
                                                                "/\n"
                                                                "INSERT INTO ZELTA.TESTE (ID) VALUES (2)\n");
    const ToolRun failed = run({QStringLiteral("run"), db, script});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(QLatin1String("statement 3 (line 5): ORA-01008"))) << failed.err.toStdString();
    EXPECT_TRUE(failed.err.contains(QLatin1String("rolled back"))) << failed.err.toStdString();
    const ToolRun rows = runScript(db, "SELECT ID FROM ZELTA.TESTE\n");
    // The header alone proves two things: the table exists, so the CREATE was committed, and
    // neither row 1 nor row 2 is in it.
    EXPECT_EQ(rows.out, QStringLiteral("ID\n")) << "the open insert is rolled back; nothing after runs";
}

// Oracle's transactions: a change opens one that COMMIT or ROLLBACK ends, DDL commits what is open,
// the end of the script commits and a failure rolls back what is still open.
TEST_F(ZeltaSql, RunKeepsOraclesTransactions)
{
    const QString db = initDatabase();
    ASSERT_EQ(runScript(db, "CREATE TABLE ZELTA.T (ID NUMBER PRIMARY KEY, N NUMBER)\n").exitCode, 0);
    // Each case starts from the single row (1, 0), and rows gives the table as a fresh process
    // sees it afterwards. In T5, for example, CREATE TABLE commits row 2, so ROLLBACK WORK can
    // undo only row 3.
    const struct
    {
        const char *id;
        const char *script; // statements separated by "/" lines
        int exitCode;
        const char *out;  // what the script's queries print
        const char *rows; // ID and N of ZELTA.T afterwards
    } cases[] = {
        {"T1 rollback undoes the insert", "INSERT INTO ZELTA.T VALUES (2, 0)\n/\nROLLBACK\n", 0, "", "1\t0\n"},
        {"T2 the end commits", "INSERT INTO ZELTA.T VALUES (2, 0)\n/\nUPDATE ZELTA.T SET N = 5\n", 0, "",
         "1\t5\n2\t5\n"},
        {"T3 a failure rolls back what is open",
         "INSERT INTO ZELTA.T VALUES (2, 0)\n/\nUPDATE ZELTA.T SET N = 5\n/\nINSERT INTO ZELTA.T VALUES (1, 0)\n", 1,
         "", "1\t0\n"},
        {"T4 what was committed stays",
         "INSERT INTO ZELTA.T VALUES (2, 0)\n/\nCOMMIT\n/\nINSERT INTO ZELTA.T VALUES (3, 0)\n/\nSELECT X FROM DUAL\n",
         1, "", "1\t0\n2\t0\n"},
        {"T5 DDL commits what is open",
         "INSERT INTO ZELTA.T VALUES (2, 0)\n/\nCREATE TABLE ZELTA.U (X NUMBER)\n/\nINSERT INTO ZELTA.T VALUES (3, 0)\n/\n"
         "ROLLBACK WORK\n",
         0, "", "1\t0\n2\t0\n"},
        {"T6 a block's COMMIT commits",
         "BEGIN\n  INSERT INTO ZELTA.T VALUES (2, 0);\n  COMMIT;\n  INSERT INTO ZELTA.T VALUES (3, 0);\nEND;\n/\n"
         "ROLLBACK\n",
         0, "", "1\t0\n2\t0\n"},
        {"T7 a query sees the open work",
         "DELETE FROM ZELTA.T\n/\nSELECT COUNT(*) AS N FROM ZELTA.T\n/\nROLLBACK\n/\nSELECT COUNT(*) AS N FROM ZELTA.T\n",
         0, "N\n0\nN\n1\n", "1\t0\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        // Resets the table, because the cases share one database and several of them commit
        // changes. The end of this script commits, so the case finds no open transaction.
        ASSERT_EQ(runScript(db, "DELETE FROM ZELTA.T\n/\nINSERT INTO ZELTA.T VALUES (1, 0)\n").exitCode, 0);
        const ToolRun ran = runScript(db, c.script);
        EXPECT_EQ(ran.exitCode, c.exitCode) << ran.err.toStdString();
        EXPECT_EQ(ran.out, QString::fromUtf8(c.out));
        // Read by a new run, which sees committed data only; a query within the script itself
        // would show its open work as well, as T7 does.
        EXPECT_EQ(runScript(db, "SELECT ID, N FROM ZELTA.T ORDER BY ID\n").out,
                  QStringLiteral("ID\tN\n") + QString::fromUtf8(c.rows));
    }
}

// A run killed before its COMMIT leaves none of its open work behind.
TEST_F(ZeltaSql, RunKilledBeforeItsCommitLeavesNothingOfItsWork)
{
    const QString db = initDatabase();
    {
        // The session lives only in this scope. A lock still held by the test itself could be
        // mistaken below for that of the run.
        const auto session = zelta::db::Session::open(db);
        session->execute(QStringLiteral("CREATE TABLE ZELTA.T (ID NUMBER PRIMARY KEY, N NUMBER)"));
        session->execute(QStringLiteral("CREATE TABLE ZELTA.F (ID NUMBER)"));
        session->execute(QStringLiteral("INSERT INTO ZELTA.T VALUES (1, 0)"));
        // The 300 rows go into one transaction and are committed together.
        session->startTransaction();
        for (int id = 0; id < 300; ++id)
            session->execute(QStringLiteral("INSERT INTO ZELTA.F VALUES (:ID)"), {{QStringLiteral("ID"), id}});
        session->commit();
    }
    // The query after the changes counts 300^4 rows: the run is still at it when it is killed.
    const QString script = writeFile(QStringLiteral("killed.sql"), "INSERT INTO ZELTA.T VALUES (2, 0)\n/\n"
                                                                   "UPDATE ZELTA.T SET N = 9\n/\n"
                                                                   "SELECT COUNT(*) FROM ZELTA.F A, ZELTA.F B, "
                                                                   "ZELTA.F C, ZELTA.F D\n/\n"
                                                                   "COMMIT\n");
    // Started by hand, because run() returns only after the process has ended and this one has to
    // be stopped halfway.
    QProcess process;
    process.setProcessEnvironment(m_env);
    process.start(QStringLiteral(ZELTA_BIN_DIR "/zelta-sql"), {QStringLiteral("run"), db, script});
    ASSERT_TRUE(process.waitForStarted());
    // The lock shows that the first INSERT has begun its transaction. Killing the process earlier
    // would pass without testing anything, as there would be no open work to lose.
    ASSERT_TRUE(waitForWriteLock(db)) << "the run never opened its transaction";
    // On Unix this is SIGKILL, which a process cannot catch, so the tool has no chance to roll
    // back. The state of the database then depends on what the next connection finds in its files.
    process.kill();
    ASSERT_TRUE(process.waitForFinished());

    const ToolRun rows = runScript(db, "SELECT ID, N FROM ZELTA.T ORDER BY ID\n");
    // Row 2 is absent and row 1 still has N = 0, so neither the insert nor the update has
    // survived.
    EXPECT_EQ(rows.out, QStringLiteral("ID\tN\n1\t0\n"));
    EXPECT_EQ(run({QStringLiteral("check-integrity"), db}).out, QStringLiteral("ok\n"));
}

// SQLite stops reading at a NUL: a statement holding one is refused with its place, by run and by
// check, and changes nothing.
TEST_F(ZeltaSql, ANulByteNeverCutsAStatement)
{
    const QString db = initDatabase();
    // Two rows, so that a statement losing its WHERE clause would be noticed: the update or delete
    // would then also reach the row it was not meant for.
    ASSERT_EQ(runScript(db, "CREATE TABLE ZELTA.T (ID NUMBER PRIMARY KEY, N NUMBER)\n/\n"
                            "INSERT INTO ZELTA.T VALUES (1, 0)\n/\nINSERT INTO ZELTA.T VALUES (5, 0)\n")
                  .exitCode,
              0);
    const struct
    {
        const char *id;
        // A string_view made with the sv suffix knows its length and keeps the NUL; a plain const
        // char pointer would end there, and the test would write the shortened statement itself.
        std::string_view script;
        const char *where;
    } cases[] = {
        {"update, comment", "UPDATE ZELTA.T SET N = 99 /* \0 */ WHERE ID = 1\n"sv, "line 1, column 30"},
        {"delete, comment", "DELETE FROM ZELTA.T /* \0 */ WHERE ID = 5\n"sv, "line 1, column 24"},
        {"delete, between tokens", "DELETE FROM ZELTA.T\0WHERE ID = 5\n"sv, "line 1, column 20"},
        {"string literal", "UPDATE ZELTA.T SET N = LENGTH('a\0b') WHERE ID = 1\n"sv, "line 1, column 33"},
        {"quoted identifier", "UPDATE ZELTA.T SET \"N\0\" = 99\n"sv, "line 1, column 22"},
        {"block", "BEGIN\n  DELETE FROM ZELTA.T /* \0 */ WHERE ID = 5;\nEND;\n"sv, "line 2, column 26"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const QString script =
            writeFile(QStringLiteral("nul.sql"), QByteArray(c.script.data(), qsizetype(c.script.size())));
        const QString expected =
            QStringLiteral("ORA-00911: invalid character U+0000 (NUL) at ") + QString::fromUtf8(c.where);
        const ToolRun ran = run({QStringLiteral("run"), db, script});
        EXPECT_EQ(ran.exitCode, 1);
        EXPECT_TRUE(ran.err.contains(expected)) << ran.err.toStdString();
        const ToolRun checked = run({QStringLiteral("check"), db, script});
        EXPECT_EQ(checked.exitCode, 1);
        // The whole output is compared: check prints a single error line, so the text behind the
        // NUL is not taken for a further statement.
        EXPECT_EQ(checked.out, QStringLiteral("error: ") + expected + u'\n');
    }
    EXPECT_EQ(runScript(db, "SELECT ID, N FROM ZELTA.T ORDER BY ID\n").out, QStringLiteral("ID\tN\n1\t0\n5\t0\n"));
}

TEST_F(ZeltaSql, ScriptsThatAreNotUtf8AreRefusedWhereTheyFail)
{
    const QString db = initDatabase();
    ASSERT_EQ(runScript(db, "CREATE TABLE ZELTA.TESTE (NOME VARCHAR2(40))\n").exitCode, 0);
    const struct
    {
        const char *id;
        // Placed second in the script, so the reported line shows that line breaks are counted and
        // that the good first line does not hide the fault.
        QByteArray badLine; // the second line of the script
        const char *where;
    } cases[] = {
        {"Latin-1 letter", "VALUES ('A\xe7ougue')", "line 2, column 11"},
        {"overlong slash", "VALUES ('\xc0\xaf')", "line 2, column 10"},
        {"surrogate", "VALUES ('\xc3\xa9\xed\xa0\x80')", "line 2, column 11"},
        {"cut at the end", "VALUES ('x')\xe2\x82", "line 2, column 13"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const QString script =
            writeFile(QStringLiteral("latin1.sql"), "INSERT INTO ZELTA.TESTE (NOME)\n" + c.badLine + "\n");
        const ToolRun refused = run({QStringLiteral("run"), db, script});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.contains(script + QStringLiteral(": ") + QLatin1String(c.where)))
            << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QLatin1String("not UTF-8"))) << refused.err.toStdString();
    }
    // None of the refused scripts has stored a row, not even with a replacement character in place
    // of the bad bytes.
    EXPECT_EQ(runScript(db, "SELECT COUNT(*) AS N FROM ZELTA.TESTE\n").out, QStringLiteral("N\n0\n"));
    // The same word in proper UTF-8 is stored and printed unchanged, so the refusals above concern
    // the encoding and not accented letters as such.
    const ToolRun accented = runScript(db, "INSERT INTO ZELTA.TESTE (NOME) VALUES ('A\xc3\xa7ougue')\n/\n"
                                           "SELECT NOME FROM ZELTA.TESTE\n");
    EXPECT_EQ(accented.out, QStringLiteral("NOME\nAçougue\n")) << accented.err.toStdString();
}

TEST_F(ZeltaSql, RunSetsTheSessionCompany)
{
    const QString db = initDatabase();
    // The company has to exist before it can be chosen; number 8 below is refused because it has
    // no row.
    ASSERT_EQ(runScript(db, "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (7)\n").exitCode, 0);
    const ToolRun ran = runScript(db, "SELECT ZELTA.PKG_ZELTA.GET_EMPRESA AS EMPRESA FROM DUAL\n",
                                  {QStringLiteral("--company"), QStringLiteral("7")});
    EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    EXPECT_EQ(ran.out, QStringLiteral("EMPRESA\n7\n"));

    const ToolRun unknown = runScript(db, "SELECT 1 FROM DUAL\n", {QStringLiteral("--company"), QStringLiteral("8")});
    // A well-formed but unknown company gives 2, like a faulty command line, and the message names
    // the database that was searched.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("--company 8: no such company in ") + db))
        << unknown.err.toStdString();
}

// --- logins ---

TEST_F(ZeltaSql, UserAddThenLogInWithTheRightPasswordOnly)
{
    const QString db = initDatabase();
    const ToolRun added =
        run({QStringLiteral("user"), QStringLiteral("add"), db, QStringLiteral("ana")}, "s3cr3t pass\n");
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();

    // The statement comes from a file, which leaves standard input free for the password.
    const QString whoAmI = writeFile(QStringLiteral("who.sql"), "SELECT USER FROM DUAL\n");
    const QStringList logIn = {QStringLiteral("run"), db, whoAmI, QStringLiteral("--user"), QStringLiteral("ana")};
    const ToolRun right = run(logIn, "s3cr3t pass\n");
    EXPECT_EQ(right.exitCode, 0) << right.err.toStdString();
    // The user was added and logs in as "ana", while the session reports ANA: names without quotes
    // are upper-cased, as in Oracle.
    EXPECT_EQ(right.out, QStringLiteral("USER\nANA\n"));

    // The wrong password is a beginning of the right one, so a comparison that stopped at the
    // shorter text or at the space would let it through.
    const ToolRun wrong = run(logIn, "s3cr3t\n");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(QLatin1String("ORA-01017: invalid username/password; logon denied")))
        << wrong.err.toStdString();
    EXPECT_TRUE(wrong.out.isEmpty());

    m_env.insert(QStringLiteral("ZELTA_PASSWORD"), QStringLiteral("s3cr3t pass"));
    // No input is given, so the password can come only from the environment variable set above.
    EXPECT_EQ(run(logIn).out, QStringLiteral("USER\nANA\n")) << "the password from the environment";

    const ToolRun stored = runScript(db, "SELECT SENHA_HASH FROM ZELTA.SERVIDOR_USUARIO WHERE USUARIO = 'ANA'\n");
    // Two newlines mean a header and one row. Without this check the next one would also pass on
    // an empty result.
    EXPECT_EQ(stored.out.count(QLatin1Char('\n')), 2) << stored.out.toStdString();
    EXPECT_FALSE(stored.out.contains(QLatin1String("s3cr3t"))) << "only a hash is stored";
}

TEST_F(ZeltaSql, UserAddChangesThePasswordAndRefusesAnEmptyOne)
{
    const QString db = initDatabase();
    const QStringList add = {QStringLiteral("user"), QStringLiteral("add"), db, QStringLiteral("ANA")};
    ASSERT_EQ(run(add, "first\n").exitCode, 0);
    // Adding a user that already exists is no error; it replaces the password.
    ASSERT_EQ(run(add, "second\n").exitCode, 0);
    // An empty line and no input at all are different cases for the reader, and both must be
    // refused.
    for (const QByteArray &input : {QByteArray("\n"), QByteArray()}) {
        const ToolRun empty = run(add, input);
        EXPECT_EQ(empty.exitCode, 1);
        EXPECT_TRUE(empty.err.contains(QLatin1String("password"))) << empty.err.toStdString();
    }
    const QString whoAmI = writeFile(QStringLiteral("who.sql"), "SELECT USER FROM DUAL\n");
    const QStringList logIn = {QStringLiteral("run"), db, whoAmI, QStringLiteral("--user"), QStringLiteral("ANA")};
    // Run after the two refused attempts, so these logins also show that a refusal leaves the
    // second password in force.
    EXPECT_EQ(run(logIn, "first\n").exitCode, 1);
    EXPECT_EQ(run(logIn, "second\n").exitCode, 0);
}

// A number past the largest is ORA-01426, never a value (0 was shown and stored); a name past Oracle's 128
// bytes is ORA-00972, while the schema's longer-than-30 names run.
TEST_F(ZeltaSql, OverflowAndOverlongNamesAreErrorsAndStoreNothing)
{
    const QString db = initDatabase();
    // 1e308 lies just below the largest double, about 1.8e308, so a single number of this size can
    // be stored while the sum of two overflows.
    ASSERT_EQ(runScript(db, "CREATE TABLE ZELTA.T (ID NUMBER PRIMARY KEY, N NUMBER)\n/\n"
                            "INSERT INTO ZELTA.T VALUES (1, 1e308)\n")
                  .exitCode,
              0);
    // One byte past the limit of 128.
    const QByteArray longName(129, 'X');
    const struct
    {
        const char *id;
        QByteArray script;
        // The error cases give no value for out, which is then null and not read.
        const char *error; // nullptr: runs
        const char *out;
    } cases[] = {
        {"product", "SELECT 1e200 * 1e200 FROM DUAL\n", "ORA-01426: numeric overflow"},
        {"stored product", "INSERT INTO ZELTA.T VALUES (2, 1e200 * 1e200)\n", "ORA-01426: numeric overflow"},
        {"stored sum", "INSERT INTO ZELTA.T VALUES (2, 1e308 + 1e308)\n", "ORA-01426: numeric overflow"},
        {"SUM of two", "INSERT INTO ZELTA.T VALUES (3, 1e308)\n/\nSELECT SUM(N) FROM ZELTA.T\n",
         "ORA-01426: numeric overflow"},
        {"negative", "SELECT -1e308 - 1e308 FROM DUAL\n", "ORA-01426: numeric overflow"},
        {"quotient", "SELECT 1e300 / 1e-300 FROM DUAL\n", "ORA-01426: numeric overflow"},
        {"below the smallest is zero", "SELECT 1e-200 * 1e-200 AS N FROM DUAL\n", nullptr, "N\n0\n"},
        {"column of 129", "SELECT " + longName + " FROM DUAL\n", "ORA-00972: identifier is too long"},
        {"alias of 129", "SELECT 1 \"" + longName + "\" FROM DUAL\n", "ORA-00972: identifier is too long"},
        {"bind of 129", "SELECT :" + longName + " FROM DUAL\n", "ORA-00972: identifier is too long"},
        {"the schema's 31-character index and a 34-character bind",
         "CREATE INDEX ZELTA.IX_MOV_CONTRATO_CAMBIO_CONTRATO ON ZELTA.T (N)\n/\n"
         "SELECT COUNT(*) AS N FROM ZELTA.T WHERE ID = :OLD_ID_ORDEM_VENDA_DOCUMENTO_ANEXO\n",
         nullptr, "N\n1\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        // The bind is passed to all cases, though only the last one uses it; a bind that a script
        // does not mention does no harm.
        const ToolRun ran =
            runScript(db, c.script, {QStringLiteral("--bind"), QStringLiteral("OLD_ID_ORDEM_VENDA_DOCUMENTO_ANEXO=1")});
        if (c.error) {
            EXPECT_EQ(ran.exitCode, 1) << ran.out.toStdString();
            EXPECT_TRUE(ran.err.contains(QLatin1String(c.error))) << ran.err.toStdString();
        } else {
            EXPECT_EQ(ran.exitCode, 0) << ran.err.toStdString();
            EXPECT_EQ(ran.out, QString::fromUtf8(c.out));
        }
        // Checked after each case. In "SUM of two" the insert itself succeeds, and it is the
        // failing query after it that rolls row 3 back.
        EXPECT_EQ(runScript(db, "SELECT ID FROM ZELTA.T ORDER BY ID\n").out, QStringLiteral("ID\n1\n"));
    }
}

// A database on a full disk says the disk is full, not that it met an I/O error, and keeps its data.
TEST_F(ZeltaSql, ADatabaseOnAFullDiskSaysTheDiskIsFull)
{
    const zelta::testing::SmallFilesystem disk("16m");
    if (!disk.isMounted())
        GTEST_SKIP() << "a small filesystem cannot be mounted here (needs root)";
    const QString db = disk.path(QStringLiteral("app.db"));
    // The database and the table are made while there is still room, so that the insert is the
    // first to meet the full disk.
    ASSERT_EQ(run({QStringLiteral("init"), db}).exitCode, 0);
    ASSERT_EQ(runScript(db, "CREATE TABLE ZELTA.T (ID NUMBER, X VARCHAR2(4000))\n").exitCode, 0);
    disk.fill();
    // 1000 rows of 4000 characters need about 4 MB, far more than could fit into space left over
    // in pages that the database already has.
    const ToolRun full = runScript(db, "INSERT INTO ZELTA.T SELECT LEVEL, RPAD('x', 4000, 'x') FROM DUAL "
                                       "CONNECT BY LEVEL <= 1000\n");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_TRUE(full.err.contains(QLatin1String("database or disk is full"))) << full.err.toStdString();
    EXPECT_FALSE(full.err.contains(QLatin1String("I/O error"))) << full.err.toStdString();
    // Room is needed again before the database is reopened, since even a reading connection may
    // have to create SQLite's side files.
    ASSERT_TRUE(QFile::remove(disk.path(QStringLiteral(".filler"))));
    // The insert was a single statement, so none of its 1000 rows may remain, including those
    // written before the space ran out.
    EXPECT_EQ(runScript(db, "SELECT COUNT(*) AS N FROM ZELTA.T\n").out, QStringLiteral("N\n0\n"));
}

TEST_F(ZeltaSql, LoginWithStatementsOnStandardInputNeedsAnotherPasswordSource)
{
    const QString db = initDatabase();
    // Statements and password would both have to come from standard input, and the tool could not
    // tell them apart. The run is refused as a faulty command line, and the message names the
    // variable to use instead.
    const ToolRun refused = runScript(db, "SELECT 1 FROM DUAL\n", {QStringLiteral("--user"), QStringLiteral("ANA")});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QLatin1String("ZELTA_PASSWORD"))) << refused.err.toStdString();
}

} // namespace

namespace {

TEST_F(ZeltaSql, OutputThatCannotBeWrittenFailsTheRun)
{
    QProcess process;
    // The redirection has to be set before the start. run() cannot be used here, because it
    // collects the output itself.
    process.setStandardOutputFile(QStringLiteral("/dev/full")); // every write: "No space left on device"
    // translate needs no database, so the output device is the one thing that can fail.
    process.start(QStringLiteral(ZELTA_BIN_DIR "/zelta-sql"), {QStringLiteral("translate")});
    process.write("SELECT 1 FROM DUAL\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    // The statement itself is good. The exit code has to report the lost output, or a calling
    // script would take a truncated result for a complete one.
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(
        process.readAllStandardError().contains("zelta-sql: cannot write standard output: No space left on device"));
}

} // namespace
