// Server settings: the shipped demo file, a file of one's own, and the environment overrides.
#include "appdb/ServerSettings.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using zelta::appdb::ServerSettings;

namespace {

// Sets an environment variable for the scope, restoring its previous state after.
class ScopedEnv
{
public:
    // A null value, as QByteArray() is, unsets the variable instead of setting it to nothing. The
    // old state is taken in the initialisers, before the body changes it.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A variable that was not set before is removed again, not left behind empty.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is kept without a copy and used again in the destructor, so the name must
    // outlive the object; the string literals passed here do.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(ServerSettings, ShippedDemoFileGivesEveryValue)
{
    // All three variables are cleared before load(), as values from the developer's own
    // environment would otherwise be tested in place of the shipped file.
    const ScopedEnv file("ZELTA_APPDB_SETTINGS", QByteArray());
    const ScopedEnv role("ZELTA_ROLE_PASSWORD", QByteArray());
    const ScopedEnv demo("ZELTA_DEMO_PASSWORD", QByteArray());
    const ServerSettings settings = ServerSettings::load();
    EXPECT_FALSE(settings.rolePassword.isEmpty());
    EXPECT_FALSE(settings.demoPassword.isEmpty());
    EXPECT_EQ(settings.nlsNumericCharacters, QStringLiteral(",."));
    EXPECT_EQ(settings.nlsDateFormat, QStringLiteral("DD/MM/YYYY"));
    // A lower bound and not an exact number, so the shipped count can be raised without touching
    // this test.
    EXPECT_GE(settings.passwordIterations, 600000);
}

TEST(ServerSettings, OwnFileAndEnvironmentOverrideTheDemoValues)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("server.ini"));
    {
        // The inner block closes the file before load() reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&file) << "[server]\nrole_password=FROMFILE\npassword_iterations=250000\n"
                              "[nls]\nnumeric_characters=\".,\"\n[demo]\nuser_password=filedemo\n";
    }
    const ScopedEnv file("ZELTA_APPDB_SETTINGS", path.toUtf8());
    const ScopedEnv role("ZELTA_ROLE_PASSWORD", "FROMENV");
    const ScopedEnv demo("ZELTA_DEMO_PASSWORD", QByteArray());
    const ServerSettings settings = ServerSettings::load();
    // Each setting shows one step of precedence: the role password is in both places and the
    // environment wins, the demo password is only in the file, and the date format is in neither,
    // so it keeps its default.
    EXPECT_EQ(settings.rolePassword, QStringLiteral("FROMENV"));
    EXPECT_EQ(settings.demoPassword, QStringLiteral("filedemo"));
    EXPECT_EQ(settings.passwordIterations, 250000);
    EXPECT_EQ(settings.nlsNumericCharacters, QStringLiteral(".,"));
    EXPECT_EQ(settings.nlsDateFormat, QStringLiteral("DD/MM/YYYY"));
}

TEST(ServerSettings, PasswordIterationsMustBeAWholeNumberFromTheFloorUp)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("server.ini"));
    const ScopedEnv file("ZELTA_APPDB_SETTINGS", path.toUtf8());
    // Rewrites the same file for each value and loads it at once. EXPECT is used because ASSERT
    // can't leave a lambda that returns settings.
    const auto loadWith = [&path](const char *iterations) {
        QFile ini(path);
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream(&ini) << "[server]\nrole_password=FROMFILE\npassword_iterations=" << iterations << "\n";
        // Closed by hand, so that the text is on disk before load() opens the same path.
        ini.close();
        return ServerSettings::load();
    };
    // The floor itself is accepted; 99999, one less, heads the refused values.
    EXPECT_EQ(loadWith("100000").passwordIterations, 100000);
    // Covers numbers below the floor, text that isn't a plain whole number, and 99999999999, which
    // doesn't fit in 32 bits. "6e5" and "600,000" would be large enough but are refused for their
    // notation.
    for (const char *refused : {"99999", "0", "-600000", "", "many", "600000x", "6e5", "600,000", "99999999999"}) {
        try {
            loadWith(refused);
            ADD_FAILURE() << "accepted: " << refused;
        } catch (const std::runtime_error &error) {
            const QString message = QString::fromUtf8(error.what());
            // The message must name the key, its section and the file, and then the limit, so that
            // the setting can be corrected from the error alone.
            EXPECT_TRUE(message.contains(QLatin1String("password_iterations in [server] of ") + path)) << error.what();
            EXPECT_TRUE(message.contains(QLatin1String("at least 100000"))) << error.what();
        }
    }
}

TEST(ServerSettings, MissingFileIsAnError)
{
    // A path that was named but doesn't exist must fail and not fall back to the shipped file.
    const ScopedEnv file("ZELTA_APPDB_SETTINGS", "/nonexistent/zelta-server.ini");
    EXPECT_THROW(ServerSettings::load(), std::runtime_error);
}
