// Shared set-up of the application database tests: the server installed with test settings
// (cheap password hashes, known test passwords) and helpers to read single values.
#pragma once

#include "appdb/AppDb.h"
#include "appdb/ServerSettings.h"
#include "platform/db/Session.h"

#include <gtest/gtest.h>

namespace zelta::appdb::testing {

inline ServerSettings testSettings()
{
    ServerSettings settings;
    settings.rolePassword = QStringLiteral("RoleTestPassword1");
    settings.demoPassword = QStringLiteral("demo-test-password");
    settings.nlsNumericCharacters = QStringLiteral(",.");
    settings.nlsDateFormat = QStringLiteral("DD/MM/YYYY");
    settings.passwordIterations = 1000;
    return settings;
}

class AppDbTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { installServer(testSettings()); }

    // A fresh database with the schema, on a name unique to the running test.
    static std::unique_ptr<db::Session> freshSession()
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        return openTestSession(
            QStringLiteral("%1.%2").arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name())));
    }
};

} // namespace zelta::appdb::testing
