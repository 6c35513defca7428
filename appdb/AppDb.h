// The stand-in database server: application schema, stored-code stand-ins, logins and demo data.
// Linking zelta_appdb installs the server in the process (see installServer).
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zelta::db {
class Session;
}

namespace zelta::appdb {

struct ServerSettings;

// Installs the application's server as the database server of this process, with the settings
// loaded on first use (ServerSettings::load) or the given ones. Every process that links
// zelta_appdb runs the first form at start-up.
void installServer();
void installServer(const ServerSettings &settings);

// The number of generated export orders behind the hand-written ones in the demo database.
constexpr int DemoGeneratedOrders = 150;

// Creates the database file `path` with the application schema, and the demo data when `withDemo`
// (the hand-written data set and `generatedOrders` generated export orders of the last two years;
// `progress`, when set, hears how many are added so far). Throws when the file exists or cannot be
// created; a failure leaves no file behind. The database carries this build's stamp (DatabaseStamp.h).
void createDatabase(const QString &path, bool withDemo, int generatedOrders = DemoGeneratedOrders,
                    const std::function<void(int added)> &progress = {});

// Adds the demo data set (companies, clients, products, orders, invoices, containers, lots and the
// demo users) to a database that has the schema.
void loadDemoData(db::Session &session);

// Whether `code` is a company of the database. A database that holds no company yet (the schema
// alone) has nothing to check a code against and takes any.
bool isCompanyOf(db::Session &session, qint64 code);

// The outside system of the DUZA queue, as a stand-in: marks the pending rows of export orders (all, or
// those of `order`) done ('I'), or failed ('E') with `failed`. Reads rows only by TABELA, CHAVE,
// TIPO_TRANSACAO and status 'P', as that system does. Returns how many rows it marked.
qint64 markDuzaQueue(db::Session &session, std::optional<qint64> order, bool failed);

// Creates the login `user` or changes its password.
void storeUser(db::Session &session, const QString &user, const QString &password);

// A session on a new private in-memory database "memory:<name>" that already holds the schema.
// The schema is built once per process and copied, so this is cheap enough for every test. Use a
// name not used before in the process: sequence counters are remembered per database name.
std::unique_ptr<db::Session> openTestSession(const QString &name);

} // namespace zelta::appdb
