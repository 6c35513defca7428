/*
 * Builds the server settings in layers: the defaults of the struct, then the values of an INI
 * file, then the passwords given in the environment. load() chooses the file, has fromFile() read
 * it and applies the overrides last.
 */
#include "appdb/ServerSettings.h"

#include "appdb/PasswordHash.h"

#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

namespace zelta::appdb {
namespace {

// password_iterations of [server]: the default when absent, else a whole number no smaller than the floor.
int readPasswordIterations(const QSettings &file, const QString &path, int absent)
{
    const QVariant value = file.value(QStringLiteral("server/password_iterations"));
    if (!value.isValid())
        return absent;
    // QSettings reads an unquoted value with commas as a string list, and a list of several parts
    // converts to an empty text. So 600,000 is refused as no number, and the error joins the parts
    // again to show what was written.
    const QString text = value.toString().trimmed();
    bool number = false;
    const int iterations = text.toInt(&number);
    if (!number || iterations < MinimumPasswordIterations)
        throw std::runtime_error(
            QStringLiteral("password_iterations in [server] of %1 must be a whole number of at least %2, not \"%3\"")
                .arg(path)
                .arg(MinimumPasswordIterations)
                .arg(value.toStringList().join(QLatin1Char(',')))
                .toStdString());
    return iterations;
}

} // namespace

ServerSettings ServerSettings::fromFile(const QString &path)
{
    // QSettings treats a missing file as an empty one, which would silently yield the defaults and
    // empty passwords.
    if (!QFileInfo::exists(path))
        throw std::runtime_error(QStringLiteral("server settings file %1 not found").arg(path).toStdString());
    const QSettings file(path, QSettings::IniFormat);
    ServerSettings settings;
    settings.rolePassword = file.value(QStringLiteral("server/role_password")).toString();
    settings.passwordIterations = readPasswordIterations(file, path, settings.passwordIterations);
    settings.nlsNumericCharacters =
        file.value(QStringLiteral("nls/numeric_characters"), settings.nlsNumericCharacters).toString();
    settings.nlsDateFormat = file.value(QStringLiteral("nls/date_format"), settings.nlsDateFormat).toString();
    settings.demoPassword = file.value(QStringLiteral("demo/user_password")).toString();
    return settings;
}

ServerSettings ServerSettings::load()
{
    const QString named = qEnvironmentVariable("ZELTA_APPDB_SETTINGS");
    // An empty ZELTA_APPDB_SETTINGS counts as not given. The password variables below are tested
    // for being set instead, so an empty one still replaces the file's password.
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
