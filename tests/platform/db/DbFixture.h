// A tiny stand-in server and a session on a fresh in-memory database, for the session layer's tests.
#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelta::db {
// Readable values in failure messages.
inline void PrintTo(const Value &value, std::ostream *out)
{
    static const char *const kTypes[] = {"Null", "Integer", "Double", "Text", "Blob", "Date"};
    *out << kTypes[int(value.type())] << "(" << value.toText().toStdString() << ")";
}
} // namespace zelta::db

namespace zelta::db::testing {

// One user ("ALICE" / "wonderland"), one role ("ZELTA_USER" / "rolepass"), a company in the
// session state, and a few stored routines that tests can replace.
class FixtureServer : public Server
{
public:
    FixtureServer()
    {
        routines().addFunction(QStringLiteral("ZELTA.PKG_ZELTA.GET_EMPRESA"), sql::TypeHint::Number,
                               [](Session &session, const QList<Value> &) { return Value(session.state().company); });
        routines().addProcedure(QStringLiteral("ZELTA.PKG_ZELTA.SET_EMPRESA"),
                                [](Session &session, const QList<Value> &arguments) {
                                    session.state().company = arguments.value(0).toDouble();
                                    return Value();
                                });
        routines().addFunction(
            QStringLiteral("ZELTA.DOBRO"), sql::TypeHint::Number, [](Session &, const QList<Value> &arguments) {
                return arguments.value(0).isNull() ? Value() : Value(arguments.value(0).toInteger() * 2);
            });
    }

    void createSchema(Session &session) override
    {
        session.execute(QStringLiteral("CREATE TABLE DUAL (DUMMY VARCHAR2(1))"));
        session.execute(QStringLiteral("INSERT INTO DUAL VALUES ('X')"));
    }
    void setUpSession(Session &session) override
    {
        ++sessionsSetUp;
        lastUser = session.state().user;
    }
    void authenticate(Session &, const QString &user, const QString &password) override
    {
        if (user.toUpper() != QLatin1String("ALICE") || password != QLatin1String("wonderland"))
            throw DatabaseError(ora::InvalidLogon, QStringLiteral("invalid username/password; logon denied"));
    }
    void setRole(Session &, const QString &role, const QString &password) override
    {
        if (role != QLatin1String("ZELTA_USER") || password != QLatin1String("rolepass"))
            throw DatabaseError(ora::RoleNotGranted,
                                QStringLiteral("role '%1' not granted or does not exist").arg(role));
    }

    int sessionsSetUp = 0;
    QString lastUser;
};

// Installs a fresh fixture server and opens a session on an in-memory database named after the test.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server = std::make_shared<FixtureServer>();
        installServer(server);
        session = Session::open(memoryPath());
        server->createSchema(*session);
    }
    void TearDown() override
    {
        session.reset();
        installServer(nullptr);
    }

    QString memoryPath() const
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        return QStringLiteral("memory:%1_%2")
            .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
    }

    // ZELTA.CLIENTE (CODIGO, NOME, NASCIMENTO) with two rows.
    void createClients(Session &target)
    {
        target.execute(QStringLiteral("CREATE TABLE ZELTA.CLIENTE (CODIGO NUMBER PRIMARY KEY, "
                                      "NOME VARCHAR2(30) NOT NULL, NASCIMENTO DATE)"));
        target.execute(QStringLiteral("INSERT INTO ZELTA.CLIENTE VALUES (1, 'Ana', NULL)"));
        target.execute(QStringLiteral("INSERT INTO ZELTA.CLIENTE VALUES (2, 'Bruno', NULL)"));
    }

    qint64 count(Session &target, const QString &table)
    {
        return target.selectValue(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInteger();
    }

    std::shared_ptr<FixtureServer> server;
    std::unique_ptr<Session> session;
};

// Expects `statement` to raise a DatabaseError with `oraCode` whose message contains `fragment`.
template<typename Statement> void expectOraError(Statement statement, int oraCode, const QString &fragment = {})
{
    try {
        statement();
        ADD_FAILURE() << "no error; expected ORA-" << oraCode;
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.oraCode(), oraCode) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(fragment))
            << error.message().toStdString() << " lacks " << fragment.toStdString();
    }
}

} // namespace zelta::db::testing
