// Recursive descent over the tokens of one statement. Constructs outside the supported subset are
// rejected here, by name, where they are met (CONNECT BY, MERGE, FOR UPDATE, WITH, RETURNING ...).
#include "platform/sql/Parser.h"

#include "platform/sql/Diagnostics.h"

#include <utility>

namespace zelta::sql {

using namespace ast;

namespace {

// Supplies the message half of fail(). A code without a case here, such as the 923 that
// parseSelectCore passes, gets the generic text, and the "expected ..., found ..." part that
// fail() adds still tells the user what went wrong.
QString oracleText(int code)
{
    switch (code) {
    case syntax::InvalidStatement: return QStringLiteral("invalid SQL statement");
    case syntax::MissingKeyword: return QStringLiteral("missing keyword");
    case syntax::MissingLeftParenthesis: return QStringLiteral("missing left parenthesis");
    case syntax::MissingRightParenthesis: return QStringLiteral("missing right parenthesis");
    case ora::MissingExpression: return QStringLiteral("missing expression");
    case ora::SqlNotProperlyEnded: return QStringLiteral("SQL command not properly ended");
    case ora::InvalidIdentifier: return QStringLiteral("invalid identifier");
    default: return QStringLiteral("syntax error");
    }
}

QString opText(Op op)
{
    switch (op) {
    case Op::LParen: return QStringLiteral("\"(\"");
    case Op::RParen: return QStringLiteral("\")\"");
    case Op::Comma: return QStringLiteral("\",\"");
    case Op::Dot: return QStringLiteral("\".\"");
    case Op::Eq: return QStringLiteral("\"=\"");
    case Op::Semicolon: return QStringLiteral("\";\"");
    default: return QStringLiteral("an operator");
    }
}

// Operator::None doubles as "not a comparison": parseComparison relies on it to go on and look for
// BETWEEN, IN, LIKE and IS.
Operator comparisonOperator(Op op)
{
    switch (op) {
    case Op::Eq: return Operator::Eq;
    case Op::Ne: return Operator::Ne;
    case Op::Lt: return Operator::Lt;
    case Op::Gt: return Operator::Gt;
    case Op::Le: return Operator::Le;
    case Op::Ge: return Operator::Ge;
    default: return Operator::None;
    }
}

} // namespace

// The trees built here refer to the source by token index, so a parse result can be read only
// together with the token list it came from. Expression, query, select core and window nodes are
// obtained from the arena and are linked by plain pointers.
Parser::Parser(const TokenList &tokens, Arena &arena) : m_tokens(tokens), m_arena(arena) {}

// Counts one level of recursion. parseQuery and parseExpr hold one as a local, and so do the
// branches of parseNot and parseUnary that call themselves without passing through parseExpr. A
// long run of "(" , "NOT" or "-" thus ends in an error instead of exhausting the call stack. A new
// recursive path needs one too.
Parser::Nesting::Nesting(Parser &parser) : m_parser(parser)
{
    if (++parser.m_depth > kMaxNesting)
        raiseTooDeep(parser.m_tokens, parser.m_pos);
}

// ---- token access -------------------------------------------------------------------------------

bool Parser::atKeyword(Keyword k, int ahead) const
{
    // A position past the last token answers false, so callers may look ahead without testing the
    // length first. Since the kind must be Identifier, a quoted "FROM" is not mistaken for the
    // keyword.
    const int i = m_pos + ahead;
    return i < m_tokens.size() && m_tokens[i].kind == TokenKind::Identifier && m_tokens[i].keyword == k;
}

bool Parser::atOp(Op op, int ahead) const
{
    // Compares op alone and does not look at the kind, so tokens that are not operators must carry
    // an op value that no caller asks for.
    const int i = m_pos + ahead;
    return i < m_tokens.size() && m_tokens[i].op == op;
}

// Consumes the keyword if it is next and returns its token index, else returns -1 and leaves the
// position alone. Index 0 is a valid result, so callers must compare with >= 0 and not test for
// truth. The index is often stored as is, which makes -1 the mark of an absent clause.
int Parser::accept(Keyword k)
{
    return atKeyword(k) ? m_pos++ : -1;
}

int Parser::accept(Op op)
{
    return atOp(op) ? m_pos++ : -1;
}

// The mandatory counterpart of accept(): it returns the index of the consumed token, and a
// mismatch raises before the position moves, so the error points at the offending token.
int Parser::expect(Keyword k)
{
    if (!atKeyword(k))
        fail(syntax::MissingKeyword, keywordName(k));
    return m_pos++;
}

int Parser::expect(Op op)
{
    if (!atOp(op)) {
        // Parentheses have error codes of their own. Other operators share the "missing keyword"
        // code, as when "SET a 5" lacks its "=".
        const int code = op == Op::RParen   ? syntax::MissingRightParenthesis
                         : op == Op::LParen ? syntax::MissingLeftParenthesis
                                            : syntax::MissingKeyword;
        fail(code, opText(op));
    }
    return m_pos++;
}

// Decides which words may serve as names. A quoted identifier qualifies whatever it spells, while
// an unquoted one qualifies if it is no keyword or a keyword that is not reserved. parseAlias
// depends on this to stop before the next clause.
bool Parser::atName(int ahead) const
{
    const int i = m_pos + ahead;
    if (i >= m_tokens.size())
        return false;
    const Token &t = m_tokens[i];
    return t.kind == TokenKind::QuotedIdentifier ||
           (t.kind == TokenKind::Identifier && (t.keyword == Keyword::None || !isReserved(t.keyword)));
}

int Parser::expectName(const char *what)
{
    if (!atName())
        fail(ora::InvalidIdentifier, QString::fromLatin1(what));
    return m_pos++;
}

// Reports at the current token, so it has to be called before that token is consumed. It does not
// return: parsePrimary ends with a call to it and has no return value after it.
void Parser::fail(int oraCode, const QString &expected) const
{
    const Token &t = current();
    const QString found =
        t.kind == TokenKind::End ? QStringLiteral("end of text") : QStringLiteral("\"%1\"").arg(m_tokens.textOf(m_pos));
    raiseAt(m_tokens, t.start, oraCode,
            QStringLiteral("%1: expected %2, found %3").arg(oracleText(oraCode), expected, found));
}

void Parser::expectEnd()
{
    // Tested before the general check so that FOR UPDATE is reported by name and not as a
    // statement that is not properly ended.
    if (atKeyword(Keyword::For) && atKeyword(Keyword::Update, 1))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("FOR UPDATE"));
    if (current().kind != TokenKind::End)
        fail(ora::SqlNotProperlyEnded, QStringLiteral("end of statement"));
}

// ---- statements ---------------------------------------------------------------------------------

