/*
 * Creates application databases, on disk or in memory, and gives the process its AppServer.
 * createDatabase has that server build the schema, adds the demo data and generated orders if
 * asked, and stamps the file as its last step. openTestSession builds the schema once in a
 * template database and copies it into each session it hands out. isCompanyOf and markDuzaQueue
 * each run one statement on the caller's session and leave any commit to the caller.
 */
#include "appdb/AppDb.h"

#include "appdb/AppServer.h"
#include "appdb/DatabaseStamp.h"
#include "appdb/OrderSetGenerator.h"
#include "appdb/Scripts.h"
#include "platform/db/Session.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <stdexcept>

namespace zelta::appdb {
namespace {

// The installed server when it is ours; installs ours when another one (or none) is installed.
AppServer &server()
{
    // The cast gives null both when no server is installed and when the installed one has another
    // type, so one test covers the two cases.
    if (auto *installed = dynamic_cast<AppServer *>(db::installedServer()))
        return *installed;
    installServer();
    return dynamic_cast<AppServer &>(*db::installedServer());
}

// Every process that links zelta_appdb gets the application's server.
const bool serverInstalledAtStartUp = [] {
    installServer();
    return true;
}();

void copyDatabase(sqlite3 *from, sqlite3 *to)
{
    sqlite3_backup *backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        throw std::runtime_error(sqlite3_errmsg(to));
    // With -1 all pages are copied in a single step, so there is no loop. The finish call must
    // follow whatever the step did, because it releases the backup object.
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(to));
}

} // namespace

void installServer()
{
    db::installServer(std::make_shared<AppServer>());
}

void installServer(const ServerSettings &settings)
{
    db::installServer(std::make_shared<AppServer>(settings));
}

void createDatabase(const QString &path, bool withDemo, int generatedOrders,
                    const std::function<void(int added)> &progress)
{
    // Tested outside the try block: the cleanup below deletes the file at this path and must not
    // run for one that was there before.
    if (QFileInfo::exists(path))
        throw std::runtime_error(QStringLiteral("%1 already exists").arg(path).toStdString());
    AppServer &appServer = server();
    try {
        // Declared inside the try block so that unwinding destroys the session before the handler
        // removes its files.
        auto session = db::Session::open(path);
        appServer.createSchema(*session);
        if (withDemo) {
            loadDemoData(*session);
            OrderSetOptions orders;
            orders.count = generatedOrders;
            orders.progress = progress;
            addOrderSet(*session, orders);
        }
        // Last, so that only a complete database carries it.
        stampDatabase(*session);
    } catch (...) {
        // A half-made database would only stand in the way of the next attempt.
        for (const char *suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(path + QLatin1String(suffix));
        throw;
    }
}

bool isCompanyOf(db::Session &session, qint64 code)
{
    // DUAL has one row, so the count is 1 or 0. With companies 1 and 2 stored, code 2 gives 1 and
    // code 3 gives 0; with no company stored, the second condition makes it 1 for either code.
    return session
               .selectValue(
                   QStringLiteral("SELECT COUNT(*) FROM DUAL WHERE EXISTS (SELECT 1 FROM ZELTA_FIS.EMPRESA "
                                  "WHERE CODIGO_EMPRESA = :CODIGO) OR NOT EXISTS (SELECT 1 FROM ZELTA_FIS.EMPRESA)"),
                   {{QStringLiteral("CODIGO"), code}})
               .toInteger() > 0;
}

void storeUser(db::Session &session, const QString &user, const QString &password)
{
    server().storeUser(session, user, password);
}

std::unique_ptr<db::Session> openTestSession(const QString &name)
{
    AppServer &appServer = server();
    // Built on first use; as a static initialised by the session itself it is destroyed before
    // the session layer's own statics at exit.
    static const std::unique_ptr<db::Session> schemaTemplate = [&] {
        auto session = db::Session::open(QStringLiteral("memory:zelta-appdb-schema-template"));
        appServer.createSchema(*session);
        return session;
    }();
    auto session = db::Session::open(QStringLiteral("memory:") + name);
    // The backup copies the "main" database only. TEMP tables stay behind in the template's
    // connection, which is why setUpSession has to run on the copy afterwards.
    copyDatabase(schemaTemplate->handle(), session->handle());
    appServer.setUpSession(*session);
    return session;
}

qint64 markDuzaQueue(db::Session &session, std::optional<qint64> order, bool failed)
{
    db::Binds binds;
    binds.set(QStringLiteral("STATUS"), failed ? QStringLiteral("E") : QStringLiteral("I"));
    // Without an order the bind is null and NVL turns the condition into CHAVE = CHAVE, which
    // holds for every row that has a key. With order 7 it becomes CHAVE = 7.
    binds.set(QStringLiteral("CHAVE"), order ? db::Value(*order) : db::Value());
    return session.execute(QStringLiteral("UPDATE ZELTA_VEN.INTEGRACAO_DUZA SET STATUS_INTEGRACAO = :STATUS"
                                          " WHERE TABELA = 'ORDEM_VENDA' AND STATUS_INTEGRACAO = 'P'"
                                          " AND TIPO_TRANSACAO IN ('I', 'U', 'D')"
                                          " AND CHAVE = NVL(:CHAVE, CHAVE)"),
                           binds);
}

} // namespace zelta::appdb
