// A raw in-memory SQLite handle with Oracle's functions registered against a frozen session.
#pragma once

#include "platform/db/OracleFunctions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

namespace zelta::sql::testing {

class FakeSession : public FunctionContext
{
public:
    QDateTime now() const override
    {
        // Each read moves the clock one second on, so a second read within a statement shows.
        return clock.addSecs(reads++);
    }
    QString user() const override { return QStringLiteral("ZELTA"); }
    QString numericCharacters() const override { return numeric; }
    QString dateFormat() const override { return QStringLiteral("DD/MM/YYYY"); }

    QDateTime clock{QDate(2024, 3, 15), QTime(14, 5, 9)};
    QString numeric = QStringLiteral(",.");
    mutable int reads = 0;
};

struct Case
{
    const char *expression;
    const char *expected;
};

class FunctionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        registerOracleFunctions(db, &session);
    }
    void TearDown() override { sqlite3_close(db); }

    // The first column of the first row of `sql`, tagged by type: NULL, 7 (integer), 7.5r (real),
    // 'text', or "error: <message>".
    std::string query(const std::string &sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return "error: " + std::string(sqlite3_errmsg(db));
        std::string result = "no row";
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW)
            result = cell(statement, 0);
        else if (step != SQLITE_DONE)
            result = "error: " + std::string(sqlite3_errmsg(db));
        sqlite3_finalize(statement);
        return result;
    }
    std::string eval(const std::string &expression) { return query("SELECT " + expression); }

    // One row per case; a failure names its expression.
    void expectCases(std::initializer_list<Case> cases)
    {
        for (const Case &c : cases)
            EXPECT_EQ(eval(c.expression), c.expected) << c.expression;
    }

    void exec(const std::string &sql)
    {
        char *message = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << message;
    }

    static std::string cell(sqlite3_stmt *statement, int column)
    {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return "NULL";
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return QString::number(sqlite3_column_double(statement, column), 'g', 15).toStdString() + "r";
        default:
            return QStringLiteral("'%1'")
                .arg(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column))))
                .toStdString();
        }
    }

    FakeSession session;
    sqlite3 *db = nullptr;
};

} // namespace zelta::sql::testing
