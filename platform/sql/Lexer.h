// The lexer of the Oracle dialect: splits a statement into tokens without losing a character. Each
// token keeps the text before it (blanks and comments, its "trivia"), so the printer can give the
// comments back in place. A character-class table drives the scan; keywords come from a sorted list.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace zelta::sql {

// clang-format off
enum class TokenKind : std::uint8_t {
    End,              // after the last token; its trivia is what follows the statement
    Identifier,       // unquoted name or keyword
    QuotedIdentifier, // "Name"
    Number,
    String,           // 'text' with '' for a quote
    Bind,             // :NAME or :1
    Operator,
};
// clang-format on

// Keywords the parser asks for. Kept in alphabetical order, as in the sorted list in Lexer.cpp.
// clang-format off
enum class Keyword : std::uint8_t {
    None,
    All, And, Any, As, Asc, Begin, Between, By, Cascade, Case, Cast, Check, Commit, Connect,
    Constraint, Create, Cross, Currval, Declare, Default, Delete, Desc, Distinct, Drop, Else, Elsif,
    End, Escape, Except, Exception, Exists, Fetch, First, For, Foreign, From, Full, Global, Group,
    Having, Identified, If, In, Increment, Index, Inner, Insert, Intersect, Into, Is, Join, Key, Last,
    Left, Like, Loop, Merge, Minus, Natural, Nextval, Not, Null, Nulls, Offset, On, Or, Order, Outer,
    Over, Partition, Preserve, Primary, Prior, References, Replace, Returning, Right, Role, Rollback,
    Rows, Select, Sequence, Set, Some, Start, Table, Temporary, Then, Union, Unique, Update, Using,
    Values, View, When, Where, With, Work,
};
// clang-format on

// clang-format off
enum class Op : std::uint8_t {
    None,
    LParen, RParen, Comma, Dot, Semicolon,
    Plus, Minus, Star, Slash, Concat, Percent,
    Eq, Ne, Lt, Gt, Le, Ge,
    Assign, // :=
    Arrow,  // =>
};
// clang-format on

struct Token
{
    TokenKind kind = TokenKind::End;
    Keyword keyword = Keyword::None;
    Op op = Op::None;
    int triviaStart = 0; // the trivia runs from here to `start`
    int start = 0;
    int length = 0;
};

// The tokens of one text, which they point into.
class TokenList
{
public:
    explicit TokenList(QString text);

    const QString &text() const { return m_text; }
    const Token &operator[](int index) const { return m_tokens[std::size_t(index)]; }
    int size() const { return int(m_tokens.size()); }

    QStringView textOf(int index) const;
    QStringView triviaOf(int index) const;
    bool isKeyword(int index, Keyword keyword) const { return m_tokens[std::size_t(index)].keyword == keyword; }
    bool isOp(int index, Op op) const { return m_tokens[std::size_t(index)].op == op; }

    // "line L, column C" of an offset in the text (both counted from 1).
    QString positionText(int offset) const;

private:
    void scan();

    QString m_text;
    std::vector<Token> m_tokens;
};

// Reserved words cannot be names or implicit aliases (FROM, WHERE, JOIN, ...).
bool isReserved(Keyword keyword);

// The keyword spelled `word` (any case), Keyword::None when it is not one.
Keyword keywordOf(QStringView word);

// The spelling of a keyword, upper case.
QString keywordName(Keyword keyword);

// Characters that make up an unquoted name.
bool isNameCharacter(QChar c);

} // namespace zelta::sql
