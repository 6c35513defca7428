// The lexer: tokens, trivia kept for the printer, and its errors.
#include "platform/db/DatabaseError.h"
#include "platform/sql/Lexer.h"

#include <gtest/gtest.h>

namespace zelta::sql {
namespace {

// Feeds SQL text to TokenList and checks the tokens, the blanks and comments kept between them,
// and the errors. kinds() flattens a token list into "kind:text" entries, so a whole statement
// compares as one string. Lexing happens in the constructor: the error tests merely build a
// TokenList and expect db::SqlError, and reaching the line after it counts as a failure when an
// error was due.
QStringList kinds(const TokenList &tokens)
{
    // Indexed by the numeric value of the token kind, so the order must follow that enumeration; a
    // new kind needs its label at the same place.
    static const char *const names[] = {"end", "name", "quoted", "number", "string", "bind", "op"};
    QStringList out;
    // The closing end token is included, with empty text, so expected lists finish with "end:".
    // Both places are filled by one arg() call, so a percent sign in a token's text is not taken
    // for a place marker.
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
    // A bind's text includes its colon, which is why it shows as "bind::1". Operators take the
    // longest match, so ":=" and "=>" are single tokens, but the outer join mark "(+)" stays
    // three. A dot belongs to a number in ".5" and "7." and stands alone between names.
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
    // Trivia belongs to the token that follows it: token 1 is a, and its trivia is everything
    // between SELECT and a, blanks included.
    EXPECT_EQ(tokens.triviaOf(1), u" /*PRG# 6111*/ ");
    EXPECT_EQ(tokens.triviaOf(2), u" -- note\n  ");
    // Text after the last real token hangs on the end token, so a closing comment is not lost.
    EXPECT_EQ(tokens.triviaOf(tokens.size() - 1), u" -- end");
}

TEST(Lexer, RecognisesKeywordsInAnyCase)
{
    EXPECT_EQ(keywordOf(u"select"), Keyword::Select);
    EXPECT_EQ(keywordOf(u"NextVal"), Keyword::Nextval);
    EXPECT_EQ(keywordOf(u"work"), Keyword::Work);
    // An ordinary identifier is no error; it simply gives None.
    EXPECT_EQ(keywordOf(u"ordem_venda"), Keyword::None);
    EXPECT_EQ(keywordName(Keyword::Minus), u"MINUS");
    EXPECT_TRUE(isReserved(Keyword::From));
    // A keyword need not be reserved: KEY is recognised here yet remains usable as a name.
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
    // Lines and columns count from 1 and point at where the bad token starts, not where the text
    // ran out: in LE1 the opening quote is the eighth character.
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

// A name holds up to 128 bytes of UTF-8, quoted or not, a bind's too; one more is ORA-00972.
TEST(LexerErrors, NamesPastOneHundredTwentyEightBytesAreTooLong)
{
    const QString ascii128(128, u'A');
    // The limit counts bytes, not characters: the euro sign takes three bytes in UTF-8, so 43 of
    // them make 129. Dropping one leaves 126, and the two letters added in LN5 bring it to exactly
    // 128.
    const QString euro43(43, QChar(0x20AC)); // 43 characters, 129 bytes
    const struct
    {
        const char *id;
        QString text;
        bool tooLong;
    } cases[] = {
        {"LN1 name of 128", "select " + ascii128 + " from dual", false},
        {"LN2 name of 129", "select " + ascii128 + "B from dual", true},
        {"LN3 quoted name of 129", "select 1 \"" + ascii128 + "B\" from dual", true},
        {"LN4 quoted name of 43 characters, 129 bytes", "select 1 \"" + euro43 + "\" from dual", true},
        {"LN5 quoted name of 42 characters, 128 bytes", "select 1 \"" + euro43.mid(1) + "AA\" from dual", false},
        {"LN6 bind of 128", "select :" + ascii128 + " from dual", false},
        {"LN7 bind of 129", "select :" + ascii128 + "B from dual", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        try {
            const TokenList tokens{c.text};
            // Rows within the limit must get here, and rows beyond it must not.
            EXPECT_FALSE(c.tooLong) << "no error";
        } catch (const db::SqlError &e) {
            EXPECT_TRUE(c.tooLong) << e.message().toStdString();
            EXPECT_EQ(e.oraCode(), 972);
            EXPECT_TRUE(e.message().contains(QLatin1String("identifier is too long at line 1, column")))
                << e.message().toStdString();
        }
    }
}

// SQLite reads a text only up to its first NUL, so a NUL kept anywhere would cut the statement
// short: it is refused wherever it stands, with its place. "\\0" in a case stands for the NUL.
TEST(LexerErrors, NulIsRefusedWhereverItStands)
{
    struct Case
    {
        const char *id;
        const char *text;
        const char *where;
    };
    // The column is that of the NUL itself, even deep in a comment or literal: in LN1 it is the
    // 24th character.
    const Case cases[] = {
        {"LN1 block comment", "UPDATE T SET N = 99 /* \\0 */ WHERE ID = 1", "line 1, column 24"},
        {"LN2 line comment", "DELETE FROM T -- \\0\nWHERE ID = 5", "line 1, column 18"},
        {"LN3 between tokens", "DELETE FROM T\\0 WHERE ID = 5", "line 1, column 14"},
        {"LN4 string literal", "SELECT 'a\\0b' FROM DUAL", "line 1, column 10"},
        {"LN5 quoted identifier", "SELECT \"A\\0\" FROM DUAL", "line 1, column 10"},
        {"LN6 block", "BEGIN\n  DELETE FROM T /* \\0 */ WHERE ID = 5;\nEND;", "line 2, column 20"},
        {"LN7 after the statement", "SELECT 1 FROM DUAL \\0", "line 1, column 20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // A real NUL in the case text would end the C string early, so it is put in only once the
        // text is a QString. Two characters become one, and the expected columns count it as one.
        const QString text = QString::fromUtf8(c.text).replace(QLatin1String("\\0"), QString(QChar(u'\0')));
        try {
            TokenList tokens{text};
            ADD_FAILURE() << "no error";
        } catch (const db::SqlError &e) {
            EXPECT_EQ(e.oraCode(), 911);
            EXPECT_EQ(e.message(),
                      QStringLiteral("ORA-00911: invalid character U+0000 (NUL) at ") + QString::fromUtf8(c.where));
        }
    }
}

// Control characters and the blanks that SQLite does not take as blanks (the translation keeps
// blanks as they stand) are refused outside comments and literals, named by their code.
TEST(LexerErrors, ControlCharactersAndOtherBlanksAreNamedByTheirCode)
{
    // The vertical tab is refused here, while the tab and form feed in the last check pass as
    // blanks. The offending character is named by code, since printing it would show nothing
    // useful.
    const struct
    {
        QString text;
        const char *message;
    } cases[] = {
        {QStringLiteral("SELECT 1 \x01 FROM DUAL"), "ORA-00911: invalid character U+0001 at line 1, column 10"},
        {QStringLiteral("SELECT 1\v FROM DUAL"), "ORA-00911: invalid character U+000B at line 1, column 9"},
        {QStringLiteral("SELECT 1\u00a0FROM DUAL"), "ORA-00911: invalid character U+00A0 at line 1, column 9"},
        {QStringLiteral("SELECT 1\u3000FROM DUAL"), "ORA-00911: invalid character U+3000 at line 1, column 9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        try {
            TokenList tokens{c.text};
            ADD_FAILURE() << "no error";
        } catch (const db::SqlError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // In a comment or a literal they are characters like any other.
    EXPECT_EQ(kinds(TokenList(QStringLiteral("SELECT '\x01\v\u00a0' /* \x1b\u00a0 */ FROM\tDUAL\f"))).join(u' '),
              QStringLiteral("name:SELECT string:'\x01\v\u00a0' name:FROM name:DUAL end:"));
}

} // namespace
} // namespace zelta::sql
