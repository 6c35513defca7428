// The printer: writes the rewritten tree as SQLite text. Each token read from the source comes out with the
// blanks and comments that preceded it, so the text stays as the user wrote it (comments included)
// apart from what the passes changed; synthetic words are separated by single blanks. Unquoted
// names come out in upper case, quoted when SQLite would read them as a keyword.
#include "platform/sql/Diagnostics.h"
#include "platform/sql/Passes.h"

#include <sqlite3.h>

namespace zelta::sql {

using namespace ast;

namespace {

// Walks a rewritten statement or expression and builds its SQLite text in one string. statement(),
// query(), core() and expr() call each other down the tree and write through a few primitives:
// token() copies a source token, tokenAs() puts other text in its place, and word() writes text
// that has no token. An index below 0 stands for a token that the source did not have, and token()
// and trivia() ignore it. m_triviaDone is shared by the whole walk, so the blanks and comments
// before a token come out at most once.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#' || c == u'"' || c == u'\'' || c == u':';
}

QString quotedName(const QString &name)
{
    QString quoted = name;
    // Doubling the inner quotes keeps the name one token: A"B becomes "A""B".
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

bool isSqliteKeyword(QStringView upper)
{
    constexpr qsizetype longest = 17; // CURRENT_TIMESTAMP
    char ascii[longest];
    // A longer name cannot be a keyword. The check must come before the loop, which writes into a
    // buffer of just this size.
    if (upper.size() > longest)
        return false;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        // SQLite's keywords are plain ASCII, so a name with any other letter is not one. The test
        // also keeps the narrowing to char free of loss.
        if (upper[i].unicode() >= 128)
            return false;
        ascii[i] = char(upper[i].unicode());
    }
    // The length is passed along, so the buffer needs no closing zero.
    return sqlite3_keyword_check(ascii, int(upper.size())) != 0;
}

// An upper-case name as SQLite must see it: quoted when it is one of SQLite's keywords.
QString sqliteIdentifier(const QString &upper)
{
    return isSqliteKeyword(upper) ? quotedName(upper) : upper;
}

// An operator without a symbol gives an empty string, for which append() writes nothing.
const char *operatorSymbol(Operator op)
{
    switch (op) {
    case Operator::Or: return "OR";
    case Operator::And: return "AND";
    case Operator::Not: return "NOT";
    case Operator::Eq: return "=";
    case Operator::Ne: return "<>";
    case Operator::Lt: return "<";
    case Operator::Gt: return ">";
    case Operator::Le: return "<=";
    case Operator::Ge: return ">=";
    case Operator::Plus:
    case Operator::Positive: return "+";
    case Operator::Minus:
    case Operator::Negate: return "-";
    case Operator::Multiply: return "*";
    case Operator::Divide: return "/";
    case Operator::Concat: return "||";
    case Operator::Prior: // printed as the parent row's column, never as a symbol
    case Operator::None: break;
    }
    return "";
}

QString operatorText(Operator op)
{
    return QString::fromLatin1(operatorSymbol(op));
}

class Printer
{
public:
    explicit Printer(const TokenList &tokens) : m_tokens(tokens), m_triviaDone(std::size_t(tokens.size()), false)
    {
        // Room for the source, a quarter more and 16 characters, 1266 for a text of 1000, so that
        // added words seldom force a reallocation.
        m_out.reserve(tokens.text().size() + tokens.text().size() / 4 + 16);
    }

    // Moves the text out, so it must be the last call on a printer.
    QString take() { return std::move(m_out); }

    void statement(const Statement &s);
    void expr(const Expr *e);
    // The last token is the end marker, and its trivia is what follows the last real token.
    void trailingTrivia() { trivia(m_tokens.size() - 1); }

private:
    // Output primitives.
    void append(QStringView text);
    void appendUpper(QStringView text);
    void trivia(int token);
    void token(int token);
    void tokenAs(int token, QStringView text);
    void word(QStringView text);
    void keyword(int token, const char *fallback);
    void name(int token);
    void nameParts(const Name &n, bool asIdentifiers);
    void skipTrivia(int from, int to);

