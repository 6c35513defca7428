// The first-generation database object: a named database ("Data_Base") that either attaches to
// a session the host opened (no login, nothing sent) or logs in by itself with its parameters
// ("SERVER NAME", "USER NAME", "PASSWORD") and then runs its after-connect handler.
#pragma once

#include "platform/db/ConnectionParams.h"
#include "platform/db/DatabaseLink.h"

#include <memory>

namespace zelta::db {

class Database : public DatabaseLink
{
public:
    explicit Database(QObject *parent = nullptr);
    ~Database() override;

    // The database name, matched without regard to case. Two databases cannot share a name.
    const QString &databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString &name);
    static Database *find(const QString &databaseName);

    const ConnectionParams &params() const { return m_params; }
    // Only while neither attached nor logged in.
    void setParams(const ConnectionParams &params);

    // Runs right after an own login (never on attach); a failure closes the login again and propagates.
    void setAfterConnect(std::function<void(Database &)> handler) { m_afterConnect = std::move(handler); }

    // Attaches to a session of this process: no login, no statement, no after-connect handler.
    // Null attaches nothing. A pointer that is no open session of this process raises "Database
    // handle owned by a different session".
    void attachHandle(Session *handle);
    // Lets go of the attached session without closing it.
    void detach();
    bool isAttached() const { return m_attached != nullptr; }

    // Logs in with the parameters, then runs the after-connect handler. Nothing when connected.
    void open();
    // Closes the datasets, then detaches or closes the own login.
    void close();

    Session &session() override;
    bool isConnected() const override { return m_attached || m_own; }

protected:
    Session *currentSession() const override;

private:
    QString m_databaseName;
    ConnectionParams m_params;
    std::function<void(Database &)> m_afterConnect;
    Session *m_attached = nullptr;
    std::unique_ptr<Session> m_own;
};

} // namespace zelta::db
