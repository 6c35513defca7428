// Pass: Oracle's implicit conversions, exact NUMBER arithmetic and single-row subqueries. Runs
// after the date arithmetic pass, bottom-up, on the types the statement tells (columns of the
// catalog, literals, function results). A bind learns the type it meets, so that the session can
// convert a text value to it when binding (see Translation::bindTypes).
//
//   C1  Text compared with a NUMBER converts to a number with the session's decimal character:
//         COD = 1   (COD VARCHAR2)          -> ORA_TEXT_TO_NUMBER(COD) = 1
//         ID = 'x'                          -> ID = ORA_TEXT_TO_NUMBER('x')       (ORA-01722 when run)
//   C2  Text compared with a DATE converts in the session's date format:
//         DT = '29/02/2024'                 -> DT = ORA_TEXT_TO_DATE('29/02/2024')
//       C1 and C2 hold for =, <>, <, <=, >, >=, BETWEEN and IN lists.
//   C3  A value assigned to a column (INSERT VALUES, INSERT SELECT, UPDATE SET) converts to the
//       column's type: text into a NUMBER -> ORA_TEXT_TO_NUMBER(x), text into a DATE ->
//       ORA_TEXT_TO_DATE(x), a number or a date into a text column -> ORA_TO_CHAR(x); a value
//       into a NUMBER(p, s) column is rounded to s decimals: ORA_NUMBER_FIT(x, p, s) (ORA-01438
//       when it needs more than p - s integer digits).
//   C4  A bind compared with, or assigned to, a value of known type takes that type
//       (WHERE DT BETWEEN :A AND :B -> :A and :B are dates), also as an argument of a function
//       whose result has its arguments' type (NVL(:A, SYSDATE) = DT).
//   C5  + - * on numbers are exact on decimal values: a + b -> ORA_ADD(a, b), ORA_SUB, ORA_MUL;
//       SUM(x) -> ORA_SUM(x) and AVG(x) -> ORA_AVG(x) (not as window functions).
//   C6  A scalar subquery that finds a second row raises ORA-01427:
//         (SELECT x FROM t WHERE ...) -> (SELECT ORA_SINGLE_ROW("ORA_SCALAR") FROM (SELECT x AS "ORA_SCALAR" ...))
//       A query that gives one row by its form (aggregates without GROUP BY, a ROWNUM = 1 limit)
//       stays as it is.
#include "platform/sql/BuiltinFunctions.h"
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

namespace zelta::sql {

using namespace ast;

namespace {

const QString kScalarColumn = QStringLiteral("ORA_SCALAR");

bool isComparison(Operator op)
{
    return op == Operator::Eq || op == Operator::Ne || op == Operator::Lt || op == Operator::Gt || op == Operator::Le ||
           op == Operator::Ge;
}

bool isAggregateCall(const Expr *e)
{
    return e->kind == ExprKind::Call && e->builtin && e->builtin->aggregate && !e->over;
}

class ConversionRewriter : public TreeWalker
{
public:
    explicit ConversionRewriter(PassContext &context) : m_context(context) {}

    // C3: the values of an INSERT or UPDATE against the target's columns.
    void convertAssignments(Statement &s)
    {
        if (s.kind == StatementKind::Insert)
            convertInsert(s);
        for (SetClause &clause : s.setClauses) {
            if (clause.targets.size() != 1)
                continue;
            PassContext::Column column;
            if (m_context.findColumn(s.target, m_context.nameKey(clause.targets[0]->name.last()), column))
                assign(clause.value, column);
        }
    }

protected:
    void leaveExpr(Expr *&e) override
    {
        switch (e->kind) {
        case ExprKind::Binary:
            if (isComparison(e->op))
                compare(e->args[0], e->args[1]); // C1, C2, C4
            else if (e->op == Operator::Plus || e->op == Operator::Minus || e->op == Operator::Multiply)
                e = arithmetic(e); // C5
            break;
        case ExprKind::Between:
            compare(e->args[0], e->args[1]);
            compare(e->args[0], e->args[2]);
            break;
        case ExprKind::In:
            if (!e->query) {
                for (std::size_t i = 1; i < e->args.size(); ++i)
                    compare(e->args[0], e->args[i]);
            }
            break;
        case ExprKind::Call:
            if (isAggregateCall(e) && e->args.size() == 1) { // C5
                const QLatin1String name(e->builtin->oracleName);
                if (name == QLatin1String("SUM"))
                    e->text = QStringLiteral("ORA_SUM");
                else if (name == QLatin1String("AVG"))
                    e->text = QStringLiteral("ORA_AVG");
            }
            break;
        case ExprKind::Subquery:
            checkSingleRow(e); // C6
            break;
        default: break;
        }
    }

private:
    Expr *call(const char *name, std::vector<Expr *> args, TypeHint type)
    {
        Expr *c = m_context.arena.expr(ExprKind::Call, firstToken(args.front()));
        c->text = QLatin1String(name);
        c->args = std::move(args);
        c->type = type;
        c->typeKnown = true;
        return c;
    }

    Expr *number(qint64 value)
    {
        Expr *n = m_context.arena.expr(ExprKind::Number);
        n->text = QString::number(value);
        n->type = TypeHint::Number;
        n->typeKnown = true;
        return n;
    }

