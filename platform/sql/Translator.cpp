// The translator: lexer, parser, the rewrite passes in order, printer.
#include "platform/sql/Translator.h"

#include "platform/sql/Parser.h"
#include "platform/sql/Passes.h"
#include "platform/sql/PlsqlParser.h"

#include <algorithm>

namespace zelta::sql {

namespace {

// Sorts the recorded pairs by their first member and keeps each name once, at its lowest key: (7,
// B), (2, A), (9, A) give A, B. The sort is stable and reorders context.binds itself, so the
// passes may record binds in whatever order they meet them.
QStringList bindNames(PassContext &context)
{
    std::stable_sort(context.binds.begin(), context.binds.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList names;
    for (const auto &bind : context.binds) {
        if (!names.contains(bind.second))
            names.push_back(bind.second);
    }
    return names;
}

// The binds a block's caller must supply: every :NAME of its text.
QStringList blockBinds(const TokenList &tokens)
{
    QStringList names;
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Bind)
            continue;
        // The colon is dropped and the case folded before the duplicate test, so :id and :ID are
        // one bind.
        const QString name = tokens.textOf(i).mid(1).toString().toUpper();
        if (!names.contains(name))
            names.push_back(name);
    }
    return names;
}

// The type each bind meets in the statement, in the order of `names`.
QList<TypeHint> bindTypes(const PassContext &context, const QStringList &names)
{
    QList<TypeHint> types;
    types.reserve(names.size());
    // A name without a recorded type still gets an entry, which keeps this list parallel to
    // `names`.
    for (const QString &name : names)
        types.push_back(context.bindTypes.value(name, TypeHint::Unknown));
    return types;
}

// The order matters. Names are resolved before anything asks for a type, and rewriteExpressions
// sets widths that describeResult reads later. inferType caches its answer in the node, so a pass
// moved ahead of the one that supplies its types can leave a stale answer behind.
void runPasses(ast::Statement &s, PassContext &context)
{
    checkNesting(s, context);
    resolveNames(s, context);
    rewriteOuterJoins(s, context);
    rewriteRownum(s, context);
    rewriteExpressions(s, context);
    rewriteDateArithmetic(s, context);
    rewriteConversions(s, context);
    rewriteOrdering(s, context);
    rewriteDml(s, context);
    nameResultColumns(s, context);
}

} // namespace

Translation translate(const QString &oracleText, const Catalog &catalog, const TranslateOptions &options)
{
    TokenList tokens(oracleText);
    ast::Arena arena;
    ast::Statement s = Parser(tokens, arena).parseStatement();
    Translation t;
    t.kind = s.kind;
    // The kinds that return from this switch get no SQLite text and skip the passes.
    switch (s.kind) {
    case StatementKind::Block:
        t.block = parseBlock(tokens);
        // bindTypes stays empty for a block, so one type per bind holds only for statements that
        // go through the passes.
        t.binds = blockBinds(tokens);
        return t;
    case StatementKind::CreateSequence: t.sequence = s.sequence; return t;
    case StatementKind::DropObject:
        if (!s.sequence.name.isEmpty()) { // DROP SEQUENCE: for the session's sequence registry
            t.sequence = s.sequence;
            return t;
        }
        break;
    case StatementKind::SetRole:
        t.role = s.role;
        t.rolePassword = s.rolePassword;
        return t;
    case StatementKind::Commit:
    case StatementKind::Rollback:
    case StatementKind::Empty: return t;
    default: break;
    }
    PassContext context{tokens, arena, catalog, options, {}, {}, {}};
    runPasses(s, context);
    t.sqliteText = printStatement(s, tokens);
    // Must follow the passes, which fill the context, and precede bindTypes, which takes its order
    // from these names.
    t.binds = bindNames(context);
    t.bindTypes = bindTypes(context, t.binds);
    if (s.kind == StatementKind::Select)
        describeResult(s, context, t);
    return t;
}

Translation translateExpression(const QString &oracleExpression, const Catalog &catalog,
                                const TranslateOptions &options)
{
    TokenList tokens(oracleExpression);
    ast::Arena arena;
    ast::Statement s;
    s.kind = StatementKind::Select;
    // The expression is wrapped as a two-piece SELECT, so the same passes and printer serve it;
    // the tree walk reaches it through the statement's pieces.
    ast::Piece select;
    select.kind = ast::Piece::Kind::Text;
    select.text = QStringLiteral("SELECT ");
    ast::Piece expression;
    expression.kind = ast::Piece::Kind::Expression;
    expression.expr = Parser(tokens, arena).parseStandaloneExpression();
    s.pieces = {select, expression};
    PassContext context{tokens, arena, catalog, options, {}, {}, {}};
    runPasses(s, context);
    Translation t;
    t.kind = StatementKind::Select;
    t.sqliteText = printStatement(s, tokens);
    t.binds = bindNames(context);
    t.bindTypes = bindTypes(context, t.binds);
    // Read from s.pieces, not from the local `expression`: the statement holds a copy, and a pass
    // may have replaced the node there.
    t.resultTypes = {inferType(s.pieces[1].expr)};
    t.resultSizes = {inferWidth(s.pieces[1].expr)};
    return t;
}

QStringList splitScript(const QString &script)
{
    QStringList statements;
    QString current;
    // Runs at each separator and once at the end, so the last statement needs no "/". "A", "/", a
    // blank line, "/", "B" give A and B.
    const auto flush = [&] {
        const QString trimmed = current.trimmed();
        if (!trimmed.isEmpty())
            statements.push_back(trimmed);
        current.clear();
    };
    for (const QStringView line : QStringView(script).split(u'\n')) {
        if (line.trimmed() == u"/") {
            flush();
            continue;
        }
        current += line;
        // The split removed the line break; without it a "--" comment would swallow the next line.
        current += u'\n';
    }
    flush();
    return statements;
}

} // namespace zelta::sql
