/*
 * Turns triggers described with Oracle SQL into triggers of SQLite. createTrigger has statementFor
 * translate the statement once for each row it applies to, joins the results into one body and
 * hands the DDL straight to SQLite. A statement that cannot be used ends in refuse, which names
 * the trigger.
 */
#include "appdb/Triggers.h"

#include "platform/db/Session.h"
#include "platform/sql/Catalog.h"
#include "platform/sql/DatabaseError.h"
#include "platform/sql/Translator.h"

#include <sqlite3.h>
#include <stdexcept>

namespace zelta::appdb {
namespace {

[[noreturn]] void refuse(const Trigger &trigger, const QString &reason)
{
    throw std::runtime_error(QStringLiteral("trigger %1: %2").arg(trigger.name, reason).toStdString());
}

// The statement for one row as SQLite runs it in a trigger.
QString statementFor(db::Session &session, const Trigger &trigger, const QString &row)
{
    sql::TranslateOptions options;
    options.triggerRows = {QStringLiteral("NEW"), QStringLiteral("OLD")};
    // The replacement is plain and case-sensitive text: with row NEW, ROW.ID becomes NEW.ID. A
    // statement must therefore use no other name that ends in ROW before a dot, as it would be
    // changed too.
    const QString oracle = QString(trigger.statement).replace(QLatin1String("ROW."), row + u'.');
    const sql::Translation &translation = session.translate(oracle, options);
    // Nobody could supply a value when the trigger fires, so a bind is refused at creation.
    if (!translation.binds.isEmpty())
        refuse(trigger, QStringLiteral("a trigger takes no bind (:%1)").arg(translation.binds.first()));
    return translation.sqliteText + u';';
}

} // namespace

QList<Trigger> onEveryChange(const QString &name, const QString &table, const QString &statement)
{
    const QString NEW = QStringLiteral("NEW"), OLD = QStringLiteral("OLD");
    // An update runs the statement for both rows because it may change the key the statement works
    // by: an item moved from order 5 to order 6 concerns both orders.
    return {{name + QStringLiteral("_INS"), QStringLiteral("INSERT"), table, statement, {NEW}},
            {name + QStringLiteral("_UPD"), QStringLiteral("UPDATE"), table, statement, {OLD, NEW}},
            {name + QStringLiteral("_DEL"), QStringLiteral("DELETE"), table, statement, {OLD}}};
}

QString triggerSource(const Trigger &trigger)
{
    return QStringLiteral("%1 AFTER %2 ON %3 FOR %4: %5")
        .arg(trigger.name, trigger.event, trigger.table, trigger.rows.join(u','), trigger.statement);
}

// IF NOT EXISTS keeps a trigger that already has this name, even when its body differs; a changed
// statement takes effect only once the old trigger is gone.
void createTrigger(db::Session &session, const Trigger &trigger)
{
    QString body;
    try {
        for (const QString &row : trigger.rows)
            body += statementFor(session, trigger, row) + u' ';
    } catch (const sql::DatabaseError &error) {
        refuse(trigger, error.message());
    }
    // SQLite's own DDL, which the translator does not speak.
    const QByteArray ddl = QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER %2 ON \"%3\" BEGIN %4END")
                               .arg(trigger.name, trigger.event, sql::sqliteName(trigger.table), body)
                               .toUtf8();
    char *error = nullptr;
    if (sqlite3_exec(session.handle(), ddl.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The text is copied before the buffer is freed, and the buffer is freed before refuse
        // throws. When SQLite gives no message, the connection's last error stands in.
        const QString text = QString::fromUtf8(error ? error : sqlite3_errmsg(session.handle()));
        sqlite3_free(error);
        refuse(trigger, text);
    }
}

} // namespace zelta::appdb
