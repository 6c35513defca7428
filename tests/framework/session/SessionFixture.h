// Shared set-up of the session framework tests: the stand-in server with test settings, a fresh
// in-memory database per test with the first-generation data module attached to it (as DBSync leaves
// it), and the library's settings taken from the environment only.
#pragma once

#include "appdb/AppDb.h"
#include "appdb/ServerSettings.h"
#include "framework/session/U_Datamodule_Library.h"
#include "framework/session/U_Global_Library.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "tests/support/QStringPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace zelta::test {

inline const QString RolePassword = QStringLiteral("RoleTestPassword1");
inline const QString UserPassword = QStringLiteral("user-Secret-77");

class SessionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        appdb::ServerSettings settings;
        settings.rolePassword = RolePassword;
        settings.demoPassword = QStringLiteral("demo-test-password");
        settings.passwordIterations = 1000;
        appdb::installServer(settings);
    }

    void SetUp() override
    {
        // The library reads no settings file of the user running the tests.
        qputenv("ZELTA_SETTINGS", m_dir.filePath(QStringLiteral("none.ini")).toUtf8());
        qputenv("ZELTA_ROLE_PASSWORD", RolePassword.toUtf8());
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_name =
            QStringLiteral("framework.%1.%2").arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()));
        session = appdb::openTestSession(m_name);
        appdb::storeUser(*session, QStringLiteral("ZELTA"), UserPassword);
        DataModule_Library = new TDataModule_Library();
        DataModule_Library->Database1->attachHandle(session.get());
        session->log().clear();
    }

    void TearDown() override
    {
        delete std::exchange(Global_Library, nullptr);
        delete std::exchange(DataModule_Library, nullptr);
        qunsetenv("ZELTA_ROLE_PASSWORD");
        qunsetenv("ZELTA_SETTINGS");
    }

    // The second-generation module logged in to this test's database as ZELTA.
    TGlobal_Library &loginSecondGeneration(const QString &company = QStringLiteral("3"))
    {
        Global_Library = new TGlobal_Library();
        db::ConnectionParams &params = Global_Library->DBXConnection->params();
        params.setValue(QStringLiteral("Database"), databasePath());
        params.setValue(QStringLiteral("User_Name"), QStringLiteral("ZELTA"));
        params.setValue(QStringLiteral("Password"), UserPassword);
        if (!company.isNull())
            params.setValue(QStringLiteral("DEFAULT COMPANY"), company);
        Global_Library->DBXConnection->open();
        return *Global_Library;
    }

    QString databasePath() const { return QStringLiteral("memory:") + m_name; }
    void exec(const QString &sql) { session->execute(sql); }
    QStringList loggedTexts() const
    {
        QStringList texts;
        for (const db::LoggedStatement &statement : session->log().entries())
            texts << statement.oracleText;
        return texts;
    }

    std::unique_ptr<db::Session> session;
    QTemporaryDir m_dir;

private:
    QString m_name;
};

} // namespace zelta::test
