// Parameter names read from statement texts, and comment-only statements.
#include "platform/data/SqlParams.h"

#include <gtest/gtest.h>

using namespace zelta::data;

// Checks how statement text is scanned for parameters and whether a statement holds anything
// besides comments. Both depend on telling comments and quoted text from code, so the cases put
// colons and apostrophes where a simple search would misread them.
TEST(SqlParams, NamesOutsideLiteralsAndComments)
{
    struct Case
    {
        const char *sql;
        QStringList names;
    };
    // Names are expected in order of first appearance and in the spelling used there: :X followed
    // by :x gives only X.
    const Case cases[] = {
        {"select * from t where a = :A and b = :b", {"A", "b"}},
        {"where a = :X or b = :x", {"X"}},                      // one parameter per name
        {"where c = :1 and d = :OLD_ID", {"1", "OLD_ID"}},      // digits, OLD_
        {"where a = ':NOT' and \":NOR\" = 1", {}},              // literals, quoted names
        {"where a = 'it''s :NOT' and b = :YES", {"YES"}},       // doubled quote
        {"-- :NOT\nselect :YES /* :NOR */ from dual", {"YES"}}, // comments
        {"begin v := 1; x::int; end;", {}},                     // := and ::
        {"values (:CHAVE , :DADOS)", {"CHAVE", "DADOS"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parameterNames(QString::fromUtf8(c.sql)), c.names) << c.sql;
}

TEST(SqlParams, CommentOnly)
{
    EXPECT_TRUE(isCommentOnly(QStringLiteral("/* inserido para permitir alterar */")));
    // The apostrophe lies inside a comment and must not open a literal.
    EXPECT_TRUE(isCommentOnly(QStringLiteral("  -- it's a note\n  ")));
    EXPECT_TRUE(isCommentOnly(QString()));
    EXPECT_FALSE(isCommentOnly(QStringLiteral("/* x */ delete from t")));
    // A lone literal is not a comment, so this statement counts as having content.
    EXPECT_FALSE(isCommentOnly(QStringLiteral("'x'")));
}
