// The stand-in database server of the application: it creates the schema from the Oracle DDL
// under :/appdb, gives every session its private tables and the stand-ins of the server's stored
// code, and checks logins and role passwords against salted hashes.
#pragma once

#include "appdb/ServerSettings.h"
#include "appdb/Triggers.h"
#include "platform/db/Server.h"

#include <optional>

namespace zelta::appdb {

// The triggers of the server's tables, created with the schema.
QList<Trigger> serverTriggers();

class AppServer final : public db::Server
{
public:
    // Without settings, they are loaded (ServerSettings::load) the first time they are needed.
    explicit AppServer(std::optional<ServerSettings> settings = std::nullopt);

    void createSchema(db::Session &session) override;
    void setUpSession(db::Session &session) override;
    void authenticate(db::Session &session, const QString &user, const QString &password) override;
    void setRole(db::Session &session, const QString &role, const QString &password) override;

    const ServerSettings &settings();

    // Creates the login or changes its password; the user name is kept in upper case.
    void storeUser(db::Session &session, const QString &user, const QString &password);
    void storeRole(db::Session &session, const QString &role, const QString &password);

private:
    bool passwordMatches(db::Session &session, const QString &table, const QString &keyColumn, const QString &key,
                         const QString &password);
    void storeHash(db::Session &session, const QString &table, const QString &keyColumn, const QString &key,
                   const QString &password);

    // What a password is checked against when its name is unknown (made without a derivation).
    const QString &decoyHash();

    std::optional<ServerSettings> m_settings;
    QString m_decoyHash;
};

} // namespace zelta::appdb
