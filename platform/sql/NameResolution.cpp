// Pass: names. Every schema lives in one SQLite database, so qualified names change; this pass
// decides what each name of the statement is and how SQLite must spell it.
//
//   R1  A table `schema.table` becomes its SQLite name from the catalog; without an alias it gets
//       its own name as alias, so that the table name still qualifies columns:
//         FROM zelta_ven.ordem_venda            -> FROM ZELTA_VEN__ORDEM_VENDA AS ORDEM_VENDA
//       An unknown table is ORA-00942.
//   R2  `schema.table.column` names the column of a FROM table without alias: -> TABLE.COLUMN.
//   R3  `[schema.]seq.NEXTVAL` / `CURRVAL` -> ORA_NEXTVAL('SCHEMA.SEQ') / ORA_CURRVAL(...);
//       an unknown sequence is ORA-02289. Several NEXTVAL of one sequence in a statement give one
//       value per row, as in Oracle: each is numbered, ORA_NEXTVAL('SCHEMA.SEQ', 1), (..., 2), and
//       the sequence moves on when a number comes again (a new row).
//   R4  A package or schema function known to the catalog, with or without parentheses:
//         zelta.pkg_zelta.get_empresa       -> ZELTA__PKG_ZELTA__GET_EMPRESA()
//         zelta.permissao_empresa(x)        -> ZELTA__PERMISSAO_EMPRESA(X)
//       An unknown dotted call, or an unknown function, is ORA-00904 naming it. The call has the
//       function's declared result type (a NUMBER, a DATE, text).
//   R5  Built-in functions are checked for their number of arguments (ORA-00909).
//   R6  SYSDATE -> ORA_SYSDATE(), USER -> ORA_USER(). ROWID is rejected, and so is LEVEL outside a
//       block with CONNECT BY; there it is the walk's level column (the printer spells it).
//   R7  Binds are named in upper case: :Situacao -> :SITUACAO.
//   R8  PL/SQL names in scope: a record's column REG.COL -> :REG__COL, a variable V -> :V,
//       SQL%FOUND / SQL%NOTFOUND / SQL%ROWCOUNT -> :SQL__FOUND / :SQL__NOTFOUND / :SQL__ROWCOUNT.
//       A column of the statement's tables wins over a variable of the same name, as in Oracle.
//   R9  A qualifier that names no table, alias, record, package or sequence is ORA-00904.
//   R10 A quoted column name matches only its exact case: "Nome" is no column NOME (ORA-00904),
//       though SQLite would match it.
//   R11 In a trigger's statement NEW.COL and OLD.COL stay as they are, and the DML target gets no
//       alias (R1), which SQLite refuses there:
//         UPDATE zelta_mat.ordem_compra SET ... WHERE ano = NEW.ano -> UPDATE ZELTA_MAT__ORDEM_COMPRA SET ...
//   R12 The keys of CREATE INDEX resolve against the index's table, so that an expression key is typed
//       as the same expression is in a query (TRUNC of a DATE column is a date):
//         CREATE INDEX ... ON zelta_fin.t (NVL(d1, TRUNC(d2))) -> ... ON ZELTA_FIN__T (ORA_NVL(D1, ORA_TRUNC(D2)))
#include "platform/sql/BuiltinFunctions.h"
#include "platform/sql/Diagnostics.h"
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

#include <algorithm>

namespace zelta::sql {

using namespace ast;

namespace {

class NameResolver : public TreeWalker
{
public:
    explicit NameResolver(PassContext &context) : m_context(context), m_tokens(context.tokens) {}

    // R12: the keys of an index name the columns of its table.
    void walkIndex(Statement &s)
    {
        resolveTable(s.target, false);
        m_scopes.push_back({&s.target});
        walkStatement(s);
        m_scopes.pop_back();
    }

    // R3: numbers the NEXTVAL of sequences that the statement reads more than once.
    void numberNextvals()
    {
        for (const std::vector<Expr *> &calls : std::as_const(m_nextvals)) {
            if (calls.size() < 2)
                continue;
            for (std::size_t i = 0; i < calls.size(); ++i) {
                Expr *occurrence = m_context.arena.expr(ExprKind::Number);
                occurrence->text = QString::number(i + 1);
                calls[i]->args.push_back(occurrence);
            }
        }
    }

protected:
    Walk enterSelect(SelectCore &core) override
    {
        m_cores.push_back(&core);
        std::vector<FromItem *> scope;
        for (FromItem &item : core.fromItems) {
            if (!item.subquery)
                resolveTable(item, true);
            scope.push_back(&item);
        }
        m_scopes.push_back(std::move(scope));
        return Walk::Continue;
    }

