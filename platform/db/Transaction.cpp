#include "platform/db/Transaction.h"

#include "platform/db/Session.h"

namespace zelta::db {

namespace {
// Savepoint names stay unique however deeply guards nest.
QString nextSavepointName()
{
    static int issued = 0;
    return QStringLiteral("ZELTA_GUARD_%1").arg(++issued);
}
} // namespace

Transaction::Transaction(Session &session, Nesting nesting) : m_session(session)
{
    if (!session.inTransaction()) {
        session.startTransaction();
        m_own = true;
    } else if (nesting == Nesting::Savepoint) {
        const QString name = nextSavepointName();
        session.setSavepoint(name);
        m_savepoint = name;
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
    if (m_finished)
        return;
    if (m_own)
        m_session.commit(); // a failed commit leaves the transaction to the destructor's rollback
    else if (!m_savepoint.isEmpty())
        m_session.releaseSavepoint(m_savepoint);
    m_finished = true;
}

void Transaction::rollback()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_own)
        m_session.rollback();
    else if (!m_savepoint.isEmpty() && m_session.inTransaction())
        m_session.rollbackToSavepoint(m_savepoint);
}

} // namespace zelta::db
