// The front objects: parameter lists, the first-generation database (attach or own login) and the
// second-generation connection.
#include "DbFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"

namespace zelta::db::testing {
namespace {

// Parameter lists are tested on their own, then the two objects that use them to reach a database.
// A Database either borrows a session through attachHandle or logs in with its params, on open or
// on the first call to session(). A Connection opens a session of its own and runs handlers before
// and after the login. The fixture keeps its data in a file, so the host session and the sessions
// opened by these objects work on the same tables.
TEST(ConnectionParamsTest, LookupRules)
{
    // The sample holds the awkward cases: one name twice in different case, a value containing an
    // equals sign, an empty value and a line with no equals sign at all.
    const ConnectionParams params = ConnectionParams::fromText(
        QStringLiteral("USER NAME=ana\nLANGUAGE=2\nlanguage=3\nFORMULA=a=b\nEMPTY=\nNO EQUALS\n"));
    EXPECT_EQ(params.lines().size(), 6);
    const struct
    {
        const char *name;
        const char *value;
    } cases[] = {
        {"USER NAME", "ana"}, {"user name", "ana"}, {"LANGUAGE", "2"}, // the first match wins
        {"FORMULA", "a=b"},   {"EMPTY", ""},        {"MISSING", ""},   {"NO EQUALS", ""},
    };
    // Only the first equals sign separates name from value, so FORMULA=a=b yields a=b. A missing
    // name, an empty value and a line without a separator all give an empty string, so a caller
    // cannot tell them apart by value().
    for (const auto &c : cases)
        EXPECT_EQ(params.value(QString::fromUtf8(c.name)), QString::fromUtf8(c.value)) << c.name;
    // Converting back to text keeps order, spelling, duplicates and the final line break.
    EXPECT_EQ(params.text(), QStringLiteral("USER NAME=ana\nLANGUAGE=2\nlanguage=3\nFORMULA=a=b\nEMPTY=\nNO EQUALS\n"));
    // An empty text gives no lines, not one empty line.
    EXPECT_TRUE(ConnectionParams::fromText(QString()).lines().isEmpty());

    ConnectionParams edited = params;
    // setValue replaces the first line that matches and takes over the new spelling of the name.
    // The later duplicate stays as it was, hidden behind the first.
    edited.setValue(QStringLiteral("Language"), QStringLiteral("1"));
    // This name is not in the list yet, so setValue has to add it.
    edited.setValue(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("3"));
    EXPECT_EQ(edited.lines().at(1), QStringLiteral("Language=1"));
    EXPECT_EQ(edited.lines().at(2), QStringLiteral("language=3"));
    EXPECT_EQ(edited.value(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("3"));
}

class FrontObjectTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        path = dir.filePath(QStringLiteral("front.db"));
        // The host session is opened on the file and the schema created through it before a test
        // opens a second session on the same path.
        host = Session::open(path);
        server->createSchema(*host);
    }