Statement Parser::parseStatement()
{
    // Dispatches on the first token. The parsers for INSERT, UPDATE, DELETE, CREATE, DROP and SET
    // build a whole Statement that replaces this one, so a field set here before the switch does
    // not survive in those cases.
    Statement s;
    s.keyword = m_pos;
    const Token &t = current();
    // Empty text is no error: the statement comes back with its default kind, and keyword points
    // at the end token.
    if (t.kind == TokenKind::End)
        return s;
    switch (t.keyword) {
    case Keyword::Select:
        s.kind = StatementKind::Select;
        s.query = parseQuery();
        // parseQuery stops at the first token it cannot use, so a trailing OFFSET or FETCH is
        // still waiting here. Without this call it would surface as a vague "not properly ended".
        rejectQueryTail();
        break;
    // No break is needed after raiseUnsupported, since it does not return. The same holds for
    // MERGE below.
    case Keyword::With: raiseUnsupported(m_tokens, m_pos, QStringLiteral("WITH"));
    case Keyword::Insert: s = parseInsert(); break;
    case Keyword::Update: s = parseUpdate(); break;
    case Keyword::Delete: s = parseDelete(); break;
    case Keyword::Create: s = parseCreate(); break;
    case Keyword::Drop: s = parseDrop(); break;
    case Keyword::Set: s = parseSetRole(); break;
    case Keyword::Merge: raiseUnsupported(m_tokens, m_pos, QStringLiteral("MERGE"));
    case Keyword::Commit:
    case Keyword::Rollback:
        s.kind = t.keyword == Keyword::Commit ? StatementKind::Commit : StatementKind::Rollback;
        ++m_pos;
        accept(Keyword::Work);
        // A keyword after ROLLBACK is taken for the start of a savepoint clause. A word that is no
        // keyword, and whatever follows COMMIT, is left to expectEnd.
        if (s.kind == StatementKind::Rollback && current().kind == TokenKind::Identifier &&
            current().keyword != Keyword::None)
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("ROLLBACK TO SAVEPOINT"));
        break;
    case Keyword::Declare:
    // A block is recognised but not parsed. It returns at once, with the position still on its
    // first word, because the semicolons inside its body would otherwise be taken for the end of
    // the statement.
    case Keyword::Begin: s.kind = StatementKind::Block; return s;
    default:
        // A query may open with a parenthesis, as in "(SELECT ...) UNION SELECT ...", and then its
        // first token is no keyword to switch on.
        if (atOp(Op::LParen) && atQueryStart()) {
            s.kind = StatementKind::Select;
            s.query = parseQuery();
            rejectQueryTail();
            break;
        }
        fail(syntax::InvalidStatement, QStringLiteral("a statement"));
    }
    // One closing semicolon is optional and its index is kept. A second one is refused by
    // expectEnd.
    s.semicolon = accept(Op::Semicolon);
    expectEnd();
    return s;
}

// For an expression that stands alone. Unlike a statement it may not end with a semicolon: "a +
// 1;" fails in expectEnd.
Expr *Parser::parseStandaloneExpression()
{
    Expr *e = parseExpr();
    expectEnd();
    return e;
}

void Parser::rejectQueryTail()
{
    if (atKeyword(Keyword::Offset) || atKeyword(Keyword::Fetch))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("OFFSET/FETCH"));
}

// Reads "table" or "schema.table" and stores token indexes, not text. A third part is not
// consumed, so the caller meets the second dot; parseFromItem turns that into an error of its own.
Name Parser::parseObjectName()
{
    Name name;
    name.parts[name.count++] = expectName("a table name");
    if (accept(Op::Dot) >= 0)
        name.parts[name.count++] = expectName("a table name");
    return name;
}

// Shared by INSERT, UPDATE and DELETE. The parenthesis is tested first so that a subquery in place
// of the table is named in the error instead of failing as an invalid identifier.
void Parser::parseTarget(FromItem &item, bool allowAlias)
{
    if (atOp(Op::LParen))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("a subquery as DML target"));
    item.table = parseObjectName();
    if (allowAlias)
        parseAlias(item.asToken, item.alias);
}

// Accepts one of three sources after the target: a VALUES list, a query in parentheses or a bare
// SELECT. The indexes of the keywords and parentheses are recorded along the way, and the parts
// that do not occur keep their defaults.
Statement Parser::parseInsert()
{
    Statement s;
    s.kind = StatementKind::Insert;
    s.keyword = m_pos++;
    if (atKeyword(Keyword::All) || atKeyword(Keyword::First))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("multi-table INSERT"));
    s.into = expect(Keyword::Into);
    parseTarget(s.target, true);
    // A parenthesis after the table opens either a column list or the source query. "t (a, b)
    // VALUES ..." takes this branch, while "t (SELECT ...)" is left for the query branch below.
    if (atOp(Op::LParen) && !atQueryStart()) {
        s.columnsOpen = m_pos++;
        do {
            s.insertColumns.push_back(expectName("a column name"));
        } while (accept(Op::Comma) >= 0);
        s.columnsClose = expect(Op::RParen);
    }
    // Stores the index and tests it in one step, so s.values is -1 when the rows come from a
    // query. One row is read: in "VALUES (1), (2)" the comma after the first row is left over and
    // refused by expectEnd.
    if ((s.values = accept(Keyword::Values)) >= 0) {
        s.valuesOpen = expect(Op::LParen);
        do {
            s.insertValues.push_back(parseExpr());
        } while (accept(Op::Comma) >= 0);
        s.valuesClose = expect(Op::RParen);
    } else if (atOp(Op::LParen)) {
        // Also reached by something like "t (a) (1)", where parseQuery then reports that SELECT
        // was expected.
        s.queryOpen = m_pos++;
        s.query = parseQuery();
        s.queryClose = expect(Op::RParen);
    } else if (atKeyword(Keyword::Select)) {
        s.query = parseQuery();
    } else {
        fail(syntax::MissingKeyword, QStringLiteral("VALUES or SELECT"));
    }
    if (atKeyword(Keyword::Returning))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("RETURNING"));
    return s;
}

Statement Parser::parseUpdate()
{
    Statement s;
    s.kind = StatementKind::Update;
    s.keyword = m_pos++;
    parseTarget(s.target, true);
    s.set = expect(Keyword::Set);
    // One pass reads one assignment. "SET a = 1, b = 2" gives two clauses with one target apiece,
    // and "SET (a, b) = (SELECT ...)" gives one clause with two targets.
    do {
        SetClause clause;
        const bool parenthesized = atOp(Op::LParen);
        if (parenthesized)
            clause.open = m_pos++;
        // A comma continues the target list only inside parentheses. Without them the inner loop
        // ends after one name, and the comma is left to the outer loop, where it starts the next
        // assignment.
        do {
            // parseNameExpression takes its first token unchecked, so the name test must come
            // first.
            if (!atName())
                fail(ora::InvalidIdentifier, QStringLiteral("a column name"));
            clause.targets.push_back(parseNameExpression());
        } while (parenthesized && accept(Op::Comma) >= 0);
        if (parenthesized)
            clause.close = expect(Op::RParen);
        // parseNameExpression also accepts "t.*", "f(x)" and "a(+)", which cannot be assigned to.
        // The position has already moved past the target, so the error is raised at the target's
        // own first token instead of through fail().
        for (Expr *target : clause.targets) {
            if (target->kind != ExprKind::Column || target->outerJoin >= 0)
                raiseAt(m_tokens, m_tokens[target->first].start, ora::InvalidIdentifier,
                        QStringLiteral("invalid identifier: a SET target must be a column"));
        }
        clause.eq = expect(Op::Eq);
        // With several targets this is still one expression: a subquery, or for "(1, 2)" a Paren
        // node holding both values.
        clause.value = parseExpr();
        s.setClauses.push_back(clause);
    } while (accept(Op::Comma) >= 0);
    if ((s.where = accept(Keyword::Where)) >= 0)
        s.whereExpr = parseExpr();
    if (atKeyword(Keyword::Returning))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("RETURNING"));
    return s;
}

Statement Parser::parseDelete()
{
    Statement s;
    s.kind = StatementKind::Delete;
    s.keyword = m_pos++;
    // FROM is optional in a DELETE, so into is -1 for "DELETE t WHERE ...".
    s.into = accept(Keyword::From);
    parseTarget(s.target, true);
    if ((s.where = accept(Keyword::Where)) >= 0)
        s.whereExpr = parseExpr();
    if (atKeyword(Keyword::Returning))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("RETURNING"));
    return s;
}

// Adds the name as one piece that carries both the range of source tokens it replaces and the text
// to write instead. The parts are joined as written, quotes included, with dots between them
// before sqliteName converts the whole: tokens hr, ".", emp give "hr.emp".
void Parser::addObjectName(Statement &s, const Name &name)
{
    QString qualified;
    for (int i = 0; i < name.count; ++i) {
        if (i > 0)
            qualified += u'.';
        qualified += m_tokens.textOf(name.parts[i]).toString();
    }
    Piece piece;
    piece.kind = Piece::Kind::ObjectName;
    piece.from = name.parts[0];
    piece.to = name.last();
    piece.text = sqliteName(qualified);
    s.pieces.push_back(piece);
}

