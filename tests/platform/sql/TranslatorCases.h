// Shared helpers of the translator tests: a table row runs one statement through the translator
// against the fake catalog and compares the SQLite text or the error.
#pragma once

#include "platform/db/DatabaseError.h"
#include "platform/sql/Translator.h"
#include "tests/platform/sql/FakeCatalog.h"

#include <gtest/gtest.h>

namespace zelta::sql::test {

// Drives translate() from tables of cases: expectTexts compares the SQLite text, expectErrors
// demands a db::SqlError with a given code and message part. Each row is traced by its id and
// catches its own SqlError, so a failing row does not stop those after it. One set of options
// applies to the whole table.
struct TextCase
{
    const char *id;
    const char *oracle;
    const char *sqlite;
};

struct ErrorCase
{
    const char *id;
    const char *oracle;
    int oraCode;
    const char *message; // a part of the message
};

// Declares REG as a record and V_TOTAL as a scalar, for statements that refer to variables of a
// surrounding block.
inline TranslateOptions blockScope()
{
    TranslateOptions options;
    options.recordVariables = {QStringLiteral("REG")};
    options.scalarVariables = {QStringLiteral("V_TOTAL")};
    return options;
}

template<std::size_t N> void expectTexts(const TextCase (&cases)[N], const TranslateOptions &options = {})
{
    const FakeCatalog catalog;
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.id);
        try {
            EXPECT_EQ(translate(QString::fromUtf8(c.oracle), catalog, options).sqliteText.toStdString(),
                      std::string(c.sqlite));
        } catch (const db::SqlError &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
}

template<std::size_t N> void expectErrors(const ErrorCase (&cases)[N], const TranslateOptions &options = {})
{
    const FakeCatalog catalog;
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.id);
        try {
            const Translation t = translate(QString::fromUtf8(c.oracle), catalog, options);
            // Reached only when nothing was thrown; the unexpected translation is printed to help.
            ADD_FAILURE() << "translated to: " << t.sqliteText.toStdString();
        } catch (const db::SqlError &e) {
            EXPECT_EQ(e.oraCode(), c.oraCode) << e.message().toStdString();
            // An empty expected message matches everything, leaving only the code checked.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
}

} // namespace zelta::sql::test
