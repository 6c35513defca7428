#include "platform/db/SessionImpl.h"
#include "platform/db/SqliteErrors.h"

#include <memory>

namespace zelta::db {

namespace {

// Rejects a text that SQLite did not read to its end: one that prepares to more than one statement
// (SQLite would silently run the first), or one that holds a NUL (SQLite stops reading there, so
// the statement would lose whatever follows). `tail` is where the prepared statement ended; the
// text ends at its size, not at its first NUL.
void checkWholeTextPrepared(sqlite3 *db, QByteArrayView text, const char *tail)
{
    const char *const end = text.data() + text.size();
    while (tail < end) {
        if (*tail == '\0')
            throw DatabaseError(ora::InvalidCharacter,
                                QStringLiteral("invalid character U+0000 (NUL) at byte %1 of the statement")
                                    .arg(tail - text.data() + 1));
        sqlite3_stmt *extra = nullptr;
        const char *next = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &extra, &next);
        sqlite3_finalize(extra);
        if (rc != SQLITE_OK)
            sqlite::throwError(db, rc);
        if (extra)
            throw DatabaseError(ora::SqlNotProperlyEnded, QStringLiteral("SQL command not properly ended"));
        if (next == tail)
            return;
        tail = next;
    }
}

// The size of a VARCHAR2(n) / CHAR(n) column.
int declaredSize(const QString &declaredType)
{
    if (!declaredType.contains(QLatin1String("CHAR")))
        return 0;
    const qsizetype open = declaredType.indexOf(QLatin1Char('('));
    const qsizetype close = declaredType.indexOf(QLatin1Char(')'), open);
    if (open < 0 || close < 0)
        return 0;
    return declaredType.mid(open + 1, close - open - 1).section(QLatin1Char(' '), 0, 0).toInt();
}

// Whether a result column reads a table column that takes no NULL: declared NOT NULL, or part of
// the primary key (which Oracle makes NOT NULL; SQLite does not).
bool readsNotNullColumn(sqlite3 *db, sqlite3_stmt *statement, int index)
{
    const char *table = sqlite3_column_table_name(statement, index);
    const char *column = sqlite3_column_origin_name(statement, index);
    if (!table || !column)
        return false;
    int notNull = 0;
    int primaryKey = 0;
    if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(statement, index), table, column, nullptr,
                                      nullptr, &notNull, &primaryKey, nullptr) != SQLITE_OK)
        return false;
    return notNull || primaryKey;
}

// Reads the bind names and result columns, the same for every statement of one text.
void describe(sqlite3 *db, CachedStatement &entry, sqlite3_stmt *statement)
{
    const sql::Translation &translation = *entry.translation;
    for (int index = 1, count = sqlite3_bind_parameter_count(statement); index <= count; ++index) {
        entry.parameters.append(Binds::normalize(QString::fromUtf8(sqlite3_bind_parameter_name(statement, index))));
        entry.parameterTypes.append(
            translation.bindTypes.value(translation.binds.indexOf(entry.parameters.back()), sql::TypeHint::Unknown));
    }

    const QList<sql::TypeHint> &hints = entry.translation->resultTypes;
    const QList<int> &sizes = entry.translation->resultSizes;
    const int count = sqlite3_column_count(statement);
    entry.columns.reserve(size_t(count));
    for (int index = 0; index < count; ++index) {
        ColumnInfo info;
        info.name = QString::fromUtf8(sqlite3_column_name(statement, index));
        info.declaredType = QString::fromUtf8(sqlite3_column_decltype(statement, index)).toUpper();
        info.size = index < sizes.size() && sizes[index] > 0 ? sizes[index] : declaredSize(info.declaredType);
        const sql::TypeHint hint = hints.value(index, sql::TypeHint::Unknown);
        info.isDate = info.declaredType == QLatin1String("DATE") || hint == sql::TypeHint::Date;
        info.isNumber = hint == sql::TypeHint::Number;
        info.notNull = readsNotNullColumn(db, statement, index);
        entry.columns.push_back(info);
    }
}

} // namespace

CachedStatement::~CachedStatement()
{
    for (sqlite3_stmt *statement : idle)
        sqlite3_finalize(statement);
}

StatementLease::StatementLease(std::shared_ptr<CachedStatement> entry, sqlite3_stmt *statement)
    : m_entry(std::move(entry)), m_statement(statement)
{}

StatementLease::StatementLease(StatementLease &&other) noexcept
    : m_entry(std::move(other.m_entry)), m_statement(std::exchange(other.m_statement, nullptr))
{}

StatementLease &StatementLease::operator=(StatementLease &&other) noexcept
{
    if (this != &other) {
        release();
        m_entry = std::move(other.m_entry);
        m_statement = std::exchange(other.m_statement, nullptr);
    }
    return *this;
}

void StatementLease::release()
{
    if (!m_statement)
        return;
    sqlite3_stmt *statement = std::exchange(m_statement, nullptr);
    if (m_entry->retired) {
        sqlite3_finalize(statement);
    } else {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        m_entry->idle.push_back(statement);
    }
    m_entry.reset();
}

std::shared_ptr<CachedStatement> StatementCache::insert(const QString &key,
                                                        std::shared_ptr<const sql::Translation> translation)
{
    // Texts are finite in practice (the code's statements); a session that built too many
    // distinct ones starts afresh rather than growing without bound.
    constexpr qsizetype kMaxEntries = 4000;
    if (m_entries.size() >= kMaxEntries)
        clear();
    auto entry = std::make_shared<CachedStatement>();
    entry->translation = std::move(translation);
    m_entries.insert(key, entry);
    return entry;
}

StatementLease StatementCache::lease(const std::shared_ptr<CachedStatement> &entry)
{
    if (!entry->idle.empty()) {
        sqlite3_stmt *statement = entry->idle.back();
        entry->idle.pop_back();
        return StatementLease(entry, statement);
    }
    const QByteArray sql = entry->translation->sqliteText.toUtf8();
    sqlite3_stmt *statement = nullptr;
    const char *tail = nullptr;
    TableAccess access;
    const int rc = [&] {
        const TableAccessWatch::Recording recording(m_accessWatch, access);
        return sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, &tail);
    }();
    // Finalized unless it passes the checks: a statement that failed them never goes to the idle ones.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> prepared(statement, &sqlite3_finalize);
    if (rc != SQLITE_OK)
        sqlite::throwError(m_db, rc, entry->translation->kind);
    checkWholeTextPrepared(m_db, sql, tail);
    if (!statement)
        throw DatabaseError(0, QStringLiteral("the statement holds no SQL"));
    StatementLease lease(entry, prepared.release());
    if (!entry->described) {
        describe(m_db, *entry, statement);
        entry->access = std::move(access);
        entry->described = true;
    }
    return lease;
}

void StatementCache::clear()
{
    for (const auto &entry : std::as_const(m_entries)) {
        entry->retired = true;
        for (sqlite3_stmt *statement : entry->idle)
            sqlite3_finalize(statement);
        entry->idle.clear();
    }
    m_entries.clear();
}

} // namespace zelta::db
