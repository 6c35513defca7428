// The data modules: the connect-time statements of both generations, the library's settings, the
// control library's translation file, the thread connection's parameters and the daily log.
#include "SessionFixture.h"
#include "framework/session/ControlLocalizer.h"
#include "framework/session/LibrarySettings.h"
#include "platform/widgets/BuiltInTexts.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridView.h"

#include <QDir>
#include <QFile>

using namespace zelta;

namespace {

// Each test works on the fixture's own in-memory database and judges a login by what it left
// behind: the statements in that session's log and the role and company in its state. The
// settings, translation and daily log tests instead write small files into the fixture's temporary
// folder and check what the library makes of them. The two module globals are shared state that
// the base TearDown frees, so a test that frees one early goes through std::exchange, which leaves
// null for the later delete. Environment variables and files are read while connecting, loading or
// creating a module, so they have to be in place before that step.
class DataModules : public test::SessionTest
{
protected:
    // Database1 logging in by itself with `params` (DBSync never does this: it attaches).
    db::Session &loginFirstGeneration(QStringList params)
    {
        // SetUp left Database1 attached to the fixture's session. Without this detach, open()
        // would not be a login of its own with the parameters set below.
        db::Database &database = *DataModule_Library->Database1;
        database.detach();
        // The path names the same in-memory database in which SetUp stored the user, so the login
        // finds ZELTA there. This generation spells its keys SERVER NAME and USER NAME, where the
        // second one uses Database and User_Name.
        params << QStringLiteral("SERVER NAME=") + databasePath() << QStringLiteral("USER NAME=ZELTA")
               << QStringLiteral("PASSWORD=") + test::UserPassword;
        database.setParams(db::ConnectionParams(params));
        database.open();
        return database.session();
    }

    // The statements the library sent, without the server's own checks of passwords.
    static QList<db::LoggedStatement> sentByTheLibrary(const QList<db::LoggedStatement> &entries)
    {
        // The server's look-up of a user's password goes to the same log. It is recognised by the
        // SENHA_HASH column and dropped, so that callers can count exact statements.
        QList<db::LoggedStatement> sent;
        for (const db::LoggedStatement &entry : entries)
            if (!entry.oracleText.contains(QLatin1String("SENHA_HASH")))
                sent << entry;
        return sent;
    }

    // Order matters here: role first, then the NLS settings, then the company. The size is
    // asserted because the lines below index three entries; a failed ASSERT leaves only this
    // helper, and the calling test goes on.
    static void expectConnectTimeStatements(db::Session &login, double company)
    {
        const auto entries = sentByTheLibrary(login.log().entries());
        ASSERT_EQ(entries.size(), 3);
        // The log shows the role password as ***, so this comparison also proves that the password
        // is masked.
        EXPECT_EQ(entries[0].oracleText, "SET ROLE ZELTA_USER IDENTIFIED BY ***");
        EXPECT_EQ(entries[1].oracleText, "BEGIN ZELTA.SET_NLS_PARAMETERS; END;");
        EXPECT_EQ(entries[2].oracleText, "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;");
        EXPECT_EQ(entries[2].binds.value(QStringLiteral("empresa")), db::Value(company));
        EXPECT_EQ(login.state().role, "ZELTA_USER");
        EXPECT_EQ(login.state().company, company);
    }

