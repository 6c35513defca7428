// A dataset over an Oracle statement, in both generations of the framework: the first runs on a
// database found by its name ("Data_Base") and applies its cached updates through an UpdateSql;
// the second runs on its connection and generates its update statements from the fields'
// provider flags. The SQL text is a list of items; any change closes the query and re-reads its
// parameters.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/Param.h"
#include "platform/db/DatabaseError.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelta::db {
class Binds;
class Connection;
class Cursor;
class DatabaseLink;
class Session;
} // namespace zelta::db

namespace zelta::data {

class UpdateSql;

enum class Generation { First, Second };

// The SQL text of a query as a list of items. addLine keeps an item verbatim, line breaks included;
// setText splits on line breaks; text joins the items with line breaks.
class SqlText
{
public:
    int count() const { return int(m_lines.size()); }
    const QString &operator[](int index) const { return m_lines[index]; }
    const QStringList &lines() const { return m_lines; }
    int indexOf(const QString &line) const { return int(m_lines.indexOf(line)); }

    void addLine(const QString &line);
    void insert(int index, const QString &line);
    void replace(int index, const QString &line);
    void remove(int index);
    void clear();
    void setLines(const QStringList &lines);

    QString text() const { return m_lines.join(u'\n'); }
    void setText(const QString &text);

private:
    friend class Query;
    void changed();

    QStringList m_lines;
    std::function<void()> m_onChange;
};

class Query : public DataSet
{
    Q_OBJECT
public:
    explicit Query(Generation generation, QObject *owner = nullptr);
    ~Query() override;

    Generation generation() const { return m_generation; }

    // First generation: the database, looked up by name without regard to case when the query runs.
    const QString &databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name);
    // Second generation: the connection, not owned; cleared when the connection is destroyed. Without
    // one of its own the query takes its default connection, asked for each time it is needed, so that
    // a connection that comes into being after the query still serves it.
    db::Connection *connection() const;
    void setConnection(db::Connection *connection);
    void setDefaultConnection(std::function<db::Connection *()> defaultConnection);
    // The session the query runs on; throws when there is no database or connection.
    db::Session &session() const;

    SqlText &sql() { return m_sql; }
    const SqlText &sql() const { return m_sql; }
    ParamList &params() { return m_params; }
    const ParamList &params() const { return m_params; }
    Param &paramByName(const QString &name) const { return m_params.paramByName(name); }

    // Runs the text as a statement or PL/SQL block.
    void execSql();
    qint64 rowsAffected() const { return m_rowsAffected; }

    // Master/detail: parameters that were never assigned take their values from the master's
    // current row (the field of the same name), and the query reopens when the master scrolls
    // or its rows change.
    DataSource *masterSource() const { return m_master.dataSource(); }
    void setMasterSource(DataSource *master) { m_master.setDataSource(master); }

    // First generation: editable only with cached updates and an update object. Second
    // generation: editable with cached updates unless read-only.
    bool canModify() const override;
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    UpdateSql *updateObject() const;
    void setUpdateObject(UpdateSql *updateObject);
    const QString &updateTableName() const { return m_updateTableName; }
    void setUpdateTableName(const QString &table) { m_updateTableName = table; }

    // Applies the change log, in row order, inside the open transaction of the database (or a
    // transaction of its own when none is open, committed on success and rolled back on failure).
    // Posts a pending edit first. The log is left as it was, whatever happens: commitUpdates
    // clears it. Each statement must change exactly one row.
    //
    // Throws the first failure.
    void applyUpdates();
    // Applies every row it can and returns the number of rows that failed: anything but 0 is a
    // failure the caller must handle like an exception (roll back, keep the edit). In a transaction
    // of its own, one failed row rolls back every row. Stops after more than `maxErrors` failures;
    // -1 never stops. The failures are in updateErrors().
    [[nodiscard]] int applyUpdates(int maxErrors);
    const std::vector<db::DatabaseError> &updateErrors() const { return m_updateErrors; }

protected:
    // Fetches the first packet of rows and keeps the statement open for the rest, or every row
    // when a field's type or size waits on them.
    void openData() override;
    bool fetchMoreRows(int count) override;
    void closeData() override;

private:
    void sqlChanged();
    db::DatabaseLink &link() const;
    void takeMasterParams();
    void refreshFromMaster();
    struct PendingRows;
    bool readRows(int count);
    void registerPending();
    void finishReading();
    void releasePending();
    void applyRow(db::Session &session, int storedIndex);
    QString userStatement(int storedIndex, db::Binds &binds) const;
    QString generatedStatement(int storedIndex, db::Binds &binds) const;
    QString whereClause(const RecordView &original, db::Binds &binds) const;

    Generation m_generation;
    QString m_databaseName;
    QPointer<db::Connection> m_connection;
    std::function<db::Connection *()> m_defaultConnection;
    SqlText m_sql;
    ParamList m_params;
    qint64 m_rowsAffected = 0;
    class MasterLink : public DataLink
    {
    public:
        explicit MasterLink(Query &detail) : m_detail(detail) {}

    protected:
        void dataEvent(DataEvent event, Field *field) override;

    private:
        Query &m_detail;
    };
    MasterLink m_master{*this};
    bool m_readOnly = false;
    QPointer<UpdateSql> m_updateObject;
    QString m_updateTableName;
    std::vector<db::DatabaseError> m_updateErrors;
    QPointer<db::DatabaseLink> m_openOn; // where the query is open, to unregister on close
    int m_openId = 0;
    std::unique_ptr<PendingRows> m_pending; // while rows are left to fetch
};

} // namespace zelta::data
