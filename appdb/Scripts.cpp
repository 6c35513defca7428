/*
 * Lists the SQL scripts shipped as resources and runs them against a session. The list functions
 * only return paths, so the caller decides which scripts run and when. runScript loads a path
 * through scriptText, splits the text into statements and executes them one after another,
 * stopping at the first failure.
 */
#include "appdb/Scripts.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"
#include "platform/sql/Translator.h"

#include <QFile>

#include <stdexcept>

namespace zelta::appdb {
QStringList schemaScripts()
{
    QStringList scripts{QStringLiteral(":/appdb/server/server.sql")};
    for (const char *schema : {"zelta", "zelta_ven", "zelta_fis", "zelta_fin", "zelta_mat", "zelta_pcp", "zelta_ger",
                               "zelta_pec", "zelta_rh"})
        scripts << QStringLiteral(":/appdb/schema/%1.sql").arg(QLatin1String(schema));
    scripts << QStringLiteral(":/appdb/schema/views.sql") << QStringLiteral(":/appdb/schema/indexes.sql");
    return scripts;
}

QString sequenceScript()
{
    return QStringLiteral(":/appdb/schema/sequences.sql");
}

QStringList demoScripts()
{
    return {QStringLiteral(":/appdb/demo/demo.sql"), QStringLiteral(":/appdb/demo/prints.sql"),
            QStringLiteral(":/appdb/demo/export_orders.sql"), QStringLiteral(":/appdb/demo/purchase_orders.sql")};
}

QString scriptText(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1").arg(resourcePath).toStdString());
    return QString::fromUtf8(file.readAll());
}

void runScript(db::Session &session, const QString &resourcePath)
{
    const QStringList statements = sql::splitScript(scriptText(resourcePath));
    // No transaction is opened or rolled back here: when statement 3 fails, 1 and 2 have already
    // been executed and 4 is not tried.
    for (qsizetype i = 0; i < statements.size(); ++i) {
        try {
            session.execute(statements[i]);
        } catch (const db::DatabaseError &error) {
            // The index counts from 0 and the message from 1, so a failure at i = 2 is reported as
            // statement 3.
            throw std::runtime_error(
                QStringLiteral("%1, statement %2: %3").arg(resourcePath).arg(i + 1).arg(error.message()).toStdString());
        }
    }
}

} // namespace zelta::appdb