    // Runs `login`, which must fail; returns the error's text after checking that no text of the failure
    // carries a password.
    QString failedLogin(const std::function<void()> &login, const QStringList &secrets)
    {
        QString message;
        // ADD_FAILURE records the failure without leaving, so a login that succeeds returns an
        // empty text and the caller's check of the message fails as well.
        try {
            login();
            ADD_FAILURE() << "the login did not fail";
        } catch (const std::exception &error) {
            message = QString::fromUtf8(error.what());
        }
        for (const QString &secret : secrets)
            EXPECT_FALSE(message.contains(secret)) << message.toStdString();
        return message;
    }
};

TEST_F(DataModules, SecondGenerationLoginRunsTheConnectTimeStatements)
{
    struct Case
    {
        QString company; // null: no "DEFAULT COMPANY" parameter
        double expected;
    };
    // A missing parameter and the non-number "abc" both give company 0, while "1,0" is read with a
    // decimal comma and gives 1.
    for (const Case &c : {Case{QStringLiteral("3"), 3}, Case{QString(), 0}, Case{QStringLiteral("abc"), 0},
                          Case{QStringLiteral("1,0"), 1}}) {
        TGlobal_Library &module = loginSecondGeneration(c.company);
        expectConnectTimeStatements(module.DBXConnection->session(), c.expected);
        // loginSecondGeneration overwrites the global without freeing it, so each round has to
        // free its module or it would leak with its connection still open.
        delete std::exchange(Global_Library, nullptr);
    }
}

// With no company parameter this generation falls back to 1, whereas the second generation falls
// back to 0.
TEST_F(DataModules, FirstGenerationOwnLoginDefaultsToCompanyOne)
{
    expectConnectTimeStatements(loginFirstGeneration({}), 1);
    DataModule_Library->Database1->close();
    expectConnectTimeStatements(loginFirstGeneration({QStringLiteral("DEFAULT COMPANY=3")}), 3);
}

TEST_F(DataModules, AttachingRunsNothing)
{
    db::Database &database = *DataModule_Library->Database1;
    // SetUp has already attached the session once and cleared the log. Closing and attaching again
    // puts the attach under test into an empty log.
    database.close();
    database.attachHandle(session.get());
    EXPECT_TRUE(session->log().entries().isEmpty());
    EXPECT_TRUE(session->state().role.isEmpty());
    // Freeing the module lets go of the session without closing it.
    delete std::exchange(DataModule_Library, nullptr);
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT 1 FROM DUAL")).toInteger(), 1);
}

TEST_F(DataModules, AWrongRolePasswordIsRefusedWithoutShowingIt)
{
    const QString wrong = QStringLiteral("WrongRolePassword9");
    // Changed before open(), since the role statement sent while connecting takes its password
    // from here. The next test's SetUp puts the right one back.
    qputenv("ZELTA_ROLE_PASSWORD", wrong.toUtf8());
    QList<db::LoggedStatement> logged;
    Global_Library = new TGlobal_Library();
    db::Connection &connection = *Global_Library->DBXConnection;
    connection.params() = {QStringLiteral("Database=") + databasePath(), QStringLiteral("User_Name=ZELTA"),
                           QStringLiteral("Password=") + test::UserPassword};
    // This handler wraps the module's own one to get at the log while the session still exists;
    // after the failed open() there is no connection left to ask.
    connection.setAfterConnect([&](db::Connection &login) {
        try {
            Global_Library->DBXConnectionAfterConnect();
        } catch (...) {
            // Copied by value because the session goes away with the failure. The rethrow lets
            // open() fail just as it would without the wrapper.
            logged = sentByTheLibrary(login.session().log().entries());
            throw;
        }
    });
    const QString message = failedLogin([&] { connection.open(); }, {wrong, test::RolePassword, test::UserPassword});
    EXPECT_TRUE(message.startsWith(QLatin1String("ORA-01979"))) << message.toStdString();
    EXPECT_FALSE(connection.connected());
    // One statement only: the refused role stops the sequence before the NLS and company blocks
    // are sent.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged[0].oracleText, "SET ROLE ZELTA_USER IDENTIFIED BY ***");
    // An entry keeps the statement in two forms, and masking the Oracle text alone would still
    // leave the password readable in the SQLite one.
    EXPECT_FALSE(logged[0].sqliteText.contains(wrong));
}

TEST_F(DataModules, AWrongUserPasswordOrAMissingRolePasswordFailsClearly)
{
    Global_Library = new TGlobal_Library();
    db::Connection &connection = *Global_Library->DBXConnection;
    const QString wrong = QStringLiteral("not-the-password");
    connection.params() = {QStringLiteral("Database=") + databasePath(), QStringLiteral("User_Name=ZELTA"),
                           QStringLiteral("Password=") + wrong};
    // The server refuses the user before any role is set, so the correct role password in the
    // environment plays no part yet.
    EXPECT_TRUE(failedLogin([&] { connection.open(); }, {wrong}).startsWith(QLatin1String("ORA-01017")));

    // ZELTA_SETTINGS points to a file that does not exist, so with the variable gone no source
    // supplies the role password. The error has to name the missing setting, role_password.
    qunsetenv("ZELTA_ROLE_PASSWORD");
    connection.params().setValue(QStringLiteral("Password"), test::UserPassword);
    EXPECT_TRUE(failedLogin([&] { connection.open(); }, {test::UserPassword}).contains(QLatin1String("role_password")));
}

TEST_F(DataModules, SettingsFileMustBePrivate)
{
    // The environment wins over the file, so the variable set by SetUp would hide the value the
    // file is meant to supply.
    qunsetenv("ZELTA_ROLE_PASSWORD");
    const QString path = m_dir.filePath(QStringLiteral("zelta.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[database]\nrole_password=FromTheFile1\noffline_password=pdv\n");
    file.close();
    qputenv("ZELTA_SETTINGS", path.toUtf8());

    // Read permission for the group alone is enough for load() to refuse the file; with owner-only
    // permissions the same content is accepted below.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_THROW(LibrarySettings::load(), std::runtime_error);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(LibrarySettings::load().rolePassword, "FromTheFile1");
    EXPECT_EQ(LibrarySettings::load().offlinePassword, "pdv");
    qputenv("ZELTA_ROLE_PASSWORD", "FromTheEnvironment");
    EXPECT_EQ(LibrarySettings::load().rolePassword, "FromTheEnvironment");
}

// The translation file beside the host is read when the data module is created, and while the module
// lives the controls' built-in texts come from it; a name it does not translate keeps its built-in text.
TEST_F(DataModules, TranslationFileBesideTheHost)
{
    // None beside the test program: the localizer stays inactive.
    EXPECT_FALSE(QFile::exists(TDataModule_Library::translationFilePath()));
    EXPECT_FALSE(DataModule_Library->cxLocalizer->isActive());
    delete std::exchange(DataModule_Library, nullptr);

    QFile file(TDataModule_Library::translationFilePath(m_dir.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Portuguese (Brazil)]\nscxGridNoDataInfoText=<Nenhum registro>\nSMsgDlgYes=&Confirmar\n"
               "scxGridNewItemRowInfoText=Novo item aqui\n"
               "[Spanish]\nSMsgDlgYes=&Si\n");
    file.close();
    // The constructor reads the file from the folder given here, so the file has to be complete
    // and closed by now.
    DataModule_Library = new TDataModule_Library(nullptr, m_dir.path());
    const ControlLocalizer &localizer = *DataModule_Library->cxLocalizer;
    EXPECT_TRUE(localizer.isActive());
    // Language indexes count from 1, so 1 is the first section of the file, the Brazilian one.
    // This is why SMsgDlgYes gives "&Confirmar" below and not the Spanish "&Si".
    EXPECT_EQ(localizer.languageIndex(), 1);
    EXPECT_EQ(localizer.languages(), (QStringList{"Portuguese (Brazil)", "Spanish"}));

    widgets::GridView view(nullptr, QStringLiteral("cxGridDBTableView1"));
    view.setNewItemRow(true);
    // The shown texts are fetched while this array is built, which has to happen before the module
    // is freed.
    const std::pair<QString, QString> texts[] = {
        {widgets::Grid::noDataText(), QStringLiteral("<Nenhum registro>")},
        {widgets::builtInText("SMsgDlgYes", QStringLiteral("&Sim")), QStringLiteral("&Confirmar")},
        {view.newItemPrompt(), QStringLiteral("Novo item aqui")},
        {widgets::Grid::deleteQuestion(), QStringLiteral("Deseja excluir registro?")}, // not in the file
    };
    for (const auto &[shown, expected] : texts)
        EXPECT_EQ(shown, expected);

    // Without the module the controls speak their own texts again.
    delete std::exchange(DataModule_Library, nullptr);
    // The view is the one created under the translation, so its prompt changing back shows that
    // the text is looked up at each call and not kept from construction.
    EXPECT_EQ(widgets::Grid::noDataText(), QStringLiteral("<Sem dados para exibir>"));
    EXPECT_EQ(view.newItemPrompt(), QStringLiteral("Clique aqui para incluir um novo registro"));
}

// A translation file that cannot be read (a folder of that name) makes creating the module fail, naming it.
TEST_F(DataModules, UnreadableTranslationFileFailsTheCreation)
{
    delete std::exchange(DataModule_Library, nullptr);
    // A folder of that name exists but cannot be opened as a file, which is a different case from
    // having no translation file at all: that one only leaves the localizer inactive.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("traducaodevexpress.ini")));
    try {
        TDataModule_Library module(nullptr, m_dir.path());
        ADD_FAILURE() << "the module was created";
    } catch (const std::runtime_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String("traducaodevexpress.ini"))) << error.what();
    }
    // The failed constructor must leave no translation behind, so the caller's own default text
    // comes back.
    EXPECT_EQ(widgets::builtInText("SMsgDlgYes", QStringLiteral("&Sim")), QStringLiteral("&Sim"));
}

