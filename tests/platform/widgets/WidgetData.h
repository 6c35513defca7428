// Datasets for the data-aware controls and grids: a stand-in server on an in-memory database named after
// the test, the first-generation database "Data_Base", and editable queries (cached updates) over small
// tables of orders, companies, invoices, containers and product lines.
#pragma once

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/data/UpdateSql.h"
#include "platform/db/Database.h"
#include "platform/db/Server.h"
#include "platform/db/Session.h"

#include <gtest/gtest.h>
#include <memory>

namespace zelta::widgets::test {

// Supplies only the schema and rows. The session, login and role hooks do nothing, so a test
// session needs no credentials.
class WidgetServer : public db::Server
{
public:
    void createSchema(db::Session &session) override
    {
        // The three orders cover filled and missing values: the first lacks only its remark, the
        // second has no date, and the third has nothing but a key and a description. Company 30
        // belongs to no order, and the invoice and container tables start empty.
        for (
            const char *statement : {
                "CREATE TABLE DUAL (DUMMY VARCHAR2(1))",
                "INSERT INTO DUAL VALUES ('X')",
                "CREATE TABLE ORDEM (ID NUMBER(8) PRIMARY KEY, DESCRICAO VARCHAR2(40), VALOR NUMBER(12,2), DATA DATE, "
                "ATIVO VARCHAR2(1), CATEGORIA VARCHAR2(1), EMPRESA NUMBER(4), OBSERVACAO VARCHAR2(400))",
                "INSERT INTO ORDEM VALUES (1, 'Carne bovina', 1234.5, TO_DATE('05/03/2024','DD/MM/YYYY'), '1', 'C', 10, NULL)",
                "INSERT INTO ORDEM VALUES (2, 'Miúdos', 20, NULL, '0', 'S', 20, 'linha 1')",
                "INSERT INTO ORDEM VALUES (3, 'Sebo', NULL, NULL, NULL, NULL, NULL, NULL)",
                "CREATE TABLE EMPRESA (CODIGO NUMBER(4), RAZAO VARCHAR2(40))",
                "INSERT INTO EMPRESA VALUES (10, 'Frigorífico Norte')",
                "INSERT INTO EMPRESA VALUES (20, 'Frigorífico Sul')",
                "INSERT INTO EMPRESA VALUES (30, 'Frigorífico Oeste')",
                "CREATE TABLE INVOICE (ID_INVOICE NUMBER(8), NUMERO_INVOICE VARCHAR2(20), VALOR NUMBER(12,2))",
                "CREATE TABLE CONTAINER (ID_CONTAINER NUMBER(8), ID_INVOICE NUMBER(8), NUMERO_CONTAINER VARCHAR2(20))",
                "CREATE TABLE CONTAINER_PRODUTO (ID_CONTAINER NUMBER(8), PRODUTO VARCHAR2(20), PESO NUMBER(12,3))",
            })
            session.execute(QString::fromUtf8(statement));
    }
    void setUpSession(db::Session &) override {}
    void authenticate(db::Session &, const QString &, const QString &) override {}
    void setRole(db::Session &, const QString &, const QString &) override {}
};

class WidgetDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db::installServer(std::make_shared<WidgetServer>());
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The suite and test names make up the database name, so each test works on its own tables
        // and its edits do not reach another test.
        session =
            db::Session::open(QStringLiteral("memory:widgets_%1_%2")
                                  .arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name())));
        db::installedServer()->createSchema(*session);
        database.setDatabaseName(QStringLiteral("Data_Base"));
        // The database gets a plain pointer while the fixture keeps ownership, so the session has
        // to stay alive until detach().
        database.attachHandle(session.get());
    }

    void TearDown() override
    {
        // Taken down from user to used: data sources point at queries, queries work through the
        // database, and the database holds the session's pointer. Resetting the session earlier
        // would leave that pointer dangling.
        sources.clear();
        queries.clear();
        database.detach();
        session.reset();
        db::installServer(nullptr);
    }

    // An editable query (cached updates with an update object that applies nothing), open, with a data source.
    data::Query &open(const QString &sql)
    {
        auto query = std::make_unique<data::Query>(data::Generation::First);
        // The name links the query to the fixture's database, so it must match the one given in
        // SetUp.
        query->setDatabaseName(QStringLiteral("Data_Base"));
        query->sql().setText(sql);
        query->setCachedUpdates(true);
        query->setUpdateObject(&updates);
        query->open();
        // The fixture owns the query. The returned reference stays valid when more are opened,
        // because a growing vector moves the unique_ptr and not the query it points to.
        queries.push_back(std::move(query));
        return *queries.back();
    }

    data::DataSource &sourceOf(data::Query &query)
    {
        auto source = std::make_unique<data::DataSource>();
        // The source keeps a pointer to the query, so the query must outlive it; one obtained from
        // open() does.
        source->setDataSet(&query);
        sources.push_back(std::move(source));
        return *sources.back();
    }

    std::unique_ptr<db::Session> session;
    db::Database database;
    // One update object shared by all queries of a test.
    data::UpdateSql updates;
    std::vector<std::unique_ptr<data::Query>> queries;
    std::vector<std::unique_ptr<data::DataSource>> sources;
};

} // namespace zelta::widgets::test
