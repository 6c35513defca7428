/*
 * Builds the settings in two layers: values from the INI file, if it exists, then environment
 * variables on top. Each load reads both again and nothing is cached, so changes show at the next
 * call. Missing values stay empty strings, and the code that needs one decides whether that is an
 * error, as requireRolePassword does.
 */
#include "framework/session/LibrarySettings.h"

#include "platform/settings/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>

namespace zelta {
namespace {

constexpr auto SettingsVariable = "ZELTA_SETTINGS";
const char *const Section = "database";

QString settingsFilePath()
{
    const QString named = qEnvironmentVariable(SettingsVariable);
    // An empty ZELTA_SETTINGS counts as unset and selects the default path.
    return named.isEmpty() ? LibrarySettings::defaultFilePath() : named;
}

// A file holding secrets must be private to its owner, as ssh demands of its keys.
void checkPrivate(const QString &path)
{
    // One of these four bits is enough to refuse the file: mode 0640 fails on ReadGroup, while
    // 0600 passes. Execute bits are not looked at.
    const QFileDevice::Permissions open =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    if (QFileInfo(path).permissions() & open)
        throw std::runtime_error(QStringLiteral("the settings file %1 holds passwords and must be readable by its "
                                                "owner only (chmod 600 %1)")
                                     .arg(path)
                                     .toStdString());
}

void override(QString &value, const char *variable)
{
    // The test is for being set, not for having text, so a variable set to an empty string wipes
    // the value from the file.
    if (qEnvironmentVariableIsSet(variable))
        value = qEnvironmentVariable(variable);
}

} // namespace

QString LibrarySettings::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zelta/zelta.ini"));
}

LibrarySettings LibrarySettings::load()
{
    LibrarySettings settings;
    const QString path = settingsFilePath();
    // A missing file is no error, even when ZELTA_SETTINGS names it; the environment may supply
    // everything.
    if (QFileInfo::exists(path)) {
        // Permissions are checked before the contents are read, so a refused file contributes no
        // values.
        checkPrivate(path);
        const settings::IniFile file(path);
        settings.rolePassword = file.readString(QLatin1String(Section), QStringLiteral("role_password"));
        settings.offlinePassword = file.readString(QLatin1String(Section), QStringLiteral("offline_password"));
        settings.mailPasswordKey = file.readString(QStringLiteral("mail"), QStringLiteral("password_key"));
        settings.mailCaFile = file.readString(QStringLiteral("mail"), QStringLiteral("ca_file"));
    }
    override(settings.rolePassword, "ZELTA_ROLE_PASSWORD");
    override(settings.offlinePassword, "ZELTA_OFFLINE_PASSWORD");
    override(settings.mailPasswordKey, "ZELTA_MAIL_KEY");
    override(settings.mailCaFile, "ZELTA_MAIL_CA_FILE");
    return settings;
}

QString LibrarySettings::requireRolePassword() const
{
    // The message resolves the path again, so it names the file that load would read under the
    // current environment.
    if (rolePassword.isEmpty())
        throw std::runtime_error(QStringLiteral("the password of the database role is not configured: set "
                                                "role_password in [database] of %1 or ZELTA_ROLE_PASSWORD")
                                     .arg(settingsFilePath())
                                     .toStdString());
    return rolePassword;
}

QString LibrarySettings::mailKeyPlace()
{
    return QStringLiteral("password_key em [mail] de %1 ou ZELTA_MAIL_KEY").arg(settingsFilePath());
}

} // namespace zelta
