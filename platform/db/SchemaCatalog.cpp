/*
 * Resolves table, column, routine and sequence names against the connected SQLite database and the
 * installed server. Table names and column lists are read on first use and cached inside const
 * methods; refreshIfChanged drops both caches once a schema version differs, so it has to run
 * before lookups that must see new DDL. Routines and sequences are asked of their owners on every
 * call and are not cached here.
 */
#include "platform/db/SchemaCatalog.h"

#include "platform/db/Sequences.h"
#include "platform/db/Server.h"
#include "platform/db/SqliteValues.h"

#include <sqlite3.h>

namespace zelta::db {

namespace {

// Schemas are flattened into the table name: EMP of schema HR is stored as HR__EMP.
const QLatin1String kSchemaSeparator("__");

// Runs a query and hands each row to `row`.
template<typename RowFn> void forEachRow(sqlite3 *db, const char *sql, const QString &argument, RowFn row)
{
    // Stays null when the statement cannot be prepared, which sqlite3_finalize accepts; the caller
    // then sees no rows, just as for an empty result.
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        const QByteArray utf8 = argument.toUtf8();
        // A null argument marks a query without a parameter; an empty but non-null one is still
        // bound.
        if (!argument.isNull())
            sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW)
            row(statement);
    }
    sqlite3_finalize(statement);
}

QString columnText(sqlite3_stmt *statement, int column)
{
    return sqlite::text(sqlite3_column_text(statement, column), sqlite3_column_bytes(statement, column));
}

} // namespace

SchemaCatalog::SchemaCatalog(sqlite3 *db, const SequenceStore &sequences) : m_db(db), m_sequences(sequences) {}

// SQLite raises a database's schema version when its schema changes. The temp database has its own
// counter, so creating a temp table shows up only in the second number.
QPair<qint64, qint64> SchemaCatalog::schemaVersions() const
{
    QPair<qint64, qint64> versions{0, 0};
    forEachRow(m_db, "PRAGMA main.schema_version", {},
               [&](sqlite3_stmt *row) { versions.first = sqlite3_column_int64(row, 0); });
    forEachRow(m_db, "PRAGMA temp.schema_version", {},
               [&](sqlite3_stmt *row) { versions.second = sqlite3_column_int64(row, 0); });
    return versions;
}

bool SchemaCatalog::refreshIfChanged()
{
    const QPair<qint64, qint64> versions = schemaVersions();
    if (versions == m_versions)
        return false;
    m_versions = versions;
    // References handed out earlier by objects() and tableColumns() point into these caches and
    // must not be used after this.
    m_objects.reset();
    m_columns.clear();
    return true;
}

const SchemaCatalog::Objects &SchemaCatalog::objects() const
{
    if (m_objects)
        return *m_objects;
    Objects loaded;
    forEachRow(
        m_db,
        "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
        " UNION SELECT name FROM sqlite_temp_schema WHERE type IN ('table', 'view')",
        {}, [&](sqlite3_stmt *row) {
            const QString name = columnText(row, 0).toUpper();
            // UNION drops only exact duplicates, so "Emp" and "EMP" arrive as two rows. Without
            // this check the bare name would list the same table twice and resolveTable would take
            // it for ambiguous.
            if (loaded.names.contains(name))
                return; // a temp table hiding a main one of the same name
            loaded.names.insert(name);
            const qsizetype separator = name.indexOf(kSchemaSeparator);
            // The first separator splits the name, so A__B__C is filed under B__C. A name that
            // starts with the separator has no schema part and is found only by its full name.
            if (separator > 0)
                loaded.byBareName[name.mid(separator + kSchemaSeparator.size())].append(name);
        });
    m_objects = std::move(loaded);
    return *m_objects;
}

// Expects upper-case input, because the cached names are upper case and compared exactly. A given
// schema is binding: there is no fallback to other schemas. The result is a null string when
// nothing matches, or when an unqualified name exists in several schemas.
QString SchemaCatalog::resolveTable(const QString &schema, const QString &name) const
{
    const Objects &known = objects();
    if (!schema.isEmpty()) {
        const QString qualified = schema + kSchemaSeparator + name;
        return known.names.contains(qualified) ? qualified : QString();
    }
    if (known.names.contains(name))
        return name;
    // An unqualified name finds the one schema that has it, as a public synonym would.
    const QStringList candidates = known.byBareName.value(name);
    return candidates.size() == 1 ? candidates.first() : QString();
}

const QList<SchemaCatalog::Column> &SchemaCatalog::tableColumns(const QString &sqliteTable) const
{
    // One key for all spellings, so "emp" and "EMP" share a cache entry; SQLite itself ignores the
    // case of table names.
    const QString table = sqliteTable.toUpper();
    auto found = m_columns.find(table);
    if (found != m_columns.end())
        return found.value();
    QList<Column> loaded;
    forEachRow(m_db, "SELECT name, type FROM pragma_table_info(?1)", table, [&](sqlite3_stmt *row) {
        // Names as stored: unquoted ones are upper case, quoted ones keep their case ("Tipo").
        loaded.append({columnText(row, 0), columnText(row, 1).toUpper()});
    });
    return m_columns.insert(table, loaded).value();
}

QStringList SchemaCatalog::columns(const QString &sqliteTable) const
{
    QStringList names;
    for (const Column &column : tableColumns(sqliteTable))
        names.append(column.name);
    return names;
}

QString SchemaCatalog::columnType(const QString &sqliteTable, const QString &column) const
{
    // The column of that exact name, else of that name in another case.
    const QList<Column> &columns = tableColumns(sqliteTable);
    // The exact pass covers the whole list first, so an earlier column that differs only in case
    // cannot win over the exact one.
    for (const Column &candidate : columns)
        if (candidate.name == column)
            return candidate.type;
    for (const Column &candidate : columns)
        if (candidate.name.compare(column, Qt::CaseInsensitive) == 0)
            return candidate.type;
    return {};
}

bool SchemaCatalog::isFunction(const QString &qualifiedName) const
{
    // The server is looked up on each call, so one installed later is noticed; with none
    // installed, no name is a function.
    Server *server = installedServer();
    return server && server->routines().hasFunction(qualifiedName);
}

sql::TypeHint SchemaCatalog::functionType(const QString &qualifiedName) const
{
    Server *server = installedServer();
    // Without a server the type is Unknown, not an error.
    return server ? server->routines().functionType(qualifiedName) : sql::TypeHint::Unknown;
}

bool SchemaCatalog::isProcedure(const QString &qualifiedName) const
{
    Server *server = installedServer();
    return server && server->routines().hasProcedure(qualifiedName);
}

bool SchemaCatalog::isSequence(const QString &qualifiedName) const
{
    return m_sequences.exists(qualifiedName);
}

} // namespace zelta::db