namespace {
// Copies the source tokens from..to, both ends included; a range with to below from adds nothing.
// Together with the helpers below it builds the list of pieces that CREATE and DROP leave behind,
// in output order.
void addTokens(Statement &s, int from, int to)
{
    if (to < from)
        return;
    // Extends the last piece when the new range follows it directly: 3..5 and then 6..6 become
    // 3..6. A piece of another kind in between prevents this, which keeps inserted text in its
    // place.
    if (!s.pieces.empty() && s.pieces.back().kind == Piece::Kind::Tokens && s.pieces.back().to == from - 1) {
        s.pieces.back().to = to;
        return;
    }
    Piece piece;
    piece.kind = Piece::Kind::Tokens;
    piece.from = from;
    piece.to = to;
    s.pieces.push_back(piece);
}

// Adds text that has no counterpart in the source. Its from and to keep their defaults, so it must
// not be treated as a token range.
void addText(Statement &s, const QString &text)
{
    Piece piece;
    piece.kind = Piece::Kind::Text;
    piece.text = text;
    s.pieces.push_back(piece);
}

// Keeps the expression as a tree and not as text. The piece holds a plain pointer, so the node
// must outlive the statement's use of it.
void addExpression(Statement &s, Expr *e)
{
    Piece piece;
    piece.kind = Piece::Kind::Expression;
    piece.expr = e;
    s.pieces.push_back(piece);
}

// A name as the database stores it: unquoted names upper case, quoted ones as written.
QString storedName(const TokenList &tokens, int token)
{
    // textOf includes the quotes of a quoted identifier, so the six characters of "Name" are cut
    // to the four of Name, whereas an unquoted Name becomes NAME.
    const QStringView text = tokens.textOf(token);
    if (tokens[token].kind == TokenKind::QuotedIdentifier)
        return text.mid(1, text.size() - 2).toString();
    return text.toString().toUpper();
}

// Wraps text in the given quote and doubles that quote inside it, which serves both SQL
// identifiers (") and string literals ('): it's becomes 'it''s'.
QString quoted(const QString &text, QChar quote)
{
    QString doubled = text;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

// SQLite stores any text in any column: a text column's declared width is enforced by a check
// that raises Oracle's ORA-12899 naming the column (`"SCHEMA"."TABLE"."COLUMN"`).
QString widthCheck(const QString &tablePath, const QString &column, int width)
{
    // The path is quoted twice: the column as an identifier within the path, then the whole path
    // as a string literal. For table T, column NAME and width 30 the result is CHECK
    // (ORA_CHECK_LENGTH("NAME", 30, '"T"."NAME"')), so the function receives the value, the limit
    // and the name to report.
    const QString columnPath = tablePath + u'.' + quoted(column, u'"');
    return QStringLiteral(" CHECK (ORA_CHECK_LENGTH(%1, %2, %3))")
        .arg(quoted(column, u'"'))
        .arg(width)
        .arg(quoted(columnPath, u'\''));
}
// A DATE column holds only dates ("YYYY-MM-DD HH:MM:SS"): what reaches it otherwise is refused
// with Oracle's error for it, naming the column.
QString dateCheck(const QString &tablePath, const QString &column)
{
    const QString columnPath = tablePath + u'.' + quoted(column, u'"');
    return QStringLiteral(" CHECK (ORA_CHECK_DATE(%1, %2))").arg(quoted(column, u'"'), quoted(columnPath, u'\''));
}
} // namespace

// Whether a column definition "name DATE" starts here.
bool Parser::atDateColumn() const
{
    // The type is compared by its text, in either case. The length test must precede textOf, as
    // the name may be the last token.
    return atName() && m_pos + 1 < m_tokens.size() &&
           m_tokens.textOf(m_pos + 1).compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0;
}

// The width n when a column definition "name VARCHAR2(n)" (or CHAR, NVARCHAR2 ...) starts here, else -1.
int Parser::textColumnWidth() const
{
    // Matches exactly five tokens: name, type, "(", number, ")". The length test covers the
    // farthest of them before they are read.
    if (!atName() || m_pos + 4 >= m_tokens.size() || !atOp(Op::LParen, 2) || !atOp(Op::RParen, 4) ||
        m_tokens[m_pos + 3].kind != TokenKind::Number)
        return -1;
    // The shape alone is not enough: "id NUMBER(10)" has it too, but its type is not in the list,
    // so it yields -1 and gets no width check.
    const QStringView type = m_tokens.textOf(m_pos + 1);
    for (QLatin1String textType : {QLatin1String("VARCHAR2"), QLatin1String("VARCHAR"), QLatin1String("NVARCHAR2"),
                                   QLatin1String("CHAR"), QLatin1String("NCHAR")}) {
        if (type.compare(textType, Qt::CaseInsensitive) == 0)
            return m_tokens.textOf(m_pos + 3).toInt();
    }
    return -1;
}

// Chooses the parser by the word after CREATE. Tables, indexes and views leave a list of pieces to
// be written out; a sequence leaves plain values in s.sequence.
Statement Parser::parseCreate()
{
    Statement s;
    const int create = m_pos++;
    s.keyword = create;
    if (atKeyword(Keyword::Or))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("CREATE OR REPLACE"));
    if (atKeyword(Keyword::Table) || atKeyword(Keyword::Global))
        parseCreateTable(s, create);
    else if (atKeyword(Keyword::Unique) || atKeyword(Keyword::Index))
        parseCreateIndex(s, create);
    else if (atKeyword(Keyword::View))
        parseCreateView(s, create);
    else if (atKeyword(Keyword::Sequence))
        parseCreateSequence(s);
    else
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("CREATE %1").arg(m_tokens.textOf(m_pos).toString().toUpper()));
    return s;
}