    void comma(int nextToken);
    void exprList(const std::vector<Expr *> &list);
    void query(const Query &q);
    void core(const SelectCore &c);
    void walkedFrom(const SelectCore &c);
    void walkColumn(const Expr *e);
    void fromItem(const FromItem &item);
    void orderBy(int orderToken, const std::vector<OrderItem> &items);
    void window(const Window &w);
    void dmlTarget(const Statement &s);
    void pieces(const Statement &s);

    // While a CONNECT BY condition prints: the walked table's alias, whether a PRIOR operand prints,
    // and what LEVEL means there.
    QString m_walkAlias;
    bool m_inPrior = false;
    QString m_walkLevel;

    const TokenList &m_tokens;
    // Indexed by token; set once its trivia is written or given up.
    std::vector<bool> m_triviaDone;
    QString m_out;
};

// Adds a blank only where the join would read differently: two words would merge, and a minus
// before a minus or a slash before a star would open a comment. Quotes count as word characters,
// so two string literals side by side do not fuse into one with an embedded quote.
void Printer::append(QStringView text)
{
    if (text.isEmpty())
        return;
    if (!m_out.isEmpty()) {
        const QChar last = m_out.back();
        const QChar first = text.front();
        if ((isWordCharacter(last) && isWordCharacter(first)) || (last == u'-' && first == u'-') ||
            (last == u'/' && first == u'*'))
            m_out += u' ';
    }
    m_out += text;
}

// A caller can write a token's trivia early, ahead of an added word, and print the token later
// without repeating it.
void Printer::trivia(int t)
{
    if (t < 0 || m_triviaDone[std::size_t(t)])
        return;
    m_triviaDone[std::size_t(t)] = true;
    m_out += m_tokens.triviaOf(t);
}

void Printer::token(int t)
{
    if (t < 0)
        return;
    trivia(t);
    const Token &tok = m_tokens[t];
    // Names and binds go to upper case, while literals keep theirs. Whatever spelling the lexer
    // reads as Op::Ne comes out as <>.
    if (tok.kind == TokenKind::Identifier || tok.kind == TokenKind::Bind)
        appendUpper(m_tokens.textOf(t));
    else if (tok.op == Op::Ne)
        append(u"<>");
    else
        append(m_tokens.textOf(t));
}

// Replaces a token's text but keeps its trivia, so a comment before a renamed table stays in
// place.
void Printer::tokenAs(int t, QStringView text)
{
    if (t >= 0) {
        trivia(t);
        append(text);
    } else {
        word(text);
    }
}

// Sets the text off with a blank even where append() would see no need, except at the start of the
// output and after a blank, an opening parenthesis or a dot.
void Printer::word(QStringView text)
{
    if (!m_out.isEmpty() && !m_out.back().isSpace() && m_out.back() != u'(' && m_out.back() != u'.')
        m_out += u' ';
    append(text);
}

void Printer::keyword(int t, const char *fallback)
{
    if (t >= 0)
        token(t);
    else
        word(QString::fromLatin1(fallback));
}

// The index must be a real token here, unlike in token(). A column written as key comes out as
// "KEY", since SQLite has that keyword; a name quoted in the source is copied as it stands.
void Printer::name(int t)
{
    trivia(t);
    if (m_tokens[t].kind == TokenKind::QuotedIdentifier) {
        append(m_tokens.textOf(t));
        return;
    }
    const QStringView text = m_tokens.textOf(t);
    appendUpper(text);
    // Counted back from the end because appendUpper() may have put a blank first. This holds only
    // while upper-casing yields as many characters as it reads.
    const qsizetype nameStart = m_out.size() - text.size();
    const QStringView upper = QStringView(m_out).mid(nameStart);
    if (isSqliteKeyword(upper)) {
        // toString() copies the name before truncate() cuts off the characters that the view looks
        // at.
        const QString quoted = quotedName(upper.toString());
        m_out.truncate(nameStart);
        m_out += quoted;
    }
}

// Appends `text` in upper case, one character for one.
void Printer::appendUpper(QStringView text)
{
    if (text.isEmpty())
        return;
    if (!m_out.isEmpty() && isWordCharacter(m_out.back()) && isWordCharacter(text.front()))
        m_out += u' ';
    // Goes by single QChar because QString::toUpper() can lengthen a text (the German sharp s
    // becomes SS), which would break the offset that name() computes.
    for (const QChar c : text)
        m_out += c.unicode() < 128 ? QChar(c.unicode() >= 'a' && c.unicode() <= 'z' ? c.unicode() - 32 : c.unicode())
                                   : c.toUpper();
}

// Function names pass false and are upper-cased but not quoted, so REPLACE stays bare although it
// is an SQLite keyword.
void Printer::nameParts(const Name &n, bool asIdentifiers)
{
    for (int i = 0; i < n.count; ++i) {
        if (i > 0) {
            // Gives up the blanks and comments around the dot, so a . b comes out as A.B.
            skipTrivia(n.parts[i - 1] + 1, n.parts[i]);
            m_out += u'.';
        }
        if (asIdentifiers)
            name(n.parts[i]);
        else
            token(n.parts[i]);
    }
}

// Both ends are included. Comments before these tokens are lost from the output, so it is meant
// for tokens that are replaced or printed without a gap.
void Printer::skipTrivia(int from, int to)
{
    for (int t = from; t <= to && t < m_tokens.size(); ++t)
        m_triviaDone[std::size_t(t)] = true;
}

// The comma before a list element: the one written before it, with its trivia, when there is one.
void Printer::comma(int nextToken)
{
    if (nextToken > 0 && m_tokens[nextToken - 1].op == Op::Comma)
        token(nextToken - 1);
    else
        m_out += u',';
}

void Printer::exprList(const std::vector<Expr *> &list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            comma(firstToken(list[i]));
        expr(list[i]);
    }
}

