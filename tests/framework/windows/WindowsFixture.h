// Shared set-up of the framework window tests: the application database with the demo data on a
// private in-memory database, "Data_Base" attached to its session (first generation), a logged-in
// connection on the same database (second generation), and a scripted responder whose failures are
// test failures.
#pragma once

#include "appdb/AppDb.h"
#include "platform/data/DataSet.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Session.h"
#include "tests/appdb/TestServer.h"
#include "tests/platform/widgets/WidgetTesting.h"

#include <gtest/gtest.h>

namespace zelta::windows::windowstest {

class WindowsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { appdb::installServer(appdb::testing::testSettings()); }

    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        databaseName = QStringLiteral("memory:windows.%1.%2")
                           .arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()));
        session = appdb::openTestSession(databaseName.mid(7));
        appdb::loadDemoData(*session);
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.attachHandle(session.get());
    }

    void TearDown() override
    {
        connection.close();
        database.detach();
    }

    // Logs the second-generation connection in on the same database.
    db::Connection &loggedIn()
    {
        appdb::storeUser(*session, QStringLiteral("ANA"), QStringLiteral("senha-de-teste"));
        connection.params().setValue(QStringLiteral("Database"), databaseName);
        connection.params().setValue(QStringLiteral("User_Name"), QStringLiteral("ANA"));
        connection.params().setValue(QStringLiteral("Password"), QStringLiteral("senha-de-teste"));
        connection.open();
        return connection;
    }

    // The text of one field in every row, in order; the cursor comes back to where it was.
    static QStringList column(data::DataSet &dataSet, const QString &field)
    {
        QStringList values;
        const int at = dataSet.recNo();
        for (dataSet.first(); !dataSet.eof(); dataSet.next())
            values << dataSet.fieldByName(field).asString();
        if (at > 0)
            dataSet.setRecNo(at);
        return values;
    }

    QString databaseName;
    std::unique_ptr<db::Session> session;
    db::Database database;
    db::Connection connection;
    widgets::test::Responder responder;
};

} // namespace zelta::windows::windowstest
