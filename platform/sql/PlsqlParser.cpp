// The block grammar, over the same tokens as SQL:
//   block      := [DECLARE declaration...] BEGIN statement... END [name] ;
//   declaration:= name type [(:= | DEFAULT) expression] ;
//   statement  := INSERT/UPDATE/DELETE ... ;          (kept as text, up to the ";")
//               | name[.name[.name]] [( argument, ... )] ;   (procedure call)
//               | name := expression ;
//               | FOR record IN ( select ) LOOP statement... END LOOP ;
//               | IF condition THEN statement... {ELSIF condition THEN statement...} [ELSE statement...] END IF ;
//               | BEGIN statement... END ;  | COMMIT ; | ROLLBACK ; | NULL ;
// Anything else (EXCEPTION handlers, other loops, EXECUTE IMMEDIATE, SELECT INTO ...) is rejected by name.
#include "platform/sql/PlsqlParser.h"

#include "platform/sql/Diagnostics.h"

namespace zelta::sql {

using namespace plsql;

namespace {

// Builds the tree of one anonymous block by recursive descent over the tokens, with a single
// cursor, m_pos. parseBody() and parseStatement() call each other for nested bodies, and m_depth
// bounds that recursion. SQL, conditions and arguments are not analysed: the scan methods find
// where they end, and textOf() cuts the source between those tokens. A parse method leaves the
// cursor after what it read, while parseBody() and the scans stop on the closing token, which the
// caller checks. An error leaves by exception, so no partial tree is returned.
class BlockParser
{
public:
    explicit BlockParser(const TokenList &tokens) : m_tokens(tokens) {}