void Printer::expr(const Expr *e)
{
    switch (e->kind) {
    case ExprKind::Number:
    case ExprKind::String:
    case ExprKind::Null:
    case ExprKind::Bind:
        // Text set on a literal replaces the source token's; the trivia then comes from that token
        // or, without one, from the node's first token.
        if (e->text.isEmpty())
            token(e->token);
        else
            tokenAs(e->token >= 0 ? e->token : e->first, e->text);
        break;
    case ExprKind::Column:
        // A (+) that still stands in the tree at this point is refused at its own position.
        if (e->outerJoin >= 0)
            raiseUnsupported(m_tokens, e->outerJoin, QStringLiteral("(+) outside a WHERE condition"));
        // A bare ROWNUM left in the tree is refused too, but a quoted "ROWNUM" is an ordinary
        // column.
        if (e->name.count == 1 &&
            m_tokens.textOf(e->name.parts[0]).compare(QLatin1String("ROWNUM"), Qt::CaseInsensitive) == 0 &&
            m_tokens[e->name.parts[0]].kind == TokenKind::Identifier)
            raiseUnsupported(m_tokens, e->name.parts[0], QStringLiteral("this use of ROWNUM"));
        // Tested before the walk's columns because LEVEL in a CONNECT BY condition is computed
        // from the parent row and is not a column of the table.
        if (e->text == QLatin1String(kWalkLevel))
            tokenAs(e->first, m_walkLevel.isEmpty() ? e->text : m_walkLevel);
        else if (!m_walkAlias.isEmpty())
            walkColumn(e);
        else
            nameParts(e->name, true);
        break;
    case ExprKind::Star:
        if (e->name.count > 0) {
            nameParts(e->name, true);
            m_out += u'.';
        }
        token(e->token);
        break;
    case ExprKind::Unary:
        // The word PRIOR is dropped and only its trivia kept. The flag makes walkColumn() read the
        // operand's columns from the parent row.
        if (e->op == Operator::Prior) {
            trivia(e->token);
            m_inPrior = true;
            expr(e->args[0]);
            m_inPrior = false;
            break;
        }
        tokenAs(e->token, operatorText(e->op));
        expr(e->args[0]);
        break;
    case ExprKind::Binary:
        expr(e->args[0]);
        // While a source token is set it is what prints and e->op is not looked at, so a node that
        // is given another operator must lose its token as well.
        if (e->token >= 0)
            token(e->token);
        else
            word(operatorText(e->op));
        if (e->token < 0)
            m_out += u' ';
        expr(e->args[1]);
        break;
    case ExprKind::Between:
        expr(e->args[0]);
        // Below 0 in the positive form, which then prints no NOT.
        token(e->notToken);
        token(e->token);
        expr(e->args[1]);
        token(e->secondToken);
        expr(e->args[2]);
        break;
    case ExprKind::In:
        expr(e->args[0]);
        token(e->notToken);
        token(e->token);
        token(e->open);
        // args[0] is the tested value, so a written list starts at args[1].
        if (e->query)
            query(*e->query);
        else
            exprList(std::vector<Expr *>(e->args.begin() + 1, e->args.end()));
        token(e->close);
        break;
    case ExprKind::IsNull:
        expr(e->args[0]);
        // NOT stands after the first word here, as in IS NOT NULL, and not before it as in NOT
        // BETWEEN.
        token(e->token);
        token(e->notToken);
        token(e->secondToken);
        break;
    case ExprKind::Like:
        expr(e->args[0]);
        token(e->notToken);
        token(e->token);
        expr(e->args[1]);
        if (e->args.size() > 2) {
            token(e->secondToken);
            expr(e->args[2]);
        }
        break;
    case ExprKind::Exists:
        token(e->token);
        token(e->open);
        query(*e->query);
        token(e->close);
        break;
    case ExprKind::Call:
        // Text set on a call is its new name and takes the place of the whole dotted one, so the
        // trivia inside the old name is given up.
        if (!e->text.isEmpty()) {
            tokenAs(e->name.count > 0 ? e->name.parts[0] : e->first, e->text);
            if (e->name.count > 1)
                skipTrivia(e->name.parts[0] + 1, e->name.last());
        } else {
            nameParts(e->name, false);
        }
        // A call without parentheses in the source gets them here, as does an added one.
        if (e->open >= 0)
            token(e->open);
        else
            m_out += u'(';
        // Spelled from the flag and not copied, so the output has one of two words that SQLite
        // knows.
        if (e->secondToken >= 0)
            tokenAs(e->secondToken, e->distinct ? u"DISTINCT" : u"ALL");
        exprList(e->args);
        if (e->close >= 0)
            token(e->close);
        else
            m_out += u')';
        if (e->over)
            window(*e->over);
        break;
    case ExprKind::Case:
        // A CASE without a token of its own takes over the trivia of the node's first token.
        if (e->token >= 0)
            token(e->token);
        else
            tokenAs(e->first, u"CASE");
        if (e->operand)
            expr(e->operand);
        for (const WhenClause &when : e->whens) {
            keyword(when.whenToken, "WHEN");
            expr(when.condition);
            keyword(when.thenToken, "THEN");
            expr(when.result);
        }
        if (e->elseResult) {
            keyword(e->secondToken, "ELSE");
            expr(e->elseResult);
        }
        keyword(e->close, "END");
        break;
    case ExprKind::Cast:
        token(e->token);
        token(e->open);
        expr(e->args[0]);
        token(e->secondToken);
        word(e->castType);
        // castType stands in for the written type, which may span several tokens, as NUMBER(10, 2)
        // does; their trivia goes with them.
        skipTrivia(e->secondToken + 1, e->close - 1);
        token(e->close);
        break;
    case ExprKind::Subquery:
        token(e->open);
        // With the column A, (SELECT a FROM t) becomes (SELECT ORA_SINGLE_ROW("A") FROM (SELECT A
        // FROM T)). SQLite by itself takes the first row of a scalar subquery without complaint,
        // so the rows have to pass through a function to be counted. The inner query must yield a
        // column of that name.
        if (!e->singleRowColumn.isEmpty())
            m_out += QStringLiteral("SELECT ORA_SINGLE_ROW(%1) FROM (").arg(quotedName(e->singleRowColumn));
        query(*e->query);
        if (!e->singleRowColumn.isEmpty())
            m_out += u')';
        token(e->close);
        break;
    case ExprKind::Paren:
        if (e->open >= 0)
            token(e->open);
        else
            m_out += u'(';
        exprList(e->args);
        if (e->close >= 0)
            token(e->close);
        else
            m_out += u')';
        break;
    }
}

