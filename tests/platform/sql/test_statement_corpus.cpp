// Every statement text and PL/SQL block the system sends (tests/data/statements/*.sql) translates
// and prepares against a fresh database with the application schema. One test case per statement
// id, so a failure names the statement and the error.
#include "appdb/AppDb.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"
#include "tests/support/StatementFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Statements that do not prepare yet, each with the name its error must carry, so the gaps stay
// visible while CI stays green: they call server routines whose stand-ins arrive with the windows
// and prints that call them. A listed statement that prepares, or fails for another reason, fails.
const std::map<std::string, std::string> &knownFailures()
{
    static const std::map<std::string, std::string> failures = [] {
        // Empty today: every routine the statements call has its stand-in.
        const std::vector<std::pair<const char *, std::vector<const char *>>> gaps;
        std::map<std::string, std::string> routineById;
        for (const auto &[routine, ids] : gaps)
            for (const char *id : ids)
                routineById.emplace(id, routine);
        return routineById;
    }();
    return failures;
}

std::vector<CorpusStatement> loadCorpus()
{
    return loadStatements(ZELTA_TEST_DATA "/statements");
}

// The reason the statement does not prepare, or an empty text when it prepares.
std::string prepareError(const CorpusStatement &statement)
{
    try {
        auto session = zelta::appdb::openTestSession(QString::fromStdString(statement.id));
        session->check(QString::fromStdString(statement.text));
        return {};
    } catch (const zelta::db::DatabaseError &error) {
        return error.message().toStdString();
    } catch (const std::exception &error) {
        return error.what();
    }
}

class StatementCorpus : public ::testing::TestWithParam<CorpusStatement>
{
};

TEST_P(StatementCorpus, Prepares)
{
    const CorpusStatement &statement = GetParam();
    const std::string error = prepareError(statement);
    const auto known = knownFailures().find(statement.id);
    if (known == knownFailures().end()) {
        EXPECT_TRUE(error.empty()) << statement.id << " (" << statement.file << "): " << error;
        return;
    }
    EXPECT_NE(error.find(known->second), std::string::npos)
        << statement.id << " (" << statement.file << ") is listed as missing " << known->second
        << "; its error now is: " << (error.empty() ? "none, it prepares: remove it from the list" : error);
}

std::string testName(const ::testing::TestParamInfo<CorpusStatement> &info)
{
    std::string name = info.param.id;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Statements, StatementCorpus, ::testing::ValuesIn(loadCorpus()), testName);

// The reader keeps what the statements need: ids in file order, notes left out, blank and
// blank-only lines of a text kept, and every known failure still names a statement.
TEST(StatementCorpusFiles, ReadsEveryStatementWhole)
{
    const std::vector<CorpusStatement> corpus = loadCorpus();
    ASSERT_GT(corpus.size(), 250u);

    std::map<std::string, const CorpusStatement *> byId;
    for (const CorpusStatement &statement : corpus) {
        EXPECT_TRUE(byId.emplace(statement.id, &statement).second) << "duplicate id " << statement.id;
        EXPECT_FALSE(statement.text.empty()) << statement.id;
        EXPECT_EQ(statement.text.find("-- id:"), std::string::npos) << statement.id;
    }
    for (const auto &[id, reason] : knownFailures())
        EXPECT_TRUE(byId.count(id)) << "known failure " << id << " names no statement";

    const CorpusStatement &mended = *byId.at("order-item-label-file");
    EXPECT_EQ(mended.text, "UPDATE ZELTA_VEN.ORDEM_VENDA_ITEM \nSET ARQUIVO_ETIQUETA = :ARQUIVO\n"
                           "WHERE ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM");
    const CorpusStatement &block = *byId.at("label-move");
    EXPECT_EQ(block.text.substr(0, 7), "BEGIN\n\n");
    EXPECT_EQ(block.text.substr(block.text.size() - 18), "END;\n \n \n \n \n \n \n ");
}

} // namespace
