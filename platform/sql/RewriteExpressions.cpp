// Pass: Oracle operators and functions whose meaning SQLite lacks or has otherwise. Runs bottom-up,
// so every rule sees operands already rewritten.
//
//   E1  The empty string is NULL:            x = ''                  -> x = NULL
//   E2  || is ORA_CONCAT, chains flattened:  a || ' - ' || b         -> ORA_CONCAT(a, ' - ', b)
//       (NULL operands ignored, numbers in Oracle's text form; the parser gave || Oracle's
//       precedence, level with binary + and -)
//   E3  / is real division:                  a / b                   -> ORA_DIV(a, b)
//   E4  DECODE is a lazy CASE with DECODE's null-safe comparison:
//         DECODE(e, s1, r1, s2, r2, d)       -> CASE WHEN ORA_DEQ(e, s1) THEN r1
//                                                    WHEN ORA_DEQ(e, s2) THEN r2 ELSE d END
//   E5  Built-ins take their Oracle-meaning SQLite names: NVL(a, b) -> ORA_NVL(a, b), ...
//   E6  CAST(x AS VARCHAR2(n)) -> ORA_CAST_VARCHAR2(x, n); AS NUMBER -> ORA_CAST_NUMBER(x);
//       AS DATE -> ORA_CAST_DATE(x); any other target type is rejected.
//   E7  A DATE where text is expected is its text in the session's date format, as Oracle
//       converts it: an operand of ||, an argument of a text function, a side of LIKE:
//         d || 'x' -> ORA_CONCAT(ORA_TO_CHAR(d), 'x');  UPPER(d) -> ORA_UPPER(ORA_TO_CHAR(d))
//       A number on a side of LIKE is compared as Oracle's text of it (0.5 as ".5", 1.0 as "1"):
//         n LIKE '1%' -> ORA_TO_CHAR(n) LIKE '1%'
//   E8  The width of a text result (the dataset layer sizes string fields by it, and without it reads
//       every row to find the longest value): RPAD/LPAD to a literal length n and CAST AS VARCHAR2(n)
//       are n wide; a literal is as wide as its text; || is the sum of its operands' widths; DECODE,
//       CASE and NVL are as wide as their widest result; TO_CHAR of a date in a format of fixed-width
//       elements is as wide as that format. A number as text (an operand of ||, TO_CHAR without a
//       format) is 40 wide, the most Oracle writes; TO_CHAR of a number in a format is as wide as the
//       format (without FM) and its sign. NULL is 0 wide; a part of unknown width leaves the whole
//       unknown.
#include "platform/sql/BuiltinFunctions.h"
#include "platform/sql/Diagnostics.h"
#include "platform/sql/Passes.h"
#include "platform/sql/TreeWalker.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace zelta::sql {

using namespace ast;

namespace {

class ExpressionRewriter : public TreeWalker
{
public:
    explicit ExpressionRewriter(PassContext &context) : m_context(context), m_tokens(context.tokens) {}

protected:
    void leaveExpr(Expr *&e) override
    {
        switch (e->kind) {
        case ExprKind::String:
            if (e->token >= 0 && m_tokens[e->token].length == 2) { // E1
                e->kind = ExprKind::Null;
                e->text = QStringLiteral("NULL");
            } else {
                e->width = literalWidth(e); // E8
            }
            break;
        case ExprKind::Case: e->width = widestResult(e); break; // E8
        case ExprKind::Like:
            for (std::size_t i = 0; i < 2; ++i)
                e->args[i] = likeOperand(e->args[i]); // E7
            break;
        case ExprKind::Binary:
            if (e->op == Operator::Concat)
                e = concat(e); // E2
            else if (e->op == Operator::Divide)
                e = call(QStringLiteral("ORA_DIV"), e->first, {e->args[0], e->args[1]}, TypeHint::Number); // E3
            break;
        case ExprKind::Call:
            if (e->builtin)
                e = builtin(e);
            break;
        case ExprKind::Cast:
            e = cast(e); // E6
            break;
        default: break;
        }
    }

private:
    Expr *call(const QString &name, int first, std::vector<Expr *> args, TypeHint type)
    {
        Expr *c = m_context.arena.expr(ExprKind::Call, first);
        c->text = name;
        c->args = std::move(args);
        c->type = type;
        c->typeKnown = true;
        return c;
    }

    // Oracle's implicit conversion of a value to text where its type is known to need one.
    Expr *toText(Expr *operand)
    {
        return call(QStringLiteral("ORA_TO_CHAR"), firstToken(operand), {operand}, TypeHint::Text);
    }

    Expr *dateAsText(Expr *operand) // E7
    {
        return inferType(operand) == TypeHint::Date ? toText(operand) : operand;
    }

