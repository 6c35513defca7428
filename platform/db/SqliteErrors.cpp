/*
 * Turns the result code and message of a failed SQLite call into a DatabaseError with an Oracle
 * number and wording. lastError takes the message from the connection and hands it to
 * translateError, which tries one form after another and sends constraint failures to
 * constraintError; throwError raises the outcome. A failure that fits no form keeps SQLite's own
 * message under number 0. Much of the matching depends on SQLite's English wording, so a reworded
 * message would end up in that last case.
 */
#include "platform/db/SqliteErrors.h"

#include <QRegularExpression>

#include <cerrno>
#include <sqlite3.h>

namespace zelta::db::sqlite {

namespace {

constexpr int kCannotUpdateToNull = 1407; // ORA-01407: cannot update (X) to NULL
constexpr int kCheckConstraint = 2290;    // ORA-02290: check constraint (X) violated
constexpr int kResourceBusy = 54;         // ORA-00054: resource busy
constexpr int kNameInUse = 955;           // ORA-00955: name is already used by an existing object
constexpr int kOnlyPureIndexed = 1743;    // ORA-01743: only pure functions can be indexed

// What follows "prefix: " in SQLite's message, or a null string when it does not start so.
QString detailAfter(const QString &message, QLatin1String prefix)
{
    if (!message.startsWith(prefix))
        return {};
    return message.mid(prefix.size()).trimmed();
}

// "T.C" -> "\"SCHEMA\".\"T\".\"C\"", Oracle's way of naming a column in errors.
QString quotedPath(const QString &dotted)
{
    // oracleName runs before the split, so that an owner folded into the table name gets quotes of
    // its own: S__T.C becomes S.T.C, then "S"."T"."C".
    QStringList parts = oracleName(dotted).split(QLatin1Char('.'));
    for (QString &part : parts)
        part = QLatin1Char('"') + part + QLatin1Char('"');
    return parts.join(QLatin1Char('.'));
}

// Needs the extended result code: a unique violation arrives as 2067, whose low byte is the plain
// SQLITE_CONSTRAINT, 19. A bare 19 matches no case here and ends in the default, with number 0 and
// SQLite's text.
DatabaseError constraintError(int resultCode, const QString &message, sql::StatementKind kind)
{
    switch (resultCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return DatabaseError(ora::UniqueConstraint,
                             QStringLiteral("unique constraint (%1) violated")
                                 .arg(oracleName(detailAfter(message, QLatin1String("UNIQUE constraint failed:")))));
    case SQLITE_CONSTRAINT_NOTNULL: {
        const QString column = quotedPath(detailAfter(message, QLatin1String("NOT NULL constraint failed:")));
        if (kind == sql::StatementKind::Update)
            return DatabaseError(kCannotUpdateToNull, QStringLiteral("cannot update (%1) to NULL").arg(column));
        return DatabaseError(ora::CannotInsertNull, QStringLiteral("cannot insert NULL into (%1)").arg(column));
    }
    // SQLite's message is the same for both sides of a foreign key and names no constraint, so the
    // statement kind decides: a DELETE is reported as leaving a child record, other kinds as
    // lacking the parent.
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        if (kind == sql::StatementKind::Delete)
            return DatabaseError(ora::IntegrityChildFound,
                                 QStringLiteral("integrity constraint violated - child record found"));
        return DatabaseError(ora::IntegrityParentMissing,
                             QStringLiteral("integrity constraint violated - parent key not found"));
    case SQLITE_CONSTRAINT_CHECK:
        return DatabaseError(kCheckConstraint,
                             QStringLiteral("check constraint (%1) violated")
                                 .arg(oracleName(detailAfter(message, QLatin1String("CHECK constraint failed:")))));
    default: return DatabaseError(0, message);
    }
}

} // namespace

// Replaces each double underscore, not just the first: A__B__C becomes A.B.C. Text without one
// comes back unchanged.
QString oracleName(const QString &sqliteName)
{
    QString name = sqliteName;
    return name.replace(QLatin1String("__"), QLatin1String("."));
}

DatabaseError translateError(int resultCode, const QString &message, sql::StatementKind kind, const QString &object)
{
    // Raised by our own functions (ORA_DIV, the stand-in routines, the sequences).
    static const QRegularExpression oracleForm(QStringLiteral(R"(^ORA-(\d{5}): (.*)$)"),
                                               QRegularExpression::DotMatchesEverythingOption);
    // Tested first because such a message already holds its number, whatever the result code.
    // "ORA-01476: divisor is equal to zero" gives 1476 and the text after the colon, which may
    // span several lines.
    const QRegularExpressionMatch match = oracleForm.match(message);
    if (match.hasMatch())
        return DatabaseError(match.captured(1).toInt(), match.captured(2));

    // The low byte is the primary code, so these tests accept the extended variants too:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    if ((resultCode & 0xff) == SQLITE_CONSTRAINT)
        return constraintError(resultCode, message, kind);
    if ((resultCode & 0xff) == SQLITE_BUSY || (resultCode & 0xff) == SQLITE_LOCKED) {
        const QString busy = QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired");
        return DatabaseError(kResourceBusy, object.isEmpty() ? busy : QStringLiteral("%1 (%2)").arg(busy, object));
    }
    if ((resultCode & 0xff) == SQLITE_MISMATCH)
        return DatabaseError(ora::InvalidNumber, QStringLiteral("invalid number"));

    // From here on the message text decides, since SQLite reports these failures with the general
    // SQLITE_ERROR code.
    if (const QString table = detailAfter(message, QLatin1String("no such table:")); !table.isNull())
        return DatabaseError(ora::TableNotFound,
                             QStringLiteral("table or view does not exist (%1)").arg(oracleName(table)));
    static const QRegularExpression alreadyExists(
        QStringLiteral(R"(^(?:table|index|view|trigger) (\S+) already exists$)"));
    if (const QRegularExpressionMatch existing = alreadyExists.match(message); existing.hasMatch())
        return DatabaseError(
            kNameInUse,
            QStringLiteral("name is already used by an existing object (%1)").arg(oracleName(existing.captured(1))));
    // An index key that reads the session (the clock, the user, the session's formats), which SQLite
    // knows from the functions registered without SQLITE_DETERMINISTIC.
    if (message == QLatin1String("non-deterministic functions prohibited in index expressions"))
        return DatabaseError(kOnlyPureIndexed, QStringLiteral("only pure functions can be indexed"));
    for (QLatin1String prefix : {QLatin1String("no such column:"), QLatin1String("no such function:")}) {
        if (const QString name = detailAfter(message, prefix); !name.isNull())
            return DatabaseError(ora::InvalidIdentifier,
                                 QStringLiteral("%1: invalid identifier").arg(quotedPath(name)));
    }
    return DatabaseError(0, message);
}

DatabaseError lastError(sqlite3 *db, int resultCode, sql::StatementKind kind, const QString &object)
{
    // sqlite3_errmsg would describe the I/O error here. Passing SQLITE_FULL with its own text
    // makes a full disk read the same whichever way SQLite met it.
    if ((resultCode & 0xff) == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC)
        return translateError(SQLITE_FULL, QString::fromUtf8(sqlite3_errstr(SQLITE_FULL)), kind, object);
    // sqlite3_errmsg describes the most recent call on the connection, so no other call on db may
    // come between the failure and this one.
    return translateError(resultCode, QString::fromUtf8(sqlite3_errmsg(db)), kind, object);
}

void throwError(sqlite3 *db, int resultCode, sql::StatementKind kind, const QString &object)
{
    throw lastError(db, resultCode, kind, object);
}

QString writtenTable(const QString &sqliteText)
{
    // Anchored at the start, so a statement opening with WITH gives an empty result. From INSERT
    // OR REPLACE INTO "ZELTA_VEN__INVOICE" it captures the quoted name, which then loses its
    // quotes and becomes ZELTA_VEN.INVOICE.
    static const QRegularExpression target(
        QStringLiteral(R"(^\s*(?:INSERT\s+(?:OR\s+\w+\s+)?INTO|UPDATE|DELETE\s+FROM)\s+("[^"]+"|[\w$#]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = target.match(sqliteText);
    if (!match.hasMatch())
        return {};
    QString name = match.captured(1);
    name.remove(QLatin1Char('"'));
    return oracleName(name);
}

} // namespace zelta::db::sqlite