void Printer::window(const Window &w)
{
    token(w.over);
    token(w.open);
    if (w.partition >= 0) {
        token(w.partition);
        // BY has no field of its own; it is taken to be the token right after PARTITION.
        token(w.partition + 1);
        exprList(w.partitionBy);
    }
    if (w.orderBy)
        orderBy(w.order, *w.orderBy);
    token(w.close);
}

void Printer::orderBy(int orderToken, const std::vector<OrderItem> &items)
{
    if (items.empty())
        return;
    keyword(orderToken, "ORDER");
    // BY is the token after ORDER, or an added word when ORDER was added too.
    keyword(orderToken >= 0 ? orderToken + 1 : -1, "BY");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const OrderItem &item = items[i];
        if (i > 0)
            comma(firstToken(item.expr));
        expr(item.expr);
        token(item.direction);
        if (item.nulls >= 0) {
            token(item.nulls);
            token(item.nulls + 1);
        }
        // SQLite puts nulls first in ascending order and Oracle puts them last, so an item may
        // need its null order spelled out.
        if (!item.addedNulls.isEmpty())
            word(item.addedNulls);
    }
}

void Printer::query(const Query &q)
{
    const bool compound = q.isCompound();
    for (const QueryTerm &term : q.terms) {
        if (term.opToken >= 0) {
            // EXCEPT is SQLite's word for Oracle's MINUS.
            if (term.op == SetOperator::Minus)
                tokenAs(term.opToken, u"EXCEPT");
            else
                token(term.opToken);
            token(term.allToken);
        }
        if (term.core && compound && !term.core->limit.isEmpty()) {
            // A block of a compound query cannot take LIMIT in SQLite: it becomes an inline view.
            trivia(term.core->select);
            // The trivia of SELECT is already out, ahead of the added words; core() finds it done
            // and does not repeat it inside the parentheses.
            word(u"SELECT * FROM");
            m_out += u" (";
            core(*term.core);
            // The limit must stay inside the parentheses, where it cuts this block alone and not
            // the result of the compound query.
            word(term.core->limit);
            m_out += u')';
        } else if (term.core) {
            core(*term.core);
        } else if (!compound) {
            trivia(term.open); // a whole query in parentheses: SQLite wants none
            query(*term.nested);
            trivia(term.close);
        } else {
            trivia(term.open); // SQLite takes no parenthesized block in a compound query
            // a UNION (b MINUS c) becomes a UNION SELECT * FROM (b EXCEPT c). The inline view
            // keeps the grouping, which SQLite would otherwise replace by working from left to
            // right.
            word(u"SELECT * FROM");
            m_out += u' ';
            token(term.open);
            query(*term.nested);
            token(term.close);
        }
    }
    // Both belong to the whole query and so follow its last term, with LIMIT after ORDER BY as
    // SQLite requires.
    orderBy(q.order, q.orderBy);
    if (!q.limit.isEmpty())
        word(q.limit);
}

