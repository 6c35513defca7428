// A small database for the dataset layer's tests: a stand-in server with one login, DUAL, and the
// table ITEM with three rows, on an in-memory database named after the test; the first-generation
// database "Data_Base" attached to its session.
#pragma once

#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <gtest/gtest.h>
#include <memory>

namespace zelta::data::testing {

// Gives each test a session on a small known table, a first-generation database attached to that
// session, and helpers that build queries over it. SetUp installs the server before opening the
// session, then creates the tables and attaches the database; TearDown undoes this in reverse.
// Tests compare two views: names() reads the table through the session, while rows() walks what a
// dataset shows, including changes not yet applied. A derived fixture can move the data elsewhere
// by overriding databasePath().
class TestServer : public db::Server
{
public:
    void createSchema(db::Session &session) override
    {
        session.execute(QStringLiteral("CREATE TABLE DUAL (DUMMY VARCHAR2(1))"));
        session.execute(QStringLiteral("INSERT INTO DUAL VALUES ('X')"));
    }
    void setUpSession(db::Session &) override {}
    void authenticate(db::Session &, const QString &user, const QString &password) override
    {
        // The user is compared without regard to case, the password exactly: "ana" with "senha"
        // passes, "ana" with "Senha" is refused.
        if (user.toUpper() != QLatin1String("ANA") || password != QLatin1String("senha"))
            throw db::DatabaseError(db::ora::InvalidLogon, QStringLiteral("invalid username/password; logon denied"));
    }
    void setRole(db::Session &, const QString &, const QString &) override {}
};

class DataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::installServer(std::make_shared<TestServer>());
        session = db::Session::open(databasePath());
        db::installedServer()->createSchema(*session);
        session->execute(QStringLiteral("CREATE TABLE ITEM (ID NUMBER(8) PRIMARY KEY, NOME VARCHAR2(30) NOT NULL, "
                                        "VALOR NUMBER(12,2), DATA DATE, FOTO BLOB)"));
        session->execute(QStringLiteral("INSERT INTO ITEM (ID, NOME, VALOR, DATA) "
                                        "VALUES (1, 'Ana', 10.5, TO_DATE('31/01/2024', 'DD/MM/YYYY'))"));
        session->execute(QStringLiteral("INSERT INTO ITEM (ID, NOME, VALOR) VALUES (2, 'Bruno', 20)"));
        // VALOR and DATA stay null in this row; the test that expects VALOR IS NULL in a generated
        // statement depends on it.
        session->execute(QStringLiteral("INSERT INTO ITEM (ID, NOME) VALUES (3, 'Carla')"));
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.attachHandle(session.get());
    }

    void TearDown() override
    {
        // The database was attached to a session it does not own, so it lets go before the session
        // is destroyed.
        database.detach();
        session.reset();
        db::installServer(nullptr);
    }

    // Virtual and called from SetUp, so an override in a derived fixture already applies. The
    // default joins suite and test name, which keeps tests on separate databases.
    virtual QString databasePath() const
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        return QStringLiteral("memory:data_%1_%2")
            .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
    }

    // A first-generation query on "Data_Base" (any spelling works).
    std::unique_ptr<Query> query(const QString &sql, const QString &databaseName = QStringLiteral("data_base"))
    {
        // The query is returned closed, leaving the caller to set further options before opening
        // it.
        auto q = std::make_unique<Query>(Generation::First);
        q->setDatabaseName(databaseName);
        q->sql().setText(sql);
        return q;
    }

    // The list of ITEM in cached-updates mode with its update statements.
    std::unique_ptr<Query> cachedItems()
    {
        // DATA is read here but appears in neither the insert nor the modify statement, so an edit
        // of it would not reach the table.
        auto q = query(QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM ITEM ORDER BY ID"));
        updates.setInsertSql(QStringLiteral("INSERT INTO ITEM (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)"));
        updates.setModifySql(
            QStringLiteral("UPDATE ITEM SET ID = :ID, NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID"));
        updates.setDeleteSql(QStringLiteral("DELETE FROM ITEM WHERE ID = :OLD_ID"));
        q->setCachedUpdates(true);
        // Queries made here share the fixture's one update object, so changing its statements
        // affects them all.
        q->setUpdateObject(&updates);
        q->open();
        return q;
    }

    // The condition is pasted into the statement as SQL text; the default is true for every row.
    QStringList names(const QString &where = QStringLiteral("1 = 1"))
    {
        QStringList result;
        db::Cursor cursor = session->select(QStringLiteral("SELECT NOME FROM ITEM WHERE ") + where + " ORDER BY ID");
        while (cursor.next())
            result << cursor.text(0);
        return result;
    }

    // The visible rows' NOME, in order, leaving the cursor where it was.
    static QStringList rows(DataSet &dataSet, const QString &field = QStringLiteral("NOME"))
    {
        QStringList result;
        // The walk moves the dataset's real cursor, so the position is saved first; the bookmark
        // is tested before it is used to go back.
        const Bookmark mark = dataSet.bookmark();
        for (dataSet.first(); !dataSet.eof(); dataSet.next())
            result << dataSet.fieldByName(field).asString();
        if (mark)
            dataSet.gotoBookmark(mark);
        return result;
    }

    std::unique_ptr<db::Session> session;
    db::Database database;
    UpdateSql updates;
};

} // namespace zelta::data::testing