    std::shared_ptr<AnonymousBlock> parse()
    {
        auto block = std::make_shared<AnonymousBlock>();
        if (accept(Keyword::Declare))
            parseDeclarations(block->declarations);
        expect(Keyword::Begin, "BEGIN");
        block->body = parseBody();
        expectEndOfBlock();
        // Only the end marker may follow the block, so a second block or a stray word after the
        // last semicolon is an error and is not dropped silently.
        if (current().kind != TokenKind::End)
            fail("end of text");
        return block;
    }

private:
    // Has no bounds check: it relies on the token list closing with a TokenKind::End token, which
    // the scans and expectations do not step past.
    const Token &current() const { return m_tokens[m_pos]; }
    bool at(Keyword k, int ahead = 0) const
    {
        // The kind is tested with the keyword, so a quoted name spelled like a keyword does not
        // match. A position past the list is simply no match.
        const int i = m_pos + ahead;
        return i < m_tokens.size() && m_tokens[i].kind == TokenKind::Identifier && m_tokens[i].keyword == k;
    }
    bool atWord(const char *word) const
    {
        return current().kind == TokenKind::Identifier &&
               m_tokens.textOf(m_pos).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool accept(Keyword k)
    {
        if (!at(k))
            return false;
        ++m_pos;
        return true;
    }
    void expect(Keyword k, const char *what)
    {
        if (!accept(k))
            fail(what);
    }
    void expectSemicolon()
    {
        if (current().op != Op::Semicolon)
            fail("\";\"");
        ++m_pos;
    }
    [[noreturn]] void fail(const char *expected) const
    {
        // Reports the token under the cursor, so a caller must fail before it moves past the
        // offending one.
        const QString found = current().kind == TokenKind::End ? QStringLiteral("end of text")
                                                               : QStringLiteral("\"%1\"").arg(m_tokens.textOf(m_pos));
        raiseAt(m_tokens, current().start, ora::IdentifierNotDeclared,
                QStringLiteral("PLS-00103: encountered %1 when expecting %2").arg(found, QLatin1String(expected)));
    }
    [[noreturn]] void unsupported(const QString &construct) const { raiseUnsupported(m_tokens, m_pos, construct); }

    // The Oracle text of tokens [from, to).
    QString textOf(int from, int to) const
    {
        if (to <= from)
            return QString();
        // Blanks and comments between the tokens survive, those around them do not. With a first
        // token at offset 10 and a last one at 14 of length 5, the end is 19 and the slice has 9
        // characters.
        const int start = m_tokens[from].start;
        const int end = m_tokens[to - 1].start + m_tokens[to - 1].length;
        return m_tokens.text().mid(start, end - start);
    }

    QString upperName(int token) const { return m_tokens.textOf(token).toString().toUpper(); }

    // Advances to the first token at parenthesis and CASE depth 0 for which `stop` holds.
    template<typename Stop> int scanTo(Stop stop, const char *expected)
    {
        int depth = 0;
        for (;; ++m_pos) {
            const Token &t = current();
            if (t.kind == TokenKind::End)
                fail(expected);
            // Tested before the depth changes and before the semicolon check, so a caller can stop
            // on a closing parenthesis or on a semicolon itself.
            if (depth == 0 && stop(m_pos))
                return m_pos;
            // CASE ... END counts like a pair of parentheses. In IF CASE WHEN x THEN 1 END = 1
            // THEN, the first THEN is met at depth 1 and passed over; the second, at depth 0, ends
            // the condition.
            if (t.op == Op::LParen || t.keyword == Keyword::Case)
                ++depth;
            else if ((t.op == Op::RParen || t.keyword == Keyword::End) && depth > 0)
                --depth;
            else if (t.op == Op::Semicolon && depth == 0)
                fail(expected);
        }
    }
    // Leaves the cursor on the semicolon that ends the statement or expression. A surplus closing
    // parenthesis takes the depth below 0; the scan still ends at the semicolon and the
    // parenthesis stays in the text.
    int scanToSemicolon()
    {
        int depth = 0;
        for (;; ++m_pos) {
            const Token &t = current();
            if (t.kind == TokenKind::End)
                fail("\";\"");
            if (t.op == Op::LParen)
                ++depth;
            else if (t.op == Op::RParen)
                --depth;
            else if (t.op == Op::Semicolon && depth <= 0)
                return m_pos;
        }
    }

    void parseDeclarations(std::vector<Declaration> &declarations)
    {
        while (!at(Keyword::Begin)) {
            // A keyword that is not reserved may still name a variable.
            if (current().kind != TokenKind::Identifier ||
                (current().keyword != Keyword::None && isReserved(current().keyword)))
                fail("a declaration or BEGIN");
            Declaration d;
            d.name = upperName(m_pos++);
            if (atWord("CURSOR") || atWord("EXCEPTION") || atWord("CONSTANT"))
                unsupported(QStringLiteral("the declaration %1").arg(m_tokens.textOf(m_pos).toString().toUpper()));
            const int typeStart = m_pos;
            // For V VARCHAR2(10) := 'x'; the scan stops at the :=, which leaves VARCHAR2(10) as
            // the type and 'x' as the default.
            const int typeEnd = scanTo(
                [this](int i) {
                    return m_tokens[i].op == Op::Assign || m_tokens[i].op == Op::Semicolon ||
                           m_tokens[i].keyword == Keyword::Default;
                },
                "\";\"");
            if (typeEnd == typeStart)
                fail("a type");
            d.type = textOf(typeStart, typeEnd);
            if (d.type.contains(u'%'))
                unsupported(QStringLiteral("%TYPE and %ROWTYPE"));
            // The scan stopped on a semicolon, := or DEFAULT, so anything but the semicolon
            // introduces a default.
            if (current().op != Op::Semicolon) {
                ++m_pos;
                // Saved first because scanToSemicolon() moves m_pos, and C++ does not fix the
                // order in which the arguments of a call are evaluated.
                const int from = m_pos;
                d.defaultExpression = textOf(from, scanToSemicolon());
            }
            expectSemicolon();
            declarations.push_back(d);
        }
    }

    // These words can end a body in one setting or another; the caller checks for the right one.
    // An ELSE inside a plain BEGIN stops the body here and then fails for want of END.
    bool atBodyEnd() const
    {
        return at(Keyword::End) || at(Keyword::Else) || at(Keyword::Elsif) || at(Keyword::Exception) ||
               current().kind == TokenKind::End;
    }

    Body parseBody()
    {
        if (++m_depth > kMaxNesting) // nested BEGIN, IF and FOR bodies
            raiseTooDeep(m_tokens, m_pos);
        Body body;
        while (!atBodyEnd())
            body.push_back(parseStatement());
        if (at(Keyword::Exception))
            unsupported(QStringLiteral("EXCEPTION handlers"));
        // A body needs at least one statement, if only NULL; so an empty elseBody in the tree can
        // only mean that there was no ELSE.
        if (body.empty())
            fail("a statement");
        // Balances the increment on the normal path. An exception ends the whole parse, so the
        // count no longer matters then.
        --m_depth;
        return body;
    }

    void expectEndOfBlock()
    {
        expect(Keyword::End, "END");
        // The optional name after END is skipped without being compared with anything.
        if (current().kind == TokenKind::Identifier && current().keyword == Keyword::None)
            ++m_pos; // END label
        expectSemicolon();
    }

    Statement parseStatement()
    {
        Statement s;
        s.position = current().start;
        const int start = m_pos;
        const Token &t = current();
        // t refers to the token and not to the cursor, so it still names the statement's first
        // word after m_pos moves. The cases that call unsupported() need no break, because it does
        // not return.
        switch (t.keyword) {
        case Keyword::Insert:
        case Keyword::Update:
        case Keyword::Delete:
            s.kind = Statement::Kind::Sql;
            // textOf() leaves out its end token, so the kept text has no closing semicolon.
            s.sql.oracleText = textOf(start, scanToSemicolon());
            expectSemicolon();
            return s;
        case Keyword::Select: unsupported(QStringLiteral("SELECT INTO"));
        case Keyword::Merge: unsupported(QStringLiteral("MERGE"));
        case Keyword::Declare: unsupported(QStringLiteral("a nested DECLARE block"));
        case Keyword::Begin: {
            ++m_pos;
            s.kind = Statement::Kind::Block;
            s.block = std::make_shared<plsql::Block>();
            s.block->body = parseBody();
            expectEndOfBlock();
            return s;
        }
        case Keyword::If: return parseIf(s);
        case Keyword::For: return parseFor(s);
        case Keyword::Commit:
        case Keyword::Rollback:
            s.kind = t.keyword == Keyword::Commit ? Statement::Kind::Commit : Statement::Kind::Rollback;
            ++m_pos;
            // COMMIT WORK and COMMIT mean the same, so the optional word leaves no trace in the
            // tree.
            accept(Keyword::Work);
            expectSemicolon();
            return s;
        case Keyword::Null:
            s.kind = Statement::Kind::Null;
            ++m_pos;
            expectSemicolon();
            return s;
        case Keyword::Loop: unsupported(QStringLiteral("LOOP"));
        default: break;
        }
        // Without this list a statement such as RAISE; would pass for a procedure call without
        // parentheses.
        static const char *const rejected[] = {"WHILE",   "EXIT", "RAISE", "RETURN", "GOTO",
                                               "EXECUTE", "OPEN", "FETCH", "CLOSE",  "CASE"};
        for (const char *word : rejected) {
            if (atWord(word))
                unsupported(QString::fromLatin1(word));
        }
        if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier)
            fail("a statement");
        return parseCallOrAssignment(s);
    }

