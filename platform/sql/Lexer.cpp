// The lexer: one pass over the text, driven by a table of character classes. Trivia (blanks, "--"
// and "/* */" comments) is not a token: it is the stretch of text before each token.
#include "platform/sql/Lexer.h"

#include "platform/sql/Diagnostics.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace zelta::sql {

namespace {

// Oracle's longest name, in bytes of the database's character set (UTF-8), and its error when longer.
constexpr int kMaxNameBytes = 128;
constexpr int kIdentifierTooLong = 972; // ORA-00972: identifier is too long

// The name a token carries: an unquoted name as written, a quoted one without its quotes, a bind's
// without its colon; empty for any other token.
QStringView nameOf(const QString &text, const Token &token)
{
    const QStringView written = QStringView(text).mid(token.start, token.length);
    switch (token.kind) {
    case TokenKind::Identifier: return written;
    case TokenKind::QuotedIdentifier: return written.mid(1, written.size() - 2);
    case TokenKind::Bind: return written.mid(1);
    default: return {};
    }
}

// Spelling of each keyword, in the order of the Keyword enum (which is alphabetical).
constexpr std::string_view keywordNames[] = {
    "ALL",      "AND",        "ANY",       "AS",        "ASC",        "BEGIN",      "BETWEEN",   "BY",        "CASCADE",
    "CASE",     "CAST",       "CHECK",     "COMMIT",    "CONNECT",    "CONSTRAINT", "CREATE",    "CROSS",     "CURRVAL",
    "DECLARE",  "DEFAULT",    "DELETE",    "DESC",      "DISTINCT",   "DROP",       "ELSE",      "ELSIF",     "END",
    "ESCAPE",   "EXCEPT",     "EXCEPTION", "EXISTS",    "FETCH",      "FIRST",      "FOR",       "FOREIGN",   "FROM",
    "FULL",     "GLOBAL",     "GROUP",     "HAVING",    "IDENTIFIED", "IF",         "IN",        "INCREMENT", "INDEX",
    "INNER",    "INSERT",     "INTERSECT", "INTO",      "IS",         "JOIN",       "KEY",       "LAST",      "LEFT",
    "LIKE",     "LOOP",       "MERGE",     "MINUS",     "NATURAL",    "NEXTVAL",    "NOT",       "NULL",      "NULLS",
    "OFFSET",   "ON",         "OR",        "ORDER",     "OUTER",      "OVER",       "PARTITION", "PRESERVE",  "PRIMARY",
    "PRIOR",    "REFERENCES", "REPLACE",   "RETURNING", "RIGHT",      "ROLE",       "ROLLBACK",  "ROWS",      "SELECT",
    "SEQUENCE", "SET",        "SOME",      "START",     "TABLE",      "TEMPORARY",  "THEN",      "UNION",     "UNIQUE",
    "UPDATE",   "USING",      "VALUES",    "VIEW",      "WHEN",       "WHERE",      "WITH",      "WORK",
};

constexpr bool keywordsSorted()
{
    for (std::size_t i = 1; i < std::size(keywordNames); ++i) {
        if (!(keywordNames[i - 1] < keywordNames[i]))
            return false;
    }
    return true;
}
static_assert(keywordsSorted(), "the keyword list must stay sorted");
static_assert(std::size(keywordNames) == std::size_t(Keyword::Work), "one name per keyword");

// Words that start or separate clauses, so they can be neither names nor implicit aliases.
constexpr Keyword reservedWords[] = {
    Keyword::All,      Keyword::And,   Keyword::Any,     Keyword::As,        Keyword::Asc,       Keyword::Begin,
    Keyword::Between,  Keyword::By,    Keyword::Case,    Keyword::Check,     Keyword::Connect,   Keyword::Constraint,
    Keyword::Create,   Keyword::Cross, Keyword::Declare, Keyword::Default,   Keyword::Delete,    Keyword::Desc,
    Keyword::Distinct, Keyword::Drop,  Keyword::Else,    Keyword::Elsif,     Keyword::End,       Keyword::Except,
    Keyword::Exists,   Keyword::Fetch, Keyword::For,     Keyword::From,      Keyword::Full,      Keyword::Group,
    Keyword::Having,   Keyword::In,    Keyword::Inner,   Keyword::Insert,    Keyword::Intersect, Keyword::Into,
    Keyword::Is,       Keyword::Join,  Keyword::Left,    Keyword::Like,      Keyword::Loop,      Keyword::Minus,
    Keyword::Natural,  Keyword::Not,   Keyword::Null,    Keyword::Offset,    Keyword::On,        Keyword::Or,
    Keyword::Order,    Keyword::Outer, Keyword::Prior,   Keyword::Returning, Keyword::Right,     Keyword::Select,
    Keyword::Set,      Keyword::Some,  Keyword::Start,   Keyword::Then,      Keyword::Union,     Keyword::Unique,
    Keyword::Update,   Keyword::Using, Keyword::Values,  Keyword::When,      Keyword::Where,     Keyword::With,
};

enum class CharClass : std::uint8_t {
    Invalid,
    Space,
    NameStart,
    Digit,
    Quote,
    DoubleQuote,
    Colon,
    Minus,
    Slash,
    Pipe,
    Less,
    Greater,
    Equal,
    Bang,
    Caret,
    Dot,
    Single,
};

constexpr std::array<CharClass, 128> makeClassTable()
{
    std::array<CharClass, 128> table{};
    // Blanks both Oracle and SQLite take as such: trivia is printed as it stands, so any other blank
    // (a vertical tab, a no-break space) would reach SQLite as a character it refuses.
    for (char c : std::string_view(" \t\r\n\f"))
        table[std::size_t(c)] = CharClass::Space;
    for (char c = 'a'; c <= 'z'; ++c)
        table[std::size_t(c)] = CharClass::NameStart;
    for (char c = 'A'; c <= 'Z'; ++c)
        table[std::size_t(c)] = CharClass::NameStart;
    for (char c = '0'; c <= '9'; ++c)
        table[std::size_t(c)] = CharClass::Digit;
    for (char c : std::string_view("(),;+*%"))
        table[std::size_t(c)] = CharClass::Single;
    table['\''] = CharClass::Quote;
    table['"'] = CharClass::DoubleQuote;
    table[':'] = CharClass::Colon;
    table['-'] = CharClass::Minus;
    table['/'] = CharClass::Slash;
    table['|'] = CharClass::Pipe;
    table['<'] = CharClass::Less;
    table['>'] = CharClass::Greater;
    table['='] = CharClass::Equal;
    table['!'] = CharClass::Bang;
    table['^'] = CharClass::Caret;
    table['.'] = CharClass::Dot;
    return table;
}
constexpr std::array<CharClass, 128> classTable = makeClassTable();

CharClass classOf(QChar c)
{
    if (c.unicode() < 128)
        return classTable[c.unicode()];
    return c.isLetter() ? CharClass::NameStart : CharClass::Invalid;
}

// A character as an error message shows it: visible ones in quotes, blanks and control characters
// by code.
QString quotedCharacter(QChar c)
{
    if (c.isPrint() && !c.isSpace())
        return QStringLiteral("\"%1\"").arg(c);
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

Op singleCharOp(QChar c)
{
    switch (c.unicode()) {
    case '(': return Op::LParen;
    case ')': return Op::RParen;
    case ',': return Op::Comma;
    case ';': return Op::Semicolon;
    case '+': return Op::Plus;
    case '*': return Op::Star;
    case '%': return Op::Percent;
    default: return Op::None;
    }
}

int compareUpper(QStringView word, std::string_view name)
{
    const auto n = std::min<std::size_t>(std::size_t(word.size()), name.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = word[qsizetype(i)].unicode();
        const char16_t w = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
        const auto k = char16_t(name[i]);
        if (w != k)
            return w < k ? -1 : 1;
    }
    if (std::size_t(word.size()) == name.size())
        return 0;
    return std::size_t(word.size()) < name.size() ? -1 : 1;
}

} // namespace

bool isNameCharacter(QChar c)
{
    if (c.unicode() < 128) {
        const CharClass cls = classTable[c.unicode()];
        return cls == CharClass::NameStart || cls == CharClass::Digit || c == u'_' || c == u'$' || c == u'#';
    }
    return c.isLetterOrNumber();
}

Keyword keywordOf(QStringView word)
{
    std::size_t low = 0;
    std::size_t high = std::size(keywordNames);
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        const int cmp = compareUpper(word, keywordNames[mid]);
        if (cmp == 0)
            return Keyword(mid + 1);
        if (cmp < 0)
            high = mid;
        else
            low = mid + 1;
    }
    return Keyword::None;
}