    void leaveSelect(SelectCore &) override
    {
        m_scopes.pop_back();
        m_cores.pop_back();
    }

    void enterDml(Statement &s) override
    {
        resolveTable(s.target, s.kind != StatementKind::Insert && m_context.options.triggerRows.isEmpty()); // R1, R11
        m_scopes.push_back({&s.target});
        PassContext::Column column;
        for (int token : s.insertColumns) {
            if (m_tokens[token].kind == TokenKind::QuotedIdentifier && !columnOf(s.target, key(token), column) &&
                hasColumnInOtherCase(s.target, key(token)))
                raiseAt(m_tokens, m_tokens[token].start, ora::InvalidIdentifier,
                        QStringLiteral("\"%1\": invalid identifier").arg(key(token))); // R10
        }
    }

    void leaveDml(Statement &) override { m_scopes.pop_back(); }

    Walk enterExpr(Expr *&e) override
    {
        switch (e->kind) {
        case ExprKind::Column: resolveColumn(e); return Walk::Prune;
        case ExprKind::Star: resolveStar(e); return Walk::Prune;
        case ExprKind::Bind: {
            const QString name = m_tokens.textOf(e->token).mid(1).toString().toUpper(); // R7
            e->text = u':' + name;
            m_context.addBind(e->token, name);
            return Walk::Prune;
        }
        case ExprKind::Call: resolveCall(e); return Walk::Continue;
        default: return Walk::Continue;
        }
    }

private:
    QString key(int token) const { return m_context.nameKey(token); }
    QString dotted(const Name &name) const
    {
        QString result;
        for (int i = 0; i < name.count; ++i)
            result += (i ? QStringLiteral(".") : QString()) + key(name.parts[i]);
        return result;
    }
    bool isUnquoted(int token, const char *word) const
    {
        return m_tokens[token].kind == TokenKind::Identifier &&
               m_tokens.textOf(token).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    [[noreturn]] void invalidIdentifier(const Expr *e, const QString &name) const
    {
        raiseAt(m_tokens, m_tokens[e->first].start, ora::InvalidIdentifier,
                QStringLiteral("\"%1\": invalid identifier").arg(name));
    }

    void resolveTable(FromItem &item, bool aliasWhenRenamed) // R1
    {
        const Name &n = item.table;
        item.schema = n.count == 2 ? key(n.parts[0]) : QString();
        item.tableName = key(n.last());
        item.sqliteName = m_context.catalog.resolveTable(item.schema, item.tableName);
        if (item.sqliteName.isEmpty()) {
            raiseAt(m_tokens, m_tokens[n.parts[0]].start, ora::TableNotFound,
                    QStringLiteral("table or view does not exist: %1").arg(dotted(n)));
        }
        if (aliasWhenRenamed && item.alias < 0 && item.sqliteName != item.tableName)
            item.addedAlias = item.tableName;
    }

    // The innermost FROM item whose alias (or table name, without alias) is `qualifier`.
    FromItem *findQualifier(const QString &qualifier) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            for (FromItem *item : *scope) {
                if (item->exposedName(m_tokens) == qualifier)
                    return item;
            }
        }
        return nullptr;
    }

