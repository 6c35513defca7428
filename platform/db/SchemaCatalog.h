// The catalog the translator reads, over the SQLite schema of one session: tables and views of the
// main and temp schemas with their declared (Oracle) column types, the installed server's stored
// routines and the sequences. It rereads the schema when its version changed, whichever session
// changed it. Internal to the session.
#pragma once

#include "platform/sql/Catalog.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

struct sqlite3;

namespace zelta::db {

class SequenceStore;

class SchemaCatalog : public sql::Catalog
{
public:
    SchemaCatalog(sqlite3 *db, const SequenceStore &sequences);

    // Forgets what it read when the schema changed since; true when it did.
    bool refreshIfChanged();

    QString resolveTable(const QString &schema, const QString &name) const override;
    QStringList columns(const QString &sqliteTable) const override;
    QString columnType(const QString &sqliteTable, const QString &column) const override;
    bool isFunction(const QString &qualifiedName) const override;
    sql::TypeHint functionType(const QString &qualifiedName) const override;
    bool isProcedure(const QString &qualifiedName) const override;
    bool isSequence(const QString &qualifiedName) const override;

private:
    struct Column
    {
        QString name;
        QString type;
    };
    struct Objects
    {
        QSet<QString> names;                    // every table and view, upper case
        QHash<QString, QStringList> byBareName; // "ORDEM_VENDA" -> {"ZELTA_VEN__ORDEM_VENDA"}
    };

    QPair<qint64, qint64> schemaVersions() const;
    const Objects &objects() const;
    const QList<Column> &tableColumns(const QString &sqliteTable) const;

    sqlite3 *m_db;
    const SequenceStore &m_sequences;
    QPair<qint64, qint64> m_versions{-1, -1};
    mutable std::optional<Objects> m_objects;
    mutable QHash<QString, QList<Column>> m_columns;
};

} // namespace zelta::db