QString keywordName(Keyword keyword)
{
    if (keyword == Keyword::None)
        return QString();
    const std::string_view name = keywordNames[std::size_t(keyword) - 1];
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

bool isReserved(Keyword keyword)
{
    return std::find(std::begin(reservedWords), std::end(reservedWords), keyword) != std::end(reservedWords);
}

TokenList::TokenList(QString text) : m_text(std::move(text))
{
    m_tokens.reserve(std::size_t(m_text.size() / 4 + 2));
    scan();
}

QStringView TokenList::textOf(int index) const
{
    const Token &t = m_tokens[std::size_t(index)];
    return QStringView(m_text).mid(t.start, t.length);
}

QStringView TokenList::triviaOf(int index) const
{
    const Token &t = m_tokens[std::size_t(index)];
    return QStringView(m_text).mid(t.triviaStart, t.start - t.triviaStart);
}

QString TokenList::positionText(int offset) const
{
    int line = 1;
    int column = 1;
    for (int i = 0; i < offset && i < m_text.size(); ++i) {
        if (m_text[i] == u'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

void TokenList::scan()
{
    const QString &s = m_text;
    const int n = int(s.size());
    int pos = 0;
    auto at = [&](int i) { return i < n ? s[i] : QChar(); };
    auto fail = [&](int offset, int code, const QString &what) { raiseAt(*this, offset, code, what); };

    // A NUL is refused wherever it stands, in a comment or a literal too: SQLite reads a text only up
    // to its first NUL, so the statement that ran would be the part before it.
    if (const qsizetype nul = s.indexOf(QChar(u'\0')); nul >= 0)
        fail(int(nul), ora::InvalidCharacter, QStringLiteral("invalid character U+0000 (NUL)"));

    for (;;) {
        const int triviaStart = pos;
        // Trivia: blanks and comments.
        for (;;) {
            if (pos < n && classOf(s[pos]) == CharClass::Space) {
                ++pos;
            } else if (at(pos) == u'-' && at(pos + 1) == u'-') {
                while (pos < n && s[pos] != u'\n')
                    ++pos;
            } else if (at(pos) == u'/' && at(pos + 1) == u'*') {
                const int end = int(s.indexOf(QLatin1String("*/"), pos + 2));
                if (end < 0)
                    fail(pos, ora::InvalidCharacter, QStringLiteral("comment not terminated"));
                pos = end + 2;
            } else {
                break;
            }
        }
        Token token;
        token.triviaStart = triviaStart;
        token.start = pos;
        if (pos >= n) {
            m_tokens.push_back(token);
            return;
        }
        const QChar c = s[pos];
        switch (classOf(c)) {
        case CharClass::NameStart:
            while (pos < n && isNameCharacter(s[pos]))
                ++pos;
            token.kind = TokenKind::Identifier;
            token.keyword = keywordOf(QStringView(s).mid(token.start, pos - token.start));
            break;
        case CharClass::Digit:
        case CharClass::Dot:
            if (classOf(c) == CharClass::Dot && !at(pos + 1).isDigit()) {
                token.kind = TokenKind::Operator;
                token.op = Op::Dot;
                ++pos;
                break;
            }
            while (pos < n && s[pos].isDigit())
                ++pos;
            if (at(pos) == u'.' && at(pos + 1) != u'.') {
                ++pos;
                while (pos < n && s[pos].isDigit())
                    ++pos;
            }
            if ((at(pos) == u'e' || at(pos) == u'E') &&
                (at(pos + 1).isDigit() || ((at(pos + 1) == u'+' || at(pos + 1) == u'-') && at(pos + 2).isDigit()))) {
                pos += 2;
                while (pos < n && s[pos].isDigit())
                    ++pos;
            }
            token.kind = TokenKind::Number;
            break;
        case CharClass::Quote:
            for (++pos;; ++pos) {
                if (pos >= n)
                    fail(token.start, syntax::UnterminatedString,
                         QStringLiteral("quoted string not properly terminated"));
                if (s[pos] == u'\'') {
                    if (at(pos + 1) != u'\'')
                        break;
                    ++pos;
                }
            }
            ++pos;
            token.kind = TokenKind::String;
            break;
        case CharClass::DoubleQuote: {
            const int end = int(s.indexOf(u'"', pos + 1));
            if (end < 0)
                fail(token.start, syntax::UnterminatedQuotedName, QStringLiteral("missing double quote in identifier"));
            if (end == pos + 1)
                fail(token.start, 1741, QStringLiteral("illegal zero-length identifier"));
            pos = end + 1;
            token.kind = TokenKind::QuotedIdentifier;
            break;
        }
        case CharClass::Colon:
            if (at(pos + 1) == u'=') {
                token.kind = TokenKind::Operator;
                token.op = Op::Assign;
                pos += 2;
            } else if (pos + 1 < n && isNameCharacter(s[pos + 1])) {
                pos += 2;
                while (pos < n && isNameCharacter(s[pos]))
                    ++pos;
                token.kind = TokenKind::Bind;
            } else {
                fail(pos, ora::InvalidCharacter, QStringLiteral("invalid character \":\""));
            }
            break;
        default: {
            token.kind = TokenKind::Operator;
            const QChar next = at(pos + 1);
            int width = 1;
            switch (classOf(c)) {
            case CharClass::Single: token.op = singleCharOp(c); break;
            case CharClass::Minus: token.op = Op::Minus; break;
            case CharClass::Slash: token.op = Op::Slash; break;
            case CharClass::Pipe:
                if (next == u'|') {
                    token.op = Op::Concat;
                    width = 2;
                }
                break;
            case CharClass::Less:
                if (next == u'=' || next == u'>') {
                    token.op = next == u'=' ? Op::Le : Op::Ne;
                    width = 2;
                } else {
                    token.op = Op::Lt;
                }
                break;
            case CharClass::Greater:
                token.op = next == u'=' ? Op::Ge : Op::Gt;
                width = next == u'=' ? 2 : 1;
                break;
            case CharClass::Equal:
                token.op = next == u'>' ? Op::Arrow : Op::Eq;
                width = next == u'>' ? 2 : 1;
                break;
            case CharClass::Bang:
            case CharClass::Caret:
                if (next == u'=') {
                    token.op = Op::Ne;
                    width = 2;
                }
                break;
            default: break;
            }
            if (token.op == Op::None)
                fail(pos, ora::InvalidCharacter, QStringLiteral("invalid character %1").arg(quotedCharacter(c)));
            pos += width;
            break;
        }
        }
        token.length = pos - token.start;
        if (const QStringView name = nameOf(s, token);
            name.size() > kMaxNameBytes / 3 && name.toUtf8().size() > kMaxNameBytes)
            fail(token.start, kIdentifierTooLong, QStringLiteral("identifier is too long"));
        m_tokens.push_back(token);
    }
}

} // namespace zelta::sql
