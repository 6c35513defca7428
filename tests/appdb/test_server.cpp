// The stand-in server: private session tables, logins and role passwords, the session packages
// (company, permission flags, NLS, company filter) and the readable error texts.
#include "TestServer.h"
#include "appdb/ErrorMessages.h"
#include "appdb/PasswordHash.h"
#include "platform/db/DatabaseError.h"

using namespace zelta;
using appdb::testing::AppDbTest;

// Exercises what the server does for a session: whose rows it sees, which logins and roles it
// accepts, and what its packages return. Tests that need two users or two sessions take one from
// freshSession() and open others on its path(), so that both work on the same database and differ
// only in session or user. Refusals reach the tests as DatabaseError, which oraCodeOf() turns into
// a number that can be compared in a table of cases. The password tests also read keyDerivations()
// before and after a login, since the difference shows whether a hash was computed or an earlier
// result reused. A last test checks the hash functions alone, without a server.
class ServerTest : public AppDbTest
{
protected:
    // The error code of what `action` raises; 0 when it raises nothing.
    template<typename Action> static int oraCodeOf(Action action)
    {
        // Only DatabaseError becomes a code. Another exception passes through and fails the test,
        // so it can't be taken for a refusal.
        try {
            action();
        } catch (const db::DatabaseError &error) {
            return error.oraCode();
        }
        return 0;
    }
};

TEST_F(ServerTest, KeyListAndSessionRowsArePrivateToEachSession)
{
    auto first = freshSession();
    // Opened on the first session's path, so both share one database and just the session differs.
    auto second = db::Session::open(first->path());
    first->execute(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10)"));
    first->execute(
        QStringLiteral("INSERT INTO ZELTA.ZELTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, '2')"));
    // Both sessions use the key 1 on purpose. In a shared table the sums below would be 30, not 10
    // and 20.
    second->execute(QStringLiteral("INSERT INTO ZELTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 20)"));

    EXPECT_EQ(
        first->selectValue(QStringLiteral("SELECT SUM(NUMERO) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1")).toInteger(),
        10);
    EXPECT_EQ(
        second->selectValue(QStringLiteral("SELECT SUM(NUMERO) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 1")).toInteger(),
        20);
    EXPECT_EQ(second->selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA.ZELTA_SESSION")).toInteger(), 0);
    // Oracle accepts DELETE without FROM, and the server must too. The delete matches the key that
    // both sessions used, so the row still counted in the first session shows that deletes are
    // private as well.
    second->execute(QStringLiteral("DELETE ZELTA.CLAUSULA_IN WHERE CHAVE = 1"));
    EXPECT_EQ(first->selectValue(QStringLiteral("SELECT COUNT(1) FROM ZELTA.CLAUSULA_IN")).toInteger(), 1);
}

TEST_F(ServerTest, LoginChecksThePasswordAgainstTheStoredHash)
{
    auto admin = freshSession();
    // Stored in lower case but read back below as 'VENDAS': user names are kept in upper case, and
    // the mixed-case login further down must find the same user.
    appdb::storeUser(*admin, QStringLiteral("vendas"), QStringLiteral("s3cret!"));

    const QString stored =
        admin->selectValue(QStringLiteral("SELECT SENHA_HASH FROM ZELTA.SERVIDOR_USUARIO WHERE USUARIO = 'VENDAS'"))
            .toText();
    // The stored text begins with its scheme name and must not contain the password itself.
    EXPECT_TRUE(stored.startsWith(QLatin1String("pbkdf2_sha256$")));
    EXPECT_FALSE(stored.contains(QLatin1String("s3cret!")));

    auto session = db::Session::logIn(admin->path(), QStringLiteral("Vendas"), QStringLiteral("s3cret!"));
    EXPECT_EQ(session->state().user, QStringLiteral("VENDAS"));

    struct Case
    {
        const char *user, *password;
    };
    // User names ignore case but passwords don't, so the right password in capitals is refused. An
    // unknown user gets the same message as a wrong password, so the answer doesn't tell whether
    // the user exists.
    for (const Case &c :
         {Case{"VENDAS", "s3cret"}, Case{"VENDAS", "S3CRET!"}, Case{"VENDAS", ""}, Case{"NINGUEM", "s3cret!"}}) {
        try {
            db::Session::logIn(admin->path(), QLatin1String(c.user), QLatin1String(c.password));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "login accepted: " << c.user << " / " << c.password;
        } catch (const db::DatabaseError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("ORA-01017: invalid username/password; logon denied"));
        }
    }
}

