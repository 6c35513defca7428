#include "platform/db/Transaction.h"

#include "platform/db/Session.h"

namespace zelta::db {

Transaction::Transaction(Session &session) : m_session(session)
{
    if (!session.inTransaction()) {
        session.startTransaction();
        m_own = true;
    }
}

Transaction::~Transaction()
{
    try {
        rollback();
    } catch (...) {
        // Unwinding already: the error on its way is the one to report, and SQLite ends a
        // transaction whose rollback failed all the same.
    }
}

void Transaction::commit()
{
    if (!m_own || m_finished)
        return;
    m_session.commit(); // a failed commit leaves the transaction to the destructor's rollback
    m_finished = true;
}

void Transaction::rollback()
{
    if (!m_own || m_finished)
        return;
    m_finished = true;
    m_session.rollback();
}

} // namespace zelta::db
