// A transaction held for one scope (RAII). The guard starts a transaction on the session unless one
// is already open, in which case it joins it. commit() commits the transaction the guard started;
// leaving the scope without a commit (an exception on its way, an early return) rolls it back. A
// joined transaction belongs to whoever started it: the guard neither commits nor rolls it back, and
// the error that unwinds the guard goes on to that owner, who decides about the work in it.
#pragma once

namespace zelta::db {

class Session;

class Transaction
{
public:
    explicit Transaction(Session &session);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Whether the guard started the transaction (false when it joined the caller's).
    bool isOwn() const { return m_own; }

    // Commits the transaction the guard started; a joined one is left to its owner.
    void commit();
    // Rolls back the transaction the guard started, now (for failures reported by value); a joined
    // one is left to its owner.
    void rollback();

private:
    Session &m_session;
    bool m_own = false;
    bool m_finished = false;
};

} // namespace zelta::db