// A plain TEST: the localizer works on its own, without a database session or a data module.
TEST(ControlLocalizer, LanguagesOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traducao.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Portuguese (Brazil)]\ncxSDateToday=Hoje\n[Spanish]\ncxSDateToday=Hoy\n");
    file.close();
    ControlLocalizer localizer;
    localizer.loadFromFile(path);
    // Loading a file does not switch the translation on; until setActive(true) the default passed
    // in is returned.
    EXPECT_EQ(localizer.text(QStringLiteral("cxSDateToday"), QStringLiteral("Today")), "Today"); // inactive
    localizer.setLanguageIndex(2);
    localizer.setActive(true);
    EXPECT_EQ(localizer.text(QStringLiteral("cxSDateToday"), QStringLiteral("Today")), "Hoy");
    // The file has two languages, so 9 is out of range and ignored, and the index stays at 2.
    localizer.setLanguageIndex(9);
    EXPECT_EQ(localizer.languageIndex(), 2);
    EXPECT_EQ(localizer.text(QStringLiteral("cxSDateClear"), QStringLiteral("Clear")), "Clear");
    // A failed load also switches off a localizer that was active, so it does not go on answering
    // from the earlier file.
    EXPECT_THROW(localizer.loadFromFile(dir.filePath(QStringLiteral("missing.ini"))), std::runtime_error);
    EXPECT_FALSE(localizer.isActive());
}