TEST_F(ServerTest, EveryLoginCostsOneKeyDerivationWhetherTheUserExistsOrNot)
{
    auto admin = freshSession();
    appdb::storeUser(*admin, QStringLiteral("VENDAS"), QStringLiteral("s3cret!"));
    // A server that has checked no login yet, as in a new process.
    appdb::installServer(appdb::testing::testSettings());
    struct Case
    {
        const char *id, *user, *password;
    };
    // The order matters: the right password comes last and has not been verified before on this
    // server, so it too must cost one derivation. Once verified, it would cost none.
    const Case cases[] = {
        {"first login, unknown user", "NINGUEM", "s3cret!"},
        {"unknown user again", "OUTRO", "s3cret!"},
        {"known user, wrong password", "VENDAS", "wrong"},
        {"known user, right password", "VENDAS", "s3cret!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // Read anew for each case, so work done by storeUser() or by earlier logins isn't counted.
        const quint64 before = appdb::keyDerivations();
        // Three of the four logins are refused. The outcome is dropped because this test measures
        // only the cost, which has to be equal for known and unknown users.
        try {
            db::Session::logIn(admin->path(), QLatin1String(c.user), QLatin1String(c.password));
        } catch (const db::DatabaseError &) {
        }
        EXPECT_EQ(appdb::keyDerivations() - before, 1u);
    }
}

// A credential verified once is not derived again in this process; a wrong password is derived and refused
// every time, also right after the right one; a password stored anew (a new salt) is derived again; and the
// stored hash stays as it was.
TEST_F(ServerTest, AVerifiedCredentialIsNotDerivedAgainButAWrongOrRestoredOneIs)
{
    auto admin = freshSession();
    appdb::storeUser(*admin, QStringLiteral("VENDAS"), QStringLiteral("s3cret!"));
    // Queries the table at each call, so hashes taken at different moments can be compared.
    const auto storedHash = [&] {
        return admin
            ->selectValue(QStringLiteral("SELECT SENHA_HASH FROM ZELTA.SERVIDOR_USUARIO WHERE USUARIO = 'VENDAS'"))
            .toText();
    };
    const QString hashBefore = storedHash();
    struct Case
    {
        const char *id, *password;
        bool restoreFirst; // the same password stored again before the login
        bool accepted;
        quint64 derivations;
    };
    // The cases build on each other and can't be reordered. The first login derives once and is
    // remembered, so the second costs 0. Wrong passwords cost 1 each time and must not push out
    // the remembered one, which is why "right after wrong" is 0 again. Storing the password anew
    // makes the remembered result useless, so the next login costs 1 and the one after it 0.
    const Case cases[] = {
        {"first right login", "s3cret!", false, true, 1},
        {"right again", "s3cret!", false, true, 0},
        {"wrong after right", "S3CRET!", false, false, 1},
        {"wrong again", "S3CRET!", false, false, 1},
        {"prefix of the right one", "s3cret", false, false, 1},
        {"right after wrong", "s3cret!", false, true, 0},
        {"same password stored anew", "s3cret!", true, true, 1},
        {"right again on the new hash", "s3cret!", false, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        if (c.restoreFirst)
            appdb::storeUser(*admin, QStringLiteral("VENDAS"), QLatin1String(c.password));
        // Hash and counter are both read after the optional storeUser(), so its new hash and its
        // own derivation aren't blamed on the login.
        const QString hash = storedHash();
        const quint64 before = appdb::keyDerivations();
        const int code =
            oraCodeOf([&] { db::Session::logIn(admin->path(), QStringLiteral("VENDAS"), QLatin1String(c.password)); });
        EXPECT_EQ(code, c.accepted ? 0 : db::ora::InvalidLogon);
        EXPECT_EQ(appdb::keyDerivations() - before, c.derivations);
        // A login may check the hash but not rewrite it.
        EXPECT_EQ(storedHash(), hash);
    }
    // The password is the same as at the start, but storing it again took a new salt, so the text
    // differs. Without that, the "stored anew" case would prove nothing.
    EXPECT_NE(storedHash(), hashBefore);

    // The role's password: the same rules, on the role's own hash.
    auto session = freshSession();
    // Returns the error code, 0 for success, together with the derivations spent. The password
    // goes into the statement unquoted, so it must be a single plain word.
    const auto setRole = [&](const char *password) {
        const quint64 before = appdb::keyDerivations();
        const int code = oraCodeOf(
            [&] { session->execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY ") + QLatin1String(password)); });
        return std::pair{code, appdb::keyDerivations() - before};
    };
    // The result is left unchecked: this call only makes sure that the right password has been
    // verified once, so that the next one can be held to 0 derivations.
    setRole("RoleTestPassword1");
    EXPECT_EQ(setRole("RoleTestPassword1"), (std::pair{0, quint64(0)}));
    // ORA-01979 is Oracle's refusal of a wrong role password. The second try costs as much as the
    // first, so refusals aren't remembered.
    EXPECT_EQ(setRole("wrong"), (std::pair{1979, quint64(1)}));
    EXPECT_EQ(setRole("wrong"), (std::pair{1979, quint64(1)}));
}

TEST_F(ServerTest, ChangingAPasswordReplacesTheOldOne)
{
    auto admin = freshSession();
    appdb::storeUser(*admin, QStringLiteral("CONSULTA"), QStringLiteral("first"));
    // Storing a user who exists already must replace the hash, not fail on a duplicate or keep
    // both.
    appdb::storeUser(*admin, QStringLiteral("CONSULTA"), QStringLiteral("second"));
    EXPECT_NO_THROW(db::Session::logIn(admin->path(), QStringLiteral("CONSULTA"), QStringLiteral("second")));
    // The old password is tried after the new one has been accepted, so a remembered login must
    // not let it in.
    EXPECT_EQ(
        oraCodeOf([&] { db::Session::logIn(admin->path(), QStringLiteral("CONSULTA"), QStringLiteral("first")); }),
        db::ora::InvalidLogon);
}

TEST_F(ServerTest, SetRoleChecksTheRolePassword)
{
    auto session = freshSession();
    session->execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY RoleTestPassword1"));
    EXPECT_EQ(session->state().role, QStringLiteral("ZELTA_USER"));

    EXPECT_EQ(oraCodeOf([&] { session->execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY wrong")); }), 1979);
    // The password is right for the other role, so the refusal here is about the role's name and
    // carries a different code from a wrong password.
    EXPECT_EQ(
        oraCodeOf([&] { session->execute(QStringLiteral("SET ROLE OUTRO_PAPEL IDENTIFIED BY RoleTestPassword1")); }),
        db::ora::RoleNotGranted);
}

TEST_F(ServerTest, SetEmpresaAndGetEmpresaKeepTheSessionCompany)
{
    auto session = freshSession();
    auto other = db::Session::open(session->path());
    // The company is bound as the floating-point number 3.0 but must come back below as an
    // integer. The bind name is given without its colon.
    session->execute(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"),
                     {{QStringLiteral("empresa"), 3.0}});
    const db::Value company =
        session->selectValue(QStringLiteral("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual"));
    EXPECT_EQ(company.type(), db::ValueType::Integer);
    EXPECT_EQ(company.toInteger(), 3);
    // The other session uses the same database but never set a company, so it reads 0 and not the
    // 3 set next to it.
    EXPECT_EQ(other->selectValue(QStringLiteral("select ZELTA.PKG_ZELTA.Get_Empresa EMPRESA from dual")).toInteger(),
              0);
}

TEST_F(ServerTest, PermissionFlagsComeFromTheUsersRow)
{
    auto admin = freshSession();
    // The two users get different flags, and VENDAS has a mix of 0 and 1, so flags swapped among
    // the three columns would show up.
    admin->execute(QStringLiteral(
        "INSERT INTO ZELTA.USUARIO_PERMISSAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('CONSULTA', 1, 1, 1)"));
    admin->execute(QStringLiteral(
        "INSERT INTO ZELTA.USUARIO_PERMISSAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('VENDAS', 0, 0, 1)"));
    struct Case
    {
        const char *user;
        int noInsert, noUpdate, noDelete;
    };
    // SEM_LINHA has no row in the table, which must mean that nothing is forbidden.
    for (const Case &c : {Case{"CONSULTA", 1, 1, 1}, Case{"VENDAS", 0, 0, 1}, Case{"SEM_LINHA", 0, 0, 0}}) {
        // Opened directly for a user name, without a password, so no stored user is needed here.
        auto session = db::Session::open(admin->path(), QLatin1String(c.user));
        // NVL turns a null flag into 0, so a user without a row passes whether the function gives
        // null or 0. The functions are called without parentheses and in mixed case, as Oracle
        // allows.
        db::Cursor flags = session->select(QStringLiteral(
            "SELECT NVL(zelta.pkg_zelta.get_NO_INSERT,0) NO_INSERT, NVL(zelta.pkg_zelta.get_NO_UPDATE,0) NO_UPDATE, "
            "NVL(zelta.pkg_zelta.get_NO_DELETE,0) NO_DELETE from DUAL"));
        ASSERT_TRUE(flags.next());
        EXPECT_EQ(flags.integer(0), c.noInsert) << c.user;
        EXPECT_EQ(flags.integer(1), c.noUpdate) << c.user;
        EXPECT_EQ(flags.integer(2), c.noDelete) << c.user;
    }
}

TEST_F(ServerTest, CompanyFilterShowsOnlyTheUsersCompanies)
{
    auto admin = freshSession();
    // The name :C appears twice in the statement but is bound once, and the one value must fill
    // both places.
    for (int company : {1, 2, 3})
        admin->execute(
            QStringLiteral("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:C, 'PLANTA ' || :C)"),
            {{QStringLiteral("C"), company}});
    admin->execute(QStringLiteral("INSERT INTO ZELTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('VENDAS', 1)"));
    admin->execute(QStringLiteral("INSERT INTO ZELTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('VENDAS', 3)"));
    // Company 2 belongs to another user. It shows that the filter goes by the session's user and
    // not by whether somebody has the company.
    admin->execute(QStringLiteral("INSERT INTO ZELTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('OUTRO', 2)"));

    auto session = db::Session::open(admin->path(), QStringLiteral("VENDAS"));
    const auto companies = [&](const QString &sql) {
        QList<qint64> codes;
        for (db::Cursor rows = session->select(sql); rows.next();)
            codes << rows.integer(0);
        return codes;
    };
    // Both queries end in ORDER BY 1, so comparing lists in order is sound. The two ways to
    // filter, by function and by view, must agree.
    const QList<qint64> expected{1, 3};
    EXPECT_EQ(
        companies(QStringLiteral(
            "SELECT codigo_empresa FROM zelta_fis.empresa WHERE zelta.permissao_empresa(codigo_empresa) = 1 ORDER BY 1")),
        expected);
    EXPECT_EQ(companies(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA WHERE EMPRESA.CODIGO_EMPRESA IN "
                                       "(SELECT CODIGO_EMPRESA FROM ZELTA.EMPRESAS_PERMITIDAS) ORDER BY 1")),
              expected);
    // A null company must read as 0, so it never counts as permitted.
    EXPECT_EQ(session->selectValue(QStringLiteral("SELECT ZELTA.PERMISSAO_EMPRESA(NULL) FROM DUAL")).toInteger(), 0);
}

TEST_F(ServerTest, SetNlsParametersPutsTheConfiguredValuesOnTheSession)
{
    auto session = freshSession();
    // Both settings start with values other than the configured ones, so the checks below can pass
    // only if the procedure really sets them.
    session->state().numericCharacters = QStringLiteral(".,");
    session->state().dateFormat = QStringLiteral("YYYY-MM-DD");
    session->execute(QStringLiteral("BEGIN ZELTA.SET_NLS_PARAMETERS; END;"));
    // In Oracle the first character is the decimal mark and the second the group separator: a
    // decimal comma here, in place of the point set above.
    EXPECT_EQ(session->state().numericCharacters, QStringLiteral(",."));
    EXPECT_EQ(session->state().dateFormat, QStringLiteral("DD/MM/YYYY"));
}

TEST_F(ServerTest, ErrorMessageIsReadableForTheUser)
{
    struct Case
    {
        const char *serverText, *userText;
    };
    // Known codes get a Portuguese sentence, with the quoted column path rewritten to dots and the
    // sizes dropped. An ORA-20001 text was raised for the user, so it stays, without its prefix
    // and the ORA-06512 trace line. A code without a translation, such as ORA-00942, loses only
    // its prefix, and text without a code comes back unchanged.
    const Case cases[] = {
        {"ORA-00001: unique constraint (ZELTA_VEN.PK_INVOICE) violated",
         "Registro duplicado: já existe um registro com esta chave."},
        {"ORA-01400: cannot insert NULL into (\"ZELTA_VEN\".\"INVOICE\".\"ID_ORDEM_VENDA\")",
         "Campo obrigatório não informado: ZELTA_VEN.INVOICE.ID_ORDEM_VENDA."},
        {"ORA-02292: integrity constraint violated - child record found",
         "Existem registros dependentes deste registro."},
        {"ORA-12899: value too large for column \"ZELTA_VEN\".\"INVOICE\".\"NUMERO_INVOICE\" (actual: 31, maximum: 30)",
         "Valor muito grande para o campo ZELTA_VEN.INVOICE.NUMERO_INVOICE."},
        {"ORA-20001: Container já liberado para faturamento.\nORA-06512: at \"ZELTA_VEN.PKG_CONTAINER\", line 88",
         "Container já liberado para faturamento."},
        {"ORA-00942: table or view does not exist", "table or view does not exist"},
        {"Falha de comunicação", "Falha de comunicação"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(appdb::userErrorMessage(QString::fromUtf8(c.serverText)), QString::fromUtf8(c.userText))
            << c.serverText;

    auto session = freshSession();
    // The same kind of translation must be reachable from SQL. The placeholder :1 is bound under
    // the name "1".
    EXPECT_EQ(session
                  ->selectValue(QStringLiteral("select zelta.pkg_erro.mensagem_erro(:1) mensagem from dual"),
                                {{QStringLiteral("1"), QStringLiteral("ORA-01476: divisor is equal to zero")}})
                  .toText(),
              QStringLiteral("Divisão por zero."));
    // No message in gives null out, not an empty sentence.
    EXPECT_TRUE(
        session->selectValue(QStringLiteral("select zelta.pkg_erro.mensagem_erro(NULL) mensagem from dual")).isNull());
}

TEST(PasswordHash, SaltedHashesVerifyOnlyTheirPassword)
{
    const QString first = appdb::hashPassword(QStringLiteral("senha"), 1000);
    const QString second = appdb::hashPassword(QStringLiteral("senha"), 1000);
    // The same password gives two different texts because each hash has its own salt, yet both
    // must verify below. Equal hashes can therefore not be used to compare passwords.
    EXPECT_NE(first, second);
    EXPECT_TRUE(appdb::verifyPassword(QStringLiteral("senha"), first));
    EXPECT_TRUE(appdb::verifyPassword(QStringLiteral("senha"), second));
    EXPECT_FALSE(appdb::verifyPassword(QStringLiteral("Senha"), first));
    // Damaged or foreign text must give false and not an exception: a count of 0, another scheme
    // name, empty parts or no separators at all.
    for (const char *malformed :
         {"", "senha", "pbkdf2_sha256$0$AAAA$AAAA", "md5$1000$AAAA$AAAA", "pbkdf2_sha256$1000$$"})
        EXPECT_FALSE(appdb::verifyPassword(QStringLiteral("senha"), QLatin1String(malformed))) << malformed;
}
