// The lexer: tokens, trivia kept for the printer, and its errors.
#include "platform/db/DatabaseError.h"
#include "platform/sql/Lexer.h"

#include <gtest/gtest.h>

namespace zelta::sql {
namespace {

QStringList kinds(const TokenList &tokens)
{
    static const char *const names[] = {"end", "name", "quoted", "number", "string", "bind", "op"};
    QStringList out;
    for (int i = 0; i < tokens.size(); ++i)
        out << QStringLiteral("%1:%2").arg(QLatin1String(names[int(tokens[i].kind)]), tokens.textOf(i));
    return out;
}

TEST(Lexer, SplitsTokensOfEveryKind)
{
    struct Case
    {
        const char *id;
        const char *text;
        const char *tokens;
    };
    const Case cases[] = {
        {"L1 names and binds", "select a.b_1$, :Situacao, :1 from dual",
         "name:select name:a op:. name:b_1$ op:, bind::Situacao op:, bind::1 name:from name:dual end:"},
        {"L2 strings keep quotes and doubled quotes", "'HH24:MI' 'it''s' ''",
         "string:'HH24:MI' string:'it''s' string:'' end:"},
        {"L3 quoted names keep case and accents", "\"Razão Social\" \"No. BL\"",
         "quoted:\"Razão Social\" quoted:\"No. BL\" end:"},
        {"L4 numbers", "1 2.5 .5 1e3 1.5E-2 7.",
         "number:1 number:2.5 number:.5 number:1e3 number:1.5E-2 number:7. end:"},
        {"L5 operators", "a||b<>c!=d^=e<=f>=g:=h=>i(+)",
         "name:a op:|| name:b op:<> name:c op:!= name:d op:^= name:e op:<= name:f op:>= name:g op::= name:h op:=> name:i op:( op:+ op:) end:"},
        {"L6 comments are trivia, not tokens", "a -- x :y\n/* 'z' */ b", "name:a name:b end:"},
        {"L7 accented names", "lançamento", "name:lançamento end:"},
        {"L8 SQL%NOTFOUND", "sql%notfound", "name:sql op:% name:notfound end:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(kinds(TokenList(QString::fromUtf8(c.text))).join(u' '), QString::fromUtf8(c.tokens));
    }
}

TEST(Lexer, KeepsTriviaForThePrinter)
{
    const TokenList tokens(QStringLiteral("SELECT /*PRG# 6111*/ a -- note\n  FROM t -- end"));
    EXPECT_EQ(tokens.triviaOf(1), u" /*PRG# 6111*/ ");
    EXPECT_EQ(tokens.triviaOf(2), u" -- note\n  ");
    EXPECT_EQ(tokens.triviaOf(tokens.size() - 1), u" -- end");
}

TEST(Lexer, RecognisesKeywordsInAnyCase)
{
    EXPECT_EQ(keywordOf(u"select"), Keyword::Select);
    EXPECT_EQ(keywordOf(u"NextVal"), Keyword::Nextval);
    EXPECT_EQ(keywordOf(u"work"), Keyword::Work);
    EXPECT_EQ(keywordOf(u"ordem_venda"), Keyword::None);
    EXPECT_EQ(keywordName(Keyword::Minus), u"MINUS");
    EXPECT_TRUE(isReserved(Keyword::From));
    EXPECT_FALSE(isReserved(Keyword::Key));
}

TEST(LexerErrors, NameTheProblemAndPosition)
{
    struct Case
    {
        const char *id;
        const char *text;
        int code;
        const char *message;
    };
    const Case cases[] = {
        {"LE1 unterminated string", "select 'abc from dual", 1756, "line 1, column 8"},
        {"LE2 unterminated comment", "select 1\n /* x", 911, "line 2, column 2"},
        {"LE3 unterminated quoted name", "select \"abc", 1740, "missing double quote"},
        {"LE4 invalid character", "select a @ b", 911, "invalid character \"@\""},
        {"LE5 lone colon", "select : from dual", 911, "line 1, column 8"},
        {"LE6 empty quoted name", "select \"\" from dual", 1741, "zero-length"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        try {
            TokenList tokens{QString::fromUtf8(c.text)};
            ADD_FAILURE() << "no error";
        } catch (const db::SqlError &e) {
            EXPECT_EQ(e.oraCode(), c.code);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
}

} // namespace
} // namespace zelta::sql
