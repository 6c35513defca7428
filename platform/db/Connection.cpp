/*
 * Owns one login session: opening runs the before handler, the login and the after handler in that
 * order, and closing shuts the datasets before the session goes.
 */
#include "platform/db/Connection.h"

#include "platform/db/Session.h"

namespace zelta::db {

Connection::Connection(QObject *parent) : DatabaseLink(parent) {}

Connection::~Connection() = default;

void Connection::setConnected(bool connected)
{
    // session() opens on each call and relies on this early return.
    if (connected == this->connected())
        return;
    if (!connected) {
        closeDataSets();
        m_session.reset();
        return;
    }
    if (m_beforeConnect)
        m_beforeConnect(*this);
    m_session = Session::logIn(m_params.value(QStringLiteral("Database")), m_params.value(QStringLiteral("User_Name")),
                               m_params.value(QStringLiteral("Password")));
    if (!m_afterConnect)
        return;
    try {
        // The session is already stored, so the handler can use session() without a second login.
        m_afterConnect(*this);
    } catch (...) {
        // A session without its connect-time set-up (role, company) is not usable.
        m_session.reset();
        throw;
    }
}

Session &Connection::session()
{
    open();
    return *m_session;
}

} // namespace zelta::db
