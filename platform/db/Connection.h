// The second-generation connection: its own database session, logged in with its parameters
// ("Database", "User_Name", "Password", plus custom entries such as "DEFAULT COMPANY"), with
// before- and after-connect handlers.
#pragma once

#include "platform/db/ConnectionParams.h"
#include "platform/db/DatabaseLink.h"

#include <memory>

namespace zelta::db {

class Connection : public DatabaseLink
{
public:
    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    ConnectionParams &params() { return m_params; }
    const ConnectionParams &params() const { return m_params; }

    // Runs before the login (it may still change the parameters).
    void setBeforeConnect(std::function<void(Connection &)> handler) { m_beforeConnect = std::move(handler); }
    // Runs right after the login; a failure closes the login again and propagates.
    void setAfterConnect(std::function<void(Connection &)> handler) { m_afterConnect = std::move(handler); }

    bool connected() const { return m_session != nullptr; }
    void setConnected(bool connected);
    void open() { setConnected(true); }
    // Closes the datasets, then the session.
    void close() { setConnected(false); }

    Session &session() override;
    bool isConnected() const override { return connected(); }

protected:
    Session *currentSession() const override { return m_session.get(); }

private:
    ConnectionParams m_params;
    std::function<void(Connection &)> m_beforeConnect;
    std::function<void(Connection &)> m_afterConnect;
    std::unique_ptr<Session> m_session;
};

} // namespace zelta::db
