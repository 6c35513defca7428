// The demo database: created in a file, it opens with the schema, the plants with their SIF
// numbers and logos, orders down to their production lots, and demo users who can log in.
#include "TestServer.h"
#include "appdb/DatabaseStamp.h"
#include "platform/db/DatabaseError.h"

#include <QImage>
#include <QTemporaryDir>

using namespace zelta;
using appdb::testing::AppDbTest;

// Creates one demo database file in a temporary directory for the whole suite, then checks its
// contents through sessions that the tests open on it by path. The statements that delete, update
// or drop run on copies under other names, so the shared file keeps its demo rows whatever order
// the tests run in. The installed server settings are shared as well: the test that replaces them
// has to put them back before it ends.
class DemoTest : public AppDbTest
{
protected:
    static void SetUpTestSuite()
    {
        // This function hides the base one of the same name, so the base set-up runs only because
        // it is called here.
        AppDbTest::SetUpTestSuite();
        directory = std::make_unique<QTemporaryDir>();
        path = directory->filePath(QStringLiteral("demo.db"));
        appdb::createDatabase(path, true);
    }
    // Destroying the QTemporaryDir removes the directory with the demo file and every copy the
    // tests put in it.
    static void TearDownTestSuite() { directory.reset(); }

    // Static, because GoogleTest builds a new fixture object for each test while the file has to
    // outlive them all.
    static inline std::unique_ptr<QTemporaryDir> directory;
    static inline QString path;
};

TEST_F(DemoTest, PlantsHaveSifNumbersAndLogos)
{
    auto session = db::Session::open(path);
    int plants = 0;
    // Column indexes of the cursor start at 0, whereas ORDER BY 1 names the first column. The
    // count grows once per row read, so an empty table fails the final check instead of passing
    // unnoticed.
    for (db::Cursor rows =
             session->select(QStringLiteral("SELECT CODIGO_EMPRESA, SIF, LOGOTIPO FROM ZELTA_FIS.EMPRESA ORDER BY 1"));
         rows.next(); ++plants) {
        EXPECT_GT(rows.integer(1), 0);
        // fromData gives a null image for bytes it cannot decode, so a logo has to be a readable
        // picture and not merely present.
        EXPECT_FALSE(QImage::fromData(rows.blob(2)).isNull()) << rows.integer(0);
    }
    EXPECT_EQ(plants, 3);
}

TEST_F(DemoTest, OrdersReachTheirItemsInvoicesContainersAndLots)
{
    auto session = db::Session::open(path);
    // Items, invoices and lots hang from the order independently, so the joins multiply: 2 items x
    // 5 containers x 7 lots make 70 rows, and only the distinct ids give the real counts. An
    // invoice without a container would drop out of the inner join.
    const QString sql = QStringLiteral(
        "SELECT COUNT(DISTINCT I.ID_ORDEM_VENDA_ITEM), COUNT(DISTINCT N.ID_INVOICE), COUNT(DISTINCT C.ID_CONTAINER), "
        "       COUNT(DISTINCT L.ID_LOTE_ENTRADA) "
        "  FROM ZELTA_VEN.ORDEM_VENDA O, ZELTA_VEN.ORDEM_VENDA_ITEM I, ZELTA_VEN.INVOICE N, ZELTA_VEN.CONTAINER C, "
        "       ZELTA_PCP.LOTE_ENTRADA L "
        " WHERE I.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND N.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA "
        "   AND C.ID_INVOICE = N.ID_INVOICE AND L.ID_ORDEM_VENDA = O.ID_ORDEM_VENDA AND O.ID_ORDEM_VENDA = 1");
    db::Cursor counts = session->select(sql);
    ASSERT_TRUE(counts.next());
    EXPECT_EQ(counts.integer(0), 2);
    EXPECT_EQ(counts.integer(1), 3);
    EXPECT_EQ(counts.integer(2), 5);
    EXPECT_EQ(counts.integer(3), 7); // four boxes, pallet 43's two and one the label reader refuses
    EXPECT_EQ(
        session->selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.PRODUTO WHERE COMESTIVEL = 0")).toInteger(),
        3);
    // COUNT(DISTINCT) skips nulls, so entities without a country do not add to the 6.
    EXPECT_EQ(
        session->selectValue(QStringLiteral("SELECT COUNT(DISTINCT ID_PAIS) FROM ZELTA_VEN.ENTIDADE")).toInteger(), 6);
}

// The generated applications stay within their contracts, as the movement save rule demands; a contract
// they would overdraw takes no more (contract 7 of company 2 holds 60 000).
TEST_F(DemoTest, GeneratedMovementsStayWithinTheirContracts)
{
    auto session = db::Session::open(path);
    const auto count = [&session](const char *sql) {
        return session->selectValue(QString::fromLatin1(sql)).toInteger();
    };
    // Without at least one generated movement the contract check below could pass with nothing
    // generated to test.
    EXPECT_GT(count("SELECT COUNT(*) FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_INVOICE >= 1000"), 0);
    // The comparison is strict, so a contract used up exactly passes. One without movements has a
    // null sum and is not counted either.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZELTA_FIN.CONTRATO_CAMBIO C WHERE C.VALOR_CONTRATO < (SELECT SUM(M.VALOR)"
                    " FROM ZELTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M WHERE M.ID_CONTRATO_CAMBIO = C.ID_CONTRATO_CAMBIO)"),
              0);
}

