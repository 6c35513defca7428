// Settings of the stand-in database server: the role password, the demo users' password, what
// SET_NLS_PARAMETERS puts on a session, and the cost of newly stored password hashes. No secret
// lives in the code: they come from a settings file or the environment.
#pragma once

#include <QString>

namespace zelta::appdb {

struct ServerSettings
{
    QString rolePassword; // of the role ZELTA_USER
    QString demoPassword; // of the demo users
    QString nlsNumericCharacters = QStringLiteral(",.");
    QString nlsDateFormat = QStringLiteral("DD/MM/YYYY");
    int passwordIterations = 600000;
    // The role password is the demo's (neither ZELTA_APPDB_SETTINGS nor ZELTA_ROLE_PASSWORD gave
    // one): only the demo database may be made with it.
    bool demoRolePassword = false;

    // The INI file named by ZELTA_APPDB_SETTINGS, else the demo settings of the source tree
    // (appdb/demo/demo.ini); ZELTA_ROLE_PASSWORD and ZELTA_DEMO_PASSWORD override the passwords.
    // A password_iterations that is not a whole number of at least MinimumPasswordIterations is refused.
    static ServerSettings load();
    static ServerSettings fromFile(const QString &path);
};

} // namespace zelta::appdb