void Printer::core(const SelectCore &c)
{
    token(c.select);
    if (c.quantifier >= 0)
        tokenAs(c.quantifier, c.distinct ? u"DISTINCT" : u"ALL");
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const SelectItem &item = c.items[i];
        if (i > 0)
            comma(firstToken(item.expr));
        expr(item.expr);
        if (item.alias >= 0) {
            token(item.asToken);
            name(item.alias);
        } else if (!item.addedAlias.isEmpty()) {
            word(u"AS");
            // Quoted without a keyword test, so an added alias may hold characters that a plain
            // name cannot.
            word(quotedName(item.addedAlias));
        }
    }
    if (c.connectBy)
        walkedFrom(c);
    else
        token(c.from);
    // walkedFrom() has already written the one table of a hierarchical query, so the loop does not
    // run for it.
    for (std::size_t i = 0; i < c.fromItems.size() && !c.connectBy; ++i) {
        const FromItem &item = c.fromItems[i];
        if (i > 0) {
            // For an added join LEFT JOIN takes the place of the written comma, which is left
            // unprinted. The trivia before the table goes first, so a comment there stays ahead of
            // the join words.
            if (item.joinAdded) {
                trivia(item.firstToken());
                word(u"LEFT JOIN");
                m_out += u' ';
            } else if (item.join == JoinKind::Comma) {
                comma(item.firstToken());
            } else {
                for (int t : item.joinTokens)
                    token(t);
            }
        }
        fromItem(item);
        if (item.on) {
            // An added join has a condition but no ON in the source, hence the fallback word.
            keyword(item.onToken, "ON");
            expr(item.on);
        } else if (item.usingToken >= 0) {
            token(item.usingToken);
            token(item.usingOpen);
            for (std::size_t k = 0; k < item.usingColumns.size(); ++k) {
                if (k > 0)
                    comma(item.usingColumns[k]);
                name(item.usingColumns[k]);
            }
            token(item.usingClose);
        }
    }
    if (c.whereExpr) {
        token(c.where);
        expr(c.whereExpr);
    }
    if (!c.groupBy.empty()) {
        token(c.group);
        token(c.group + 1);
        exprList(c.groupBy);
    }
    if (c.havingExpr) {
        token(c.having);
        expr(c.havingExpr);
    }
}

