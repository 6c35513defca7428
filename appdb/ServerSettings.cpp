#include "appdb/ServerSettings.h"

#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

namespace zelta::appdb {

ServerSettings ServerSettings::fromFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        throw std::runtime_error(QStringLiteral("server settings file %1 not found").arg(path).toStdString());
    const QSettings file(path, QSettings::IniFormat);
    ServerSettings settings;
    settings.rolePassword = file.value(QStringLiteral("server/role_password")).toString();
    settings.passwordIterations =
        file.value(QStringLiteral("server/password_iterations"), settings.passwordIterations).toInt();
    settings.nlsNumericCharacters =
        file.value(QStringLiteral("nls/numeric_characters"), settings.nlsNumericCharacters).toString();
    settings.nlsDateFormat = file.value(QStringLiteral("nls/date_format"), settings.nlsDateFormat).toString();
    settings.demoPassword = file.value(QStringLiteral("demo/user_password")).toString();
    return settings;
}

ServerSettings ServerSettings::load()
{
    const QString named = qEnvironmentVariable("ZELTA_APPDB_SETTINGS");
    ServerSettings settings = fromFile(named.isEmpty() ? QStringLiteral(ZELTA_DEMO_SETTINGS) : named);
    settings.demoRolePassword = named.isEmpty();
    if (qEnvironmentVariableIsSet("ZELTA_ROLE_PASSWORD")) {
        settings.rolePassword = qEnvironmentVariable("ZELTA_ROLE_PASSWORD");
        settings.demoRolePassword = false;
    }
    if (qEnvironmentVariableIsSet("ZELTA_DEMO_PASSWORD"))
        settings.demoPassword = qEnvironmentVariable("ZELTA_DEMO_PASSWORD");
    return settings;
}

} // namespace zelta::appdb