    // Both forms begin with a name, so the whole dotted name is read first and the next token
    // decides: := makes an assignment, anything else is read as a call.
    Statement parseCallOrAssignment(Statement &s)
    {
        QString name = upperName(m_pos++);
        while (current().op == Op::Dot) {
            ++m_pos;
            if (current().kind != TokenKind::Identifier && current().kind != TokenKind::QuotedIdentifier)
                fail("a name");
            name += u'.' + upperName(m_pos++);
        }
        if (current().op == Op::Assign) {
            ++m_pos;
            s.kind = Statement::Kind::Assignment;
            s.assignment.variable = name;
            const int from = m_pos;
            s.assignment.expression = textOf(from, scanToSemicolon());
            if (s.assignment.expression.isEmpty())
                fail("an expression");
            expectSemicolon();
            return s;
        }
        s.kind = Statement::Kind::Call;
        s.call.name = name;
        if (current().op == Op::LParen) {
            ++m_pos;
            // PROC() and PROC both give an empty argument list. In PROC(F(a, b), c) the comma
            // inside F is at depth 1, so the arguments are F(a, b) and c.
            if (current().op != Op::RParen) {
                for (;;) {
                    const int from = m_pos;
                    const int end = scanTo(
                        [this](int i) { return m_tokens[i].op == Op::Comma || m_tokens[i].op == Op::RParen; }, "\")\"");
                    // An empty span comes from two commas in a row or from a comma right before
                    // the closing parenthesis.
                    if (end == from)
                        fail("an argument");
                    s.call.arguments.push_back(textOf(from, end));
                    if (current().op == Op::RParen)
                        break;
                    ++m_pos;
                }
            }
            ++m_pos;
        }
        expectSemicolon();
        return s;
    }