// Walks the definition token by token and copies most of it unchanged into pieces. Only the parts
// that SQLite needs in another form are treated apart: column types that get a check, DEFAULT and
// CHECK expressions, and the names of tables.
void Parser::parseCreateTable(Statement &s, int create)
{
    s.kind = StatementKind::CreateTable;
    bool temporary = false;
    if (accept(Keyword::Global) >= 0) {
        expect(Keyword::Temporary);
        temporary = true;
    }
    const int table = expect(Keyword::Table);
    // SQLite knows "CREATE TEMP TABLE", so the words GLOBAL TEMPORARY are left out and TEMP is put
    // between the two copied tokens.
    if (temporary) {
        addTokens(s, create, create);
        addText(s, QStringLiteral(" TEMP"));
        addTokens(s, table, table);
    } else {
        addTokens(s, create, table);
    }
    const Name tableName = parseObjectName();
    addObjectName(s, tableName);
    // Builds the path that the column checks report, with unquoted names in upper case: hr.emp
    // gives "HR"."EMP". The table's name in the output comes from addObjectName instead.
    QStringList tableParts;
    for (int i = 0; i < tableName.count; ++i)
        tableParts << quoted(storedName(m_tokens, tableName.parts[i]), u'"');
    const QString tablePath = tableParts.join(u'.');
    const int open = expect(Op::LParen);
    addTokens(s, open, open);
    // Starts at 1 because the opening parenthesis has already been consumed and copied.
    int depth = 1;
    bool elementStart = true; // at the first token of a column or table constraint
    while (depth > 0) {
        const Token &t = current();
        // Without this test an unclosed list would run on past the last token, since the loop
        // otherwise ends only at the matching parenthesis.
        if (t.kind == TokenKind::End)
            fail(syntax::MissingRightParenthesis, QStringLiteral("\")\""));
        // Reads the flag and clears it in one step, so the branches that leave through continue
        // need not reset it. A word in the middle of a definition is then not taken for the start
        // of a new column.
        const bool atElement = std::exchange(elementStart, false);
        if (const int width = atElement ? textColumnWidth() : -1; width >= 0) {
            // Copies the five tokens of name and type and puts the check directly behind them.
            // What follows in the definition, such as DEFAULT or NOT NULL, is handled by later
            // passes of the loop.
            addTokens(s, m_pos, m_pos + 4);
            addText(s, widthCheck(tablePath, storedName(m_tokens, m_pos), width));
            m_pos += 5;
            continue;
        }
        if (atElement && atDateColumn()) {
            addTokens(s, m_pos, m_pos + 1);
            addText(s, dateCheck(tablePath, storedName(m_tokens, m_pos)));
            m_pos += 2;
            continue;
        }
        if (t.keyword == Keyword::Default) {
            addTokens(s, m_pos, m_pos);
            ++m_pos;
            // The expression ends by itself at the next constraint. In "DEFAULT 0 NOT NULL"
            // parseComparison leaves NOT alone because BETWEEN, IN or LIKE does not follow it, so
            // NOT NULL is copied by the general branch.
            Expr *value = parseExpr();
            // SQLite demands parentheses around a default that is an expression. "DEFAULT 5" stays
            // bare, whereas "-1" is a unary node here and is written as (-1), which SQLite also
            // accepts.
            const bool literal =
                value->kind == ExprKind::Number || value->kind == ExprKind::String || value->kind == ExprKind::Null;
            if (!literal)
                addText(s, QStringLiteral(" ("));
            addExpression(s, value);
            if (!literal)
                addText(s, QStringLiteral(")"));
            continue;
        }
        if (t.keyword == Keyword::Check) {
            // The range already includes the parenthesis that is verified two lines below; if it
            // is missing, expect() raises and the pieces are not used. The condition is parsed so
            // that it can be rewritten like the expressions of a query.
            addTokens(s, m_pos, m_pos + 1);
            ++m_pos;
            expect(Op::LParen);
            addExpression(s, parseExpr());
            const int close = expect(Op::RParen);
            addTokens(s, close, close);
            continue;
        }
        if (t.keyword == Keyword::References) {
            addTokens(s, m_pos, m_pos);
            ++m_pos;
            // Only the name of the referenced table is rewritten. A column list after it is copied
            // by the general branch, with depth going from 1 to 2 and back.
            addObjectName(s, parseObjectName());
            continue;
        }
        if (t.op == Op::LParen)
            ++depth;
        else if (t.op == Op::RParen)
            --depth;
        // A comma separates columns only at the outer level. In "price NUMBER(10,2), name ..." the
        // first comma is met at depth 2 and is ignored, and the second one at depth 1 marks the
        // start of name.
        elementStart = depth == 1 && t.op == Op::Comma;
        // Runs after the depth has been updated, so the final parenthesis is copied too before the
        // loop ends.
        addTokens(s, m_pos, m_pos);
        ++m_pos;
    }
    // The clause is checked but adds no piece, so it does not reach SQLite. After an ordinary
    // table the word ON is not consumed, and expectEnd refuses it.
    if (temporary && accept(Keyword::On) >= 0) {
        // ON COMMIT PRESERVE ROWS: a TEMP table of SQLite keeps its rows for the connection.
        if (m_tokens.textOf(m_pos).compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) != 0)
            fail(syntax::MissingKeyword, QStringLiteral("COMMIT"));
        ++m_pos;
        if (!atKeyword(Keyword::Preserve))
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("ON COMMIT DELETE ROWS"));
        ++m_pos;
        expect(Keyword::Rows);
    }
}

void Parser::parseCreateIndex(Statement &s, int create)
{
    s.kind = StatementKind::CreateIndex;
    // The index of UNIQUE is not needed: the token range from CREATE to INDEX below includes the
    // word when it is there.
    accept(Keyword::Unique);
    const int index = expect(Keyword::Index);
    addTokens(s, create, index);
    addObjectName(s, parseObjectName());
    const int on = expect(Keyword::On);
    addTokens(s, on, on);
    s.target.table = parseObjectName(); // the table whose columns the keys name
    addObjectName(s, s.target.table);
    const int open = expect(Op::LParen);
    addTokens(s, open, open);
    // Each key is a column or, for a function-based index, an expression of the table's columns,
    // rewritten as the same expression is in a query, so that SQLite matches the two.
    std::vector<Expr *> keys;
    // The loop variable is the token before the current key: first the opening parenthesis, which
    // has been copied already, then a comma for the keys after it, and -1 when no further comma
    // follows. "(a, b DESC)" takes two passes, with one comma copied in the second.
    for (int separator = open; separator >= 0; separator = accept(Op::Comma)) {
        if (separator != open)
            addTokens(s, separator, separator);
        keys.push_back(parseExpr());
        addExpression(s, keys.back());
        // Tries ASC and then DESC, and copies whichever is present. With neither, the order is
        // left to the default.
        int order = accept(Keyword::Asc);
        if (order < 0)
            order = accept(Keyword::Desc);
        if (order >= 0)
            addTokens(s, order, order);
    }
    const int close = expect(Op::RParen);
    addTokens(s, close, close);
    // Oracle keeps no entry for a row whose key is null: a one-column index holds only the rows whose
    // column is set, so that a condition "column IS NULL" is never searched through it (it would read
    // every such row, as for a common value) and the planner starts from a selective key instead.
    if (keys.size() == 1 && keys.front()->kind == ExprKind::Column && keys.front()->name.count == 1)
        addText(s, QStringLiteral(" WHERE %1 IS NOT NULL")
                       .arg(quoted(storedName(m_tokens, keys.front()->name.parts[0]), u'"')));
}

// The pieces end with AS. The query itself is no piece but a tree in s.query, so the output
// consists of the pieces followed by the rewritten query.
void Parser::parseCreateView(Statement &s, int create)
{
    s.kind = StatementKind::CreateView;
    const int view = m_pos++;
    addTokens(s, create, view);
    addObjectName(s, parseObjectName());
    if (atOp(Op::LParen)) {
        const int open = m_pos++;
        do {
            expectName("a column name");
        } while (accept(Op::Comma) >= 0);
        // expect() supplies the upper end of the range, so the column list is copied unchanged
        // with both parentheses.
        addTokens(s, open, expect(Op::RParen));
    }
    const int as = expect(Keyword::As);
    addTokens(s, as, as);
    s.query = parseQuery();
    if (atKeyword(Keyword::With))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("WITH READ ONLY / CHECK OPTION"));
}