    Expr *likeOperand(Expr *operand) // E7
    {
        const TypeHint type = inferType(operand);
        return type == TypeHint::Date || type == TypeHint::Number ? toText(operand) : operand;
    }

    // A chain a || b || c is read as ((a || b) || c): the call made for the left operand grows by
    // the right one, so a chain costs time in proportion to its length.
    Expr *concat(Expr *e)
    {
        Expr *left = e->args[0];
        Expr *right = e->args[1];
        Expr *c = isConcatCall(left) ? left
                                     : call(QStringLiteral("ORA_CONCAT"), e->first, {dateAsText(left)}, TypeHint::Text);
        c->op = Operator::Concat; // lets an enclosing || extend this call
        if (isConcatCall(right))
            c->args.insert(c->args.end(), right->args.begin(), right->args.end());
        else
            c->args.push_back(dateAsText(right));
        c->width = totalWidth(c->args); // E8
        return c;
    }

    static bool isConcatCall(const Expr *operand)
    {
        return operand->kind == ExprKind::Call && operand->op == Operator::Concat;
    }

    Expr *builtin(Expr *e)
    {
        if (e->builtin->sqliteName[0] == '\0')
            return decode(e);                            // E4
        e->text = QLatin1String(e->builtin->sqliteName); // E5
        if (takesText(*e->builtin)) {
            for (Expr *&argument : e->args)
                argument = dateAsText(argument); // E7
        }
        e->width = builtinWidth(e); // E8
        return e;
    }

    // --- E8: text widths -------------------------------------------------------------------------

    // The width of an operand of a text result: 0 for NULL, nullopt when not known.
    static std::optional<int> partWidth(const Expr *e)
    {
        if (e->kind == ExprKind::Null)
            return 0;
        const int width = inferWidth(e);
        return width > 0 ? std::optional<int>(width) : std::nullopt;
    }

    // The widest of `parts`, 0 when one is not known (or all are NULL).
    static int widestOf(const std::vector<const Expr *> &parts)
    {
        int widest = 0;
        for (const Expr *part : parts) {
            const std::optional<int> width = partWidth(part);
            if (!width)
                return 0;
            widest = std::max(widest, *width);
        }
        return widest;
    }

    static int widestResult(const Expr *e)
    {
        std::vector<const Expr *> results;
        for (const WhenClause &when : e->whens)
            results.push_back(when.result);
        if (e->elseResult)
            results.push_back(e->elseResult);
        return widestOf(results);
    }

    static int totalWidth(const std::vector<Expr *> &parts)
    {
        int total = 0;
        for (Expr *part : parts) {
            const std::optional<int> width =
                inferType(part) == TypeHint::Number ? std::optional<int>(NumberTextWidth) : partWidth(part);
            if (!width)
                return 0;
            total += *width;
        }
        return total;
    }

    // A plain literal 'text' (quotes doubled inside): its number of characters.
    int literalWidth(const Expr *e) const
    {
        if (e->token < 0)
            return 0;
        const QStringView text = m_tokens.textOf(e->token);
        if (text.size() < 2 || !text.startsWith(u'\'') || !text.endsWith(u'\''))
            return 0;
        return int(text.size() - 2 - text.mid(1, text.size() - 2).count(u"''"));
    }

    int builtinWidth(const Expr *e) const
    {
        const QLatin1String name(e->builtin->oracleName);
        if (name == QLatin1String("NVL"))
            return widestOf({e->args.begin(), e->args.end()});
        if (name == QLatin1String("TO_CHAR"))
            return std::max(dateFormatWidth(e), numberFormatWidth(e));
        if (name == QLatin1String("SUBSTR"))
            return substrWidth(e);
        return padWidth(e);
    }

    // The most characters of Oracle's text of a number: 38 digits, the sign and the decimal point.
    static constexpr int NumberTextWidth = 40;

    // TO_CHAR(number) is 40 wide; TO_CHAR(number, 'format') as wide as its format without FM, plus the sign.
    int numberFormatWidth(const Expr *e) const
    {
        if (e->args.empty() || inferType(e->args[0]) != TypeHint::Number)
            return 0;
        if (e->args.size() == 1)
            return NumberTextWidth;
        if (e->args[1]->kind != ExprKind::String || e->args[1]->token < 0)
            return 0;
        const QStringView quoted = m_tokens.textOf(e->args[1]->token);
        QStringView format = quoted.mid(1, quoted.size() - 2);
        if (format.startsWith(u"FM", Qt::CaseInsensitive))
            format = format.mid(2);
        return format.isEmpty() ? 0 : int(format.size()) + 1;
    }