    void learnBindType(const Expr *bind, TypeHint type) // C4
    {
        if (type == TypeHint::Unknown)
            return;
        const QString name = bind->text.mid(1);
        auto it = m_context.bindTypes.find(name);
        if (it == m_context.bindTypes.end())
            m_context.bindTypes.insert(name, type);
        else if (it.value() != type)
            it.value() = TypeHint::Unknown; // met as two types: the value decides
    }

    static bool isBind(const Expr *e) { return e->kind == ExprKind::Bind; }

    // `value` converted to `target` where Oracle would convert it; binds learn the type.
    void convert(Expr *&value, TypeHint target)
    {
        if (isBind(value)) {
            learnBindType(value, target);
            return;
        }
        const TypeHint type = inferType(value);
        if (type == target || type == TypeHint::Unknown)
            return;
        if (target == TypeHint::Number && type == TypeHint::Text)
            value = call("ORA_TEXT_TO_NUMBER", {value}, TypeHint::Number);
        else if (target == TypeHint::Date && type == TypeHint::Text)
            value = call("ORA_TEXT_TO_DATE", {value}, TypeHint::Date);
        else if (target == TypeHint::Text)
            value = call("ORA_TO_CHAR", {value}, TypeHint::Text);
    }

    // C1, C2, C4: the text side of a comparison with a number or a date takes that type.
    void compare(Expr *&a, Expr *&b)
    {
        const TypeHint left = isBind(a) ? TypeHint::Unknown : inferType(a);
        const TypeHint right = isBind(b) ? TypeHint::Unknown : inferType(b);
        learnArguments(a, right);
        learnArguments(b, left);
        if (isBind(a) || left == TypeHint::Text)
            convertToward(a, right);
        if (isBind(b) || right == TypeHint::Text)
            convertToward(b, left);
    }

    // C4: the binds among the arguments of NVL, COALESCE, GREATEST ... take the type they meet.
    void learnArguments(const Expr *e, TypeHint type)
    {
        if (e->kind != ExprKind::Call || !e->builtin || e->builtin->result == BuiltinFunction::Result::Fixed ||
            e->builtin->result == BuiltinFunction::Result::DateOrNumber)
            return;
        const bool skipFirst = e->builtin->result == BuiltinFunction::Result::SecondArg; // NVL2's test
        for (std::size_t i = skipFirst ? 1 : 0; i < e->args.size(); ++i) {
            if (isBind(e->args[i]))
                learnBindType(e->args[i], type);
        }
    }

    void convertToward(Expr *&side, TypeHint other)
    {
        if (isBind(side))
            learnBindType(side, other);
        else if (other == TypeHint::Number || other == TypeHint::Date)
            convert(side, other);
    }

    Expr *arithmetic(Expr *e) // C5
    {
        const char *name = e->op == Operator::Plus ? "ORA_ADD" : e->op == Operator::Minus ? "ORA_SUB" : "ORA_MUL";
        for (Expr *operand : e->args) {
            if (isBind(operand))
                learnBindType(operand, TypeHint::Number);
        }
        Expr *c = call(name, {e->args[0], e->args[1]}, TypeHint::Number);
        c->first = e->first;
        return c;
    }

    // C6
    void checkSingleRow(Expr *e)
    {
        Query *q = e->query;
        while (q->terms.size() == 1 && q->terms.front().nested)
            q = q->terms.front().nested;
        const QueryTerm &first = q->terms.front();
        if (!first.core || first.core->items.size() != 1 || first.core->items.front().expr->kind == ExprKind::Star)
            return;
        if (q->terms.size() == 1 && givesOneRow(*first.core, *q))
            return;
        SelectItem &item = first.core->items.front();
        if (item.alias >= 0) {
            e->singleRowColumn = m_context.nameKey(item.alias);
        } else {
            item.addedAlias = kScalarColumn;
            e->singleRowColumn = kScalarColumn;
        }
    }

    static bool givesOneRow(const SelectCore &core, const Query &query)
    {
        if (core.limit == QLatin1String("LIMIT 1") || query.limit == QLatin1String("LIMIT 1"))
            return true;
        return core.groupBy.empty() && isAggregateCall(core.items.front().expr);
    }

    void convertInsert(Statement &s)
    {
        std::vector<PassContext::Column> columns;
        if (s.insertColumns.empty()) {
            columns = m_context.tableColumns(s.target.sqliteName);
        } else {
            for (int token : s.insertColumns) {
                PassContext::Column column;
                m_context.findColumn(s.target, m_context.nameKey(token), column);
                columns.push_back(column);
            }
        }
        if (!s.query) {
            for (std::size_t i = 0; i < s.insertValues.size() && i < columns.size(); ++i)
                assign(s.insertValues[i], columns[i]);
            return;
        }
        for (QueryTerm &term : s.query->terms) {
            if (!term.core)
                continue;
            for (std::size_t i = 0; i < term.core->items.size() && i < columns.size(); ++i)
                assign(term.core->items[i].expr, columns[i]);
        }
    }

    void assign(Expr *&value, const PassContext::Column &column) // C3
    {
        if (column.type == TypeHint::Unknown || value->kind == ExprKind::Star)
            return;
        convert(value, column.type);
        if (column.type == TypeHint::Number && column.precision > 0)
            value = call("ORA_NUMBER_FIT", {value, number(column.precision), number(column.scale)}, TypeHint::Number);
    }

    PassContext &m_context;
};

} // namespace

void rewriteConversions(Statement &statement, PassContext &context)
{
    ConversionRewriter rewriter(context);
    rewriter.walkStatement(statement);
    rewriter.convertAssignments(statement);
}

} // namespace zelta::sql