// Produces no pieces: name, start and increment go into s.sequence. The name is put in upper case
// in the same way as in parseDrop, and the two must stay alike for DROP SEQUENCE to find what was
// created.
void Parser::parseCreateSequence(Statement &s)
{
    s.kind = StatementKind::CreateSequence;
    ++m_pos;
    const Name name = parseObjectName();
    for (int i = 0; i < name.count; ++i)
        s.sequence.name += (i ? QStringLiteral(".") : QString()) + m_tokens.textOf(name.parts[i]).toString().toUpper();
    // Reads a whole number with an optional minus, which is a token of its own. Text that does not
    // fit a qint64, such as "1.5" or a number of thirty digits, makes toLongLong report failure
    // and raises an error.
    auto number = [this]() -> qint64 {
        const bool negative = accept(Op::Minus) >= 0;
        if (current().kind != TokenKind::Number)
            fail(ora::MissingExpression, QStringLiteral("a number"));
        bool ok = false;
        const qint64 value = m_tokens.textOf(m_pos++).toLongLong(&ok);
        if (!ok)
            fail(ora::InvalidNumber, QStringLiteral("an integer"));
        return negative ? -value : value;
    };
    // Options may come in any order, and a repeated one overwrites the earlier value. Words are
    // compared by text where no Keyword value is used for them.
    while (current().kind != TokenKind::End && !atOp(Op::Semicolon)) {
        const QString word = m_tokens.textOf(m_pos).toString().toUpper();
        if (accept(Keyword::Start) >= 0) {
            expect(Keyword::With);
            s.sequence.startWith = number();
        } else if (accept(Keyword::Increment) >= 0) {
            expect(Keyword::By);
            s.sequence.incrementBy = number();
        } else if (word == u"MINVALUE" || word == u"MAXVALUE" || word == u"CACHE") {
            // The number must be present and valid, but it is not stored: these options are
            // accepted without effect.
            ++m_pos;
            number();
        } else if (word == u"NOMINVALUE" || word == u"NOMAXVALUE" || word == u"NOCACHE" || word == u"NOCYCLE" ||
                   word == u"NOORDER" || atKeyword(Keyword::Order)) {
            ++m_pos;
        } else if (word == u"CYCLE") {
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("CYCLE"));
        } else {
            fail(ora::SqlNotProperlyEnded, QStringLiteral("a sequence option"));
        }
    }
    // Tested after the loop, when the last INCREMENT BY is known. The option's own position is no
    // longer at hand by then, so the error points at the sequence name.
    if (s.sequence.incrementBy == 0)
        raiseAt(m_tokens, m_tokens[name.parts[0]].start, 4002, QStringLiteral("INCREMENT must be a non-zero integer"));
}

// Both forms have the kind DropObject. DROP SEQUENCE fills s.sequence.name and leaves the pieces
// empty; tables, views and indexes do the reverse.
Statement Parser::parseDrop()
{
    Statement s;
    s.kind = StatementKind::DropObject;
    const int drop = m_pos++;
    if (accept(Keyword::Sequence) >= 0) {
        const Name name = parseObjectName();
        for (int i = 0; i < name.count; ++i)
            s.sequence.name +=
                (i ? QStringLiteral(".") : QString()) + m_tokens.textOf(name.parts[i]).toString().toUpper();
        return s;
    }
    if (!atKeyword(Keyword::Table) && !atKeyword(Keyword::View) && !atKeyword(Keyword::Index))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("DROP %1").arg(m_tokens.textOf(m_pos).toString().toUpper()));
    // The token after DROP has just been identified, so both words are copied as one range while
    // the position moves past the second.
    addTokens(s, drop, m_pos++);
    addObjectName(s, parseObjectName());
    if (atKeyword(Keyword::Cascade))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("CASCADE CONSTRAINTS"));
    return s;
}

Statement Parser::parseSetRole()
{
    Statement s;
    s.kind = StatementKind::SetRole;
    ++m_pos;
    // The error is placed on SET, one token back, while its text names the word that follows, as
    // in "SET TRANSACTION".
    if (!atKeyword(Keyword::Role))
        raiseUnsupported(m_tokens, m_pos - 1,
                         QStringLiteral("SET %1").arg(m_tokens.textOf(m_pos).toString().toUpper()));
    ++m_pos;
    s.role = m_tokens.textOf(expectName("a role name")).toString().toUpper();
    if (atOp(Op::Comma))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("SET ROLE with several roles"));
    if (accept(Keyword::Identified) >= 0) {
        expect(Keyword::By);
        const Token &t = current();
        // Tests the kind alone and not atName(), so a reserved word can be a password as well. A
        // string literal is refused.
        if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier)
            fail(syntax::MissingKeyword, QStringLiteral("a password"));
        QStringView password = m_tokens.textOf(m_pos++);
        // The quotes are removed and the case is kept, in contrast to the role name above, which
        // is turned to upper case. t still refers to the password token although the position has
        // moved on.
        if (t.kind == TokenKind::QuotedIdentifier)
            password = password.mid(1, password.size() - 2);
        s.rolePassword = password.toString();
    }
    return s;
}

// ---- queries ------------------------------------------------------------------------------------

bool Parser::atQueryStart(int ahead) const
{
    // Parentheses past the nesting limit are refused anyway: the look-ahead stops there, so that
    // deep text costs no more than its length.
    for (int open = 0; open < kMaxNesting && atOp(Op::LParen, ahead); ++open, ++ahead) {
        // ahead stands on a parenthesis, so the word to test is the one behind it. "((SELECT"
        // succeeds on the second pass, and "((a" fails when no further parenthesis follows. WITH
        // counts as a query so that parseQueryTerm can reject it by name.
        if (atKeyword(Keyword::Select, ahead + 1) || atKeyword(Keyword::With, ahead + 1))
            return true;
    }
    return false;
}

// Reads the terms of a set operation into a flat list, from left to right and without precedence
// among the operators. From the second term on, each one carries the operator that joins it to
// what came before; the first has none.
Query *Parser::parseQuery()
{
    const Nesting level(*this);
    Query *query = m_arena.query();
    query->terms.push_back(parseQueryTerm());
    for (;;) {
        QueryTerm term;
        if (atKeyword(Keyword::Union)) {
            term.opToken = m_pos++;
            term.allToken = accept(Keyword::All);
            term.op = term.allToken >= 0 ? SetOperator::UnionAll : SetOperator::Union;
        } else if (atKeyword(Keyword::Intersect)) {
            term.opToken = m_pos++;
            term.op = SetOperator::Intersect;
        } else if (atKeyword(Keyword::Minus) || atKeyword(Keyword::Except)) {
            term.opToken = m_pos++;
            term.op = SetOperator::Minus;
        } else {
            break;
        }
        // The operator stands before its term, so its fields are already in term. The parsed part
        // is copied over member by member, since assigning next as a whole would erase them.
        const QueryTerm next = parseQueryTerm();
        term.core = next.core;
        term.nested = next.nested;
        term.open = next.open;
        term.close = next.close;
        query->terms.push_back(term);
    }
    // parseSelectCore does not consume ORDER BY, so in "SELECT ... UNION SELECT ... ORDER BY 1"
    // the order applies to the whole query and not to the last term. A term that needs its own
    // order must be in parentheses.
    if (atKeyword(Keyword::Order)) {
        query->order = m_pos++;
        if (!atKeyword(Keyword::By))
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("ORDER SIBLINGS BY"));
        ++m_pos;
        parseOrderBy(query->orderBy);
    }
    return query;
}

// Either core or nested is set. The form in parentheses goes back to parseQuery, so it may hold
// set operators and an ORDER BY of its own, and its depth is counted there.
QueryTerm Parser::parseQueryTerm()
{
    QueryTerm term;
    if (atOp(Op::LParen)) {
        term.open = m_pos++;
        term.nested = parseQuery();
        term.close = expect(Op::RParen);
    } else if (atKeyword(Keyword::Select)) {
        term.core = parseSelectCore();
    } else if (atKeyword(Keyword::With)) {
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("WITH"));
    } else {
        fail(syntax::MissingKeyword, QStringLiteral("SELECT"));
    }
    return term;
}

// Reads the clauses in their fixed order: select list, FROM, WHERE, START WITH / CONNECT BY, GROUP
// BY, HAVING. A clause out of order stays unread and is refused by whoever expects the next token.
// FROM is mandatory.
SelectCore *Parser::parseSelectCore()
{
    SelectCore *core = m_arena.core();
    core->select = expect(Keyword::Select);
    // UNIQUE is read as a synonym of DISTINCT. quantifier holds the index of the word, also for
    // ALL, which leaves distinct unset.
    if (atKeyword(Keyword::Distinct) || atKeyword(Keyword::Unique)) {
        core->quantifier = m_pos++;
        core->distinct = true;
    } else {
        core->quantifier = accept(Keyword::All);
    }
    do {
        core->items.push_back(parseSelectItem());
    } while (accept(Op::Comma) >= 0);
    if (atKeyword(Keyword::Into))
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("SELECT INTO"));
    if (!atKeyword(Keyword::From))
        fail(923, QStringLiteral("FROM"));
    core->from = m_pos++;
    parseFromClause(*core);
    if ((core->where = accept(Keyword::Where)) >= 0)
        core->whereExpr = parseExpr();
    parseHierarchy(*core);
    if ((core->group = accept(Keyword::Group)) >= 0) {
        expect(Keyword::By);
        do {
            core->groupBy.push_back(parseExpr());
        } while (accept(Op::Comma) >= 0);
    }
    if ((core->having = accept(Keyword::Having)) >= 0)
        core->havingExpr = parseExpr();
    return core;
}

