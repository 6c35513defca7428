/*
 * Builds the schema in a fresh database, prepares each session for use and checks passwords
 * against stored hashes. The constructor registers the stored-code routines; createSchema then
 * runs the scripts and triggers in one transaction, adds sequences and the application role, and
 * ends in setUpSession, which can also be called alone on a database that already has its tables.
 * storeUser and storeRole write hashes through storeHash, and authenticate and setRole verify
 * against them before they record the name in the session state. Settings and the decoy hash are
 * obtained on first use and then kept in the object.
 */
#include "appdb/AppServer.h"

#include "appdb/FinancePackages.h"
#include "appdb/InvoicePackages.h"
#include "appdb/OrderPackages.h"
#include "appdb/PasswordHash.h"
#include "appdb/PrintPackages.h"
#include "appdb/PurchasePackages.h"
#include "appdb/Scripts.h"
#include "appdb/SessionPackages.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"
#include "platform/sql/Catalog.h"

#include <sqlite3.h>
#include <stdexcept>

namespace zelta::appdb {
namespace {

// Tables private to each connection: the key list, the session hand-over rows and the accounting
// inconsistencies recorded for the session's failed operation. Each session gets a TEMP copy of the
// main table's definition, which SQLite finds before the main table.
constexpr const char *PrivateTables[] = {"ZELTA.CLAUSULA_IN", "ZELTA.ZELTA_SESSION",
                                         "ZELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"};

// Present in every database once its schema exists; tells a prepared database from a fresh one.
const QString SchemaMarker = sql::sqliteName(QStringLiteral("ZELTA.SERVIDOR_USUARIO"));

const QString ApplicationRole = QStringLiteral("ZELTA_USER");

void exec(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied into a QString before the free below, since SQLite owns that
        // buffer's allocation. When no message was allocated, the connection's last error is used
        // instead.
        const QString text = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw std::runtime_error(QStringLiteral("%1: %2").arg(sql, text).toStdString());
    }
}

// The CREATE statement of a table in `schema` ("main" or "temp"); empty when there is none.
QString tableDefinition(sqlite3 *db, const char *schema, const QString &table)
{
    // A schema name cannot be a bound parameter in SQL, so it is joined into the text; the callers
    // here pass the literals "main" and "temp". The table name is a value and is bound as ?1.
    const QByteArray sql =
        QByteArray("SELECT sql FROM ") + schema + ".sqlite_master WHERE type = 'table' AND name = ?1";
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    const QByteArray name = table.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the binding does not depend
    // on how long the local array lives.
    sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    QString definition;
    if (sqlite3_step(statement) == SQLITE_ROW)
        definition = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return definition;
}

bool hasTable(sqlite3 *db, const char *schema, const QString &table)
{
    return !tableDefinition(db, schema, table).isEmpty();
}

void createMainDual(sqlite3 *db)
{
    // Can be repeated without effect: the table is created only if absent, and the row is inserted
    // only while the table is empty. DUAL must hold exactly one row, because a SELECT from it
    // returns one result per row.
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS main.DUAL (DUMMY VARCHAR2(1));"
                            "INSERT INTO main.DUAL SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM main.DUAL)"));
}

db::DatabaseError invalidLogon()
{
    return db::DatabaseError(db::ora::InvalidLogon, QStringLiteral("invalid username/password; logon denied"));
}

} // namespace

QList<Trigger> serverTriggers()
{
    return invoiceHistoryTriggers() + purchaseOrderValueTriggers();
}

AppServer::AppServer(std::optional<ServerSettings> settings) : m_settings(std::move(settings))
{
    // The settings are handed over as a callback, not as a value, so registration does not load
    // them. The callback captures this, so the server object has to outlive the use of these
    // routines.
    registerSessionPackages(routines(), [this]() -> const ServerSettings & { return this->settings(); });
    registerPrintPackages(routines());
    registerFinancePackages(routines());
    registerPurchasePackages(routines());
    registerInvoicePackages(routines());
    registerOrderPackages(routines());
}

const ServerSettings &AppServer::settings()
{
    // Settings given to the constructor are never replaced by loaded ones. If loading throws, the
    // member stays empty and the next call tries again.
    if (!m_settings)
        m_settings = ServerSettings::load();
    return *m_settings;
}

void AppServer::createSchema(db::Session &session)
{
    sqlite3 *db = session.handle();
    // With the marker table present the whole build is skipped and only the session is prepared,
    // so calling this on a finished database does not run the scripts again.
    if (!hasTable(db, "main", SchemaMarker)) {
        // The application's sessions enable its role: a database without it could not be used.
        if (settings().rolePassword.isEmpty())
            throw std::runtime_error("the server settings give no role password: set role_password in [server] of "
                                     "the settings file (ZELTA_APPDB_SETTINGS) or ZELTA_ROLE_PASSWORD");
        createMainDual(db);
        // Scripts and triggers share one transaction, because a partly built schema that already
        // held the marker table would be taken for a complete one on the next call.
        session.startTransaction();
        try {
            for (const QString &script : schemaScripts())
                runScript(session, script);
            for (const Trigger &trigger : serverTriggers())
                createTrigger(session, trigger);
            session.commit();
        } catch (...) {
            session.rollback();
            throw;
        }
        // Sequences live outside transactions, as on the server.
        runScript(session, sequenceScript());
        // This has to come after the scripts, since the hash goes into a table that belongs to the
        // schema. It is the same role password that was checked for being non-empty before the
        // build began.
        storeRole(session, ApplicationRole, settings().rolePassword);
    }
    // Runs on both paths, for a new and for an existing schema, as the private tables belong to
    // the connection and not to the database file.
    setUpSession(session);
}