TEST_F(DemoTest, DemoUsersLogInWithTheDemoPasswordAndSeeTheirCompanies)
{
    auto session = db::Session::logIn(path, QStringLiteral("VENDAS"), appdb::testing::testSettings().demoPassword);
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA.EMPRESAS_PERMITIDAS")).toInteger(), 2);
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT NVL(zelta.pkg_zelta.get_NO_DELETE,0) FROM DUAL")).toInteger(),
              1);
    // An existing user with a wrong last character in the password must get an error, not a
    // session.
    EXPECT_THROW(db::Session::logIn(path, QStringLiteral("VENDAS"), QStringLiteral("demo123x")), db::DatabaseError);
}

TEST_F(DemoTest, SequencesContinueAboveTheDemoIds)
{
    auto session = db::Session::open(path);
    // NEXTVAL is what an insert would take as its id; at or below the highest demo id it could
    // collide with an existing order.
    const qint64 next =
        session->selectValue(QStringLiteral("SELECT ZELTA_VEN.SQ_ORDEM_VENDA.NEXTVAL SEQUENCIAL FROM DUAL"))
            .toInteger();
    EXPECT_GT(
        next,
        session->selectValue(QStringLiteral("SELECT MAX(ID_ORDEM_VENDA) FROM ZELTA_VEN.ORDEM_VENDA")).toInteger());
}

TEST_F(DemoTest, ExistingFileIsNeverOverwritten)
{
    // Each call opens its own session and closes it on return, so no session is open during the
    // creation attempt and the second count is read from the file again.
    const auto orders = [this] {
        return db::Session::open(path)
            ->selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA_VEN.ORDEM_VENDA"))
            .toInteger();
    };
    const qint64 before = orders();
    // A file recreated without demo data would hold no orders, so the comparison below proves
    // something only if the count starts above zero.
    ASSERT_GT(before, 0);
    EXPECT_THROW(appdb::createDatabase(path, false), std::runtime_error);
    EXPECT_EQ(orders(), before);
}

TEST_F(DemoTest, FailedCreationLeavesNoFile)
{
    appdb::ServerSettings withoutDemoPassword = appdb::testing::testSettings();
    withoutDemoPassword.demoPassword.clear();
    appdb::installServer(withoutDemoPassword);
    const QString failed = directory->filePath(QStringLiteral("failed.db"));
    // EXPECT rather than ASSERT: a failure here must not leave the test before the normal settings
    // are installed again for the tests that follow.
    EXPECT_THROW(appdb::createDatabase(failed, true), std::runtime_error);
    EXPECT_FALSE(QFile::exists(failed));
    appdb::installServer(appdb::testing::testSettings());
}

// The stamp tells a database this build made from one an older build made (before stamps, or from
// other scripts), and never creates or changes the file it reads.
TEST_F(DemoTest, OnlyADatabaseOfThisBuildIsCurrent)
{
    EXPECT_TRUE(appdb::isCurrentDatabase(path));
    const struct
    {
        const char *name;
        const char *change; // run on a copy of the demo database; none: the file is not a database
    } cases[] = {
        {"same.db", ""},
        {"unstamped.db", "DELETE FROM ZELTA.SERVIDOR_CARIMBO"},
        {"other.db", "UPDATE ZELTA.SERVIDOR_CARIMBO SET CARIMBO = 'made-by-another-build'"},
        {"before-stamps.db", "DROP TABLE ZELTA.SERVIDOR_CARIMBO"},
        {"text.db", nullptr},
    };
    for (const auto &c : cases) {
        const QString copy = directory->filePath(QLatin1String(c.name));
        if (c.change) {
            ASSERT_TRUE(QFile::copy(path, copy));
            // An empty change leaves the copy as it is, which shows that a copied file still
            // counts as current. The temporary session closes at the end of the statement, before
            // the file is checked.
            if (*c.change)
                db::Session::open(copy)->execute(QLatin1String(c.change));
        } else {
            // The QFile lives only in this block, so its destructor writes out and closes the text
            // before the check reads it.
            QFile text(copy);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("not a database\n");
        }
        EXPECT_EQ(appdb::isCurrentDatabase(copy), QLatin1String(c.name) == QLatin1String("same.db")) << c.name;
    }
    const QString missing = directory->filePath(QStringLiteral("missing.db"));
    EXPECT_FALSE(appdb::isCurrentDatabase(missing));
    EXPECT_FALSE(QFile::exists(missing));
}