// START WITH condition and CONNECT BY condition, in either order; START WITH may be left out.
void Parser::parseHierarchy(SelectCore &core)
{
    // Loops because the two clauses may come in either order. The stored indexes tell whether a
    // clause has been seen, so a second START WITH or CONNECT BY is refused.
    while (atKeyword(Keyword::Start) || atKeyword(Keyword::Connect)) {
        if (atKeyword(Keyword::Start)) {
            if (core.start >= 0)
                fail(ora::SqlNotProperlyEnded, QStringLiteral("START"));
            core.start = m_pos++;
            expect(Keyword::With);
            core.startWith = parseExpr();
            continue;
        }
        if (core.connect >= 0)
            fail(ora::SqlNotProperlyEnded, QStringLiteral("CONNECT"));
        core.connect = m_pos++;
        expect(Keyword::By);
        // Must be tested before parseExpr, which could otherwise read the word as a column name.
        if (current().kind == TokenKind::Identifier &&
            m_tokens.textOf(m_pos).compare(QLatin1String("NOCYCLE"), Qt::CaseInsensitive) == 0)
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("CONNECT BY NOCYCLE"));
        // parseUnary accepts PRIOR only while this flag is set, which confines it to the CONNECT
        // BY condition: PRIOR in START WITH or WHERE is rejected.
        m_inConnectBy = true;
        core.connectBy = parseExpr();
        m_inConnectBy = false;
    }
    // Can be decided only after the loop, as START WITH may come first. START WITH alone is
    // refused.
    if (core.start >= 0 && core.connect < 0)
        fail(syntax::MissingKeyword, QStringLiteral("CONNECT BY"));
}

SelectItem Parser::parseSelectItem()
{
    SelectItem item;
    // A bare star is handled here because parsePrimary does not accept it as an operand. It takes
    // no alias, and firstToken and lastToken keep their defaults.
    if (atOp(Op::Star)) {
        item.expr = m_arena.expr(ExprKind::Star, m_pos);
        item.expr->token = m_pos++;
        return item;
    }
    item.firstToken = m_pos;
    item.expr = parseExpr();
    // Taken before the alias is read, so firstToken..lastToken covers exactly the expression:
    // tokens 1 to 3 for "a + b AS total" when a is token 1.
    item.lastToken = m_pos - 1;
    // "t.*" arrives through parseExpr as a Star node and, like the bare star, takes no alias.
    if (item.expr->kind == ExprKind::Star)
        return item;
    parseAlias(item.asToken, item.alias);
    return item;
}

// After AS a name is required. Without AS, the next token is taken as the alias if atName() allows
// it, so a keyword that may follow a table or a select item must be reserved or it would be
// swallowed here. alias is left untouched when there is none.
void Parser::parseAlias(int &asToken, int &alias)
{
    asToken = accept(Keyword::As);
    if (asToken >= 0)
        alias = expectName("an alias");
    else if (atName())
        alias = m_pos++;
}

// Flattens commas and joins into one list. "a, b LEFT JOIN c ON ..." gives three items, and the
// third carries the join kind, the words of the join and its condition.
void Parser::parseFromClause(SelectCore &core)
{
    core.fromItems.push_back(parseFromItem());
    for (;;) {
        if (accept(Op::Comma) >= 0) {
            core.fromItems.push_back(parseFromItem());
            continue;
        }
        std::vector<int> joinTokens;
        JoinKind kind = JoinKind::Inner;
        if (atKeyword(Keyword::Natural))
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("NATURAL JOIN"));
        if (atKeyword(Keyword::Left) || atKeyword(Keyword::Right) || atKeyword(Keyword::Full)) {
            kind = atKeyword(Keyword::Left)    ? JoinKind::Left
                   : atKeyword(Keyword::Right) ? JoinKind::Right
                                               : JoinKind::Full;
            // Collects the position of every word of the join, three for LEFT OUTER JOIN and one
            // for a plain JOIN.
            joinTokens.push_back(m_pos++);
            if (atKeyword(Keyword::Outer))
                joinTokens.push_back(m_pos++);
        } else if (atKeyword(Keyword::Inner) || atKeyword(Keyword::Cross)) {
            kind = atKeyword(Keyword::Cross) ? JoinKind::Cross : JoinKind::Inner;
            joinTokens.push_back(m_pos++);
        } else if (!atKeyword(Keyword::Join)) {
            // The first token that is neither a comma nor part of a join ends the clause and is
            // left to parseSelectCore.
            return;
        }
        joinTokens.push_back(expect(Keyword::Join));
        FromItem item = parseFromItem();
        item.join = kind;
        item.joinTokens = std::move(joinTokens);
        // CROSS JOIN takes no condition. The other kinds need ON or USING, and with neither of
        // them expect(Using) raises the error.
        if (kind != JoinKind::Cross) {
            if ((item.onToken = accept(Keyword::On)) >= 0) {
                item.on = parseExpr();
            } else {
                item.usingToken = expect(Keyword::Using);
                item.usingOpen = expect(Op::LParen);
                do {
                    item.usingColumns.push_back(expectName("a column name"));
                } while (accept(Op::Comma) >= 0);
                item.usingClose = expect(Op::RParen);
            }
        }
        core.fromItems.push_back(std::move(item));
    }
}

FromItem Parser::parseFromItem()
{
    FromItem item;
    if (atOp(Op::LParen)) {
        if (!atQueryStart())
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("a parenthesized join"));
        item.open = m_pos++;
        item.subquery = parseQuery();
        item.close = expect(Op::RParen);
    } else {
        if (atKeyword(Keyword::Table))
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("TABLE()"));
        item.table = parseObjectName();
        // parseObjectName stops after two parts, so a dot here means a name such as a.b.c, which
        // is refused.
        if (atOp(Op::Dot))
            fail(ora::SqlNotProperlyEnded, QStringLiteral("an alias"));
    }
    parseAlias(item.asToken, item.alias);
    return item;
}

// Serves both the ORDER BY of a query and that of a window. nullsFirst has a meaning only when
// nulls is not -1; otherwise the source left the place of nulls unstated.
void Parser::parseOrderBy(std::vector<OrderItem> &items)
{
    do {
        OrderItem item;
        item.expr = parseExpr();
        if (atKeyword(Keyword::Asc) || atKeyword(Keyword::Desc)) {
            item.descending = atKeyword(Keyword::Desc);
            item.direction = m_pos++;
        }
        if ((item.nulls = accept(Keyword::Nulls)) >= 0) {
            if (!atKeyword(Keyword::First) && !atKeyword(Keyword::Last))
                fail(syntax::MissingKeyword, QStringLiteral("FIRST or LAST"));
            item.nullsFirst = atKeyword(Keyword::First);
            ++m_pos;
        }
        items.push_back(item);
    } while (accept(Op::Comma) >= 0);
}

// ---- expressions --------------------------------------------------------------------------------

Expr *Parser::binary(Operator op, int token, Expr *left, Expr *right)
{
    // The node starts where its left operand starts, so first marks the beginning of the whole
    // expression, while token marks the operator.
    Expr *e = m_arena.expr(ExprKind::Binary, left->first);
    e->op = op;
    e->token = token;
    e->args = {left, right};
    return e;
}