    // Members are destroyed in reverse order, so host goes before the temporary directory that
    // holds its file. Keep dir declared first.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Session> host;
};

TEST_F(FrontObjectTest, DatabaseNamesAreFoundWithoutRegardToCase)
{
    Database database;
    database.setDatabaseName(QStringLiteral("Data_Base"));
    EXPECT_EQ(Database::find(QStringLiteral("data_base")), &database);
    EXPECT_EQ(Database::find(QStringLiteral("DATA_BASE")), &database);
    {
        Database other;
        // The name is already held by the other object and differs only in case, so taking it must
        // fail; otherwise find() would be ambiguous.
        EXPECT_THROW(other.setDatabaseName(QStringLiteral("DATA_base")), DatabaseError);
    }
    // Renaming gives up the old name at once, so looking it up yields null.
    database.setDatabaseName(QStringLiteral("Outra"));
    EXPECT_EQ(Database::find(QStringLiteral("Data_Base")), nullptr);
    EXPECT_EQ(Database::find(QStringLiteral("OUTRA")), &database);
}

TEST_F(FrontObjectTest, AttachingIsNoLogin)
{
    Database database;
    int afterConnectRuns = 0;
    database.setAfterConnect([&](Database &) { ++afterConnectRuns; });
    // The log length is taken before attaching, so an equal length afterwards shows that attaching
    // sent no statement.
    const qsizetype logged = host->log().entries().size();

    database.attachHandle(host.get());
    EXPECT_TRUE(database.isConnected());
    // The same session object is handed out, not a copy or a second login.
    EXPECT_EQ(&database.session(), host.get());
    EXPECT_EQ(afterConnectRuns, 0);
    EXPECT_EQ(host->log().entries().size(), logged); // nothing was sent
    // Parameters cannot be changed while a session is attached; after detach() the same kind of
    // call is accepted.
    EXPECT_THROW(database.setParams({QStringLiteral("USER NAME=x")}), DatabaseError);

    database.detach();
    EXPECT_FALSE(database.isConnected());
    database.setParams({QStringLiteral("LANGUAGE=2")});
    EXPECT_EQ(host->selectValue(QStringLiteral("SELECT COUNT(*) FROM DUAL")), Value(1)); // the host's session lives on

    int notASession = 0;
    try {
        // The address belongs to an int, so it has to be rejected without being used as a Session,
        // which would be undefined behaviour. The explicit try lets the test compare the message
        // as well.
        database.attachHandle(reinterpret_cast<Session *>(&notASession));
        ADD_FAILURE() << "attached to a foreign handle";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Database handle owned by a different session"));
    }
    database.attachHandle(nullptr); // attaches nothing
    EXPECT_FALSE(database.isConnected());
}

TEST_F(FrontObjectTest, DatabaseLogsInWithItsParamsAndRunsAfterConnect)
{
    Database database;
    QStringList sent;
    // The handler calls session() while the login is still finishing, so the new session must
    // already be usable and the call must not start another login. It also reads the company from
    // the object's own params.
    database.setAfterConnect([&](Database &self) {
        self.session().execute(
            QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
            {{QStringLiteral("empresa"), self.params().value(QStringLiteral("DEFAULT COMPANY")).toDouble()}});
        sent << QStringLiteral("company");
    });

    // No credentials: no login.
    EXPECT_THROW(database.open(), DatabaseError);
    database.setParams({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=alice"),
                        QStringLiteral("PASSWORD=wrong"), QStringLiteral("DEFAULT COMPANY=3")});
    // The login itself is refused, so the handler must not have run and sent stays empty.
    expectOraError([&] { database.open(); }, ora::InvalidLogon);
    EXPECT_TRUE(sent.isEmpty());

    database.setParams({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=alice"),
                        QStringLiteral("PASSWORD=wonderland"), QStringLiteral("DEFAULT COMPANY=3")});
    Session &own = database.session(); // a query on a closed database logs it in
    EXPECT_NE(&own, host.get());
    // The user was given as alice and is stored in upper case.
    EXPECT_EQ(own.state().user, QStringLiteral("ALICE"));
    EXPECT_EQ(own.state().company, 3.0);
    // One entry means that the handler ran once, for the successful login only.
    EXPECT_EQ(sent, QStringList{QStringLiteral("company")});

    int closedDataSets = 0;
    // Data sets register a callback, and close() calls it so that they can close along with the
    // database.
    database.addDataSet([&] { ++closedDataSets; });
    database.close();
    EXPECT_EQ(closedDataSets, 1);
    EXPECT_FALSE(database.isConnected());
}

TEST_F(FrontObjectTest, AFailingConnectSequenceLeavesTheConnectionClosed)
{
    Connection connection;
    connection.params() = {QStringLiteral("Database=") + path, QStringLiteral("User_Name=ALICE"),
                           QStringLiteral("Password=wonderland")};
    // The login data is right, so the failure comes from the handler's wrong role password. open()
    // has to pass the error on and also drop the session it had just opened.
    connection.setAfterConnect(
        [](Connection &self) { self.session().execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY notit")); });
    EXPECT_THROW(connection.open(), DatabaseError);
    EXPECT_FALSE(connection.connected());
}

TEST_F(FrontObjectTest, ConnectionIsItsOwnSession)
{
    Connection connection;
    QStringList order;
    // The parameter list set below has no password. The login can only work if this handler runs
    // before the parameters are read.
    connection.setBeforeConnect([&](Connection &self) {
        order << QStringLiteral("before");
        self.params().setValue(QStringLiteral("Password"), QStringLiteral("wonderland"));
    });
    connection.setAfterConnect([&](Connection &self) {
        order << QStringLiteral("after");
        self.session().execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY rolepass"));
    });
    connection.params() = {QStringLiteral("Database=") + path, QStringLiteral("User_Name=alice"),
                           QStringLiteral("DEFAULT COMPANY=3")};
    // Asking for the transaction state or committing on a closed connection must not log in. The
    // order checked below would otherwise hold more than one before and after.
    EXPECT_FALSE(connection.inTransaction());
    connection.commit(); // not connected: nothing to do

    connection.setConnected(true);
    EXPECT_EQ(order, (QStringList{QStringLiteral("before"), QStringLiteral("after")}));
    EXPECT_EQ(connection.session().state().role, QStringLiteral("ZELTA_USER"));

    // Work of the connection is not seen by the host's session before it commits.
    host->execute(QStringLiteral("CREATE TABLE ZELTA.T (A NUMBER)"));
    connection.startTransaction();
    connection.session().execute(QStringLiteral("INSERT INTO ZELTA.T VALUES (1)"));
    EXPECT_TRUE(connection.inTransaction());
    // The host can read while the other session has uncommitted work, and it sees the last
    // committed state: no rows.
    EXPECT_EQ(host->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.T")), Value(0));
    connection.commit();
    EXPECT_EQ(host->selectValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA.T")), Value(1));

    connection.close();
    EXPECT_FALSE(connection.connected());
}

} // namespace
} // namespace zelta::db::testing