    FromItem *findTable(const QString &schema, const QString &table) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            for (FromItem *item : *scope) {
                if (!item->subquery && item->alias < 0 && item->tableName == table &&
                    (item->schema == schema || item->sqliteName == sqliteName(schema + u'.' + table)))
                    return item;
            }
        }
        return nullptr;
    }

    // What is known of `column` in `item`; false when the item does not have it.
    bool columnOf(FromItem &item, const QString &column, PassContext::Column &found)
    {
        return m_context.findColumn(item, column, found);
    }

    bool anyItemHasColumn(const QString &column, PassContext::Column &found)
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            for (FromItem *item : *scope) {
                if (columnOf(*item, column, found))
                    return true;
            }
        }
        return false;
    }

    bool hasColumnInOtherCase(const FromItem &item, const QString &name)
    {
        std::vector<PassContext::Column> columns;
        m_context.itemColumns(item, columns);
        return std::any_of(columns.begin(), columns.end(), [&](const PassContext::Column &c) {
            return c.name.compare(name, Qt::CaseInsensitive) == 0;
        });
    }

    bool anyItemHasColumnInOtherCase(const QString &name)
    {
        for (const auto &scope : m_scopes) {
            for (FromItem *item : scope) {
                if (hasColumnInOtherCase(*item, name))
                    return true;
            }
        }
        return false;
    }

    // Whether `name` is an alias of the innermost select list (ORDER BY may name one).
    bool isSelectAlias(const QString &name) const
    {
        if (m_cores.empty())
            return false;
        for (const SelectItem &item : m_cores.back()->items) {
            if ((item.alias >= 0 && key(item.alias) == name) || item.addedAlias == name)
                return true;
        }
        return false;
    }

    void setType(Expr *e, TypeHint type)
    {
        e->type = type;
        e->typeKnown = true;
    }

    void setColumn(Expr *e, const PassContext::Column &column)
    {
        setType(e, column.type);
        e->width = column.width;
    }

    void toBind(Expr *e, const QString &name) // R8
    {
        e->kind = ExprKind::Bind;
        e->token = -1;
        e->text = u':' + name;
        m_context.addBind(e->first, name);
    }

    void toCall(Expr *e, const QString &function, TypeHint type)
    {
        e->kind = ExprKind::Call;
        e->token = -1;
        e->text = function;
        e->open = e->close = -1;
        setType(e, type);
    }

    // A stand-in function named without parentheses: a call typed by its declared result.
    void toStoredCall(Expr *e, const QString &name) // R4
    {
        toCall(e, sqliteName(name), m_context.catalog.functionType(name));
    }

    void toSequence(Expr *e, const QString &sequence, int pseudoColumn) // R3
    {
        if (!m_context.catalog.isSequence(sequence)) {
            raiseAt(m_tokens, m_tokens[e->first].start, ora::SequenceNotFound,
                    QStringLiteral("sequence does not exist: %1").arg(sequence));
        }
        const bool next = m_tokens.isKeyword(pseudoColumn, Keyword::Nextval);
        toCall(e, next ? QStringLiteral("ORA_NEXTVAL") : QStringLiteral("ORA_CURRVAL"), TypeHint::Number);
        Expr *name = m_context.arena.expr(ExprKind::String);
        name->text = u'\'' + sequence + u'\'';
        e->args = {name};
        if (next)
            m_nextvals[sequence].push_back(e);
    }

    bool isSequencePseudoColumn(int token) const
    {
        return m_tokens[token].kind == TokenKind::Identifier &&
               (m_tokens.isKeyword(token, Keyword::Nextval) || m_tokens.isKeyword(token, Keyword::Currval));
    }

    void resolveColumn(Expr *e)
    {
        const Name &n = e->name;
        if (e->cursorAttribute) { // R8
            const QString attribute = key(n.parts[1]);
            if (key(n.parts[0]) != u"SQL" ||
                (attribute != u"FOUND" && attribute != u"NOTFOUND" && attribute != u"ROWCOUNT"))
                invalidIdentifier(e, key(n.parts[0]) + u'%' + attribute);
            toBind(e, QStringLiteral("SQL__") + attribute);
            return;
        }
        PassContext::Column column;
        if (n.count == 1) {
            const int t = n.parts[0];
            if (isUnquoted(t, "SYSDATE"))
                return toCall(e, QStringLiteral("ORA_SYSDATE"), TypeHint::Date); // R6
            if (isUnquoted(t, "USER"))
                return toCall(e, QStringLiteral("ORA_USER"), TypeHint::Text);
            if (isUnquoted(t, "LEVEL")) { // R6
                if (m_cores.empty() || m_cores.back()->connect < 0)
                    raiseUnsupported(m_tokens, t, QStringLiteral("LEVEL outside CONNECT BY"));
                e->text = QString::fromLatin1(kWalkLevel);
                setType(e, TypeHint::Number);
                return;
            }
            if (isUnquoted(t, "ROWID"))
                raiseUnsupported(m_tokens, t, QStringLiteral("ROWID"));
            if (isUnquoted(t, "ROWNUM"))
                return; // the ROWNUM pass takes it
            const QString name = key(t);
            const bool isColumn = anyItemHasColumn(name, column);
            if (!isColumn && m_context.options.scalarVariables.contains(name))
                return toBind(e, name);
            if (!isColumn && m_tokens[t].kind == TokenKind::QuotedIdentifier && !isSelectAlias(name) &&
                anyItemHasColumnInOtherCase(name))
                invalidIdentifier(e, name); // R10
            setColumn(e, column);
            return;
        }
        if (n.count == 2) {
            const QString qualifier = key(n.parts[0]);
            if (FromItem *item = findQualifier(qualifier)) {
                if (!columnOf(*item, key(n.parts[1]), column) &&
                    m_tokens[n.parts[1]].kind == TokenKind::QuotedIdentifier &&
                    hasColumnInOtherCase(*item, key(n.parts[1])))
                    invalidIdentifier(e, qualifier + u'.' + key(n.parts[1])); // R10
                setColumn(e, column);
                return;
            }
            if (isSequencePseudoColumn(n.parts[1]))
                return toSequence(e, qualifier, n.parts[1]);
            if (m_context.options.recordVariables.contains(qualifier))
                return toBind(e, qualifier + QStringLiteral("__") + key(n.parts[1]));
            if (m_context.options.triggerRows.contains(qualifier))
                return; // R11
            if (m_context.catalog.isFunction(dotted(n)))
                return toStoredCall(e, dotted(n)); // R4
            invalidIdentifier(e, dotted(n));       // R9
        }
        if (isSequencePseudoColumn(n.parts[2]))
            return toSequence(e, key(n.parts[0]) + u'.' + key(n.parts[1]), n.parts[2]);
        if (FromItem *item = findTable(key(n.parts[0]), key(n.parts[1]))) { // R2
            columnOf(*item, key(n.parts[2]), column);
            e->name.parts[0] = n.parts[1];
            e->name.parts[1] = n.parts[2];
            e->name.count = 2;
            setColumn(e, column);
            return;
        }
        if (m_context.catalog.isFunction(dotted(n)))
            return toStoredCall(e, dotted(n)); // R4
        invalidIdentifier(e, dotted(n));       // R9
    }

    void resolveStar(Expr *e)
    {
        if (e->name.count == 2) { // schema.table.*
            if (!findTable(key(e->name.parts[0]), key(e->name.parts[1])))
                invalidIdentifier(e, dotted(e->name));
            e->name.parts[0] = e->name.parts[1];
            e->name.count = 1;
        } else if (e->name.count == 1 && !findQualifier(key(e->name.parts[0]))) {
            invalidIdentifier(e, dotted(e->name));
        }
    }

    void resolveCall(Expr *e)
    {
        if (!e->text.isEmpty())
            return;
        const QString name = dotted(e->name);
        if (e->name.count == 1) {
            if (const BuiltinFunction *f = findBuiltin(name)) { // R5
                const int count = int(e->args.size());
                if (count < f->minArgs || count > f->maxArgs)
                    raiseAt(m_tokens, m_tokens[e->first].start, 909,
                            QStringLiteral("invalid number of arguments: %1").arg(name));
                e->builtin = f;
                return;
            }
        }
        if (!m_context.catalog.isFunction(name)) // R4
            invalidIdentifier(e, name);
        e->text = sqliteName(name);
        setType(e, m_context.catalog.functionType(name));
    }

    PassContext &m_context;
    const TokenList &m_tokens;
    std::vector<std::vector<FromItem *>> m_scopes;
    std::vector<SelectCore *> m_cores;
    QHash<QString, std::vector<Expr *>> m_nextvals; // NEXTVAL calls by sequence
};

} // namespace

void resolveNames(Statement &statement, PassContext &context)
{
    NameResolver resolver(context);
    if (statement.kind == StatementKind::CreateIndex)
        resolver.walkIndex(statement);
    else
        resolver.walkStatement(statement);
    resolver.numberNextvals();
}

} // namespace zelta::sql