// The entry to the precedence ladder, loosest first: OR, AND, NOT, comparison, additive,
// multiplicative, unary, primary. A level calls the next tighter one for its operands, so "a OR b
// AND c" groups as a OR (b AND c). The loop makes OR left associative: "a OR b OR c" is (a OR b)
// OR c.
Expr *Parser::parseExpr()
{
    const Nesting level(*this);
    Expr *left = parseAnd();
    while (atKeyword(Keyword::Or)) {
        const int token = m_pos++;
        left = binary(Operator::Or, token, left, parseAnd());
    }
    return left;
}

Expr *Parser::parseAnd()
{
    Expr *left = parseNot();
    while (atKeyword(Keyword::And)) {
        const int token = m_pos++;
        left = binary(Operator::And, token, left, parseNot());
    }
    return left;
}

Expr *Parser::parseNot()
{
    // The operand is again a NOT or a full comparison, so "NOT a = b" means NOT (a = b). The
    // recursion bypasses parseExpr and therefore counts its own depth.
    if (atKeyword(Keyword::Not)) {
        const Nesting level(*this);
        Expr *e = m_arena.expr(ExprKind::Unary, m_pos);
        e->op = Operator::Not;
        e->token = m_pos++;
        e->args = {parseNot()};
        return e;
    }
    return parseComparison();
}

// Allows one comparison per level and does not chain: after "a = b" a second "=" is left unread
// and refused further up. The operands are additive expressions, so AND and OR stay outside.
Expr *Parser::parseComparison()
{
    Expr *left = parseAdditive();
    const Operator cmp = comparisonOperator(current().op);
    if (cmp != Operator::None) {
        const int token = m_pos++;
        if (atKeyword(Keyword::Any) || atKeyword(Keyword::Some) || atKeyword(Keyword::All))
            raiseUnsupported(m_tokens, m_pos,
                             QStringLiteral("%1 comparison").arg(m_tokens.textOf(m_pos).toString().toUpper()));
        return binary(cmp, token, left, parseAdditive());
    }
    int notToken = -1;
    // NOT is consumed only when the word behind it shows that it belongs to this condition.
    // Otherwise it stays for the caller, which parseCreateTable needs for NOT NULL after a
    // default.
    if (atKeyword(Keyword::Not) &&
        (atKeyword(Keyword::Between, 1) || atKeyword(Keyword::In, 1) || atKeyword(Keyword::Like, 1)))
        notToken = m_pos++;
    Expr *e = nullptr;
    if (atKeyword(Keyword::Between)) {
        e = m_arena.expr(ExprKind::Between, left->first);
        e->token = m_pos++;
        // The bounds stop short of AND. In "x BETWEEN 1 AND 5 AND y = 2" the first AND separates
        // the bounds, and the second is left to parseAnd.
        Expr *low = parseAdditive();
        e->secondToken = expect(Keyword::And);
        e->args = {left, low, parseAdditive()};
    } else if (atKeyword(Keyword::In)) {
        e = m_arena.expr(ExprKind::In, left->first);
        e->token = m_pos++;
        // args[0] is the tested value and the list follows it, so "x IN (1, 2, 3)" has four args.
        // With a subquery there is just the one, and query is set.
        e->args = {left};
        if (atQueryStart()) {
            e->open = m_pos++;
            e->query = parseQuery();
            e->close = expect(Op::RParen);
        } else {
            e->open = expect(Op::LParen);
            do {
                e->args.push_back(parseExpr());
            } while (accept(Op::Comma) >= 0);
            e->close = expect(Op::RParen);
        }
    } else if (atKeyword(Keyword::Like)) {
        e = m_arena.expr(ExprKind::Like, left->first);
        e->token = m_pos++;
        e->args = {left, parseAdditive()};
        // The escape character becomes a third argument, so the number of args is two without
        // ESCAPE and three with it.
        if ((e->secondToken = accept(Keyword::Escape)) >= 0)
            e->args.push_back(parseAdditive());
    } else if (atKeyword(Keyword::Is)) {
        e = m_arena.expr(ExprKind::IsNull, left->first);
        e->token = m_pos++;
        // Here NOT comes after IS and not before the operator, so the variable is filled at this
        // point; the look-ahead above has left it at -1.
        notToken = accept(Keyword::Not);
        e->secondToken = expect(Keyword::Null);
        e->args = {left};
    } else {
        return left;
    }
    e->notToken = notToken;
    e->negated = notToken >= 0;
    return e;
}

// Plus, minus and || share one level and group from the left: "a || b + c" is (a || b) + c.
Expr *Parser::parseAdditive()
{
    Expr *left = parseMultiplicative();
    for (;;) {
        const Op op = current().op;
        const Operator o = op == Op::Plus     ? Operator::Plus
                           : op == Op::Minus  ? Operator::Minus
                           : op == Op::Concat ? Operator::Concat
                                              : Operator::None;
        if (o == Operator::None)
            return left;
        const int token = m_pos++;
        left = binary(o, token, left, parseMultiplicative());
    }
}

Expr *Parser::parseMultiplicative()
{
    Expr *left = parseUnary();
    for (;;) {
        const Op op = current().op;
        if (op != Op::Star && op != Op::Slash)
            return left;
        const int token = m_pos++;
        left = binary(op == Op::Star ? Operator::Multiply : Operator::Divide, token, left, parseUnary());
    }
}

Expr *Parser::parseUnary()
{
    // A sign binds tighter than multiplication, so "-a * b" is (-a) * b. Repeated signs recurse
    // without parseExpr and count their own depth.
    if (atOp(Op::Minus) || atOp(Op::Plus)) {
        const Nesting level(*this);
        Expr *e = m_arena.expr(ExprKind::Unary, m_pos);
        e->op = atOp(Op::Minus) ? Operator::Negate : Operator::Positive;
        e->token = m_pos++;
        e->args = {parseUnary()};
        return e;
    }
    // PRIOR binds like a sign: "PRIOR id = parent_id" is (PRIOR id) = parent_id.
    if (atKeyword(Keyword::Prior)) {
        if (!m_inConnectBy)
            raiseUnsupported(m_tokens, m_pos, QStringLiteral("PRIOR outside CONNECT BY"));
        const Nesting level(*this);
        Expr *e = m_arena.expr(ExprKind::Unary, m_pos);
        e->op = Operator::Prior;
        e->token = m_pos++;
        e->args = {parseUnary()};
        return e;
    }
    return parsePrimary();
}

