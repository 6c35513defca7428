// The statements that apply a first-generation query's cached changes: one for a modified row, one
// for an inserted row, one for a deleted row. Parameters are bound by field name; ":OLD_X" takes
// the original value of field X. A statement that is only a comment applies nothing.
#pragma once

#include <QObject>
#include <QString>

namespace zelta::data {

enum class UpdateKind { Modify, Insert, Delete };

class UpdateSql : public QObject
{
    Q_OBJECT
public:
    explicit UpdateSql(QObject *owner = nullptr) : QObject(owner) {}

    const QString &modifySql() const { return m_modifySql; }
    void setModifySql(const QString &sql) { m_modifySql = sql; }
    const QString &insertSql() const { return m_insertSql; }
    void setInsertSql(const QString &sql) { m_insertSql = sql; }
    const QString &deleteSql() const { return m_deleteSql; }
    void setDeleteSql(const QString &sql) { m_deleteSql = sql; }

    const QString &sql(UpdateKind kind) const
    {
        switch (kind) {
        case UpdateKind::Modify: return m_modifySql;
        case UpdateKind::Insert: return m_insertSql;
        case UpdateKind::Delete: break;
        }
        return m_deleteSql;
    }

private:
    QString m_modifySql;
    QString m_insertSql;
    QString m_deleteSql;
};

} // namespace zelta::data
