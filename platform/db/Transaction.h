// A transaction held for one scope (RAII). The guard starts a transaction on the session unless one
// is already open. commit() commits the transaction the guard started; leaving the scope without a
// commit (an exception on its way, an early return) rolls it back.
//
// Inside an open transaction the guard either joins it (the default) or sets a savepoint:
// - joined, the transaction belongs to whoever started it: the guard neither commits nor rolls it
//   back, and the error that unwinds the guard goes on to that owner, who decides about the work in it;
// - with a savepoint, commit() releases the savepoint and leaving without a commit rolls back to it,
//   so that the guard's own work is undone while the outer transaction stays its owner's.
#pragma once

#include <QString>

namespace zelta::db {

class Session;

class Transaction
{
public:
    enum class Nesting { Join, Savepoint };

    explicit Transaction(Session &session, Nesting nesting = Nesting::Join);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Whether the guard started the transaction (false when it joined the caller's or set a savepoint).
    bool isOwn() const { return m_own; }

    // Commits the transaction the guard started, or releases its savepoint; a joined one is left to
    // its owner.
    void commit();
    // Rolls back the transaction the guard started, or to its savepoint, now (for failures reported
    // by value); a joined one is left to its owner.
    void rollback();

private:
    Session &m_session;
    bool m_own = false;
    QString m_savepoint; // set when the guard undoes its work alone inside the caller's transaction
    bool m_finished = false;
};

} // namespace zelta::db