// Reads one operand. The cases that find nothing usable break out of the switch and end in the
// "missing expression" error at the bottom.
Expr *Parser::parsePrimary()
{
    const Token &t = current();
    switch (t.kind) {
    case TokenKind::Number:
    case TokenKind::String:
    case TokenKind::Bind: {
        Expr *e = m_arena.expr(t.kind == TokenKind::Number   ? ExprKind::Number
                               : t.kind == TokenKind::String ? ExprKind::String
                                                             : ExprKind::Bind,
                               m_pos);
        e->token = m_pos++;
        return e;
    }
    case TokenKind::Operator:
        if (t.op == Op::LParen) {
            // The subquery test must come first, since both forms open with a parenthesis and
            // parseExpr cannot read SELECT.
            if (atQueryStart()) {
                Expr *e = m_arena.expr(ExprKind::Subquery, m_pos);
                e->open = m_pos++;
                e->query = parseQuery();
                e->close = expect(Op::RParen);
                return e;
            }
            // The parentheses are kept as a node, so the grouping survives in the tree. It may
            // hold several expressions, as the row in "(a, b) IN (...)" does.
            Expr *e = m_arena.expr(ExprKind::Paren, m_pos);
            e->open = m_pos++;
            do {
                e->args.push_back(parseExpr());
            } while (accept(Op::Comma) >= 0);
            e->close = expect(Op::RParen);
            return e;
        }
        break;
    case TokenKind::Identifier:
        switch (t.keyword) {
        case Keyword::Null: {
            Expr *e = m_arena.expr(ExprKind::Null, m_pos);
            e->token = m_pos++;
            return e;
        }
        case Keyword::Case: return parseCase();
        case Keyword::Cast: return parseCast();
        case Keyword::Exists: {
            Expr *e = m_arena.expr(ExprKind::Exists, m_pos);
            e->token = m_pos++;
            if (!atQueryStart())
                fail(syntax::MissingLeftParenthesis, QStringLiteral("a subquery"));
            e->open = m_pos++;
            e->query = parseQuery();
            e->close = expect(Op::RParen);
            return e;
        }
        default: break;
        }
        // A keyword that is not reserved can still be a column or function name. Reserved ones
        // fall through to the error.
        if (atName())
            return parseNameExpression();
        break;
    case TokenKind::QuotedIdentifier: return parseNameExpression();
    case TokenKind::End: break;
    }
    fail(ora::MissingExpression, QStringLiteral("an expression"));
}

// The caller must have checked that the current token is a name. The node starts as a Column and
// changes its kind if a star or an argument list follows.
Expr *Parser::parseNameExpression()
{
    Expr *e = m_arena.expr(ExprKind::Column, m_pos);
    e->name.parts[e->name.count++] = m_pos++;
    while (atOp(Op::Dot)) {
        // For "t.*" the name parts hold the qualifier and token holds the star, which is the last
        // of the two tokens just skipped.
        if (atOp(Op::Star, 1)) {
            m_pos += 2;
            e->kind = ExprKind::Star;
            e->token = m_pos - 1;
            return e;
        }
        if (e->name.count == 3)
            fail(ora::InvalidIdentifier, QStringLiteral("a name of at most three parts"));
        ++m_pos;
        e->name.parts[e->name.count++] = expectName("a name");
    }
    // A cursor attribute such as c%NOTFOUND is stored as a second name part, and cursorAttribute
    // tells it apart from "c.notfound".
    if (atOp(Op::Percent) && e->name.count == 1) {
        ++m_pos;
        e->cursorAttribute = true;
        e->name.parts[e->name.count++] = expectName("a cursor attribute");
        return e;
    }
    if (atOp(Op::LParen)) {
        // The outer join mark "(+)" has to be ruled out before a call is assumed. All three tokens
        // are compared, so "f(+1)" is still read as a call. outerJoin holds the index of the
        // opening parenthesis.
        if (atOp(Op::Plus, 1) && atOp(Op::RParen, 2)) {
            e->outerJoin = m_pos;
            m_pos += 3;
            return e;
        }
        return parseCall(e);
    }
    return e;
}

// Turns the column node into a call in place, keeping its name and first token. For "pkg.fn(x)"
// token points at fn, the last part of the name.
Expr *Parser::parseCall(Expr *call)
{
    call->kind = ExprKind::Call;
    call->token = call->name.last();
    call->open = m_pos++;
    // Covers COUNT(*): the star becomes a single Star argument, as it could not be parsed as an
    // expression.
    if (atOp(Op::Star)) {
        Expr *star = m_arena.expr(ExprKind::Star, m_pos);
        star->token = m_pos++;
        call->args.push_back(star);
    } else if (!atOp(Op::RParen)) {
        if (atKeyword(Keyword::Distinct) || atKeyword(Keyword::Unique) || atKeyword(Keyword::All)) {
            // ALL is the default behaviour, so it leaves distinct false, but its index is kept in
            // secondToken like that of DISTINCT.
            call->distinct = !atKeyword(Keyword::All);
            call->secondToken = m_pos++;
        }
        do {
            // An arrow as the second token means that the first is a parameter name. It is tested
            // before parseExpr would read that name as a column.
            if (atOp(Op::Arrow, 1))
                raiseUnsupported(m_tokens, m_pos, QStringLiteral("named arguments (=>)"));
            call->args.push_back(parseExpr());
        } while (accept(Op::Comma) >= 0);
    }
    call->close = expect(Op::RParen);
    // OVER counts as a window only with a parenthesis behind it; otherwise it is left for the
    // caller.
    if (atKeyword(Keyword::Over) && atOp(Op::LParen, 1))
        call->over = parseWindow();
    return call;
}

ast::Window *Parser::parseWindow()
{
    Window *w = m_arena.window();
    // Both tokens are taken unchecked, because parseCall has already seen OVER and the
    // parenthesis.
    w->over = m_pos++;
    w->open = m_pos++;
    if ((w->partition = accept(Keyword::Partition)) >= 0) {
        expect(Keyword::By);
        do {
            w->partitionBy.push_back(parseExpr());
        } while (accept(Op::Comma) >= 0);
    }
    if ((w->order = accept(Keyword::Order)) >= 0) {
        expect(Keyword::By);
        // The list is allocated only when there is an ORDER BY, so w->orderBy also shows whether
        // the window is ordered.
        w->orderBy = m_arena.orderList();
        parseOrderBy(*w->orderBy);
    }
    if (atKeyword(Keyword::Rows) || m_tokens.textOf(m_pos).compare(QLatin1String("RANGE"), Qt::CaseInsensitive) == 0)
        raiseUnsupported(m_tokens, m_pos, QStringLiteral("a window frame"));
    w->close = expect(Op::RParen);
    return w;
}

Expr *Parser::parseCase()
{
    Expr *e = m_arena.expr(ExprKind::Case, m_pos);
    e->token = m_pos++;
    // "CASE x WHEN 1 ..." has an operand to compare with, while "CASE WHEN x = 1 ..." has none and
    // leaves operand at its default. The loop below then demands at least one WHEN.
    if (!atKeyword(Keyword::When))
        e->operand = parseExpr();
    do {
        WhenClause when;
        when.whenToken = expect(Keyword::When);
        when.condition = parseExpr();
        when.thenToken = expect(Keyword::Then);
        when.result = parseExpr();
        e->whens.push_back(when);
    } while (atKeyword(Keyword::When));
    if ((e->secondToken = accept(Keyword::Else)) >= 0)
        e->elseResult = parseExpr();
    // The closing token of a CASE is the word END, stored in close where other nodes keep their
    // parenthesis.
    e->close = expect(Keyword::End);
    return e;
}

Expr *Parser::parseCast()
{
    Expr *e = m_arena.expr(ExprKind::Cast, m_pos);
    e->token = m_pos++;
    e->open = expect(Op::LParen);
    e->args = {parseExpr()};
    e->secondToken = expect(Keyword::As);
    const int typeStart = expectName("a type name");
    // The type is rebuilt as normalised text: upper case, and no spaces between the sizes.
    // "number(10, 2)" becomes "NUMBER(10,2)".
    e->castType = m_tokens.textOf(typeStart).toString().toUpper();
    if (accept(Op::LParen) >= 0) {
        QString size;
        do {
            if (current().kind != TokenKind::Number)
                fail(ora::MissingExpression, QStringLiteral("a size"));
            size += (size.isEmpty() ? QString() : QStringLiteral(",")) + m_tokens.textOf(m_pos).toString();
            // Only the first size is the length: 30 for VARCHAR2(30), and 10 for NUMBER(10,2). The
            // test relies on castLength being negative until it is set, which also marks a type
            // without a size.
            if (e->castLength < 0)
                e->castLength = m_tokens.textOf(m_pos).toInt();
            ++m_pos;
        } while (accept(Op::Comma) >= 0);
        expect(Op::RParen);
        e->castType += u'(' + size + u')';
    }
    e->close = expect(Op::RParen);
    return e;
}

} // namespace zelta::sql