    // TO_CHAR(date, 'format') whose format has only fixed-width elements (DD/MM/YYYY HH24:MI:SS and
    // the like): the format's width; 0 otherwise (names of months and days vary in width).
    int dateFormatWidth(const Expr *e) const
    {
        if (e->args.size() != 2 || inferType(e->args[0]) != TypeHint::Date || e->args[1]->kind != ExprKind::String ||
            e->args[1]->token < 0)
            return 0;
        static const std::pair<QLatin1String, int> elements[] = {
            {QLatin1String("YYYY"), 4}, {QLatin1String("HH24"), 2}, {QLatin1String("HH12"), 2},
            {QLatin1String("YY"), 2},   {QLatin1String("MM"), 2},   {QLatin1String("DD"), 2},
            {QLatin1String("HH"), 2},   {QLatin1String("MI"), 2},   {QLatin1String("SS"), 2}};
        const QStringView quoted = m_tokens.textOf(e->args[1]->token);
        const QString format = quoted.mid(1, quoted.size() - 2).toString().toUpper();
        int width = 0;
        for (qsizetype at = 0; at < format.size();) {
            if (QStringLiteral("/-:., ").contains(format[at])) {
                ++width;
                ++at;
                continue;
            }
            const auto element = std::find_if(std::begin(elements), std::end(elements), [&](const auto &candidate) {
                return QStringView(format).mid(at).startsWith(candidate.first);
            });
            if (element == std::end(elements))
                return 0;
            width += element->second;
            at += element->first.size();
        }
        return width;
    }

    static bool takesText(const BuiltinFunction &f)
    {
        static const QLatin1String names[] = {
            QLatin1String("UPPER"), QLatin1String("LOWER"),   QLatin1String("INITCAP"), QLatin1String("SUBSTR"),
            QLatin1String("INSTR"), QLatin1String("LENGTH"),  QLatin1String("TRIM"),    QLatin1String("LTRIM"),
            QLatin1String("RTRIM"), QLatin1String("REPLACE"), QLatin1String("LPAD"),    QLatin1String("RPAD")};
        return std::find(std::begin(names), std::end(names), QLatin1String(f.oracleName)) != std::end(names);
    }

    // A positive whole-number literal; 0 for anything else.
    int literalLength(const Expr *length) const
    {
        if (length->kind != ExprKind::Number || length->token < 0)
            return 0;
        bool ok = false;
        const int width = m_tokens.textOf(length->token).toInt(&ok);
        return ok && width > 0 ? width : 0;
    }

    // RPAD/LPAD to a literal length: that length; 0 for anything else.
    int padWidth(const Expr *e) const
    {
        const QLatin1String name(e->builtin->oracleName);
        if (name != QLatin1String("RPAD") && name != QLatin1String("LPAD"))
            return 0;
        return literalLength(e->args[1]);
    }

    // SUBSTR keeps at most its literal length of characters, and never more than its text holds.
    int substrWidth(const Expr *e) const
    {
        const int textWidth = inferWidth(e->args[0]);
        const int length = e->args.size() > 2 ? literalLength(e->args[2]) : 0;
        if (length > 0 && textWidth > 0)
            return std::min(length, textWidth);
        return length > 0 ? length : textWidth;
    }

    Expr *decode(Expr *e)
    {
        Expr *c = m_context.arena.expr(ExprKind::Case, e->first);
        Expr *subject = e->args[0];
        const std::size_t count = e->args.size();
        std::size_t i = 1;
        for (; i + 1 < count; i += 2) {
            WhenClause when;
            when.condition = call(QStringLiteral("ORA_DEQ"), -1, {subject, e->args[i]}, TypeHint::Number);
            when.result = e->args[i + 1];
            c->whens.push_back(when);
        }
        if (i < count)
            c->elseResult = e->args[i];
        c->width = widestResult(c); // E8
        return c;
    }

    Expr *cast(Expr *e)
    {
        const QString &type = e->castType;
        Expr *operand = e->args[0];
        if (type.startsWith(u"VARCHAR2(") || type.startsWith(u"VARCHAR(") || type.startsWith(u"NVARCHAR2(")) {
            Expr *length = m_context.arena.expr(ExprKind::Number);
            length->text = QString::number(e->castLength);
            Expr *c = call(QStringLiteral("ORA_CAST_VARCHAR2"), e->first, {operand, length}, TypeHint::Text);
            c->width = e->castLength; // E8
            return c;
        }
        if (type == u"NUMBER")
            return call(QStringLiteral("ORA_CAST_NUMBER"), e->first, {operand}, TypeHint::Number);
        if (type == u"DATE")
            return call(QStringLiteral("ORA_CAST_DATE"), e->first, {operand}, TypeHint::Date);
        raiseUnsupported(m_tokens, e->secondToken + 1, QStringLiteral("CAST AS %1").arg(type));
    }

    PassContext &m_context;
    const TokenList &m_tokens;
};

} // namespace

void rewriteExpressions(Statement &statement, PassContext &context)
{
    ExpressionRewriter rewriter(context);
    rewriter.walkStatement(statement);
}

} // namespace zelta::sql
