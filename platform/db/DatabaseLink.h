// What the two front objects of the database layer share: the session they currently work on
// (attached or their own), the datasets open on them, and the transaction API over the session.
// Like its session, a database object and its datasets are used from one thread.
#pragma once

#include <QObject>

#include <functional>
#include <map>

namespace zelta::db {

class Session;

class DatabaseLink : public QObject
{
public:
    explicit DatabaseLink(QObject *parent = nullptr) : QObject(parent) {}

    // The session statements run on. When not connected, connects first, as a query opening on
    // a closed database does.
    virtual Session &session() = 0;
    virtual bool isConnected() const = 0;

    // Datasets open on this database register how to close them; closing the database closes them.
    int addDataSet(std::function<void()> close);
    void removeDataSet(int id);
    void closeDataSets();

    // Transactions of the session. Outside an explicit transaction every statement commits by
    // itself. Commit and rollback do nothing when no transaction is open or nothing is connected.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

protected:
    // The session when connected, else null.
    virtual Session *currentSession() const = 0;

private:
    std::map<int, std::function<void()>> m_dataSets;
    int m_nextDataSetId = 1;
};

} // namespace zelta::db