void AppServer::setUpSession(db::Session &session)
{
    sqlite3 *db = session.handle();
    for (const char *qualified : PrivateTables) {
        const QString table = sql::sqliteName(QLatin1String(qualified));
        const QString definition = tableDefinition(db, "main", table);
        // Two cases are passed over: the main table does not exist yet, so there is no definition
        // to copy, or this connection already has its private copy. The second makes repeated
        // calls harmless to rows already held there.
        if (definition.isEmpty() || hasTable(db, "temp", table))
            continue;
        QString temporary = definition;
        // Only the first occurrence is replaced, so the columns and constraints after it are taken
        // over as they stand. "CREATE TABLE X (...)" becomes "CREATE TEMP TABLE X (...)", and the
        // new table starts empty.
        temporary.replace(temporary.indexOf(QLatin1String("CREATE TABLE"), 0, Qt::CaseInsensitive),
                          int(qstrlen("CREATE TABLE")), QStringLiteral("CREATE TEMP TABLE"));
        exec(db, temporary);
    }
    // Covers databases on which createSchema has not run, so that SELECT ... FROM DUAL works there
    // too. A main DUAL is preferred, and a TEMP one is not created twice.
    if (!hasTable(db, "main", QStringLiteral("DUAL")) && !hasTable(db, "temp", QStringLiteral("DUAL")))
        exec(db, QStringLiteral("CREATE TEMP TABLE DUAL (DUMMY VARCHAR2(1)); INSERT INTO temp.DUAL VALUES ('X')"));
}

void AppServer::authenticate(db::Session &session, const QString &user, const QString &password)
{
    // An unknown name and a wrong password end in the same error, so the message does not tell
    // them apart.
    if (!passwordMatches(session, QStringLiteral("ZELTA.SERVIDOR_USUARIO"), QStringLiteral("USUARIO"), user, password))
        throw invalidLogon();
    // Set only after the password matched; a refused logon leaves the previous user in the state.
    // Upper case agrees with the form in which storeHash keeps names.
    session.state().user = user.toUpper();
}

void AppServer::setRole(db::Session &session, const QString &role, const QString &password)
{
    const QString name = role.toUpper();
    const db::Value stored =
        session.selectValue(QStringLiteral("SELECT SENHA_HASH FROM ZELTA.SERVIDOR_PAPEL WHERE PAPEL = :PAPEL"),
                            {{QStringLiteral("PAPEL"), name}});
    if (stored.isNull())
        throw db::DatabaseError(db::ora::RoleNotGranted,
                                QStringLiteral("role '%1' not granted or does not exist").arg(name));
    if (!verifyPassword(password, stored.toText()))
        throw db::DatabaseError(1979, QStringLiteral("missing or invalid password for role '%1'").arg(name));
    // Reached only when the role exists and its password verified, so a refusal keeps the role
    // that was set before.
    session.state().role = name;
}

void AppServer::storeUser(db::Session &session, const QString &user, const QString &password)
{
    storeHash(session, QStringLiteral("ZELTA.SERVIDOR_USUARIO"), QStringLiteral("USUARIO"), user, password);
}

void AppServer::storeRole(db::Session &session, const QString &role, const QString &password)
{
    storeHash(session, QStringLiteral("ZELTA.SERVIDOR_PAPEL"), QStringLiteral("PAPEL"), role, password);
}

bool AppServer::passwordMatches(db::Session &session, const QString &table, const QString &keyColumn,
                                const QString &key, const QString &password)
{
    // A known and an unknown name take the same steps, one lookup and one derivation, so that the time a
    // refusal takes does not tell which names exist.
    const QString &decoy = decoyHash();
    const db::Value stored =
        session.selectValue(QStringLiteral("SELECT SENHA_HASH FROM %1 WHERE %2 = :CHAVE").arg(table, keyColumn),
                            {{QStringLiteral("CHAVE"), key.toUpper()}});
    const bool known = !stored.isNull();
    const bool matches = verifyPassword(password, known ? stored.toText() : decoy);
    // The result needs both parts: for an unknown name the check ran against the decoy, and
    // whatever it returned must not let that name in.
    return known && matches;
}

const QString &AppServer::decoyHash()
{
    if (m_decoyHash.isEmpty())
        m_decoyHash = appdb::decoyHash(settings().passwordIterations);
    return m_decoyHash;
}

void AppServer::storeHash(db::Session &session, const QString &table, const QString &keyColumn, const QString &key,
                          const QString &password)
{
    // Checked before hashing, and on the trimmed name, so a name made of spaces is refused. The
    // password is not trimmed: spaces in it count.
    if (key.trimmed().isEmpty() || password.isEmpty())
        throw std::invalid_argument("a login needs a name and a password");
    // The name is stored trimmed and in upper case, so " ana " and "ANA" address the same row. One
    // hash is computed here and serves whichever of the two statements below writes it.
    const db::Binds binds{{QStringLiteral("CHAVE"), key.trimmed().toUpper()},
                          {QStringLiteral("SENHA_HASH"), hashPassword(password, settings().passwordIterations)}};
    // The update doubles as the existence test: zero rows changed means the name is new and is
    // inserted, while an existing name just gets the new hash.
    if (session.execute(
            QStringLiteral("UPDATE %1 SET SENHA_HASH = :SENHA_HASH WHERE %2 = :CHAVE").arg(table, keyColumn), binds) ==
        0)
        session.execute(
            QStringLiteral("INSERT INTO %1 (%2, SENHA_HASH) VALUES (:CHAVE, :SENHA_HASH)").arg(table, keyColumn),
            binds);
}

} // namespace zelta::appdb