// A hierarchical query reads its one table through a recursive walk that yields the table's rows in
// the order they are reached, each with its level:
//   W1  Only one table may follow FROM; anything else is ORA-03001.
//   W2  The roots are the rows of START WITH (every row without it); the children of a row are the rows
//       that meet CONNECT BY with PRIOR's operands read from that row:
//         FROM t a START WITH a.id = 1 CONNECT BY PRIOR a.child = a.id
//         -> FROM (WITH RECURSIVE CONNECT_BY__(ROWID__, LEVEL__, PATH__) AS (
//                SELECT A.ROWID, 1, NULL FROM T AS A WHERE A.ID = 1
//                UNION ALL SELECT A.ROWID, W__.LEVEL__ + 1, ORA_CONNECT_BY_PATH(W__.PATH__, W__.ROWID__, A.ROWID, 0)
//                FROM CONNECT_BY__ AS W__ JOIN T AS PRIOR__ ON PRIOR__.ROWID = W__.ROWID__
//                JOIN T AS A ON PRIOR__.CHILD = A.ID)
//              SELECT A.*, CONNECT_BY__.LEVEL__ FROM CONNECT_BY__ JOIN T AS A ON A.ROWID = CONNECT_BY__.ROWID__) AS A
//   W3  A row reached again below itself is a loop: ORA_CONNECT_BY_PATH raises ORA-01436, as Oracle does,
//       instead of walking for ever. PATH__ is a handle on the rows above the row (NULL for a root), which
//       the function keeps for the statement.
//   W4  WHERE filters the rows after the walk; LEVEL is the walk's level (1 for the roots).
void Printer::walkedFrom(const SelectCore &c)
{
    if (c.fromItems.size() != 1 || c.fromItems.front().subquery)
        raiseUnsupported(m_tokens, c.from, QStringLiteral("CONNECT BY over more than one table")); // W1
    const FromItem &item = c.fromItems.front();
    // The name by which the other clauses know the table. The finished walk gets the same alias at
    // the end, so those clauses need no change.
    const QString alias = sqliteIdentifier(item.exposedName(m_tokens));
    const QString table = item.sqliteName + QStringLiteral(" AS ") + alias;
    token(c.from);
    word(QStringLiteral("(WITH RECURSIVE CONNECT_BY__(ROWID__, LEVEL__, PATH__) AS (SELECT %1.ROWID, 1, NULL FROM")
             .arg(alias));
    m_out += u' ';
    fromItem(item);
    if (c.startWith) { // W2
        // START WITH turns into WHERE, keeping the trivia of START and giving up that of WITH. The
        // clauses print in the order that the walk needs, whatever their order in the source.
        tokenAs(c.start, u"WHERE");
        skipTrivia(c.start + 1, c.start + 1);
        // A row that START WITH picks is a root, so LEVEL is the constant 1 here. m_walkAlias is
        // still empty, which lets the columns print as written.
        m_walkLevel = QStringLiteral("1");
        expr(c.startWith);
    }
    word(QStringLiteral("UNION ALL SELECT %1.ROWID, W__.LEVEL__ + 1, ORA_CONNECT_BY_PATH(W__.PATH__, W__.ROWID__, "
                        "%1.ROWID, 0) FROM CONNECT_BY__ AS W__ JOIN %2 AS PRIOR__ ON PRIOR__.ROWID = W__.ROWID__ "
                        "JOIN %3")
             .arg(alias, item.sqliteName, table)); // W3
    tokenAs(c.connect, u"ON");
    skipTrivia(c.connect + 1, c.connect + 1);
    // Set only now because it sends columns through walkColumn(), which START WITH must not use.
    m_walkAlias = alias;
    // The row under test lies one level below W__. With CONNECT BY LEVEL <= 3, a parent at level 2
    // gives 3 <= 3 and its child is taken; a parent at level 3 gives 4 <= 3 and the walk ends
    // there.
    m_walkLevel = QStringLiteral("(W__.LEVEL__ + 1)");
    expr(c.connectBy);
    // The clauses that print after this read the finished walk, so columns must come out as
    // written again and LEVEL as its own text.
    m_walkAlias.clear();
    m_walkLevel.clear(); // W4
    word(QStringLiteral(") SELECT %1.*, CONNECT_BY__.LEVEL__ FROM CONNECT_BY__ JOIN %2 ON %1.ROWID = "
                        "CONNECT_BY__.ROWID__) AS %1")
             .arg(alias, table));
}