TEST_F(DataModules, ThreadConnectionTakesTheMainParameters)
{
    TGlobal_Library module;
    EXPECT_FALSE(module.SQLconectionThreads->connected());
    module.DBXConnection->params() = {QStringLiteral("Database=x"), QStringLiteral("User_Name=ZELTA"),
                                      QStringLiteral("DEFAULT COMPANY=2")};
    // The handler is called directly and nothing connects, so "x" need not be a real database. It
    // takes over the main connection's lines in their order and adds EnableBCD=False at the end.
    module.SQLconectionThreadsBeforeConnect();
    EXPECT_EQ(module.SQLconectionThreads->params().lines(),
              (QStringList{"Database=x", "User_Name=ZELTA", "DEFAULT COMPANY=2", "EnableBCD=False"}));
}

TEST_F(DataModules, SaveLogLines)
{
    const QDateTime now(QDate(2024, 5, 6), QTime(7, 8, 9));
    const QString folder = m_dir.filePath(QStringLiteral("LogPDV"));
    // The folder does not exist yet, so the first call has to create it. A null prefix selects the
    // Notificacoes_ file.
    TGlobal_Library::appendLog(folder, QStringLiteral("INICIO da carga"), QString(), now);
    TGlobal_Library::appendLog(folder, QStringLiteral("pedido 12"), QString(), now);
    TGlobal_Library::appendLog(folder, QStringLiteral("FIM da carga"), QString(), now);
    TGlobal_Library::appendLog(folder, QStringLiteral("outro"), QStringLiteral("Envio_"), now);

    QFile log(QDir(folder).filePath(QStringLiteral("Notificacoes_240506.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // 6 May 2024 becomes 240506 in the file name and 06/05/2024 in the line. Lines starting with
    // INICIO or FIM carry no time, and FIM is followed by an empty line. "outro" is absent because
    // its prefix sends it to a file of its own.
    EXPECT_EQ(QString::fromUtf8(log.readAll()), "INICIO da carga\n06/05/2024 07:08:09 - pedido 12\nFIM da carga\n\n");
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("Envio_240506.txt"))));
}

} // namespace