    // IF a THEN x; ELSIF b THEN y; ELSE z; END IF; gives two branches and an elseBody of one
    // statement. The loop goes round only when a body ended at ELSIF, so an ELSIF after the ELSE
    // fails where END is expected.
    Statement parseIf(Statement &s)
    {
        s.kind = Statement::Kind::If;
        s.ifStatement = std::make_shared<If>();
        do {
            ++m_pos; // IF or ELSIF
            If::Branch branch;
            const int from = m_pos;
            const int then = scanTo([this](int i) { return m_tokens[i].keyword == Keyword::Then; }, "THEN");
            if (then == from)
                fail("a condition");
            branch.condition = textOf(from, then);
            ++m_pos;
            branch.body = parseBody();
            s.ifStatement->branches.push_back(std::move(branch));
        } while (at(Keyword::Elsif));
        if (accept(Keyword::Else))
            s.ifStatement->elseBody = parseBody();
        expect(Keyword::End, "END IF");
        expect(Keyword::If, "IF");
        expectSemicolon();
        return s;
    }

    Statement parseFor(Statement &s)
    {
        ++m_pos;
        s.kind = Statement::Kind::ForLoop;
        s.forLoop = std::make_shared<ForLoop>();
        if (current().kind != TokenKind::Identifier)
            fail("a record name");
        s.forLoop->variable = upperName(m_pos++);
        expect(Keyword::In, "IN");
        // FOR i IN 1..3 has no parenthesis after IN and is rejected here.
        if (current().op != Op::LParen)
            unsupported(QStringLiteral("a FOR loop over a range or a named cursor"));
        ++m_pos;
        const int from = m_pos;
        if (!at(Keyword::Select))
            fail("SELECT");
        // The opening parenthesis is already behind the cursor, so its partner is the first
        // closing one at depth 0; those of subqueries are passed over in pairs.
        const int close = scanTo([this](int i) { return m_tokens[i].op == Op::RParen; }, "\")\"");
        s.forLoop->selectText = textOf(from, close);
        ++m_pos;
        expect(Keyword::Loop, "LOOP");
        s.forLoop->body = parseBody();
        expect(Keyword::End, "END LOOP");
        expect(Keyword::Loop, "LOOP");
        expectSemicolon();
        return s;
    }

    // Held by reference, so the caller's list must outlive the parser.
    const TokenList &m_tokens;
    int m_pos = 0;
    int m_depth = 0; // bodies open
};

} // namespace

std::shared_ptr<const AnonymousBlock> parseBlock(const TokenList &tokens)
{
    return BlockParser(tokens).parse();
}

} // namespace zelta::sql