// A column of a CONNECT BY condition: the parent's under PRIOR, else the child's. Columns of other
// tables (an enclosing query's) print as written.
void Printer::walkColumn(const Expr *e)
{
    // A column without a qualifier counts as the walked table's. The alias may be stored with
    // quotes, when it is an SQLite keyword, so they are removed for the comparison.
    const bool qualified = e->name.count == 2;
    if (e->name.count > 2 ||
        (qualified && m_tokens.textOf(e->name.parts[0]).toString().toUpper() != QString(m_walkAlias).remove(u'"'))) {
        nameParts(e->name, true);
        return;
    }
    // With the alias A, PRIOR a.child comes out as PRIOR__.CHILD and a.id as A.ID. The written
    // qualifier is dropped, but the trivia before it is kept.
    trivia(e->name.parts[0]);
    skipTrivia(e->name.parts[0] + 1, e->name.last());
    append(m_inPrior ? QStringLiteral("PRIOR__.") : m_walkAlias + u'.');
    name(e->name.last());
}

void Printer::fromItem(const FromItem &item)
{
    if (item.subquery) {
        token(item.open);
        query(*item.subquery);
        token(item.close);
    } else {
        // sqliteName stands for the whole written name, including any schema, so the tokens after
        // its first part are not printed.
        tokenAs(item.table.parts[0], item.sqliteName);
        skipTrivia(item.table.parts[0] + 1, item.table.last());
    }
    if (item.alias >= 0) {
        token(item.asToken);
        name(item.alias);
    } else if (!item.addedAlias.isEmpty()) {
        word(u"AS");
        word(sqliteIdentifier(item.addedAlias));
    }
}

