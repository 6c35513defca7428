// Row triggers of the stand-in server. Their statements are Oracle SQL, translated as every statement
// of the system is, so that they compute with NUMBER's meaning (exact sums and products, real
// division, ROUND half away from zero), never with SQLite's own arithmetic.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zelta::db {
class Session;
}

namespace zelta::appdb {

struct Trigger
{
    QString name;
    QString event;     // "INSERT", "UPDATE", "UPDATE OF A, B", "DELETE"
    QString table;     // qualified: "ZELTA_MAT.ITEM_COMPRA"
    QString statement; // Oracle SQL in which ROW.X names a column of the triggering row
    QStringList rows;  // what ROW stands for, once each in this order: "NEW", "OLD"
};

// The three triggers NAME_INS, NAME_UPD and NAME_DEL that run `statement` after every change of a row
// of `table`: for the new row, for the old and the new one, for the old one.
QList<Trigger> onEveryChange(const QString &name, const QString &table, const QString &statement);

// The text a trigger is made from (what the database stamp fingerprints).
QString triggerSource(const Trigger &trigger);

// Creates the trigger on the session's database (idempotent). Throws std::runtime_error naming the
// trigger when its statement does not translate or uses anything from outside but its row.
void createTrigger(db::Session &session, const Trigger &trigger);

} // namespace zelta::appdb