// SQLite wants AS before the alias of an UPDATE or DELETE target: UPDATE t x SET ... becomes
// UPDATE T AS X SET ... when addAsKeyword is set. If that flag is set and no alias was written,
// addedAlias must hold a name, or AS would stand alone.
void Printer::dmlTarget(const Statement &s)
{
    const FromItem &target = s.target;
    tokenAs(target.table.parts[0], target.sqliteName);
    skipTrivia(target.table.parts[0] + 1, target.table.last());
    if (target.asToken >= 0)
        token(target.asToken);
    else if (s.addAsKeyword)
        word(u"AS");
    if (target.alias >= 0)
        name(target.alias);
    else if (s.addAsKeyword)
        word(sqliteIdentifier(target.addedAlias));
}

void Printer::pieces(const Statement &s)
{
    for (const Piece &piece : s.pieces) {
        switch (piece.kind) {
        case Piece::Kind::Tokens:
            // The range includes its last token.
            for (int t = piece.from; t <= piece.to; ++t)
                token(t);
            break;
        case Piece::Kind::ObjectName:
            tokenAs(piece.from, piece.text);
            skipTrivia(piece.from + 1, piece.to);
            break;
        case Piece::Kind::Expression: expr(piece.expr); break;
        // Written raw, without the blank that append() or word() might add, so the text must bring
        // its own spacing.
        case Piece::Kind::Text: m_out += piece.text; break;
        }
    }
}

void Printer::statement(const Statement &s)
{
    // Pieces come ahead of the main clauses. For the kinds without a case of their own below, only
    // a query, a WHERE and the last trivia can follow them.
    pieces(s);
    switch (s.kind) {
    case StatementKind::Insert:
        token(s.keyword);
        token(s.into);
        dmlTarget(s);
        if (s.columnsOpen >= 0) {
            token(s.columnsOpen);
            for (std::size_t i = 0; i < s.insertColumns.size(); ++i) {
                if (i > 0)
                    comma(s.insertColumns[i]);
                name(s.insertColumns[i]);
            }
            token(s.columnsClose);
        }
        if (s.values >= 0) {
            token(s.values);
            token(s.valuesOpen);
            exprList(s.insertValues);
            token(s.valuesClose);
        } else if (s.unwrapQuery) {
            // The parentheses around the query are dropped, but the comments before them are kept.
            trivia(s.queryOpen);
            query(*s.query);
            trivia(s.queryClose);
        } else {
            token(s.queryOpen);
            query(*s.query);
            token(s.queryClose);
        }
        break;
    case StatementKind::Update:
        token(s.keyword);
        dmlTarget(s);
        token(s.set);
        for (std::size_t i = 0; i < s.setClauses.size(); ++i) {
            const SetClause &clause = s.setClauses[i];
            // In SET x = 1, (a, b) = (SELECT ...) the comma stands before the parenthesis and not
            // before the column a, so comma() must look from there.
            if (i > 0)
                comma(clause.open >= 0 ? clause.open : firstToken(clause.targets.front()));
            token(clause.open);
            exprList(clause.targets);
            token(clause.close);
            token(clause.eq);
            expr(clause.value);
        }
        break;
    case StatementKind::Delete:
        token(s.keyword);
        // Oracle accepts DELETE t, but SQLite needs FROM. When the word was written, s.into holds
        // its token.
        if (s.addFromKeyword)
            word(u"FROM");
        else
            token(s.into);
        dmlTarget(s);
        break;
    default:
        if (s.query)
            query(*s.query);
        break;
    }
    if (s.whereExpr) {
        token(s.where);
        expr(s.whereExpr);
    }
    // Writes only the blanks and comments before the semicolon, not the semicolon itself.
    trivia(s.semicolon);
}

} // namespace

QString printStatement(const Statement &statement, const TokenList &tokens)
{
    Printer printer(tokens);
    printer.statement(statement);
    // Comes after the statement so that a comment at the very end of the source is kept.
    printer.trailingTrivia();
    return printer.take();
}

QString printExpression(const Expr *expr, const TokenList &tokens)
{
    // A new printer has no trivia marked as done, so the text begins with the blanks and comments
    // before the expression's first token. What follows the expression in the source is left out.
    Printer printer(tokens);
    printer.expr(expr);
    return printer.take();
}

} // namespace zelta::sql
